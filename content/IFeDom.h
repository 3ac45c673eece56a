#pragma once
// IFeDom: binds a piece of page state to something in the document that is
// not an attribute (an element's CDATA body, a list of child elements). A
// page calls load once while its dialog initialises and save on every apply.

class Element;

namespace Zelopp::eDom {

class IFeDom {
public:
    /// Copies from the document into the bound page state.
    virtual void load() = 0;
    /// Writes the bound page state back; leaves the document untouched when
    /// it already holds that state.
    virtual void save() = 0;
    virtual ~IFeDom() = default;
    /// The element load reads; null when there is nothing to read.
    virtual Element* sourceElement() = 0;
    /// The element save writes (an implementation may create it on demand);
    /// null when there is nothing to write.
    virtual Element* targetElement() = 0;
};

}  // namespace Zelopp::eDom
