#pragma once
// What the style data says about one element: the style declarations that
// apply to it, each with where it comes from.

#include <string>

/// Where a declaration comes from.
enum class CssOrigin : int {
    StyleSheet = 0,      ///< a rule of a STYLE element or a linked style sheet
    StyleAttribute = 1,  ///< the element's own STYLE attribute
};

/// One declaration that applies to an element: the winning one for its
/// property.
struct CssDeclaration {
    std::wstring property;  ///< lower case ("font-size")
    std::wstring value;     ///< as written, trimmed, without "!important"
    bool important = false;
    CssOrigin origin = CssOrigin::StyleSheet;
    /// The rule's selector ("p.note em"), or "style" for the STYLE attribute.
    std::wstring selector;
};
