#pragma once
// ParamsBase2<T>: a child-element list with entries of type T (ParamTypes.h).
// save() runs createNewElements, destroyRemovedElements, writeEntries and
// reorderElements, in that order; each step leaves the document untouched
// where it already holds what the entries say.

#include <algorithm>
#include <vector>

#include "content/ChildOrder.h"
#include "content/ParamTypes.h"
#include "content/ParamsCore.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelObjListCtrl.h"

namespace Zelopp::eDom {

template <class T>
class ParamsBase2 : public ParamsCore {
public:
    using Entry = T;
    using ParamsCore::ParamsCore;

    /// Reads one entry per child of sourceElement(), in document order.
    void load() override {
        entries_.clear();
        Element* p = sourceElement();
        if (!p)
            return;
        for (Element* child : collectChildren(p))
            entries_.push_back(readEntry(child));
    }

    void save() override {
        createNewElements();
        destroyRemovedElements();
        writeEntries();
        reorderElements();
        rememberNewElements();
        takenFrom_ = nullptr;
    }

    /// Gives every entry without an element a new child, linked right after
    /// the last list child of targetElement() (appended when there is none),
    /// each on a line of its own indented like its siblings.
    virtual void createNewElements() {
        Element* p = targetElement();
        if (!p)
            return;
        Element* after = InsertionPoint(p, collectChildren(p));
        for (T& entry : entries_) {
            if (entryElement(entry))
                continue;
            Element* c = createChild(p);
            if (!c)
                continue;
            if (!LinkOnOwnLine(p, c, after)) {
                DestroyElement(c);
                continue;
            }
            setEntryElement(entry, c);
            after = c;
        }
    }

    /// Destroys every list child that no entry refers to.
    virtual void destroyRemovedElements() {
        Element* p = targetElement();
        if (!p)
            return;
        std::vector<Element*> children = collectChildren(p);
        for (Element* child : children) {
            bool kept = std::any_of(entries_.begin(), entries_.end(),
                                    [&](const T& entry) { return entryElement(entry) == child; });
            if (!kept)
                DestroyElement(child);
        }
    }

    virtual void writeEntries() {
        for (const T& entry : entries_)
            if (Element* e = entryElement(entry))
                writeEntry(e, entry);
    }

    /// When canReorder(): the list children come into list order
    /// (PutInListOrder says how).
    virtual void reorderElements() {
        if (!canReorder())
            return;
        Element* p = targetElement();
        if (!p)
            return;
        PutInListOrder(p, entryElements());
    }

    /// The children of parent that belong to the list, in document order.
    virtual std::vector<Element*> collectChildren(Element* parent) = 0;
    /// A new child for a new entry, not yet linked; null on failure.
    virtual Element* createChild(Element* parent) {
        return parent ? CreateElement(parent->getOwnerDocument(), childKind()) : nullptr;
    }
    virtual T readEntry(Element* child) = 0;
    virtual void writeEntry(Element* child, const T& entry) = 0;
    virtual Element* entryElement(const T& entry) { return entry.element; }
    virtual void setEntryElement(T& entry, Element* e) { entry.element = e; }
    /// The ElementKind of the children.
    virtual int childKind() = 0;

    const std::vector<T>& entries() const { return entries_; }
    std::vector<T>& entries() { return entries_; }

protected:
    /// After save: the rows taken by the last takeList that were new now
    /// carry the children made for them, so that a second apply of the same
    /// dialog (after another page refused the first) rewrites those children
    /// instead of making them again.
    virtual void rememberNewElements() {
        if (!takenFrom_)
            return;
        for (size_t i = 0; i < entries_.size() && static_cast<int>(i) < takenFrom_->GetItemCount(); ++i) {
            int row = static_cast<int>(i);
            if (takenFrom_->GetItemData(row) == 0 && entryElement(entries_[i]))
                takenFrom_->SetItemData(row, reinterpret_cast<DWORD_PTR>(entryElement(entries_[i])));
        }
    }

    /// The elements of the entries that have one, in list order.
    std::vector<Element*> entryElements() {
        std::vector<Element*> out;
        for (const T& entry : entries_)
            if (Element* e = entryElement(entry))
                out.push_back(e);
        return out;
    }

    std::vector<T> entries_;
    /// The list the entries were last taken from; only between takeList and
    /// the end of the save that follows.
    CZelObjListCtrl* takenFrom_ = nullptr;
};

}  // namespace Zelopp::eDom
