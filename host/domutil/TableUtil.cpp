// The table operations of DomUtil.

#include <algorithm>

#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "host/domutil/TableGrid.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "platform/domutil/eDom.h"

using host::du::asElement;
using host::du::iequals;
using host::du::TableGrid;

namespace {

// The nearest TABLE at or above el.
Element* tableOf(const Element* el) { return DomUtBaseCore::isTagExist(ElementKind::TABLE, el, true); }

// The only element child of a wrapper, white space and comments aside.
bool holdsOnly(const Element* wrapper, const Element* el) {
    for (Node* n = wrapper->getFirstChild(); n; n = n->getNextSibling()) {
        if (n == el || n->getNodeType() == Node::COMMENT_NODE || host::du::isBlankText(n))
            continue;
        return false;
    }
    // el must also be a direct child, so a wrapper holding nothing but blank text fails.
    return el->getParentNode() == wrapper;
}

// The DIV or CENTER that holds only the table, or null.
Element* alignWrapper(const Element* table) {
    Element* parent = asElement(table->getParentNode());
    if (!parent || !holdsOnly(parent, table))
        return nullptr;
    if (parent->getElementID() == ElementKind::CENTER)
        return parent;
    // A DIV counts only when it has a non-empty ALIGN.
    if (parent->getElementID() == ElementKind::DIV && !parent->getAttribute(L"ALIGN").empty())
        return parent;
    return nullptr;
}

}  // namespace

Element* DomUtil::getTableElement(Node* node) { return isTagExist(ElementKind::TABLE, node, true); }

// Each table query builds a fresh TableGrid, so it sees the table as it is now; the int arguments
// are unused.
int DomUtil::getTableRowCount(const Element* table, int) const { return TableGrid(table).rowCount(); }

int DomUtil::getTableColCount(const Element* table, int) const { return TableGrid(table).colCount(); }

// Works for a cell or a TR. Anything else, or an element outside a table, gives -1.
int DomUtil::getTableRowPos(const Element* element, int) const {
    return TableGrid(tableOf(element)).placeOf(element).row;
}

// Only TD and TH have a column position.
int DomUtil::getTableColPos(const Element* element, int) const {
    if (!host::du::isCell(element))
        return -1;
    return TableGrid(tableOf(element)).placeOf(element).col;
}

int DomUtil::getRowSpan(const Element* cell) { return host::du::spanOf(cell, L"ROWSPAN"); }

int DomUtil::getColSpan(const Element* cell) { return host::du::spanOf(cell, L"COLSPAN"); }

// Fills point as column then row, both -1 when cell is not a table cell or is not found. Returns
// true when the cell was placed.
bool DomUtil::getRowColPoint(const Element* cell, int point[2]) const {
    point[0] = point[1] = -1;
    if (!host::du::isCell(cell))
        return false;
    auto place = TableGrid(tableOf(cell)).placeOf(cell);
    point[0] = place.col;
    point[1] = place.row;
    return place.row >= 0;
}

// Collects the cells whose columns overlap the window that starts at x and is columns wide (at
// least 1), appending to list, and returns how many. Example: x 2 with columns 0 gives the window
// of column 2 alone. A cell starting at column 1 with COLSPAN 2 reaches it and is included.
int DomUtil::getAllNodeOfRows(int x, int columns, const Element* cell, std::vector<Element*>& list, bool) const {
    TableGrid grid(tableOf(cell));
    int found = 0;
    for (Element* c : grid.cells()) {
        auto place = grid.placeOf(c);
        int end = place.col + getColSpan(c);
        if (place.col < x + std::max(columns, 1) && end > x) {
            list.push_back(c);
            ++found;
        }
    }
    return found;
}

// Resizes cell to span columns by rows from where it starts. It absorbs the cells in the new area
// and fills the slots it gives up with empty cells. Returns false with nothing changed when the
// cell is not in a table, a size is below 1, the size is unchanged, or another cell would be cut
// by the new edge.
bool DomUtil::mergeColRow(Element* cell, int columns, int rows, bool) {
    Element* table = tableOf(cell);
    TableGrid grid(table);
    auto place = grid.placeOf(cell);
    if (place.row < 0 || columns < 1 || rows < 1)
        return false;
    // Rows are clipped to those from the cell's row down; columns are not clipped.
    rows = std::min(rows, grid.rowCount() - place.row);
    int oldCols = getColSpan(cell), oldRows = std::min(getRowSpan(cell), grid.rowCount() - place.row);
    if (columns == oldCols && rows == oldRows)
        return false;
    // Cells the new area covers must lie wholly inside it.
    std::vector<Element*> merged;
    // Every check runs before any change, so a refused merge leaves the table as it was.
    for (int y = place.row; y < place.row + rows; ++y) {
        for (int x = place.col; x < place.col + columns; ++x) {
            Element* other = grid.at(y, x);
            if (!other || other == cell || std::find(merged.begin(), merged.end(), other) != merged.end())
                continue;
            auto p = grid.placeOf(other);
            // Example: growing a cell to 2 by 1 fails when the cell to its right has ROWSPAN 2, as
            // that cell reaches below the new area.
            if (p.row < place.row || p.col < place.col || p.row + getRowSpan(other) > place.row + rows ||
                p.col + getColSpan(other) > place.col + columns)
                return false;
            merged.push_back(other);
        }
    }
    // Absorbed cells hand their children to cell in the order met, row by row, and are then
    // deleted.
    for (Element* other : merged) {
        while (Node* child = other->getFirstChild())
            cell->appendChild(child);
        doc_->deleteNodes(other);
    }
    // Slots the cell no longer covers get empty cells, placed in their rows
    // before the first cell that starts further right.
    for (int y = place.row; y < place.row + oldRows; ++y) {
        for (int x = place.col; x < place.col + oldCols; ++x) {
            if (y < place.row + rows && x < place.col + columns)
                continue;
            Element* fresh = createElementbyId(cell->getElementID());
            if (!fresh)
                continue;
            Element* row = grid.rows()[y];
            Node* before = nullptr;
            for (Node* n = row->getFirstChild(); n && !before; n = n->getNextSibling())
                if (host::du::isCell(n) && n != cell && grid.placeOf(asElement(n)).col > x)
                    before = n;
            // In the cell's own row, when no later cell is found, the fresh cell goes right after
            // cell.
            if (y == place.row && !before)
                before = cell->getNextSibling();
            if (before)
                row->insertBefore(fresh, before);
            else
                row->appendChild(fresh);
        }
    }
    // A span of 1 is written as no attribute at all.
    auto writeSpan = [&](const wchar_t* name, int value) {
        if (value > 1)
            Zelopp::eDom::SetAttrValue(cell, name, std::to_wstring(value));
        else
            Zelopp::eDom::RemoveAttr(cell, name);
    };
    writeSpan(L"COLSPAN", columns);
    writeSpan(L"ROWSPAN", rows);
    return true;
}

// Acts only when the cell's kind is from, and returns replaceTag's element; otherwise returns
// null.
Element* DomUtil::changeCellType(int from, int to, Element* cell) {
    if (!cell || cell->getElementID() != from)
        return nullptr;
    return replaceTag(from, to, cell, false, true);
}

// Copies every attribute of from onto to, valueless ones as boolean attributes. The call sits
// before the ||, so each attribute is still set after a change has been seen. Returns true when
// any set reported a change.
bool DomUtil::copyAdvancedAttribute(const Element* from, Element* to) {
    if (!from || !to)
        return false;
    bool changed = false;
    for (Attr* a : from->getAttrNodes())
        changed = (a->hasValue() ? Zelopp::eDom::SetAttrValue(to, a->getName(), a->getValue())
                                 : Zelopp::eDom::SetBoolAttr(to, a->getName())) ||
                  changed;
    return changed;
}

// Points any selection end held in oldNode at newNode, keeping both offsets.
void DomUtil::updateSelectionsItem(Node* oldNode, Node* newNode) {
    dom::Range sel = host::getSelection(doc_);
    if (sel.isNull())
        return;
    Node* start = sel.getStartContainer() == oldNode ? newNode : sel.getStartContainer();
    Node* end = sel.getEndContainer() == oldNode ? newNode : sel.getEndContainer();
    host::setSelection(doc_, dom::Range(start, sel.getStartOffset(), end, sel.getEndOffset()));
}

// Looks only at direct children for the first CAPTION; atTop is false only when its ALIGN is
// bottom, compared case-insensitively. The out-parameters are reset first, so they read top and
// empty when there is no caption.
Element* DomUtil::getCaption(const Element* table, bool& atTop, std::wstring& text) const {
    atTop = true;
    text.clear();
    if (!table)
        return nullptr;
    for (Node* n = table->getFirstChild(); n; n = n->getNextSibling()) {
        if (!host::du::isKind(n, ElementKind::CAPTION))
            continue;
        Element* caption = asElement(n);
        atTop = !iequals(caption->getAttribute(L"ALIGN"), L"bottom");
        text = caption->getTextSource();
        return caption;
    }
    return nullptr;
}

Element* DomUtil::insertCaption(Element* table, const std::wstring& text, int direction, bool) {
    if (!host::du::isKind(table, ElementKind::TABLE))
        return nullptr;
    bool atTop = true;
    std::wstring current;
    Element* caption = getCaption(table, atTop, current);
    // A new caption goes in as the table's first child, and is deleted again if it cannot be
    // inserted.
    if (!caption) {
        caption = createElementbyId(ElementKind::CAPTION);
        if (!caption)
            return nullptr;
        Node* first = table->getFirstChild();
        if (!(first ? table->insertBefore(caption, first) : table->appendChild(caption))) {
            doc_->deleteNodes(caption);
            return nullptr;
        }
        current.clear();
    }
    // Content is rebuilt only when the text differs. An empty text leaves the caption empty rather
    // than removing it.
    if (text != current) {
        host::du::deleteChildren(caption);
        if (!text.empty())
            doc_->createNodes(text.c_str(), static_cast<int>(text.size()), caption, true);
    }
    // direction 8 sets ALIGN to bottom. Any other value removes ALIGN from a bottom caption and
    // otherwise leaves ALIGN alone.
    if (direction == 8)
        Zelopp::eDom::SetAttrValue(caption, L"ALIGN", L"bottom");
    else if (!atTop)
        Zelopp::eDom::RemoveAttr(caption, L"ALIGN");
    return caption;
}

// Deletes every CAPTION child of the table; returns true when at least one was removed.
bool DomUtil::removeCaption(Element* table) {
    return host::du::deleteChildren(table, [](Node* n) { return host::du::isKind(n, ElementKind::CAPTION); }) > 0;
}

// The table's own ALIGN gives 8 for left, 16 for right and 4 for center. Failing that, a CENTER
// wrapper gives 4 and a DIV wrapper's ALIGN gives 1, 2 or 4. The result is 0 when none of these
// applies.
int DomUtil::getAlign(const Element* table) const {
    if (!table)
        return 0;
    std::wstring own = table->getAttribute(L"ALIGN");
    if (iequals(own, L"left"))
        return 8;
    if (iequals(own, L"right"))
        return 16;
    if (iequals(own, L"center"))
        return 4;
    Element* wrapper = alignWrapper(table);
    if (!wrapper)
        return 0;
    if (wrapper->getElementID() == ElementKind::CENTER)
        return 4;
    std::wstring align = wrapper->getAttribute(L"ALIGN");
    return iequals(align, L"left") ? 1 : iequals(align, L"right") ? 2 : iequals(align, L"center") ? 4 : 0;
}

bool DomUtil::changeAlign(Element* table, int value, bool useCenter) {
    if (!host::du::isKind(table, ElementKind::TABLE) || !table->getParentNode())
        return false;
    Element* wrapper = alignWrapper(table);
    // Nothing is done when the placement already matches. The exception is a table centered by a
    // wrapper of the other kind than useCenter asks for, which is rewrapped.
    if (getAlign(table) == value) {
        bool wantCenter = value == 4 && useCenter;
        bool isCenter = wrapper && wrapper->getElementID() == ElementKind::CENTER;
        if (value != 4 || !wrapper || wantCenter == isCenter)
            return false;
    }
    // Take the old placement away.
    Zelopp::eDom::RemoveAttr(table, L"ALIGN");
    if (wrapper) {
        // A CENTER, or a DIV whose only attribute is ALIGN, goes through deleteOnlySpecifiedNode.
        // A DIV with other attributes keeps them and loses only ALIGN.
        if (wrapper->getElementID() == ElementKind::CENTER ||
            !DomUtBaseCore::isOtherAttributeExist(wrapper, L"ALIGN"))
            deleteOnlySpecifiedNode(wrapper, false);
        else
            Zelopp::eDom::RemoveAttr(wrapper, L"ALIGN");
    }
    static const struct {
        int value;
        const wchar_t* align;
    } kWrapped[] = {{1, L"left"}, {2, L"right"}, {4, L"center"}};
    // 8 and 16 are written as ALIGN on the table itself.
    switch (value) {
    case 8:
        table->setAttribute(L"ALIGN", L"left");
        return true;
    case 16:
        table->setAttribute(L"ALIGN", L"right");
        return true;
    default:
        break;
    }
    // 1, 2 and 4 wrap the table in a new DIV with the matching ALIGN, or in a CENTER when value is
    // 4 and useCenter is set. Any other value leaves the table with no placement and still returns
    // true.
    for (const auto& w : kWrapped) {
        if (w.value != value)
            continue;
        Element* box = insertParent(table, useCenter && value == 4 ? ElementKind::CENTER : ElementKind::DIV, false);
        if (box && box->getElementID() == ElementKind::DIV)
            box->setAttribute(L"ALIGN", w.align);
    }
    return true;
}

// Builds a detached table of rows TRs, each holding columns empty TDs. It stops adding rows when a
// TR cannot be created and skips any TD that cannot be created.
Element* DomUtil::createTable(int rows, int columns) {
    Element* table = createElementbyId(ElementKind::TABLE);
    if (!table)
        return nullptr;
    for (int r = 0; r < rows; ++r) {
        Element* tr = createElementbyId(ElementKind::TR);
        if (!tr)
            break;
        table->appendChild(tr);
        for (int c = 0; c < columns; ++c)
            if (Element* td = createElementbyId(ElementKind::TD))
                tr->appendChild(td);
    }
    return table;
}

// header true turns the TDs of the grid's first row into THs; false turns its THs into TDs.
bool DomUtil::changeTopRow(Element* table, bool header) {
    TableGrid grid(table);
    if (grid.rowCount() == 0)
        return false;
    int from = header ? ElementKind::TD : ElementKind::TH;
    int to = header ? ElementKind::TH : ElementKind::TD;
    std::vector<Element*> cells;
    // The cells are gathered before any replaceTag call, so the walk does not run over a row that
    // is being changed.
    for (Node* n = grid.rows()[0]->getFirstChild(); n; n = n->getNextSibling())
        if (host::du::isKind(n, from))
            cells.push_back(asElement(n));
    for (Element* c : cells)
        replaceTag(from, to, c, false, true);
    // Returns true when there was any cell to change, whatever replaceTag returned.
    return !cells.empty();
}
