/*
 * Drives the list-editing dialog through scripted user actions and checks which buttons and the
 * spin control are enabled, what the name, value and mode fields hold, and what reaches the page.
 * Each test builds a Page from fixture markup and gives a ListDialog a params model for one
 * element. It then runs one step inside DoModal through run. Edits stay in the dialog's list until
 * OK is pressed. page.unchanged and page.save then show whether and how the document was
 * rewritten. The last test swaps in a FormParamList factory so that rows also carry a mode.
 */
#include <gtest/gtest.h>

#include "content/DynFormParams.h"
#include "content/FormParams.h"
#include "content/ParamsTrio.h"
#include "platform/domutil/eDom.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/ListDialogFixture.h"
#include "toolkit/UserActions.h"

using namespace zeltest;
namespace eDom = Zelopp::eDom;
namespace Impl = Zelopp::Impl;

namespace {

/// Runs dialog with the steps; returns its modal result.
INT_PTR run(CDialog& dialog, std::vector<StepDriver::Step> steps) {
    // The driver is installed through the scope before DoModal starts, so the steps can run while
    // the dialog is modal; the scope stays in place until DoModal returns.
    StepDriver driver(std::move(steps));
    zel::ModalDriverScope scope(&driver);
    return dialog.DoModal();
}

// The id must name a control of d, because the pointer from GetDlgItem is dereferenced without a
// check.
CWnd& control(CDialog& d, int id) { return *d.GetDlgItem(id); }

// Holds the enabled state of the Modify button, the Delete button and the spin control, so that
// one check covers all three.
struct Enabling {
    bool modify, remove, spin;
};

Enabling enablingOf(CDialog& d) {
    return {enabled(d, ListIds::kModify), enabled(d, ListIds::kDelete), enabled(d, ListIds::kSpin)};
}

// The do/while(0) makes the macro a single statement and keeps e local; each expectation is tagged
// with the control it tests, so a failure names it.
#define EXPECT_ENABLING(d, m, r, s)                        \
    do {                                                   \
        Enabling e = enablingOf(d);                        \
        EXPECT_EQ(e.modify, m) << "modify";                \
        EXPECT_EQ(e.remove, r) << "delete";                \
        EXPECT_EQ(e.spin, s) << "spin";                    \
    } while (0)

}  // namespace

TEST(ListEditor, ButtonsAndSpinEnableExactlyWhenTheyCanAct) {
    Page page(contentData("object-params.html"));
    ListDialog dialog(std::make_unique<eDom::ObjectParams>(page.byId(L"movie")));
    run(dialog, {[&](CDialog& d) {
        // The first row comes selected: it can move down only.
        EXPECT_ENABLING(d, true, true, true);
        // Row 2 is bgcolor, the last of three rows. Choosing it loads its name and value into the
        // fields. It can move up but not down, so the spin stays enabled.
        act(zel::user::choose(control(d, ListIds::kList), 2));
        EXPECT_EQ(dialog.name, L"bgcolor");
        EXPECT_EQ(control(d, ListIds::kValue).windowText(), L"#ffffff");
        EXPECT_ENABLING(d, true, true, true);
        EXPECT_TRUE(dialog.editor().upDown()->canMoveUp());
        EXPECT_FALSE(dialog.editor().upDown()->canMoveDown());
        // Clicking beside the rows leaves none selected.
        dialog.list.userClick(-1);
        // With no row selected there is nothing to modify, delete or move, and the name field is
        // emptied.
        EXPECT_ENABLING(d, false, false, false);
        EXPECT_EQ(dialog.name, L"");
        // The spin is disabled here, and the test requires zel::user::spin to report a non-empty
        // result for it.
        EXPECT_NE(zel::user::spin(control(d, ListIds::kSpin), 1), "");
        // One row left: nowhere to move it.
        act(zel::user::choose(control(d, ListIds::kList), 0));
        // Deleting row 0 twice removes movie and then quality, leaving bgcolor as the only row; a
        // delete leaves no row selected, hence the choose before each one.
        act(zel::user::click(control(d, ListIds::kDelete)));
        act(zel::user::choose(control(d, ListIds::kList), 0));
        act(zel::user::click(control(d, ListIds::kDelete)));
        act(zel::user::choose(control(d, ListIds::kList), 0));
        EXPECT_ENABLING(d, true, true, false);
    }});
    // The dialog closes without OK, so none of the deletes may reach the page.
    EXPECT_TRUE(page.unchanged()) << "cancelled";
}

TEST(ListEditor, SpinStaysDisabledWhenTheModelCannotReorder) {
    Page page(contentData("form-hidden.html"));
    ListDialog dialog(std::make_unique<eDom::FormParams>(page.byId(L"split")));
    run(dialog, {[&](CDialog& d) {
        // The split form's hidden inputs are scattered, so its FormParams cannot reorder: each row
        // can still be modified and deleted, but the spin stays off.
        for (int row : {0, 1}) {
            act(zel::user::choose(control(d, ListIds::kList), row));
            EXPECT_ENABLING(d, true, true, false);
        }
    }});
}

TEST(ListEditor, AddAndModifyNeedAName) {
    Page page(contentData("object-params.html"));
    ListDialog dialog(std::make_unique<eDom::ObjectParams>(page.byId(L"movie")));
    run(dialog, {[&](CDialog& d) {
        act(zel::user::setText(control(d, ListIds::kValue), L"orphan"));
        // Add with an empty name is ignored: the row count stays 3, the typed value is kept and
        // modified stays false.
        act(zel::user::click(control(d, ListIds::kAdd)));
        EXPECT_EQ(dialog.list.GetItemCount(), 3);
        EXPECT_EQ(control(d, ListIds::kValue).windowText(), L"orphan");
        EXPECT_FALSE(dialog.modified);
        // Modify with no row selected.
        dialog.list.userClick(-1);
        act(zel::user::setText(control(d, ListIds::kName), L"x"));
        // modifySelected reports false when no row is selected, even though a name has been typed.
        EXPECT_FALSE(dialog.editor().modifySelected());
        EXPECT_FALSE(dialog.modified);
    }});
}

TEST(ListEditor, EditsReachTheDocumentOnlyOnOk) {
    Page page(contentData("object-params.html"));
    ListDialog dialog(std::make_unique<eDom::ObjectParams>(page.byId(L"movie")));
    INT_PTR result = run(dialog, {[&](CDialog& d) {
        // Replace quality's value, move it last, delete movie, add menu.
        act(zel::user::choose(control(d, ListIds::kList), 1));
        act(zel::user::setText(control(d, ListIds::kValue), L"best"));
        // Modify writes the new value into row 1 and then empties the fields.
        act(zel::user::click(control(d, ListIds::kModify)));
        EXPECT_EQ(dialog.name, L"");  // fields emptied
        act(zel::user::choose(control(d, ListIds::kList), 1));
        // A spin of -1 moves the selected row down one place, from index 1 to 2, and it stays
        // selected there.
        act(zel::user::spin(control(d, ListIds::kSpin), -1));
        EXPECT_EQ(dialog.list.GetItemText(2, 0), L"quality");
        EXPECT_TRUE(dialog.list.GetItemState(2, LVIS_SELECTED));
        EXPECT_ENABLING(d, true, true, true);
        act(zel::user::choose(control(d, ListIds::kList), 0));
        act(zel::user::click(control(d, ListIds::kDelete)));
        // Deleting movie leaves no row selected, so all three controls turn off.
        EXPECT_ENABLING(d, false, false, false);
        act(zel::user::setText(control(d, ListIds::kName), L"menu"));
        act(zel::user::setText(control(d, ListIds::kValue), L"false"));
        act(zel::user::click(control(d, ListIds::kAdd)));
        EXPECT_TRUE(dialog.modified);
        // Nothing is written before OK.
        EXPECT_TRUE(page.unchanged());
        act(zel::user::pressButton(d, IDOK));
    }});
    EXPECT_EQ(result, IDOK);
    // In the saved page, movie's PARAM is gone but its indent and line break remain. quality and
    // bgcolor have swapped places, and quality carries the new value. menu follows the last PARAM
    // with the same two-space indent.
    std::string expected = replaced(page.original,
                                    "  <param name=\"movie\" value=\"intro.swf\">\n"
                                    "  <param name=\"quality\" value=\"high\">\n"
                                    "  <param name=\"bgcolor\" value=\"#ffffff\">\n",
                                    "  \n"
                                    "  <param name=\"bgcolor\" value=\"#ffffff\">\n"
                                    "  <param name=\"quality\" value=\"best\">\n"
                                    "  <param name=\"menu\" value=\"false\">\n");
    EXPECT_EQ(page.save(), expected);
}

TEST(ListEditor, ClearEmptiesTheFieldsOnly) {
    Page page(contentData("object-params.html"));
    ListDialog dialog(std::make_unique<eDom::ObjectParams>(page.byId(L"movie")));
    run(dialog, {[&](CDialog& d) {
        act(zel::user::choose(control(d, ListIds::kList), 1));
        // Clear empties only the name and value fields and leaves the rows as they were.
        act(zel::user::click(control(d, ListIds::kClear)));
        EXPECT_EQ(control(d, ListIds::kName).windowText(), L"");
        EXPECT_EQ(control(d, ListIds::kValue).windowText(), L"");
        EXPECT_EQ(dialog.list.GetItemCount(), 3);
        act(zel::user::pressButton(d, IDOK));
    }});
    // OK with no row edited must leave both the page text and its change log untouched.
    EXPECT_TRUE(page.unchanged()) << page.save();
    EXPECT_TRUE(changesOf(page).empty());
}

TEST(FormParamList, RowsCarryTheirModeIntoTheDocument) {
    Page page(
        "<form id=f><input type=hidden name=a value=1>"
        "<input type=hidden nameproperty=cart.id value=2 zel:dynamic=\"true\"></form>");
    // The factory replaces the default list logic with a FormParamList, which also reads and
    // writes the mode field through the mode pointer.
    ListDialog dialog(std::make_unique<eDom::DynFormParams>(page.byId(L"f")),
                      [](CZelObjListCtrl* list, Impl::TextObject* name, Impl::TextObject* value, int* mode) {
                          return std::make_unique<Impl::FormParamList>(list, name, value, mode);
                      });
    run(dialog, {[&](CDialog& d) {
        // Clicking a row sets the page's mode to the row's.
        act(zel::user::choose(control(d, ListIds::kList), 1));
        // Row 1 is the dynamic input named through nameproperty, so its mode is 1 and the name
        // field shows the property.
        EXPECT_EQ(dialog.mode, 1);
        EXPECT_EQ(dialog.name, L"cart.id");
        act(zel::user::choose(control(d, ListIds::kList), 0));
        EXPECT_EQ(dialog.mode, 0);
        // A row added while the mode is 3 carries 3; the fields and mode reset.
        act(zel::user::setText(control(d, ListIds::kName), L"user.name"));
        act(zel::user::setText(control(d, ListIds::kValue), L"user.id"));
        act(zel::user::setText(control(d, ListIds::kMode), L"3"));
        // Mode 3 makes both the name and the value properties, as the third input in the expected
        // markup shows.
        act(zel::user::click(control(d, ListIds::kAdd)));
        EXPECT_EQ(dialog.mode, 0);
        EXPECT_EQ(control(d, ListIds::kMode).windowText(), L"0");
        // Modify takes the mode typed for the selected row.
        act(zel::user::choose(control(d, ListIds::kList), 0));
        act(zel::user::setText(control(d, ListIds::kName), L"a"));
        act(zel::user::setText(control(d, ListIds::kValue), L"cart.total"));
        act(zel::user::setText(control(d, ListIds::kMode), L"2"));
        act(zel::user::click(control(d, ListIds::kModify)));
        act(zel::user::pressButton(d, IDOK));
    }});
    // Row 0, modified with mode 2, gains zel:dynamic and has a valueproperty in place of value.
    // The untouched dynamic row stays as written. The added row is a new hidden input with both
    // property attributes.
    EXPECT_EQ(page.save(),
              "<form id=f><input type=hidden name=a zel:dynamic=\"true\" valueproperty=\"cart.total\">"
              "<input type=hidden nameproperty=cart.id value=2 zel:dynamic=\"true\">"
              "<input type=\"hidden\" zel:dynamic=\"true\" nameproperty=\"user.name\" valueproperty=\"user.id\">"
              "</form>");
}
