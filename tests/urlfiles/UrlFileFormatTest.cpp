// The URL files' text: what the writer makes, what the reader takes in and
// what it reports when a file is damaged.

#include <gtest/gtest.h>

#include "toolkit/CString.h"
#include "urlfiles/UrlFileFormat.h"

using namespace Zelopp;

namespace {

// The bytes are parsed as a user file named uurl.xml. Problems are copied out only when the caller
// passes somewhere to put them.
std::vector<UrlEntry> read(const std::string& bytes, std::vector<UrlFileProblem>* problems = nullptr) {
    std::vector<UrlEntry> entries;
    std::vector<UrlFileProblem> found;
    parseUrlFile(bytes, UrlFileKind::User, "uurl.xml", entries, found);
    if (problems)
        *problems = found;
    return entries;
}

// The builder reproduces the writer's exact frame: an XML declaration, a root element with a
// version attribute, and CRLF after every line.
std::string file(const std::string& root, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n<" + root + " version=\"1.0\">\r\n" + body + "</" + root +
           ">\r\n";
}
const std::string kUser = "norvi-corvane-page-editor-user-defined-url-file";
const std::string kPredefined = "norvi-corvane-page-editor-predefined-url-file";

TEST(UrlFileFormat, WritesTheLayoutExactly) {
    std::vector<UrlEntry> entries{
        {L"top", L"index.html", {}},
        {L"", L"noname.html", {}},
        {L"search", L"find.jsp", {{L"q", L"", false, false, true}, {L"lang", L"ja", false, false, false}}},
    };
    // An unnamed entry has no name attribute at all, and an entry without parameters is
    // self-closing. Parameters are indented two spaces, readonly is a bare attribute written
    // first, and an empty value is still written as value="".
    EXPECT_EQ(formatUrlFileBytes(entries),
              file(kUser, "<url name=\"top\" prefix=\"index.html\" />\r\n"
                          "<url prefix=\"noname.html\" />\r\n"
                          "<url name=\"search\" prefix=\"find.jsp\">\r\n"
                          "  <param readonly name=\"q\" value=\"\" />\r\n"
                          "  <param name=\"lang\" value=\"ja\" />\r\n"
                          "</url>\r\n"));
}

TEST(UrlFileFormat, TextThatCouldEndItsAttributeComesBackUnchanged) {
    std::vector<UrlEntry> entries{{L"a \"b\" & <c>", L"x.jsp?a=1&b=\"2\"", {{L"n\"", L"v<&>", false, false, false}}},
                                  {L"日本語", L"ページ.html", {}}};
    std::string bytes = formatUrlFileBytes(entries);
    // The literal quotes around b must not appear in the output, since they would end the name
    // attribute early. The read-back entries must equal the originals.
    EXPECT_EQ(bytes.find("\"b\""), std::string::npos);
    std::vector<UrlFileProblem> problems;
    std::vector<UrlEntry> back = read(bytes, &problems);
    EXPECT_TRUE(problems.empty());
    ASSERT_EQ(back.size(), 2u);
    EXPECT_TRUE(entriesEqual(back[0], entries[0]));
    EXPECT_TRUE(entriesEqual(back[1], entries[1]));
    // Values without those characters are written as they stand.
    EXPECT_NE(bytes.find("name=\"日本語\" prefix=\"ページ.html\""), std::string::npos);
}

TEST(UrlFileFormat, ReaderRules) {
    struct Case {
        const char* what;
        std::string bytes;
        std::vector<UrlEntry> expected;
    };
    // The reader accepts either root name and any letter case in element and attribute names. A
    // root of another name yields nothing. Entries without a prefix, or with an empty one, are
    // dropped, while an unnamed entry is kept. The last duplicate attribute wins, and readonly
    // with any value counts as set. A parameter with empty name and value is dropped, but one with
    // only a value stays. Same-named entries are all kept, and a leading byte-order mark is
    // skipped.
    std::vector<Case> cases = {
        {"the predefined root in a user file", file(kPredefined, "<url name=\"a\" prefix=\"a.html\" />\r\n"),
         {{L"a", L"a.html", {}}}},
        {"the root and names in other letter cases",
         file("NORVI-Corvane-Page-Editor-User-Defined-URL-File", "<URL Name=\"a\" PREFIX=\"a.html\" />\r\n"),
         {{L"a", L"a.html", {}}}},
        {"a root of another name", file("url-file", "<url name=\"a\" prefix=\"a.html\" />\r\n"), {}},
        {"no prefix, an empty prefix", file(kUser, "<url name=\"a\" />\r\n<url name=\"b\" prefix=\"\" />\r\n"), {}},
        {"a prefix without a name", file(kUser, "<url prefix=\"a.html\" />\r\n"), {{L"", L"a.html", {}}}},
        {"a later attribute wins", file(kUser, "<url name=\"a\" prefix=\"x\" prefix=\"y\" />\r\n"),
         {{L"a", L"y", {}}}},
        {"readonly=\"no\" is read-only; an empty param goes",
         file(kUser, "<url name=\"a\" prefix=\"p\">\r\n  <param readonly=\"no\" name=\"n\" value=\"v\" />\r\n"
                     "  <param name=\"\" value=\"\" />\r\n  <param value=\"only\" />\r\n</url>\r\n"),
         {{L"a", L"p", {{L"n", L"v", false, false, true}, {L"", L"only", false, false, false}}}}},
        {"entries of the same name all stay, in file order",
         file(kUser, "<url name=\"a\" prefix=\"1\" />\r\n<url name=\"a\" prefix=\"2\" />\r\n"),
         {{L"a", L"1", {}}, {L"a", L"2", {}}}},
        {"a byte-order mark", "\xEF\xBB\xBF" + file(kUser, "<url name=\"a\" prefix=\"a\" />\r\n"), {{L"a", L"a", {}}}},
    };
    for (const Case& c : cases) {
        std::vector<UrlEntry> got = read(c.bytes);
        ASSERT_EQ(got.size(), c.expected.size()) << c.what;
        for (size_t i = 0; i < got.size(); ++i)
            EXPECT_TRUE(entriesEqual(got[i], c.expected[i])) << c.what << " #" << i;
    }
}

TEST(UrlFileFormat, DamagedFilesLoadWhatTheyCanAndSaySo) {
    using K = UrlFileProblem::Kind;
    // This two-entry file is the source of the truncated cases.
    std::string whole = file(kUser, "<url name=\"a\" prefix=\"a.html\" />\r\n<url name=\"b\" prefix=\"b.html\" />\r\n");
    struct Case {
        const char* what;
        std::string bytes;
        size_t entries;
        std::vector<K> problems;
    };
    // `<url name="b"` is 13 characters, so adding 12 cuts just before b's closing quote. One entry
    // loads, and Unclosed is reported before SkippedContent. Cutting at the last "</" drops only
    // the root's end tag, so both entries load. The bytes in the Shift_JIS case are not valid
    // UTF-8. In the last case both pieces of stray text give a single SkippedContent.
    std::vector<Case> cases = {
        {"empty", "", 0, {K::Empty}},
        {"only white space", " \r\n", 0, {K::Empty}},
        {"garbage", "\x01\x02 not a url file at all \xff", 0, {K::NotUtf8, K::NoRoot}},
        {"cut in the second entry", whole.substr(0, whole.find("<url name=\"b\"") + 12), 1,
         {K::Unclosed, K::SkippedContent}},
        {"cut after the last entry", whole.substr(0, whole.rfind("</")), 2, {K::Unclosed}},
        {"Shift_JIS text", file(kUser, "<url name=\"\x93\xfa\x96\x7b\" prefix=\"a.html\" />\r\n"), 1, {K::NotUtf8}},
        {"an entry without an address and stray text",
         file(kUser, "junk\r\n<url name=\"a\" />\r\n<link href=\"x\" />\r\n<url prefix=\"ok\" />\r\n"), 1,
         {K::SkippedEntries, K::SkippedContent}},
    };
    for (const Case& c : cases) {
        std::vector<UrlFileProblem> problems;
        std::vector<UrlEntry> got = read(c.bytes, &problems);
        EXPECT_EQ(got.size(), c.entries) << c.what;
        std::vector<K> kinds;
        for (const UrlFileProblem& p : problems)
            kinds.push_back(p.kind);
        EXPECT_EQ(kinds, c.problems) << c.what;
    }
}

TEST(UrlParams, GatherAndParseAreInverse) {
    // The third flag is set only on user.name. id carries both the property flag and the last
    // flag, and the nameless parameter holds characters that need escaping.
    std::vector<CVPURL::Param> params{{L"q", L"a;b=c&d", false, false, false},
                                      {L"user.name", L"", true, false, false},
                                      {L"id", L"bean.id", false, true, true},
                                      {L"", L"%41\"<'>", false, false, false}};
    std::wstring text = CVPURL::gatherParams(params);
    // The gathered text contains none of ", <, > or &, so it can sit inside an attribute value.
    EXPECT_EQ(text.find_first_of(L"\"<>&"), std::wstring::npos);
    EXPECT_EQ(CVPURL::parseParams(text), params);
    EXPECT_EQ(CVPURL::gatherParams({}), L"");
    EXPECT_TRUE(CVPURL::parseParams(L"").empty());
    // finalizeParams percent-encodes the space as %20 and & as %26. A value with the property flag
    // is written as <%= value %> instead of being encoded.
    EXPECT_EQ(CVPURL::finalizeParams({{L"q", L"a b&c", false, false, false}, {L"id", L"bean.id", false, true, false}}),
              L"q=a%20b%26c&id=<%= bean.id %>");
}

}  // namespace
