#pragma once
// CZelObjPropPageUnknown: the tag source page. The user edits the start tag
// of an element no other page handles, as source text; applying puts the
// parsed tag in place of the old one and keeps the element's content.

#include "framework/CZelPropPage.h"
#include "platform/adapter/CZelSrcEditCtrl.h"
#include "platform/adapter/ElementBoundPage.h"

class Element;

class CZelObjPropPageUnknown : public CZelPropPage, public ElementBoundPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageUnknown(Element* el);

    BOOL initPage() override;
    /// Nothing to do without an element or an unmodified text. An empty
    /// text unwraps the element; otherwise the text must be exactly one
    /// start tag (message 1637), which takes the element's place, content
    /// and end tag choice, unless it cannot stand there (message 1636). A
    /// refusal keeps the page open and the page untouched.
    BOOL OnApply() override;

    Element* getElement() const { return element_; }

    // ElementBoundPage
    Element* boundElement() const override { return element_; }
    void rebindElement(Element* replacement) override { element_ = replacement; }
    bool replacesElement() const override { return true; }

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnAdvanced();
    void OnElementDialog();
    void runCommonButton(int which);
    /// Refuses the apply: the message, and the focus on the editor.
    BOOL refuse(const CString& tag);
    /// Refuses a text that is not one well-formed start tag.
    BOOL refuseMalformed();

    /// Whether the user changed the text: the editor's mark, or a text that
    /// differs from the one shown (a text restored after a row switch
    /// carries no mark).
    bool textChanged() const;

    Element* element_;
    CZelSrcEditCtrl editor_;
    CString shownText_;
    bool initialised_ = false;
};
