// The inline frame page, on a fixture page and in the new-inline-frame book.

#include <gtest/gtest.h>

#include "entry/CZelOppImpl.h"
#include "framework/eNewElementBooks.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "host/links/FramesetManager.h"
#include "resources/ids/frames.h"
#include "resources/ids/head.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// A FamilyPage opened on iframe.html from the pages_frames fixtures.
struct FramesPage : FamilyPage {
    FramesPage() : FamilyPage("pages_frames", "iframe.html") {}
};

CWnd* control(CDialog& d, int id) { return zel::user::findControl(d, id); }

// The dialog for f1 shows its values in the controls, the width with unit choice 0 and the height
// with unit choice 1. For f2, the content box is disabled because the content holds a link.
TEST(IframePage, Shows) {
    FramesPage page;
    page.inspect(L"f1", [](CDialog& d) {
        EXPECT_EQ(control(d, IDC_IFRAME_SRC)->windowText(), L"news.html");
        EXPECT_EQ(control(d, IDC_IFRAME_WIDTH)->windowText(), L"50");
        EXPECT_EQ(static_cast<CComboBox*>(control(d, IDC_IFRAME_WIDTH_UNIT))->GetCurSel(), 0);
        EXPECT_EQ(control(d, IDC_IFRAME_HEIGHT)->windowText(), L"200");
        EXPECT_EQ(static_cast<CComboBox*>(control(d, IDC_IFRAME_HEIGHT_UNIT))->GetCurSel(), 1);
        EXPECT_EQ(static_cast<CButton*>(control(d, IDC_IFRAME_FRAMEBORDER))->GetCheck(), BST_UNCHECKED);
        EXPECT_EQ(control(d, IDC_IFRAME_CONTENT)->windowText(), L"ニュース");
    });
    page.inspect(L"f2", [](CDialog& d) {
        EXPECT_FALSE(control(d, IDC_IFRAME_CONTENT)->IsWindowEnabled()) << "the content holds a link";
        EXPECT_EQ(static_cast<CButton*>(control(d, IDC_IFRAME_FLOAT_LEFT))->GetCheck(), BST_CHECKED);
        EXPECT_EQ(static_cast<CButton*>(control(d, IDC_IFRAME_FRAMEBORDER))->GetCheck(), BST_CHECKED);
        EXPECT_TRUE(control(d, IDC_IFRAME_FLOW)->IsWindowVisible());
    });
    // Pressing OK without any edit must leave the page byte-identical.
    ASSERT_TRUE(page.edit(L"f1", {"ok"}));
    EXPECT_TRUE(page.unchanged()) << "OK without edits changes nothing";
}

TEST(IframePage, Edits) {
    struct Case {
        const char* name;
        const wchar_t* id;
        std::vector<std::string> actions;
        const char* from;
        const char* to;
    } cases[] = {
        {"width above the range", L"f1", {"set IDC_IFRAME_WIDTH 12000", "choose IDC_IFRAME_WIDTH_UNIT ピクセル", "ok"},
         "width=\"50%\"", "width=\"9999\""},
        {"content text", L"f1", {"set IDC_IFRAME_CONTENT 読めません", "ok"}, ">ニュース<", ">読めません<"},
        {"scrolling", L"f1", {"choose IDC_IFRAME_SCROLLING 表示しない (no)", "ok"}, "scrolling=auto", "scrolling=no"},
        {"border", L"f1", {"check IDC_IFRAME_FRAMEBORDER", "set IDC_IFRAME_NAME n", "ok"}, "frameborder=0",
         "frameborder=1 name=\"n\""},
        {"float left off", L"f2", {"uncheck IDC_IFRAME_FLOAT_LEFT", "ok"}, " align=left", ""},
        {"margin", L"f2", {"check IDC_IFRAME_MARGINWIDTH_ON", "set IDC_IFRAME_MARGINWIDTH 8", "ok"},
         "<iframe id=\"f2\" src=\"menu.html\" align=left>",
         "<iframe id=\"f2\" src=\"menu.html\" align=left marginwidth=\"8\">"},
    };
    // Each case uses a fresh page, so it expects exactly one change from the original.
    for (const Case& c : cases) {
        FramesPage page;
        ASSERT_TRUE(page.edit(c.id, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

// Runs once accepting and once cancelling. The iframe is inserted as the first child of p#after,
// so accepting writes it there with its source, while cancelling leaves the page as it was.
TEST(NewInlineFrame, AcceptedKeepsTheFrameCancelledTakesItOut) {
    for (bool ok : {true, false}) {
        FramesPage page;
        Element* after = page.byId(L"after");
        Element* frame = page.adapter.getDomUtBase()->insertElement(after, 0, 0, ElementKind::IFRAME, false, false);
        ASSERT_NE(frame, nullptr);
        eAttr::Ai::Bookshop shop(&page.adapter, false);
        CZelOppImpl service;
        // The scripted user sets the source and then presses OK or Cancel, depending on the pass.
        page.user = std::make_unique<zel::ScriptedUser>();
        std::string error;
        ASSERT_TRUE(page.user->addAction("set IDC_IFRAME_SRC ad.html", error));
        ASSERT_TRUE(page.user->addAction(ok ? "ok" : "cancel", error));
        bool accepted;
        {
            // The scripted user answers the dialog opened inside this block; the block closes
            // before the results are checked.
            zel::ModalDriverScope scope(page.user.get());
            accepted = service.editNewInlineFrame(&shop, zeltest::HostPage::rangeOf(frame), frame, nullptr);
        }
        EXPECT_EQ(accepted, ok);
        if (ok)
            EXPECT_EQ(page.save(), page.originalWith("<p id=\"after\">", "<p id=\"after\"><iframe src=\"ad.html\"></iframe>"));
        else
            EXPECT_TRUE(page.unchanged());
    }
}

}  // namespace

namespace {

// The frame set found for content.html is given to the adapter, so the body's book shows the frame
// diagram. Clicking at 60,10 changes the base target from menu to main.
TEST(FrameDiagram, AClickNamesTheTargetFrame) {
    FamilyPage page("pages_frames", "content.html");
    auto frames = host::FramesetManager::find(page.doc.get(), zeltest::familyData("pages_frames") / "content.html", "");
    ASSERT_NE(frames, nullptr);
    page.adapter.setFrameManager(frames.get());
    {
        eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(page.doc->getBODYElement()), frames.get(), true);
        page.runWith(book, [](CDialog& d) {
            EXPECT_TRUE(zel::user::findControl(d, IDC_HEAD_FRAMES)->IsWindowVisible());
        });
    }
    // A second book is opened for the click; the first one was only inspected.
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(page.doc->getBODYElement()), frames.get(), true);
    ASSERT_TRUE(page.run(book, {"clickat IDC_HEAD_FRAMES 60,10", "ok"}));
    EXPECT_EQ(page.save(), page.originalWith("<base target=\"menu\">", "<base target=\"main\">"));
}

}  // namespace
