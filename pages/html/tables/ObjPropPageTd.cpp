/*
 * Edits the table cells that the owning table page hands over: one shown cell, or several selected
 * cells together. initPage reads the shown cell into the dialog fields and makes a template cell;
 * each handler sets a per-attribute changed flag (and anyChange_). OnApply checks the typed
 * numbers and collects the target cells through cellsToWrite. It then changes cell types, writes
 * only the flagged attributes, copies the template's attributes onto each cell when there are
 * several, and merges a single cell when its spans changed. All DOM work goes through the DomUtil
 * that domUtil() gets from the sheet or builds itself.
 */
#include "pages/html/tables/ObjPropPageTd.h"

#include <cwchar>

#include "framework/CZelObjPropDlg.h"
#include "pages/html/tables/TableFields.h"
#include "pages/html/tables/TablePage.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/tables.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

using namespace zel::tables;
using eAttr::Ai::TablePage;

namespace {

// Pairs a style indicator control with the cell attribute it reports on; initPage binds styles_[i]
// to kIndicators[i], so both arrays must keep the same order and the same count of six.
struct Indicator {
    int id;
    const wchar_t* attribute;
};
constexpr Indicator kIndicators[] = {
    {IDC_TD_STYLE_ALIGN, L"ALIGN"}, {IDC_TD_STYLE_VALIGN, L"VALIGN"},   {IDC_TD_STYLE_WIDTH, L"WIDTH"},
    {IDC_TD_STYLE_HEIGHT, L"HEIGHT"}, {IDC_TD_STYLE_COLOR, L"BGCOLOR"}, {IDC_TD_STYLE_BACKGROUND, L"BACKGROUND"},
};

// Each of these spins gets the range 0 to kMaxNumber in initPage.
constexpr int kSpins[] = {IDC_TD_WIDTH_SPIN, IDC_TD_HEIGHT_SPIN, IDC_TD_COLSPAN_SPIN, IDC_TD_ROWSPAN_SPIN};
// What a single cell shows and several cells hide.
constexpr int kSpanControls[] = {IDC_TD_COLSPAN,        IDC_TD_ROWSPAN,      IDC_TD_COLSPAN_SPIN, IDC_TD_ROWSPAN_SPIN,
                                 IDC_TD_PICTURE_HEADER, IDC_TD_PICTURE_DATA, IDC_TD_EXTEND};

// A span of 1 or less shows as an empty field, so a cell that spans nothing shows blank: 3 gives
// "3", 1 gives "".
CString spanText(int span) {
    CString text;
    if (span >= 2)
        text.Format(L"%d", span);
    return text;
}

/// A span as typed: 1 for an empty text (or anything below 1).
int spanValue(const CString& text) {
    // wcstol reads the leading digits only, so "5x" gives 5, while "" or "abc" give 0 and then 1.
    int value = static_cast<int>(std::wcstol(text.GetString(), nullptr, 10));
    return value < 1 ? 1 : value;
}

}  // namespace

// Without an owner, or with an owner that has no cells, cell_ and element_ stay null, and initPage
// and OnApply then do no cell work.
CZelObjPropPageTd::CZelObjPropPageTd(TablePage* owner)
    : CZelElementPropPage(IDD_OBJPROP_TD, nullptr), owner_(owner) {
    if (owner_) {
        cells_ = owner_->cells();
        cell_ = cells_.empty() ? nullptr : cells_.front();
    }
    element_ = cell_;
}

CZelObjPropPageTd::~CZelObjPropPageTd() { freeTemplate(); }

// Deletes the template through the table util when there is one, otherwise through its own
// document. Nulling template_ makes a second call do nothing.
void CZelObjPropPageTd::freeTemplate() {
    if (!template_)
        return;
    if (DomUtil* util = domUtil())
        util->deleteNodes(template_);
    else if (Document* doc = template_->getOwnerDocument())
        doc->deleteNodes(template_);
    template_ = nullptr;
}

void CZelObjPropPageTd::DoDataExchange(CDataExchange* pDX) {
    // The radio group starts at the TH button, so index 0 is TH and 1 is TD, matching type_.
    DDX_Radio(pDX, IDC_TD_TYPE_TH, type_);
    DDX_CBIndex(pDX, IDC_TD_ALIGN, align_);
    DDX_CBIndex(pDX, IDC_TD_VALIGN, valign_);
    DDX_Text(pDX, IDC_TD_WIDTH, width_);
    DDX_CBIndex(pDX, IDC_TD_WIDTH_UNIT, widthUnit_);
    DDX_Text(pDX, IDC_TD_HEIGHT, height_);
    DDX_Text(pDX, IDC_TD_COLSPAN, colSpan_);
    DDX_Text(pDX, IDC_TD_ROWSPAN, rowSpan_);
    DDX_Check(pDX, IDC_TD_WRAP, wrap_);
    DDX_Check(pDX, IDC_TD_EXTEND, extend_);
    DDX_CBString(pDX, IDC_TD_COLOR, color_);
    DDX_Text(pDX, IDC_TD_BACKGROUND, background_);
}

const MessageMap* CZelObjPropPageTd::GetMessageMap() const {
    // Built once and chained to the base page's map. The width unit combo shares OnChangeWidth, so
    // a new unit alone marks the width for writing. Both span edits only raise anyChange_, because
    // the spans are compared with the loaded values at apply.
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_TD_TYPE_TH, IDC_TD_TYPE_TD, &CZelObjPropPageTd::OnType},
        {CBN_SELCHANGE, IDC_TD_ALIGN, &CZelObjPropPageTd::OnSelchangeAlign},
        {CBN_SELCHANGE, IDC_TD_VALIGN, &CZelObjPropPageTd::OnSelchangeValign},
        {BN_CLICKED, IDC_TD_WRAP, &CZelObjPropPageTd::OnWrap},
        {BN_CLICKED, IDC_TD_EXTEND, &CZelObjPropPageTd::OnExtend},
        {EN_CHANGE, IDC_TD_BACKGROUND, &CZelObjPropPageTd::OnChangeBackground},
        {EN_CHANGE, IDC_TD_WIDTH, &CZelObjPropPageTd::OnChangeWidth},
        {CBN_SELCHANGE, IDC_TD_WIDTH_UNIT, &CZelObjPropPageTd::OnChangeWidth},
        {EN_CHANGE, IDC_TD_HEIGHT, &CZelObjPropPageTd::OnChangeHeight},
        {EN_CHANGE, IDC_TD_COLSPAN, &CZelObjPropPageTd::OnChangeSpan},
        {EN_CHANGE, IDC_TD_ROWSPAN, &CZelObjPropPageTd::OnChangeSpan},
        {CBN_SELCHANGE, IDC_TD_COLOR, &CZelObjPropPageTd::OnColorSelected},
        {CBN_EDITCHANGE, IDC_TD_COLOR, &CZelObjPropPageTd::OnColorTyped},
        {BN_CLICKED, IDC_TD_COLOR_BUTTON, &CZelObjPropPageTd::OnColorButton},
        {BN_CLICKED, IDC_TD_BACKGROUND_BROWSE, &CZelObjPropPageTd::OnBrowse},
    });
    return &map;
}

// --- Filling -----------------------------------------------------------------

BOOL CZelObjPropPageTd::initPage() {
    // The base setup runs first. Without a util or a cell the page stays as the dialog template
    // left it.
    CZelPropPage::initPage();
    DomUtil* util = domUtil();
    if (!util || !cell_)
        return TRUE;
    // Until initialised_ turns true again, the notifications caused by filling combos and by
    // UpdateData(FALSE) are ignored by changed(), so loading marks nothing as edited.
    initialised_ = false;
    fillColorCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_COLOR)),
                   owner_ ? owner_->usedColors() : nullptr);
    colorButton_.SubclassDlgItem(IDC_TD_COLOR_BUTTON, this);
    for (int id : kSpins)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(0, kMaxNumber);
    fillAlignCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_ALIGN)), kHorizontal);
    fillAlignCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_VALIGN)), kVertical);
    fillUnitCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_WIDTH_UNIT)));

    // The template is made once and kept over later initPage calls; freeTemplate deletes it with
    // the page.
    if (!template_)
        template_ = util->createElementbyId(ElementKind::TD);
    bool several = cells_.size() >= 2;
    // The advanced editors of several cells edit the template, which apply
    // hands on to each of them.
    element_ = several && template_ ? template_ : cell_;

    loadedRowSpan_ = DomUtil::getRowSpan(cell_);
    loadedColSpan_ = DomUtil::getColSpan(cell_);
    rowSpan_ = spanText(loadedRowSpan_);
    colSpan_ = spanText(loadedColSpan_);
    // Only a TH selects the TH radio; any other element counts as TD.
    type_ = cell_->getElementID() == ElementKind::TH ? 0 : 1;
    // The wrap box is cleared when NOWRAP is present at all, whatever its value.
    wrap_ = cell_->getAttributeNode(L"NOWRAP") ? BST_UNCHECKED : BST_CHECKED;
    valign_ = alignIndex(cell_->getAttribute(L"VALIGN"), kVertical);
    align_ = alignIndex(cell_->getAttribute(L"ALIGN"), kHorizontal);
    splitLength(cell_->getAttribute(L"WIDTH"), width_, widthUnit_);
    height_ = cell_->getAttribute(L"HEIGHT");
    background_ = cell_->getAttribute(L"BACKGROUND");
    color_ = cell_->getAttribute(L"BGCOLOR");
    if (!color_.IsEmpty())
        showColorOnButton(colorButton_, color_);
    zel::services::setUsedColor(&colorButton_);

    if (getSheet()) {
        // Each control is enabled only when the sheet says the shown cell can carry the named
        // attribute; the wrap box goes by NOWRAP.
        auto byCell = [&](int id, const wchar_t* name) { getSheet()->enableIfDefined(GetDlgItem(id), cell_, name); };
        byCell(IDC_TD_ALIGN, L"ALIGN");
        byCell(IDC_TD_VALIGN, L"VALIGN");
        byCell(IDC_TD_COLOR, L"BGCOLOR");
        byCell(IDC_TD_COLOR_BUTTON, L"BGCOLOR");
        byCell(IDC_TD_BACKGROUND, L"BACKGROUND");
        byCell(IDC_TD_BACKGROUND_BROWSE, L"BACKGROUND");
        byCell(IDC_TD_WIDTH, L"WIDTH");
        byCell(IDC_TD_WIDTH_SPIN, L"WIDTH");
        byCell(IDC_TD_WIDTH_UNIT, L"WIDTH");
        byCell(IDC_TD_HEIGHT, L"HEIGHT");
        byCell(IDC_TD_HEIGHT_SPIN, L"HEIGHT");
        byCell(IDC_TD_WRAP, L"NOWRAP");
        byCell(IDC_TD_ROWSPAN, L"ROWSPAN");
        byCell(IDC_TD_ROWSPAN_SPIN, L"ROWSPAN");
        byCell(IDC_TD_COLSPAN, L"COLSPAN");
        byCell(IDC_TD_COLSPAN_SPIN, L"COLSPAN");
        enableControl(IDC_TD_TYPE_TD, isTagDefined(ElementKind::TD));
        enableControl(IDC_TD_TYPE_TH, isTagDefined(ElementKind::TH));
        enableCommonButtons();
    }
    UpdateData(FALSE);
    // With several cells the spans and merge-related controls are hidden, since OnApply only
    // merges a single cell.
    for (int id : kSpanControls)
        showControl(id, !several);
    if (several) {
        // Several cells are written even when only the template changed.
        anyChange_ = true;
        SetModified();
    }
    // The classification button is enabled when row classification applies and shown only when the
    // owner has JSP enabled.
    enableControl(IDC_TD_CLASSIFY, owner_ && owner_->rowClassificationApplies());
    showControl(IDC_TD_CLASSIFY, owner_ && owner_->isJspEnabled());
    initialised_ = true;
    // Indicators are bound after initialised_ is set, and they always watch the shown cell, even
    // when element_ is the template.
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, cell_);
    return TRUE;
}

// --- Changes -----------------------------------------------------------------

void CZelObjPropPageTd::changed(bool& flag) {
    // Notifications that arrive while the page is being filled are dropped.
    if (!initialised_)
        return;
    flag = true;
    anyChange_ = true;
    SetModified();
}

void CZelObjPropPageTd::OnType(UINT) { changed(typeChanged_); }
void CZelObjPropPageTd::OnSelchangeAlign() { changed(alignChanged_); }
void CZelObjPropPageTd::OnSelchangeValign() { changed(valignChanged_); }
void CZelObjPropPageTd::OnWrap() { changed(wrapChanged_); }
void CZelObjPropPageTd::OnChangeBackground() { changed(backgroundChanged_); }
void CZelObjPropPageTd::OnChangeWidth() { changed(widthChanged_); }
void CZelObjPropPageTd::OnChangeHeight() { changed(heightChanged_); }
// Passing anyChange_ itself raises only the general flag: spans are decided at apply by comparing
// values, and extend only changes which cells are written.
void CZelObjPropPageTd::OnChangeSpan() { changed(anyChange_); }
void CZelObjPropPageTd::OnExtend() { changed(anyChange_); }

void CZelObjPropPageTd::OnColorSelected() {
    if (!initialised_)
        return;
    // During a selection change the edit text may still hold the old entry, so the selected item's
    // text is read instead.
    showColorOnButton(colorButton_, colorComboText(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_COLOR)), true));
    changed(colorChanged_);
}

void CZelObjPropPageTd::OnColorTyped() {
    if (!initialised_)
        return;
    showColorOnButton(colorButton_, colorComboText(dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_COLOR)), false));
    changed(colorChanged_);
}

void CZelObjPropPageTd::OnColorButton() {
    if (!initialised_)
        return;
    colorButtonToCombo(colorButton_, dynamic_cast<CComboBox*>(GetDlgItem(IDC_TD_COLOR)));
    changed(colorChanged_);
}

void CZelObjPropPageTd::OnBrowse() {
    if (!initialised_)
        return;
    CString current;
    GetDlgItemText(IDC_TD_BACKGROUND, current);
    // An empty result means the user cancelled or chose nothing; the field and flags then stay as
    // they were.
    CString chosen = chooseBackground(this, adapter(), IDC_TD_BACKGROUND_BROWSE, current, 0);
    if (chosen.IsEmpty())
        return;
    SetDlgItemText(IDC_TD_BACKGROUND, chosen);
    changed(backgroundChanged_);
}

// Any common button counts as a change. With several cells the indicators are not refreshed.
void CZelObjPropPageTd::afterCommonButton(int which) {
    anyChange_ = true;
    if (cells_.size() >= 2)
        return;
    for (CZelStyleStatic& indicator : styles_)
        indicator.UpdateStatus();
}

// --- Apply -------------------------------------------------------------------

std::vector<Element*> CZelObjPropPageTd::cellsToWrite() const {
    // A selection of several cells is written as it stands, and the extend box is ignored.
    if (cells_.size() > 1)
        return cells_;
    DomUtil* util = domUtil();
    if (extend_ == BST_CHECKED && util) {
        int point[2] = {-1, -1};
        std::vector<Element*> column;
        // The column is collected only when the util finds the cell's row and column; otherwise,
        // or when nothing is found, only the shown cell is written.
        if (util->getRowColPoint(cell_, point) && point[0] >= 0 && point[1] >= 0)
            util->getAllNodeOfRows(point[0], DomUtil::getColSpan(cell_), cell_, column, true);
        if (!column.empty())
            return column;
    }
    return {cell_};
}

BOOL CZelObjPropPageTd::OnApply() {
    DomUtil* util = domUtil();
    if (!util || !cell_)
        return CZelPropPage::OnApply();
    // Pulls the fields into the members before any check.
    UpdateData(TRUE);
    struct Check {
        bool when;
        int id;
        const CString& text;
    };
    // Width and height are checked only when edited. Spans are checked only for a single cell,
    // since their fields are hidden otherwise.
    const Check checks[] = {
        {widthChanged_, IDC_TD_WIDTH, width_}, {heightChanged_, IDC_TD_HEIGHT, height_},
        {cells_.size() < 2, IDC_TD_COLSPAN, colSpan_}, {cells_.size() < 2, IDC_TD_ROWSPAN, rowSpan_},
    };
    // A refused number keeps the page unapplied, with the focus already moved to the field by
    // refuseNumber.
    for (const Check& c : checks)
        if (c.when && refuseNumber(this, c.id, c.text))
            return FALSE;
    if (!anyChange_)
        return CZelPropPage::OnApply();

    // element_ may be the template; it is saved so the advanced editors can get it back after the
    // loop retargets element_ to each cell.
    Element* shown = element_;
    bool several = cells_.size() > 1;
    std::vector<Element*> targets = cellsToWrite();
    int wanted = type_ == 0 ? ElementKind::TH : ElementKind::TD;
    // c is a reference into targets, so a replaced cell is written in place and the writes below
    // reach the new element.
    for (Element*& c : targets) {
        if (typeChanged_ && c->getElementID() != wanted) {
            Element* old = c;
            // changeCellType gives a new element. The selection, the owner and cells_ must then
            // name it instead of the old one, or later applies would address a removed cell.
            if (Element* now = util->changeCellType(old->getElementID(), wanted, old)) {
                if (several)
                    util->updateSelectionsItem(old, now);
                if (owner_)
                    owner_->replaceCell(old, now);
                for (Element*& mine : cells_)
                    if (mine == old)
                        mine = now;
                c = now;
            }
        }
        // element_ is pointed at this cell for the attribute writes that follow.
        cell_ = c;
        element_ = c;
        if (wrapChanged_)
            setBoolAttr(L"NOWRAP", wrap_ != BST_CHECKED);
        if (valignChanged_) {
            // Index 0 is "none" and removes the attribute. For example, index 2 writes
            // kVertical[2].value, "middle".
            if (valign_ >= 1 && valign_ < 4)
                setAttr(L"VALIGN", kVertical[valign_].value);
            else
                removeAttr(L"VALIGN");
        }
        if (alignChanged_) {
            if (align_ >= 1 && align_ < 4)
                setAttr(L"ALIGN", kHorizontal[align_].value);
            else
                removeAttr(L"ALIGN");
        }
        std::wstring length;
        // lengthToWrite runs for every cell, but its text is written only when the width was
        // edited and the unit index is pixels or percent. For example, "50" in percent writes
        // "50%".
        if (const wchar_t* w = lengthToWrite(width_, widthUnit_, length); widthChanged_ && w)
            writeAttr(L"WIDTH", w);
        if (heightChanged_)
            setIntAttr(L"HEIGHT", height_.str());
        if (colorChanged_)
            writeAttr(L"BGCOLOR", colorToWrite(color_));
        if (backgroundChanged_)
            writeAttr(L"BACKGROUND", background_.str());
        // The template's attributes are copied after the per-field writes.
        if (several && template_)
            util->copyAdvancedAttribute(template_, c);
    }
    // For example, a cell loaded with COLSPAN 2 whose field is cleared gives spanValue 1, which
    // differs from 2, so mergeColRow reshapes it to one column. Storing the new spans keeps a
    // second apply from merging again.
    if (!several) {
        int columns = spanValue(colSpan_);
        int rows = spanValue(rowSpan_);
        if (columns != loadedColSpan_ || rows != loadedRowSpan_) {
            util->mergeColRow(cell_, columns, rows, true);
            loadedColSpan_ = columns;
            loadedRowSpan_ = rows;
        }
    }
    // After a single-cell apply, cell_ may be a replacement, so element_ follows it. With several
    // cells it goes back to the template.
    element_ = several ? shown : cell_;
    typeChanged_ = alignChanged_ = valignChanged_ = wrapChanged_ = false;
    backgroundChanged_ = widthChanged_ = heightChanged_ = colorChanged_ = false;
    anyChange_ = false;
    return CZelPropPage::OnApply();
}

// ownUtil_ keeps a DomUtil built by tableUtil alive between calls.
DomUtil* CZelObjPropPageTd::domUtil() const { return zel::tables::tableUtil(getSheet(), ownUtil_); }
