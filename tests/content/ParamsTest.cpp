/*
 * Exercises the params models that map an element's parameters to list rows and back. These are
 * PARAM children of OBJECT and APPLET, jsp:param children of a plugin container, hidden inputs of
 * a FORM, their dynamic variant with a mode for each row, and servlet attributes. Each model is
 * driven in the order editList follows. load reads the element, fillList puts name|value rows into
 * a TestList, and the rows are edited. takeList then reads them back, and save writes the
 * document. The checks compare the saved markup with the original text, with the change log, or
 * with a fresh reading of the page.
 */
#include <gtest/gtest.h>

#include "content/DynFormParams.h"
#include "content/FormParams.h"
#include "content/ParamsTrio.h"
#include "content/ServletParams.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "tests/content/ContentFixture.h"

using namespace zeltest;
namespace eDom = Zelopp::eDom;

namespace {

/// load, fillList, edit the rows, takeList, save: what a list page does.
template <class Model, class Edit>
void editList(Model& model, TestList& list, Edit edit) {
    model.load();
    model.fillList(list);
    edit(list);
    model.takeList(list);
    model.save();
}

// Leaves the rows as fillList made them, so a test can check that an unedited round trip changes
// nothing.
void noEdit(TestList&) {}

}  // namespace

// --- PARAM children ---

TEST(ObjectParams, ListsOnlyItsOwnParams) {
    Page page(contentData("object-params.html"));
    eDom::ObjectParams params(page.byId(L"movie"));
    TestList list;
    params.load();
    params.fillList(list);
    // Rows read name|value in document order, and the nested object's PARAM is not among them.
    EXPECT_EQ(list.rows(), (std::vector<std::wstring>{L"movie|intro.swf", L"quality|high", L"bgcolor|#ffffff"}));
    EXPECT_TRUE(list.selected(0) && list.focused(0));
    // Each row's item data is the PARAM element it came from; row 1 holds the second PARAM of the
    // page.
    EXPECT_EQ(reinterpret_cast<Element*>(list.GetItemData(1)), page.nth(L"param", 1));
}

TEST(ObjectParams, UnchangedListLeavesThePageAlone) {
    Page page(contentData("object-params.html"));
    // Runs an unedited round trip on each of three elements in turn: movie, the nested object
    // inner and the applet clock. None of them may be rewritten or logged as changed.
    for (const wchar_t* id : {L"movie", L"inner", L"clock"}) {
        eDom::ObjectParams params(page.byId(id));
        TestList list;
        editList(params, list, noEdit);
    }
    EXPECT_TRUE(page.unchanged()) << page.save();
    EXPECT_TRUE(changesOf(page).empty());
}

TEST(ObjectParams, ReorderedRowsSwapTheParamsInPlace) {
    Page page(contentData("object-params.html"));
    eDom::ObjectParams params(page.byId(L"movie"));
    ASSERT_TRUE(params.canReorder());
    TestList list;
    // moveItemPos(2, 1) moves bgcolor up one place and returns its new index, 1.
    editList(params, list, [](TestList& l) { EXPECT_EQ(l.moveItemPos(2, 1), 1); });
    // The expected text swaps the two tags through a "@@" marker. Replacing one tag directly by
    // the other would leave two equal copies that the next replace could not tell apart.
    std::string expected = replaced(page.original, "<param name=\"quality\" value=\"high\">", "@@");
    expected = replaced(expected, "<param name=\"bgcolor\" value=\"#ffffff\">", "<param name=\"quality\" value=\"high\">");
    expected = replaced(expected, "@@", "<param name=\"bgcolor\" value=\"#ffffff\">");
    EXPECT_EQ(page.save(), expected);
}

TEST(ObjectParams, EditedRowsRewriteCreateAndDestroy) {
    Page page(contentData("object-params.html"));
    eDom::ObjectParams params(page.byId(L"movie"));
    TestList list;
    editList(params, list, [](TestList& l) {
        l.replaceItem(0, L"movie", L"intro2.swf");
        // An empty value keeps the PARAM and its NAME but drops its VALUE attribute.
        l.replaceItem(2, L"bgcolor", L"");  // an empty value removes VALUE
        l.SetItemState(1, LVIS_SELECTED, LVIS_SELECTED);
        l.SetItemState(0, 0, LVIS_SELECTED);
        l.SetItemState(2, 0, LVIS_SELECTED);
        // Selection was narrowed to row 1 alone, so only quality is deleted.
        l.deleteSelectedItem();
        l.addItem(L"menu", L"false", -1);
    });
    std::string expected = replaced(page.original, "intro.swf\">", "intro2.swf\">");
    expected = replaced(expected, "<param name=\"quality\" value=\"high\">", "");
    // quality's tag is removed but its surrounding whitespace stays; the new menu PARAM goes after
    // bgcolor on its own line with the same two-space indent.
    expected = replaced(expected, "<param name=\"bgcolor\" value=\"#ffffff\">",
                        "<param name=\"bgcolor\">\n  <param name=\"menu\" value=\"false\">");
    EXPECT_EQ(page.save(), expected);
    // The inner object's own PARAM is untouched.
    EXPECT_EQ(page.byId(L"inner")->getChildElementsByID(ElementKind::PARAM).getLength(), 1);
}

TEST(AppletParams, InterleavedParamsKeepTheirPlaces) {
    // Moving one past the text between them would change what stands where.
    Page page(contentData("object-params.html"));
    eDom::AppletParams params(page.byId(L"clock"));
    EXPECT_FALSE(params.canReorder());
    TestList list;
    // The move is ignored because canReorder is false, so the page must read as before.
    editList(params, list, [](TestList& l) { l.moveItemPos(1, 1); });
    EXPECT_TRUE(page.unchanged()) << page.save();
}

TEST(ObjectParams, EmptiedListDestroysEveryParam) {
    Page page(contentData("object-params.html"));
    Element* movie = page.byId(L"movie");
    eDom::ObjectParams params(movie);
    TestList list;
    // Deleting every row destroys each PARAM of movie. FindElementsInChildren still finds the one
    // under the nested object, which shows it was kept.
    editList(params, list, [](TestList& l) { l.DeleteAllItems(); });
    std::vector<Element*> left;
    eDom::FindElementsInChildren(left, movie, ElementKind::PARAM);
    ASSERT_EQ(left.size(), 1u);  // the inner object's
    EXPECT_EQ(left[0]->getParentNode(), page.byId(L"inner"));
}

TEST(Params, UnexpectedContentForbidsReordering) {
    // A PARAM wrapped in other markup cannot be reordered without pulling it out.
    Page page("<object id=o><param name=a value=1><span><param name=b value=2></span></object>");
    eDom::ObjectParams params(page.byId(L"o"));
    EXPECT_FALSE(params.canReorder());
    TestList list;
    // The wrapped PARAM makes canReorder false, so this move is ignored.
    editList(params, list, [](TestList& l) { l.moveItemPos(1, 1); });
    EXPECT_TRUE(page.unchanged()) << page.save();
}

TEST(Params, SecondApplyRewritesTheChildrenTheFirstMade) {
    Page page("<object id=o></object>");
    eDom::ObjectParams params(page.byId(L"o"));
    TestList list;
    // editList has already applied once and created PARAM a. Applying the same list again updates
    // that PARAM rather than adding a second, so the page holds one.
    editList(params, list, [](TestList& l) { l.addItem(L"a", L"1", -1); });
    params.takeList(list);
    params.save();
    EXPECT_EQ(page.save(), "<object id=o><param name=\"a\" value=\"1\"></object>");
}

// --- JSP plugin parameters ---

TEST(PluginParams, ParamsInsideTheContainer) {
    Page page(contentData("plugin.jsp"));
    eDom::PluginParams params(page.byId(L"chart"));
    TestList list;
    editList(params, list, [](TestList& l) {
        // Rows come from the jsp:param elements inside the plugin's container, with non-ASCII text
        // kept as written.
        EXPECT_EQ(l.rows(), (std::vector<std::wstring>{L"data|sales.csv", L"title|売上"}));
        // moveItemPos(0, -1) moves data down one place, after title.
        l.moveItemPos(0, -1);
    });
    std::string expected = replaced(page.original, "<jsp:param name=\"data\" value=\"sales.csv\"/>", "@@");
    expected = replaced(expected, "<jsp:param name=\"title\" value=\"売上\"/>",
                        "<jsp:param name=\"data\" value=\"sales.csv\"/>");
    EXPECT_EQ(page.save(), replaced(expected, "@@", "<jsp:param name=\"title\" value=\"売上\"/>"));
}

TEST(PluginParams, ContainerIsMadeOnlyForParams) {
    Page page(contentData("plugin.jsp"));
    Element* bare = page.byId(L"bare");
    {
        eDom::PluginParams params(bare);
        TestList list;
        // With no container and no rows, an unedited apply creates nothing.
        editList(params, list, noEdit);
        EXPECT_TRUE(page.unchanged()) << page.save();
    }
    eDom::PluginParams params(bare);
    // Reordering is allowed even before any container exists.
    EXPECT_TRUE(params.canReorder());
    TestList list;
    editList(params, list, [](TestList& l) {
        l.addItem(L"x", L"1", -1);
        l.addItem(L"y", L"", -1);
    });
    // Once rows were added, the plugin's first child is a new JSP_PARAMS container holding them.
    Node* container = bare->getFirstChild();
    ASSERT_NE(container, nullptr);
    ASSERT_EQ(container->getNodeType(), Node::ELEMENT_NODE);
    EXPECT_EQ(static_cast<Element*>(container)->getElementID(), ElementKind::JSP_PARAMS);
    eDom::PluginParams reread(bare);
    TestList again;
    reread.load();
    reread.fillList(again);
    // Reading the page again gives the same rows, with y's empty value read back as an empty
    // field.
    EXPECT_EQ(again.rows(), (std::vector<std::wstring>{L"x|1", L"y|"}));
}

// --- Hidden inputs of a FORM ---

TEST(FormParams, HiddenInputsKeepTheirSlots) {
    Page page(contentData("form-hidden.html"));
    eDom::FormParams params(page.byId(L"contact"));
    ASSERT_TRUE(params.canReorder());
    TestList list;
    editList(params, list, [](TestList& l) {
        EXPECT_EQ(l.rows(), (std::vector<std::wstring>{L"to|info", L"subject|問い合わせ", L"return|thanks.html"}));
        l.moveItemPos(2, 2);  // return first
        // The new row is appended last, so its input is written after the last hidden input.
        l.addItem(L"charset", L"UTF-8", -1);
    });
    // The reordered inputs swap into the existing slots and keep their uppercase HIDDEN. The new
    // input is written with a lowercase hidden type and quoted attributes.
    std::string expected = replaced(page.original,
                                    "<input type=\"HIDDEN\" name=\"to\" value=\"info\">\n"
                                    "<input type=\"hidden\" name=\"subject\" value=\"問い合わせ\">\n"
                                    "<input type=\"hidden\" name=\"return\" value=\"thanks.html\">\n",
                                    "<input type=\"hidden\" name=\"return\" value=\"thanks.html\">\n"
                                    "<input type=\"HIDDEN\" name=\"to\" value=\"info\">\n"
                                    "<input type=\"hidden\" name=\"subject\" value=\"問い合わせ\">\n"
                                    "<input type=\"hidden\" name=\"charset\" value=\"UTF-8\">\n");
    EXPECT_EQ(page.save(), expected);
}

TEST(FormParams, ScatteredHiddenInputsAreNotReordered) {
    Page page(contentData("form-hidden.html"));
    eDom::FormParams params(page.byId(L"split"));
    // The hidden inputs of split are not adjacent, so reordering is refused and the move below
    // changes nothing.
    EXPECT_FALSE(params.canReorder());
    TestList list;
    editList(params, list, [](TestList& l) { l.moveItemPos(1, 1); });
    EXPECT_TRUE(page.unchanged()) << page.save();
}

TEST(FormParams, FirstHiddenInputIsAppendedToTheForm) {
    Page page("<form id=f><input type=text name=q></form>");
    eDom::FormParams params(page.byId(L"f"));
    TestList list;
    editList(params, list, [](TestList& l) {
        l.addItem(L"a", L"1", -1);
        l.addItem(L"b", L"2", -1);
    });
    // With no hidden inputs present, new ones are appended at the end of the form, after the text
    // input, in row order.
    EXPECT_EQ(page.save(),
              "<form id=f><input type=text name=q><input type=\"hidden\" name=\"a\" value=\"1\">"
              "<input type=\"hidden\" name=\"b\" value=\"2\"></form>");
}

TEST(FormParams, NewInputFollowsTheLastHiddenInputInsideATable) {
    Page page("<form id=f><table><tr><td><input type=hidden name=a></td></tr></table><p>x</p></form>");
    eDom::FormParams params(page.byId(L"f"));
    TestList list;
    editList(params, list, [](TestList& l) { l.addItem(L"b", L"2", -1); });
    // The new input is placed directly after the last hidden input, inside its table cell, not at
    // the end of the form.
    EXPECT_EQ(page.save(),
              "<form id=f><table><tr><td><input type=hidden name=a><input type=\"hidden\" name=\"b\" value=\"2\">"
              "</td></tr></table><p>x</p></form>");
}

// --- Dynamic hidden inputs ---

TEST(DynFormParams, ModesReadFromAndWriteToTheirAttributes) {
    // Each case gives an input, the mode its row should read, the name, value and mode set on that
    // row, and the markup that save must produce. The cases show four modes. 0 is plain, 1 takes
    // the name from nameproperty, 2 takes the value from valueproperty, and 3 takes both.
    struct Case {
        const char* input;
        int mode;             // as read
        const char* newName;  // row edits
        const char* newValue;
        int newMode;
        const char* expected;
    } cases[] = {
        {"<input type=hidden name=n value=v>", 0, "n", "v", 0, "<input type=hidden name=n value=v>"},
        // A property name replaces the plain attribute of its part.
        {"<input type=hidden name=n nameproperty=cart.id value=v>", 1, "cart.id", "v", 1,
         "<input type=hidden nameproperty=cart.id value=v zel:dynamic=\"true\">"},
        {"<input type=hidden valueproperty=cart.total name=n>", 2, "n", "cart.total", 2,
         "<input type=hidden valueproperty=cart.total name=n zel:dynamic=\"true\">"},
        {"<input type=hidden name=n value=v>", 0, "cart.id", "cart.total", 3,
         "<input type=hidden zel:dynamic=\"true\" nameproperty=\"cart.id\" valueproperty=\"cart.total\">"},
        {"<input type=hidden nameproperty=a valueproperty=b>", 3, "n", "v", 0,
         "<input type=hidden name=\"n\" value=\"v\">"},
        // Mode 1 leaves the value's property attribute where it is.
        {"<input type=hidden name=n valueproperty=b>", 2, "p", "v", 1,
         "<input type=hidden valueproperty=b zel:dynamic=\"true\" nameproperty=\"p\" value=\"v\">"},
    };
    for (const Case& c : cases) {
        Page page(std::string("<form id=f>") + c.input + "</form>");
        Element* input = page.nth(L"input");
        // Inputs expected to read a nonzero mode are marked dynamic before the model loads.
        if (c.mode)
            eDom::SetDynamic(input);
        // Clearing the change log drops what parsing and SetDynamic recorded, so the later check
        // sees only what save did.
        static_cast<host::HostDocument&>(*page.doc).clearChanges();
        std::string before = page.save();

        eDom::DynFormParams params(page.byId(L"f"));
        TestList list;
        params.load();
        params.fillList(list);
        // Exactly one tag exists, one for the single row.
        ASSERT_EQ(params.rowTags().size(), 1u) << c.input;
        auto* tag = reinterpret_cast<eDom::RowTag*>(list.GetItemData(0));
        ASSERT_NE(tag, nullptr);
        EXPECT_EQ(tag->mode, c.mode) << c.input;
        EXPECT_EQ(tag->element, input);
        // The row's mode is edited through its tag, as the dialog's mode field would do.
        tag->mode = c.newMode;
        list.replaceItem(0, CString::fromUtf8(c.newName), CString::fromUtf8(c.newValue));
        params.takeList(list);
        params.save();

        EXPECT_EQ(page.save(), std::string("<form id=f>") + c.expected + "</form>") << c.input;
        // zel:dynamic is kept only for a nonzero new mode. The case going from 3 to 0, for
        // example, loses it together with both property attributes.
        EXPECT_EQ(eDom::IsDynamic(input), c.newMode != 0) << c.input;
        // When save leaves the markup as it was, as in the first case, no change may be logged
        // either.
        if (before == page.save()) {
            EXPECT_TRUE(changesOf(page).empty()) << c.input;
        }
    }
}

TEST(DynFormParams, RowWithoutTagIsANewPlainInput) {
    Page page("<form id=f></form>");
    eDom::DynFormParams params(page.byId(L"f"));
    TestList list;
    editList(params, list, [](TestList& l) { l.addItem(L"a", L"1", -1); });
    EXPECT_EQ(page.save(), "<form id=f><input type=\"hidden\" name=\"a\" value=\"1\"></form>");
    // After save, the new row's item data holds a tag for the input that was just created.
    auto* tag = reinterpret_cast<eDom::RowTag*>(list.GetItemData(0));
    ASSERT_NE(tag, nullptr);  // the second apply sees the input it made
    EXPECT_EQ(tag->element, page.nth(L"input"));
}

// --- Servlet parameters kept as attributes ---

TEST(ServletParams, OtherAttributesAreTheParameters) {
    Page page("<servlet id=s NAME=\"clock\" CODE=\"Clock.class\" a=\"1\" b>\n</servlet>");
    Element* servlet = page.byId(L"s");
    eDom::ServletParams params(servlet);
    TestList list;
    params.load();
    params.fillList(list);
    // Every attribute except NAME and CODE becomes a row, in order and including id; b, written
    // with no value, reads as an empty field.
    EXPECT_EQ(list.rows(), (std::vector<std::wstring>{L"id|s", L"a|1", L"b|"}));
    // Taken back as they are, even the name alone stays as written.
    params.takeList(list);
    params.save();
    EXPECT_TRUE(page.unchanged()) << page.save();

    list.DeleteAllItems();
    list.addItem(L"c", L"", -1);
    list.addItem(L"", L"dropped", -1);
    params.takeList(list);
    params.save();
    // The rows replaced id, a and b, so those are removed. c with an empty value is written as
    // c="". The row with an empty name is dropped.
    EXPECT_EQ(page.save(), "<servlet NAME=\"clock\" CODE=\"Clock.class\" c=\"\">\n</servlet>");
}

TEST(Params, TypedTextCannotEndItsAttributeOrTag) {
    Page page("<servlet id=s code=\"A.class\"></servlet><object id=o></object>");
    eDom::ServletParams servlet(page.byId(L"s"));
    TestList rows;
    editList(servlet, rows, [](TestList& l) {
        l.DeleteAllItems();
        l.addItem(L"x\"><b>", L"1", -1);         // not a name: not written
        l.addItem(L"ok", L"\" onload=\"evil", -1);  // a value stays a value
    });
    eDom::ObjectParams params(page.byId(L"o"));
    TestList list;
    editList(params, list, [](TestList& l) { l.addItem(L"a", L"</object><script>", -1); });

    // Parsing the saved text again shows what the markup now means. The servlet has only code and
    // ok, and ok's value holds the quote characters as text. The PARAM is still a child of o, and
    // no script element exists.
    Page reread(page.save());
    Element* s = reread.nth(L"servlet");
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(eDom::GetAllAttrNames(s), (std::vector<std::wstring>{L"code", L"ok"}));
    EXPECT_EQ(s->getAttribute(L"ok"), L"\" onload=\"evil");
    Element* param = reread.nth(L"param");
    ASSERT_NE(param, nullptr);
    EXPECT_EQ(param->getParentNode(), reread.byId(L"o"));
    EXPECT_EQ(reread.nth(L"script"), nullptr) << page.save();
}
