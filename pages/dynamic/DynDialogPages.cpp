/*
 * Property pages that edit dynamic elements by binding their controls to fields of an owner object
 * in DoDataExchange: UpdateData(TRUE) copies controls into the owner and UpdateData(FALSE) copies
 * the owner back into the controls. CDynTextPage and CDynLoopPage build on the shared loop base,
 * while CDynPropPage stands alone. Handlers do nothing until initPage has finished and set
 * initialised_. Each button handler saves the controls first, lets a helper or dialog change the
 * owner, reloads the controls, and marks the page modified only when something changed.
 */
#include "pages/dynamic/DynDialogPages.h"

#include "pages/dynamic/DynElementPages.h"
#include "pages/dynamic/RangeDlg.h"
#include "platform/dom/Element.h"
#include "resources/ids/dynamic.h"
#include "toolkit/DataExchange.h"

namespace Zelopp {

namespace {
// A null element gives a null document instead of being dereferenced.
const Document* documentOf(Element* el) { return el ? el->getOwnerDocument() : nullptr; }
}  // namespace

CDynLoopPageBase::CDynLoopPageBase(UINT templateId, eAttr::Ai::DynLoopBase& owner)
    : CZelPropPage(templateId), owner_(owner) {}

void CDynLoopPageBase::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DYN_PROPERTY, owner_.loopProperty);
    // The check box exchanges with useVarPrefix_, not with the owner; initPage copies the owner's
    // flag in, and only a save copies it back.
    DDX_Check(pDX, IDC_DYN_USE_VARPREFIX, useVarPrefix_);
    DDX_Text(pDX, IDC_DYN_VARPREFIX, owner_.varPrefix);
    if (pDX->m_bSaveAndValidate)
        owner_.useVarPrefix = useVarPrefix_ != 0;
}

const MessageMap* CDynLoopPageBase::GetMessageMap() const {
    // Built once and chained to CZelPropPage's map; both edit fields send their changes to
    // OnChange.
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_DYN_USE_VARPREFIX, &CDynLoopPageBase::OnUseVarPrefix},
        {BN_CLICKED, IDC_DYN_PROPERTY_BUTTON, &CDynLoopPageBase::OnPropertyButton},
        {BN_CLICKED, IDC_DYN_RANGE, &CDynLoopPageBase::OnRange},
        {EN_CHANGE, IDC_DYN_PROPERTY, &CDynLoopPageBase::OnChange},
        {EN_CHANGE, IDC_DYN_VARPREFIX, &CDynLoopPageBase::OnChange},
    });
    return &map;
}

BOOL CDynLoopPageBase::initPage() {
    CZelPropPage::initPage();
    // The helper is given the address of owner_.loopProperty and edits that string directly, which
    // is why OnPropertyButton saves the controls before pressing and reloads them after.
    propertyButton_ = std::make_unique<Impl::PBDynContainer>(&owner_.loopProperty, documentOf(owner_.getElement()),
                                                             owner_.loopProp, this);
    useVarPrefix_ = owner_.useVarPrefix ? 1 : 0;
    if (CWnd* prefix = GetDlgItem(IDC_DYN_VARPREFIX))
        prefix->EnableWindow(owner_.useVarPrefix ? TRUE : FALSE);
    UpdateData(FALSE);
    // Set after UpdateData(FALSE), so the EN_CHANGE notices raised while the edits are filled do
    // not mark the page modified.
    initialised_ = true;
    return TRUE;
}

void CDynLoopPageBase::OnChange() {
    if (initialised_)
        SetModified();
}

void CDynLoopPageBase::OnUseVarPrefix() {
    if (!initialised_)
        return;
    // Reads the new check state into owner_.useVarPrefix before deciding whether the prefix field
    // is enabled.
    UpdateData(TRUE);
    if (CWnd* prefix = GetDlgItem(IDC_DYN_VARPREFIX))
        prefix->EnableWindow(owner_.useVarPrefix ? TRUE : FALSE);
    UpdateData(FALSE);
    SetModified();
}

void CDynLoopPageBase::OnPropertyButton() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    // press reports whether the property changed, and only then is the page marked modified.
    bool changed = propertyButton_->press();
    UpdateData(FALSE);
    if (changed)
        SetModified();
}

void CDynLoopPageBase::OnRange() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    CRangeDlg range(owner_.loopVariables, this);
    // The range dialog is given the owner's loopVariables; only OK marks the page modified.
    bool accepted = range.DoModal() == IDOK;
    UpdateData(FALSE);
    if (accepted)
        SetModified();
}

BOOL CDynLoopPageBase::OnApply() {
    // Copies the controls into the owner before the base applies, so typed edits that no button
    // saved are kept.
    UpdateData(TRUE);
    return CZelPropPage::OnApply();
}

// text_ refers to the same owner under its DynTextPage type, for the delimiter fields the loop
// base does not know about.
CDynTextPage::CDynTextPage(eAttr::Ai::DynTextPage& owner) : CDynLoopPageBase(IDD_DYN_TEXT, owner), text_(owner) {}

void CDynTextPage::DoDataExchange(CDataExchange* pDX) {
    CDynLoopPageBase::DoDataExchange(pDX);
    DDX_Text(pDX, IDC_DYN_DELIMITER, text_.delimiter);
    DDX_Text(pDX, IDC_DYN_LASTDELIMITER, text_.lastDelimiter);
    DDX_Text(pDX, IDC_DYN_DELIMITERFORTWO, text_.delimiterForTwo);
}

const MessageMap* CDynTextPage::GetMessageMap() const {
    // Chained to the loop base's map, so the prefix, property and range buttons still work on this
    // page.
    static const MessageMap map(CDynLoopPageBase::GetMessageMap(), {
        {EN_CHANGE, IDC_DYN_DELIMITER, &CDynTextPage::OnChange},
        {EN_CHANGE, IDC_DYN_LASTDELIMITER, &CDynTextPage::OnChange},
        {EN_CHANGE, IDC_DYN_DELIMITERFORTWO, &CDynTextPage::OnChange},
    });
    return &map;
}

CDynLoopPage::CDynLoopPage(eAttr::Ai::DynLoopPage& owner) : CDynLoopPageBase(IDD_DYN_LOOP, owner) {}

// Not a loop page: it edits one property and an author-time text, with no prefix or range.
CDynPropPage::CDynPropPage(eAttr::Ai::DynPropPage& owner) : CZelPropPage(IDD_DYN_PROP), owner_(owner) {}

void CDynPropPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_DYN_PROPERTY, owner_.property);
    DDX_Text(pDX, IDC_DYN_AUTHORTIME_TEXT, owner_.authorTimeText);
}

const MessageMap* CDynPropPage::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_DYN_PROPERTY_BUTTON, &CDynPropPage::OnPropertyButton},
        {EN_CHANGE, IDC_DYN_PROPERTY, &CDynPropPage::OnChange},
        {EN_CHANGE, IDC_DYN_AUTHORTIME_TEXT, &CDynPropPage::OnChange},
    });
    return &map;
}

BOOL CDynPropPage::initPage() {
    CZelPropPage::initPage();
    propertyButton_ = std::make_unique<Impl::PBDynPrimitive>(&owner_.property, documentOf(owner_.getElement()),
                                                             owner_.loopProp, this);
    UpdateData(FALSE);
    // Set last for the same reason as in CDynLoopPageBase::initPage.
    initialised_ = true;
    return TRUE;
}

void CDynPropPage::OnChange() {
    if (initialised_)
        SetModified();
}

void CDynPropPage::OnPropertyButton() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    bool changed = propertyButton_->press();
    UpdateData(FALSE);
    if (changed)
        SetModified();
}

BOOL CDynPropPage::OnApply() {
    UpdateData(TRUE);
    return CZelPropPage::OnApply();
}

}  // namespace Zelopp
