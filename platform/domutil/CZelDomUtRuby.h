#pragma once
// CZelDomUtRuby: the parts of a RUBY element: the base (RB) and the
// annotation (RT).

#include "platform/dom/Element.h"

class CZelDomUtRuby {
public:
    /// The first RB / RT child of ruby, or null.
    static Element* getRB(const Element* ruby);
    static Element* getRT(const Element* ruby);
    /// The RB (made as the first child when missing); null on failure.
    static Element* appendRB(Element* ruby);
    /// The RT (made after the RB, or last, when missing); null on failure.
    static Element* appendRT(Element* ruby);
    /// Removes the ruby; the content of its RB (or, without one, its text
    /// outside RT and RP) stays in its place.
    static bool deleteRuby(Element* ruby);
};
