/*
 * Adds an alignment list to the SPAN page's id, class and style fields, for a DIV or a CENTER.
 * initPage fills the list and selects the current alignment; a selection only sets alignChanged_,
 * and OnApply writes it before the SPAN page applies its own fields. When a CENTER is given any
 * alignment but centred, centerToDiv swaps it for a DIV, keeps working on the DIV and passes it to
 * the replaced_ callback.
 */
#include "pages/html/block/ObjPropPageDiv.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "resources/ids/block.h"
#include "resources/ids/images.h"
#include "toolkit/CListBox.h"

using namespace ElementKind;

namespace {
// Labels and values are parallel: index 0 means no ALIGN, and kCenter names the "center" entry in
// both.
constexpr UINT kAlignLabels[] = {IDS_HALIGN_NONE, IDS_HALIGN_LEFT, IDS_HALIGN_CENTER, IDS_HALIGN_RIGHT};
constexpr int kNone = 0, kCenter = 2;
constexpr const wchar_t* kAlignValues[] = {L"", L"left", L"center", L"right"};
}  // namespace

CZelObjPropPageDiv::CZelObjPropPageDiv(Element* el, std::function<void(Element*)> replaced)
    : CZelObjPropPageSpan(IDD_OBJPROP_DIV, el), replaced_(std::move(replaced)) {}

const MessageMap* CZelObjPropPageDiv::GetMessageMap() const {
    static const MessageMap map(CZelObjPropPageSpan::GetMessageMap(), {
        {LBN_SELCHANGE, IDC_DIV_ALIGN, &CZelObjPropPageDiv::OnSelectAlign},
    });
    return &map;
}

BOOL CZelObjPropPageDiv::initPage() {
    CZelObjPropPageSpan::initPage();
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_DIV_ALIGN))) {
        for (UINT label : kAlignLabels) {
            CString text;
            text.LoadString(label);
            list->AddString(text);
        }
        // A CENTER shows as centred whatever its ALIGN says; otherwise the list follows
        // alignIndex, and a result of 0 or below leaves "none".
        int index = kNone;
        if (element_ && element_->getElementID() == CENTER)
            index = kCenter;
        else if (int i = zel::sheet::alignIndex(element_, 1); i > 0)
            index = i;
        list->SetCurSel(index);
    }
    bindStyleIndicator(alignStyle_, IDC_DIV_STYLE_ALIGN, L"ALIGN", element_);
    return TRUE;
}

void CZelObjPropPageDiv::OnSelectAlign() {
    // Selections before the page counts as initialised are not user edits and are ignored.
    if (!initialised_)
        return;
    alignChanged_ = true;
    SetModified();
}

// Does nothing unless the element is a CENTER; if the sheet, its DOM utility or the tag swap is
// missing or fails, the page keeps the CENTER.
void CZelObjPropPageDiv::centerToDiv() {
    if (!element_ || element_->getElementID() != CENTER)
        return;
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    Element* div = util ? util->replaceTag(CENTER, DIV, element_, false, true) : nullptr;
    if (!div)
        return;
    // Later writes in OnApply must go to the DIV, and the owner has to learn of it too.
    element_ = div;
    if (replaced_)
        replaced_(div);
}

BOOL CZelObjPropPageDiv::OnApply() {
    if (element_ && alignChanged_) {
        // The flag is cleared first, so a second apply with no new selection does not write again.
        alignChanged_ = false;
        auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_DIV_ALIGN));
        int index = list ? list->GetCurSel() : kNone;
        // Out of range or "none": a CENTER would still centre without ALIGN, so it becomes a DIV
        // first and then loses ALIGN.
        if (index <= kNone || index >= static_cast<int>(std::size(kAlignValues))) {
            centerToDiv();
            element_->removeAttribute(L"ALIGN");
        } else if (index == kCenter) {
            if (element_->getElementID() != CENTER)
                element_->setAttribute(L"ALIGN", kAlignValues[index]);
        } else {
            // Left or right on a CENTER: e.g. index 1 turns it into a DIV with ALIGN="left".
            centerToDiv();
            element_->setAttribute(L"ALIGN", kAlignValues[index]);
        }
    }
    return CZelObjPropPageSpan::OnApply();
}
