#pragma once
// DomUtil: the editing operations on the editor's selection of a document
// (delete it, wrap it in an element, insert at a point) and list checks.
// The selection is the host's current selection of the document.

#include <string>
#include <vector>

#include "platform/domutil/DomUtBase.h"

class CCSSDataManager;

class DomUtil : public DomUtBase {
public:
    /// Neither is owned; cssData may be null.
    DomUtil(Document* doc, CCSSDataManager* cssData) : DomUtBase(doc), cssData_(cssData) {}

    /// Deletes the selected content. Returns the node and sets offset to
    /// where the selection stood (the selection itself when it is empty);
    /// null without a selection.
    Node* deleteSelection(int& offset, bool flag1, bool flag2, bool flag3);
    Node* deleteSelection(int* offset, bool flag1, bool flag2, bool flag3) {
        int dummy = 0;
        return deleteSelection(offset ? *offset : dummy, flag1, flag2, flag3);
    }
    /// el (new, not linked) encloses the selection. A selection that starts
    /// or ends inside an element it does not wholly cover is widened to
    /// cover that element. An empty selection gets el inserted at the caret.
    bool insertTag2Selection(Element* el, bool flag);
    /// Inserts el at the point (node, offset).
    bool insertTag(Element* el, bool flag1, bool flag2, Node* node, int offset);
    bool insertNode(Node* node, int offset, int flags, Node* newNode, bool flag1, bool flag2);
    /// After a list changed kind: removes the attributes of the list and its
    /// items that the document type does not define for the new kind.
    bool listCheck(Element* list, int kind);

    // --- Tables ---
    // Positions are those of the table's grid: a cell spanning rows or
    // columns takes every slot it covers; rows are the TRs of the table
    // (in its row groups too), not of tables inside it.

    /// The TABLE at or above node, or null.
    static Element* getTableElement(Node* node);
    int getTableRowCount(const Element* table, int flag) const;
    int getTableColCount(const Element* table, int flag) const;
    /// The grid row / column where a cell (or the row of a TR) starts; -1
    /// when element is no cell or row of a table.
    int getTableRowPos(const Element* element, int flag) const;
    int getTableColPos(const Element* element, int flag) const;
    /// ROWSPAN / COLSPAN read as a number; 1 when absent or not positive.
    static int getRowSpan(const Element* cell);
    static int getColSpan(const Element* cell);
    /// point[0] = the cell's column, point[1] = its row; false (-1, -1) for
    /// no cell.
    bool getRowColPoint(const Element* cell, int point[2]) const;
    /// The cells of cell's table that cover any of the columns x .. x +
    /// columns - 1, in document order.
    int getAllNodeOfRows(int x, int columns, const Element* cell, std::vector<Element*>& list, bool flag) const;
    /// Gives the cell the spans; cells it comes to cover are merged into it
    /// (their content appended), slots it stops covering get new empty
    /// cells. False, changing nothing, when the new area would cut a cell
    /// that sticks out of it.
    bool mergeColRow(Element* cell, int columns, int rows, bool flag);
    /// The cell as a cell of the other kind (TD 85, TH 88): see replaceTag.
    Element* changeCellType(int from, int to, Element* cell);
    /// Copies every attribute of from onto to.
    bool copyAdvancedAttribute(const Element* from, Element* to);
    /// The editor's selection follows a replaced element.
    void updateSelectionsItem(Node* oldNode, Node* newNode);
    /// The CAPTION of the table, or null; atTop is false for ALIGN="bottom";
    /// text is its content as written.
    Element* getCaption(const Element* table, bool& atTop, std::wstring& text) const;
    /// Makes the table's caption (the first child) hold text (source form)
    /// at the top (direction 4) or the bottom (8). Returns the caption.
    Element* insertCaption(Element* table, const std::wstring& text, int direction, bool flag);
    bool removeCaption(Element* table);
    /// The table's placement: 0 none, 1 left, 2 right, 4 centre (a DIV or
    /// CENTER that holds only the table, or ALIGN="center"), 8 floating left,
    /// 16 floating right (the table's own ALIGN).
    int getAlign(const Element* table) const;
    /// Places the table so (useCenter: a CENTER rather than a DIV for 4).
    bool changeAlign(Element* table, int value, bool useCenter);
    /// A new table (not linked) of rows by columns of empty TDs.
    Element* createTable(int rows, int columns);
    /// The first row's cells become TH (header) or TD.
    bool changeTopRow(Element* table, bool header);

    // --- The head as source ---
    /// The source of the head's content as the page would save it; empty
    /// without a head.
    std::wstring readHtmlFromHead() const;
    /// Puts the markup text in place of the head's content. An empty answer
    /// when it was written; otherwise why not (the head is left as it was):
    /// text holds something a head cannot (body content, plain text).
    std::wstring writeHtmlToHead(const std::wstring& text, bool flag);

    CCSSDataManager* getCssData() const { return cssData_; }

private:
    CCSSDataManager* cssData_;
};
