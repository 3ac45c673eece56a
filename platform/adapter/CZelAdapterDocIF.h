#pragma once
// The host adapter's operations on the document as a whole that the page
// families call beyond CZelCoreAdapterIF: changing an element to another
// kind, the notifications of a changed document and title, the encoding
// the page is saved in, and the chooser state the host keeps for the script
// page. A host adapter offers them by implementing this interface as well;
// getAdapterDoc finds them for an adapter.

#include <string>

#include "platform/adapter/CZelCoreAdapterIF.h"

class Element;

class CZelAdapterDocIF {
public:
    virtual ~CZelAdapterDocIF() = default;

    /// Replaces el by a new element of kind with el's attributes (as they
    /// were written), dynamic mark and content; el is freed. Returns the
    /// new element, or null when nothing was replaced (el stays). flags is
    /// kept for callers (0).
    virtual Element* changeElementKind(Element* el, int kind, int flags) = 0;

    /// The filter (from 1) the script file chooser showed last, so that it
    /// opens on it again; 1 before any choice.
    virtual int getScriptFilterIndex() = 0;
    virtual void setScriptFilterIndex(int index) = 0;

    /// The document changes (1: its head or body as a whole); the host
    /// brings its views and records up to date.
    virtual void notifyDocumentChanged(int what) = 0;
    /// The page's title became title (the host shows it in its window).
    virtual void notifyTitleChanged(const std::wstring& title) = 0;

    /// The name of the encoding the page is saved in ("UTF-8", "Shift_JIS").
    virtual std::wstring getOutputEncoding() = 0;
    /// Saves the page in the encoding name from now on and makes the page's
    /// own declarations (META charset, XML declaration) name it. False,
    /// changing nothing, when the host cannot write that encoding.
    /// unmappable: how many characters of the page the encoding cannot
    /// hold; they are saved as numeric character references.
    virtual bool setOutputEncoding(const std::wstring& name, int& unmappable) = 0;
};

/// The document operations of adapter when it offers them, else null.
inline CZelAdapterDocIF* getAdapterDoc(CZelCoreAdapterIF* adapter) {
    return dynamic_cast<CZelAdapterDocIF*>(adapter);
}
