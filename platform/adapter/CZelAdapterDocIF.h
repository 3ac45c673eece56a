#pragma once
// The host adapter's operations on the document as a whole that the page
// families call beyond CZelCoreAdapterIF: changing an element to another
// kind and the chooser state the host keeps for the script page. A host
// adapter offers them by implementing this interface as well;
// getAdapterDoc finds them for an adapter.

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
};

/// The document operations of adapter when it offers them, else null.
inline CZelAdapterDocIF* getAdapterDoc(CZelCoreAdapterIF* adapter) {
    return dynamic_cast<CZelAdapterDocIF*>(adapter);
}
