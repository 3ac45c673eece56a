#pragma once
// Pages that only offer the two common buttons: CZelObjPropPageBigSmall for
// BIG and SMALL (its mark box ticked and hidden) and
// CZelObjPropPageSimpleTag for NOSCRIPT (and DIR, MENU, DT, DD). Their apply writes nothing.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageBigSmall : public CZelElementPropPage {
public:
    /// el (BIG or SMALL, which picks the template) is not owned.
    explicit CZelObjPropPageBigSmall(Element* el);
    BOOL initPage() override;
};

class CZelObjPropPageSimpleTag : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageSimpleTag(Element* el);
    /// The same page laid out by another template (the list parts have
    /// their own).
    CZelObjPropPageSimpleTag(UINT templateId, Element* el);
    BOOL initPage() override;
};
