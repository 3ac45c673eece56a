#pragma once
// The host's own editors of elements the library does not edit itself.

class Element;

class CZelElementEditorsIF {
public:
    virtual ~CZelElementEditorsIF() = default;
    /// Runs the host's editor of a design-time control; true when it changed el.
    virtual bool editDtc(Element* el) = 0;
    /// Runs the host's editor of an ActiveX object; true when it changed el.
    virtual bool editActiveX(Element* el) = 0;
};
