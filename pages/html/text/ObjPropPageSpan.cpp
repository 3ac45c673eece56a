/*
 * Edits an element's ID through a combo box, its CLASS through a multi-select combo, and shows its
 * style declarations in a property list. initPage attaches the controls and fills the choices from
 * CDolDomUtilBase using the adapter's CSS data manager, which is null when there is no adapter.
 * The ID and class handlers set dirty flags that OnApply consumes. The style menu only marks the
 * page modified and refreshes the list; OnApply writes only id and class. The property list's
 * callbacks go to the adapter when it implements CPropertyValueListExIF.
 */
#include "pages/html/text/ObjPropPageSpan.h"

#include <algorithm>

#include "platform/adapter/CDolDomUtilBase.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/services/CCSSDataManager.h"
#include "resources/ids/text.h"
#include "toolkit/CComboBox.h"

namespace {
// Drop-down width: wide enough for the longest entry at an average of 7
// pixels a character, never narrower than the combo.
void adjustDroppedWidth(CComboBox* combo) {
    if (!combo)
        return;
    int longest = 0;
    for (int i = 0; i < combo->GetCount(); ++i)
        longest = std::max(longest, combo->GetLBTextLen(i));
    CRect rect;
    combo->GetWindowRect(&rect);
    // Example: with a longest entry of 30 characters the width is 30*7+24 = 234; a 150-pixel combo
    // therefore gets a 234-pixel drop-down, while a 10-character longest entry (94) leaves it at
    // 150.
    combo->SetDroppedWidth(static_cast<UINT>(std::max<long>(rect.Width(), longest * 7 + 24)));
}
}  // namespace

// Delegates to the protected constructor with the SPAN template.
CZelObjPropPageSpan::CZelObjPropPageSpan(Element* el) : CZelObjPropPageSpan(IDD_OBJPROP_SPAN, el) {}

CZelObjPropPageSpan::CZelObjPropPageSpan(UINT templateId, Element* el) : CZelElementPropPage(templateId, el) {}

const MessageMap* CZelObjPropPageSpan::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_EDITCHANGE, IDC_SPAN_ID, &CZelObjPropPageSpan::OnChangeId},
        {CBN_SELCHANGE, IDC_SPAN_ID, &CZelObjPropPageSpan::OnChangeId},
        {CBN_EDITCHANGE, IDC_SPAN_CLASS, &CZelObjPropPageSpan::OnChangeClass},
        {CBN_SELCHANGE, IDC_SPAN_CLASS, &CZelObjPropPageSpan::OnChangeClass},
        {BN_CLICKED, IDC_SPAN_STYLE_MENU, &CZelObjPropPageSpan::OnStyleMenu},
    });
    return &map;
}

BOOL CZelObjPropPageSpan::initPage() {
    CZelPropPage::initPage();
    CZelCoreAdapterIF* a = adapter();
    CCSSDataManager* css = a ? a->getCssDataManager() : nullptr;
    // The controls are attached before the element check, so they are subclassed even when there
    // is no element.
    classes_.SubclassDlgItem(IDC_SPAN_CLASS, this);
    styleList_.SubclassDlgItem(IDC_SPAN_STYLE_LIST, this);
    if (element_) {
        CString id(element_->getAttribute(L"ID"));
        if (auto* ids = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SPAN_ID))) {
            std::vector<CString> values;
            // The current id goes first, so it is in the list whatever getIdAttributeValues
            // returns.
            if (!id.IsEmpty())
                values.push_back(id);
            CDolDomUtilBase::getIdAttributeValues(element_, L"ID", values, css, true);
            for (const CString& v : values)
                ids->AddString(v);
            adjustDroppedWidth(ids);
            int index = id.IsEmpty() ? -1 : ids->FindStringExact(-1, id);
            // SetCurSel with -1 clears the combo's edit text, so the id must be written back after
            // it.
            ids->SetCurSel(index);
            ids->SetWindowText(id);
        }
        std::vector<CString> classValues;
        CDolDomUtilBase::getClassAttributeValues(element_, classValues, css, true);
        for (const CString& v : classValues)
            classes_.AddString(v);
        classes_.SetWindowText(element_->getAttribute(L"CLASS").c_str());
    }
    enableIfDefined(IDC_SPAN_ID_LABEL, L"ID");
    enableIfDefined(IDC_SPAN_ID, L"ID");
    enableIfDefined(IDC_SPAN_CLASS_LABEL, L"CLASS");
    enableIfDefined(IDC_SPAN_CLASS, L"CLASS");
    // The callback is set before Init and the first showStyle, so the list can already reach this
    // page.
    styleList_.SetCallback(this);
    styleList_.Init();
    showStyle();
    enableCommonButtons();
    // Set last so that the CBN_EDITCHANGE and CBN_SELCHANGE notifications raised while filling are
    // ignored.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageSpan::showStyle() {
    CZelCoreAdapterIF* a = adapter();
    CCSSDataManager* css = a ? a->getCssDataManager() : nullptr;
    // Without a CSS data manager the list is emptied.
    styleList_.UpdateList(css ? css->getDefinedStyle(element_) : std::vector<CssDeclaration>());
}

void CZelObjPropPageSpan::OnChangeId() {
    if (!initialised_)
        return;
    SetModified();
    idChanged_ = true;
}

void CZelObjPropPageSpan::OnChangeClass() {
    if (!initialised_)
        return;
    SetModified();
    classChanged_ = true;
}

void CZelObjPropPageSpan::OnStyleMenu() {
    CWnd* button = GetDlgItem(IDC_SPAN_STYLE_MENU);
    if (!initialised_ || !element_ || !button)
        return;
    CRect rect;
    button->GetWindowRect(&rect);
    CZelCoreAdapterIF* a = adapter();
    CCSSDataManager* css = a ? a->getCssDataManager() : nullptr;
    // The menu opens at the button's lower-left corner in screen coordinates. Only a result of 1
    // marks the page modified and refreshes the list.
    if (CDolDomUtilBase::showPopupMenu(rect.left, rect.bottom, element_, css, a, true, 0, 0, true, this) != 1)
        return;
    SetModified();
    showStyle();
}

BOOL CZelObjPropPageSpan::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    if (idChanged_) {
        CString id;
        // The combo's edit text is read, so a typed id that is not in the list is written as it
        // stands.
        GetDlgItemText(IDC_SPAN_ID, id);
        DomUtBaseCore::setOrRemoveAttr(element_, L"id", id.str());
    }
    if (classChanged_) {
        CString classes;
        classes_.GetWindowText(classes);
        DomUtBaseCore::setOrRemoveAttr(element_, L"class", classes.str());
    }
    idChanged_ = classChanged_ = false;
    return CZelPropPage::OnApply();
}

CPropertyValueListExIF* CZelObjPropPageSpan::hostCallback() const {
    // This is null when there is no adapter or the adapter does not implement the interface, so
    // the three callbacks below return an empty list or false.
    return dynamic_cast<CPropertyValueListExIF*>(adapter());
}

std::vector<std::wstring> CZelObjPropPageSpan::getPropertyValueCandidates(const std::wstring& property) {
    CPropertyValueListExIF* host = hostCallback();
    return host ? host->getPropertyValueCandidates(property) : std::vector<std::wstring>();
}

bool CZelObjPropPageSpan::onPropertyValueChanged(const std::wstring& property, const std::wstring& value) {
    CPropertyValueListExIF* host = hostCallback();
    return host && host->onPropertyValueChanged(property, value);
}

bool CZelObjPropPageSpan::browsePropertyValue(const std::wstring& property, std::wstring& value) {
    CPropertyValueListExIF* host = hostCallback();
    return host && host->browsePropertyValue(property, value);
}
