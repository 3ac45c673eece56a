#pragma once
// CZelObjPropPageP: the kind and alignment of a paragraph, heading,
// address, quotation or preformatted block. Choosing another kind replaces
// the element by one of that kind (through the host's element-kind
// change); the alignment is offered only where the chosen kind carries it.

#include <functional>

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"

class CListBox;

class CZelObjPropPageP : public CZelElementPropPage {
public:
    /// el is not owned. replaced, when given, learns the new element after
    /// a kind change replaced the old one.
    explicit CZelObjPropPageP(Element* el, std::function<void(Element*)> replaced = {});

    BOOL initPage() override;
    /// Changes the kind first (when chosen), then writes ALIGN.
    BOOL OnApply() override;

    /// The kinds the list offers, in its order.
    static const int* kinds(size_t& count);

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnSelectKind();
    void OnSelectAlign();
    int selectedKind() const;
    /// Whether an element of kind can carry ALIGN where the document type
    /// defines it.
    bool alignAllowed(int kind) const;
    void enableAlign();

    enum : unsigned { kKindChanged = 1, kAlignChanged = 2 };
    unsigned changes_ = 0;
    std::function<void(Element*)> replaced_;
    CZelStyleStatic alignStyle_;
};
