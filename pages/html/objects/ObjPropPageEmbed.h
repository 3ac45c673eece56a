/*
 * Declares the EMBED page. The edit fields live in CString members, align_ owns the alignment
 * controls, and the private handlers forward alignment events to align_ before OnChange marks the
 * page modified.
 */
#pragma once
// CZelObjPropPageEmbed: the source, size, spacing and alignment of an EMBED.

#include "pages/html/ElementPropPage.h"
#include "pages/html/objects/AlignGroup.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageEmbed : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageEmbed(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void OnChange();
    void OnBrowse();
    void OnAlign() { align_.onSelect(*this); OnChange(); }
    void OnLeft() { align_.onLeft(*this); OnChange(); }
    void OnRight() { align_.onRight(*this); OnChange(); }

    CString src_, width_, height_, hspace_, vspace_;
    AlignGroup align_;
    // One indicator for each kIndicators entry, in the same order.
    CZelStyleStatic styles_[5];
};
