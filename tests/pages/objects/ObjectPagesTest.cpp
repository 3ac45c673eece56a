// The APPLET, OBJECT and EMBED pages on a fixture page: each kind's pages,
// the alignment group, MAYSCRIPT, BORDER and the parameters.

#include <gtest/gtest.h>

#include "framework/PageDispatch.h"
#include "platform/dom/Element.h"
#include "platform/domutil/PvcServant.h"
#include "resources/ids/objects.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CPropertyPage.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// Checks the pages for the APPLET, OBJECT and EMBED elements of a fixture page. One test builds
// the dispatched logical page for each element and compares its title and leading dialog
// templates; the others read controls through inspect or runWith, or script edits and compare the
// save with the original in which one fragment is replaced. Each case opens a fresh ObjectsPage,
// so edits never carry over from one case to the next.
struct ObjectsPage : FamilyPage {
    ObjectsPage() : FamilyPage("pages_objects", "objects.html") {}
};

// Shorthand for looking a control up by its id in the open dialog.
CWnd* control(CDialog& d, int id) { return zel::user::findControl(d, id); }

TEST(ObjectPages, EachKindGetsItsPages) {
    ObjectsPage page;
    struct Case {
        const wchar_t* id;
        int titleId;
        std::vector<UINT> templates;
    } cases[] = {
        {L"a1", IDS_TITLE_APPLET, {IDD_OBJPROP_APPLET, IDD_OBJPROP_APPLET2}},
        {L"q1", IDS_TITLE_APPLET, {IDD_OBJPROP_APPLET_QUILLON, IDD_OBJPROP_APPLET2}},
        {L"o1", IDS_TITLE_OBJECT, {IDD_OBJPROP_OBJECT1, IDD_OBJPROP_OBJECT2}},
        {L"e1", IDS_TITLE_EMBED, {IDD_OBJPROP_EMBED}},
    };
    // One servant and one set of page arguments serve all four elements.
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    for (const Case& c : cases) {
        std::string name = CString(c.id).toUtf8();
        // Built from the element's range; q1, also an applet, expects its own first template.
        auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(page.byId(c.id)));
        ASSERT_NE(logical, nullptr) << name;
        eAttr::Ai::DialogPageList list;
        logical->appendDialogPages(list);
        EXPECT_EQ(logical->titleId, c.titleId) << name;
        // Only the leading templates are fixed; a kind may append further pages after them.
        ASSERT_GE(list.size(), c.templates.size()) << name;
        for (size_t i = 0; i < c.templates.size(); ++i)
            EXPECT_EQ(list[i]->templateId(), c.templates[i]) << name << " page " << i;
    }
}

TEST(AppletPage, AlignmentOutsideTheSixIsKept) {
    ObjectsPage page;
    page.inspect(L"a1", [](CDialog& d) {
        // absmiddle is none of the six choices, so the list shows item 0, yet the attribute
        // survives the save untouched.
        EXPECT_EQ(static_cast<CComboBox*>(control(d, IDC_OBJ_ALIGN))->GetCurSel(), 0);
        EXPECT_EQ(control(d, IDC_APPLET_CODE)->windowText(), L"Clock.class");
    });
    ASSERT_TRUE(page.edit(L"a1", {"set IDC_APPLET_ALT 時計", "ok"}));
    EXPECT_EQ(page.save(), page.originalWith("align=absmiddle>", "align=absmiddle alt=\"時計\">"));
}

TEST(ObjectPages, Edits) {
    struct Case {
        const char* name;
        const wchar_t* id;
        std::vector<std::string> actions;
        const char* from;
        const char* to;
    } cases[] = {
        {"float left", L"a1", {"check IDC_OBJ_FLOAT_LEFT", "ok"}, "align=absmiddle", "align=left"},
        {"align none removes", L"a1", {"choose IDC_OBJ_ALIGN #1", "choose IDC_OBJ_ALIGN #0", "ok"}, " align=absmiddle", ""},
        {"MAYSCRIPT off", L"q1", {"uncheck IDC_APPLET_MAYSCRIPT_Q", "ok"}, " mayscript>", ">"},
        {"border cleared", L"o1", {"uncheck IDC_OBJECT_BORDER_ON", "ok"}, " border=\"0\"", ""},
        {"object width reaches its EMBED", L"o1", {"set IDC_OBJ_WIDTH 400", "ok"},
         "width=\"320\" height=\"240\" border=\"0\">\n<param name=\"quality\" value=\"high\">\n<embed src=\"movie.swf\" width=\"320\"",
         "width=\"400\" height=\"240\" border=\"0\">\n<param name=\"quality\" value=\"high\">\n<embed src=\"movie.swf\" width=\"400\""},
        {"embed source and size", L"e1", {"set IDC_EMBED_SRC song.mid", "set IDC_EMBED_HEIGHT 30", "ok"},
         "src=\"sound.mid\" width=100 height=20", "src=\"song.mid\" width=100 height=30"},
        {"a parameter added", L"a1",
         {"tab 1", "set IDC_PARAM_NAME size", "set IDC_PARAM_VALUE 12", "click IDC_PARAM_ADD", "ok"},
         "<param name=\"color\" value=\"red\">", "<param name=\"color\" value=\"red\">\n<param name=\"size\" value=\"12\">"},
    };
    // Choosing item 1 and then item 0 makes the alignment a change to none, which removes it; the
    // OBJECT's new width also reaches the EMBED inside it.
    for (const Case& c : cases) {
        ObjectsPage page;
        ASSERT_TRUE(page.edit(c.id, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

TEST(ObjectPage, BorderTickedOnZeroShowsOne) {
    ObjectsPage page;
    // A book for o1 alone, run directly so controls can be read between actions.
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(page.byId(L"o1")), nullptr, true);
    page.runWith(book, [](CDialog& d) {
        // Unticking and ticking again on the fixture's border of 0 must show 1, not the old 0.
        zel::user::setCheck(*control(d, IDC_OBJECT_BORDER_ON), false);
        zel::user::setCheck(*control(d, IDC_OBJECT_BORDER_ON), true);
        EXPECT_EQ(control(d, IDC_OBJECT_BORDER)->windowText(), L"1");
    });
}

}  // namespace
