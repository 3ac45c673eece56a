/*
 * Builds the logical page for an element through the kind dispatch and runs a modal property sheet
 * over it, committing the page only when the sheet closes with OK. eBook makes its page only when
 * a servant exists after init_pvc. The layer book first walks up from the target to the nearest
 * layer element and shows the layer sheet over that. After committing, it lets the sheet run its
 * post-edit action.
 */
#include "framework/eBook.h"

#include "framework/CZelLayerObjPropDlg.h"
#include "framework/CZelObjPropDlg.h"
#include "framework/LayerSheetCaption.h"
#include "framework/PageDispatch.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/framework.h"

namespace eAttr::Ai {

std::unique_ptr<Page> eBookBase::makePage(const HTMLRange& range, bool pvc) {
    return makeDispatchedPage(PageArgs{adapter_, getPvc(), frames_, pvc}, range);
}

eBook::eBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames, bool pvc)
    : eBookBase(adapter, range, frames), pvcFlag_(pvc) {
    init_pvc(pvc);
    // With no servant page_ stays null, and run then answers false without showing any sheet.
    if (getPvc())
        page_ = makePage(range, pvcFlag_);
}

bool eBook::run(CWnd* parent) {
    if (!page_)
        return false;
    page_->requestedStart = requestedStart;
    CZelObjPropDlg sheet(adapter_, this, parent, IDS_OBJPROP_CAPTION);
    if (sheet.DoModal() != IDOK)
        return false;
    page_->commit();
    return true;
}

Element* findEnclosingLayer(CZelCoreAdapterIF* adapter, Element* el) {
    if (!adapter)
        return nullptr;
    for (; el; el = Zelopp::eDom::GetParentElement(el))
        if (adapter->isLayerElement(el))
            return el;
    return nullptr;
}

eLayerComboBook::eLayerComboBook(CZelCoreAdapterIF* adapter, const HTMLRange& range)
    : eBook(adapter, range, adapter ? adapter->getFrameManager() : nullptr, true) {}

bool eLayerComboBook::run(CWnd* parent) {
    if (!page_)
        return false;
    page_->requestedStart = requestedStart;
    // A target that no layer encloses ends the run before a sheet is made, even though the page
    // exists.
    Element* layer = findEnclosingLayer(adapter_, range_.getTargetElement());
    if (!layer)
        return false;
    CZelLayerObjPropDlg sheet(layerSheetCaption(layer), adapter_, this, getDocument(), layer,
                              adapter_->getCssDataManager(), nullptr, 0, parent, 0);
    if (sheet.DoModal() != IDOK)
        return false;
    page_->commit();
    sheet.zelVfxPostEditAction();
    return true;
}

}  // namespace eAttr::Ai
