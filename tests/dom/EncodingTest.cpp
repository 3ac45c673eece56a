// Pages in Shift_JIS, EUC-JP and UTF-8 are read in their encoding, edited
// text is written back in it, and bytes that do not decode are kept.

#include <gtest/gtest.h>

#include <iconv.h>

#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/Element.h"

namespace {

// Converts UTF-8 text to the encoding iconv knows as to. The buffer allows four output bytes per
// input byte, and the result is cut to the bytes written (buffer size minus outLeft).
std::string convert(const std::string& utf8, const char* to) {
    iconv_t cd = iconv_open(to, "UTF-8");
    std::string out(utf8.size() * 4, '\0');
    char* in = const_cast<char*>(utf8.data());
    std::size_t inLeft = utf8.size(), outLeft = out.size();
    char* o = out.data();
    iconv(cd, &in, &inLeft, &o, &outLeft);
    iconv_close(cd);
    out.resize(out.size() - outLeft);
    return out;
}

// Returns the first match, or nullptr when nothing matches, so callers can ASSERT on it instead of
// calling front() on an empty result.
Element* first(Document& doc, const wchar_t* selector) {
    auto found = host::selectElements(doc, selector);
    return found.empty() ? nullptr : found.front();
}

TEST(Encoding, DeclaredOrDetectedAndEditedInPlace) {
    // Each case gives the encoding the bytes are made in, the page's own declaration (empty when
    // the encoding must be detected) and the name the report must give. CP932 bytes declared as
    // Windows-31J are reported as Shift_JIS.
    struct Case {
        const char* iconvName;
        const char* declaration;  // %s: the page's own name for it
        const char* reported;
    } cases[] = {
        {"SHIFT_JIS", "<meta http-equiv=\"Content-Type\" content=\"text/html; charset=Shift_JIS\">", "Shift_JIS"},
        {"CP932", "<%@ page contentType=\"text/html; charset=Windows-31J\" %>", "Shift_JIS"},
        {"EUC-JP", "<meta charset=\"euc-jp\">", "EUC-JP"},
        {"EUC-JP", "", "EUC-JP"},
        {"SHIFT_JIS", "", "Shift_JIS"},
        {"UTF-8", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>", "UTF-8"},
        {"ISO-2022-JP", "<meta charset=\"iso-2022-jp\">", "ISO-2022-JP"},
        {"ISO-2022-JP", "", "ISO-2022-JP"},
    };
    for (const Case& c : cases) {
        // The body is the same in every case and only the declaration in front changes, so the
        // expected page is the same conversion with only the title replaced.
        std::string utf8 = std::string(c.declaration) + "<p title=\"日本語のタイトル\">本文：ソフトウェア開発</p>\n";
        std::string page = convert(utf8, c.iconvName);
        host::PageLoadReport report;
        auto doc = host::parsePage(page, host::PageSyntax::Auto, &report);
        EXPECT_EQ(report.encoding, c.reported) << c.declaration;
        EXPECT_TRUE(report.problems.empty()) << c.declaration << ": " << (report.problems.empty() ? "" : report.problems.front());
        Element* p = first(*doc, L"p");
        ASSERT_NE(p, nullptr) << c.declaration;
        EXPECT_EQ(p->getAttribute(L"title"), L"日本語のタイトル");
        EXPECT_EQ(p->getText(), L"本文：ソフトウェア開発");
        p->setAttribute(L"title", L"新しい表ソ能");  // 表ソ能: second bytes 0x5C in Shift_JIS
        // The whole saved page must equal a fresh conversion of the edited source. So the save
        // writes the new title in the page's encoding and leaves the declaration and body bytes
        // unchanged.
        std::string expected = convert(std::string(c.declaration) + "<p title=\"新しい表ソ能\">本文：ソフトウェア開発</p>\n",
                                       c.iconvName);
        EXPECT_EQ(host::savePage(*doc), expected) << c.declaration;
    }
}

// Shift_JIS has no é or U+1F600, so the save writes them as decimal references to their code
// points, 233 and 128512.
TEST(Encoding, CharactersTheEncodingLacksBecomeReferences) {
    std::string page = convert("<meta charset=\"Shift_JIS\"><p title=\"x\">y</p>", "SHIFT_JIS");
    auto doc = host::parsePage(page);
    Element* p = first(*doc, L"p");
    p->setAttribute(L"title", L"caf\u00e9 \U0001F600");
    EXPECT_EQ(host::savePage(*doc), "<meta charset=\"Shift_JIS\"><p title=\"caf&#233; &#128512;\">y</p>");
}

TEST(Encoding, UndecodableBytesAreReportedAndKept) {
    // These bytes are not valid UTF-8: 0xFF never occurs in it, 0xC3 is followed by a space, and
    // 0xE3 0x81 is cut short by "<". The load must report problems and still save the page
    // exactly.
    std::string page = "<p title=\"a\xFF" "b\">caf\xC3 \xE3\x81</p>";
    host::PageLoadReport report;
    auto doc = host::parsePage(page, host::PageSyntax::Auto, &report);
    EXPECT_FALSE(report.problems.empty());
    EXPECT_EQ(host::savePage(*doc), page);
    Element* p = first(*doc, L"p");
    // Read and written back unchanged: the same bytes, no edit.
    std::wstring title = p->getAttribute(L"title");
    // Appending one character and saving shows that the 0xFF byte passes through getAttribute and
    // setAttribute, and only "!" is added.
    p->setAttribute(L"title", title + L"!");
    EXPECT_EQ(host::savePage(*doc), "<p title=\"a\xFF" "b!\">caf\xC3 \xE3\x81</p>");
}

TEST(Encoding, ByteOrderMarkAndWrongDeclarations) {
    // A UTF-8 byte order mark outranks the Shift_JIS meta, and the save keeps the mark.
    std::string bom = "\xEF\xBB\xBF<meta charset=\"Shift_JIS\"><p>\xE6\x97\xA5</p>";
    host::PageLoadReport report;
    auto doc = host::parsePage(bom, host::PageSyntax::Auto, &report);
    EXPECT_EQ(report.encoding, "UTF-8");
    EXPECT_EQ(host::savePage(*doc), bom);

    // Declared Shift_JIS, but written in UTF-8 (a page saved by another
    // editor) where that does not read as Shift_JIS.
    std::string wrong = "<meta charset=\"Shift_JIS\"><p>\xE6\x97\xA5\xE6\x9C\xAC\xE8\xAA\x9E</p>";
    auto doc2 = host::parsePage(wrong, host::PageSyntax::Auto, &report);
    EXPECT_EQ(report.encoding, "UTF-8");
    EXPECT_FALSE(report.problems.empty());
    EXPECT_EQ(first(*doc2, L"p")->getText(), L"日本語");

    // A charset name that is not known falls back to UTF-8 and is reported as a problem.
    auto doc3 = host::parsePage("<meta charset=\"x-no-such-charset\"><p>a</p>", host::PageSyntax::Auto, &report);
    EXPECT_EQ(report.encoding, "UTF-8");
    EXPECT_FALSE(report.problems.empty());
}

// ISO-2022-JP writes Japanese with ASCII codes: "ー" is ESC $ B then "!<".
// Those bytes are text, never markup.
TEST(Encoding, Iso2022JpRunsAreNeverMarkup) {
    std::string page = convert("<p title=\"データー\">テーブル\"</p><b id=x>ー</b>", "ISO-2022-JP");
    // The converted page must really contain the bytes "!<", or the test would not exercise text
    // that looks like a tag start.
    ASSERT_NE(page.find("!<"), std::string::npos);
    host::PageLoadReport report;
    auto doc = host::parsePage(page, host::PageSyntax::Auto, &report);
    EXPECT_EQ(report.encoding, "ISO-2022-JP");
    EXPECT_EQ(host::savePage(*doc), page);
    Element* p = first(*doc, L"p");
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->getAttribute(L"title"), L"データー");
    EXPECT_EQ(p->getText(), L"テーブル\"");
    ASSERT_NE(first(*doc, L"b"), nullptr);
    EXPECT_EQ(first(*doc, L"b")->getText(), L"ー");
    // The added attribute value holds Japanese too, so the save must write it in ISO-2022-JP
    // escapes like the rest of the page.
    first(*doc, L"b")->setAttribute(L"title", L"ーa");
    EXPECT_EQ(host::savePage(*doc),
              convert("<p title=\"データー\">テーブル\"</p><b id=x title=\"ーa\">ー</b>", "ISO-2022-JP"));
}

// UTF-16 has no ASCII bytes to find markup by: such a page is refused, and
// the report says what it is.
TEST(Encoding, Utf16PagesAreRefusedByName) {
    struct Case {
        std::string bytes;
        const char* kind;
    } cases[] = {
        {convert("\xEF\xBB\xBF<p>日本</p>", "UTF-16LE"), "UTF-16LE"},
        {convert("<html><body><p>x</p></body></html>", "UTF-16LE"), "UTF-16LE"},
        {convert("<html><body><p>x</p></body></html>", "UTF-16BE"), "UTF-16BE"},
    };
    for (const Case& c : cases) {
        host::PageLoadReport report;
        host::parsePage(c.bytes, host::PageSyntax::Auto, &report);
        // The check only requires that the refusal text contains the encoding's name, not any
        // exact wording.
        EXPECT_NE(report.refused.find(c.kind), std::string::npos) << c.kind << ": " << report.refused;
    }
    host::PageLoadReport plain;
    // An ordinary ASCII page must not be refused.
    host::parsePage("<p>x</p>", host::PageSyntax::Auto, &plain);
    EXPECT_TRUE(plain.refused.empty());
}

TEST(Encoding, ReferencesResolveInTextButStayInSourceForm) {
    // In the title, the references stay as written in the source. In the text, known named and
    // numeric references are resolved (&#x3042; and &#12354; are the same character), while
    // &unknown; and the bare & stay as typed.
    auto doc = host::parsePage("<p title=\"&amp;&lt;\">&lt;b&gt; &amp; &copy; &#x3042;&#12354; &unknown; & x</p>");
    Element* p = first(*doc, L"p");
    EXPECT_EQ(p->getAttribute(L"title"), L"&amp;&lt;");
    EXPECT_EQ(p->getText(), L"<b> & \u00a9 \u3042\u3042 &unknown; & x");
}

}  // namespace
