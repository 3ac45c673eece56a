// The link sheet as the element book runs it: which pages it offers and
// opens on, how the address and the target travel between the pages, and
// the rules that only the book (not the command line) reaches.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "framework/CZelObjPropDlg.h"
#include "framework/eBook.h"
#include "host/links/FramesetManager.h"
#include "host/services/HostFiles.h"
#include "pages/html/links/LinkAddressPage.h"
#include "pages/html/links/LinkPage.h"
#include "platform/services/links/FrameBorder.h"
#include "resources/ids/links.h"
#include "resources/ids/mobile.h"
#include "tests/support/FrameworkFixture.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CListBox.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/MessageBox.h"
#include "toolkit/UserActions.h"

using eAttr::Ai::LinkPage;
using zeltest::HostPage;

namespace {

// Wraps body markup in a minimal document with an empty head, so each case only states the anchors
// it needs.
std::string pageWith(const std::string& body) { return "<html><head></head><body>" + body + "</body></html>"; }

/// What a sheet offered: its pages' ids and the one on show first.
struct Offer {
    // Template ids of the sheet's pages, in tab order.
    std::vector<int> pages;
    int first = 0;
};

// pvc is passed as the eBook's last argument; ThePagesOnOffer shows that false drops the
// link-service page. The callback only reads: it returns at once for a dialog that is not a
// property sheet, and then offer keeps its defaults of no pages and first 0.
Offer offerOf(HostPage& page, Element* el, bool pvc = true) {
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(el), page.adapter.getFrameManager(), pvc);
    Offer offer;
    page.runWith(book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        if (!sheet)
            return;
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            offer.pages.push_back(static_cast<int>(sheet->GetPage(i)->templateId()));
        // The page active right after the sheet opens is the page it chose to open on.
        offer.first = static_cast<int>(sheet->GetActivePage()->templateId());
    });
    return offer;
}

/// Runs the element book of el with scripted actions; whether OK was taken.
bool edit(HostPage& page, Element* el, const std::vector<std::string>& actions) {
    // Always passes true as the last argument, along with the page's own frame manager.
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(el), page.adapter.getFrameManager(), true);
    return page.run(book, actions);
}

}  // namespace

// Traced cases: a file with a fragment opens the label page, and so does a bare "#s". The empty
// fragment "page.html#" opens the file page, as do a file: URL and a link with no href. MAILTO in
// capitals still opens the mail page, and an onclick calling _ZelPwdWnd opens the password page.
TEST(LinkSheet, OpensOnThePageThatFitsTheLink) {
    struct Case {
        const char* link;
        int first;
    } cases[] = {
        {"<a id=x href=\"page.html#sec\">", LinkPage::kLabelPage},
        {"<a id=x href=\"page.html#\">", LinkPage::kFilePage},
        {"<a id=x href=\"#s\">", LinkPage::kLabelPage},
        {"<a id=x name=only>", LinkPage::kNamePage},
        {"<a id=x href=\"file:///a.html\">", LinkPage::kFilePage},
        {"<a id=x href=\"MAILTO:a@b.jp\">", LinkPage::kMailPage},
        {"<a id=x href=\"https://a.jp/\">", LinkPage::kUrlPage},
        {"<a id=x href=\"x.html\" onclick=\"return _ZelPwdWnd(this,'p')\">", LinkPage::kPasswordPage},
        {"<a id=x href=\"other.html\">", LinkPage::kFilePage},
        {"<a id=x>", LinkPage::kFilePage},
    };
    for (const Case& c : cases) {
        HostPage page(pageWith(std::string(c.link) + "t</a>"));
        EXPECT_EQ(offerOf(page, page.byId(L"x")).first, c.first) << c.link;
    }
    // An AREA with only a NAME opens on the file page and gets no name page at all.
    HostPage area(pageWith("<map name=m><area id=x name=only shape=rect coords=\"0,0,1,1\"></map>"));
    Offer offer = offerOf(area, area.byId(L"x"));
    EXPECT_EQ(offer.first, LinkPage::kFilePage);
    EXPECT_EQ(std::count(offer.pages.begin(), offer.pages.end(), LinkPage::kNamePage), 0);
}

TEST(LinkSheet, ThePagesOnOffer) {
    // menu sits inside a paragraph marked zel:sitemenu, while x is an ordinary link in the same
    // page.
    const std::string link = pageWith("<p id=m zel:sitemenu><a id=menu href=a.html>m</a></p><a id=x href=a.html>x</a>");
    // Last, the keyboard tab of the advanced attribute page (A has ACCESSKEY).
    const std::vector<int> all = {LinkPage::kFilePage,  LinkPage::kUrlPage,  LinkPage::kPasswordPage,
                                  LinkPage::kUserUrlPage, LinkPage::kLabelPage, LinkPage::kMailPage,
                                  LinkPage::kNamePage, IDD_ADVANCED_ATTR};
    // The same order as all, without the password page.
    const std::vector<int> noPassword = {LinkPage::kFilePage, LinkPage::kUrlPage, LinkPage::kUserUrlPage,
                                         LinkPage::kLabelPage, LinkPage::kMailPage, LinkPage::kNamePage,
                                         IDD_ADVANCED_ATTR};
    HostPage plain(link);
    EXPECT_EQ(offerOf(plain, plain.byId(L"x")).pages, all);
    // Links of a site menu, EZweb and the alternate mode get no password page.
    EXPECT_EQ(offerOf(plain, plain.byId(L"menu")).pages, noPassword);
    // Each setting is turned on in its own HostSettings. For both, only the absence of the
    // password page is checked, not the whole list.
    host::HostSettings ezweb;
    ezweb.ezweb = true;
    HostPage mobile(link, ezweb);
    Offer mobileOffer = offerOf(mobile, mobile.byId(L"x"));
    EXPECT_EQ(std::count(mobileOffer.pages.begin(), mobileOffer.pages.end(), LinkPage::kPasswordPage), 0);
    host::HostSettings alternate;
    alternate.alternate = true;
    HostPage restricted(link, alternate);
    Offer restrictedOffer = offerOf(restricted, restricted.byId(L"x"));
    EXPECT_EQ(std::count(restrictedOffer.pages.begin(), restrictedOffer.pages.end(), LinkPage::kPasswordPage), 0);

    // A saved page offers the host's link services; without the book's
    // document-type check it does not.
    HostPage saved(link);
    // Giving the document a file location is what brings in the service page. It is inserted just
    // before the last entry, the advanced attribute page.
    host::setDocumentLocation(saved.doc.get(), std::filesystem::temp_directory_path() / "links-offer.html");
    std::vector<int> withServices = all;
    withServices.insert(withServices.end() - 1, LinkPage::kServicePage);
    EXPECT_EQ(offerOf(saved, saved.byId(L"x")).pages, withServices);
    EXPECT_EQ(offerOf(saved, saved.byId(L"x"), false).pages, all);
    // The location is forgotten again before the page goes away.
    host::forgetDocumentLocation(saved.doc.get());
}

TEST(LinkSheet, APasswordLinkOpensOnTheFirstPageWhereThereIsNoPasswordPage) {
    host::HostSettings ezweb;
    ezweb.ezweb = true;
    // This link would open on the password page (see OpensOnThePageThatFitsTheLink). Under EZweb
    // that page is absent, so the sheet opens on the file page.
    HostPage page(pageWith("<a id=x href=a.html onclick=\"return _ZelPwdWnd(this,'p')\">x</a>"), ezweb);
    EXPECT_EQ(offerOf(page, page.byId(L"x")).first, LinkPage::kFilePage);
}

TEST(LinkSheet, TargetsKeepTheirValues) {
    // x spells its target in capitals as "_BLANK". OK on x must write nothing, even though the
    // combo shows the target by display name.
    HostPage page(pageWith("<a id=x href=a.html TARGET=\"_BLANK\">x</a><a id=y href=b.html>y</a>"));
    // Shown by its display name, a reserved target is not rewritten.
    EXPECT_TRUE(edit(page, page.byId(L"x"), {"ok"}));
    EXPECT_TRUE(page.unchanged());
    // Chosen by its display name, it is written as its value.
    EXPECT_TRUE(edit(page, page.byId(L"y"), {"choose IDC_LINK_TARGET \"親フレーム (_parent)\"", "ok"}));
    EXPECT_EQ(page.byId(L"y")->getAttribute(L"TARGET"), L"_parent");
    // Setting the target to empty removes the attribute rather than leaving TARGET="".
    EXPECT_TRUE(edit(page, page.byId(L"y"), {"set IDC_LINK_TARGET \"\"", "ok"}));
    EXPECT_EQ(page.byId(L"y")->getAttributeNode(L"TARGET"), nullptr);
    // The target travels with the address from page to page.
    EXPECT_TRUE(edit(page, page.byId(L"y"), {"set IDC_LINK_TARGET right", "tab URL", "ok"}));
    EXPECT_EQ(page.byId(L"y")->getAttribute(L"TARGET"), L"right");
}

TEST(LinkSheet, TheAddressTravelsAndABarePrefixStaysBehind) {
    // An AREA without HREF, so both address fields start empty. For an area the file page is index
    // 0 and the URL page index 1, since the area opens on the file page.
    HostPage page(pageWith("<map name=m><area id=x shape=rect coords=\"0,0,1,1\"></map>"));
    Element* area = page.byId(L"x");
    CString shownOnUrl, shownOnFile, shownOnUrlAgain;
    // With a null frame manager, no frame targets are involved.
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(area), nullptr, true);
    bool accepted = page.runWith(book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        ASSERT_NE(sheet, nullptr);
        // Each helper's result is asserted empty, so any non-empty result is what the failure
        // prints.
        ASSERT_EQ(zel::user::selectTab(*sheet, 1), "");
        shownOnUrl = zel::user::findControl(d, IDC_LINK_URL)->windowText();
        ASSERT_EQ(zel::user::selectTab(*sheet, 0), "");
        shownOnFile = zel::user::findControl(d, IDC_LINK_ADDRESS)->windowText();
        ASSERT_EQ(zel::user::selectTab(*sheet, 1), "");
        shownOnUrlAgain = zel::user::findControl(d, IDC_LINK_URL)->windowText();
        zel::user::pressButton(d, IDOK);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(shownOnUrl, L"http://");
    EXPECT_EQ(shownOnFile, L"");
    EXPECT_EQ(shownOnUrlAgain, L"http://");
    EXPECT_TRUE(page.unchanged());  // a bare prefix is no address to write

    // An address typed on one page is the next page's address.
    EXPECT_TRUE(edit(page, area, {"set IDC_LINK_ADDRESS next.html#part", "tab ラベル", "set IDC_LINK_LABEL other", "ok"}));
    EXPECT_EQ(area->getAttribute(L"HREF"), L"next.html#other");
}

TEST(LinkSheet, ARolloverLinkWithoutAnAddressGetsAHash) {
    // On each of the three address-holding tabs, the control holding the address there is emptied;
    // its id is passed as a number through std::to_string. Because the link has an onmouseover,
    // HREF becomes "#" instead of going away.
    for (const char* tab : {"ファイル", "URL", "ラベル"}) {
        HostPage page(pageWith("<a id=r href=\"x.html\" onmouseover=\"swap('pic')\"><img name=pic src=a.gif></a>"));
        int control = std::string(tab) == "URL" ? IDC_LINK_URL : std::string(tab) == "ラベル" ? IDC_LINK_LABEL_FILE
                                                                                           : IDC_LINK_ADDRESS;
        EXPECT_TRUE(edit(page, page.byId(L"r"), {"tab " + std::string(tab), "set " + std::to_string(control) + " \"\"",
                                                 "ok"}))
            << tab;
        EXPECT_EQ(page.byId(L"r")->getAttribute(L"HREF"), L"#") << tab;
    }
    // The same emptying on a link without onmouseover removes HREF.
    HostPage plain(pageWith("<a id=p href=\"x.html\">p</a>"));
    EXPECT_TRUE(edit(plain, plain.byId(L"p"), {"set IDC_LINK_ADDRESS \"\"", "ok"}));
    EXPECT_EQ(plain.byId(L"p")->getAttributeNode(L"HREF"), nullptr);
}

TEST(LinkSheet, LabelsStayInStepAndRolloverLabelsStay) {
    // A null name or id means that attribute must be absent after the rename.
    struct Case {
        const char* anchor;
        const char* label;
        const wchar_t* name;  ///< null: absent
        const wchar_t* id;
    } cases[] = {
        {"<a id=x name=x>", "y", L"y", L"y"},
        {"<a name=x id=k>", "y", L"y", L"k"},
        {"<a name=x>", "y", L"y", L"y"},
        {"<a id=x name=x>", "", nullptr, nullptr},
    };
    for (const Case& c : cases) {
        HostPage page(pageWith(std::string(c.anchor) + "t</a>"));
        // The first anchor is taken by position because the cases vary its id.
        Element* a = page.nth(L"a");
        EXPECT_TRUE(edit(page, a, {"set IDC_LINK_NAME \"" + std::string(c.label) + "\"", "ok"})) << c.anchor;
        if (c.name)
            EXPECT_EQ(a->getAttribute(L"NAME"), c.name) << c.anchor;
        else
            EXPECT_EQ(a->getAttributeNode(L"NAME"), nullptr) << c.anchor;
        if (c.id)
            EXPECT_EQ(a->getAttribute(L"ID"), c.id) << c.anchor;
        else
            EXPECT_EQ(a->getAttributeNode(L"ID"), nullptr) << c.anchor;
    }

    // Three anchors: me is the one edited, ro is a rollover link carrying a label, and gone is a
    // plain label with a TITLE.
    HostPage page(pageWith("<a name=me>me</a> <a id=ro name=ro href=x.html onmouseover=\"swap('p')\">"
                           "<img name=p src=a.gif></a> <a name=gone title=t>g</a>"));
    std::vector<CString> messages;
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.nth(L"a")), nullptr, true);
    bool accepted = page.runWith(book, [&](CDialog& d) {
        // The callback also runs for message boxes. Those are answered OK and their text recorded,
        // so the code below runs only for the sheet.
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            messages.push_back(box->text());
            zel::user::answer(*box, IDOK);
            return;
        }
        CWnd* list = zel::user::findControl(d, IDC_LINK_NAME_LIST);
        CWnd* del = zel::user::findControl(d, IDC_LINK_DELETE);
        ASSERT_EQ(zel::user::choose(*list, zel::user::findItem(*list, L"me")), "");
        // Delete is disabled while the edited anchor's own label is selected.
        EXPECT_FALSE(del->IsWindowEnabled());  // the anchor's own label
        // Both labels are deleted in one pass. ro is kept because of its rollover, which produces
        // the single message box, and gone loses its NAME.
        for (const wchar_t* label : {L"ro", L"gone"}) {
            ASSERT_EQ(zel::user::choose(*list, zel::user::findItem(*list, label)), "");
            ASSERT_EQ(zel::user::click(*del), "");
        }
        zel::user::pressButton(d, IDOK);
    });
    EXPECT_TRUE(accepted);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0], L"ロールオーバーのリンクがありました。それらのラベルは削除されませんでした。");
    EXPECT_EQ(page.byId(L"ro")->getAttribute(L"NAME"), L"ro");
    // Because gone keeps its TITLE, it remains an anchor and is still the third one.
    Element* gone = page.nth(L"a", 2);
    ASSERT_NE(gone, nullptr);
    EXPECT_EQ(gone->getAttributeNode(L"NAME"), nullptr);
    EXPECT_EQ(gone->getAttribute(L"TITLE"), L"t");  // other attributes keep the anchor
}

TEST(LinkSheet, WithoutTheDocumentTypeCheckLabelsCannotBeJumpedToOrDeleted) {
    HostPage page(pageWith("<a name=me>me</a><a name=other>o</a>"));
    // With the last argument false, selecting another label leaves both Jump and Delete disabled.
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.nth(L"a")), nullptr, false);
    page.runWith(book, [&](CDialog& d) {
        CWnd* list = zel::user::findControl(d, IDC_LINK_NAME_LIST);
        ASSERT_EQ(zel::user::choose(*list, zel::user::findItem(*list, L"other")), "");
        EXPECT_FALSE(zel::user::findControl(d, IDC_LINK_JUMP)->IsWindowEnabled());
        EXPECT_FALSE(zel::user::findControl(d, IDC_LINK_DELETE)->IsWindowEnabled());
    });
}

TEST(LinkSheet, JumpingToALabelMovesTheSourceCursor) {
    HostPage page(pageWith("<a name=me>me</a><p><a id=o name=other>o</a></p>"));
    // Jump ends with cancel, so edit returns false, yet the jump has already posted commands
    // through the adapter.
    EXPECT_FALSE(edit(page, page.nth(L"a"), {"choose IDC_LINK_NAME_LIST other", "click IDC_LINK_JUMP", "cancel"}));
    std::vector<unsigned> codes;
    for (const host::PostedCommand& c : page.adapter.postedCommands())
        codes.push_back(c.code);
    // The codes are checked as the exact sequence the adapter recorded for this one jump, with
    // nothing written.
    EXPECT_EQ(codes, (std::vector<unsigned>{4, 8}));
    EXPECT_TRUE(page.unchanged());
}

TEST(LinkSheet, ADeclinedServiceKeepsTheSheetOpenWithOkUsable) {
    HostPage page(pageWith("<a id=x href=\"img/a.html\">x</a>"));
    // The file location makes the service page appear.
    host::setDocumentLocation(page.doc.get(), std::filesystem::temp_directory_path() / "links-service.html");
    bool okUsable = false;
    int boxes = 0;
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"x")), nullptr, true);
    bool accepted = page.runWith(book, [&](CDialog& d) {
        // The callback is also called for the confirmation box the service raises; it is declined
        // with IDCANCEL and counted.
        if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
            ++boxes;
            zel::user::answer(*box, IDCANCEL);
            return;
        }
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        int services = 0;
        // The service page is found by its template id, because its index depends on the pages
        // before it.
        while (services < sheet->GetPageCount() &&
               static_cast<int>(sheet->GetPage(services)->templateId()) != LinkPage::kServicePage)
            ++services;
        ASSERT_EQ(zel::user::selectTab(*sheet, services), "");
        CWnd* list = zel::user::findControl(d, IDC_LINK_SERVICE_LIST);
        ASSERT_EQ(zel::user::choose(*list, 0), "");
        zel::user::pressButton(d, IDOK);
        // After the declined confirmation, the sheet is still open and OK is still enabled. It is
        // never accepted, and the page is unchanged.
        EXPECT_FALSE(d.isEnded());
        okUsable = d.GetDlgItem(IDOK)->IsWindowEnabled();
    });
    EXPECT_FALSE(accepted);
    EXPECT_EQ(boxes, 1);
    EXPECT_TRUE(okUsable);
    EXPECT_TRUE(page.unchanged());
    host::forgetDocumentLocation(page.doc.get());
}

TEST(LinkSheet, TheFrameDiagramPicksATarget) {
    HostPage page(pageWith("<a id=x href=a.html target=main>x</a>"));
    // Frames are given as fractions: menu covers the left quarter at full height, and main covers
    // the rest.
    host::FramesetManager frames({{L"menu", 0, 0, 0.25, 1}, {L"main", 0.25, 0, 1, 1}});
    page.adapter.setFrameManager(&frames);
    std::wstring markedFirst;
    CString comboAfterClick;
    // Passing the same manager to the book shows the diagram and pre-marks the frame named by the
    // link's current target, here main.
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"x")), &frames, true);
    bool accepted = page.runWith(book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CPropertySheet*>(&d);
        auto* linkPage = dynamic_cast<CZelLinkAddressPage*>(sheet->GetActivePage());
        ASSERT_NE(linkPage, nullptr);
        ASSERT_NE(linkPage->getFrameBorder(), nullptr);
        CWnd* diagram = linkPage->GetDlgItem(IDC_LINK_FRAME_DIAGRAM);
        EXPECT_TRUE(diagram->IsWindowVisible());
        markedFirst = linkPage->getFrameBorder()->markedFrame();
        CRect place;
        diagram->GetWindowRect(&place);
        // GetWindowRect yields screen coordinates, which are converted because OnLButtonDown takes
        // a client point. The click lands 2 pixels inside the diagram's top-left corner, within
        // menu, and the combo follows it.
        linkPage->ScreenToClient(&place);
        linkPage->OnLButtonDown(0, CPoint(place.left + 2, place.top + 2));  // in "menu"
        comboAfterClick = linkPage->GetDlgItem(IDC_LINK_TARGET)->windowText();
        zel::user::pressButton(d, IDOK);
    });
    EXPECT_TRUE(accepted);
    EXPECT_EQ(markedFirst, L"main");
    EXPECT_EQ(comboAfterClick, L"menu");
    EXPECT_EQ(page.byId(L"x")->getAttribute(L"TARGET"), L"menu");
    // Reset because frames, declared after page, is destroyed first; otherwise the adapter would
    // still point at it.
    page.adapter.setFrameManager(nullptr);
}

TEST(LinkSheet, ADroppedFileBecomesTheAddress) {
    HostPage page(pageWith("<a id=x href=a.html>x</a>"));
    EXPECT_TRUE(edit(page, page.byId(L"x"), {"drop \"/tmp/dropped page.html\"", "ok"}));
    EXPECT_EQ(page.byId(L"x")->getAttribute(L"HREF"), L"file:///tmp/dropped page.html");
    // Two files at once are no address.
    EXPECT_TRUE(edit(page, page.byId(L"x"), {"drop /tmp/a.html /tmp/b.html", "ok"}));
    EXPECT_EQ(page.byId(L"x")->getAttribute(L"HREF"), L"file:///tmp/dropped page.html");
}

TEST(LinkSheet, TheMailPageShowsTheDecodedFields) {
    // The keys differ in case (subject, Body), and the values are percent-encoded UTF-8 with an
    // encoded CR LF. The fields must show them decoded.
    HostPage page(pageWith("<a id=m href=\"mailto:a@b.jp?subject=%E4%BB%B6%E5%90%8D&amp;Body=line%0D%0Atwo\">m</a>"));
    CString address, subject, body;
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"m")), nullptr, true);
    page.runWith(book, [&](CDialog& d) {
        address = zel::user::findControl(d, IDC_LINK_MAIL_ADDRESS)->windowText();
        subject = zel::user::findControl(d, IDC_LINK_MAIL_SUBJECT)->windowText();
        body = zel::user::findControl(d, IDC_LINK_MAIL_BODY)->windowText();
        EXPECT_TRUE(zel::user::findControl(d, IDC_LINK_MAIL_BODY)->IsWindowVisible());
        zel::user::pressButton(d, IDOK);
    });
    EXPECT_EQ(address, L"a@b.jp");
    EXPECT_EQ(subject, L"件名");
    EXPECT_EQ(body, L"line\r\ntwo");
    EXPECT_TRUE(page.unchanged());  // untouched fields are not rewritten
}

TEST(LinkSheet, TheMailLinkIsRewrittenOnlyWhenItsFieldsChange) {
    const std::string link = pageWith("<a id=m href=\"mailto:a@b.jp?subject=hi&amp;Body=x\">m</a>");
    // Two action lists that end with nothing changed: a tab round trip, and a subject changed and
    // then changed back.
    for (const std::vector<std::string>& actions : std::vector<std::vector<std::string>>{
             {"tab 0", "tab メール", "ok"},
             {"set IDC_LINK_MAIL_SUBJECT other", "set IDC_LINK_MAIL_SUBJECT hi", "ok"},
         }) {
        HostPage page(link);
        EXPECT_TRUE(edit(page, page.byId(L"m"), actions));
        EXPECT_TRUE(page.unchanged()) << actions[0];
    }
    HostPage page(link);
    // Changing the subject rewrites only its value. The lowercase subject key, the Body key and
    // the &amp; separator stay.
    EXPECT_TRUE(edit(page, page.byId(L"m"), {"set IDC_LINK_MAIL_SUBJECT there", "ok"}));
    // Only the subject's value is rewritten; the keys keep the page's spelling.
    EXPECT_EQ(page.byId(L"m")->getAttribute(L"HREF"), L"mailto:a@b.jp?subject=there&amp;Body=x");
}

TEST(LinkSheet, TheAddressListsWaitUntilReadThenReadThePageAsItIsThen) {
    struct Case {
        const char* link;
        int combo;
        const wchar_t* shown;
        // Set on the id=late anchor after the sheet opened but before the list is read. In the
        // mail list it appears without mailto:.
        const wchar_t* lateHref;    ///< given to another link while the sheet is open
        const wchar_t* lateOffer;   ///< what the list then offers for it
    } cases[] = {
        {"<a id=x href=\"https://a.jp/\">", IDC_LINK_URL, L"https://a.jp/", L"https://late.jp/", L"https://late.jp/"},
        {"<a id=x href=\"mailto:x@y.jp\">", IDC_LINK_MAIL_ADDRESS, L"x@y.jp", L"mailto:late@y.jp", L"late@y.jp"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        HostPage page(pageWith(std::string(c.link) +
                               "x</a><a href=\"b.html\">b</a><a href=\"mailto:c@d.jp\">c</a><a id=late>l</a>"));
        eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"x")), nullptr, true);
        std::vector<CString> offered;
        // -2 is neither a valid index nor the -1 of no selection, so the checks below fail if the
        // callback never set it.
        int selected = -2;
        page.runWith(book, [&](CDialog& d) {
            auto* combo = dynamic_cast<CComboBox*>(zel::user::findControl(d, c.combo));
            ASSERT_NE(combo, nullptr);
            // Right after opening, the combo's items are still pending, while its text already
            // shows the link's address.
            EXPECT_TRUE(combo->items().isPending());
            EXPECT_EQ(combo->windowText(), c.shown);  // shown at once, the list unread
            page.byId(L"late")->setAttribute(L"HREF", c.lateHref);
            // Reading the items gathers them from the page as it is now, so the address given to
            // late after opening is offered.
            offered = zel::user::itemTexts(*combo);
            selected = combo->GetCurSel();
            zel::user::pressButton(d, IDCANCEL);
        });
        ASSERT_GE(selected, 0);
        ASSERT_LT(selected, static_cast<int>(offered.size()));
        // Once read, the selected item is the link's own address.
        EXPECT_EQ(offered[selected], c.shown);  // the choice the load made, once read
        EXPECT_NE(std::find(offered.begin(), offered.end(), CString(c.lateOffer)), offered.end());
    }

    // A list nobody reads is never gathered: the sheet closes with it unread.
    HostPage page(pageWith("<a id=x href=\"https://a.jp/\">x</a><a href=\"b.html\">b</a>"));
    eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(page.byId(L"x")), nullptr, true);
    bool unread = false;
    page.runWith(book, [&](CDialog& d) {
        auto* combo = dynamic_cast<CComboBox*>(zel::user::findControl(d, IDC_LINK_URL));
        ASSERT_NE(combo, nullptr);
        zel::user::setText(*combo, L"https://typed.jp/");
        zel::user::pressButton(d, IDOK);
        unread = combo->items().isPending();
    });
    EXPECT_TRUE(unread);
    EXPECT_EQ(page.byId(L"x")->getAttribute(L"HREF"), L"https://typed.jp/");
}

// A line sheet keeps each row's control states while the user visits the
// others: a list still waiting to be read must come back waiting, with the
// choice the load made, not be read to save its selection.
TEST(LinkSheet, SwitchingRowsLeavesTheAddressListUnreadAndItsChoiceAsLoaded) {
    HostPage page(pageWith("<p id=p><a href=\"a.html\">a</a> <a href=\"B.html\">b</a> <a id=x href=\"b.html\">x</a></p>"));
    // The line sheet covers the paragraph's links. Row 0 is x, as the b.html shown after switching
    // back confirms, and a second row is needed for the switch.
    auto book = page.shop.openBodyLineBook(HostPage::rangeOf(page.byId(L"x")), nullptr);
    ASSERT_NE(book, nullptr);
    bool pendingAfterSwitch = false;
    CString shown;
    std::vector<CString> offered;
    int selected = -2;
    page.runWith(*book, [&](CDialog& d) {
        auto* sheet = dynamic_cast<CZelObjPropDlg*>(&d);
        ASSERT_NE(sheet, nullptr);
        ASSERT_GE(sheet->rows().size(), 2u);
        // The URL page is selected before switching rows, so its combo is the one saved and
        // restored.
        for (int i = 0; i < sheet->GetPageCount(); ++i)
            if (static_cast<int>(sheet->GetPage(i)->templateId()) == LinkPage::kUrlPage)
                ASSERT_EQ(zel::user::selectTab(*sheet, i), "");
        // Switching to row 1 and back to 0 must restore the combo still pending, with its text and
        // the load's selection.
        ASSERT_EQ(zel::user::switchRow(*sheet, 1), "");
        ASSERT_EQ(zel::user::switchRow(*sheet, 0), "");
        auto* combo = dynamic_cast<CComboBox*>(zel::user::findControl(d, IDC_LINK_URL));
        ASSERT_NE(combo, nullptr);
        pendingAfterSwitch = combo->items().isPending();
        shown = combo->windowText();
        offered = zel::user::itemTexts(*combo);
        selected = combo->GetCurSel();
        zel::user::pressButton(d, IDCANCEL);
    });
    EXPECT_TRUE(pendingAfterSwitch);
    EXPECT_EQ(shown, L"b.html");
    ASSERT_GE(selected, 0);
    ASSERT_LT(selected, static_cast<int>(offered.size()));
    // The list holds each address once whatever its case: the link's own
    // comes out as the page spelled it first.
    EXPECT_EQ(offered[selected], L"B.html");
}

TEST(LinkSheet, TheLabelListWaitsUntilReadWithItsSelectionAndButtonsAsIfRead) {
    struct Case {
        const char* link;
        bool listed;  ///< the link's own label is in the list, selected
    } cases[] = {
        {"<a id=x name=me href=\"p.html\">", true},
        {"<a id=x href=\"p.html\">", true},   // its ID is its label
        {"<a id=\"#\" href=\"p.html\">", false},
        {"<a href=\"p.html\">", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.link);
        // The label first precedes the link. late receives its NAME only after the sheet opens.
        HostPage page(pageWith("<a name=first>f</a>" + std::string(c.link) + "x</a><a id=late>l</a>"));
        Element* self = page.nth(L"a", 1);
        eAttr::Ai::eBook book(&page.adapter, HostPage::rangeOf(self), nullptr, true);
        // jumpBefore and jumpAfter start at different values, so a callback that never reaches
        // them cannot leave them equal.
        bool pendingAtFirst = false, jumpBefore = false, jumpAfter = true;
        std::vector<CString> offered;
        CString selected;
        page.runWith(book, [&](CDialog& d) {
            auto* sheet = dynamic_cast<CPropertySheet*>(&d);
            ASSERT_NE(sheet, nullptr);
            for (int i = 0; i < sheet->GetPageCount(); ++i)
                if (static_cast<int>(sheet->GetPage(i)->templateId()) == LinkPage::kNamePage)
                    ASSERT_EQ(zel::user::selectTab(*sheet, i), "");
            auto* list = dynamic_cast<CListBox*>(zel::user::findControl(d, IDC_LINK_NAME_LIST));
            ASSERT_NE(list, nullptr);
            pendingAtFirst = list->items().isPending();
            // Jump's enabled state is read while the list is still pending, and it must already
            // match whether the own label is listed.
            jumpBefore = zel::user::findControl(d, IDC_LINK_JUMP)->IsWindowEnabled();
            // This label is given after opening and must appear once the list is read.
            page.byId(L"late")->setAttribute(L"NAME", L"later");
            offered = zel::user::itemTexts(*list);
            if (list->GetCurSel() >= 0)
                list->GetText(list->GetCurSel(), selected);
            // The user picks nothing new: the buttons follow the same selection.
            list->userSelect(list->GetCurSel());
            jumpAfter = zel::user::findControl(d, IDC_LINK_JUMP)->IsWindowEnabled();
            zel::user::pressButton(d, IDCANCEL);
        });
        EXPECT_TRUE(pendingAtFirst);
        EXPECT_EQ(jumpBefore, c.listed);
        // An item is selected exactly when the link's own label is listed.
        EXPECT_EQ(!selected.IsEmpty(), c.listed) << selected.toUtf8();
        if (c.listed)
            EXPECT_EQ(jumpAfter, jumpBefore);
        EXPECT_NE(std::find(offered.begin(), offered.end(), CString(L"later")), offered.end());
        EXPECT_NE(std::find(offered.begin(), offered.end(), CString(L"first")), offered.end());
    }
}
