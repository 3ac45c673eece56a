/*
 * Makes the single page for a newly inserted element through the new-element dispatch, passing on
 * the context element. The page is committed only when the sheet is accepted; without a target or
 * a servant page_ stays null and run answers false.
 */
#include "framework/eNewElementBooks.h"

#include "framework/CZelObjPropDlg.h"
#include "resources/ids/framework.h"

namespace eAttr::Ai {

eNewElementBook::eNewElementBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, NewElementBook kind,
                                 Element* context)
    : Book(adapter, range) {
    if (!range.getTargetElement())
        return;
    init_pvc(true);
    if (!getPvc())
        return;
    PageArgs args{adapter, getPvc(), nullptr, true, context};
    page_ = makeNewElementPage(kind, args, range);
}

bool eNewElementBook::run(CWnd* parent) {
    if (!page_)
        return false;
    CZelObjPropDlg sheet(adapter_, this, parent, IDS_OBJPROP_CAPTION);
    if (sheet.DoModal() != IDOK)
        return false;
    page_->commit();
    return true;
}

}  // namespace eAttr::Ai
