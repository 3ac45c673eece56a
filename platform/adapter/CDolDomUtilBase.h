#pragma once
// CDolDomUtilBase: the host's element utilities that run a dialog of their
// own over an element.

class CWnd;
class CZelCoreAdapterIF;
class Element;

class CDolDomUtilBase {
public:
    /// Runs the host's advanced attribute editor of el modally; the modal
    /// result (IDOK when the user accepted).
    static int OpenAdvancedPropPage(Element* el, CZelCoreAdapterIF* adapter, CWnd* parent);
};
