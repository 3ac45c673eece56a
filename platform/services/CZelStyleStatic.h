#pragma once
// CZelStyleStatic: the style indicator beside a field. Given the attribute
// the field edits, it tells whether style declarations of the element (its
// STYLE attribute or a style sheet rule) also set what the attribute sets,
// which then usually wins in the browser. It shows a mark when they do and
// stays hidden otherwise; its tooltip text names the declarations.

#include <string>
#include <vector>

#include "platform/services/CssStyle.h"
#include "toolkit/CStatic.h"

class CCSSDataManager;
class Element;

class CZelStyleStatic : public CStatic {
public:
    /// The attribute the indicator watches ("WIDTH", "ALIGN", any case).
    void setAttributeName(const CString& name) { attribute_ = name; }
    const CString& attributeName() const { return attribute_; }
    /// Whether clicking the mark may offer to edit the style.
    void setStyleAction(bool offer) { styleAction_ = offer; }
    bool styleAction() const { return styleAction_; }

    /// Binds the indicator to el and manager (neither owned) and shows the
    /// state. Without a manager or an element the indicator stays hidden.
    void ShowButton(CCSSDataManager* manager, Element* el);
    /// Reads the style data and the state again (after the style may have
    /// changed).
    void UpdateStatus();

    /// The declarations that set what the attribute sets; empty when none.
    const std::vector<CssDeclaration>& declarations() const { return found_; }
    bool isStyleSet() const { return !found_.empty(); }
    /// "width: 10px (style)", one line per declaration.
    CString tooltipText() const;

    /// The CSS properties an attribute of an element of kind corresponds to
    /// (lower case); empty for an attribute style cannot set.
    static std::vector<std::wstring> propertiesOf(int kind, const std::wstring& attribute);

private:
    void readStatus();

    CString attribute_;
    bool styleAction_ = false;
    CCSSDataManager* manager_ = nullptr;
    Element* element_ = nullptr;
    std::vector<CssDeclaration> found_;
};
