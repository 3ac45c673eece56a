// The Bookshop: what a selection is classified as, which book it opens, and
// the stand-alone nodes and insertions it makes.

#include <gtest/gtest.h>

#include "entry/BookKind.h"
#include "framework/CommentBook.h"
#include "framework/HostBooks.h"
#include "framework/eBook.h"
#include "framework/eLineBook.h"
#include "platform/dom/ElementKind.h"
#include "tests/support/FrameworkFixture.h"

using namespace eAttr::Ai;
using zeltest::HostPage;

namespace {

// One element for each classification, including near-miss cases: an unpositioned DIV, a map id in
// another case, and a five-letter id.
const char* kKindsPage = R"(<html><body>
<div id="plain">not positioned</div>
<div id="ZelMap_1" style="position:absolute">a map that is also a layer</div>
<div id="zelmap">map</div>
<div id="ZELMA">five letters only</div>
<div id="layer1" style="position: absolute"><img id="inlayer" src="a.gif"></div>
<div id="combo" style="position:absolute">
  <div id="inner" style="position: absolute"><img id="target" name="swap" src="off.gif"></div>
  <a id="link" href="x.html" onmouseover="document.images['swap'].src='on.gif'"><img id="source" src="btn.gif"></a>
</div>
<img id="own" src="o.gif" onmouseover="this.src='o2.gif'">
<img id="lonely" name="nobody" src="n.gif">
<img id="swapped" src="s.gif"><a href="#" onmouseout="swapped.src='s.gif'">x</a>
<script id="script">var a = 1;</script>
<input id="mw" type="button" capture="yes" img="cam.gif">
<!-- METADATA TYPE="DesignerControl" startspan -->
<object id="dtc" classid="clsid:1234"></object>
<!-- METADATA TYPE="DesignerControl" endspan -->
<object id="activex" classid="CLSID:5678"></object>
</body></html>)";

struct KindCase {
    const wchar_t* id;
    int kind;
};

// The mobile web component is marked installed so mw can be classified as a mobile web tag.
TEST(Bookshop, ClassifiesEveryBookKind) {
    host::HostSettings settings;
    settings.mobileWebInstalled = true;
    HostPage page(kKindsPage, settings);
    // ZelMap_1 is both positioned and map-named and classifies as a map. combo holds a layer, so
    // it is a combination while inner is a plain layer. An img renamed by another element's
    // handler is a rollover image; lonely has a name no handler uses, so it is plain.
    const KindCase cases[] = {
        {L"plain", kBookPlain},
        {L"ZelMap_1", kBookImageMap},  // the map test comes before the layer test
        {L"zelmap", kBookImageMap},
        {L"ZELMA", kBookPlain},
        {L"layer1", kBookLayer},
        {L"combo", kBookComboLayer},
        {L"inner", kBookLayer},
        {L"target", kBookRolloverImage},
        {L"source", kBookRolloverSourceInLayer},
        {L"own", kBookRolloverSource},
        {L"lonely", kBookPlain},
        {L"swapped", kBookRolloverImage},
        {L"script", kBookScript},
        {L"mw", kBookMobileWebTag},
        {L"dtc", kBookDtc},
        {L"activex", kBookActiveX},
    };
    for (const KindCase& c : cases) {
        Element* el = page.byId(c.id);
        // The per-character narrow copy is enough for these ASCII ids in failure messages.
        ASSERT_NE(el, nullptr) << std::string(c.id, c.id + wcslen(c.id));
        EXPECT_EQ(page.shop.classify(el), c.kind) << std::string(c.id, c.id + wcslen(c.id));
    }
}

TEST(Bookshop, MobileWebTagOnlyWhenTheComponentIsInstalled) {
    HostPage page(kKindsPage);
    // With default settings the mobile web component is not installed, so the same input is plain.
    EXPECT_EQ(page.shop.classify(page.byId(L"mw")), kBookPlain);
}

template <class B>
bool opens(HostPage& page, const wchar_t* id, bool plainOnly = false) {
    auto book = page.shop.openBookForSelection(HostPage::rangeOf(page.byId(id)), nullptr, plainOnly);
    return book && dynamic_cast<B*>(book.get());
}

TEST(Bookshop, OpensTheBookOfEachKind) {
    host::HostSettings settings;
    settings.mobileWebInstalled = true;
    HostPage page(kKindsPage, settings);
    EXPECT_TRUE(opens<eBook>(page, L"plain"));
    EXPECT_TRUE(opens<MapBook>(page, L"zelmap"));
    EXPECT_TRUE(opens<LayerBook>(page, L"layer1"));
    EXPECT_TRUE(opens<eLayerComboBook>(page, L"combo"));
    EXPECT_TRUE(opens<RolloverInLayerBook>(page, L"source"));
    EXPECT_TRUE(opens<RolloverBook>(page, L"own"));
    EXPECT_TRUE(opens<ScriptBook>(page, L"script"));
    EXPECT_TRUE(opens<MWBook>(page, L"mw"));
    // DTC and ActiveX elements get the element book; their own books only on request.
    EXPECT_TRUE(opens<eBook>(page, L"dtc"));
    EXPECT_TRUE(opens<eBook>(page, L"activex"));
    EXPECT_TRUE(dynamic_cast<DTCBook*>(page.shop.openDtcBook(HostPage::rangeOf(page.byId(L"dtc"))).get()));
    EXPECT_TRUE(dynamic_cast<ActiveXBook*>(page.shop.openActiveXBook(HostPage::rangeOf(page.byId(L"activex"))).get()));
    // A rollover image that is not the source has no book, unless only the element book is asked for.
    EXPECT_EQ(page.shop.openBookForSelection(HostPage::rangeOf(page.byId(L"target")), nullptr, false), nullptr);
    EXPECT_TRUE(opens<eBook>(page, L"target", true));
    EXPECT_TRUE(opens<eBook>(page, L"layer1", true));
}

TEST(Bookshop, BooksNeedTheirKindOfNode) {
    HostPage page("<html><body><!-- note --><?xml-stylesheet href='a'?><p id=p>x</p></body></html>");
    Element* p = page.byId(L"p");
    Node* comment = page.doc->getBODYElement()->getFirstChild();
    ASSERT_EQ(comment->getNodeType(), Node::COMMENT_NODE);
    Node* pi = comment->getNextSibling();
    ASSERT_EQ(pi->getNodeType(), Node::PROCESSING_INSTRUCTION_NODE);

    // Each opener checks the node's kind. It returns a book for the matching node and nullptr for
    // a comment or element of the wrong kind.
    EXPECT_TRUE(dynamic_cast<CommentBook*>(page.shop.openCommentBook(HostPage::rangeOf(comment)).get()));
    EXPECT_EQ(page.shop.openCommentBook(HostPage::rangeOf(p)), nullptr);
    EXPECT_TRUE(dynamic_cast<ProcessingInstructionBook*>(
        page.shop.openProcessingInstructionBook(HostPage::rangeOf(pi)).get()));
    EXPECT_EQ(page.shop.openProcessingInstructionBook(HostPage::rangeOf(comment)), nullptr);
    EXPECT_EQ(page.shop.openBodyLineBook(HostPage::rangeOf(comment), nullptr), nullptr);
    EXPECT_EQ(page.shop.openFrameLineBook(HostPage::rangeOf(comment), nullptr), nullptr);
    EXPECT_EQ(page.shop.openBookForSelection(HostPage::rangeOf(comment), nullptr, false), nullptr);
    EXPECT_EQ(page.shop.openDtcBook(HostPage::rangeOf(comment)), nullptr);
}

TEST(Bookshop, DiscardsOnlyNodesThatWereNotInserted) {
    HostPage page("<html><body><p id=p>text</p></body></html>");
    dom::Range at(page.byId(L"p"), 0);
    // makeElementRange builds a new HR element that is not yet in the document.
    eAttr::HTMLRange loose = page.shop.makeElementRange(at, ElementKind::HR);
    ASSERT_NE(loose.getTargetElement(), nullptr);
    EXPECT_EQ(loose.getTargetElement()->getElementID(), ElementKind::HR);
    EXPECT_FALSE(loose.getTargetNode()->hasAncestorDocument());
    // discardNode succeeds for a node never inserted. After insertComment places the comment in
    // the document, it refuses, and the comment survives into the saved page.
    EXPECT_TRUE(page.shop.discardNode(loose));

    eAttr::HTMLRange comment = page.shop.makeCommentRange(at, L" new ");
    ASSERT_NE(comment.getTargetComment(), nullptr);
    page.shop.insertComment(at, comment);
    EXPECT_TRUE(comment.getTargetNode()->hasAncestorDocument());
    EXPECT_FALSE(page.shop.discardNode(comment));
    EXPECT_NE(page.save().find("<!-- new -->"), std::string::npos);
}

TEST(Bookshop, InsertElementWrapsTheSelectionOrGoesToThePoint) {
    HostPage page("<html><body><p id=p>one two three</p></body></html>");
    Text* text = page.text(L"two");
    int two = page.offsetIn(text, L"two");
    // The selection covers exactly the three characters of "two" inside the one text node.
    host::setSelection(page.doc.get(), dom::Range(text, two, text, two + 3));
    eAttr::HTMLRange bold = page.shop.makeElementRange(dom::Range(text, two), ElementKind::B);
    // An element with content wraps the selected text, giving one <b>two</b> three.
    page.shop.insertElement(dom::Range(text, two, text, two + 3), bold);
    EXPECT_NE(page.save().find("one <b>two</b> three"), std::string::npos) << page.save();
}

TEST(Bookshop, SolidElementReplacesTheSelection) {
    HostPage page("<html><body><p id=p>one two three</p></body></html>");
    Text* text = page.text(L"two");
    int two = page.offsetIn(text, L"two");
    host::setSelection(page.doc.get(), dom::Range(text, two, text, two + 3));
    eAttr::HTMLRange rule = page.shop.makeElementRange(dom::Range(text, two), ElementKind::BR);
    // BR cannot hold content, so it replaces the selected text: "two" is gone and <br> is in its
    // place.
    page.shop.insertElement(dom::Range(text, two, text, two + 3), rule);
    std::string saved = page.save();
    EXPECT_EQ(saved.find("two"), std::string::npos) << saved;
    EXPECT_NE(saved.find("<br>"), std::string::npos) << saved;
}

}  // namespace
