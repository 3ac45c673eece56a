#pragma once
// ElementBoundPage: a dialog page that edits one element of the document.
//
// Some pages replace their element when they apply (the tag written as text,
// a change of the element's kind). Every other page of the same sheet that
// edits that element must then follow it, or it would write into an element
// that is gone. The attribute sheet keeps one rule for it: pages that may
// replace their element apply before the others, and when one did, every
// page bound to the old element is rebound to the element that took its
// place. A page whose element was removed, or that cannot follow, is not
// applied.

class Element;

class ElementBoundPage {
public:
    virtual ~ElementBoundPage() = default;

    /// The element the page edits; null when it has none (any more).
    virtual Element* boundElement() const = 0;
    /// Makes the page edit replacement from now on (null: the element was
    /// removed and the page writes nothing).
    virtual void rebindElement(Element* replacement) = 0;
    /// Whether applying the page may replace or remove its element.
    virtual bool replacesElement() const { return false; }
};
