#pragma once
// What the document type says about an element's content.

class ElementType {
public:
    /// Container types.
    enum Container : int {
        CONTAINER_EMPTY = 0,     ///< no content (IMG, BR...)
        CONTAINER_ELEMENTS = 1,  ///< child elements and text
        CONTAINER_RAW_TEXT = 2,  ///< raw text (SCRIPT, STYLE)
        CONTAINER_TEXT = 3,      ///< escaped text only (TEXTAREA, TITLE, OPTION)
        CONTAINER_BODY = 4,      ///< a custom tag with body content
    };
    virtual ~ElementType() = default;
    virtual int getContainerType() const = 0;
};
