#pragma once
// The entries of the child-element lists, one per row of a list control.
// An entry's element is the child it came from, or null for a row added in
// the editor (a new child is made for it on save).

#include <string>

class Element;

namespace Zelopp::eDom {

namespace ParamType {

/// A name/value child (PARAM, JSP param, hidden INPUT).
struct TrioE {
    std::wstring name;
    std::wstring value;
    Element* element = nullptr;
};

/// A hidden INPUT whose name or value may be a bean-property name.
struct Quartet {
    std::wstring name;
    std::wstring value;
    Element* element = nullptr;
    int mode = 0;  ///< PropertyMode
};

/// An OPTION of a SELECT.
struct Sextet {
    std::wstring text;        ///< the option's text
    std::wstring value;       ///< its VALUE
    int group = 0;            ///< 1-based OPTGROUP number; 0 outside any group
    std::wstring groupLabel;  ///< LABEL of that OPTGROUP
    bool selected = false;
    Element* element = nullptr;
};

}  // namespace ParamType

/// Which parts of a dynamic form parameter are property names.
enum PropertyMode : int {
    PlainNameValue = 0,
    NameIsProperty = 1,
    ValueIsProperty = 2,
    BothAreProperties = 3,
};

/// The item data of a row of a dynamic form parameter list: the row's mode
/// and the input it came from (null for a row added in the editor).
struct RowTag {
    int mode = 0;
    Element* element = nullptr;
};

}  // namespace Zelopp::eDom
