<%@ language="java" %>
<%@ import="java.sql.*,java.util.*" %>
<%@ content_type="text/html; charset=UTF-8" %>
<BEAN NAME="user" VARNAME="u" TYPE="jp.example.User" SCOPE="session" INTROSPECT="yes" CREATE="yes">
<PARAM NAME="locale" VALUE="ja_JP">
</BEAN>
<HTML>
<HEAD><TITLE>会員ページ (旧形式)</TITLE></HEAD>
<BODY>
<H2>ようこそ <INSERT BEAN="u" PROPERTY="name" DEFAULT="ゲスト">ゲスト</INSERT> さん</H2>
<SERVLET NAME="news" CODE="jp.example.NewsServlet" CODEBASE="/servlets" MAX="5" CATEGORY="">
<PARAM NAME="style" VALUE="compact">
ニュースを読み込めません。
</SERVLET>
<DBCONNECT ID="conn" URL="jdbc:exampledb:SHOP" DRIVER="org.example.db.Driver" USERID="guest" PASSWD="">
接続できません。
</DBCONNECT>
<DBQUERY CONNECTION="conn" ID="orders" LIMIT="20">SELECT id, total FROM orders WHERE total<1000 AND user_id = '#u.id#'</DBQUERY>
<TABLE BORDER=1>
<REPEAT INDEX="i" START="0" END="19">
<TR><TD><INSERT REQUESTATTR="orders" PROPERTY="id"></INSERT><TD><INSERT BEAN="orders" PROPERTY="total"></INSERT>
</REPEAT>
</TABLE>
<DBMODIFY CONNECTION="conn">UPDATE visits SET n = n + 1 WHERE page < 'x'</DBMODIFY>
</BODY>
</HTML>
