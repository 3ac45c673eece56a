/*
 * Holds the link state that the link sheet's pages share. bind reads HREF, NAME and TARGET from an
 * A or AREA element. appendDialogPages builds the page list and picks the start page. The address
 * pages trade the href and target through this object, and activeLinkPage records which of them
 * was shown last. A target is kept as a pair of display name and value: the reserved targets show
 * as loaded strings and map back to their values in takeTarget. commit writes TARGET only when its
 * value differs from the one loaded or last committed.
 */
#include "pages/html/links/LinkPage.h"

#include <algorithm>

#include "framework/PageRegistry.h"
#include "pages/html/links/ObjPropPageA1.h"
#include "pages/html/links/ObjPropPageA2.h"
#include "pages/html/links/ObjPropPageA3.h"
#include "pages/html/links/ObjPropPageA4.h"
#include "pages/html/links/ObjPropPageA5.h"
#include "pages/html/links/ObjPropPageA6.h"
#include "pages/html/links/ObjPropPageAComLink.h"
#include "pages/html/links/ObjPropPageAPassword.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "platform/services/PathUtil.h"
#include "platform/services/links/LinkElements.h"
#include "platform/services/links/LinkServices.h"
#include "platform/services/links/SiteManager.h"
#include "resources/ids/links.h"
#include "toolkit/CComboBox.h"

namespace eAttr::Ai {
namespace {

/// The reserved targets and the strings they are shown with.
struct ReservedTarget {
    // The attribute value, compared without regard to case.
    const wchar_t* value;
    // String resource of the name shown in the combo.
    UINT display;
};
constexpr ReservedTarget kReservedTargets[] = {
    {L"_blank", IDS_TARGET_BLANK},
    {L"_self", IDS_TARGET_SELF},
    {L"_parent", IDS_TARGET_PARENT},
    {L"_top", IDS_TARGET_TOP},
};

CString loadString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

/// The reserved target shown as display (exactly), or null.
const ReservedTarget* reservedByDisplay(const CString& display) {
    // An empty display matches no entry. A non-empty one must equal a loaded string exactly, case
    // included.
    for (const ReservedTarget& t : kReservedTargets)
        if (!display.IsEmpty() && loadString(t.display) == display)
            return &t;
    return nullptr;
}

// The ids setActiveLinkPage accepts. kNamePage is not among them, so the name page never becomes
// the active address page.
constexpr int kAddressPages[] = {
    LinkPage::kFilePage,    LinkPage::kUrlPage,     LinkPage::kLabelPage,     LinkPage::kMailPage,
    LinkPage::kDynUrlPage,  LinkPage::kUserUrlPage, LinkPage::kServicePage,   LinkPage::kPasswordPage,
    LinkPage::kComponentPage,
};

/// Shared components are offered when a site is open and has some.
bool siteHasComponents() {
    ZelSiteInfo info;
    // Both the open site and its info must be available; a failed lookup means no component page.
    return ZelSiteMgr::isSiteOpened() && ZelSiteMgr::getCurrentSiteInfo(info) && info.hasSharedComponents;
}

}  // namespace

CString targetDisplayName(const CString& value) {
    // Example: "_TOP" shows as the loaded string for _top. Any other value, empty included, is
    // shown as written.
    for (const ReservedTarget& t : kReservedTargets)
        if (value.CompareNoCase(t.value) == 0)
            return loadString(t.display);
    return value;
}

LinkPage::LinkPage(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc, bool pvcFlag)
    : DynPvcPage(adapter, pvc), frames_(frames), pvcFlag_(pvcFlag) {}

LinkPage::~LinkPage() = default;

void LinkPage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* el = range.getTargetElement();
    // Any other element returns before reading, leaving element_ and the texts as they were.
    if (!el || (el->getElementID() != ElementKind::A && el->getElementID() != ElementKind::AREA))
        return;
    element_ = el;
    hrefText_ = Zelopp::eDom::GetAttrValue(el, L"HREF");
    nameText_ = Zelopp::eDom::GetAttrValue(el, L"NAME");
    CString value = Zelopp::eDom::CGetAttrValue(el, L"TARGET");
    // loadedTarget_ is the copy commit compares against, so an untouched target is never
    // rewritten.
    target_ = Twin(targetDisplayName(value).str(), value.str());
    loadedTarget_ = target_;
    targets_ = std::make_unique<Targets>(el->getOwnerDocument(), frames_, false);
    serviceIds_.clear();
    if (CZelLinkServicesIF* services = getLinkServices(getAdapter()))
        serviceIds_ = services->getLinkServiceIds(el);
}

void LinkPage::appendDialogPages(DialogPageList& list) {
    // No element, or a tag the document type does not define, gives no pages at all.
    if (!element_ || (pvc_ && !pvc_->isTagDefined(element_)))
        return;
    titleId = IDS_TITLE_LINK;
    CZelCoreAdapterIF* adapter = getAdapter();
    bool ezweb = adapter && adapter->isEzwebMode(0);

    list.push_back(std::make_unique<CZelObjPropPageA1>(this));
    list.push_back(std::make_unique<CZelObjPropPageA2>(this));
    const CHisHTMLDocUtil* docUtil = adapter ? adapter->getDocUtil() : nullptr;
    // The password page is left out in EZweb or alternate mode, for site menu links, and when the
    // document type does not define SCRIPT.
    if (!ezweb && !(adapter && adapter->isAlternateMode()) && !CZelDomUtSiteMenu::isLinkMenuLink(element_) &&
        (!docUtil || docUtil->isTagDefined(ElementKind::SCRIPT)))
        list.push_back(std::make_unique<CZelObjPropPageAPassword>(this));
    // The pages other families add: each decides whether it has one here.
    const LinkPageHooks& others = pageRegistry().linkPages;
    // A null hook or a null page from it adds nothing.
    auto appendOther = [&](LinkPageHooks::Make make) {
        if (!make)
            return;
        if (auto page = make(*this))
            list.push_back(std::move(page));
    };
    appendOther(others.userUrlPage);
    appendOther(others.dynamicUrlPage);
    if (siteHasComponents())
        list.push_back(std::make_unique<CZelObjPropPageAComLink>(this));
    list.push_back(std::make_unique<CZelObjPropPageA3>(this));
    list.push_back(std::make_unique<CZelObjPropPageA4>(this));
    // The name page is only added for A, not for AREA.
    if (element_->getElementID() == ElementKind::A)
        list.push_back(std::make_unique<CZelObjPropPageA5>(this));
    if (pvcFlag_ && hasServices())
        list.push_back(std::make_unique<CZelObjPropPageA6>(this));
    appendOther(others.titlePage);
    appendAdvancedPage(list, element_);

    int wanted = chooseFirstPage();
    // The last page whose template id matches wins. With no match the sheet opens on the first
    // page.
    startIndex = 0;
    for (size_t i = 0; i < list.size(); ++i)
        if (static_cast<int>(list[i]->templateId()) == wanted)
            startIndex = static_cast<int>(i);
    // Example: requested position 3 on an EZweb sheet becomes 2. The result is then clamped to the
    // list.
    if (requestedStart != 0) {
        int requested = requestedStart;
        // Positions count the password page, which EZweb sheets leave out.
        if (requested > 1 && ezweb)
            --requested;
        startIndex = std::clamp(requested, 0, static_cast<int>(list.size()) - 1);
    }
}

int LinkPage::chooseFirstPage() const {
    if (!element_)
        return kFilePage;
    const JspVersion* jsp = getJspVersion();
    if (jsp && jsp->IsJspEnabled() && element_->isDynamicElement())
        return kDynUrlPage;
    Url url(hrefText_);
    if (url.get_element(Url::Fragment).GetLength() > 0)  // "#" and at least one character
        return kLabelPage;
    if (Zelopp::eDom::GetAttrValue(element_, L"ONCLICK").find(L"_ZelPwdWnd(") != std::wstring::npos)
        return kPasswordPage;
    CString scheme = url.get_element(Url::Scheme);
    if (scheme.CompareNoCase(L"FILE") == 0)
        return kFilePage;
    if (scheme.CompareNoCase(L"MAILTO") == 0)
        return kMailPage;
    if (!scheme.IsEmpty())
        return kUrlPage;
    if (element_->getElementID() == ElementKind::A && !nameText_.IsEmpty())
        return kNamePage;
    return kFilePage;
}

bool LinkPage::commit() {
    // Without an active flag nothing is written and false is returned.
    if (!active)
        return false;
    // A target the user left as it was is not rewritten (TARGET="" stays).
    if (element_ && pvc_ && target_.value != loadedTarget_.value)
        pvc_->setOrRemoveAttr(element_, L"TARGET", target_.value);
    // Updated even when nothing was written, so a second commit only writes a further change.
    loadedTarget_ = target_;
    return true;
}

void LinkPage::setActiveLinkPage(int id) {
    // Other ids are ignored and activeLinkPage keeps its value.
    if (std::find(std::begin(kAddressPages), std::end(kAddressPages), id) != std::end(kAddressPages))
        activeLinkPage = id;
}

bool LinkPage::hasFrames() const { return targets_ && targets_->hasFrames(); }

void LinkPage::fillTargetCombo(CComboBox* combo) {
    if (!combo)
        return;
    // The reserved targets are offered like the frames: by their display
    // names, which takeTarget maps back to the values.
    for (const ReservedTarget& t : kReservedTargets)
        combo->AddString(loadString(t.display));
    if (targets_)
        for (const Twin& name : targets_->getNames())
            combo->AddString(name.display.c_str());
    // With an empty display no entry is added or selected.
    if (target_.display.empty())
        return;
    // The current target must appear as written (FindStringExact ignores case).
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        if (item.str() == target_.display)
            return;
    }
    // Example: a target "Main" listed only as "main" is added as "Main" and selected.
    int added = combo->AddString(target_.display.c_str());
    if (added >= 0)
        combo->SetCurSel(added);
}

void LinkPage::showTarget(CComboBox* combo) {
    // An empty display leaves the combo as it stands.
    if (!combo || target_.display.empty())
        return;
    for (int i = 0; i < combo->GetCount(); ++i) {
        CString item;
        combo->GetLBText(i, item);
        if (item.str() == target_.display) {
            combo->SetCurSel(i);
            return;
        }
    }
    // A target not in the list clears the selection and goes into the edit text.
    combo->SetCurSel(-1);
    combo->SetWindowText(target_.display.c_str());
}

void LinkPage::takeTarget(CComboBox* combo) {
    if (!combo)
        return;
    CString text;
    combo->GetWindowText(text);
    // Frame names are matched first and keep the pair that targets_ holds.
    if (const Twin* hit = targets_ ? targets_->find(Twin(text.str(), text.str())) : nullptr) {
        target_ = *hit;
        return;
    }
    // The target as it is shown stays what it is; a reserved target's
    // display name stands for its value, never for itself.
    if (text.str() == target_.display)
        return;
    if (const ReservedTarget* reserved = reservedByDisplay(text)) {
        target_ = Twin(text.str(), reserved->value);
        return;
    }
    // Any other text is both display and value.
    target_ = Twin(text.str(), text.str());
}

bool LinkPage::hasServices() {
    CZelLinkServicesIF* services = getLinkServices(getAdapter());
    // Needs the services interface, service ids found at bind time, and services for those ids.
    return services && !serviceIds_.empty() && services->hasServices(serviceIds_);
}

}  // namespace eAttr::Ai
