#pragma once
// CZelObjPropPageEmph: the phrase page. It shows and changes the nest of
// phrase elements around its element (EM, STRONG, CODE, SAMP, KBD, VAR,
// DFN, CITE) and the ABBR and ACRONYM around it with their TITLE.

#include <vector>

#include "pages/html/ElementPropPage.h"

class DomUtBase;

class CZelObjPropPageEmph : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageEmph(Element* el);

    BOOL initPage() override;
    /// Only when changed: each phrase kind in box order, then ABBR and
    /// ACRONYM with their TITLE; the elements to unwrap go last.
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnBox(UINT id);
    void OnTitle(UINT id);
    /// A TITLE field is editable while its box is ticked and TITLE is defined.
    void enableTitles();

    int checks_[10] = {};  ///< the eight phrase boxes, then ABBR and ACRONYM
    CString abbrTitle_, acronymTitle_;
    bool changed_ = false;
};
