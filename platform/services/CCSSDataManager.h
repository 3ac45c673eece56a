#pragma once
// CCSSDataManager: the style data of one document: its STYLE elements, the
// style sheets it links and the STYLE attributes of its elements. The pages
// ask it which style declarations apply to an element (the style indicators
// and the SPAN page's property list) and which ids and classes the style
// sheets name (the ID and CLASS choices).

#include <string>
#include <vector>

#include "platform/services/CssStyle.h"

class Element;

class CCSSDataManager {
public:
    virtual ~CCSSDataManager() = default;

    /// The declarations that apply to el, one per property (the one that
    /// wins by importance, origin, specificity and order), in the order of
    /// their properties' first appearance. Empty for null.
    virtual std::vector<CssDeclaration> getDefinedStyle(const Element* el) = 0;
    /// The ids (#name) and classes (.name) that the document's style sheets
    /// use in selectors, sorted, each once.
    virtual std::vector<std::wstring> getSelectorIds() = 0;
    virtual std::vector<std::wstring> getSelectorClasses() = 0;
    /// Forgets what was read, so that the next question reads the document
    /// and its style sheets again (after a page edited STYLE or a sheet).
    virtual void refresh() = 0;
};
