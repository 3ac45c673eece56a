/*
 * Drives the content field widgets through modal dialogs run by a scripted user, then checks the
 * fields they filled and the modified flag. The widgets covered are the file buttons, the
 * browser-address button, the bean-property buttons, the bean combo and the icon preview.
 * HostedPage writes a parsed page into a temporary site and opens it in the reference host, so the
 * widgets resolve paths and bean types against that site. play installs a modal driver that reads
 * text script lines. StepDriver instead takes callbacks that receive the open dialog.
 */
#include <gtest/gtest.h>

#include "content/BeanCombo.h"
#include "content/CZelIconStatic.h"
#include "content/FileButton.h"
#include "content/GetUrlButton.h"
#include "content/PropButton.h"
#include "content/TextObject.h"
#include "host/adapter/HostAdapter.h"
#include "host/adapter/HostServices.h"
#include "host/domutil/DocumentContext.h"
#include "host/services/ContentServices.h"
#include "host/services/HostFiles.h"
#include "platform/services/CZelBeanPropDlg.h"
#include "tests/content/ContentFixture.h"
#include "tests/content/ListDialogFixture.h"
#include "tests/content/SiteFixture.h"
#include "tests/content/WidgetDialogFixture.h"
#include "toolkit/ScriptedUser.h"
#include "toolkit/UserActions.h"

using namespace zeltest;
namespace Impl = Zelopp::Impl;
namespace fs = std::filesystem;

namespace {

// Bean descriptions, written into the site as javatypes.txt. Each property line gives a name, a
// type and an r or rw flag. The tests expect Cart to list three properties with items the only
// collection, and Person to list one.
const char kBeans[] =
    "class com.example.Cart\n"
    "  property total int r\n"
    "  property items java.util.List<com.example.Item> rw\n"
    "  property owner com.example.Person r\n"
    "class com.example.Person\n"
    "  property name java.lang.String rw\n";

/// A page saved as page.html at the root of a site, open in the reference
/// host with its services.
struct HostedPage {
    // Members are built in declaration order: the site first, then the page, services and adapter,
    // so the adapter gets a parsed document and the settings. The page is then written to disk and
    // the document is bound to that path, so site-relative choices resolve against it.
    explicit HostedPage(std::string_view source, bool alternate = false)
        : page(source), services(settingsWith(alternate)), adapter(page.doc.get(), services.settings()) {
        site.write("page.html", std::string(source));
        host::setDocumentLocation(page.doc.get(), site.path("page.html"));
    }
    // The document is unbound from its location and from the host here, in the destructor body,
    // which runs before any member, the page among them, is destroyed.
    ~HostedPage() {
        host::forgetDocumentLocation(page.doc.get());
        host::forgetDocument(page.doc.get());
    }
    static host::HostSettings settingsWith(bool alternate) {
        host::HostSettings s;
        s.alternate = alternate;
        return s;
    }
    // Writes straight into the host settings' options; the browser-address test sets browser.url
    // this way.
    void setOption(const std::string& key, const std::string& value) { services.settings().options[key] = value; }

    TempSite site;
    Page page;
    host::HostServices services;
    host::ContentServices content;
    host::HostAdapter adapter;
};

/// Runs dialog with the scripted user playing lines; the user for inspection.
std::unique_ptr<zel::ScriptedUser> play(CDialog& dialog, const std::vector<std::string>& lines) {
    // Every line is parsed before the run. A line that cannot be parsed fails the test, but the
    // dialog still runs with the remaining lines.
    auto user = std::make_unique<zel::ScriptedUser>();
    for (const std::string& line : lines) {
        std::string error;
        EXPECT_TRUE(user->addAction(line, error)) << line << ": " << error;
    }
    // While the scope lives, DoModal plays the user's actions instead of waiting for input. Errors
    // the user met are reported as failures once the dialog closes.
    zel::ModalDriverScope scope(user.get());
    dialog.DoModal();
    for (const std::string& e : user->errors())
        ADD_FAILURE() << e;
    return user;
}

// Wraps the path in double quotes for the file line of the script.
std::string quoteArg(const fs::path& p) { return "\"" + p.string() + "\""; }

}  // namespace

// --- File buttons ---

TEST(FileButtons, ChosenFilesFillTheirFields) {
    // A file in a second temporary folder gives a chooser answer that lies outside the hosted
    // site.
    TempSite outside;
    fs::path far = outside.write("far/b.png");
    struct Case {
        const char* name;
        bool image;            // the image button, else the page button
        bool alternate;        // the host's alternate mode
        std::string chosen;    // what the user picks ("" cancels); site-relative unless absolute
        std::string expected;  // the field afterwards
    } cases[] = {
        {"image in the site", true, false, "images/a.png", "images/a.png"},
        {"image outside the site", true, false, far.string(), "file://" + far.string()},
        {"bitmap converted", true, false, "images/c.bmp", "images/c.png"},
        {"page", false, false, "docs/p.html", "docs/p.html"},
        {"page in the alternate mode", false, true, "docs/p.html", "/docs/p.html"},
        {"image in the alternate mode", true, true, "images/a.png", "images/a.png"},
        {"cancelled", true, false, "", "old"},
    };
    // Each case gets a fresh site and page, so a file converted or written in one case never
    // appears in another.
    for (const Case& c : cases) {
        HostedPage hosted("<html><body><img src=old></body></html>", c.alternate);
        hosted.site.write("images/a.png");
        // The bitmap must be real because the image button converts .bmp files to .png. The
        // expected field c.png is free in this site.
        hosted.site.write("images/c.bmp", bitmapBytes());
        hosted.site.write("docs/p.html");

        WidgetDialog dialog;
        dialog.image = dialog.page = L"old";
        // The text objects point at the dialog members. A button therefore writes the member, and
        // the UpdateData(FALSE) that follows the press shows it.
        Impl::MyTextObject imageText(&dialog.image), pageText(&dialog.page);
        Impl::FButtonImage imageButton(&hosted.adapter, &imageText, &dialog);
        Impl::FButtonHtml pageButton(&hosted.adapter, &pageText, &dialog);
        dialog.press[WidgetIds::kImageButton] = [&] { return imageButton.press(); };
        dialog.press[WidgetIds::kPageButton] = [&] { return pageButton.press(); };

        // Relative choices become absolute paths inside the site. An empty choice stays empty, and
        // an absolute one, the far file, is kept as given.
        std::string path = c.chosen.empty() || c.chosen[0] == '/' ? c.chosen : hosted.site.path(c.chosen).string();
        play(dialog, {c.image ? "click 30202" : "click 30204", path.empty() ? "file" : "file " + quoteArg(path), "ok"});

        CString& field = c.image ? dialog.image : dialog.page;
        EXPECT_EQ(field, CString::fromUtf8(c.expected)) << c.name;
        // modified is set only when the press returned true; every case except the cancelled one
        // expects that.
        EXPECT_EQ(dialog.modified, !c.chosen.empty()) << c.name;
        // The other field must keep its old text, since each button writes only its own member.
        EXPECT_EQ(c.image ? dialog.page : dialog.image, L"old") << c.name;
    }
}

TEST(FileButtons, ConvertedBitmapIsAReadablePng) {
    HostedPage hosted("<html><body></body></html>");
    hosted.site.write("c.bmp", bitmapBytes());
    // Because c.png is taken, the conversion writes c-2.png, which the test then reads back.
    hosted.site.write("c.png", "taken");  // the name is in use: another is found
    WidgetDialog dialog;
    Impl::MyTextObject text(&dialog.image);
    Impl::FButtonImage button(&hosted.adapter, &text, &dialog);
    dialog.press[WidgetIds::kImageButton] = [&] { return button.press(); };
    play(dialog, {"click 30202", "file " + quoteArg(hosted.site.path("c.bmp")), "ok"});
    EXPECT_EQ(dialog.image, L"c-2.png");
    std::ifstream in(hosted.site.path("c-2.png"), std::ios::binary);
    std::string png((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // With only the signature and a whole IHDR chunk (8 + 4 + 4 + 13 + 4), the file would be
    // exactly 33 bytes long; a larger file has more after that chunk.
    ASSERT_GT(png.size(), 33u);
    EXPECT_EQ(png.substr(0, 8), "\x89PNG\r\n\x1a\n");
    EXPECT_EQ(png.substr(12, 4), "IHDR");
    // The IHDR width and height are big-endian 32-bit values, here 2 and 2, which match the source
    // bitmap.
    EXPECT_EQ(png.substr(16, 8), std::string("\0\0\0\2\0\0\0\2", 8));  // 2 x 2
}

// Without an adapter, press returns false and leaves the field alone. No dialog and no driver are
// involved.
TEST(FileButtons, NoAdapterMeansNoChooser) {
    CString field = L"kept";
    Impl::MyTextObject text(&field);
    Impl::FButtonHtml button(nullptr, &text, nullptr);
    EXPECT_FALSE(button.press());
    EXPECT_EQ(field, L"kept");
}

// --- The browser's address ---

TEST(GetUrlButton, TakesTheBrowsersAddressWhenTheHostKnowsOne) {
    // Runs once with the host's browser.url option set and once without it. Only the first run
    // fills the field and marks it modified.
    for (bool set : {true, false}) {
        HostedPage hosted("<html><body></body></html>");
        if (set)
            hosted.setOption("browser.url", "http://example.com/news/");
        WidgetDialog dialog;
        dialog.page = L"old";
        Impl::MyTextObject member(&dialog.page);
        // The button is given only the member; the address it takes is the browser.url option set
        // through HostedPage.
        Impl::GetUrlButton button(&member);
        dialog.press[WidgetIds::kBrowserButton] = [&] { return button.fetchBrowserUrl(); };
        play(dialog, {"click 30205", "ok"});
        EXPECT_EQ(dialog.page, set ? L"http://example.com/news/" : L"old");
        EXPECT_EQ(dialog.modified, set);
    }
}

// --- Bean properties ---

TEST(PropButtons, ChosenPropertyInTheFormEachButtonWants) {
    // Cases are matched to buttons by index below: 1 and 2 use the split property button, 3 the
    // expression button, and the rest the regular one. Reordering the list changes which button
    // each case tests.
    struct Case {
        const char* name;
        const char* choose;  // "" cancels
        const char* property;
        const char* beanName;
        bool changed;
    } cases[] = {
        {"regular", "cart.owner.name", "cart.owner.name", "", true},
        {"split at the first dot", "cart.owner.name", "owner.name", "cart", true},
        {"bean alone", "cart", "", "cart", true},
        {"expression", "cart.owner.name", "<%= cart.getOwner().getName() %>", "", true},
        {"cancelled", "", "before", "", false},
    };
    for (size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        // The useBean tag declares cart as a com.example.Cart, a class that javatypes.txt in the
        // site describes.
        HostedPage hosted("<jsp:useBean id=\"cart\" class=\"com.example.Cart\"/>");
        hosted.site.write("javatypes.txt", kBeans);
        WidgetDialog dialog;
        dialog.property = L"before";
        std::unique_ptr<Impl::PropButtonBase> button;
        switch (i) {
        case 1:
        case 2:
            button = std::make_unique<Impl::PBJspProp>(&dialog.property, &dialog.bean, hosted.page.doc.get());
            break;
        case 3:
            button = std::make_unique<Impl::PBJspExpr>(&dialog.property, hosted.page.doc.get());
            break;
        default:
            button = std::make_unique<Impl::PBJspRegular>(&dialog.property, hosted.page.doc.get());
        }
        dialog.press[WidgetIds::kPropertyButton] = [&] { return button->press(); };
        std::vector<std::string> lines{"click 30207"};
        // A choice selects the path and confirms the property dialog, and an empty choice cancels
        // it. The final ok closes the field dialog in both cases.
        if (*c.choose) {
            lines.push_back(std::string("choose 25200 ") + c.choose);
            lines.push_back("ok");
        } else {
            lines.push_back("cancel");
        }
        lines.push_back("ok");
        play(dialog, lines);
        // With the split button, cart.owner.name becomes bean cart and property owner.name.
        // Choosing the bean alone leaves the property empty.
        EXPECT_EQ(dialog.property, CString::fromUtf8(c.property)) << c.name;
        EXPECT_EQ(dialog.bean, CString::fromUtf8(c.beanName)) << c.name;
        EXPECT_EQ(dialog.modified, c.changed) << c.name;
    }
}

TEST(PropButtons, DynamicButtonsStartFromTheLoopAndOfferWhatTheyNeed) {
    HostedPage hosted("<jsp:useBean id=\"cart\" class=\"com.example.Cart\"/>");
    hosted.site.write("javatypes.txt", kBeans);
    CString property;
    std::vector<CZelBeanPropDlg::Choice> offered;
    CString selectedAtStart;
    // Records the choices the property dialog offers, and the text one of its controls shows when
    // the dialog opens.
    auto inspect = [&](CDialog& d) {
        auto& dlg = dynamic_cast<CZelBeanPropDlg&>(d);
        offered = dlg.choices();
        selectedAtStart = d.GetDlgItem(25201)->windowText();
    };

    // Empty field: the loop property is where the dialog starts, and what
    // lies under it comes first.
    Impl::PBDynPrimitive primitive(&property, hosted.page.doc.get(), L"cart.owner");
    EXPECT_EQ(primitive.currentText(), L"cart.owner");
    EXPECT_TRUE(primitive.dialogOption());
    {
        StepDriver driver({inspect});
        zel::ModalDriverScope scope(&driver);
        // The step only inspects and never chooses or confirms, so press reports no change.
        EXPECT_FALSE(primitive.press());
    }
    ASSERT_FALSE(offered.empty());
    // Properties under cart.owner come first, with cart.owner.name at the head.
    EXPECT_EQ(offered[0].path, L"cart.owner.name");
    EXPECT_EQ(selectedAtStart, L"cart.owner");

    // A loop property: arrays and collections only.
    Impl::PBDynContainer container(&property, hosted.page.doc.get(), CString());
    EXPECT_FALSE(container.dialogOption());
    {
        StepDriver driver({[&](CDialog& d) {
            inspect(d);
            // Picks the first and only entry, then confirms with OK, so press returns true.
            act(zel::user::choose(*d.GetDlgItem(25200), 0));
            act(zel::user::pressButton(d, IDOK));
        }});
        zel::ModalDriverScope scope(&driver);
        EXPECT_TRUE(container.press());
    }
    ASSERT_EQ(offered.size(), 1u);
    EXPECT_EQ(property, L"cart.items");
    // currentText now reports the field's value instead of the empty default.
    EXPECT_EQ(container.currentText(), L"cart.items");  // the field wins over the default
}

TEST(BeanCombo, RefillsOnlyWhenTheClassChanges) {
    HostedPage hosted("<html><body></body></html>");
    hosted.site.write("javatypes.txt", kBeans);
    WidgetDialog dialog;
    // The combo exists only while the dialog is open, so all checks run inside the single driver
    // step; played() confirms that the step ran.
    StepDriver driver({[&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(d.GetDlgItem(WidgetIds::kBeanCombo));
        ASSERT_NE(combo, nullptr);
        CString type = L"com.example.Cart";
        // The test relies on each refresh reading the type through this pointer, so changing type
        // below is what the next refresh sees.
        Impl::BeanCombo beans(combo, std::make_unique<Impl::OldBeanType>(&type));
        beans.refresh();
        // Cart has three properties, and the third entry is owner, matching the order in kBeans.
        ASSERT_EQ(combo->GetCount(), 3);
        CString item;
        combo->GetLBText(2, item);
        EXPECT_EQ(item, L"owner");

        // With the class unchanged, a refresh keeps the typed text and leaves the list as it is.
        act(zel::user::setText(*combo, L"tot"));
        beans.refresh();
        EXPECT_EQ(combo->windowText(), L"tot");
        EXPECT_EQ(combo->GetCount(), 3);

        // A new class refills the list: Person has one property and an unknown class has none.
        type = L"com.example.Person";
        beans.refresh();
        EXPECT_EQ(combo->GetCount(), 1);
        type = L"com.example.Unknown";
        beans.refresh();
        EXPECT_EQ(combo->GetCount(), 0);
    }});
    zel::ModalDriverScope scope(&driver);
    dialog.DoModal();
    EXPECT_EQ(driver.played(), 1u);
}

TEST(UseBeanType, TypeWinsOverClass) {
    CString type, className = L"a.Impl";
    // getType returns the type when it is set; while the type is empty it falls back to the class
    // name.
    Impl::UseBeanType t(&type, &className);
    EXPECT_EQ(t.getType(), L"a.Impl");
    type = L"a.Interface";
    EXPECT_EQ(t.getType(), L"a.Interface");
}

// --- Icon preview ---

TEST(CZelIconStatic, ShowsAnIconFileAndHidesOtherwise) {
    TempSite site;
    // The capital F lets a later step name the same file with different letter case.
    fs::path icon = site.write("Favicon.ico", iconBytes());
    site.write("not-an-icon.ico", "GIF89a");
    WidgetDialog dialog;
    StepDriver driver({[&](CDialog& d) {
        CZelIconStatic preview;
        ASSERT_TRUE(preview.SubclassDlgItem(WidgetIds::kIcon, &d));
        struct Step {
            std::string url;
            bool result;
            bool shown;
        } steps[] = {
            {"file://" + icon.string(), true, true},
            // The same file named in another case: nothing reloaded.
            {(site.root() / "favicon.ICO").string(), false, true},
            {site.path("not-an-icon.ico").string(), false, false},
            {site.path("missing.ico").string(), false, false},
            {icon.string(), true, true},
        };
        for (const Step& s : steps) {
            EXPECT_EQ(preview.setIconPath(CString::fromUtf8(s.url)), s.result) << s.url;
            EXPECT_EQ(preview.IsWindowVisible() != FALSE, s.shown) << s.url;
            EXPECT_EQ(preview.GetIcon() != nullptr, s.shown) << s.url;
            // The path is empty exactly when the preview is hidden.
            EXPECT_EQ(preview.iconPath().IsEmpty(), !s.shown) << s.url;
        }
        // After the last step the loaded icon is the 16 x 16 entry that iconBytes describes.
        EXPECT_EQ(preview.GetIcon()->width, 16);
    }});
    zel::ModalDriverScope scope(&driver);
    dialog.DoModal();
}
