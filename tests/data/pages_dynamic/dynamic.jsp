<%@ page contentType="text/html; charset=UTF-8" %>
<html>
<head><title>動的な要素</title></head>
<body>
<zel:loop LOOPPROPERTY="shop.items" VARPREFIX="item" LOOPRANGESTARTVARIABLE="from" LOOPRANGESIZE="5" LOOPSETSIZEVARIABLE="total">
<p><zel:property PROPERTY="item.name" AUTHORTIMETEXT="商品名" /></p>
</zel:loop>
<zel:loop LOOPPROPERTY="shop.news"></zel:loop>
<p>色：<zel:text LOOPPROPERTY="shop.colors" VARPREFIX="c" DELIMITER="、" LASTDELIMITER="、そして" DELIMITERFORTWO="と" /></p>
<p><zel:text LOOPPROPERTY='shop.sizes' /></p>
<p><zel:property PROPERTY="shop.owner" /></p>
<ul id="dl1" zel:dynamic="true" LOOPPROPERTY="shop.notes" VARPREFIX="n" LOOPRANGESIZE="3" DYNAMICELEMENT="true"><li>注記</li></ul>
<ol id="plain"><li>動的でない</li></ol>
</body>
</html>
