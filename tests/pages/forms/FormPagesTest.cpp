// The form pages and the list models they use, on pages open in the
// reference host: reordering keeps what stands between the children or is
// refused, new children get lines of their own, and the pages' rules.

#include <gtest/gtest.h>

#include "content/ParamsTrio.h"
#include "content/FormParams.h"
#include "content/SelectOptionParams.h"
#include "framework/eBook.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/forms.h"
#include "tests/content/ContentFixture.h"
#include "tests/support/FrameworkFixture.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CPropertySheet.h"

using namespace zeltest;
namespace eDom = Zelopp::eDom;

namespace {

/// The source of page with from replaced by to.
std::string with(std::string s, const std::string& from, const std::string& to) {
    // Replaces only the first occurrence. A missing from fails the test and returns the source
    // unchanged.
    auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos)
        s.replace(at, from.size(), to);
    return s;
}

/// Loads the options of select, lets edit change the rows, saves.
template <class Edit>
void editOptions(Element* select, Edit edit) {
    // Round trip shared by the reorder tests: load the options, copy them into a four-column test
    // list, let edit change the rows, take the rows back, then save into the page. takeList must
    // come before save, or the changed rows would not be written.
    eDom::SelectOptionParams options(select);
    options.load();
    TestList list(4);
    options.fillList(list);
    edit(options, list);
    options.takeList(list);
    options.save();
}

}  // namespace

// Two options separated by comments exchange places. Each comment stays where it was, and only the
// option markup swaps.
TEST(SelectReorder, OptionsExchangePlacesAroundComments) {
    const char* source =
        "<select id=s>\n  <!-- first -->\n  <option value=a>A</option>\n  <!-- second -->\n"
        "  <option value=b>B</option>\n</select>";
    Page page(source);
    Element* select = page.byId(L"s");
    editOptions(select, [](eDom::SelectOptionParams& options, TestList& list) {
        EXPECT_TRUE(options.canReorder());
        // Moves the second row, which the expected text below shows as B ending up in front of A.
        list.moveItemPos(1, 1);
    });
    // The placeholder @ lets the two option strings be exchanged without the second replacement
    // hitting the result of the first.
    std::string expected = with(with(source, "<option value=a>A</option>", "@"), "<option value=b>B</option>",
                                "<option value=a>A</option>");
    EXPECT_EQ(page.save(), with(expected, "@", "<option value=b>B</option>"));
}

// With script blocks or includes between options, canReorder is false, and a move made anyway in
// the list must leave the page exactly as loaded.
TEST(SelectReorder, ScriptBlocksAndIncludesBetweenOptionsForbidTheReorder) {
    for (const char* source : {
             "<select id=s>\n  <option>A</option>\n  <% if (x) { %>\n  <option>B</option>\n  <% } %>\n"
             "  <option>C</option>\n</select>",
             "<select id=s>\n  <option>A</option>\n  <!--#include virtual=\"more.inc\" -->\n  <option>B</option>\n"
             "</select>",
         }) {
        Page page(source);
        eDom::SelectOptionParams options(page.byId(L"s"));
        options.load();
        EXPECT_FALSE(options.canReorder()) << source;
        TestList list(4);
        options.fillList(list);
        list.moveItemPos(1, 1);
        options.takeList(list);
        options.save();
        EXPECT_TRUE(page.unchanged()) << page.save();
    }
}

// Moving c between a and b splits the group. The optgroup is rebuilt around each run of options,
// and each copy keeps the label and indentation of the original group.
TEST(SelectReorder, GroupsAreRebuiltWithTheirLayout) {
    const char* source =
        "<select id=s>\n  <optgroup label=\"x\">\n    <option>a</option>\n    <option>b</option>\n  </optgroup>\n"
        "  <option>c</option>\n</select>";
    Page page(source);
    editOptions(page.byId(L"s"), [](eDom::SelectOptionParams& options, TestList& list) {
        EXPECT_TRUE(options.canReorder());
        list.moveItemPos(2, 1);  // c goes between a and b
    });
    EXPECT_EQ(page.save(),
              "<select id=s>\n  <optgroup label=\"x\">\n    <option>a</option>\n  </optgroup>\n"
              "  <option>c</option>\n  <optgroup label=\"x\">\n    <option>b</option>\n  </optgroup>\n</select>");
}

// A comment standing beside the group is enough to make canReorder false, so the group is not
// rebuilt.
TEST(SelectReorder, CommentsBesideGroupsForbidTheRebuild) {
    Page page("<select id=s>\n  <!-- x -->\n  <optgroup label=\"x\">\n    <option>a</option>\n  </optgroup>\n"
              "  <option>c</option>\n</select>");
    eDom::SelectOptionParams options(page.byId(L"s"));
    options.load();
    EXPECT_FALSE(options.canReorder());
}

// The new option takes the indentation of its sibling and its own line, before the indentation of
// the closing tag.
TEST(SelectReorder, ANewOptionGetsItsOwnLine) {
    Page page("<form><select id=s>\n    <option>A</option>\n  </select></form>");
    editOptions(page.byId(L"s"), [](eDom::SelectOptionParams&, TestList& list) {
        int row = list.InsertItem(LVIF_TEXT | LVIF_PARAM, 1, L"B", 0, 0, 0, 0);
        // Column 1 is left empty, and the expected text shows the new option written without a
        // value attribute.
        list.SetItemText(row, 1, L"");
    });
    EXPECT_EQ(page.save(), "<form><select id=s>\n    <option>A</option>\n    <option>B</option>\n  </select></form>");
}

// A param inside a script branch makes canReorder false. The attempted move leaves the source
// identical byte for byte.
TEST(ParamReorder, ParamsInAScriptBranchStayInIt) {
    const char* source =
        "<object id=o>\n  <param name=a value=1>\n  <% if (x) { %>\n  <param name=b value=2>\n  <% } %>\n</object>";
    Page page(source);
    eDom::Params params(page.byId(L"o"));
    params.load();
    EXPECT_FALSE(params.canReorder());
    TestList list;
    params.fillList(list);
    list.moveItemPos(1, 1);
    params.takeList(list);
    params.save();
    EXPECT_EQ(page.save(), source);
}

// A new param and a new hidden input each get their own line, indented like their siblings, with
// quoted attribute values. The hidden input goes after the existing one and before the paragraph.
TEST(ParamReorder, NewParamsAndHiddenInputsGetTheirOwnLines) {
    Page page("<object id=o>\n  <param name=a value=1>\n</object>\n<form id=f>\n  <input type=hidden name=h>\n"
              "  <p>x</p>\n</form>");
    eDom::Params params(page.byId(L"o"));
    params.load();
    TestList list;
    params.fillList(list);
    list.addItem(L"b", L"2");
    params.takeList(list);
    params.save();
    eDom::FormParams hidden(page.byId(L"f"));
    hidden.load();
    TestList rows;
    hidden.fillList(rows);
    rows.addItem(L"k", L"v");
    hidden.takeList(rows);
    hidden.save();
    EXPECT_EQ(page.save(),
              "<object id=o>\n  <param name=a value=1>\n  <param name=\"b\" value=\"2\">\n</object>\n<form id=f>\n"
              "  <input type=hidden name=h>\n  <input type=\"hidden\" name=\"k\" value=\"v\">\n  <p>x</p>\n</form>");
}

// Hidden inputs that sit in different table cells make canReorder false for the form.
TEST(ParamReorder, HiddenInputsInDifferentCellsAreNotReordered) {
    Page page("<form id=f><table><tr><td><input type=hidden name=a></td><td><input type=hidden name=b></td></tr>"
              "</table></form>");
    eDom::FormParams hidden(page.byId(L"f"));
    hidden.load();
    EXPECT_FALSE(hidden.canReorder());
}

namespace {

/// The state of a few controls of the first page the book shows.
struct Look {
    // Filled by the runWith callbacks while the dialog is open, then checked after it closes; each
    // test fills only the fields it needs.
    bool moveEnabled = false;
    bool noteVisible = false;
    std::wstring note;
    std::vector<std::wstring> groupNames;
};

}  // namespace

// A script block between the options disables the move control and shows a note that gives the
// reason.
TEST(FormPages, AListThatCannotBeReorderedSaysWhy) {
    HostPage page("<form><select id=s><option>A</option><% if (x) { %><option selected>B</option><% } %>"
                  "</select></form>");
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"s")), nullptr, true);
    Look look;
    // The callback receives each dialog. Only a property sheet is inspected, through its active
    // page.
    page.runWith(book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        if (!sheet)
            return;
        CWnd* p = sheet->GetActivePage();
        look.moveEnabled = p->GetDlgItem(IDC_OPTMENU_MOVE)->IsWindowEnabled();
        CWnd* note = p->GetDlgItem(IDC_OPTMENU_NOTE);
        look.noteVisible = note->IsWindowVisible();
        CString text;
        note->GetWindowText(text);
        look.note = text.str();
    });
    EXPECT_FALSE(look.moveEnabled);
    EXPECT_TRUE(look.noteVisible);
    EXPECT_EQ(look.note, L"オプションの間にスクリプトなどがあるため、順序は変更できません。");
}

// The book for a new radio button lists the group names of the form's existing radios in document
// order. The unnamed new radio adds no entry.
TEST(FormPages, ANewRadioButtonOffersTheGroupsOfItsForm) {
    HostPage page("<form id=f><input type=radio name=size value=s><input type=radio name=color value=r>"
                  "<input id=n type=radio></form>");
    auto book = page.shop.openNewFormBook(HostPage::rangeOf(page.byId(L"n")), page.byId(L"f"));
    ASSERT_TRUE(book);
    Look look;
    page.runWith(*book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        if (!sheet)
            return;
        auto* combo = dynamic_cast<CComboBox*>(sheet->GetActivePage()->GetDlgItem(IDC_RADIO_GROUP));
        for (int i = 0; combo && i < combo->GetCount(); ++i) {
            CString item;
            combo->GetLBText(i, item);
            look.groupNames.push_back(item.str());
        }
    });
    EXPECT_EQ(look.groupNames, (std::vector<std::wstring>{L"size", L"color"}));
}

// Unchecking the legend box removes the whole legend, markup included. Checking it on a fieldset
// without a legend creates one at the start, with '<' in the text written as &lt;.
TEST(FormPages, TheLegendBoxRemovesAndMakesTheLegend) {
    HostPage page("<fieldset id=a><legend>Who <b>you</b></legend>x</fieldset><fieldset id=b>y</fieldset>");
    eAttr::Ai::eBook remove(&page.adapter, HostPage::rangeOf(page.byId(L"a")), nullptr, true);
    EXPECT_TRUE(page.run(remove, {"uncheck IDC_FIELDSET_LEGEND", "ok"}));
    eAttr::Ai::eBook add(&page.adapter, HostPage::rangeOf(page.byId(L"b")), nullptr, true);
    EXPECT_TRUE(page.run(add, {"check IDC_FIELDSET_LEGEND", "set IDC_FIELDSET_TEXT 連絡先 <b>", "ok"}));
    EXPECT_EQ(page.save(), "<fieldset id=a>x</fieldset><fieldset id=b><legend>連絡先 &lt;b></legend>y</fieldset>");
}

// A legend that contains markup disables the text box. Choosing alignment entry 2 then adds
// align="bottom" and keeps the markup as it was.
TEST(FormPages, ALegendWithMarkupKeepsItsContent) {
    HostPage page("<fieldset id=a><legend>Who <b>you</b></legend>x</fieldset>");
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"a")), nullptr, true);
    bool textEnabled = true;
    page.runWith(book, [&](CDialog& d) {
        if (auto* sheet = dynamic_cast<CPropertySheet*>(&d))
            textEnabled = sheet->GetActivePage()->GetDlgItem(IDC_FIELDSET_TEXT)->IsWindowEnabled();
    });
    EXPECT_FALSE(textEnabled);
    eAttr::Ai::eBook again(&page.adapter, HostPage::rangeOf(page.byId(L"a")), nullptr, true);
    EXPECT_TRUE(page.run(again, {"choose IDC_FIELDSET_ALIGN #2", "ok"}));
    EXPECT_EQ(page.save(), "<fieldset id=a><legend align=\"bottom\">Who <b>you</b></legend>x</fieldset>");
}

// Checking the completion box rewrites both the name and the onclick call, and leaves the button's
// text as it was.
TEST(FormPages, AnScoButtonBecomesACompletionButton) {
    HostPage page("<button id=b name=ZEL_SCO_SUSPEND onclick=\"ZelSCOSuspend();\">中断</button>");
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"b")), nullptr, true);
    EXPECT_TRUE(page.run(book, {"check IDC_BUTTON_SCO_DONE", "ok"}));
    EXPECT_EQ(page.save(), "<button id=b name=ZEL_SCO_DONE onclick=\"ZelSCOComplete();\">中断</button>");
}
