#pragma once
// DivUtil: what a layer holds.

#include "platform/dom/Element.h"

class DivUtil {
public:
    /// The one element a layer holds: its only element child when white
    /// space and comments are all that stand beside it; null otherwise.
    static Element* getDivUnitedChildTarget(const Element* layer);
};
