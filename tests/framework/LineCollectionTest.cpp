// The selection line: which elements around the caret get a row in the
// line books, by the collection rules.

#include <gtest/gtest.h>

#include "framework/LineCollection.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;

namespace {

// Gives the line as space-separated lower-case tag names, each followed by "#id" when it has an
// ID. For example, EM with id e, then BODY without one, gives "em#e body".
std::string tagsOf(const std::vector<Element*>& line) {
    std::string out;
    for (Element* el : line) {
        if (!out.empty())
            out += " ";
        // Each wide character is narrowed after lowering, so only ASCII tag names come out
        // readable.
        for (wchar_t c : el->getTagName())
            out += static_cast<char>(std::tolower(c));
        if (std::wstring id = el->getAttribute(L"ID"); !id.empty())
            out += "#" + std::string(id.begin(), id.end());
    }
    return out;
}

// One rule case; `line` is the expected tagsOf output, from the target outwards.
struct LineCase {
    const char* name;
    const char* body;     ///< the page's body content
    const wchar_t* target;  ///< the ID of the selected element
    const char* line;
};

// Every expected line starts at the target, runs outwards and ends at body; html never appears. In
// the first case, strong, both tr elements and both tables are dropped while both cells are kept.
// In OnlyTheFirstPhraseElement, only the innermost of em, strong and code survives.
const LineCase kBodyLines[] = {
    {"EmphasisInStrongInNestedCell",
     "<table id=t1><tr id=r1><td id=c1>x<table id=t2><tr><td id=c2><strong><em id=e>y</em></strong></td></tr>"
     "</table></td></tr></table>",
     L"e", "em#e td#c2 td#c1 body"},
    {"OnlyTheFirstPhraseElement", "<p id=p><code><strong><em id=e>y</em></strong></code></p>", L"e", "em#e p#p body"},
    {"OnlyTheFirstFontStyle", "<p id=p><b><i id=i>y</i></b><p>", L"i", "i#i p#p body"},
    {"PhraseAndFontStyleBothKept", "<p id=p><b id=b><em id=e>y</em></b></p>", L"e", "em#e b#b p#p body"},
    {"ListAfterItemSkippedOnce", "<ul id=u1><li id=l1><ol id=o2><li id=l2>x</li></ol></li></ul>", L"l2",
     "li#l2 li#l1 body"},
    {"ListWithoutItemKept", "<ul id=u1><li id=l1><div id=d><ol id=o2><li id=l2>x</li></ol></div></li></ul>",
     L"d", "div#d li#l1 body"},
    {"DefinitionListAfterTermSkipped", "<dl id=dl><dd id=dd><span id=s>x</span></dd></dl>", L"s",
     "span#s dd#dd body"},
    {"RowOfACellSelectionSkipped", "<table id=t><tr id=r><td id=c>x</td></tr></table>", L"c", "td#c body"},
    {"RowSelectedKeepsTheRow", "<table id=t><tr id=r><td>x</td></tr></table>", L"r", "tr#r body"},
    {"TableSelectedAlone", "<table id=t><tr><td>x</td></tr></table>", L"t", "table#t body"},
    {"NeverAddedKinds", "<map id=m><area id=a href=x></map>", L"a", "area#a body"},
    {"FieldsetAndRubyAdded", "<form id=f><fieldset id=fs><ruby id=r>x<rt>y</rt></ruby></fieldset></form>", L"r",
     "ruby#r fieldset#fs form#f body"},
};

// Runs CollectsTheRowsTheRulesGive once for each entry of kBodyLines.
class BodyLine : public ::testing::TestWithParam<LineCase> {};

TEST_P(BodyLine, CollectsTheRowsTheRulesGive) {
    const LineCase& c = GetParam();
    // Each body is wrapped in html and body, which is why every expected line ends with "body".
    Page page(std::string("<html><body>") + c.body + "</body></html>");
    Element* target = page.byId(c.target);
    ASSERT_NE(target, nullptr);
    std::vector<Element*> line;
    // collectBodyLine appends to the vector it is given; it starts empty here, so the result is
    // exactly what the rules collected.
    eAttr::Ai::collectBodyLine(line, target);
    EXPECT_EQ(tagsOf(line), c.line);
}

// Each instance is named after its case, so a failure names the rule it broke; the names use only
// letters, as gtest requires.
INSTANTIATE_TEST_SUITE_P(Rules, BodyLine, ::testing::ValuesIn(kBodyLines),
                         [](const auto& info) { return std::string(info.param.name); });

// A detached element and a null target both add nothing. The two calls share one vector, so the
// empty check covers both.
TEST(BodyLine, NothingForANodeOutsideTheTree) {
    Page page("<html><body><p>x</p></body></html>");
    Element* loose = page.doc->createDefElement(31);
    std::vector<Element*> line;
    eAttr::Ai::collectBodyLine(line, loose);
    eAttr::Ai::collectBodyLine(line, nullptr);
    EXPECT_TRUE(line.empty());
}

// Same shape as LineCase, but `page` is a whole document, since framesets replace the body.
struct FrameCase {
    const char* name;
    const char* page;
    const wchar_t* target;
    const char* line;
};

// The top frameset never appears, even when it is the target itself, which gives an empty line.
// Framesets nested inside it are listed after the frames they enclose.
const FrameCase kFrameLines[] = {
    {"FrameInTheTopFramesetAlone", "<html><frameset id=top cols='*,*'><frame id=f1><frame id=f2></frameset></html>",
     L"f1", "frame#f1"},
    {"FrameInANestedFrameset",
     "<html><frameset id=top rows='*,*'><frame id=f0><frameset id=mid cols='*,*'><frame id=f1><frame id=f2>"
     "</frameset></frameset></html>",
     L"f1", "frame#f1 frameset#mid"},
    {"NestedFramesetSelected",
     "<html><frameset id=top rows='*,*'><frame id=f0><frameset id=mid cols='*,*'><frame id=f1></frameset>"
     "</frameset></html>",
     L"mid", "frameset#mid"},
    {"TopFramesetSelected", "<html><frameset id=top cols='*,*'><frame id=f1></frameset></html>", L"top", ""},
};

class FrameLine : public ::testing::TestWithParam<FrameCase> {};

// A frame line is collected from the given target by the frame rules and compared by tag and ID.
TEST_P(FrameLine, CollectsFramesAndEnclosedFramesets) {
    const FrameCase& c = GetParam();
    Page page(c.page);
    Element* target = page.byId(c.target);
    ASSERT_NE(target, nullptr);
    std::vector<Element*> line;
    eAttr::Ai::collectFrameLine(line, target);
    EXPECT_EQ(tagsOf(line), c.line);
}

INSTANTIATE_TEST_SUITE_P(Rules, FrameLine, ::testing::ValuesIn(kFrameLines),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
