/*
 * Implements the shared base of the element pages. Almost every service fetches the owning sheet
 * through getSheet and forwards to it with the page's element or a given one. With no sheet, or no
 * element where one is needed, a query answers false and a change is skipped. The two common
 * buttons share runCommonButton, which marks the page modified and calls afterCommonButton only
 * when the button's dialog returned IDOK.
 */
#include "pages/html/ElementPropPage.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/services/CZelStyleStatic.h"
#include "resources/ids/framework-pages.h"

CZelElementPropPage::CZelElementPropPage(UINT templateId, Element* el, UINT captionId)
    : CZelPropPage(templateId, captionId), element_(el) {}

const MessageMap* CZelElementPropPage::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelElementPropPage::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelElementPropPage::OnElementDialog},
    });
    return &map;
}

// 0 and 1 are the codes afterCommonButton later receives.
void CZelElementPropPage::OnAdvanced() { runCommonButton(0); }

void CZelElementPropPage::OnElementDialog() { runCommonButton(1); }

void CZelElementPropPage::runCommonButton(int which) {
    // Ignored until the derived page sets initialised_.
    if (!initialised_)
        return;
    if (zel::sheet::runElementButton(element_, adapter(), this, which) != IDOK)
        return;
    SetModified();
    afterCommonButton(which);
}

void CZelElementPropPage::enableCommonButtons() {
    if (CZelObjPropDlg* sheet = getSheet())
        sheet->enableCommonButtons(this, element_);
}

CZelCoreAdapterIF* CZelElementPropPage::adapter() const {
    CZelObjPropDlg* sheet = getSheet();
    return sheet ? sheet->getAdapter() : nullptr;
}

bool CZelElementPropPage::isTagDefined(int kind) const {
    CZelObjPropDlg* sheet = getSheet();
    return sheet && sheet->isTagDefined(kind);
}

bool CZelElementPropPage::isAttrDefined(const std::wstring& name) const {
    CZelObjPropDlg* sheet = getSheet();
    return sheet && sheet->isAttrDefined(element_, name);
}

bool CZelElementPropPage::isAttrDefined(int kind, const std::wstring& name) const {
    CZelObjPropDlg* sheet = getSheet();
    return sheet && sheet->isAttrDefined(kind, name);
}

bool CZelElementPropPage::writeAttr(const std::wstring& name, const std::wstring& value) {
    return writeAttr(element_, name, value);
}

bool CZelElementPropPage::writeAttr(Element* el, const std::wstring& name, const std::wstring& value) {
    CZelObjPropDlg* sheet = getSheet();
    // Both the sheet and el must exist; otherwise nothing is written and false is returned.
    return sheet && el && sheet->writeAttr(el, name, value);
}

bool CZelElementPropPage::setAttr(const std::wstring& name, const std::wstring& value) {
    CZelObjPropDlg* sheet = getSheet();
    return sheet && element_ && sheet->setAttr(element_, name, value);
}

bool CZelElementPropPage::setBoolAttr(const std::wstring& name, bool flag) {
    CZelObjPropDlg* sheet = getSheet();
    // The flag reaches the sheet as 1 or 0.
    return sheet && element_ && sheet->setBoolAttr(element_, name, flag ? 1 : 0);
}

bool CZelElementPropPage::setIntAttr(const std::wstring& name, const std::wstring& text) {
    CZelObjPropDlg* sheet = getSheet();
    return sheet && element_ && sheet->setIntAttr(element_, name, text, 1);
}

// Uses the page's element; the overload skips a null element or a missing sheet.
void CZelElementPropPage::removeAttr(const std::wstring& name) { removeAttr(element_, name); }

void CZelElementPropPage::removeAttr(Element* el, const std::wstring& name) {
    if (CZelObjPropDlg* sheet = getSheet(); sheet && el)
        sheet->removeAttr(el, name);
}

bool CZelElementPropPage::enableIfDefined(int id, const std::wstring& name) {
    CZelObjPropDlg* sheet = getSheet();
    CWnd* control = GetDlgItem(id);
    // Without a sheet the control is disabled and false returned, matching the answer the other
    // queries give there.
    if (!sheet) {
        if (control)
            control->EnableWindow(FALSE);
        return false;
    }
    return sheet->enableIfDefined(control, element_, name);
}

bool CZelElementPropPage::enableIfDefined(int id, int kind, const std::wstring& name) {
    CZelObjPropDlg* sheet = getSheet();
    CWnd* control = GetDlgItem(id);
    if (!sheet) {
        if (control)
            control->EnableWindow(FALSE);
        return false;
    }
    return sheet->enableIfDefined(control, kind, name);
}

bool CZelElementPropPage::isStyleAvailable() const {
    CZelObjPropDlg* sheet = getSheet();
    return sheet && sheet->isStyleAvailable();
}

void CZelElementPropPage::enableControl(int id, bool enable) {
    if (CWnd* control = GetDlgItem(id))
        control->EnableWindow(enable ? TRUE : FALSE);
}

void CZelElementPropPage::showControl(int id, bool show) { zel::sheet::showControl(GetDlgItem(id), show); }

void CZelElementPropPage::bindStyleIndicator(CZelStyleStatic& indicator, int id, const wchar_t* attribute,
                                             Element* el) {
    // Subclasses only the first time, so a later call just updates the attribute name, element and
    // style action.
    if (!indicator.IsWindow())
        indicator.SubclassDlgItem(id, this);
    indicator.setAttributeName(attribute);
    CZelCoreAdapterIF* a = adapter();
    // A null adapter passes a null style data manager.
    indicator.ShowButton(a ? a->getCssDataManager() : nullptr, el);
    indicator.setStyleAction(isStyleAvailable());
}
