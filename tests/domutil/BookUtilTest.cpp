/*
 * Checks the domutil helpers on parsed pages: BookUtil's element tests, DivUtil's single-child
 * lookup, HTMLRange's target and enclosing-element queries, and how Targets collects frame names.
 * Pages come either from fixture files in the test data directory or from inline strings, and are
 * wrapped in zeltest::Page, whose byId and doc the tests use. Each element is handed to BookUtil
 * and HTMLRange as a collapsed range built by rangeOf.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "platform/domutil/BookUtil.h"
#include "platform/domutil/DivUtil.h"
#include "platform/domutil/HTMLRange.h"
#include "platform/domutil/Targets.h"
#include "tests/domutil/PageFixture.h"

using eAttr::HTMLRange;
using zeltest::Page;

namespace {

// Reads the fixture in binary mode, so its bytes reach the parser unchanged.
std::string readFixture(const char* name) {
    std::ifstream in(std::string(ZEL_TEST_DATA_DIR) + "/domutil/" + name, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A collapsed range with both ends at offset 0 of the node.
HTMLRange rangeOf(Node* n) { return HTMLRange(dom::Range(n, 0), dom::Range(n, 0), 0); }

}  // namespace

// One row per element of the fixture: which of the Bookshop's tests hold.
TEST(BookUtil, RecognisesEachKindInAPage) {
    Page page(readFixture("layers.html"));
    BookUtil util(true);
    // One bit per predicate, so each case's whole set of results is compared as one number; for
    // example "target" expects 2 | 4 | 16 = 22.
    constexpr unsigned Layer = 1, Combo = 2, Rollover = 4, Source = 8, InLayer = 16, SourceInLayer = 32,
                       Script = 64, MobileWeb = 128, Dtc = 256, ActiveX = 512;
    struct Case {
        const wchar_t* id;
        unsigned holds;
    } cases[] = {
        {L"plain", 0},
        {L"layer1", Layer},
        {L"inlayer", 0},
        {L"combo", Combo},
        {L"inner", Layer},
        {L"target", Combo | Rollover | InLayer},
        {L"source", Combo | Rollover | Source | InLayer | SourceInLayer},
        {L"link", Combo | Rollover | Source | InLayer | SourceInLayer},
        {L"relative", 0},
        {L"own", Rollover | Source},
        {L"lonely", 0},
        {L"swapped", Rollover},
        {L"script", Script},
        {L"mw", MobileWeb},
        {L"dtc", Dtc},
        {L"activex", ActiveX},
        {L"plainobj", 0},
    };
    for (const auto& c : cases) {
        Element* el = page.byId(c.id);
        ASSERT_NE(el, nullptr) << std::string(c.id, c.id + wcslen(c.id));
        HTMLRange r = rangeOf(el);
        unsigned got = (util.isLayer(r) ? Layer : 0) | (util.isComboLayer(r) ? Combo : 0) |
                       (util.isRollover(r) ? Rollover : 0) | (util.isRolloverSource(r) ? Source : 0) |
                       (util.isRolloverInLayer(r) ? InLayer : 0) |
                       (util.isRolloverSourceInLayer(r) ? SourceInLayer : 0) | (util.isScript(r) ? Script : 0) |
                       (util.isMobileWebTag(r) ? MobileWeb : 0) | (util.isDTC(r) ? Dtc : 0) |
                       (util.isActiveX(r) ? ActiveX : 0);
        EXPECT_EQ(got, c.holds) << std::string(c.id, c.id + wcslen(c.id));
    }
    // BookUtil(true) reports isMWInstalled, while the default constructor does not.
    EXPECT_TRUE(util.isMWInstalled());
    EXPECT_FALSE(BookUtil().isMWInstalled());
    // An empty HTMLRange is not a layer.
    EXPECT_FALSE(util.isLayer(HTMLRange()));
}

// getDivUnitedChildTarget returns a layer's only element child, and nullptr for two element
// children, for text content or for a null argument.
TEST(DivUtil, TheOneElementALayerHolds) {
    Page page(readFixture("layers.html"));
    EXPECT_EQ(DivUtil::getDivUnitedChildTarget(page.byId(L"layer1")), page.byId(L"inlayer"));
    EXPECT_EQ(DivUtil::getDivUnitedChildTarget(page.byId(L"inner")), page.byId(L"target"));
    EXPECT_EQ(DivUtil::getDivUnitedChildTarget(page.byId(L"combo")), nullptr);     // two elements
    EXPECT_EQ(DivUtil::getDivUnitedChildTarget(page.byId(L"plain")), nullptr);     // text
    EXPECT_EQ(DivUtil::getDivUnitedChildTarget(nullptr), nullptr);
}

// A range on an element targets that element, and its parent element is the enclosing p; a copy
// keeps the same target.
TEST(HTMLRange, TargetsAndEnclosingElement) {
    Page page("<form id=f><p id=p><input id=i><!--c--></p></form>");
    Element* input = page.byId(L"i");
    HTMLRange r = rangeOf(input);
    EXPECT_EQ(r.getTargetElement(), input);
    EXPECT_EQ(r.getTargetComment(), nullptr);
    EXPECT_EQ(r.getParentElement(), page.byId(L"p"));
    HTMLRange copy = r;
    EXPECT_EQ(copy.getTargetNode(), input);

    Node* comment = input->getNextSibling();
    EXPECT_NE(rangeOf(comment).getTargetComment(), nullptr);
    EXPECT_EQ(rangeOf(comment).getTargetElement(), nullptr);

    // A new element not linked yet: its enclosing element is where it goes.
    Element* fresh = page.doc->createDefElement(50);
    // The start is an element not yet linked into the page, so the parent element comes from the
    // end point, which is inside p.
    HTMLRange atText(dom::Range(fresh, 0), dom::Range(page.byId(L"p"), 1), 0);
    EXPECT_EQ(atText.getParentElement(), page.byId(L"p"));
    EXPECT_EQ(HTMLRange().getTargetElement(), nullptr);
    EXPECT_EQ(HTMLRange().getParentElement(), nullptr);
}

// The duplicate "menu" is listed once and the unnamed frame not at all, so two names remain, in
// document order.
TEST(Targets, FrameNamesOnceInOrder) {
    Page page("<frameset cols=\"50%,50%\"><frame name=\"menu\" src=a.html><frame name=main src=b.html>"
              "<frame name=\"menu\" src=c.html><frame src=d.html></frameset>");
    Targets targets(page.doc.get(), nullptr, false);
    EXPECT_TRUE(targets.hasFrames());
    ASSERT_EQ(targets.getNames().size(), 2u);
    EXPECT_EQ(targets.getNames()[0].value, L"menu");
    ASSERT_NE(targets.find(Twin(L"main", L"main")), nullptr);
    EXPECT_EQ(targets.find(Twin(L"x", L"x")), nullptr);

    // An iframe's name is collected even though the page has no frames.
    Page plain("<body><iframe name=ad src=x.html></iframe></body>");
    Targets inline_(plain.doc.get(), nullptr, false);
    EXPECT_FALSE(inline_.hasFrames());
    EXPECT_EQ(inline_.getNames().size(), 1u);
}

// A rollover image is one whose picture a handler swaps; an image whose name
// a handler merely mentions stays an ordinary image.
TEST(BookUtil, RolloverMeansTheHandlerSwapsThePicture) {
    // Each handler sits on a link, not on the image; it counts as a rollover only when it assigns
    // the src of the image named logo or passes that name to swapPicture, and assigning logo2.src
    // does not count.
    struct Case {
        const char* handler;
        bool rollover;
    } cases[] = {
        {"document.images['logo'].src='on.gif'", true},
        {"document.images.logo.src = 'on.gif'", true},
        {"document.logo.src='on.gif'", true},
        {"logo.src='on.gif'", true},
        {"document.getElementById('logo').src='on.gif'", true},
        {"swapPicture('logo','','img/on.GIF',1)", true},
        {"showTip('logo')", false},
        {"window.status='logo'; return true", false},
        {"alert('the logo'); logo2.src='x.gif'", false},
        {"highlight(this, 'logo')", false},
    };
    for (const Case& c : cases) {
        std::string source = std::string("<html><body><img id=i name=logo src=a.gif>"
                                         "<a href=x.html onmouseover=\"") +
                             c.handler + "\">x</a></body></html>";
        Page page(source);
        EXPECT_EQ(BookUtil(true).isRollover(rangeOf(page.byId(L"i"))), c.rollover) << c.handler;
    }
}
