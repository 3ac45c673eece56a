#pragma once
// ParamsCore: a list of children of one element (or, for the servlet tag, of
// its extra attributes) edited as rows of a list control.
//
// A page calls, in this order: load() during initialisation, fillList(list),
// then tells its list editor canReorder(); on apply, takeList(list) and
// save(). Between the two the list control holds the state; a row's item
// data carries the child it came from.

#include "content/IFeDom.h"

class CZelObjListCtrl;
class Element;

namespace Zelopp::eDom {

class ParamsCore : public IFeDom {
public:
    /// element is the element the page edits; not owned.
    explicit ParamsCore(Element* element) : element_(element) {}

    Element* sourceElement() override { return element_; }
    Element* targetElement() override { return element_; }
    /// Shows the entries as rows (the list is emptied first).
    virtual void fillList(CZelObjListCtrl& list) = 0;
    /// Replaces the entries by the rows, top to bottom.
    virtual void takeList(CZelObjListCtrl& list) = 0;
    /// Whether save may bring the children into list order; the editor's
    /// move control is enabled only when it may.
    virtual bool canReorder() = 0;

    Element* element() const { return element_; }

protected:
    Element* element_;
};

}  // namespace Zelopp::eDom
