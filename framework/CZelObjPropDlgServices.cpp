// The services CZelObjPropDlg offers its dialog pages.

#include "framework/CZelObjPropDlg.h"

#include <cwctype>

#include "framework/eBook.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelAppEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "platform/domutil/DomUtBase.h"
#include "resources/ids/framework-pages.h"
#include "toolkit/CString.h"

using zel::equalsNoCase;

// checksApply is false only when an eBook_ exists and its PVC flag is clear; without an eBook_ the
// checks apply. While it is false, the tag and attribute queries below report everything as
// defined and the mode queries report false.
bool CZelObjPropDlg::checksApply() const { return !(eBook_ && !eBook_->getPvcFlag()); }

// Null when there is no adapter, so callers must check before using it.
DomUtBase* CZelObjPropDlg::getDomUtBase() const { return adapter_ ? adapter_->getDomUtBase() : nullptr; }

// A tag counts as defined when the checks do not apply, or when there is no adapter or document
// utility to ask; only a present utility can say no.
bool CZelObjPropDlg::isTagDefined(int kind) const {
    if (!checksApply())
        return true;
    const CHisHTMLDocUtil* util = adapter_ ? adapter_->getDocUtil() : nullptr;
    return !util || util->isTagDefined(kind);
}

// A null element is never defined; otherwise the answer goes by its element kind.
bool CZelObjPropDlg::isTagDefined(const Element* el) const { return el && isTagDefined(el->getElementID()); }

// Follows the same rules as isTagDefined, with the attribute name also passed to the document
// utility.
bool CZelObjPropDlg::isAttrDefined(int kind, const std::wstring& name) const {
    if (!checksApply())
        return true;
    const CHisHTMLDocUtil* util = adapter_ ? adapter_->getDocUtil() : nullptr;
    return !util || util->isAttrDefined(kind, name);
}

bool CZelObjPropDlg::isAttrDefined(const Element* el, const std::wstring& name) const {
    return el && isAttrDefined(el->getElementID(), name);
}

// The attribute is written only when it is defined for the element. The return value says whether
// it was defined, not whether anything on the element changed.
bool CZelObjPropDlg::writeAttr(Element* el, const std::wstring& name, const std::wstring& value) {
    bool defined = isAttrDefined(el, name);
    if (defined)
        DomUtBaseCore::setOrRemoveAttr(el, name, value);
    return defined;
}

// Unlike writeAttr, this goes straight to the element's setAttribute once the attribute is
// defined.
bool CZelObjPropDlg::setAttr(Element* el, const std::wstring& name, const std::wstring& value) {
    bool defined = isAttrDefined(el, name);
    if (defined)
        el->setAttribute(name, value);
    return defined;
}

// Only a flag of exactly 1 counts as set; 0, 2 or -1 all pass false.
bool CZelObjPropDlg::setBoolAttr(Element* el, const std::wstring& name, int flag) {
    bool defined = isAttrDefined(el, name);
    if (defined)
        DomUtBaseCore::setOrRemoveBoolAttr(el, name, flag == 1);
    return defined;
}

// The return value is still "defined" when there is no DomUtBase, so true does not prove that a
// value was written.
bool CZelObjPropDlg::setIntAttr(Element* el, const std::wstring& name, const std::wstring& text, int unit) {
    bool defined = isAttrDefined(el, name);
    DomUtBase* util = getDomUtBase();
    if (!defined || !util)
        return defined;
    util->setIntAttrValue(el, name, text, unit);
    // An OBJECT's size also sizes the EMBED it holds for other browsers.
    if (el->getElementID() == ElementKind::OBJECT && (equalsNoCase(name, L"WIDTH") || equalsNoCase(name, L"HEIGHT"))) {
        // Only the first EMBED child is sized. For example, an OBJECT given WIDTH "100" passes the
        // same "100" and unit to that EMBED; any later EMBEDs are left unchanged.
        NodeList embeds = el->getChildElementsByID(ElementKind::EMBED);
        if (Node* embed = embeds.item(0))
            util->setIntAttrValue(static_cast<Element*>(embed), name, text, unit);
    }
    return defined;
}

// Unlike the setters, removal does not consult isAttrDefined; only a null element is skipped.
void CZelObjPropDlg::removeAttr(Element* el, const std::wstring& name) {
    if (el)
        el->removeAttribute(name);
}

// An empty name asks about the tag itself. The control is optional, and the answer is returned
// either way.
bool CZelObjPropDlg::enableIfDefined(CWnd* control, int kind, const std::wstring& name) {
    bool defined = name.empty() ? isTagDefined(kind) : isAttrDefined(kind, name);
    if (control)
        control->EnableWindow(defined);
    return defined;
}

bool CZelObjPropDlg::enableIfDefined(CWnd* control, const Element* el, const std::wstring& name) {
    bool defined = name.empty() ? isTagDefined(el) : isAttrDefined(el, name);
    if (control)
        control->EnableWindow(defined);
    return defined;
}

// Each mode query is false when the checks do not apply or there is no adapter; otherwise the
// adapter answers, with 0 passed as its argument.
bool CZelObjPropDlg::isTargetModeA() const { return checksApply() && adapter_ && adapter_->isTargetModeA(0); }
bool CZelObjPropDlg::isTargetModeB() const { return checksApply() && adapter_ && adapter_->isTargetModeB(0); }
bool CZelObjPropDlg::isTargetModeC() const { return checksApply() && adapter_ && adapter_->isTargetModeC(0); }
bool CZelObjPropDlg::isTargetModeD() const { return checksApply() && adapter_ && adapter_->isTargetModeD(0); }
bool CZelObjPropDlg::isEzwebMode() const { return checksApply() && adapter_ && adapter_->isEzwebMode(0); }

bool CZelObjPropDlg::isElementDialogAvailable(Element* el) const {
    if (!el || !checksApply() || !adapter_)
        return false;
    return adapter_->isElementDialogAvailable(el);
}

// In alternate mode the adapter is not asked; the kAllowAdvancedProps option decides, and it
// defaults to false.
bool CZelObjPropDlg::isAdvancedAvailable(Element* el) const {
    if (!el || !checksApply() || !adapter_)
        return false;
    if (!adapter_->isAlternateMode())
        return adapter_->isAdvancedPageAvailable(el, 0);
    return COptionEngineer::flag(OptionKey::kAllowAdvancedProps, false);
}

// A page that lacks either button simply skips it, so pages may carry one, both or neither.
void CZelObjPropDlg::enableCommonButtons(CWnd* page, Element* el) const {
    if (!page)
        return;
    if (CWnd* button = page->GetDlgItem(IDC_ELEMENT_BUTTON))
        button->EnableWindow(isElementDialogAvailable(el));
    if (CWnd* button = page->GetDlgItem(IDC_ADVANCED_BUTTON))
        button->EnableWindow(isAdvancedAvailable(el));
}

// Alternate mode refuses styles before the app is consulted. Restricted style mode defers to
// kAllowStyles, which defaults to false. Without an app instance, styles are allowed.
bool CZelObjPropDlg::isStyleAvailable() const {
    if (adapter_ && adapter_->isAlternateMode())
        return false;
    const CZelAppEngineer* app = CZelAppEngineer::getInstance();
    if (app && app->isRestrictedStyleMode())
        return COptionEngineer::flag(OptionKey::kAllowStyles, false);
    return true;
}

// Without an adapter the notification is dropped.
void CZelObjPropDlg::notifyHost(unsigned code) {
    if (adapter_)
        adapter_->postCommand(0, code, 0);
}
