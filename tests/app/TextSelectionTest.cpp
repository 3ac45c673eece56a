// Ranges of a page chosen on the command line (--range, --text) and a new
// element put around them (--wrap): where the ends of a range may stand,
// which words are the page's text, and that a wrap changes nothing but its
// two tags and is taken out again without a trace.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "app/DialogSession.h"
#include "app/TextSelection.h"
#include "host/dom/PageIO.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"
#include "toolkit/ScriptedUser.h"

namespace fs = std::filesystem;

namespace {

/// A page written with « and » where a range starts and ends: the page
/// without them, and the byte offsets they stood at.
struct MarkedPage {
    std::string bytes;
    std::size_t start = std::string::npos, end = std::string::npos;

    explicit MarkedPage(std::string_view marked) {
        const std::string open = "«", close = "»";
        for (std::size_t i = 0; i < marked.size();) {
            if (marked.substr(i, open.size()) == open) {
                start = bytes.size();
                i += open.size();
            } else if (marked.substr(i, close.size()) == close) {
                end = bytes.size();
                i += close.size();
            } else {
                bytes += marked[i++];
            }
        }
    }
    bool marked() const { return start != std::string::npos; }
    std::string range() const { return std::to_string(start) + "-" + std::to_string(end); }
};

/// "p#a", "b", "#comment"... for comparing targets.
std::string describe(const Node* node) {
    if (!node)
        return "";
    if (node->getNodeType() == Node::COMMENT_NODE)
        return "#comment";
    if (node->getNodeType() != Node::ELEMENT_NODE)
        return "?";
    auto* el = static_cast<const Element*>(node);
    std::string id = CString(el->getAttribute(L"ID")).toUtf8();
    std::string tag = CString(el->getTagName()).toUtf8();
    for (char& c : tag)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return tag + (id.empty() ? "" : "#" + id);
}

TEST(TextSelection, RangeEndsStandInTextOrAtTheEdgeOfATag) {
    struct Case {
        const char* page;
        const char* target;  ///< what the range designates, or "" when refused
        const char* error;   ///< part of the message when refused
        int nudge = 0;       ///< bytes added to the start
    } cases[] = {
        {"<p id=a>go «next» page</p>", "p#a", ""},
        // Exactly an element, from its start tag to its end tag or its text.
        {"<p id=a>go «<b id=b>bold</b>» page</p>", "b#b", ""},
        {"<p id=a>go <b id=b>«bold»</b> page</p>", "b#b", ""},
        {"<p id=a>«go <b id=b>bold</b> page»</p>", "p#a", ""},
        // Half in an element: the element that holds both ends.
        {"<p id=a>go <b id=b>bo«ld</b> pa»ge</p>", "p#a", ""},
        {"<p>x «<!-- c -->» y</p>", "#comment", ""},
        {"<p id=a>漢«字»</p>", "p#a", ""},
        {"<p «id=a>go» </p>", "", "inside the tag of"},
        {"<p>go</p«> »", "", "inside the end tag of"},
        {"<p>A &am«p; B»</p>", "", "inside a character reference"},
        {"<!-- c«o --> <p>x»</p>", "", "inside a comment"},
        {"<p>«漢字»</p>", "", "inside a character", 1},
    };
    for (const Case& c : cases) {
        MarkedPage page(c.page);
        std::unique_ptr<Document> doc = host::parsePage(page.bytes);
        dom::Range range;
        std::string error;
        bool ok = zelattr::rangeAtByteOffsets(*doc, page.start + c.nudge, page.end, range, error);
        EXPECT_EQ(ok, *c.target != '\0') << c.page << ": " << error;
        if (ok)
            EXPECT_EQ(describe(zelattr::rangeTarget(range)), c.target) << c.page;
        else
            EXPECT_NE(error.find(c.error), std::string::npos) << c.page << ": " << error;
    }
    std::unique_ptr<Document> doc = host::parsePage("<p>x</p>");
    dom::Range range;
    std::string error;
    EXPECT_FALSE(zelattr::rangeAtByteOffsets(*doc, 3, 9, range, error));
    EXPECT_NE(error.find("past the end of the page (8 bytes)"), std::string::npos) << error;
}

TEST(TextSelection, WordsAreFoundInThePagesTextOnly) {
    struct Case {
        const char* page;
        const wchar_t* word;
        std::vector<std::string> found;  ///< the source of each occurrence
    } cases[] = {
        // Not in attributes, comments or scripts.
        {"<p>next <a href='next'>next</a></p><!-- next --><script>next</script>", L"next", {"next", "next"}},
        // Not in the head's title.
        {"<html><head><title>next</title></head><body><p>x next</p></body></html>", L"next", {"next"}},
        {"<textarea>next</textarea><p>x</p>", L"next", {}},
        // References read as what they stand for.
        {"<p>A &amp; B</p>", L"A & B", {"A &amp; B"}},
        {"<p>A &#38; B &amp; C</p>", L"&", {"&#38;", "&amp;"}},
        // White space matches any white space.
        {"<p>two\n   words</p>", L"two words", {"two\n   words"}},
        // One after the other, not overlapping, and not across tags.
        {"<p>nextnext</p>", L"next", {"next", "next"}},
        {"<p>aaa</p>", L"aa", {"aa"}},
        {"<p>ne<b>xt</b></p>", L"next", {}},
        {"<p>10:30 and 10:30</p>", L"10:30", {"10:30", "10:30"}},
    };
    for (const Case& c : cases) {
        std::string page = c.page;
        std::unique_ptr<Document> doc = host::parsePage(page);
        std::vector<std::string> found;
        for (const zelattr::TextMatch& m : zelattr::findText(*doc, c.word)) {
            const auto* text = static_cast<const CharacterData*>(m.range.getStartContainer());
            std::wstring data = text->getData();
            std::string source = CString(data.substr(m.range.getStartOffset(),
                                                      m.range.getEndOffset() - m.range.getStartOffset()))
                                     .toUtf8();
            found.push_back(source);
            EXPECT_EQ(page.substr(m.startByte, m.endByte - m.startByte), source) << c.page;
        }
        EXPECT_EQ(found, c.found) << c.page;
    }
}

TEST(TextSelection, WordsAreFoundInTheBytesOfEveryEncoding) {
    // 前 is 91 4F in Shift_JIS: its second byte reads as "O".
    struct Case {
        std::string page;
        const wchar_t* word;
        std::string bytes;
    } cases[] = {
        {"<meta charset=Shift_JIS><p>\x91\x4f\x82\xd6 | \x8e\x9f\x82\xd6</p>", L"次へ", "\x8e\x9f\x82\xd6"},
        {"<meta charset=Shift_JIS><p>\x91\x4f\x82\xd6 | \x8e\x9f\x82\xd6</p>", L"O", ""},
        {"<meta charset=EUC-JP><p>\xc1\xb0\xa4\xd8 | \xbc\xa1\xa4\xd8</p>", L"次へ", "\xbc\xa1\xa4\xd8"},
    };
    for (const Case& c : cases) {
        std::unique_ptr<Document> doc = host::parsePage(c.page);
        std::vector<zelattr::TextMatch> found = zelattr::findText(*doc, c.word);
        ASSERT_EQ(found.size(), c.bytes.empty() ? 0u : 1u) << c.page;
        if (!found.empty()) {
            EXPECT_EQ(c.page.substr(found[0].startByte, found[0].endByte - found[0].startByte), c.bytes);
        }
    }
}

class Wrap : public ::testing::Test {
protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("zelattr-wrap-" + std::to_string(::getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    std::vector<std::string> argsFor(const std::string& bytes, std::vector<std::string> selection) {
        fs::path page = dir / "page.html";
        std::ofstream(page, std::ios::binary) << bytes;
        selection.insert(selection.begin(), page.string());
        return selection;
    }

    fs::path dir;
};

std::size_t countNodes(Document& doc) {
    std::size_t n = 0;
    while (zelattr::nodeNumber(doc, n))
        ++n;
    return n;
}

TEST_F(Wrap, ANewElementAroundTheRangeChangesOnlyItsTagsAndGoesAgain) {
    struct Case {
        const char* page;  ///< « » mark the --range when selection is empty
        std::vector<std::string> selection;
        const char* tag;
        const char* wrapped;  ///< the page with the new element; null when refused
        const char* error = "";
        bool badRange = false;
    } cases[] = {
        {"<p>go next page</p>", {"--text", "next"}, "a", "<p>go <a>next</a> page</p>"},
        {"plain next text", {"--text", "next"}, "b", "plain <b>next</b> text"},
        {"<%@ page contentType=\"text/html; charset=UTF-8\" %>\n<html><body><p>go next</p></body></html>",
         {"--text", "next"},
         "em",
         "<%@ page contentType=\"text/html; charset=UTF-8\" %>\n<html><body><p>go <em>next</em></p></body></html>"},
        {"<p>A &amp; B</p>", {"--text", "A & B"}, "strong", "<p><strong>A &amp; B</strong></p>"},
        // Mixed line breaks stay as they are.
        {"<html><body>\r\n<p>one\ntwo next\r\nthree</p></body></html>",
         {"--text", "two next three"},
         "b",
         "<html><body>\r\n<p>one\n<b>two next\r\nthree</b></p></body></html>"},
        {"<p>go «<b>bold</b>» page</p>", {}, "i", "<p>go <i><b>bold</b></i> page</p>"},
        // An end at the edge of an element takes in the whole element.
        {"<p>go <b>«bold</b> pa»ge</p>", {}, "a", "<p>go <a><b>bold</b> pa</a>ge</p>"},
        {"<p>see <img src=x.png> here</p>", {"--select", "img"}, "a", "<p>see <a><img src=x.png></a> here</p>"},
        {"<p>漢字をかく</p>", {"--range", "1:4-1:6"}, "ruby", "<p><ruby><rb>漢字</rb></ruby>をかく</p>"},
        // Refused: the page stays as it is.
        {"<p>go <b>bo«ld</b> pa»ge</p>", {}, "a", nullptr, "the range starts inside p b and ends outside it", true},
        // The start may move out of the I; the end cannot move out of the B.
        {"<p><i>«ab</i> <b>c»d</b></p>", {}, "a", nullptr, "the range ends inside p b and starts outside it", true},
        {"<p>go <b>bold</b> «pa»ge</p>", {"--range", "4-4"}, "a", nullptr, "--wrap needs a range", true},
        {"<p><a href=x>go next</a></p>", {"--text", "next"}, "a", nullptr, "a link cannot hold another"},
        {"<p>«go <a href=x>next</a>»</p>", {}, "a", nullptr, "a link cannot hold another"},
        {"<body>«<div>one</div><div>two</div>»</body>", {}, "span", nullptr, "<span> cannot hold div"},
        {"<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\">\n"
         "<p>go next</p>",
         {"--text", "next"},
         "font",
         nullptr,
         "(HTML 4.01 Strict) has no <font>"},
    };
    for (const Case& c : cases) {
        MarkedPage page(c.page);
        std::vector<std::string> selection = c.selection;
        if (selection.empty())
            selection = {"--range", page.range()};
        selection.insert(selection.end(), {"--wrap", c.tag});
        std::vector<std::string> argv = argsFor(page.bytes, selection);
        zelattr::SessionArgs args;
        std::string error;
        ASSERT_TRUE(zelattr::takeSessionArgs(argv, args, error)) << error;
        {
            zelattr::DialogSession session;
            ASSERT_TRUE(session.open(args, error)) << error;
            std::size_t nodes = countNodes(*session.document());
            bool badRange = false;
            std::unique_ptr<eAttr::Ai::BookCore> book = session.openBook(error, badRange);
            if (!c.wrapped) {
                EXPECT_FALSE(book) << c.page;
                EXPECT_NE(error.find(c.error), std::string::npos) << c.page << ": " << error;
                EXPECT_EQ(badRange, c.badRange) << c.page << ": " << error;
                EXPECT_EQ(host::savePage(*session.document()), page.bytes) << c.page;
                EXPECT_EQ(countNodes(*session.document()), nodes) << c.page;
                continue;
            }
            ASSERT_TRUE(book) << c.page << ": " << error;
            EXPECT_EQ(host::savePage(*session.document()), c.wrapped) << c.page;
            // Given back without an accepted run: gone again, texts joined.
            session.closeBook(std::move(book));
            EXPECT_EQ(host::savePage(*session.document()), page.bytes) << c.page;
            EXPECT_EQ(countNodes(*session.document()), nodes) << c.page;
        }
        // An OK without edits keeps the new element.
        zelattr::DialogSession session;
        ASSERT_TRUE(session.open(args, error)) << error;
        bool badRange = false;
        std::unique_ptr<eAttr::Ai::BookCore> book = session.openBook(error, badRange);
        ASSERT_TRUE(book) << error;
        zel::ScriptedUser user;
        ASSERT_TRUE(user.addAction("ok", error)) << error;
        EXPECT_TRUE(session.runBook(std::move(book), user)) << c.page;
        EXPECT_EQ(host::savePage(*session.document()), c.wrapped) << c.page;
    }
}

}  // namespace
