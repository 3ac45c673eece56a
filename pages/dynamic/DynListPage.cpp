/*
 * Implements the dialog page of a list repeated over a collection. Controls exchange directly with
 * the ListPage's fields, except the prefix check box, which goes through the int useVarPrefix_ and
 * is copied back only when saving. initPage builds the property button and the alternative part
 * over those fields and sets initialised_ last; every handler does nothing before that. The
 * alternative's controls follow the loop property through enableAlternative.
 */
#include "pages/dynamic/DynListPage.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/dynamic/RangeDlg.h"
#include "pages/html/lists/ListPages.h"
#include "platform/dom/Element.h"
#include "resources/ids/dynamic.h"
#include "toolkit/DataExchange.h"

namespace Zelopp {

CDynListPage::CDynListPage(eAttr::Ai::ListPage& owner) : CZelPropPage(IDD_DYN_LIST), owner_(owner) {}

// DDX_Control attaches the spin controls on a data exchange; initPage runs one before it hands
// their addresses to AltPart.
void CDynListPage::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_ALT_WIDTH_SPIN, widthSpin_);
    DDX_Control(pDX, IDC_ALT_HEIGHT_SPIN, heightSpin_);
    DDX_Text(pDX, IDC_DYN_PROPERTY, owner_.loopProperty);
    DDX_Check(pDX, IDC_DYN_USE_VARPREFIX, useVarPrefix_);
    DDX_Text(pDX, IDC_DYN_VARPREFIX, owner_.varPrefix);
    DDX_Text(pDX, IDC_ALT_TEXT, owner_.fontText);
    DDX_Text(pDX, IDC_ALT_IMAGE, owner_.imgSrc);
    DDX_Text(pDX, IDC_ALT_WIDTH, owner_.imgWidth);
    DDX_Text(pDX, IDC_ALT_HEIGHT, owner_.imgHeight);
    // DDX_Check works on an int, so the owner's bool is updated only in the saving direction.
    if (pDX->m_bSaveAndValidate)
        owner_.useVarPrefix = useVarPrefix_ != 0;
}

const MessageMap* CDynListPage::GetMessageMap() const {
    // Several edits share OnChange, which does nothing but mark the page modified once
    // initialised.
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_DYN_PROPERTY, &CDynListPage::OnPropertyChange},
        {BN_CLICKED, IDC_DYN_PROPERTY_BUTTON, &CDynListPage::OnPropertyButton},
        {BN_CLICKED, IDC_DYN_USE_VARPREFIX, &CDynListPage::OnUseVarPrefix},
        {EN_CHANGE, IDC_DYN_VARPREFIX, &CDynListPage::OnChange},
        {BN_CLICKED, IDC_DYN_RANGE, &CDynListPage::OnRange},
        {BN_CLICKED, IDC_ALT_TEXT_RADIO, &CDynListPage::OnAltRadio},
        {BN_CLICKED, IDC_ALT_IMAGE_RADIO, &CDynListPage::OnAltRadio},
        {BN_CLICKED, IDC_ALT_COLOR, &CDynListPage::OnAltColor},
        {BN_CLICKED, IDC_ALT_IMAGE_BUTTON, &CDynListPage::OnAltImage},
        {EN_CHANGE, IDC_ALT_TEXT, &CDynListPage::OnChange},
        {EN_CHANGE, IDC_ALT_IMAGE, &CDynListPage::OnChange},
        {EN_CHANGE, IDC_ALT_WIDTH, &CDynListPage::OnChange},
        {EN_CHANGE, IDC_ALT_HEIGHT, &CDynListPage::OnChange},
    });
    return &map;
}

BOOL CDynListPage::initPage() {
    CZelPropPage::initPage();
    // The list may be absent; the property button then gets a null document.
    const Document* doc = owner_.list ? owner_.list->getOwnerDocument() : nullptr;
    // The button holds the address of owner_.loopProperty and writes the chosen property there.
    propertyButton_ = std::make_unique<Impl::PBDynContainer>(&owner_.loopProperty, doc, owner_.loopProp, this);
    CZelObjPropDlg* sheet = getSheet();
    useVarPrefix_ = owner_.useVarPrefix ? 1 : 0;
    UpdateData(FALSE);
    alt_ = std::make_unique<Impl::AltPart>(this, sheet ? sheet->getAdapter() : nullptr, &owner_.isImage,
                                           &owner_.fontColor, &owner_.imgSrc, &widthSpin_, &heightSpin_);
    alt_->initialise();
    enableAlternative();
    if (CWnd* prefix = GetDlgItem(IDC_DYN_VARPREFIX))
        prefix->EnableWindow(owner_.useVarPrefix ? TRUE : FALSE);
    UpdateData(FALSE);
    // Set last so that change notifications raised while UpdateData fills the edits do not mark
    // the page modified.
    initialised_ = true;
    return TRUE;
}

// alt_ must already exist, so this runs only from initPage onward.
void CDynListPage::enableAlternative() {
    // Without a collection there is nothing to stand in for.
    if (owner_.loopProperty.IsEmpty())
        alt_->disableAll();
    else
        alt_->enableAll();
}

void CDynListPage::OnPropertyChange() {
    if (!initialised_)
        return;
    CString typed;
    // Reads only this edit, so the alternative follows each keystroke without a full exchange of
    // the other fields.
    GetDlgItemText(IDC_DYN_PROPERTY, typed);
    owner_.loopProperty = typed;
    enableAlternative();
    SetModified();
}

void CDynListPage::OnPropertyButton() {
    if (!initialised_)
        return;
    // Saves the typed text first so the button starts from it, then shows the property it may have
    // chosen.
    UpdateData(TRUE);
    bool changed = propertyButton_->press();
    UpdateData(FALSE);
    enableAlternative();
    if (changed)
        SetModified();
}

void CDynListPage::OnUseVarPrefix() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    if (CWnd* prefix = GetDlgItem(IDC_DYN_VARPREFIX))
        prefix->EnableWindow(owner_.useVarPrefix ? TRUE : FALSE);
    SetModified();
}

void CDynListPage::OnRange() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    // The dialog writes straight into owner_.loopVariables, and only on OK.
    CRangeDlg range(owner_.loopVariables, this);
    if (range.DoModal() == IDOK)
        SetModified();
}

void CDynListPage::OnAltRadio() {
    if (!initialised_)
        return;
    alt_->onRadioClicked();
    SetModified();
}

void CDynListPage::OnAltColor() {
    if (initialised_ && alt_->onColorButton())
        SetModified();
}

void CDynListPage::OnAltImage() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    bool changed = alt_->press();
    UpdateData(FALSE);
    if (changed)
        SetModified();
}

void CDynListPage::OnChange() {
    if (initialised_)
        SetModified();
}

BOOL CDynListPage::OnApply() {
    // Copies every control into the owner before the base apply runs.
    UpdateData(TRUE);
    return CZelPropPage::OnApply();
}

}  // namespace Zelopp
