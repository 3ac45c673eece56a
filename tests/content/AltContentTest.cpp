/*
 * These tests cover the alternative content of a table. Impl::AltContent is built over the Members
 * fields and one element; it reads and writes either the fontcolor/fonttext attributes or the
 * imgsrc/imgwidth/imgheight attributes. Impl::AltPart works the radios, edits, spins and colour
 * button of dialog 30300, and AltDialog hosts it. The AltDialog constructor registers the template
 * before DoModal runs. A ModalDriverScope installs a StepDriver, and each of its steps plays
 * inside the next modal loop the dialog opens.
 */
#include <gtest/gtest.h>

#include "content/AltContent.h"
#include "host/services/HostColorDlg.h"
#include "platform/domutil/eDom.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/ListDialogFixture.h"
#include "toolkit/UserActions.h"

using namespace zeltest;
namespace Impl = Zelopp::Impl;

namespace {

// alt() hands AltContent the addresses of these fields. The tests read loaded values straight from
// them and set new values here before save.
struct Members {
    bool isImage = false;
    CString color, text, src, width, height;
    Impl::AltContent alt(Element* e) { return {&isImage, &color, &text, &src, &width, &height, e}; }
};

void addAltTemplate() {
    // The static initialiser runs once per process, so the template is added only once however
    // many dialogs are built. A parse failure is reported through EXPECT_TRUE.
    static const bool added = [] {
        std::string errors;
        bool ok = zel::res::addResources(R"(
dialog 30300 popup
  caption "代替"
  size 260 120
  radio 22735 "テキスト" 7 7 60 10 group
  edit 22736 70 7 100 12
  pushbutton 22737 "色" 175 6 30 14
  radio 22738 "イメージ" 7 25 60 10
  edit 22727 70 25 100 12
  pushbutton 22728 "参照..." 175 24 40 14
  edit 22729 70 43 40 12
  spin 22730 110 43 10 12
  edit 22731 130 43 40 12
  spin 22732 170 43 10 12
  defpushbutton 1 "OK" 150 100 50 14
  pushbutton 2 "キャンセル" 203 100 50 14
end
)",
                                         "content alternative fixture", errors);
        EXPECT_TRUE(ok) << errors;
        return ok;
    }();
    (void)added;
}

/// The alternative's page: AltPart over the controls, its handlers as a page
/// runs them.
class AltDialog : public CDialog {
public:
    AltDialog() : CDialog(30300), part(this, nullptr, &m.isImage, &m.color, &m.src, &widthSpin, &heightSpin) {
        addAltTemplate();
    }
    // The base call comes first so the controls, including the spins bound in DoDataExchange, are
    // in place when initialise works on them.
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        part.initialise();
        return TRUE;
    }
    void DoDataExchange(CDataExchange* pDX) override {
        DDX_Control(pDX, 22730, widthSpin);
        DDX_Control(pDX, 22732, heightSpin);
    }

    Members m;
    CSpinButtonCtrl widthSpin, heightSpin;
    Impl::AltPart part;
    bool modified = false;

protected:
    const MessageMap* GetMessageMap() const override {
        // Both radios route to the same handler, which reads the mode back from whichever radio is
        // ticked.
        static const MessageMap map(CDialog::GetMessageMap(), {
            {BN_CLICKED, 22735, &AltDialog::OnRadio},
            {BN_CLICKED, 22738, &AltDialog::OnRadio},
            {BN_CLICKED, 22737, &AltDialog::OnColor},
        });
        return &map;
    }

private:
    void OnRadio() { part.onRadioClicked(); }
    void OnColor() {
        // modified is set only when onColorButton reports a change, so a cancelled chooser leaves
        // it false.
        if (part.onColorButton())
            modified = true;
    }
};

bool textControlsOn(CDialog& d) { return enabled(d, 22736) && enabled(d, 22737); }
// Ids 22727 to 22732 are the image-side controls: the source edit, its browse button, and the
// width and height edits with their spins.
bool imageControlsOn(CDialog& d) {
    for (int id = 22727; id <= 22732; ++id)
        if (!enabled(d, id))
            return false;
    return true;
}
// This is not the negation of imageControlsOn. It needs every image control disabled, while a mix
// of enabled and disabled controls fails both checks.
bool imageControlsOff(CDialog& d) {
    for (int id = 22727; id <= 22732; ++id)
        if (enabled(d, id))
            return false;
    return true;
}

}  // namespace

TEST(AltContent, LoadDecidesTheKindAndSaveWritesOnlyIt) {
    struct Case {
        const char* attrs;
        bool image;
        const char* members;  // color|text|src|width|height as loaded
        bool savedAsIs;       // saving what was loaded leaves the page alone
    } cases[] = {
        {"fontcolor=red fonttext=\"休業中\"", false, "red|休業中|||", true},
        {"imgsrc=a.gif imgwidth=10 imgheight=20", true, "||a.gif|10|20", true},
        {"fontcolor=red imgsrc=a.gif", false, "red||||", false},
        {"fonttext=\"休業中\" imgsrc=a.gif", true, "||a.gif||", false},
        // A text saved without a colour stays a text.
        {"fonttext=\"休業中\"", false, "|休業中|||", true},
        {"", true, "||||", true},
    };
    for (const Case& c : cases) {
        std::string source = std::string("<table id=t ") + c.attrs + "></table>";
        Page page(source);
        Members m;
        // text is preset to "typed" so the test can tell whether load wrote it. For example,
        // "fontcolor=red imgsrc=a.gif" loads as text kind with text untouched, which shows as
        // "red||||". Saving then drops imgsrc, so the page changes. With no attributes at all, the
        // kind is image and every field is empty.
        m.text = L"typed";
        Impl::AltContent alt = m.alt(page.byId(L"t"));
        alt.load();
        EXPECT_EQ(m.isImage, c.image) << c.attrs;
        std::wstring loaded = m.color.str() + L"|" + (m.text == L"typed" ? L"" : m.text.str()) + L"|" + m.src.str() +
                              L"|" + m.width.str() + L"|" + m.height.str();
        EXPECT_EQ(loaded, CString::fromUtf8(c.members).str()) << c.attrs;
        // Saved as loaded, only the attributes of the other kind go.
        m.text = m.text == L"typed" ? CString() : m.text;
        alt.save();
        EXPECT_EQ(page.unchanged(), c.savedAsIs) << c.attrs << "\n" << page.save();
    }
}

TEST(AltContent, SwitchingKindAndRemovingAll) {
    Page page("<table id=t fontcolor=red fonttext=x></table>");
    Members m;
    Impl::AltContent alt = m.alt(page.byId(L"t"));
    alt.load();
    m.isImage = true;
    m.src = L"b.png";
    m.width = L"5";
    // The font attributes go and only the non-empty image fields are written; height is empty, so
    // no imgheight appears.
    alt.save();
    EXPECT_EQ(page.save(), "<table id=t imgsrc=\"b.png\" imgwidth=\"5\"></table>");
    alt.removeAll();
    EXPECT_EQ(page.save(), "<table id=t></table>");
    alt.clearAll();
    EXPECT_TRUE(m.src.IsEmpty() && m.width.IsEmpty());
}

TEST(AltPart, RadiosEnableTheirControls) {
    AltDialog dialog;
    dialog.m.isImage = true;
    StepDriver driver({[&](CDialog& d) {
        EXPECT_EQ(d.IsDlgButtonChecked(22738), BST_CHECKED);
        EXPECT_TRUE(imageControlsOn(d));
        EXPECT_FALSE(enabled(d, 22736) || enabled(d, 22737));
        int lo = 0, hi = 0;
        dialog.widthSpin.GetRange32(lo, hi);
        EXPECT_EQ(hi, 9999);

        // Ticking the text radio turns isImage off and swaps which group is enabled.
        act(zel::user::setCheck(*d.GetDlgItem(22735), true));
        EXPECT_FALSE(dialog.m.isImage);
        EXPECT_TRUE(textControlsOn(d));
        EXPECT_TRUE(imageControlsOff(d));

        dialog.part.disableAll();
        EXPECT_FALSE(enabled(d, 22735) || enabled(d, 22738) || textControlsOn(d));
        dialog.part.enableAll();
        EXPECT_TRUE(enabled(d, 22735) && enabled(d, 22738) && textControlsOn(d));
        // Neither radio ticked: the mode stays and the enabling follows it.
        d.CheckDlgButton(22735, BST_UNCHECKED);
        EXPECT_EQ(dialog.part.modeFromRadios(), Impl::AltPart::kNoMode);
        // With neither radio ticked, onRadioClicked keeps the current mode (text here) and enables
        // that mode's controls.
        dialog.part.onRadioClicked();
        EXPECT_FALSE(dialog.m.isImage);
        EXPECT_TRUE(textControlsOn(d));
    }});
    zel::ModalDriverScope scope(&driver);
    dialog.DoModal();
}

TEST(AltPart, ColourButtonChangesTheColourText) {
    // The shared list is emptied first so that its front afterwards is the colour chosen in this
    // test.
    host::usedColors().clear();
    AltDialog dialog;
    dialog.m.color = L"#FF0000";
    StepDriver driver({
        [&](CDialog& d) {
            EXPECT_EQ(dialog.part.colorButton().GetColor(), RGB(255, 0, 0));
            // The first click opens the chooser that the second step plays. That step sees
            // #FF0000, types "lime" and presses OK, so the colour becomes #00FF00.
            act(zel::user::click(*d.GetDlgItem(22737)));  // the chooser is the next step
            EXPECT_TRUE(dialog.modified);
            EXPECT_EQ(dialog.m.color, L"#00FF00");
            dialog.modified = false;
            act(zel::user::click(*d.GetDlgItem(22737)));  // cancelled
            EXPECT_FALSE(dialog.modified);
            EXPECT_EQ(dialog.m.color, L"#00FF00");
        },
        [&](CDialog& chooser) {
            EXPECT_EQ(chooser.GetDlgItem(25210)->windowText(), L"#FF0000");
            act(zel::user::setText(*chooser.GetDlgItem(25210), L"lime"));
            act(zel::user::pressButton(chooser, IDOK));
        },
        [&](CDialog& chooser) { act(zel::user::pressButton(chooser, IDCANCEL)); },
    });
    zel::ModalDriverScope scope(&driver);
    dialog.DoModal();
    // Three steps in all: the dialog, the accepted chooser and the cancelled one.
    EXPECT_EQ(driver.played(), 3u);
    ASSERT_FALSE(host::usedColors().empty());
    EXPECT_EQ(host::usedColors().front(), RGB(0, 255, 0));
}
