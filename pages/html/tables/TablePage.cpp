/*
 * Binds one logical page to a selection inside a table and writes that table's dynamic-table and
 * classification attributes back at commit. bind climbs from the target element to the table, row
 * and cells with the tableOf and rowOfCell walks, then loads the loop variables, the dynamic
 * colours and the classification state. appendDialogPages adds one dialog page for each level
 * found and chooses the page to open on. commit writes back only the state that bind loaded, then
 * sets the table's dynamic flag from needsDynamic.
 */
#include "pages/html/tables/TablePage.h"

#include "pages/html/tables/ObjPropPageCol.h"
#include "pages/html/tables/ObjPropPageTable.h"
#include "pages/html/tables/ObjPropPageTableDesign.h"
#include "pages/html/tables/ObjPropPageTd.h"
#include "pages/html/tables/ObjPropPageTr.h"
#include "pages/html/tables/UsedColors.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/tables.h"

namespace eAttr::Ai {

namespace {

using namespace ElementKind;
namespace dom = Zelopp::eDom;

// A null element is not a cell.
bool isCell(const Element* el) { return el && (el->getElementID() == TD || el->getElementID() == TH); }
bool isRowGroup(int kind) { return kind == THEAD || kind == TBODY || kind == TFOOT; }

Element* parentElement(const Node* n) { return dom::GetParentElement(n); }

}  // namespace

// --- Loop variables -----------------------------------------------------------

LoopVariables::LoopVariables(const wchar_t* prefix) {
    // The prefix starts every attribute name, so "INNER" gives "INNERLOOPRANGESIZE" and the other
    // three names the same way.
    std::wstring p(prefix);
    names[0] = p + L"LOOPRANGESTARTVARIABLE";
    names[1] = p + L"LOOPRANGESIZE";
    names[2] = p + L"LOOPSETSIZEVARIABLE";
    names[3] = p + L"LOOPSETCURRENTSIZEVARIABLE";
}

void LoopVariables::load(const Element* el) {
    for (int i = 0; i < 4; ++i)
        values[i] = dom::CGetAttrValue(el, names[i]);
    // The flags record whether the third and fourth attributes held text, and save then uses them
    // to decide whether those two are written at all.
    flags[0] = values[2].empty() ? 0 : 1;
    flags[1] = values[3].empty() ? 0 : 1;
}

bool LoopVariables::save(Element* el) const {
    bool changed = false;
    // The first two attributes are set or removed by their text alone.
    changed |= dom::SetOrRemoveAttr(el, names[0], values[0]);
    changed |= dom::SetOrRemoveAttr(el, names[1], values[1]);
    for (int i = 2; i < 4; ++i)
        changed |= flags[i - 2] == 1 ? dom::SetOrRemoveAttr(el, names[i], values[i]) : dom::RemoveAttr(el, names[i]);
    // Each save is joined with |=, which does not short-circuit, so every attribute is written
    // even after one has changed.
    return changed;
}

// --- Finding the parts ----------------------------------------------------------

Element* TablePage::tableOfRowGroup(const Element* group) {
    // The nearest table-part ancestor decides the result. Kinds numbered outside TABLE..TR, and
    // TEXTAREA and TITLE, are passed over. A TABLE is returned, and any other table part gives
    // null.
    for (Element* p = parentElement(group); p; p = parentElement(p)) {
        int kind = p->getElementID();
        if (kind < TABLE || kind > TR || kind == TEXTAREA || kind == TITLE)
            continue;  // not a table part
        return kind == TABLE ? p : nullptr;
    }
    return nullptr;
}

// The nearest TABLE, row group or cell-or-row ancestor decides. A row group hands the search on,
// and a row inside another row or cell belongs to no table.
Element* TablePage::tableOfRow(const Element* row) {
    for (Element* p = parentElement(row); p; p = parentElement(p)) {
        int kind = p->getElementID();
        if (kind == TABLE)
            return p;
        if (isRowGroup(kind))
            return tableOfRowGroup(p);
        if (kind == TD || kind == TH || kind == TR)
            return nullptr;
    }
    return nullptr;
}

// Same climb as tableOfRow, with one more level. An enclosing TR hands the search on to
// tableOfRow, and an enclosing cell makes the result null.
Element* TablePage::tableOfCell(const Element* cell) {
    for (Element* p = parentElement(cell); p; p = parentElement(p)) {
        int kind = p->getElementID();
        if (kind == TABLE)
            return p;
        if (isRowGroup(kind))
            return tableOfRowGroup(p);
        if (kind == TR)
            return tableOfRow(p);
        if (kind == TD || kind == TH)
            return nullptr;
    }
    return nullptr;
}

// Only an enclosing TD or TH stops the climb early. A TABLE or row group does not stop it.
Element* TablePage::rowOfCell(const Element* cell) {
    for (Element* p = parentElement(cell); p; p = parentElement(p)) {
        int kind = p->getElementID();
        if (kind == TR)
            return p;
        if (kind == TD || kind == TH)
            return nullptr;
    }
    return nullptr;
}

// --- Binding ------------------------------------------------------------------

TablePage::TablePage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : DynPvcPage(adapter, pvc) {}

bool TablePage::isJspEnabled() const {
    const JspVersion* jsp = getJspVersion();
    return jsp && jsp->IsJspEnabled();
}

// The element follows the kind bind chose. Unbound (-1) gives null.
Element* TablePage::getElement() {
    switch (tableKind_) {
    case TABLE: return table_;
    case TR: return row_;
    case TD:
    case TH: return cells_.empty() ? nullptr : cells_.front();
    default: return nullptr;
    }
}

void TablePage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    // No target gives -1, which falls into the unbound case below.
    int kind = target ? target->getElementID() : -1;
    if (kind == TABLE || isRowGroup(kind) || kind == COL || kind == COLGROUP) {
        // A column (group) opens the table with its column page on show.
        tableKind_ = TABLE;
        table_ = kind == TABLE ? target : tableOfRowGroup(target);
        startIndex = 0;
        startAtColumns_ = kind == COL || kind == COLGROUP;
    } else if (kind == TD || kind == TH) {
        tableKind_ = kind;
        table_ = tableOfCell(target);
        row_ = rowOfCell(target);
        // startIndex counts the table and row pages that come before the cell page. A cell with
        // both a table and a row starts at 2, the third page.
        startIndex = (table_ ? 1 : 0) + (row_ ? 1 : 0);
    } else if (kind == TR) {
        tableKind_ = TR;
        table_ = tableOfRow(target);
        row_ = target;
        startIndex = table_ ? 1 : 0;
    } else {
        // An unbound page returns before document_ and titleId are set and before anything is
        // loaded.
        tableKind_ = -1;
        return;
    }
    if (tableKind_ == TD || tableKind_ == TH) {
        // The selection's cells, or the target alone.
        Document* doc = target->getOwnerDocument();
        DomUtBase* util = getAdapter() ? getAdapter()->getDomUtBase() : nullptr;
        // Selected cells are taken only when both the document and the adapter's utilities exist.
        if (doc && util) {
            for (Element* el : util->getSelections())
                // Cells of a table nested in a selected cell are not this table's.
                if (isCell(el) && tableOfCell(el) == table_)
                    cells_.push_back(el);
        }
        if (cells_.empty())
            cells_.push_back(target);
        // Classification is loaded only for a single cell. With several cells cellDisplay stays 0,
        // so commit leaves their attributes alone.
        if (cells_.size() == 1) {
            Element* cell = cells_.front();
            cellDisplay = dom::IsAttrExist(cell, L"PSZDISPLAY") ? 1 : 2;
            cellClassifier = dom::CGetAttrValue(cell, L"PSZCLASSIFIER");
            cellClassification = dom::CGetAttrValue(cell, L"PSZCLASSIFICATION");
        }
    }
    if (table_)
        loadTable();
    if (row_)
        loadRow();
    titleId = IDS_TITLE_TABLE;
    // The document's colours are read only when a colour list drops down.
    document_ = (table_ ? table_ : target)->getOwnerDocument();
}

std::function<std::vector<std::wstring>()> TablePage::usedColors() const {
    // The lambda copies the document pointer and the JSP flag as they are at this call, not a
    // pointer to the page.
    return [doc = document_, dynamic = isJspEnabled()] { return usedColorsOf(doc, dynamic); };
}

// Every entry equal to old is replaced.
void TablePage::replaceCell(Element* old, Element* now) {
    for (Element*& cell : cells_)
        if (cell == old)
            cell = now;
}

void TablePage::loadTable() {
    // The loop properties are read only from a table already marked dynamic. The outer one is read
    // only when an inner one exists.
    if (table_->isDynamicElement()) {
        innerLoopProperty_ = dom::CGetAttrValue(table_, L"INNERLOOPPROPERTY");
        hasInnerLoop_ = !innerLoopProperty_.empty();
        if (hasInnerLoop_) {
            outerLoopProperty_ = dom::CGetAttrValue(table_, L"OUTERLOOPPROPERTY");
            hasOuterLoop_ = !outerLoopProperty_.empty();
        }
    }
    // Loop variables and dynamic colours are read from every table, dynamic or not.
    innerLoop_.load(table_);
    outerLoop_.load(table_);
    dynamicColors_[0] = dom::CGetAttrValue(table_, L"DYNAMICBGCOLOR1");
    dynamicColors_[1] = dom::CGetAttrValue(table_, L"DYNAMICBGCOLOR2");
}

void TablePage::loadRow() {
    // 1 means PSZDISPLAY is present and 2 means it is absent. A nonzero value also marks the row
    // as loaded for commit.
    rowDisplay = dom::IsAttrExist(row_, L"PSZDISPLAY") ? 1 : 2;
    rowClassifier = dom::CGetAttrValue(row_, L"PSZCLASSIFIER");
    rowClassification = dom::CGetAttrValue(row_, L"PSZCLASSIFICATION");
}

// --- The sheet ------------------------------------------------------------------

void TablePage::appendDialogPages(DialogPageList& list) {
    // Without a pvc_ every kind counts as defined.
    auto defined = [&](int kind) { return !pvc_ || pvc_->isTagDefined(kind); };
    if (table_ && defined(TABLE))
        list.push_back(std::make_unique<CZelObjPropPageTable>(this));
    // The dynamic table page (with JSP) joins after the table page once the
    // dynamic family exists; startIndex then counts it too.
    if (row_ && defined(TR))
        list.push_back(std::make_unique<CZelObjPropPageTr>(this));
    // cells_ is filled only for TD or TH, so defined checks the cell's own kind.
    if (!cells_.empty() && tableKind_ > 0 && defined(tableKind_))
        list.push_back(std::make_unique<CZelObjPropPageTd>(this));
    if (table_ && defined(COL)) {
        // Binding through a column starts on the column page, at its position in the list. For
        // example, that is 1 when only the table page comes before it.
        if (startAtColumns_)
            startIndex = static_cast<int>(list.size());
        list.push_back(std::make_unique<CZelObjPropPageCol>(table_, false));
    }
    // In the adapter's alternate mode the style preset page is left out.
    bool alternate = getAdapter() && getAdapter()->isAlternateMode();
    if (table_ && defined(TABLE) && !alternate)
        list.push_back(std::make_unique<CZelObjPropPageTableDesign>(table_));
    // A start index past the list falls back to the last page, or to 0 when the list is empty. For
    // example, a cell start of 2 with only the table and cell pages becomes 1, the cell page.
    if (startIndex >= static_cast<int>(list.size()))
        startIndex = list.empty() ? 0 : static_cast<int>(list.size()) - 1;
}

// --- Commit -------------------------------------------------------------------

bool TablePage::isNoneClassifier(const CString& classifier) const {
    // The none entry is recognised by comparing against the loaded resource string.
    CString none;
    none.LoadString(IDS_CLASSIFY_NONE);
    return classifier == none;
}

bool TablePage::writeClassification(Element* el, int display, const CString& classifier,
                                    const CString& classification) {
    // Display 1 sets the boolean attribute. Any other value removes it.
    bool changed = display == 1 ? dom::SetBoolAttr(el, L"PSZDISPLAY") : dom::RemoveAttr(el, L"PSZDISPLAY");
    // An empty classifier or the none entry removes PSZCLASSIFIER instead of writing that text.
    if (classifier.IsEmpty() || isNoneClassifier(classifier))
        changed |= dom::RemoveAttr(el, L"PSZCLASSIFIER");
    else
        changed |= dom::SetAttrValue(el, L"PSZCLASSIFIER", classifier.str());
    changed |= dom::SetOrRemoveAttr(el, L"PSZCLASSIFICATION", classification.str());
    return changed;
}

// The page's own state is checked first. After that, every cell of this table is scanned, so cells
// outside the selection still keep the table dynamic.
bool TablePage::needsDynamic() const {
    if (!table_)
        return false;
    // This holds only when the inner loop property was loaded, which happens for a table already
    // marked dynamic.
    if (hasInnerLoop_ && !innerLoopProperty_.empty())
        return true;
    if (rowDisplay == 1 || cellDisplay == 1)
        return true;
    for (const CString* c : {&rowClassifier, &cellClassifier})
        if (!c->IsEmpty() && !isNoneClassifier(*c))
            return true;
    if (!rowClassification.IsEmpty() || !cellClassification.IsEmpty())
        return true;
    std::vector<Element*> cells;
    dom::FindElementsInChildren(cells, table_, std::vector<int>{TD, TH});
    for (Element* cell : cells) {
        // Cells of nested tables are found too, and they are skipped here.
        if (tableOfCell(cell) != table_)
            continue;  // a nested table's cell
        for (const wchar_t* name : {L"PSZDISPLAY", L"PSZCLASSIFIER", L"PSZCLASSIFICATION"})
            if (dom::IsAttrExist(cell, name))
                return true;
    }
    return false;
}

bool TablePage::commit() {
    // An inactive page writes nothing and reports no change.
    if (!active)
        return false;
    bool changed = false;
    // Only what was loaded is written back: a page that never read a state
    // has nothing to say about it.
    if (cells_.size() == 1 && cellDisplay != 0)
        changed |= writeClassification(cells_.front(), cellDisplay, cellClassifier, cellClassification);
    if (row_ && rowDisplay != 0)
        changed |= writeClassification(row_, rowDisplay, rowClassifier, rowClassification);
    if (table_) {
        changed |= innerLoop_.save(table_);
        changed |= outerLoop_.save(table_);
        changed |= dom::SetOrRemoveAttr(table_, L"DYNAMICBGCOLOR1", dynamicColors_[0]);
        changed |= dom::SetOrRemoveAttr(table_, L"DYNAMICBGCOLOR2", dynamicColors_[1]);
        // needsDynamic runs after the writes above, so its cell scan sees the attributes just
        // written.
        bool dynamic = needsDynamic();
        // The flag is touched only when it differs, and flipping it counts as a change.
        if (dynamic != table_->isDynamicElement()) {
            table_->setDynamicElement(dynamic);
            changed = true;
        }
    }
    return changed;
}

}  // namespace eAttr::Ai
