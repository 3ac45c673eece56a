// The dialog session as zelattr opens a page: while it is open the host knows
// where the page lives, so the field buttons choose files relative to it,
// ask the browser and find the site's beans; when it closes, all of that
// goes with it.

#include <gtest/gtest.h>

#include "app/DialogSession.h"
#include "content/FileButton.h"
#include "content/GetUrlButton.h"
#include "content/TextObject.h"
#include "host/services/HostFiles.h"
#include "platform/services/CParamEngineer.h"
#include "platform/services/CZelJavaTypeInfoManager.h"
#include "tests/content/SiteFixture.h"
#include "tests/content/WidgetDialogFixture.h"
#include "toolkit/ScriptedUser.h"

using namespace zeltest;
namespace Impl = Zelopp::Impl;
namespace fs = std::filesystem;

namespace {

// Wraps the path in double quotes so that the scripted file line passes it as a single quoted
// argument.
std::string quoteArg(const fs::path& p) { return "\"" + p.string() + "\""; }

TEST(DialogSession, FieldButtonsWorkFromThePagesFolder) {
    TempSite site;
    // The page sits in docs/, so docs/img/a.png should come back as "img/a.png" and the root's
    // top.html as "../top.html", relative to the page's folder.
    fs::path page = site.write("docs/page.html", "<html><body><img src=old></body></html>");
    site.write("docs/img/a.png");
    site.write("top.html");
    // Declares com.example.Cart, which the type manager is expected to find later through the site
    // root passed in the options.
    site.write("javatypes.txt", "class com.example.Cart\n  property total int r\n");

    std::vector<std::string> argv = {page.string(),
                                     "--select",
                                     "img",
                                     "--option",
                                     "site.root=" + site.root().string(),
                                     "--option",
                                     "browser.url=http://example.com/news/"};
    zelattr::SessionArgs args;
    std::string error;
    ASSERT_TRUE(zelattr::takeSessionArgs(argv, args, error)) << error;

    // Kept outside the session's scope so that, after the session is destroyed, the test can check
    // that the document's location was cleared.
    const Document* doc = nullptr;
    {
        zelattr::DialogSession session;
        ASSERT_TRUE(session.open(args, error)) << error;
        doc = session.document();
        EXPECT_EQ(host::documentLocation(doc), fs::absolute(page).lexically_normal());

        WidgetDialog dialog;
        Impl::MyTextObject imageText(&dialog.image), pageText(&dialog.page), browserText(&dialog.property);
        Impl::FButtonImage imageButton(session.adapter(), &imageText, &dialog);
        Impl::FButtonHtml pageButton(session.adapter(), &pageText, &dialog);
        Impl::GetUrlButton browserButton(&browserText);
        // Each press handler forwards to a real button object, so the scripted clicks run the same
        // code the application runs.
        dialog.press[WidgetIds::kImageButton] = [&] { return imageButton.press(); };
        dialog.press[WidgetIds::kPageButton] = [&] { return pageButton.press(); };
        dialog.press[WidgetIds::kBrowserButton] = [&] { return browserButton.fetchBrowserUrl(); };

        zel::ScriptedUser user;
        // Each click is followed by the file that button should receive; the third click has no
        // file, because its field is expected to take the browser.url option instead.
        const std::vector<std::string> lines = {"click 30202", "file " + quoteArg(site.path("docs/img/a.png")),
                                                "click 30204", "file " + quoteArg(site.path("top.html")),
                                                "click 30205", "ok"};
        for (const std::string& line : lines)
            ASSERT_TRUE(user.addAction(line, error)) << line << ": " << error;
        {
            zel::ModalDriverScope scope(&user);
            dialog.DoModal();
        }
        // Only the first scripted error is printed when the check fails.
        EXPECT_TRUE(user.errors().empty()) << user.errors().front();
        EXPECT_EQ(dialog.image, L"img/a.png");
        EXPECT_EQ(dialog.page, L"../top.html");
        EXPECT_EQ(dialog.property, L"http://example.com/news/");

        CZelJavaTypeInfoManager* types = CZelJavaTypeInfoManager::getInstance();
        ASSERT_NE(types, nullptr);
        // The type manager is prepared before the lookup, since the check needs the classes the
        // site's javatypes.txt declares.
        types->prepare();
        CZelJavaTypeInfo info;
        EXPECT_TRUE(types->getTypeInfo(L"com.example.Cart", info));
    }
    // Once the session closes, the host no longer knows the page's location, and both singletons
    // are gone.
    EXPECT_TRUE(host::documentLocation(doc).empty());
    EXPECT_EQ(CParamEngineer::getInstance(), nullptr);
    EXPECT_EQ(CZelJavaTypeInfoManager::getInstance(), nullptr);
}

}  // namespace
