/*
 * Edits the size a nested FRAMESET takes in its parent, through the frame manager's node for the
 * element. initPage reads the size slot, value and unit, and OnApply writes them back to the same
 * slot before it notifies the sheet's host.
 */
#include "pages/html/frames/ObjPropPageFrameset.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/frames/FrameFields.h"
#include "platform/adapter/CFrmManagerIF.h"
#include "platform/domutil/CFrmElement.h"
#include "resources/ids/frames.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"

using namespace zel::frames;

CZelObjPropPageFrameset::CZelObjPropPageFrameset(Element* el) : CZelElementPropPage(IDD_OBJPROP_FRAMESET, el) {}

void CZelObjPropPageFrameset::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, IDC_FRAME_UNIT, unit_);
    if (unit_ != CFrmElement::kRelative)
        DDX_Text(pDX, IDC_FRAME_SIZE, sizeValue_);
}

const MessageMap* CZelObjPropPageFrameset::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_FRAME_UNIT, &CZelObjPropPageFrameset::OnUnit},
        {EN_CHANGE, IDC_FRAME_SIZE, &CZelObjPropPageFrameset::OnSize},
    });
    return &map;
}

BOOL CZelObjPropPageFrameset::initPage() {
    CZelPropPage::initPage();
    showControl(IDC_ADVANCED_BUTTON, false);
    showControl(IDC_ELEMENT_BUTTON, false);
    fillCombo(GetDlgItem(IDC_FRAME_UNIT), {IDS_FRAME_UNIT_PERCENT, IDS_FRAME_UNIT_PIXELS, IDS_FRAME_UNIT_RELATIVE});
    setSpinRanges(*this, {IDC_FRAME_SIZE_SPIN});
    CFrmNodeIF* node = nodeOf(adapter(), element_);
    int value = 0, unit = -1;
    // A unit outside 0 to 2 is ignored, leaving unit_ at -1 and sizeValue_ at 0.
    if (node && node->getSize(&sizeKey_, &value, &unit, 0) && unit >= 0 && unit <= 2) {
        sizeValue_ = value;
        unit_ = unit;
    }
    enableControl(IDC_FRAME_UNIT, node != nullptr);
    enableControl(IDC_FRAME_SIZE, node != nullptr);
    enableControl(IDC_FRAME_SIZE_SPIN, node != nullptr);
    UpdateData(FALSE);
    showSizeField();
    // Set after UpdateData(FALSE), so the notifications raised while the page is filled do not
    // mark it modified.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageFrameset::showSizeField() {
    bool number = unit_ != CFrmElement::kRelative;
    showControl(IDC_FRAME_SIZE, number);
    showControl(IDC_FRAME_SIZE_SPIN, number);
}

// A unit that takes a number starts from 50 when the size field holds nothing positive. For
// example, "0" becomes "50" on switching to percent.
void CZelObjPropPageFrameset::OnUnit() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FRAME_UNIT));
    unit_ = combo ? combo->GetCurSel() : unit_;
    if (unit_ != CFrmElement::kRelative) {
        CString text;
        GetDlgItemText(IDC_FRAME_SIZE, text);
        if (std::wcstol(text.GetString(), nullptr, 10) <= 0)
            SetDlgItemText(IDC_FRAME_SIZE, L"50");
    }
    showSizeField();
    if (initialised_)
        SetModified();
}

void CZelObjPropPageFrameset::OnSize() {
    if (initialised_)
        SetModified();
}

BOOL CZelObjPropPageFrameset::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    // Only a successful exchange is written. Without a node, nothing is written, but the host is
    // still notified.
    if (!UpdateData(TRUE))
        return FALSE;
    if (CFrmNodeIF* node = nodeOf(adapter(), element_))
        node->setSize(sizeKey_, sizeValue_, unit_);
    if (CZelObjPropDlg* sheet = getSheet())
        sheet->notifyHost(kFramesChanged);
    return CZelPropPage::OnApply();
}
