/*
 * Builds the attribute sheet for a layer's element by joining the element's rows with the layer
 * pages of CZelVfxPropSheetCore. The constructor sets up the layer data and adds the layer page,
 * and adds the second page when SCRIPT is defined or there is no document utility. OnInitDialog
 * visits both layer pages once, greys the element page's controls that the layer pages take over,
 * and hides the object bar. Teardown and page sizing handle the two layer pages alongside the
 * rows.
 */
#include "framework/CZelLayerObjPropDlg.h"

#include <algorithm>
#include <initializer_list>

#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "resources/Resources.h"
#include "resources/ids/framework.h"
#include "resources/ids/images.h"

CZelLayerObjPropDlg::CZelLayerObjPropDlg(UINT caption, CZelCoreAdapterIF* adapter, eAttr::Ai::eBook* book,
                                         Document* doc, Element* layer, CCSSDataManager* cssData,
                                         const CRect* rect, int flag, CWnd* parent, int)
    : CZelObjPropDlg(adapter, book, parent, caption) {
    zelVfxInit(adapter, doc, layer, cssData, rect, flag);
    AddPage(getLayerPage());
    // With no adapter or no document utility, the second page is added without the SCRIPT test.
    const CHisHTMLDocUtil* util = adapter ? adapter->getDocUtil() : nullptr;
    if (!util || util->isTagDefined(ElementKind::SCRIPT))
        AddPage(getSecondPage());
}

CZelLayerObjPropDlg::~CZelLayerObjPropDlg() {
    if (IsWindow())
        DestroyWindow();
    // Only the layer pages are taken out here; the base destructor runs afterwards and removes the
    // rows' pages.
    RemovePage(getLayerPage());
    RemovePage(getSecondPage());
}

BOOL CZelLayerObjPropDlg::OnInitDialog() {
    BOOL result = CZelObjPropDlg::OnInitDialog();
    // The base has already ended the dialog when it found no page at all, so nothing more is set
    // up.
    if (GetPageCount() == 0)
        return result;
    // A layer whose element has no page of its own (a DIV) still shows the layer pages.
    zelVfxCreateData(nullptr);
    // Both layer pages are shown once so that they exist and apply on OK.
    SetActivePage(getLayerPage());
    // The second page is visited only when the constructor added it.
    if (GetPageIndex(getSecondPage()) >= 0)
        SetActivePage(getSecondPage());
    zelVfpAutoSize();
    disableLayerControls();
    if (objectBar_.IsWindow())
        objectBar_.ShowWindow(SW_HIDE);
    // Without rows the base skipped its own layout, so the layout is done here and the layer page
    // is put on show.
    if (!hasRows_) {
        adjustLayout();
        SetActivePage(getLayerPage());
        return result;
    }
    // The base already showed this page, but visiting the layer pages moved away from it, so it is
    // shown again; an out-of-range startIndex leaves the last page visited above.
    const tagZelObjInfo& row = rows_[currentRow_];
    if (row.startIndex >= 0 && row.startIndex < static_cast<int>(row.pages.size()))
        SetActivePage(row.pages[row.startIndex].page.get());
    return result;
}

void CZelLayerObjPropDlg::onElementReplaced(Element* el, Element* replacement) {
    if (layer_ == el)
        layer_ = replacement;
}

void CZelLayerObjPropDlg::disableLayerControls() {
    // Only the first dialog page of the first row is treated, whatever row is current; with no
    // such page nothing happens.
    CPropertyPage* first = rows_.empty() || rows_[0].pages.empty() ? nullptr : rows_[0].pages[0].page.get();
    if (!first)
        return;
    // The element page's first window must exist before its controls can go grey.
    if (!first->IsWindow()) {
        CPropertyPage* current = GetActivePage();
        SetActivePage(first);
        // Switching to it and straight back makes its window and leaves the user's page unchanged.
        SetActivePage(current);
    }
    auto disable = [first](std::initializer_list<int> ids) {
        for (int id : ids)
            if (CWnd* control = first->GetDlgItem(id))
                control->EnableWindow(FALSE);
    };
    // The first of the three probe IDs found on the page picks the set to disable, so a page
    // having both IDC_EMBED_ALIGN and IDC_HR_ALIGN loses only the embed set; a page with none of
    // them falls to the general align controls.
    auto has = [first](int id) { return first->GetDlgItem(id) != nullptr; };
    // The place and size controls of the element pages, by which page it is.
    if (has(IDC_LAYER_TAKEN_1A))
        disable({IDC_LAYER_TAKEN_1A, IDC_LAYER_TAKEN_1B, IDC_IMG_TITLE_FROM_ALT});
    else if (has(IDC_EMBED_ALIGN))
        disable({IDC_EMBED_ALIGN, IDC_EMBED_FLOAT_LEFT, IDC_EMBED_FLOAT_RIGHT});
    else if (has(IDC_HR_ALIGN))
        disable({IDC_HR_ALIGN});
    else {
        disable({IDC_ALIGN});
        // Of the two float pairs, only the first one present is disabled.
        if (has(IDC_ALIGN_FLOAT_LEFT))
            disable({IDC_ALIGN_FLOAT_LEFT, IDC_ALIGN_FLOAT_RIGHT});
        else if (has(IDC_ALIGN_WRAP_LEFT))
            disable({IDC_ALIGN_WRAP_LEFT, IDC_ALIGN_WRAP_RIGHT});
    }
}

void CZelLayerObjPropDlg::adjustLayout() {
    // The bar is hidden: it takes no room.
    layoutAround(CRect());
}

void CZelLayerObjPropDlg::getLargestPageSize(CSize& size) {
    // The rows' largest page comes first, then each side grows to fit either layer page. The layer
    // templates are always converted with zel::dialogUnitsToPixels. For example, rows of 300x200
    // and a layer page of 320x180 pixels give 320x200.
    CZelObjPropDlg::getLargestPageSize(size);
    for (CPropertyPage* page : {getLayerPage(), getSecondPage()}) {
        const zel::res::DialogTemplate* t = page ? page->dialogTemplate() : nullptr;
        if (!t)
            continue;
        CRect r = zel::dialogUnitsToPixels(0, 0, t->cx, t->cy);
        size.cx = std::max<LONG>(size.cx, r.Width());
        size.cy = std::max<LONG>(size.cy, r.Height());
    }
}
