<%@ page language="java" contentType="text/html; charset=UTF-8" %>
<%@ taglib uri="/WEB-INF/shop.tld" prefix="shop" %>
<jsp:useBean id="cart" class="shop.Cart" scope="session" />
<html>
<head><title>Cart</title></head>
<body>
<%-- the items --%>
<shop:items var="item"><b>${item.name}</b> in stock</shop:items>
<% if (cart.isEmpty()) { %><p>Empty</p><% } %>
<jsp:include page="footer.jsp" />
</body>
</html>
