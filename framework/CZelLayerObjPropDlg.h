#pragma once
// CZelLayerObjPropDlg: the attribute sheet for the element of a combination
// layer. The element's own pages come with the host's two layer pages,
// and the element page's controls that the layer pages take over are
// disabled. The object-list bar is hidden (there is one row).

#include "framework/CZelObjPropDlg.h"
#include "platform/adapter/CZelVfxPropSheet.h"

class CZelLayerObjPropDlg : public CZelObjPropDlg, public CZelVfxPropSheetCore {
public:
    /// rect may be null; flag and last are passed on to the layer pages.
    CZelLayerObjPropDlg(UINT caption, CZelCoreAdapterIF* adapter, eAttr::Ai::eBook* book, Document* doc,
                        Element* layer, CCSSDataManager* cssData, const CRect* rect, int flag, CWnd* parent,
                        int last);
    ~CZelLayerObjPropDlg() override;

    BOOL OnInitDialog() override;
    /// As the base, with the bar taking no room.
    void adjustLayout() override;
    /// Includes the layer pages.
    void getLargestPageSize(CSize& size) override;

protected:
    /// The layer itself may be the element a page replaced.
    void onElementReplaced(Element* el, Element* replacement) override;

private:
    /// Disables, on the first dialog page, the controls the layer pages own.
    void disableLayerControls();
};
