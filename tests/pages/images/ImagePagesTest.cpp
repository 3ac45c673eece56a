// The image pages on a fixture page: what they show, what OK writes and
// what they refuse; the natural size read from real picture files.

#include <gtest/gtest.h>

#include "pages/html/images/ObjPropPageImg.h"
#include "platform/dom/Element.h"
#include "platform/services/CZelStyleStatic.h"
#include "platform/services/witImage.h"
#include "resources/ids/images.h"
#include "tests/support/PagesFixture.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/UserActions.h"

using zeltest::FixturePage;
using zeltest::pagesImgData;

namespace {

// Exercises the image property pages and the decoder behind their natural-size button. Most tests
// load images.html into a FixturePage. They either inspect an element by id to read control state
// without writing, or edit it (or run a fresh eBook over an element reached with nth) to replay
// scripted actions. After an edit they compare save() with originalWith(from, to), which names the
// only text allowed to change. messages() gathers what the pages told the user, and unchanged()
// confirms that a refused or cancelled edit left the loaded document as it was. Some tests build
// their page from inline HTML instead of a fixture file.
TEST(ImageDecoder, ReadsTheSizeOfEachFormatAndNothingElse) {
    struct Case {
        const char* file;
        bool ok;
        int width, height;
    } cases[] = {
        {"photo.png", true, 37, 21}, {"photo.jpg", true, 64, 48}, {"icon.gif", true, 9, 5},
        {"broken.png", false, -1, -1}, {"images.html", false, -1, -1}, {"missing.png", false, -1, -1},
    };
    // Each file gets its own witImage. A failed read must leave both sizes at -1, whether the file
    // is corrupt, is not a picture at all, or does not exist.
    for (const Case& c : cases) {
        witImage image;
        EXPECT_EQ(image.read(CString((pagesImgData() / c.file).wstring())), c.ok) << c.file;
        EXPECT_EQ(image.width(), c.width) << c.file;
        EXPECT_EQ(image.height(), c.height) << c.file;
    }
    // A truncated header is no image.
    std::string png = zeltest::readFixture("photo.png");
    witImage cut;
    // Only the first 12 bytes of a valid PNG are passed in memory. That is too few for a size, so
    // the read fails and the width stays at -1.
    EXPECT_FALSE(cut.read(png.data(), 12));
    EXPECT_EQ(cut.width(), -1);
}

TEST(ImagePage, NumberRange) {
    struct Case {
        const wchar_t* text;
        int minimum;
        int refusedWith;  // -1: accepted
    } cases[] = {
        {L"", 1, -1},    {L"1", 1, -1},      {L"9999", 1, -1},  {L"10000", 1, 1}, {L"0", 1, 1},
        {L"0", 0, -1},   {L"00", 0, 0},      {L"abc", 0, 0},    {L"50%", 1, -1},  {L"-3", 0, 0},
        {L"12px", 0, -1}, {L"99999999999999", 0, 0},
    };
    // rangeError returns -1 when the text is accepted, and otherwise returns the lower bound of
    // the range it refuses against. For example, "0" with minimum 1 gives 1, "0" with minimum 0 is
    // accepted, and "00" with minimum 0 gives 0. Empty text and texts with a trailing "%" or "px"
    // pass. Letters, a minus sign and a digit string too long to fit are refused.
    for (const Case& c : cases)
        EXPECT_EQ(CZelObjPropPageImg::rangeError(c.text, c.minimum), c.refusedWith)
            << CString(c.text).toUtf8() << " min " << c.minimum;
}

TEST(ImagePage, ShowsTheElement) {
    FixturePage page("images.html");
    page.inspect(L"logo", [](CDialog& d) {
        auto text = [&](int id) { return zel::user::findControl(d, id)->windowText(); };
        EXPECT_EQ(text(IDC_IMG_SRC), L"photo.png");
        EXPECT_EQ(text(IDC_IMG_ALT), L"old text");
        EXPECT_EQ(text(IDC_IMG_WIDTH), L"10");
        EXPECT_EQ(text(IDC_IMG_HEIGHT), L"10");
        // ALIGN "center" is none of the image's alignments.
        CString none;
        // The expected text is loaded from the same string resource the page uses, so the check
        // follows the string table rather than a literal.
        none.LoadString(IDS_ALIGN_NONE);
        EXPECT_EQ(text(IDC_IMG_ALIGN), none);
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_FLOW)->IsWindowVisible());
        // No border: the width field waits for the box.
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_BORDER)->IsWindowEnabled());
        // Without the option the title box is not offered.
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_TITLE_FROM_ALT)->IsWindowVisible());
        // The style sheets set the border and the width of this image.
        auto* border = dynamic_cast<CZelStyleStatic*>(zel::user::findControl(d, IDC_IMG_STYLE_BORDER));
        auto* width = dynamic_cast<CZelStyleStatic*>(zel::user::findControl(d, IDC_IMG_STYLE_WIDTH));
        auto* height = dynamic_cast<CZelStyleStatic*>(zel::user::findControl(d, IDC_IMG_STYLE_HEIGHT));
        auto* align = dynamic_cast<CZelStyleStatic*>(zel::user::findControl(d, IDC_IMG_STYLE_ALIGN));
        // An ASSERT inside the lambda returns from the lambda only. When a control is missing or
        // has another type, the dereferences below are skipped rather than crashing.
        ASSERT_TRUE(border && width && height && align);
        EXPECT_TRUE(border->IsWindowVisible());
        EXPECT_TRUE(width->IsWindowVisible());
        EXPECT_TRUE(align->IsWindowVisible());  // float: left
        // Only the height indicator stays hidden, because nothing in the style sheets sets this
        // image's height.
        EXPECT_FALSE(height->IsWindowVisible());
        // The tooltip names both the value and the rule's selector that supplies it.
        EXPECT_EQ(width->tooltipText(), L"width: 120px (p > #logo)");
    });
}

TEST(ImagePage, WritesOnlyTheTouchedFields) {
    FixturePage page("images.html");
    // The action text is itself quoted, with backslash escapes, so that the field receives an
    // apostrophe and two double quotes.
    ASSERT_TRUE(page.edit(L"logo", {"set IDC_IMG_ALT \"it's \\\"quoted\\\"\"", "set IDC_IMG_WIDTH 37", "ok"}));
    // The text cannot end its attribute early, whatever quotes it has.
    EXPECT_EQ(page.save(), page.originalWith("alt='old text'  width=10", "alt=\"it's &quot;quoted&quot;\"  width=37"));
    zeltest::HostPage reread(page.save());
    // Parsing the saved text again, getAttribute still returns &quot; in the value, so the stored
    // form is what reads back.
    EXPECT_EQ(reread.byId(L"logo")->getAttribute(L"ALT"), L"it's &quot;quoted&quot;");
}

TEST(ImagePage, NaturalSizeAndResetSize) {
    FixturePage page("images.html");
    // The natural size comes from reading photo.png, whose 37 by 21 size the decoder test above
    // checks.
    ASSERT_TRUE(page.edit(L"logo", {"click IDC_IMG_NATURAL_SIZE", "ok"}));
    EXPECT_EQ(page.byId(L"logo")->getAttribute(L"WIDTH"), L"37");
    EXPECT_EQ(page.byId(L"logo")->getAttribute(L"HEIGHT"), L"21");

    FixturePage reset("images.html");
    ASSERT_TRUE(reset.edit(L"logo", {"click IDC_IMG_RESET_SIZE", "ok"}));
    // Resetting the size removes both attributes together with the spaces in front of them, not
    // just their values.
    EXPECT_EQ(reset.save(), reset.originalWith("  width=10 height=\"10\"", ""));
}

TEST(ImagePage, AnImageThatCannotBeReadKeepsItsSize) {
    FixturePage page(
        "<html><body><img id=i src=\"broken.png\" width=5 height=6><img id=j src=\"nothing-here.png\"></body></html>",
        "page.html", {});
    ASSERT_TRUE(page.edit(L"i", {"click IDC_IMG_NATURAL_SIZE", "ok"}));
    ASSERT_TRUE(page.edit(L"j", {"click IDC_IMG_NATURAL_SIZE", "ok"}));
    // Neither element gains or loses size attributes. This holds for j too, which had no size to
    // begin with.
    EXPECT_TRUE(page.unchanged());
}

TEST(ImagePage, RefusesNumbersOutOfRange) {
    struct Case {
        const char* field;
        const char* text;
        const char* message;
    } cases[] = {
        {"IDC_IMG_WIDTH", "10000", "1 から 9999 までの数値を入力してください。"},
        {"IDC_IMG_HEIGHT", "0", "1 から 9999 までの数値を入力してください。"},
        {"IDC_IMG_HSPACE", "x", "0 から 9999 までの数値を入力してください。"},
        {"IDC_IMG_VSPACE", "-1", "0 から 9999 までの数値を入力してください。"},
    };
    // A fresh page for each case keeps messages() limited to that case's single refusal.
    for (const Case& c : cases) {
        FixturePage page("images.html");
        // The refused OK leaves the dialog open, so the final "cancel" is what closes it, and edit
        // then returns false.
        EXPECT_FALSE(page.edit(L"logo", {std::string("set ") + c.field + " " + c.text, "ok", "cancel"})) << c.field;
        EXPECT_EQ(page.messages(), std::vector<std::string>{c.message}) << c.field;
        EXPECT_TRUE(page.unchanged()) << c.field;
    }
}

TEST(ImagePage, AlignmentAndFloatBoxesGoTogether) {
    FixturePage page("images.html");
    page.inspect(L"logo", [](CDialog& d) {
        // Ticking float-right moves the alignment list to entry 5 and shows the flow control,
        // which starts hidden on this image.
        zel::user::setCheck(*zel::user::findControl(d, IDC_IMG_FLOAT_RIGHT), true);
        EXPECT_EQ(dynamic_cast<CComboBox*>(zel::user::findControl(d, IDC_IMG_ALIGN))->GetCurSel(), 5);
        EXPECT_TRUE(zel::user::findControl(d, IDC_IMG_FLOW)->IsWindowVisible());
        // In the other direction, choosing alignment entry 4 ticks float-left and clears
        // float-right, so the two controls never disagree.
        EXPECT_EQ(zel::user::choose(*zel::user::findControl(d, IDC_IMG_ALIGN), 4), "");
        EXPECT_EQ(static_cast<CButton*>(zel::user::findControl(d, IDC_IMG_FLOAT_LEFT))->GetCheck(), BST_CHECKED);
        EXPECT_EQ(static_cast<CButton*>(zel::user::findControl(d, IDC_IMG_FLOAT_RIGHT))->GetCheck(), BST_UNCHECKED);
    });
    ASSERT_TRUE(page.edit(L"logo", {"check IDC_IMG_FLOAT_LEFT", "ok"}));
    // The second edit works on the page as the first edit left it. Both results are still compared
    // with the original text.
    EXPECT_EQ(page.save(), page.originalWith("align=center", "align=left"));
    ASSERT_TRUE(page.edit(L"logo", {"uncheck IDC_IMG_FLOAT_LEFT", "ok"}));
    // Unticking the float removes the align attribute entirely, including its leading space.
    EXPECT_EQ(page.save(), page.originalWith(" align=center", ""));
}

TEST(ImagePage, BorderBox) {
    FixturePage page("images.html");
    // BORDER "0": ticking the box offers a width of 2.
    Element* second = page.nth(L"img", 1);
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(second), nullptr, true);
    // The second image has border="0", so ticking the box writes the offered width of 2.
    ASSERT_TRUE(page.run(book, {"check IDC_IMG_BORDER_ON", "ok"}));
    EXPECT_EQ(second->getAttribute(L"BORDER"), L"2");
    eAttr::Ai::eBook again(&page.adapter, zeltest::HostPage::rangeOf(second), nullptr, true);
    ASSERT_TRUE(page.run(again, {"uncheck IDC_IMG_BORDER_ON", "ok"}));
    // Unticking again gives back exactly the original text, so the attribute returns to "0" with
    // its quotes.
    EXPECT_EQ(page.save(), page.original);
}

TEST(ImagePage, TitleFromAlternativeText) {
    FixturePage page("images.html", zeltest::withOptions({{"image.title-from-alt", "yes"}}));
    // With the option on, OK alone copies the ALT text into TITLE.
    ASSERT_TRUE(page.edit(L"logo", {"ok"}));
    EXPECT_EQ(page.byId(L"logo")->getAttribute(L"TITLE"), L"old text");
}

TEST(ImagePage, MissingAlternativeTextAsksFirst) {
    FixturePage page("images.html", zeltest::withOptions({{"image.alt-warning", "yes"}}));
    // "answer no" to the warning keeps the dialog open, and "cancel" then closes it without
    // writing anything.
    EXPECT_FALSE(page.edit(L"logo", {"set IDC_IMG_ALT \"\"", "ok", "answer no", "cancel"}));
    EXPECT_EQ(page.messages(), std::vector<std::string>{"代替テキストが指定されていませんが、よろしいですか？"});
    EXPECT_TRUE(page.unchanged());
    EXPECT_TRUE(page.edit(L"logo", {"set IDC_IMG_ALT \"\"", "ok", "answer yes"}));
    // Once confirmed, an empty alternative text removes the attribute together with its leading
    // space instead of writing alt="".
    EXPECT_EQ(page.save(), page.originalWith(" alt='old text'", ""));
}

TEST(ImageMapPage, ShowsAndWrites) {
    FixturePage page("images.html");
    Element* second = page.nth(L"img", 1);
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(second), nullptr, true);
    // Tab 1 is the map page. Clearing the name field and unticking ismap drop both attributes, and
    // the other attributes keep their original quoting.
    ASSERT_TRUE(page.run(book, {"tab 1", "uncheck IDC_IMG1_ISMAP", "set IDC_IMG1_NAME \"\"", "ok"}));
    EXPECT_EQ(page.save(), page.originalWith("<img src=\"icon.gif\" name=\"second\" border=\"0\" hspace=4 ismap>",
                                             "<img src=\"icon.gif\" border=\"0\" hspace=4>"));
}

TEST(ImageMapPage, ARolloverKeepsItsName) {
    FixturePage page("images.html");
    Element* roll = page.nth(L"img", 2);
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(roll), nullptr, true);
    page.runWith(book, [](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        ASSERT_NE(sheet, nullptr);
        // The map page must be made active before its controls are read.
        sheet->SetActivePage(1);
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG1_NAME)->IsWindowEnabled());
        EXPECT_TRUE(zel::user::findControl(d, IDC_IMG1_USEMAP)->IsWindowEnabled());
    });
    // The name it keeps is no clash with itself: the page still applies.
    eAttr::Ai::eBook edit(&page.adapter, zeltest::HostPage::rangeOf(roll), nullptr, true);
    // A usemap edit on this image applies with no message, even though its name field stays
    // disabled.
    ASSERT_TRUE(page.run(edit, {"tab 1", "set IDC_IMG1_USEMAP #m", "ok"}));
    EXPECT_TRUE(page.messages().empty());
    EXPECT_EQ(page.save(), page.originalWith("<img src=\"photo.jpg\" name=\"roll\">",
                                             "<img src=\"photo.jpg\" name=\"roll\" usemap=\"#m\">"));
}

TEST(ImageMapPage, AsksAboutANameThatIsNoId) {
    FixturePage page("images.html");
    Element* second = page.nth(L"img", 1);
    eAttr::Ai::eBook book(&page.adapter, zeltest::HostPage::rangeOf(second), nullptr, true);
    // Cancelling the question about the name keeps the dialog open, and the final "cancel" closes
    // it without writing.
    EXPECT_FALSE(page.run(book, {"tab 1", "set IDC_IMG1_NAME \"2 words\"", "ok", "answer cancel", "cancel"}));
    ASSERT_EQ(page.messages().size(), 1u);
    EXPECT_TRUE(page.unchanged());
    eAttr::Ai::eBook again(&page.adapter, zeltest::HostPage::rangeOf(second), nullptr, true);
    // When the question is answered ok, the name is stored exactly as typed, including the space.
    EXPECT_TRUE(page.run(again, {"tab 1", "set IDC_IMG1_NAME \"2 words\"", "ok", "answer ok"}));
    EXPECT_EQ(second->getAttribute(L"NAME"), L"2 words");
}

}  // namespace

namespace {

TEST(ImagePage, ChoosesAPictureRelativeToThePage) {
    FixturePage page("images.html");
    std::string chosen = (pagesImgData() / "icon.gif").string();
    // The chosen file is given as a full path. The source is written as just the file name, which
    // is the form of a path relative to the page in the same data folder.
    ASSERT_TRUE(page.edit(L"logo", {"click IDC_IMG_BROWSE", "file \"" + chosen + "\"", "ok"}));
    EXPECT_EQ(page.save(), page.originalWith("SRC=\"photo.png\"", "SRC=\"icon.gif\""));
    // A declined chooser leaves the source as it is.
    ASSERT_TRUE(page.edit(L"logo", {"click IDC_IMG_BROWSE", "file", "ok"}));
    EXPECT_EQ(page.byId(L"logo")->getAttribute(L"SRC"), L"icon.gif");
}

TEST(ImagePage, AnOddValueInADisabledFieldDoesNotBlockTheRest) {
    // HSPACE is no attribute of strict documents, so its field is disabled;
    // a border that is off keeps its width field disabled too.
    FixturePage page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
                     "<html><body><p><img id=i src=\"photo.png\" alt=\"\" hspace=\"x\"></p></body></html>",
                     "strict.html", {});
    // The invalid hspace value sits in a field that is disabled for strict documents, so it is not
    // checked and does not stop OK.
    ASSERT_TRUE(page.edit(L"i", {"set IDC_IMG_ALT new", "ok"}));
    EXPECT_TRUE(page.messages().empty());
    EXPECT_EQ(page.save(), page.originalWith("alt=\"\"", "alt=\"new\""));

    FixturePage border("<html><body><p><img id=i src=\"photo.png\" alt=\"a\" border=\"none\"></p></body></html>",
                       "border.html", {});
    // In the same way, border="none" sits in a width field that stays disabled while the border
    // box is off, so OK still applies.
    ASSERT_TRUE(border.edit(L"i", {"set IDC_IMG_ALT b", "ok"}));
    EXPECT_EQ(border.save(), border.originalWith("alt=\"a\"", "alt=\"b\""));
}

TEST(ImagePage, StrictDocumentsOfferOnlyWhatTheyDefine) {
    FixturePage page("<!DOCTYPE HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\">\n"
                     "<html><body><p><img id=i src=\"photo.png\" alt=\"\"></p></body></html>",
                     "strict.html", {});
    // Under the strict 4.01 doctype, the width field stays enabled while alignment, float, hspace
    // and border are disabled.
    page.inspect(L"i", [](CDialog& d) {
        EXPECT_TRUE(zel::user::findControl(d, IDC_IMG_WIDTH)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_ALIGN)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_FLOAT_LEFT)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_HSPACE)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_IMG_BORDER_ON)->IsWindowEnabled());
    });
}

}  // namespace
