<%@ page contentType="text/html; charset=UTF-8" %>
<html>
<head><title>グラフ</title></head>
<body>
<jsp:plugin id="chart" type="applet" code="Chart.class" codebase="/applets" width="400" height="300">
  <jsp:params>
    <jsp:param name="data" value="sales.csv"/>
    <jsp:param name="title" value="売上"/>
  </jsp:params>
  <jsp:fallback>Java プラグインを読み込めません。</jsp:fallback>
</jsp:plugin>
<jsp:plugin id="bare" type="applet" code="Bare.class" width="10" height="10">
</jsp:plugin>
</body>
</html>
