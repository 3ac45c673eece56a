<%@ page contentType="text/html; charset=UTF-8" %>
<%@ taglib uri="/tsx.tld" prefix="tsx" %>
<html>
<head><title>売上レポート</title></head>
<body>
<tsx:dbconnect id="conn" userid="report" passwd="" url="jdbc:exampledb:SHOP" driver="org.example.db.Driver">
</tsx:dbconnect>
<tsx:dbquery connection="conn" id="sales" limit="100">
SELECT region, amount FROM sales WHERE amount > 0 AND region <> 'X'
</tsx:dbquery>
<tsx:dbmodify connection="conn">INSERT INTO log VALUES('report', CURRENT TIMESTAMP)</tsx:dbmodify>
<table border="1" zel:dynamic="true" OUTERLOOPPROPERTY="report.rows" INNERLOOPPROPERTY="cells" INNERLOOPDIRECTION="horizontal">
<tsx:repeat index="i" start="0" end="9">
<tr><td><tsx:getProperty name="sales" property="region" /></td><td align="right"><tsx:getProperty name="sales" property="amount" /></td></tr>
</tsx:repeat>
</table>
<zel:loop LOOPPROPERTY="report.regions" VARPREFIX="r" LOOPRANGESTARTVARIABLE="from" LOOPRANGESIZE="10">
<p><zel:property PROPERTY="r.name" AUTHORTIMETEXT="関東" /></p>
</zel:loop>
<p>地域：<zel:text LOOPPROPERTY="report.regions" VARPREFIX="r" DELIMITER="、" LASTDELIMITER="および" DELIMITERFORTWO="と" /></p>
<a href="detail.jsp" zel:dynamic="true" HREFPROPERTY="id=report.id">詳細</a>
<ul zel:dynamic="true" LOOPPROPERTY="report.notes" VARPREFIX="n" DYNAMICELEMENT="true"><li>注記</ul>
</body>
</html>
