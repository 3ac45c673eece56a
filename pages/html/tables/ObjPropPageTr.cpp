/*
 * Edits the row element that the owning table page gives. initPage fills the alignment and colour
 * combos, loads the row's attributes into the fields and enables controls by what the sheet
 * allows. The handlers set one changed flag per attribute, and OnApply writes only those
 * attributes and clears each flag after its write. No row (no owner, or an owner without a row)
 * leaves the combos filled and the page otherwise idle.
 */
#include "pages/html/tables/ObjPropPageTr.h"

#include "pages/html/tables/TableFields.h"
#include "pages/html/tables/TablePage.h"
#include "platform/dom/Element.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/tables.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"

using namespace zel::tables;
using eAttr::Ai::TablePage;

namespace {

// Links each style indicator control to its row attribute; styles_[i] is bound to kIndicators[i],
// so both keep four entries in the same order.
struct Indicator {
    int id;
    const wchar_t* attribute;
};
constexpr Indicator kIndicators[] = {
    {IDC_TR_STYLE_ALIGN, L"ALIGN"}, {IDC_TR_STYLE_VALIGN, L"VALIGN"},
    {IDC_TR_STYLE_COLOR, L"BGCOLOR"}, {IDC_TR_STYLE_BACKGROUND, L"BACKGROUND"},
};

/// Selects the entry value names; a value of none of them is listed as an
/// extra entry (and kept) while "none" stays selected.
int selectAlign(CComboBox* combo, const std::wstring& value, const AlignEntry (&entries)[4]) {
    // For example, ALIGN "justify" matches no entry, so it is added as a fifth item while index 0
    // stays selected. An empty value adds nothing.
    int index = alignIndex(value, entries);
    if (index == 0 && !value.empty() && combo)
        combo->AddString(value.c_str());
    return index;
}

}  // namespace

CZelObjPropPageTr::CZelObjPropPageTr(TablePage* owner)
    : CZelElementPropPage(IDD_OBJPROP_TR, owner ? owner->row() : nullptr), owner_(owner) {}

void CZelObjPropPageTr::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, IDC_TR_ALIGN, align_);
    DDX_CBIndex(pDX, IDC_TR_VALIGN, valign_);
    DDX_CBString(pDX, IDC_TR_COLOR, color_);
    DDX_Text(pDX, IDC_TR_BACKGROUND, background_);
}

const MessageMap* CZelObjPropPageTr::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_TR_ALIGN, &CZelObjPropPageTr::OnSelchangeAlign},
        {CBN_SELCHANGE, IDC_TR_VALIGN, &CZelObjPropPageTr::OnSelchangeValign},
        {CBN_SELCHANGE, IDC_TR_COLOR, &CZelObjPropPageTr::OnColorSelected},
        {CBN_EDITCHANGE, IDC_TR_COLOR, &CZelObjPropPageTr::OnColorTyped},
        {BN_CLICKED, IDC_TR_COLOR_BUTTON, &CZelObjPropPageTr::OnColorButton},
        {EN_CHANGE, IDC_TR_BACKGROUND, &CZelObjPropPageTr::OnChangeBackground},
        {BN_CLICKED, IDC_TR_BACKGROUND_BROWSE, &CZelObjPropPageTr::OnBrowse},
    });
    return &map;
}

BOOL CZelObjPropPageTr::initPage() {
    // The combos are filled before the element check, so even a page without a row shows its
    // lists.
    CZelPropPage::initPage();
    auto* colors = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TR_COLOR));
    fillColorCombo(colors, owner_ ? owner_->usedColors() : nullptr);
    colorButton_.SubclassDlgItem(IDC_TR_COLOR_BUTTON, this);
    auto* aligns = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TR_ALIGN));
    auto* valigns = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TR_VALIGN));
    fillAlignCombo(aligns, kHorizontal);
    fillAlignCombo(valigns, kVertical);
    if (!element_)
        return TRUE;

    // Must follow fillAlignCombo: selectAlign appends its extra entry after the four filled ones.
    valign_ = selectAlign(valigns, element_->getAttribute(L"VALIGN"), kVertical);
    align_ = selectAlign(aligns, element_->getAttribute(L"ALIGN"), kHorizontal);
    background_ = element_->getAttribute(L"BACKGROUND");
    color_ = element_->getAttribute(L"BGCOLOR");
    if (!color_.IsEmpty())
        showColorOnButton(colorButton_, color_);
    zel::services::setUsedColor(&colorButton_);
    UpdateData(FALSE);

    if (getSheet()) {
        enableIfDefined(IDC_TR_ALIGN, L"ALIGN");
        enableIfDefined(IDC_TR_VALIGN, L"VALIGN");
        enableIfDefined(IDC_TR_COLOR, L"BGCOLOR");
        enableIfDefined(IDC_TR_COLOR_BUTTON, L"BGCOLOR");
        enableIfDefined(IDC_TR_BACKGROUND, L"BACKGROUND");
        enableIfDefined(IDC_TR_BACKGROUND_BROWSE, L"BACKGROUND");
        enableCommonButtons();
    }
    // The classification dialog belongs to the dynamic pages.
    enableControl(IDC_TR_CLASSIFY, owner_ && owner_->rowClassificationApplies());
    showControl(IDC_TR_CLASSIFY, owner_ && owner_->isJspEnabled());
    // Clears any align flag raised while the combos were being filled, just before handlers start
    // counting changes.
    alignChanged_ = valignChanged_ = false;
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageTr::changed(bool& flag) {
    // Events before initialisation are ignored, so loading the fields marks nothing.
    if (!initialised_)
        return;
    flag = true;
    SetModified();
}

void CZelObjPropPageTr::OnSelchangeAlign() { changed(alignChanged_); }
void CZelObjPropPageTr::OnSelchangeValign() { changed(valignChanged_); }
void CZelObjPropPageTr::OnChangeBackground() { changed(backgroundChanged_); }

void CZelObjPropPageTr::OnColorSelected() {
    if (!initialised_)
        return;
    // The selected item's text is read because the edit text may still show the old entry during a
    // selection change.
    showColorOnButton(colorButton_, colorComboText(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TR_COLOR)), true));
    changed(colorChanged_);
}

void CZelObjPropPageTr::OnColorTyped() {
    if (!initialised_)
        return;
    showColorOnButton(colorButton_, colorComboText(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TR_COLOR)), false));
    changed(colorChanged_);
}

void CZelObjPropPageTr::OnColorButton() {
    if (!initialised_)
        return;
    colorButtonToCombo(colorButton_, dynamic_cast<CComboBox*>(GetDlgItem(IDC_TR_COLOR)));
    changed(colorChanged_);
}

void CZelObjPropPageTr::OnBrowse() {
    if (!initialised_)
        return;
    CString current;
    GetDlgItemText(IDC_TR_BACKGROUND, current);
    // An empty choice means cancel; the field is then left alone.
    CString chosen = chooseBackground(this, adapter(), IDC_TR_BACKGROUND_BROWSE, current, 0);
    if (chosen.IsEmpty())
        return;
    SetDlgItemText(IDC_TR_BACKGROUND, chosen);
    changed(backgroundChanged_);
}

void CZelObjPropPageTr::afterCommonButton(int which) {
    // Only the first common button refreshes the indicators.
    if (which != 0)
        return;
    for (CZelStyleStatic& indicator : styles_)
        indicator.UpdateStatus();
}

BOOL CZelObjPropPageTr::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    // Pulls the combos and edits into the members before the flags are acted on.
    UpdateData(TRUE);
    // An extra entry (a value the combo does not know) lies past the four
    // and removes the attribute like "none" once the user chose it.
    if (valignChanged_) {
        // Index 1 to 3 write the entry's value and 0 removes the attribute. For example, index 3
        // writes "bottom".
        if (valign_ >= 1 && valign_ < 4)
            setAttr(L"VALIGN", kVertical[valign_].value);
        else
            removeAttr(L"VALIGN");
        valignChanged_ = false;
    }
    if (alignChanged_) {
        if (align_ >= 1 && align_ < 4)
            setAttr(L"ALIGN", kHorizontal[align_].value);
        else
            removeAttr(L"ALIGN");
        alignChanged_ = false;
    }
    if (colorChanged_) {
        // An empty colour becomes an empty string here, and a non-empty one goes through the page
        // colour conversion.
        writeAttr(L"BGCOLOR", colorToWrite(color_));
        colorChanged_ = false;
    }
    if (backgroundChanged_) {
        writeAttr(L"BACKGROUND", background_.str());
        backgroundChanged_ = false;
    }
    return CZelPropPage::OnApply();
}
