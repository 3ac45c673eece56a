// The pages of the dynamic elements on a fixture page: which page each
// element gets, the attributes written after an edit, the loop range dialog
// and its check, and the dynamic mark.

#include <gtest/gtest.h>

#include "framework/PageDispatch.h"
#include "pages/dynamic/LoopVariables.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/dynamic.h"
#include "tests/support/FamilyPagesFixture.h"
#include "toolkit/CPropertyPage.h"
#include "toolkit/UserActions.h"

using zeltest::FamilyPage;

namespace {

// Loads dynamic.jsp from the pages_dynamic fixtures.
struct DynamicPage : FamilyPage {
    DynamicPage() : FamilyPage("pages_dynamic", "dynamic.jsp") {}

    // Opens a sheet on the n-th element with the tag, counting from 0, and runs the actions. A
    // missing element records a failure and returns false without opening anything.
    bool editNth(const wchar_t* tag, int n, const std::vector<std::string>& actions) {
        Element* el = nth(tag, n);
        EXPECT_NE(el, nullptr);
        if (!el)
            return false;
        eAttr::Ai::eBook book(&adapter, rangeOf(el), nullptr, true);
        return run(book, actions);
    }
};

// The first element of each dynamic tag must get exactly one dialog page, with its own template
// and title.
TEST(DynamicPages, EachElementGetsItsPage) {
    DynamicPage page;
    struct Case {
        const wchar_t* tag;
        int titleId;
        UINT templateId;
    } cases[] = {
        {L"zel:text", IDS_TITLE_DYN_TEXT, IDD_DYN_TEXT},
        {L"zel:loop", IDS_TITLE_DYN_LOOP, IDD_DYN_LOOP},
        {L"zel:property", IDS_TITLE_DYN_PROPERTY, IDD_DYN_PROP},
    };
    PvcServant servant(page.adapter.getDocUtil(), true);
    eAttr::Ai::PageArgs args{&page.adapter, &servant};
    for (const Case& c : cases) {
        std::string name = CString(c.tag).toUtf8();
        auto logical = eAttr::Ai::makeDispatchedPage(args, zeltest::HostPage::rangeOf(page.nth(c.tag)));
        ASSERT_NE(logical, nullptr) << name;
        eAttr::Ai::DialogPageList list;
        logical->appendDialogPages(list);
        ASSERT_EQ(list.size(), 1u) << name;
        EXPECT_EQ(list[0]->templateId(), c.templateId) << name;
        EXPECT_EQ(logical->titleId, c.titleId) << name;
    }
}

TEST(DynamicPages, ShowTheElementAndTheLoopItSitsIn) {
    DynamicPage page;
    Element* prop = page.nth(L"zel:property");
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(prop), nullptr, true);
    // The sheet for the first zel:property shows its PROPERTY value and its design-time text.
    page.runWith(book, [](CDialog& d) {
        EXPECT_EQ(zel::user::findControl(d, IDC_DYN_PROPERTY)->windowText(), L"item.name");
        EXPECT_EQ(zel::user::findControl(d, IDC_DYN_AUTHORTIME_TEXT)->windowText(), L"商品名");
    });
}

struct EditCase {
    const char* name;
    const wchar_t* tag;
    int n;
    std::vector<std::string> actions;
    const char* from;
    const char* to;
};

// In these cases, unticking a box removes its attribute even though its text stays in the field. A
// range size of 0 is accepted, and a loop with no size gets 10 from the range dialog. A
// single-quoted attribute keeps its quotes, and new ones are appended double-quoted.
TEST(DynamicPages, EditsWriteTheirAttributes) {
    const EditCase cases[] = {
        {"a loop's property", L"zel:loop", 0, {"set IDC_DYN_PROPERTY shop.products", "ok"},
         "LOOPPROPERTY=\"shop.items\"", "LOOPPROPERTY=\"shop.products\""},
        {"the prefix unticked goes though its text stays", L"zel:loop", 0, {"uncheck IDC_DYN_USE_VARPREFIX", "ok"},
         " VARPREFIX=\"item\"", ""},
        {"a range size of 0 is taken", L"zel:loop", 0, {"click IDC_DYN_RANGE", "set IDC_RANGE_SIZE 0", "ok", "ok"},
         "LOOPRANGESIZE=\"5\"", "LOOPRANGESIZE=\"0\""},
        {"the set size unticked goes though its text stays", L"zel:loop", 0,
         {"click IDC_DYN_RANGE", "uncheck IDC_RANGE_SET_SIZE", "ok", "ok"}, " LOOPSETSIZEVARIABLE=\"total\"", ""},
        {"a loop without a size gets 10 from the range dialog", L"zel:loop", 1, {"click IDC_DYN_RANGE", "ok", "ok"},
         "<zel:loop LOOPPROPERTY=\"shop.news\">", "<zel:loop LOOPPROPERTY=\"shop.news\" LOOPRANGESIZE=\"10\">"},
        {"a text's delimiters", L"zel:text", 0,
         {"set IDC_DYN_DELIMITER ／", "set IDC_DYN_LASTDELIMITER \"\"", "ok"},
         "DELIMITER=\"、\" LASTDELIMITER=\"、そして\"", "DELIMITER=\"／\""},
        // No collection: the loop settings go, the range stays as set.
        {"a text's loop property cleared", L"zel:text", 0,
         {"set IDC_DYN_PROPERTY \"\"", "click IDC_DYN_RANGE", "set IDC_RANGE_SIZE 2", "ok", "ok"},
         "<zel:text LOOPPROPERTY=\"shop.colors\" VARPREFIX=\"c\" DELIMITER=\"、\" LASTDELIMITER=\"、そして\" "
         "DELIMITERFORTWO=\"と\" />",
         "<zel:text LOOPRANGESIZE=\"2\" />"},
        {"a prefix given", L"zel:text", 1, {"check IDC_DYN_USE_VARPREFIX", "set IDC_DYN_VARPREFIX s", "ok"},
         "<zel:text LOOPPROPERTY='shop.sizes' />", "<zel:text LOOPPROPERTY='shop.sizes' VARPREFIX=\"s\" />"},
        {"a property and its design-time text", L"zel:property", 1,
         {"set IDC_DYN_PROPERTY shop.name", "set IDC_DYN_AUTHORTIME_TEXT 店名", "ok"},
         "<zel:property PROPERTY=\"shop.owner\" />",
         "<zel:property PROPERTY=\"shop.name\" AUTHORTIMETEXT=\"店名\" />"},
        {"a property cleared", L"zel:property", 0, {"set IDC_DYN_PROPERTY \"\"", "ok"}, "PROPERTY=\"item.name\" ", ""},
    };
    // Each case loads a fresh page and edits the n-th element of its tag.
    for (const EditCase& c : cases) {
        DynamicPage page;
        EXPECT_TRUE(page.editNth(c.tag, c.n, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

TEST(RangeDialog, RefusesSizesTheServerCannotRead) {
    // Signs, fractions, spaces and trailing letters are all refused. Each size runs on its own
    // fresh page.
    for (const char* size : {"-1", "5a", "1.5", "\" 3\"", "+2"}) {
        DynamicPage page;
        // The refused OK leaves the range dialog open; cancelling it keeps the loop as it was.
        page.editNth(L"zel:loop", 0,
                     {"click IDC_DYN_RANGE", std::string("set IDC_RANGE_SIZE ") + size, "ok", "cancel", "ok"});
        // Exactly one message is shown for each bad size.
        EXPECT_EQ(page.messages(), std::vector<std::string>{"数値が正しくありません。正しい数値を入力してください。"})
            << size;
        EXPECT_TRUE(page.unchanged()) << size;
    }
}

TEST(LoopVariables, RangeSizeCheck) {
    struct Case {
        const wchar_t* text;
        bool valid;
    } cases[] = {
        {L"", true},     {L"0", true},    {L"1", true},   {L"2147483647", true}, {L"007", true},
        {L"00", false},  {L"-1", false},  {L"3a", false}, {L"1.5", false},       {L" 1", false},
        {L"+1", false},  {L"2147483648", false},
    };
    // Leading zeros pass ("007") but "00" does not. 2147483647 is the largest accepted value, and
    // one more is refused.
    for (const Case& c : cases)
        EXPECT_EQ(Zelopp::isValidRangeSize(c.text), c.valid) << CString(c.text).toUtf8();
}

TEST(LoopVariables, LoadAndSave) {
    DynamicPage page;
    Element* loop = page.nth(L"zel:loop");
    Zelopp::LoopVariables vars;
    // Reads the range variables from the first loop.
    vars.load(loop);
    EXPECT_EQ(vars.rangeStartVariable, L"from");
    EXPECT_EQ(vars.rangeSize, L"5");
    EXPECT_TRUE(vars.setSize);
    EXPECT_FALSE(vars.setCurrentSize);
    // save returns whether it changed the element. A null element also gives false.
    EXPECT_FALSE(vars.save(loop));  // as read: nothing changes
    vars.setCurrentSize = true;
    vars.setCurrentSizeVariable = L"shown";
    EXPECT_TRUE(vars.save(loop));
    // Turning on the current-size flag with a name writes LOOPSETCURRENTSIZEVARIABLE.
    EXPECT_EQ(loop->getAttribute(L"LOOPSETCURRENTSIZEVARIABLE"), L"shown");
    EXPECT_FALSE(vars.save(nullptr));
}

// The mark lives in the start tag, not among the attributes, and a page
// saved with it reads back marked.
TEST(DynamicMark, StoredInThePageNeverAnAttribute) {
    DynamicPage page;
    Element* ol = page.byId(L"plain");
    ASSERT_FALSE(ol->isDynamicElement());
    size_t attributes = ol->getAttrNodes().size();
    // SetDynamic returns true only when it adds the mark, so a second call gives false. The
    // unchanged attribute count and the empty getAttribute show the mark is not stored as an
    // attribute.
    EXPECT_TRUE(Zelopp::eDom::SetDynamic(ol));
    EXPECT_FALSE(Zelopp::eDom::SetDynamic(ol));  // already marked
    EXPECT_EQ(ol->getAttrNodes().size(), attributes);
    EXPECT_EQ(ol->getAttribute(L"zel:dynamic"), L"");
    // The saved text is parsed again to check that the mark is kept by a save. Unsetting it and
    // saving must give back the original bytes.
    zeltest::Page reloaded(page.save());
    Element* again = reloaded.byId(L"plain");
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isDynamicElement());
    EXPECT_EQ(again->getAttrNodes().size(), attributes);
    EXPECT_TRUE(Zelopp::eDom::UnsetDynamic(again));
    EXPECT_EQ(reloaded.save(), page.original);
}

}  // namespace

namespace {

// The dynamic list page: the list's loop edited on a JSP page and written by
// the list's logical page at commit.
TEST(DynamicListPage, LoopEditedOnTheListsSheet) {
    struct Case {
        const char* name;
        const wchar_t* id;
        std::vector<std::string> actions;
        const char* from;
        const char* to;
    } cases[] = {
        {"loop property emptied", L"dl1", {"tab 1", "set IDC_DYN_PROPERTY \"\"", "ok"},
         "<ul id=\"dl1\" zel:dynamic=\"true\" LOOPPROPERTY=\"shop.notes\" VARPREFIX=\"n\" LOOPRANGESIZE=\"3\" "
         "DYNAMICELEMENT=\"true\">",
         "<ul id=\"dl1\" LOOPRANGESIZE=\"3\">"},
        {"a text shown in the editor", L"dl1", {"tab 1", "check IDC_ALT_TEXT_RADIO", "set IDC_ALT_TEXT 注記の一覧", "ok"},
         "DYNAMICELEMENT=\"true\">", "DYNAMICELEMENT=\"true\" fonttext=\"注記の一覧\">"},
        {"a plain list made a loop", L"plain", {"tab 1", "set IDC_DYN_PROPERTY shop.rows", "ok"},
         "<ol id=\"plain\">", "<ol id=\"plain\" zel:dynamic=\"true\" loopproperty=\"shop.rows\">"},
    };
    // Each case loads a fresh page and edits the list by id.
    for (const Case& c : cases) {
        DynamicPage page;
        EXPECT_TRUE(page.edit(c.id, c.actions)) << c.name;
        EXPECT_EQ(page.save(), page.originalWith(c.from, c.to)) << c.name;
    }
}

}  // namespace
