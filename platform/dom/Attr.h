#pragma once
// One attribute of an element, in the order the element carries them.
//
// Three states are distinct and survive a round trip: absent (no Attr),
// name alone (CHECKED: hasValue() is false, value empty) and an empty value
// (NAME="": hasValue() is true, value empty).
// Values are kept in source form: "&amp;" stays "&amp;", "<%= x %>" stays.

#include <string>

class Attr {
public:
    virtual ~Attr() = default;
    /// The name as the model spells it for comparisons (any case compares equal).
    virtual std::wstring getName() const = 0;
    virtual std::wstring getValue() const = 0;
    virtual bool hasValue() const = 0;
};
