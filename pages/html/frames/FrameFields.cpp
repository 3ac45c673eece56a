#include "pages/html/frames/FrameFields.h"

#include <cwctype>

#include "platform/adapter/CFrmManagerIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"

namespace zel::frames {

void fillCombo(CWnd* control, std::initializer_list<UINT> labels) {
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

CFrmNodeIF* nodeOf(CZelCoreAdapterIF* adapter, Element* el) {
    CFrmManagerIF* frames = adapter ? adapter->getFrameManager() : nullptr;
    return frames && el ? frames->nodeFor(el) : nullptr;
}

}  // namespace zel::frames
