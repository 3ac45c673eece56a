/*
 * Two pages with nothing to edit. The BIG/SMALL page picks its template from the element kind and
 * ticks, then hides, its mark box. The simple tag page only enables the common buttons.
 */
#include "pages/html/text/ObjPropPageBigSmall.h"

#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/text.h"

namespace {
UINT templateFor(const Element* el) {
    // A null element, or any kind other than SMALL, gets the BIG template.
    return el && el->getElementID() == ElementKind::SMALL ? IDD_OBJPROP_SMALL : IDD_OBJPROP_BIG;
}
}  // namespace

CZelObjPropPageBigSmall::CZelObjPropPageBigSmall(Element* el) : CZelElementPropPage(templateFor(el), el) {}

BOOL CZelObjPropPageBigSmall::initPage() {
    CZelPropPage::initPage();
    CheckDlgButton(IDC_BIGSMALL_MARK, BST_CHECKED);
    if (CWnd* mark = GetDlgItem(IDC_BIGSMALL_MARK))
        mark->ShowWindow(SW_HIDE);
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

CZelObjPropPageSimpleTag::CZelObjPropPageSimpleTag(Element* el) : CZelElementPropPage(IDD_OBJPROP_SIMPLETAG, el) {}

CZelObjPropPageSimpleTag::CZelObjPropPageSimpleTag(UINT templateId, Element* el)
    : CZelElementPropPage(templateId, el) {}

BOOL CZelObjPropPageSimpleTag::initPage() {
    CZelPropPage::initPage();
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}
