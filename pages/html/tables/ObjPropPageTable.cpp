/*
 * Edits a TABLE's size, spacing, padding, border, placement, caption, colour, background and
 * summary through a dialog page. initPage reads the attributes into the member strings and
 * indices, pushes them to the controls with UpdateData(FALSE), and only then sets initialised_, so
 * the notifications raised by that filling are ignored. Each handler then sets a per-attribute
 * flag and marks the page modified. OnApply reads the controls back, refuses bad numbers and
 * writes only the flagged attributes, through the DomUtil from domUtil() and the page's attribute
 * helpers.
 */
#include "pages/html/tables/ObjPropPageTable.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/tables/TableFields.h"
#include "pages/html/tables/TablePage.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "resources/ids/bitmaps.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/tables.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/CStatic.h"
#include "toolkit/DataExchange.h"

using namespace zel::tables;
using eAttr::Ai::TablePage;

namespace {

// The placement combo, entries 2240 to 2245, and the DomUtil value each means.
struct Placement {
    unsigned text;
    int readValue;   // what getAlign reports for it
    int writeValue;  // what changeAlign takes
};
// The placement combo is filled in this order, so a combo index is also an index here. Reading
// matches readValue against getAlign, the last matching row wins, and no match leaves index 0.
constexpr Placement kPlacements[] = {
    {IDS_TABLE_ALIGN_NONE, 0, 0},          {IDS_TABLE_ALIGN_LEFT, 1, 1},
    {IDS_TABLE_ALIGN_CENTER, 4, 4},        {IDS_TABLE_ALIGN_RIGHT, 2, 2},
    {IDS_TABLE_ALIGN_FLOAT_LEFT, 8, 8},    {IDS_TABLE_ALIGN_FLOAT_RIGHT, 16, 16},
};
// These are indices into kPlacements, and so into the combo, not DomUtil values.
constexpr int kCenter = 2;
constexpr int kFloatLeft = 4;
constexpr int kFloatRight = 5;

// The number fields in the order apply checks them.
struct NumberField {
    int edit;
    int spin;
};
// OnApply walks this table in step with its texts array, which lists width, height, spacing,
// padding and border in the same order; the two must stay aligned.
constexpr NumberField kNumbers[] = {
    {IDC_TABLE_WIDTH, IDC_TABLE_WIDTH_SPIN},     {IDC_TABLE_HEIGHT, IDC_TABLE_HEIGHT_SPIN},
    {IDC_TABLE_SPACING, IDC_TABLE_SPACING_SPIN}, {IDC_TABLE_PADDING, IDC_TABLE_PADDING_SPIN},
    {IDC_TABLE_BORDER, IDC_TABLE_BORDER_SPIN},
};

struct Indicator {
    int id;
    const wchar_t* attribute;
    bool caption;  // watches the CAPTION element rather than the table
};
// initPage binds these one to one to styles_, so this table must not have more rows than styles_
// has entries. The caption row is bound to the CAPTION element, which is null when the table has
// none.
constexpr Indicator kIndicators[] = {
    {IDC_TABLE_STYLE_CAPTION, L"ALIGN", true}, {IDC_TABLE_STYLE_ALIGN, L"ALIGN", false},
    {IDC_TABLE_STYLE_BORDER, L"BORDER", false}, {IDC_TABLE_STYLE_COLOR, L"BGCOLOR", false},
    {IDC_TABLE_STYLE_BACKGROUND, L"BACKGROUND", false}, {IDC_TABLE_STYLE_WIDTH, L"WIDTH", false},
    {IDC_TABLE_STYLE_HEIGHT, L"HEIGHT", false}, {IDC_TABLE_STYLE_SPACING, L"CELLSPACING", false},
};

}  // namespace

CZelObjPropPageTable::CZelObjPropPageTable(TablePage* owner)
    : CZelElementPropPage(IDD_OBJPROP_TABLE, owner ? owner->table() : nullptr), owner_(owner) {}

// Moves values both ways: UpdateData(FALSE) in initPage shows them and UpdateData(TRUE) in OnApply
// reads them back. The combo indices come back into widthUnit_, heightUnit_ and align_, and the
// caption radio group fills caption_.
void CZelObjPropPageTable::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_TABLE_WIDTH, width_);
    DDX_CBIndex(pDX, IDC_TABLE_WIDTH_UNIT, widthUnit_);
    DDX_Text(pDX, IDC_TABLE_HEIGHT, height_);
    DDX_CBIndex(pDX, IDC_TABLE_HEIGHT_UNIT, heightUnit_);
    DDX_Text(pDX, IDC_TABLE_SPACING, spacing_);
    DDX_Text(pDX, IDC_TABLE_PADDING, padding_);
    DDX_Check(pDX, IDC_TABLE_BORDER_ON, borderOn_);
    DDX_Text(pDX, IDC_TABLE_BORDER, border_);
    DDX_CBIndex(pDX, IDC_TABLE_ALIGN, align_);
    DDX_Check(pDX, IDC_TABLE_FLOAT_LEFT, floatLeft_);
    DDX_Check(pDX, IDC_TABLE_FLOAT_RIGHT, floatRight_);
    DDX_Radio(pDX, IDC_TABLE_CAPTION_NONE, caption_);
    DDX_CBString(pDX, IDC_TABLE_COLOR, color_);
    DDX_Text(pDX, IDC_TABLE_BACKGROUND, background_);
    DDX_Text(pDX, IDC_TABLE_SUMMARY, summary_);
}

const MessageMap* CZelObjPropPageTable::GetMessageMap() const {
    // The width and height handlers also serve their unit combos, so changing only the unit still
    // marks the length for writing. One caption entry covers the whole range of IDs from NONE to
    // BOTTOM.
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_TABLE_WIDTH, &CZelObjPropPageTable::OnChangeWidth},
        {CBN_SELCHANGE, IDC_TABLE_WIDTH_UNIT, &CZelObjPropPageTable::OnChangeWidth},
        {EN_CHANGE, IDC_TABLE_HEIGHT, &CZelObjPropPageTable::OnChangeHeight},
        {CBN_SELCHANGE, IDC_TABLE_HEIGHT_UNIT, &CZelObjPropPageTable::OnChangeHeight},
        {EN_CHANGE, IDC_TABLE_SPACING, &CZelObjPropPageTable::OnChangeSpacing},
        {EN_CHANGE, IDC_TABLE_PADDING, &CZelObjPropPageTable::OnChangePadding},
        {EN_CHANGE, IDC_TABLE_BORDER, &CZelObjPropPageTable::OnChangeBorder},
        {EN_CHANGE, IDC_TABLE_BACKGROUND, &CZelObjPropPageTable::OnChangeBackground},
        {EN_CHANGE, IDC_TABLE_SUMMARY, &CZelObjPropPageTable::OnChangeSummary},
        {BN_CLICKED, IDC_TABLE_CAPTION_NONE, IDC_TABLE_CAPTION_BOTTOM, &CZelObjPropPageTable::OnCaption},
        {CBN_SELCHANGE, IDC_TABLE_ALIGN, &CZelObjPropPageTable::OnSelchangeAlign},
        {BN_CLICKED, IDC_TABLE_FLOAT_LEFT, &CZelObjPropPageTable::OnFloatLeft},
        {BN_CLICKED, IDC_TABLE_FLOAT_RIGHT, &CZelObjPropPageTable::OnFloatRight},
        {BN_CLICKED, IDC_TABLE_BORDER_ON, &CZelObjPropPageTable::OnBorderOn},
        {CBN_SELCHANGE, IDC_TABLE_COLOR, &CZelObjPropPageTable::OnColorSelected},
        {CBN_EDITCHANGE, IDC_TABLE_COLOR, &CZelObjPropPageTable::OnColorTyped},
        {BN_CLICKED, IDC_TABLE_COLOR_BUTTON, &CZelObjPropPageTable::OnColorButton},
        {BN_CLICKED, IDC_TABLE_BACKGROUND_BROWSE, &CZelObjPropPageTable::OnBrowse},
    });
    return &map;
}

// --- Filling -----------------------------------------------------------------

BOOL CZelObjPropPageTable::initPage() {
    CZelPropPage::initPage();
    flowLeft_.LoadBitmap(IDB_TABLE_FLOW_LEFT);
    flowRight_.LoadBitmap(IDB_TABLE_FLOW_RIGHT);
    for (const NumberField& f : kNumbers)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(f.spin)))
            spin->SetRange32(0, kMaxNumber);
    fillUnitCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_WIDTH_UNIT)));
    fillUnitCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_HEIGHT_UNIT)));
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_ALIGN))) {
        combo->ResetContent();
        for (const Placement& p : kPlacements) {
            CString text;
            text.LoadString(p.text);
            combo->AddString(text);
        }
    }
    colorButton_.SubclassDlgItem(IDC_TABLE_COLOR_BUTTON, this);
    fillColorCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_COLOR)),
                   owner_ ? owner_->usedColors() : nullptr);
    // Without a table there is nothing to read; initialised_ stays false, so every handler ignores
    // input.
    if (!element_)
        return TRUE;
    auto* util = domUtil();

    bool atTop = true;
    // getCaption sets atTop and captionText_. No caption gives 0, a top caption 1 and a bottom one
    // 2, the values OnApply turns back into insertCaption calls.
    Element* caption = util ? util->getCaption(element_, atTop, captionText_) : nullptr;
    caption_ = !caption ? 0 : atTop ? 1 : 2;
    splitLength(element_->getAttribute(L"WIDTH"), width_, widthUnit_);
    splitLength(element_->getAttribute(L"HEIGHT"), height_, heightUnit_);
    border_ = element_->getAttribute(L"BORDER");
    // A BORDER that is present with a leading number of zero or more checks the box, so BORDER="0"
    // shows checked with width 0. An absent BORDER leaves it unchecked.
    borderOn_ = !border_.IsEmpty() && leadingNumber(border_) >= 0 ? BST_CHECKED : BST_UNCHECKED;
    padding_ = element_->getAttribute(L"CELLPADDING");
    spacing_ = element_->getAttribute(L"CELLSPACING");
    // With no util the placement reads as 0, which matches the first row and shows none.
    int placement = util ? util->getAlign(element_) : 0;
    align_ = 0;
    for (int i = 0; i < static_cast<int>(std::size(kPlacements)); ++i)
        if (kPlacements[i].readValue == placement)
            align_ = i;
    floatLeft_ = align_ == kFloatLeft ? BST_CHECKED : BST_UNCHECKED;
    floatRight_ = align_ == kFloatRight ? BST_CHECKED : BST_UNCHECKED;
    background_ = element_->getAttribute(L"BACKGROUND");
    color_ = element_->getAttribute(L"BGCOLOR");
    if (!color_.IsEmpty())
        showColorOnButton(colorButton_, color_);
    zel::services::setUsedColor(&colorButton_);
    summary_ = element_->getAttribute(L"SUMMARY");
    // The controls are filled before initialised_ is set, so the EN_CHANGE and CBN_SELCHANGE
    // notifications this raises set no change flag.
    UpdateData(FALSE);
    showFlow(align_);
    enableControls();
    enableCommonButtons();
    initialised_ = true;
    // The caption is looked up again for its indicator; the top flag and text gathered here are
    // thrown away.
    for (size_t i = 0; i < std::size(kIndicators); ++i) {
        bool top = true;
        std::wstring text;
        Element* target = kIndicators[i].caption ? (util ? util->getCaption(element_, top, text) : nullptr) : element_;
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, target);
    }
    return TRUE;
}

void CZelObjPropPageTable::enableControls() {
    using namespace ElementKind;
    // Placement needs all three: table ALIGN, DIV ALIGN and the CENTER tag, since applying a
    // centred placement may use either of the last two.
    bool placement = isAttrDefined(TABLE, L"ALIGN") && isAttrDefined(DIV, L"ALIGN") && isTagDefined(CENTER);
    for (int id : {IDC_TABLE_ALIGN, IDC_TABLE_FLOAT_LEFT, IDC_TABLE_FLOAT_RIGHT})
        enableControl(id, placement);
    enableIfDefined(IDC_TABLE_WIDTH, L"WIDTH");
    enableIfDefined(IDC_TABLE_WIDTH_SPIN, L"WIDTH");
    enableIfDefined(IDC_TABLE_WIDTH_UNIT, L"WIDTH");
    enableIfDefined(IDC_TABLE_HEIGHT, L"HEIGHT");
    enableIfDefined(IDC_TABLE_HEIGHT_SPIN, L"HEIGHT");
    enableIfDefined(IDC_TABLE_HEIGHT_UNIT, L"HEIGHT");
    enableIfDefined(IDC_TABLE_SPACING, L"CELLSPACING");
    enableIfDefined(IDC_TABLE_SPACING_SPIN, L"CELLSPACING");
    enableIfDefined(IDC_TABLE_PADDING, L"CELLPADDING");
    enableIfDefined(IDC_TABLE_PADDING_SPIN, L"CELLPADDING");
    enableIfDefined(IDC_TABLE_BORDER_ON, L"BORDER");
    enableIfDefined(IDC_TABLE_COLOR, L"BGCOLOR");
    enableIfDefined(IDC_TABLE_COLOR_BUTTON, L"BGCOLOR");
    enableIfDefined(IDC_TABLE_BACKGROUND, L"BACKGROUND");
    enableIfDefined(IDC_TABLE_BACKGROUND_BROWSE, L"BACKGROUND");
    enableIfDefined(IDC_TABLE_SUMMARY, L"SUMMARY");
    enableIfDefined(IDC_TABLE_SUMMARY_LABEL, L"SUMMARY");
    bool captionAlign = isAttrDefined(CAPTION, L"ALIGN");
    enableControl(IDC_TABLE_CAPTION_TOP, captionAlign);
    enableControl(IDC_TABLE_CAPTION_BOTTOM, captionAlign);
    // The none radio stays usable when only the CAPTION tag is defined, so an existing caption can
    // still be removed without caption ALIGN.
    enableControl(IDC_TABLE_CAPTION_NONE, captionAlign || isTagDefined(CAPTION));
    // Runs last because it reads the border checkbox, which UpdateData has already set, and may
    // disable the width fields again.
    enableBorderWidth();
}

// Disables the border width and its spin when the box is off. When it is on, it enables them and
// then lets enableIfDefined disable them again if BORDER is not defined.
void CZelObjPropPageTable::enableBorderWidth() {
    bool on = IsDlgButtonChecked(IDC_TABLE_BORDER_ON) == BST_CHECKED;
    enableControl(IDC_TABLE_BORDER, on);
    enableControl(IDC_TABLE_BORDER_SPIN, on);
    if (!on)
        return;
    enableIfDefined(IDC_TABLE_BORDER, L"BORDER");
    enableIfDefined(IDC_TABLE_BORDER_SPIN, L"BORDER");
}

void CZelObjPropPageTable::showFlow(int index) {
    auto* picture = dynamic_cast<CStatic*>(GetDlgItem(IDC_TABLE_FLOW));
    if (!picture)
        return;
    // Only the two float placements have a picture; every other index hides it.
    if (index != kFloatLeft && index != kFloatRight) {
        picture->ShowWindow(SW_HIDE);
        return;
    }
    picture->SetBitmap(index == kFloatLeft ? flowLeft_ : flowRight_);
    picture->ShowWindow(SW_SHOW);
}

// --- Changes -----------------------------------------------------------------

void CZelObjPropPageTable::modified() {
    if (initialised_)
        SetModified();
}

// Sets the given flag and marks the page modified, but only after filling, so text pushed in by
// initPage is never taken as an edit.
void CZelObjPropPageTable::changed(bool& flag) {
    if (!initialised_)
        return;
    flag = true;
    SetModified();
}

void CZelObjPropPageTable::OnChangeWidth() { changed(widthChanged_); }
void CZelObjPropPageTable::OnChangeHeight() { changed(heightChanged_); }
void CZelObjPropPageTable::OnChangeSpacing() { changed(spacingChanged_); }
void CZelObjPropPageTable::OnChangePadding() { changed(paddingChanged_); }
void CZelObjPropPageTable::OnChangeBorder() { changed(borderChanged_); }
void CZelObjPropPageTable::OnChangeBackground() { changed(backgroundChanged_); }
void CZelObjPropPageTable::OnChangeSummary() { changed(summaryChanged_); }

void CZelObjPropPageTable::OnCaption(UINT) {
    if (!initialised_)
        return;
    captionChanged_ = true;
    modified();
}

// Keeps the combo and both float boxes in step whichever one the user touched: index 4 checks
// float left and unchecks float right. The combo is moved only when it shows another entry. align_
// is not set here; OnApply reads it from the combo through UpdateData.
void CZelObjPropPageTable::alignChanged(int index) {
    CheckDlgButton(IDC_TABLE_FLOAT_LEFT, index == kFloatLeft ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_TABLE_FLOAT_RIGHT, index == kFloatRight ? BST_CHECKED : BST_UNCHECKED);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_ALIGN)); combo && combo->GetCurSel() != index)
        combo->SetCurSel(index);
    showFlow(index);
    alignChanged_ = true;
    modified();
}

void CZelObjPropPageTable::OnSelchangeAlign() {
    if (!initialised_)
        return;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_ALIGN));
    alignChanged(combo ? combo->GetCurSel() : 0);
}

void CZelObjPropPageTable::OnFloatLeft() {
    if (initialised_)
        alignChanged(IsDlgButtonChecked(IDC_TABLE_FLOAT_LEFT) == BST_CHECKED ? kFloatLeft : 0);
}

void CZelObjPropPageTable::OnFloatRight() {
    if (initialised_)
        alignChanged(IsDlgButtonChecked(IDC_TABLE_FLOAT_RIGHT) == BST_CHECKED ? kFloatRight : 0);
}

void CZelObjPropPageTable::OnBorderOn() {
    if (!initialised_)
        return;
    if (IsDlgButtonChecked(IDC_TABLE_BORDER_ON) == BST_CHECKED) {
        CString width;
        GetDlgItemText(IDC_TABLE_BORDER, width);
        // Turning the border on with an empty or non-positive width puts 1 in the field, so the
        // box gives a visible border instead of writing 0 or nothing.
        if (width.IsEmpty() || leadingNumber(width) <= 0)
            SetDlgItemText(IDC_TABLE_BORDER, L"1");
    }
    // enableBorderWidth reads the checkbox, so it runs after the click has changed it.
    enableBorderWidth();
    changed(borderChanged_);
}

void CZelObjPropPageTable::OnColorSelected() {
    if (!initialised_)
        return;
    showColorOnButton(colorButton_, colorComboText(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_COLOR)), true));
    changed(colorChanged_);
}

void CZelObjPropPageTable::OnColorTyped() {
    if (!initialised_)
        return;
    showColorOnButton(colorButton_, colorComboText(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_COLOR)), false));
    changed(colorChanged_);
}

void CZelObjPropPageTable::OnColorButton() {
    if (!initialised_)
        return;
    colorButtonToCombo(colorButton_, dynamic_cast<CComboBox*>(GetDlgItem(IDC_TABLE_COLOR)));
    changed(colorChanged_);
}

void CZelObjPropPageTable::OnBrowse() {
    if (!initialised_)
        return;
    CString current;
    GetDlgItemText(IDC_TABLE_BACKGROUND, current);
    CString chosen = chooseBackground(this, adapter(), IDC_TABLE_BACKGROUND_BROWSE, current, 1);
    // An empty result is taken as a cancelled choice and changes nothing.
    if (chosen.IsEmpty())
        return;
    SetDlgItemText(IDC_TABLE_BACKGROUND, chosen);
    changed(backgroundChanged_);
}

void CZelObjPropPageTable::afterCommonButton(int which) {
    // Only common button 0 refreshes the style indicators.
    if (which != 0)
        return;
    for (CZelStyleStatic& indicator : styles_)
        indicator.UpdateStatus();
}

// --- Apply -------------------------------------------------------------------

BOOL CZelObjPropPageTable::OnApply() {
    // Without a table nothing is checked or written.
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    const CString* texts[] = {&width_, &height_, &spacing_, &padding_, &border_};
    for (size_t i = 0; i < std::size(kNumbers); ++i) {
        CWnd* field = GetDlgItem(kNumbers[i].edit);
        if (field && !field->IsWindowEnabled())
            continue;  // not written, so nothing to correct
        // A refused number returns FALSE, so the page stays open. Nothing, not even the caption,
        // has been written yet.
        if (refuseNumber(this, kNumbers[i].edit, *texts[i]))
            return FALSE;
    }
    using namespace ElementKind;
    auto* util = domUtil();

    // captionChanged_ is cleared only inside this block, so without util or the CAPTION tag the
    // request carries over to the next apply. caption_ 1 asks for a top caption and 2 for a bottom
    // one, each with the text read at filling.
    if (captionChanged_ && util && isTagDefined(CAPTION)) {
        if (caption_ == 0)
            util->removeCaption(element_);
        else if (caption_ == 1 || caption_ == 2)
            util->insertCaption(element_, captionText_, caption_ == 1 ? 4 : 8, true);
        captionChanged_ = false;
    }
    std::wstring length;
    // lengthToWrite joins number and unit. A null result writes nothing, even when the field was
    // touched.
    const wchar_t* w = lengthToWrite(width_, widthUnit_, length);
    if (widthChanged_ && w)
        writeAttr(L"WIDTH", w);
    const wchar_t* h = lengthToWrite(height_, heightUnit_, length);
    if (heightChanged_ && h)
        writeAttr(L"HEIGHT", h);
    // With the box on, BORDER takes the field text; with it off, the attribute is removed, not set
    // to zero.
    if (borderChanged_) {
        if (borderOn_ == BST_CHECKED)
            setIntAttr(L"BORDER", border_.str());
        else
            removeAttr(L"BORDER");
    }
    if (paddingChanged_)
        setIntAttr(L"CELLPADDING", padding_.str());
    if (spacingChanged_)
        setIntAttr(L"CELLSPACING", spacing_.str());

    if (alignChanged_ && util && isAttrDefined(TABLE, L"ALIGN")) {
        // The index is clamped so that a combo with no selection (-1) writes none.
        int index = align_ >= 0 && align_ < static_cast<int>(std::size(kPlacements)) ? align_ : 0;
        bool useCenter = false;
        // For centre, the CENTER tag is used when the option asks for it or when DIV ALIGN is not
        // defined; otherwise useCenter stays false.
        if (index == kCenter && isTagDefined(CENTER)) {
            COptionEngineer* options = COptionEngineer::getInstance();
            useCenter = (options && options->getFlag(kOptionCenterTag, false)) || !isAttrDefined(DIV, L"ALIGN");
        }
        util->changeAlign(element_, kPlacements[index].writeValue, useCenter);
        alignChanged_ = false;
    }
    if (colorChanged_)
        writeAttr(L"BGCOLOR", colorToWrite(color_));
    if (backgroundChanged_)
        writeAttr(L"BACKGROUND", background_.str());
    if (summaryChanged_)
        writeAttr(L"SUMMARY", summary_.str());
    // These are cleared together after writing; the caption and align flags are cleared in their
    // own blocks, and only when those blocks ran.
    widthChanged_ = heightChanged_ = borderChanged_ = paddingChanged_ = spacingChanged_ = false;
    colorChanged_ = backgroundChanged_ = summaryChanged_ = false;
    return CZelPropPage::OnApply();
}

DomUtil* CZelObjPropPageTable::domUtil() const { return zel::tables::tableUtil(getSheet(), ownUtil_); }
