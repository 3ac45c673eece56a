// The books: comments and processing instructions, the books that hand
// their target to the host, the line book's excluded elements, and the
// service operations that run books.

#include <gtest/gtest.h>

#include "entry/CZelOppImpl.h"
#include "framework/CommentBook.h"
#include "framework/HostBooks.h"
#include "framework/eLineBook.h"
#include "host/dom/HostDocument.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"
#include "platform/adapter/HostEntryPoints.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/hostdialogs.h"
#include "tests/support/FrameworkFixture.h"
#include "toolkit/MessageBox.h"
#include "toolkit/UserActions.h"

using namespace eAttr::Ai;
using zeltest::HostPage;

namespace {

// Counts the changes the page's HostDocument has recorded; 0 means the book wrote nothing.
size_t changeCount(const HostPage& page) { return static_cast<host::HostDocument*>(page.doc.get())->changes().size(); }

Node* firstComment(HostPage& page) {
    // Only BODY's direct children are scanned, so a comment nested deeper is not found; with none,
    // nullptr is returned.
    for (Node* n = page.doc->getBODYElement()->getFirstChild(); n; n = n->getNextSibling())
        if (n->getNodeType() == Node::COMMENT_NODE)
            return n;
    return nullptr;
}

TEST(CommentBook, EditsTheComment) {
    HostPage page("<html><body><!-- old text --><p>x</p></body></html>");
    CommentBook book(&page.adapter, HostPage::rangeOf(firstComment(page)));
    // The book's text is the comment's content between <!-- and -->, with its surrounding spaces
    // kept.
    EXPECT_EQ(book.text, L" old text ");
    // The new value is quoted in the script step so its leading and trailing spaces survive into
    // the saved comment.
    EXPECT_TRUE(page.run(book, {"set IDC_HOST_COMMENT_TEXT \" new text \"", "ok"}));
    EXPECT_EQ(page.save(), "<html><body><!-- new text --><p>x</p></body></html>");
}

TEST(CommentBook, AcceptedWithoutChangesLeavesTheCommentAlone) {
    HostPage page("<html><body><!--  spaced  --></body></html>");
    CommentBook book(&page.adapter, HostPage::rangeOf(firstComment(page)));
    EXPECT_TRUE(page.run(book, {"ok"}));
    // Both checks matter: no change may be recorded, and the saved bytes must match, with the
    // double spaces intact.
    EXPECT_EQ(changeCount(page), 0u);
    EXPECT_TRUE(page.unchanged());
}

TEST(CommentBook, JspFormOnlyWhereTheJspVersionAllowsIt) {
    const char* source = "<%@ page language=\"java\" %><html><body><!-- c --></body></html>";
    host::HostSettings jsp;
    jsp.jsp = host::JspSwitch::On;
    // JSP is switched on and a JSP version is set; with these settings the JSP form box can be
    // checked.
    jsp.jspVersion = host::JspVersionSetting::V11;
    HostPage withJsp(source, jsp);
    CommentBook book(&withJsp.adapter, HostPage::rangeOf(firstComment(withJsp)));
    EXPECT_TRUE(withJsp.run(book, {"check IDC_HOST_COMMENT_JSP", "ok"}));
    auto* comment = static_cast<Comment*>(firstComment(withJsp));
    // Checking the box turns the node itself into JSP form, and saving writes it as <%-- c --%>.
    EXPECT_TRUE(comment->isJSPFormat());
    EXPECT_NE(withJsp.save().find("<%-- c --%>"), std::string::npos) << withJsp.save();

    host::HostSettings plain;
    plain.jsp = host::JspSwitch::Off;
    HostPage without(source, plain);
    CommentBook refused(&without.adapter, HostPage::rangeOf(firstComment(without)));
    zel::ScriptedUser user;
    std::string error;
    // With JSP off the same script is driven by hand through a ScriptedUser installed for this
    // scope. This lets the run fail without the page's own helper.
    ASSERT_TRUE(user.addScript("check IDC_HOST_COMMENT_JSP\nok", error));
    zel::ModalDriverScope scope(&user);
    EXPECT_FALSE(refused.run(nullptr));  // the box is disabled: the script stops
    EXPECT_TRUE(without.unchanged());
}

TEST(ProcessingInstructionBook, EditsTheData) {
    HostPage page("<?xml version=\"1.0\"?><html><body><?php echo 1; ?></body></html>");
    Node* pi = page.doc->getBODYElement()->getFirstChild();
    ASSERT_EQ(pi->getNodeType(), Node::PROCESSING_INSTRUCTION_NODE);
    // The PI book takes the node under BODY, not the <?xml?> declaration before <html>.
    ProcessingInstructionBook book(&page.adapter, HostPage::rangeOf(pi));
    EXPECT_TRUE(page.run(book, {"ok"}));
    // Accepting with no edit records no change.
    EXPECT_EQ(changeCount(page), 0u);
    // The book's text holds the target name with the data ("php echo 2; "). Saving wraps it in <?
    // and ?>, giving <?php echo 2; ?>.
    EXPECT_TRUE(page.run(book, {"set IDC_HOST_COMMENT_TEXT \"php echo 2; \"", "ok"}));
    EXPECT_NE(page.save().find("<?php echo 2; ?>"), std::string::npos) << page.save();
}

/// Replaces the host's registry of numbered dialogs for one test.
struct TestRegistry {
    // The current registry is saved and this one installed. The destructor puts the saved one
    // back, so the replacement lasts only for the object's scope, even when an assertion ends the
    // test early.
    TestRegistry() : previous(CZelDllFunctionEngineer::getInstance()) { CZelDllFunctionEngineer::setInstance(&registry); }
    ~TestRegistry() { CZelDllFunctionEngineer::setInstance(previous); }
    CZelDllFunctionEngineer registry;
    CZelDllFunctionEngineer* previous;
};

TEST(MWBook, AnEmptyAnswerRemovesTheClickAction) {
    HostPage page("<html><body><input id=mw type=button capture=yes img=c.gif onclick=\"go()\"></body></html>");
    TestRegistry hook;
    CString seen;
    // The dialog callback records the capture and onclick values it received, empties the answer
    // and returns false.
    hook.registry.setDialog<HostEntry::MobileWebDialog>(
        HostEntry::kMobileWebDialog,
        [&](CZelCoreAdapterIF*, Element*, const CString& capture, const CString&, const CString& onclick, CString* out) {
            seen = capture + L"|" + onclick;
            out->Empty();
            return false;
        });
    MWBook book(&page.adapter, HostPage::rangeOf(page.byId(L"mw")));
    // run returns true because the empty answer counts as a change: the book removes ONCLICK
    // instead of keeping it.
    EXPECT_TRUE(book.run(nullptr));  // the element changed
    // "yes|go()" shows that the element's capture and onclick attribute values were passed to the
    // host dialog.
    EXPECT_EQ(seen, L"yes|go()");
    EXPECT_FALSE(page.byId(L"mw")->getAttributeNode(L"ONCLICK"));
}

TEST(MWBook, TheHostDialogCancelledKeepsTheClickAction) {
    HostPage page("<html><body><input id=mw type=button capture=yes onclick=\"go()\"></body></html>");
    MWBook book(&page.adapter, HostPage::rangeOf(page.byId(L"mw")));
    // With no hook installed, the scripted cancel makes run return false and leaves the page
    // unchanged. The same book can then run again and write the new onclick.
    EXPECT_FALSE(page.run(book, {"cancel"}));
    EXPECT_TRUE(page.unchanged());
    EXPECT_TRUE(page.run(book, {"set IDC_HOST_MW_ONCLICK stop()", "ok"}));
    EXPECT_EQ(page.byId(L"mw")->getAttribute(L"ONCLICK"), L"stop()");
}

TEST(HostBooks, WithoutTheHostsEntryNothingRuns) {
    HostPage page("<html><body><script id=s>var a;</script><img id=i src=a.gif onmouseover=\"x\"></body></html>");
    // An empty registry has no host dialogs, so every one of these four books returns false with
    // an empty script and writes nothing.
    TestRegistry empty;
    ScriptBook script(&page.adapter, HostPage::rangeOf(page.byId(L"s")));
    RolloverBook rollover(&page.adapter, HostPage::rangeOf(page.byId(L"i")));
    MWBook mobile(&page.adapter, HostPage::rangeOf(page.byId(L"i")));
    MapBook map(&page.adapter, HostPage::rangeOf(page.byId(L"i")));
    EXPECT_FALSE(page.run(script, {}));
    EXPECT_FALSE(page.run(rollover, {}));
    EXPECT_FALSE(page.run(mobile, {}));
    EXPECT_FALSE(page.run(map, {}));
    EXPECT_TRUE(page.unchanged());
}

TEST(HostBooks, ScriptEditorWritesTheScript) {
    HostPage page("<html><body><script id=s>var a;</script></body></html>");
    ScriptBook book(&page.adapter, HostPage::rangeOf(page.byId(L"s")));
    EXPECT_TRUE(page.run(book, {"set IDC_HOST_SCRIPT_TYPE text/javascript", "ok"}));
    // The unquoted id=s is kept as written, and the new type is added after it with quotes.
    EXPECT_EQ(page.save(), "<html><body><script id=s type=\"text/javascript\">var a;</script></body></html>");
}

TEST(HostBooks, ElementEditorsEditDtcAndActiveX) {
    HostPage page("<html><body><object id=o classid=\"clsid:1\" width=10></object></body></html>");
    // Builds a dialog handler that writes the given attribute lines into the list control, when it
    // exists, and presses OK. An empty string from either call means it succeeded.
    auto type = [](const wchar_t* text) {
        return [text](CDialog& d) {
            if (CWnd* list = zel::user::findControl(d, IDC_HOST_ATTR_LIST)) {
                EXPECT_EQ(zel::user::setText(*list, text), "");
            }
            EXPECT_EQ(zel::user::pressButton(d, IDOK), "");
        };
    };
    ActiveXBook book(&page.adapter, HostPage::rangeOf(page.byId(L"o")));
    // One attribute per line, separated by \r\n; only width changes, from 10 to 20.
    EXPECT_TRUE(page.runWith(book, type(L"id=o\r\nclassid=\"clsid:1\"\r\nwidth=20")));
    ASSERT_NE(page.byId(L"o"), nullptr);
    EXPECT_EQ(page.byId(L"o")->getAttribute(L"WIDTH"), L"20");
    EXPECT_EQ(page.byId(L"o")->getAttribute(L"CLASSID"), L"clsid:1");
    // A name that could end the tag early is refused, and nothing is written.
    std::vector<CString> messages;
    DTCBook dtc(&page.adapter, HostPage::rangeOf(page.byId(L"o")));
    EXPECT_FALSE(page.runWith(dtc, [&](CDialog& d) {
        // Message boxes are only recorded and return without a button press. Any other dialog gets
        // a second line whose name contains a quote and >.
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            messages.push_back(box->text());
            return;
        }
        if (CWnd* list = zel::user::findControl(d, IDC_HOST_ATTR_LIST)) {
            EXPECT_EQ(zel::user::setText(*list, L"id=o\r\nx\"><script>=1"), "");
        }
        zel::user::pressButton(d, IDOK);
    }));
    EXPECT_EQ(messages, std::vector<CString>{L"2 行目の属性名が正しくありません。"});
    // WIDTH is still 20 from the ActiveX edit, so the refused DTC edit wrote nothing.
    EXPECT_EQ(page.byId(L"o")->getAttribute(L"WIDTH"), L"20");
}

TEST(LayerBook, WritesThePlaceIntoTheStyle) {
    HostPage page("<html><body><div id=l style=\"position:absolute; left: 5px; color: red\">x</div></body></html>");
    LayerBook book(&page.adapter, HostPage::rangeOf(page.byId(L"l")));
    EXPECT_TRUE(page.run(book, {"set IDC_HOST_LAYER_LEFT 40px", "set IDC_HOST_LAYER_TOP 8px", "ok"}));
    // The existing left declaration is replaced in place and color is kept. top, absent before, is
    // appended at the end with "; ".
    EXPECT_EQ(page.byId(L"l")->getAttribute(L"STYLE"), L"position:absolute; left: 40px; color: red; top: 8px");
}

TEST(LineBook, AnExcludedElementEndsTheLine) {
    host::HostSettings settings;
    // The exclusion list mixes upper and lower case and has a space after the comma.
    settings.options["line.exclude"] = "DIV, form";
    HostPage page("<html><body><div id=d><table><tr><td><em id=e>x</em></td></tr></table></div></body></html>",
                  settings);
    Element* em = page.byId(L"e");
    // A caret inside the EM's text is the selection the line book is built from.
    host::setSelection(page.doc.get(), dom::Range(em->getFirstChild(), 0));
    eBodyLineBook book(&page.adapter, HostPage::rangeOf(em), nullptr);
    std::vector<std::wstring> tags;
    for (const auto& p : book.getPages())
        tags.push_back(p->getElement()->getTagName());
    // The pages run outward from EM and stop before the excluded DIV; only em and td are expected.
    EXPECT_EQ(tags, (std::vector<std::wstring>{L"em", L"td"}));
}

TEST(LineBook, WithoutRowsItSaysSo) {
    HostPage page("<html><head><title id=t>x</title></head><body></body></html>");
    eBodyLineBook book(&page.adapter, HostPage::rangeOf(page.byId(L"t")), nullptr);
    // TITLE never has a row, BODY has.
    EXPECT_EQ(book.getPages().size(), 1u);
    eFrameLineBook frames(&page.adapter, HostPage::rangeOf(page.byId(L"t")), nullptr);
    // The frame line book finds no pages for TITLE, so running it shows one message box and
    // returns false.
    ASSERT_TRUE(frames.getPages().empty());
    zel::ScriptedUser user;
    zel::ModalDriverScope scope(&user);
    EXPECT_FALSE(frames.run(nullptr));
    ASSERT_EQ(user.messageBoxes().size(), 1u);
    EXPECT_EQ(user.messageBoxes()[0].text, L"変更可能なタグがありません。");
}

TEST(Service, EditNewInlineFrameUndoesTheInsertionWhenNotAccepted) {
    HostPage page("<html><body><p id=p>x</p></body></html>");
    auto service = ZelOppUtil::getOppIF();
    ASSERT_NE(service, nullptr);
    Element* p = page.byId(L"p");
    Element* inserted = page.doc->createDefElement(ElementKind::HR);
    p->appendChild(inserted);
    // The target is no IFRAME: no sheet shows, the new node goes.
    EXPECT_FALSE(service->editNewInlineFrame(&page.shop, HostPage::rangeOf(inserted), inserted, nullptr));
    EXPECT_EQ(p->getElementID(), ElementKind::P);
    // P keeps its kind, and no HR child remains under it.
    EXPECT_EQ(p->getChildElementsByID(ElementKind::HR).getLength(), 0);
}

TEST(Service, OperationsOfMissingFamiliesGiveTheirFailureResult) {
    HostPage page("<html><body></body></html>");
    auto service = ZelOppUtil::getOppIF();
    CString source = L"left over";
    // Each missing operation returns its failure value. The source out parameter is emptied, while
    // choice, prefix and name keep their prior values.
    EXPECT_FALSE(service->buildJspIncludeSource(&page.adapter, source, nullptr));
    EXPECT_TRUE(source.IsEmpty());
    int choice = 7;
    EXPECT_EQ(service->runJspExpressionFrameDialog(nullptr, &choice), IDCANCEL);
    EXPECT_EQ(choice, 7);
    CString prefix = L"p", name = L"n";
    EXPECT_FALSE(service->chooseUserUrl(prefix, name));
    EXPECT_EQ(prefix, L"p");
    EXPECT_EQ(name, L"n");
    EXPECT_NE(service->releaseUrlLists(), 0);
    // createBookshop still returns a shop even here.
    auto shop = service->createBookshop(&page.adapter, false);
    EXPECT_NE(shop, nullptr);
}

}  // namespace
