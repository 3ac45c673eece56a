#pragma once
// CDolDomUtilBase: the host's element utilities that run a dialog of their
// own over an element.

#include <vector>

#include "toolkit/CString.h"

class CCSSDataManager;
class CWnd;
class CZelCoreAdapterIF;
class Element;

class CDolDomUtilBase {
public:
    /// Runs the host's advanced attribute editor of el modally; the modal
    /// result (IDOK when the user accepted).
    static int OpenAdvancedPropPage(Element* el, CZelCoreAdapterIF* adapter, CWnd* parent);

    /// Appends to list the values that attribute name has on the elements
    /// of el's document, then (with css) the ids its style sheets name;
    /// empty values, el's own value and repeats are left out; with sort the
    /// added values are sorted. Returns how many were added.
    static int getIdAttributeValues(Element* el, const std::wstring& name, std::vector<CString>& list,
                                    CCSSDataManager* css, bool sort);
    /// The same for the class names of CLASS attributes (each word of a
    /// value) and the classes the style sheets name.
    static int getClassAttributeValues(Element* el, std::vector<CString>& list, CCSSDataManager* css, bool sort);
    /// Runs the host's style menu for el at the screen point (x, y): the
    /// user edits the element's STYLE attribute. Returns 1 when the style
    /// changed, 0 otherwise.
    static int showPopupMenu(int x, int y, Element* el, CCSSDataManager* css, CZelCoreAdapterIF* adapter,
                             bool flag1, int reserved1, int reserved2, bool flag2, CWnd* parent);
};
