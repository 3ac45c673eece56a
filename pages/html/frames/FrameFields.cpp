/*
 * These helpers are shared by the frame pages: they fill combo boxes from string resources, give
 * spin buttons their range, check margin text, enable margin fields by their check boxes, pick a
 * page file through the adapter's file service and look up an element's frame manager node. Each
 * one returns quietly, with no change, an empty string or null, when a control, service or manager
 * is missing.
 */
#include "pages/html/frames/FrameFields.h"

#include <cwctype>

#include "framework/SheetServices.h"
#include "platform/adapter/CFrmManagerIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "resources/ids/frames.h"

namespace zel::frames {

void fillCombo(CWnd* control, std::initializer_list<UINT> labels) {
    // A control that is not a combo box is skipped without effect.
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo)
        return;
    for (UINT label : labels) {
        CString text;
        text.LoadString(label);
        combo->AddString(text);
    }
}

void setSpinRanges(CWnd& page, std::initializer_list<int> ids) {
    for (int id : ids)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(page.GetDlgItem(id)))
            spin->SetRange32(0, kSpinMax);
}

// "" and "0" pass; "012" fails on its leading zero, "12a" fails in the digit loop, and "7" passes.
bool isMarginNumber(const CString& text) {
    if (text.IsEmpty() || text == L"0")
        return true;
    if (text[0] < L'1' || text[0] > L'9')
        return false;
    for (int i = 0; i < text.GetLength(); ++i)
        if (!std::iswdigit(text[i]))
            return false;
    return true;
}

void enableMarginFields(CWnd& page) {
    struct Margin {
        int check, edit, spin;
    };
    for (Margin m : {Margin{IDC_FRAME_MARGINWIDTH_ON, IDC_FRAME_MARGINWIDTH, IDC_FRAME_MARGINWIDTH_SPIN},
                     Margin{IDC_FRAME_MARGINHEIGHT_ON, IDC_FRAME_MARGINHEIGHT, IDC_FRAME_MARGINHEIGHT_SPIN}}) {
        CWnd* box = page.GetDlgItem(m.check);
        bool on = box && box->IsWindowEnabled() && page.IsDlgButtonChecked(m.check) == BST_CHECKED;
        // The edit and its spin move together: a ticked, enabled MARGINWIDTH box enables both the
        // width edit and its spin.
        for (int id : {m.edit, m.spin})
            if (CWnd* control = page.GetDlgItem(id))
                control->EnableWindow(on ? TRUE : FALSE);
    }
}

CString choosePageFile(CWnd& page, CZelCoreAdapterIF* adapter) {
    CZelAdapterFileIF* files = getAdapterFiles(adapter);
    CString chosen;
    // A missing file service or a cancelled or failed chooser yields an empty string.
    if (!files || !files->chooseFile(chosen, kChoosePage, files->getSite(), files->getDocumentLocation(1), CString(),
                                     CString(), &page))
        return {};
    if (!chosen.IsEmpty())
        zel::sheet::toLongPath(chosen);
    return chosen;
}

CFrmNodeIF* nodeOf(CZelCoreAdapterIF* adapter, Element* el) {
    CFrmManagerIF* frames = adapter ? adapter->getFrameManager() : nullptr;
    // Null is returned for a null adapter, an adapter without a frame manager, or a null element.
    return frames && el ? frames->nodeFor(el) : nullptr;
}

}  // namespace zel::frames
