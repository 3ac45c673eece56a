#pragma once
// CZelCoreAdapterIF: the host adapter. The host implements it and hands it
// to the library with every Bookshop; the library reaches the document, the
// document-type checks, the host's modes and its own editors through it.
//
// Operations appear in the order of the host's interface. Page families add
// the operations they call (choosers, site lookups, notifications) where
// their role puts them.

#include <vector>

class BookUtil;
class CCSSDataManager;
class CFrmManagerIF;
class CHisHTMLDocUtil;
class CZelElementEditorsIF;
class Document;
class DomUtBase;
class Element;

class CZelCoreAdapterIF {
public:
    /// Used when a Bookshop owns its adapter.
    virtual ~CZelCoreAdapterIF() = default;

    /// The frame layout of the current frame set (frame targets); may be null.
    virtual CFrmManagerIF* getFrameManager() = 0;
    /// The style data of the document; may be null.
    virtual CCSSDataManager* getCssDataManager() = 0;
    /// The current document; null when there is none.
    virtual Document* getDocument() = 0;
    /// The document utility of the document (tag checks, JSP version); may be null.
    virtual CHisHTMLDocUtil* getDocUtil() = 0;
    /// The selection tests the Bookshop classifies with; may be null.
    virtual BookUtil* getBookUtil() = 0;
    /// The host runs in its alternate (restricted) mode.
    virtual bool isAlternateMode() = 0;
    /// Whether el is a layer of the page.
    virtual bool isLayerElement(Element* el) = 0;
    /// Passes a command code to the host (view updates after a change).
    virtual void postCommand(int target, unsigned code, long param) = 0;
    /// Adds the elements that line books must leave out. Only elements on
    /// the chain around the host's current selection matter to the caller.
    virtual void fillExcludedElements(std::vector<Element*>& excluded) = 0;
    /// The document utilities of the document; may be null.
    virtual DomUtBase* getDomUtBase() = 0;

    // The document's target modes, in the host's order.
    virtual bool isTargetModeA(int reserved) = 0;
    virtual bool isTargetModeB(int reserved) = 0;
    virtual bool isTargetModeC(int reserved) = 0;
    virtual bool isTargetModeD(int reserved) = 0;
    virtual bool isEzwebMode(int reserved) = 0;

    /// Whether the host's own element dialog (the common button 20911) can
    /// edit el.
    virtual bool isElementDialogAvailable(Element* el) = 0;
    /// Whether the advanced attribute page (the common button 20910) can edit el.
    virtual bool isAdvancedPageAvailable(Element* el, int reserved) = 0;
    /// The host's editors of DTC and ActiveX elements; may be null.
    virtual CZelElementEditorsIF* getElementEditors() = 0;
};
