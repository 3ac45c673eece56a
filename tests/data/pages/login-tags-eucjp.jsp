<%@ page contentType="text/html;charset=EUC-JP" %>
<%@ taglib uri="/WEB-INF/forms-html.tld" prefix="html" %>
<%@ taglib uri="/WEB-INF/forms-bean.tld" prefix="bean" %>
<%@ taglib uri="/WEB-INF/forms-logic.tld" prefix="logic" %>
<html:html locale="true">
<head>
<meta http-equiv="Content-Type" content="text/html; charset=EUC-JP">
<title><bean:message key="login.title"/></title>
<html:base/>
</head>
<body bgcolor="white">
<logic:messagesPresent>
  <ul class="errors"><html:messages id="error"><li><bean:write name="error"/></li></html:messages></ul>
</logic:messagesPresent>
<html:form action="/login" focus="userId">
<table border="0" width="100%">
  <tr>
    <th align="right">ユーザーID：</th>
    <td><html:text property="userId" size="16" maxlength="16"/></td>
  </tr>
  <tr>
    <th align="right">パスワード：</th>
    <td><html:password property="password" size="16" redisplay="false"/></td>
  </tr>
  <tr>
    <td colspan="2" align="center">
      <html:submit><bean:message key="button.login"/></html:submit>
      <html:reset>クリア</html:reset>
    </td>
  </tr>
</table>
</html:form>
<logic:notEmpty name="notice" scope="application">
  <p><bean:write name="notice" scope="application" filter="true"/></p>
</logic:notEmpty>
</body>
</html:html>
