/*
 * Column property page of a table: it shows one list row per column that the table's COL elements
 * cover, and lets the user set the count, width, and horizontal and vertical alignment of each
 * row. initPage reads the table's own COLs, not those of nested tables, into cols_ and expands
 * each into span rows. Only the first row of each COL holds the COL pointer in its item data, and
 * rows past the COLs are padded up to the table's column count. Edits change only the list text
 * and set changed_. On apply, rebuild merges runs of identical rows into single COLs with SPAN,
 * deletes COLs no longer needed and reads cols_ again to refresh the item data.
 */
#include "pages/html/tables/ObjPropPageCol.h"

#include <algorithm>
#include <cwchar>

#include "framework/CZelObjPropDlg.h"
#include "pages/html/tables/TableFields.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/domutil/DomUtil.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/tables.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"

using namespace zel::tables;

namespace {

// Headers and widths pair up by index, and both are passed with their count of 4 to initListCtrl.
constexpr UINT kHeaders[] = {IDS_COL_HEADER_NUMBER, IDS_COL_HEADER_WIDTH, IDS_COL_HEADER_ALIGN, IDS_COL_HEADER_VALIGN};
constexpr int kWidths[] = {60, 60, 120, 120};

struct Indicator {
    int id;
    const wchar_t* attribute;
};
// One indicator per attribute, bound in showRow to the COL that governs the selected row; styles_
// is indexed in this same order.
constexpr Indicator kIndicators[] = {
    {IDC_COL_STYLE_ALIGN, L"ALIGN"}, {IDC_COL_STYLE_VALIGN, L"VALIGN"}, {IDC_COL_STYLE_WIDTH, L"WIDTH"},
};

// Item data holds a COL pointer on the first row of each COL. It is null on the rest of that COL's
// span and on rows with no COL.
Element* colOf(const CListCtrl& list, int row) { return reinterpret_cast<Element*>(list.GetItemData(row)); }

int spanOf(const Element* col) {
    // A missing, non-numeric, zero or negative SPAN counts as 1; for example, SPAN="3" gives 3 and
    // SPAN="x" gives 1.
    int n = static_cast<int>(std::wcstol(col->getAttribute(L"SPAN").c_str(), nullptr, 10));
    return n > 0 ? n : 1;
}

}  // namespace

CZelObjPropPageCol::CZelObjPropPageCol(Element* table, bool create)
    : CZelElementPropPage(IDD_OBJPROP_COL, table), table_(table), create_(create) {}

const MessageMap* CZelObjPropPageCol::GetMessageMap() const {
    // Edits in the width box and the unit combo share one handler, since together they make up the
    // width text.
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_COL_COUNT, &CZelObjPropPageCol::OnChangeCount},
        {EN_CHANGE, IDC_COL_WIDTH, &CZelObjPropPageCol::OnChangeWidth},
        {CBN_SELCHANGE, IDC_COL_WIDTH_UNIT, &CZelObjPropPageCol::OnChangeWidth},
        {CBN_SELCHANGE, IDC_COL_ALIGN, &CZelObjPropPageCol::OnSelchangeAlign},
        {CBN_SELCHANGE, IDC_COL_VALIGN, &CZelObjPropPageCol::OnSelchangeValign},
        {LVN_ITEMCHANGED, IDC_COL_LIST, &CZelObjPropPageCol::OnItemChanged},
    });
    return &map;
}

// --- Filling -----------------------------------------------------------------

BOOL CZelObjPropPageCol::initPage() {
    CZelPropPage::initPage();
    // filling_ mutes the change and selection handlers that the control setup below would
    // otherwise trigger.
    filling_ = true;
    for (int id : {IDC_COL_COUNT_SPIN, IDC_COL_WIDTH_SPIN})
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(0, kMaxNumber);
    fillUnitCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_WIDTH_UNIT)));
    fillAlignCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_ALIGN)), kHorizontal);
    fillAlignCombo(dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_VALIGN)), kVertical);
    list_.SubclassDlgItem(IDC_COL_LIST, this);
    list_.initListCtrl(kHeaders, kWidths, 4, 4);

    DomUtil* util = domUtil();
    // Without a DOM utility table_ is used as given; with one, DomUtil::getTableElement resolves
    // it to its table.
    Element* table = util ? DomUtil::getTableElement(table_) : table_;
    // A value of -1 marks a value that was not read; in that case no row count is shown and no
    // rows are padded.
    int rows = -1, columns = -1, columnPos = -1;
    if (util && table) {
        rows = util->getTableRowCount(table, 1);
        columns = util->getTableColCount(table, 0);
        columnPos = util->getTableColPos(table, 0);
        CString text;
        text.Format(L"%d", rows);
        SetDlgItemText(IDC_COL_ROW_COUNT, text);
        std::vector<Element*> found;
        util->getElementByTagIdEx(found, {ElementKind::COL}, 1, false, table);
        for (Element* col : found)
            if (DomUtil::getTableElement(col) == table)  // not a nested table's
                cols_.push_back(col);
    }
    // Each COL becomes span rows showing its width and normalised alignments. For example, SPAN=2
    // with WIDTH=50 gives two rows of width 50, and the second has null item data.
    for (Element* col : cols_) {
        int n = spanOf(col);
        CString align = alignText(alignIndex(col->getAttribute(L"ALIGN"), kHorizontal), kHorizontal);
        CString valign = alignText(alignIndex(col->getAttribute(L"VALIGN"), kVertical), kVertical);
        for (int i = 0; i < n; ++i)
            appendRow(col->getAttribute(L"WIDTH"), align, valign, i == 0 ? col : nullptr);
    }
    // Rows are added with default settings up to the table's column count. With create_ set, each
    // new row gets a new COL inserted as the table's first child; otherwise its item data is null.
    // For example, 3 COL rows in a 5-column table add rows 4 and 5.
    if (columns >= 0)
        for (int i = list_.GetItemCount(); i < columns; ++i) {
            Element* made = nullptr;
            if (create_ && util && (made = util->createElementbyId(ElementKind::COL)))
                DomUtBaseCore::insertFirstUt(made, table, true);
            appendRow(L"", alignText(0, kHorizontal), alignText(0, kVertical), made);
        }
    count_ = list_.GetItemCount();
    CString count;
    count.Format(L"%d", count_);
    SetDlgItemText(IDC_COL_COUNT, count);

    // The selection starts at the table's current column, clamped into the list. For example,
    // columnPos 7 with 5 rows selects the last row, index 4. With no rows, start is 0 but nothing
    // is selected.
    int start = std::clamp(columnPos < 0 ? 0 : columnPos, 0, std::max(0, count_ - 1));
    if (count_ > 0) {
        list_.SetItemState(start, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        list_.EnsureVisible(start, FALSE);
        showRow(start);
    }
    enableEditors();
    // Without a sheet, the per-attribute enabling is skipped and only enableEditors decides.
    if (getSheet()) {
        enableIfDefined(IDC_COL_VALIGN, ElementKind::COL, L"VALIGN");
        enableIfDefined(IDC_COL_ALIGN, ElementKind::COL, L"ALIGN");
        for (int id : {IDC_COL_WIDTH, IDC_COL_WIDTH_SPIN, IDC_COL_WIDTH_UNIT})
            enableIfDefined(id, ElementKind::COL, L"WIDTH");
        enableCommonButtons();
    }
    filling_ = false;
    // initialised_ stays false until this point, so handlers fired during initPage do nothing.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageCol::appendRow(const CString& width, const CString& align, const CString& valign, Element* col) {
    CString number;
    // Row numbers are one-based and come from the current item count. If addItem fails, there is
    // no row to fill.
    number.Format(L"%d", list_.GetItemCount() + 1);
    int row = list_.addItem(number, width);
    if (row < 0)
        return;
    list_.SetItemText(row, kAlign, align);
    list_.SetItemText(row, kValign, valign);
    list_.SetItemData(row, reinterpret_cast<DWORD_PTR>(col));
}

int CZelObjPropPageCol::selectedRow() const { return list_.GetNextItem(-1, LVNI_SELECTED); }

void CZelObjPropPageCol::showRow(int row) {
    if (row < 0 || row >= list_.GetItemCount())
        return;
    // The previous filling_ is restored rather than cleared, so a call made during initPage stays
    // muted.
    bool was = filling_;
    filling_ = true;
    CString width;
    int unit = kPixels;
    // A width such as "30%" splits into "30" and the percent unit; the unit stays pixels when no
    // unit is found.
    splitLength(list_.GetItemText(row, kWidth).str(), width, unit);
    SetDlgItemText(IDC_COL_WIDTH, width);
    if (auto* units = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_WIDTH_UNIT)))
        units->SetCurSel(unit);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_ALIGN)))
        combo->SetCurSel(alignIndexOfText(list_.GetItemText(row, kAlign), kHorizontal));
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_VALIGN)))
        combo->SetCurSel(alignIndexOfText(list_.GetItemText(row, kValign), kVertical));
    filling_ = was;
    Element* col = governingCol(row);
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, col);
}

Element* CZelObjPropPageCol::governingCol(int row) const {
    // Walks up to the nearest row that has a COL. That COL governs row only if its span reaches
    // it: for example, a COL with SPAN=2 on row 3 governs rows 3 and 4, but for row 5 the result
    // is null.
    for (int r = row; r >= 0; --r)
        if (Element* col = colOf(list_, r))
            return r == row || spanOf(col) > row - r ? col : nullptr;
    return nullptr;
}

void CZelObjPropPageCol::enableEditors() {
    // The editors can be used only while a row is selected.
    bool any = selectedRow() >= 0;
    for (int id : {IDC_COL_WIDTH, IDC_COL_WIDTH_SPIN, IDC_COL_WIDTH_UNIT, IDC_COL_ALIGN, IDC_COL_VALIGN})
        enableControl(id, any);
}

// --- Changes -----------------------------------------------------------------

void CZelObjPropPageCol::changed() {
    // changed_ is what makes OnApply rebuild, while SetModified only enables the sheet's apply
    // button.
    changed_ = true;
    SetModified();
}

void CZelObjPropPageCol::OnChangeCount() {
    if (!initialised_ || filling_)
        return;
    CString text;
    GetDlgItemText(IDC_COL_COUNT, text);
    wchar_t* end = nullptr;
    long wanted = std::wcstol(text.GetString(), &end, 10);
    // A text that is no count (yet) leaves the rows alone; apply refuses it.
    if (end == text.GetString() || wanted < 0 || wanted > kMaxNumber || wanted == count_)
        return;
    // Growing the list adds default rows with no COL. Shrinking drops rows from the end, and their
    // settings leave the list with them.
    while (list_.GetItemCount() < wanted)
        appendRow(L"", alignText(0, kHorizontal), alignText(0, kVertical), nullptr);
    while (list_.GetItemCount() > wanted)
        list_.DeleteItem(list_.GetItemCount() - 1);
    count_ = static_cast<int>(wanted);
    // Selects the first row when shrinking removed the selection or the list was empty before.
    if (selectedRow() < 0 && count_ > 0) {
        list_.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        showRow(0);
    }
    enableEditors();
    changed();
}

void CZelObjPropPageCol::OnChangeWidth() {
    if (!initialised_ || filling_)
        return;
    int row = selectedRow();
    if (row < 0)
        return;
    CString width;
    GetDlgItemText(IDC_COL_WIDTH, width);
    auto* units = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_WIDTH_UNIT));
    bool percent = units && units->GetCurSel() == kPercent;
    // Percent is appended only when leadingNumber gives a non-negative value; for example, "25"
    // becomes "25%", while an empty text is stored as typed.
    if (percent && !width.IsEmpty() && leadingNumber(width) >= 0)
        width += L"%";
    list_.SetItemText(row, kWidth, width);
    changed();
}

void CZelObjPropPageCol::OnSelchangeAlign() {
    if (!initialised_ || filling_)
        return;
    int row = selectedRow();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_ALIGN));
    if (row < 0 || !combo)
        return;
    // The combo index is turned back into its display text, and writeAlign maps that text to a
    // value on apply.
    list_.SetItemText(row, kAlign, alignText(combo->GetCurSel(), kHorizontal));
    changed();
}

void CZelObjPropPageCol::OnSelchangeValign() {
    if (!initialised_ || filling_)
        return;
    int row = selectedRow();
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_COL_VALIGN));
    if (row < 0 || !combo)
        return;
    list_.SetItemText(row, kValign, alignText(combo->GetCurSel(), kVertical));
    changed();
}

void CZelObjPropPageCol::OnItemChanged(NMHDR* nm, LRESULT* result) {
    if (result)
        *result = 0;
    if (!initialised_ || filling_)
        return;
    auto* change = reinterpret_cast<NMLISTVIEW*>(nm);
    // Only a row becoming selected is handled; deselection and other item changes are ignored.
    if (!(change->uChanged & LVIF_STATE) || !(change->uNewState & LVIS_SELECTED))
        return;
    showRow(change->iItem);
    enableEditors();
}

// --- Apply -------------------------------------------------------------------

BOOL CZelObjPropPageCol::OnApply() {
    CString count, width;
    GetDlgItemText(IDC_COL_COUNT, count);
    GetDlgItemText(IDC_COL_WIDTH, width);
    // Both numbers are checked before anything is written, and the width is checked only while its
    // edit box is enabled.
    if (refuseNumber(this, IDC_COL_COUNT, count))
        return FALSE;
    if (GetDlgItem(IDC_COL_WIDTH) && GetDlgItem(IDC_COL_WIDTH)->IsWindowEnabled() &&
        refuseNumber(this, IDC_COL_WIDTH, width))
        return FALSE;
    // changed_ is cleared only after a rebuild, so edits made while there is no table or utility
    // stay pending.
    if (changed_ && table_ && domUtil()) {
        rebuild();
        changed_ = false;
    }
    return CZelPropPage::OnApply();
}

void CZelObjPropPageCol::writeAlign(Element* col, const wchar_t* name, const CString& text, bool fresh) {
    // The attribute name picks the entry table: a name starting with V uses the vertical entries.
    const AlignEntry(&entries)[4] = name[0] == L'V' ? kVertical : kHorizontal;
    int index = alignIndexOfText(text, entries);
    CZelObjPropDlg* sheet = getSheet();
    // Index 0 is the entry that new rows get, and choosing it removes the attribute instead of
    // writing a value.
    if (index == 0) {
        sheet->removeAttr(col, name);
        return;
    }
    // The same value in another case is left as written.
    if (!fresh && CString(col->getAttribute(name)).CompareNoCase(entries[index].value) == 0)
        return;
    sheet->setAttr(col, name, entries[index].value);
}

void CZelObjPropPageCol::rebuild() {
    DomUtil* util = domUtil();
    CZelObjPropDlg* sheet = getSheet();
    // unused starts as every known COL, and each COL reached from a row is taken out of it;
    // whatever remains is deleted at the end.
    std::vector<Element*> unused = cols_;
    // trailing collects the COLs written since the last one that has an attribute other than SPAN;
    // those COLs are deleted at the end.
    std::vector<Element*> trailing;
    std::vector<Element*> made;
    Element* prev = nullptr;
    // run is the span the current COL will have once the next matching row is counted: a new run
    // starts at 2, after its first row has written SPAN 1.
    int run = 1;
    CString prevWidth, prevAlign, prevValign;
    auto isNew = [&](Element* el) { return std::find(made.begin(), made.end(), el) != made.end(); };
    auto newCol = [&](Element* after) {
        Element* col = util->createElementbyId(ElementKind::COL);
        if (!col)
            return col;
        made.push_back(col);
        if (after) {
            DomUtBaseCore::insertAfterUt(col, after, nullptr, true);
            return col;
        }
        // A CAPTION must stay the table's first child.
        Node* first = table_->getFirstChild();
        while (first && first->getNodeType() != Node::ELEMENT_NODE)
            first = first->getNextSibling();
        auto* caption = dynamic_cast<Element*>(first);
        if (caption && caption->getElementID() == ElementKind::CAPTION)
            DomUtBaseCore::insertAfterUt(col, caption, nullptr, true);
        else
            DomUtBaseCore::insertFirstUt(col, table_, true);
        return col;
    };
    auto writeSpan = [&](Element* col, int span) {
        // An existing COL without SPAN already spans one column.
        if (span == 1 && !isNew(col) && !col->getAttributeNode(L"SPAN"))
            return;
        CString text;
        text.Format(L"%d", span);
        sheet->setAttr(col, L"SPAN", text.str());
    };
    auto writeSettings = [&](Element* col, const CString& width, const CString& align, const CString& valign) {
        sheet->writeAttr(col, L"WIDTH", width.str());
        writeAlign(col, L"VALIGN", valign, isNew(col));
        writeAlign(col, L"ALIGN", align, isNew(col));
    };
    // For example, rows (50,left), (50,left), (80,left) give one COL with SPAN=2 and the first
    // row's settings. They then give a new COL right after it with SPAN=1 and WIDTH 80.
    for (int row = 0; row < list_.GetItemCount(); ++row) {
        Element* el = colOf(list_, row);
        unused.erase(std::remove(unused.begin(), unused.end(), el), unused.end());
        CString width = list_.GetItemText(row, kWidth);
        CString align = list_.GetItemText(row, kAlign);
        CString valign = list_.GetItemText(row, kValign);
        // Row 0 always opens the first run; a later row continues the run only when all three
        // texts match the previous row.
        bool continues = row == 0 || (width == prevWidth && valign == prevValign && align == prevAlign);
        if (continues) {
            // A row that joins a run but has its own COL gives that COL up: the COL is deleted and
            // the run's COL widens over the row.
            if (prev && el && el != prev)
                util->deleteNodes(el);
            if (prev)
                el = prev;
            else if (!el)
                el = newCol(nullptr);
            if (!el)
                continue;
            writeSpan(el, run);
            if (row == 0)
                writeSettings(el, width, align, valign);
            ++run;
        } else {
            // A row that starts a new run with no COL of its own, or with the run's COL, gets a
            // new COL placed right after the previous one.
            if (!el || el == prev)
                el = newCol(prev);
            // When creating a COL fails, the row is skipped, and prev and the previous texts stay
            // as they were.
            if (!el)
                continue;
            writeSpan(el, 1);
            writeSettings(el, width, align, valign);
            run = 2;
        }
        if (!DomUtBaseCore::isOtherAttributeExist(el, L"SPAN")) {
            if (std::find(trailing.begin(), trailing.end(), el) == trailing.end())
                trailing.push_back(el);
        } else {
            trailing.clear();
        }
        prev = el;
        prevWidth = width;
        prevAlign = align;
        prevValign = valign;
    }
    // COLs that no row reached are deleted first; a trailing COL is deleted afterwards unless it
    // was already deleted as unused.
    for (Element* col : unused)
        util->deleteNodes(col);
    for (Element* col : trailing)
        if (std::find(unused.begin(), unused.end(), col) == unused.end())
            util->deleteNodes(col);
    // The list refers to the COLs as they now stand, for a later apply.
    cols_.clear();
    std::vector<Element*> found;
    util->getElementByTagIdEx(found, {ElementKind::COL}, 1, false, table_);
    for (Element* col : found)
        if (DomUtil::getTableElement(col) == table_)
            cols_.push_back(col);
    int row = 0;
    // Item data is refreshed the same way initPage sets it: the first row of each COL gets the
    // pointer and the rest of its span get null. Rows beyond every span also get null.
    for (Element* col : cols_) {
        int n = spanOf(col);
        for (int i = 0; i < n; ++i, ++row)
            if (row < list_.GetItemCount())
                list_.SetItemData(row, reinterpret_cast<DWORD_PTR>(i == 0 ? col : nullptr));
    }
    for (; row < list_.GetItemCount(); ++row)
        list_.SetItemData(row, 0);
}

// The utility is resolved through tableUtil from the sheet and ownUtil_, and callers treat a null
// result as having no utility.
DomUtil* CZelObjPropPageCol::domUtil() const { return zel::tables::tableUtil(getSheet(), ownUtil_); }
