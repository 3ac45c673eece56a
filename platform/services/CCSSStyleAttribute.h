#pragma once
// CCSSStyleAttribute: the declarations of one element's STYLE attribute,
// read, changed one property at a time and written back. Declarations the
// caller does not touch keep their text and order.

#include <string>

class CCSSDataManager;
class Element;

class CCSSStyleAttribute {
public:
    /// Reads el's STYLE attribute (manager, not owned, learns of updates).
    bool Set(CCSSDataManager* manager, Element* el);
    /// The value of property name, trimmed; false (value empty) when absent.
    bool GetStyle(const std::wstring& name, std::wstring& value) const;
    void SetStyle(const std::wstring& name, const std::wstring& value);
    void ClearStyle(const std::wstring& name);
    /// Writes the declarations back into the element when they changed
    /// (an empty text removes STYLE when removeEmpty). True when written.
    bool UpdateElement(bool removeEmpty);

private:
    CCSSDataManager* manager_ = nullptr;
    Element* element_ = nullptr;
    std::wstring style_;
};
