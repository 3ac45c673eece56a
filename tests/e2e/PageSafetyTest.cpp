// zelattr edit on small pages where an edit used to damage the page, lose
// the user's edit or report a failure as success: the page written is
// exactly what the user asked for, and a refusal writes nothing.

#include <gtest/gtest.h>

#include <fstream>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

class PageSafety : public ::testing::Test {
protected:
    void SetUp() override {
        // Each test gets its own scratch folder, which TearDown removes with everything in it.
        // Every page, every run and the tool's data folder live inside it, so tests cannot see
        // each other's files.
        dir = zeltest::scratchFolder("safety");
        ::setenv("XDG_DATA_HOME", (dir / "data").c_str(), 1);  // recent lists
    }
    void TearDown() override { fs::remove_all(dir); }

    /// A page file holding source.
    fs::path page(const std::string& source, const char* name = "page.html") {
        fs::path p = dir / name;
        // Binary mode writes the source bytes unchanged, with no newline translation. The
        // byte-for-byte checks rely on this, and so do the ISO-2022-JP and UTF-16LE pages, which
        // hold escape and NUL bytes.
        std::ofstream(p, std::ios::binary) << source;
        return p;
    }
    /// Runs edit on a fresh page with source and returns what it wrote.
    struct Edited {
        Result run;
        std::string after;
    };
    // args is taken by value so the "edit <page>" prefix can be added without touching the
    // caller's list. Each call rewrites the page file, so a loop iteration never sees an earlier
    // iteration's edit.
    Edited edit(const std::string& source, std::vector<std::string> args, const char* name = "page.html") {
        fs::path p = page(source, name);
        // Both strings go in at the front in this order, giving the command line: edit <page path>
        // <the test's args>.
        args.insert(args.begin(), {"edit", p.string()});
        Result r = zeltest::runZelattr(args, dir);
        return {r, readAll(p)};
    }
    // Passes args as given, for commands such as show whose arguments the test builds itself.
    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }

    fs::path dir;
};

// An absolutely positioned DIV holding another absolutely positioned DIV, on a single line between
// the body tags.
const char kLayerPage[] =
    "<html><body>\n"
    "<div id=\"outer\" style=\"position:absolute;left:1px;top:2px\"><div id=\"inner\" "
    "style=\"position:absolute\">x</div></div>\n"
    "</body></html>\n";

// A DIV layer holding another layer has no page of its own: the layer
// pages alone open, and write into it.
TEST_F(PageSafety, ACombinationLayerOpensItsLayerPages) {
    Edited e = edit(kLayerPage, {"--select", "#outer", "--set", "IDC_HOST_LAYER_TOP=30", "--ok"});
    ASSERT_EQ(e.run.exit, 0) << e.run.err << e.run.out;
    std::string expected = kLayerPage;
    // The only byte change allowed is "top:2px" (7 characters) becoming "top:30". The entered
    // value is written as typed, with no unit added, and the inner layer and the rest of the line
    // stay as they were.
    expected.replace(expected.find("top:2px"), 7, "top:30");
    EXPECT_EQ(e.after, expected);
}

TEST_F(PageSafety, OkWithoutEditsInALayerSheetWritesTheSamePage) {
    Edited e = edit(kLayerPage, {"--select", "#outer", "--ok"});
    ASSERT_EQ(e.run.exit, 0) << e.run.err << e.run.out;
    // Accepting the sheet with no --set must give back exactly the original bytes, so a no-op OK
    // cannot reformat the page.
    EXPECT_EQ(e.after, kLayerPage);
}

// The elements of the page's frame are edited in place like any other tag.
TEST_F(PageSafety, TagSourceEditsOfTheDocumentsFrame) {
    const std::string source =
        "<html>\n<head><title>T</title><meta name=\"a\" content=\"b\"><link rel=\"x\" href=\"y.css\">"
        "<style>p{}</style><base href=\"http://example.com/\"></head>\n<body><p>x</p></body>\n</html>\n";
    // select picks the element and typed is the whole start tag entered into IDC_UNKNOWN_SOURCE.
    // from→to is the one substring replacement the written page may differ by.
    struct Case {
        const char* select;
        const char* typed;
        const char* from;
        const char* to;
    } cases[] = {
        {"html", "<html lang=\"en\">", "<html>", "<html lang=\"en\">"},
        {"head", "<head id=\"h\">", "<head>", "<head id=\"h\">"},
        {"head title", "<title id=\"t\">", "<title>", "<title id=\"t\">"},
        {"head meta", "<meta name=\"a\" content=\"c\">", "content=\"b\"", "content=\"c\""},
        {"head link", "<link rel=\"x\" href=\"z.css\">", "y.css", "z.css"},
        {"head style", "<style type=\"text/css\">", "<style>", "<style type=\"text/css\">"},
        {"head base", "<base href=\"http://example.org/\">", "example.com", "example.org"},
    };
    // Every case edits a fresh copy of source, so each expectation is relative to the unedited
    // page.
    for (const Case& c : cases) {
        Edited e = edit(source, {"--select", c.select, "--set", std::string("IDC_UNKNOWN_SOURCE=") + c.typed, "--ok",
                                 "--changes"});
        ASSERT_EQ(e.run.exit, 0) << c.select << ": " << e.run.err << e.run.out;
        std::string expected = source;
        // Only the first occurrence of from is replaced. For "head meta", only content="b" becomes
        // content="c"; the name attribute and the rest of the head stay byte for byte.
        expected.replace(expected.find(c.from), std::string(c.from).size(), c.to);
        EXPECT_EQ(e.after, expected) << c.select;
    }
}

// A JSP page's leading directives and beans stand before <html>; an edited
// one stays where it was, before the code that uses it.
TEST_F(PageSafety, AReplacedTagBeforeHtmlStaysInItsPlace) {
    const std::string source =
        "<%@ page import=\"x.B\" %>\n<jsp:useBean id=\"b\" class=\"x.B\"/>\n"
        "<jsp:setProperty name=\"b\" property=\"*\"/>\n<html><head><title>t</title></head>\n"
        "<body><%= b.getName() %></body></html>\n";
    Edited e = edit(source,
                    {"--select", "head jsp:usebean", "--set",
                     "IDC_UNKNOWN_SOURCE=<jsp:useBean id=\"b\" class=\"x.C\"/>", "--ok"},
                    "page.jsp");
    // Exit 0 is required before the page is compared, since a failed run would leave the source
    // and make the comparison misleading.
    ASSERT_EQ(e.run.exit, 0) << e.run.out << e.run.err;
    std::string expected = source;
    // The search key ends in "/>", which matches only the useBean's class (the directive's x.B is
    // followed by " %>"). Replacing those 3 characters with x.C means the bean stays before the
    // setProperty and the code that uses it.
    expected.replace(expected.find("x.B\"/>"), 3, "x.C");
    EXPECT_EQ(e.after, expected);
}

TEST_F(PageSafety, MalformedTagsAreRefusedAndNothingIsWritten) {
    const std::string source = "<html><body><p><nobr id=\"d1\">a</nobr></p><p>b</p></body></html>\n";
    // None of these values is exactly one well-formed start tag. They cover an unclosed tag, an
    // unclosed quote, trailing text, two tags, no tag at all, and a tag followed by another.
    for (const char* typed : {"<div id=d1", "<div class=\"y>", "<div id=\"d1\">text", "<div><p>", "plain text",
                              "<div id=\"d1\"> <span>"}) {
        Edited e = edit(source, {"--select", "#d1", "--set", std::string("IDC_UNKNOWN_SOURCE=") + typed, "--ok"});
        // A refusal must give exit 3, print the start-tag message on stdout, and leave the page's
        // bytes equal to source.
        EXPECT_EQ(e.run.exit, 3) << typed << ": " << e.run.out << e.run.err;
        EXPECT_NE(e.run.out.find("開始タグを 1 つだけ"), std::string::npos) << typed << ": " << e.run.out;
        EXPECT_EQ(e.after, source) << typed;
    }
}

// The page's frame whose end tags the page leaves out keeps them left out.
TEST_F(PageSafety, TagSourceEditsKeepLeftOutEndTags) {
    struct Case {
        const char* source;
        const char* select;
        const char* typed;
        const char* expected;
    } cases[] = {
        {"<html id=\"h\"><head><title>t</title>\n<body><p>one\n<p>two\n", "#h", "<html id=\"h\" lang=\"ja\">",
         "<html id=\"h\" lang=\"ja\"><head><title>t</title>\n<body><p>one\n<p>two\n"},
        {"<html><head id=\"hd\"><title>t</title>\n<body><p>one\n", "#hd", "<head id=\"hd\" profile=\"x\">",
         "<html><head id=\"hd\" profile=\"x\"><title>t</title>\n<body><p>one\n"},
    };
    for (const Case& c : cases) {
        Edited e = edit(c.source, {"--select", c.select, "--set", std::string("IDC_UNKNOWN_SOURCE=") + c.typed, "--ok"});
        ASSERT_EQ(e.run.exit, 0) << c.typed << ": " << e.run.err << e.run.out;
        EXPECT_EQ(e.after, c.expected) << c.typed;
    }
}

TEST_F(PageSafety, TheMailPageKeepsWhatItDoesNotShow) {
    const std::string source =
        "<html><body><a id=\"m\" href=\"mailto:a@example.jp?Subject=%82%A0&amp;cc=c@example.jp\">mail</a>"
        "</body></html>\n";
    // --tab picks the dialog tab by its label before the address field is set.
    Edited e = edit(source, {"--select", "#m", "--tab", "メール", "--set", "IDC_LINK_MAIL_ADDRESS=x@example.jp", "--ok"});
    ASSERT_EQ(e.run.exit, 0) << e.run.err << e.run.out;
    // Only the address part of the href may change. The query's percent-encoded bytes and its
    // &amp; must come back untouched.
    EXPECT_NE(e.after.find("href=\"mailto:x@example.jp?Subject=%82%A0&amp;cc=c@example.jp\""), std::string::npos)
        << e.after;
}

// An image whose name a handler merely mentions is an ordinary image.
TEST_F(PageSafety, AnImageNamedInSomeHandlerKeepsItsDialog) {
    fs::path p = page(
        "<html><body><img id=\"logo\" src=\"a.gif\">"
        "<a href=\"x.html\" onmouseover=\"showTip('logo')\">tip</a></body></html>\n");
    // The image's id appears only as a string inside another element's onmouseover. Finding
    // IDC_IMG_WIDTH in the shown dialog proves the ordinary image dialog opened.
    Result r = run({"show", p.string(), "--select", "#logo"});
    EXPECT_EQ(r.exit, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("IDC_IMG_WIDTH"), std::string::npos) << r.out;
}

TEST_F(PageSafety, NewAttributesNeverLandInAnEmptyValue) {
    Edited e = edit("<html><body><img id=\"i\" src=\"a.png\" alt=></body></html>\n",
                    {"--select", "#i", "--set", "IDC_IMG_WIDTH=120", "--ok"});
    ASSERT_EQ(e.run.exit, 0) << e.run.err << e.run.out;
    // The new width lands after src and before alt=, so it cannot be taken as alt's missing value;
    // alt= itself is kept as written.
    EXPECT_EQ(e.after, "<html><body><img id=\"i\" src=\"a.png\" width=\"120\" alt=></body></html>\n");
}

TEST_F(PageSafety, XhtmlValuesStayWellFormed) {
    const std::string source =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
        "<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-strict.dtd\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p><img id=\"i\" src=\"a.png\" alt=\"a\" /></p></body>"
        "</html>\n";
    Edited e = edit(source, {"--select", "#i", "--set", "IDC_IMG_ALT=R&D <b> &amp;", "--ok"});
    ASSERT_EQ(e.run.exit, 0) << e.run.err << e.run.out;
    // In this XHTML page the raw & becomes &amp; and < becomes &lt;. The > stays, and the typed
    // &amp; is kept as is rather than escaped again.
    EXPECT_NE(e.after.find("alt=\"R&amp;D &lt;b> &amp;\""), std::string::npos) << e.after;
}

TEST_F(PageSafety, Iso2022JpPagesShowTheirText) {
    // "<p title="日本">" with the title in ISO-2022-JP.
    const std::string source = "<html><body><img id=\"i\" src=\"a.png\" alt=\"\x1B$BF|K\\\x1B(B\"></body></html>\n";
    fs::path p = page(source);
    Result r = run({"show", p.string(), "--select", "#i"});
    ASSERT_EQ(r.exit, 0) << r.err << r.out;
    EXPECT_NE(r.out.find("日本"), std::string::npos) << r.out;
    // The escape sequences must be decoded for display: the text appears and the raw "$B" marker
    // does not.
    EXPECT_EQ(r.out.find("$B"), std::string::npos) << r.out;

    Edited e = edit(source, {"--select", "#i", "--set", "IDC_IMG_ALT=日本語", "--ok"});
    ASSERT_EQ(e.run.exit, 0) << e.run.err << e.run.out;
    // The new value is written back in ISO-2022-JP inside the same escape sequences, with the rest
    // of the page unchanged.
    EXPECT_EQ(e.after, "<html><body><img id=\"i\" src=\"a.png\" alt=\"\x1B$BF|K\\8l\x1B(B\"></body></html>\n");
}

TEST_F(PageSafety, Utf16PagesAreRefusedClearly) {
    // "<html><body><p>x</p></body></html>" in UTF-16LE with its mark.
    std::string source = "\xFF\xFE";
    // Each ASCII character followed by a NUL byte is its UTF-16LE form, after the FF FE byte order
    // mark.
    for (char c : std::string("<html><body><p id=\"p\">x</p></body></html>\n")) {
        source.push_back(c);
        source.push_back('\0');
    }
    fs::path p = page(source);
    Result r = run({"edit", p.string(), "--select", "#p", "--ok"});
    EXPECT_NE(r.exit, 0);
    EXPECT_NE(r.err.find("UTF-16LE"), std::string::npos) << r.err;
    // A refusal writes nothing: the file still holds the exact UTF-16LE bytes.
    EXPECT_EQ(readAll(p), source);
}

}  // namespace
