<%@ page contentType="text/html; charset=Shift_JIS" pageEncoding="Shift_JIS" %>
<%@ page import="java.util.*, jp.example.shop.*" session="true" errorPage="/error.jsp" %>
<%@ taglib uri="http://example.org/tags/core" prefix="c" %>
<%@ taglib uri="http://example.org/tags/fmt" prefix="fmt" %>
<%@ taglib tagdir="/WEB-INF/tags" prefix="shop" %>
<%-- 商品一覧ページ：カートと検索 --%>
<jsp:useBean id="cart" class="jp.example.shop.Cart" scope="session">
  <jsp:setProperty name="cart" property="owner" value="<%= request.getRemoteUser() %>" />
</jsp:useBean>
<jsp:useBean id="catalog" class="jp.example.shop.Catalog" scope="application" />
<jsp:setProperty name="catalog" property="*" />
<%!
    // 税込み価格 (消費税5%)
    private int withTax(int price) { return price * 105 / 100; }
%>
<%
    request.setCharacterEncoding("Windows-31J");
    String keyword = request.getParameter("q");
    if (keyword == null) keyword = "";
    if ("logout".equals(request.getParameter("action"))) {
%>
<jsp:forward page="/logout.jsp">
  <jsp:param name="from" value="list" />
</jsp:forward>
<%  } %>
<!DOCTYPE HTML PUBLIC "-//W3C//DTD HTML 4.01 Transitional//EN">
<html>
<head>
<meta http-equiv="Content-Type" content="text/html; charset=Shift_JIS">
<title>商品一覧 - <%= catalog.getShopName() %></title>
<script type="text/javascript">
var cartCount = <%= cart.getItemCount() %>;
var label = '<fmt:message key="cart.label"/>';
function confirmDelete(name) { return confirm(name + " を削除しますか？"); }
</script>
</head>
<body>
<%@ include file="/WEB-INF/jspf/header.jspf" %>
<h1>商品一覧</h1>
<form action="<c:url value="/list.jsp"/>" method="get">
  キーワード：<input type="text" name="q" value="<%= keyword %>" size="20">
  <input type="submit" value="検索">
</form>
<c:if test="${empty catalog.items}">
  <p class="notice">該当する商品はありません。</p>
</c:if>
<table border="1" cellpadding="3">
  <tr><th>商品名</th><th>価格</th><th>在庫</th><th></th></tr>
<c:forEach var="item" items="${catalog.items}" varStatus="st">
  <tr class="<%= "row" %>${st.index % 2}">
    <td><a href="detail.jsp?id=${item.id}"><c:out value="${item.name}" /></a></td>
    <td align="right"><fmt:formatNumber value="${item.price}" type="currency" currencySymbol="￥" /></td>
    <td><c:choose><c:when test="${item.stock > 0}">あり</c:when><c:otherwise>品切れ</c:otherwise></c:choose></td>
    <td><input type="checkbox" name="sel" value="${item.id}" <c:if test="${cart.contains(item.id)}">checked</c:if>></td>
  </tr>
</c:forEach>
</table>
<% for (Iterator it = cart.getItems().iterator(); it.hasNext(); ) {
       Item i = (Item) it.next(); %>
  <p><%= i.getName() %>：<%= withTax(i.getPrice()) %>円</p>
<% } %>
<shop:banner position="bottom"/>
<jsp:include page="/WEB-INF/jsp/footer.jsp" flush="true">
  <jsp:param name="year" value="2004" />
  <jsp:param name="copyright" value="株式会社サンプル" />
</jsp:include>
<jsp:plugin type="applet" code="Clock.class" codebase="/applets" width="160" height="40" jreversion="1.4" align="middle" name="clock">
  <jsp:params>
    <jsp:param name="zone" value="Asia/Tokyo" />
    <jsp:param name="format" value="HH:mm:ss" />
  </jsp:params>
  <jsp:fallback>時計を表示するには Java プラグインが必要です。</jsp:fallback>
</jsp:plugin>
<!-- 表示時刻: <%= new java.util.Date() %> -->
</body>
</html>
