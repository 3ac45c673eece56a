/*
 * Edits the border of a FRAME or FRAMESET through the frame manager's border settings: a type (not
 * set, a width, or none) and a width. The type combo index is the border type itself. The handlers
 * keep the width field in step with the type, and OnApply writes both only when the node has
 * border settings and the element defines both FRAMEBORDER and BORDER.
 */
#include "pages/html/frames/ObjPropPageFrame1.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/frames/FrameFields.h"
#include "platform/adapter/CFrmManagerIF.h"
#include "platform/dom/Element.h"
#include "resources/ids/forms.h"
#include "resources/ids/frames.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

using namespace zel::frames;

namespace {
// Border types, used as combo indices and as the values given to setBorderType.
constexpr int kNotSet = 0, kWidth = 1, kNone = 2;
}  // namespace

CZelObjPropPageFrame1::CZelObjPropPageFrame1(Element* el) : CZelElementPropPage(IDD_OBJPROP_FRAME1, el) {}

void CZelObjPropPageFrame1::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, IDC_FRAME_BORDER_TYPE, type_);
    DDX_Text(pDX, IDC_FRAME_BORDER_WIDTH, width_);
}

const MessageMap* CZelObjPropPageFrame1::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_FRAME_BORDER_TYPE, &CZelObjPropPageFrame1::OnType},
        {EN_CHANGE, IDC_FRAME_BORDER_WIDTH, &CZelObjPropPageFrame1::OnWidth},
    });
    return &map;
}

// Fetched anew on each call; null when there is no frame-manager node.
CFrmBorderIF* CZelObjPropPageFrame1::border() const {
    CFrmNodeIF* node = nodeOf(adapter(), element_);
    return node ? node->borderSettings() : nullptr;
}

bool CZelObjPropPageFrame1::bordersDefined() const {
    return isAttrDefined(L"FRAMEBORDER") && isAttrDefined(L"BORDER");
}

BOOL CZelObjPropPageFrame1::initPage() {
    CZelPropPage::initPage();
    for (int id : {IDC_ADVANCED_BUTTON, IDC_ELEMENT_BUTTON, IDC_FRAME_BORDER_COLOR_GROUP, IDC_FRAME_BORDER_COLOR,
                   IDC_FRAME_BORDER_COLOR_BUTTON, IDC_FRAME_BORDER_COLOR_RESET})
        showControl(id, false);
    setSpinRanges(*this, {IDC_FRAME_BORDER_WIDTH_SPIN});
    fillCombo(GetDlgItem(IDC_FRAME_BORDER_TYPE), {IDS_SCROLLING_AUTO, IDS_SCROLLING_YES, IDS_SCROLLING_NO});
    if (CFrmBorderIF* b = border()) {
        int type = b->getBorderType();
        // An out-of-range type from the node falls back to kNotSet.
        type_ = type >= kNotSet && type <= kNone ? type : kNotSet;
        // 6 is the width used if getBorderWidth leaves the value unset. A negative width for a
        // type other than none leaves width_ as it was.
        int width = 6;
        b->getBorderWidth(&width);
        if (type_ != kNone && width >= 0)
            width_.Format(L"%d", width);
        else if (type_ == kNone)
            width_.Empty();
    }
    bool defined = bordersDefined();
    // Without a frame manager there is nothing to write the border with.
    bool usable = defined && border() != nullptr;
    enableControl(IDC_FRAME_BORDER_TYPE, usable);
    UpdateData(FALSE);
    // The width controls are enabled only after UpdateData(FALSE) has shown the type, and only for
    // a type that takes a width.
    enableControl(IDC_FRAME_BORDER_WIDTH, usable && type_ == kWidth);
    enableControl(IDC_FRAME_BORDER_WIDTH_SPIN, usable && type_ == kWidth);
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageFrame1::OnType() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    enableControl(IDC_FRAME_BORDER_WIDTH, type_ == kWidth);
    enableControl(IDC_FRAME_BORDER_WIDTH_SPIN, type_ == kWidth);
    // Choosing a width restores savedWidth_ ("6") over an empty or negative field. Choosing none
    // clears any value but "0". Choosing not-set refills only an empty field.
    if (type_ == kWidth) {
        if (width_.IsEmpty() || std::wcstol(width_.GetString(), nullptr, 10) < 0)
            width_ = savedWidth_;
    } else if (type_ == kNone) {
        if (!width_.IsEmpty() && width_ != L"0")
            width_.Empty();
    } else if (width_.IsEmpty()) {
        width_ = savedWidth_;
    }
    UpdateData(FALSE);
    SetModified();
}

void CZelObjPropPageFrame1::OnWidth() {
    if (!initialised_)
        return;
    UpdateData(TRUE);
    // Typing a positive number while another type is chosen switches the type to a width.
    if (type_ != kWidth && std::wcstol(width_.GetString(), nullptr, 10) > 0) {
        type_ = kWidth;
        UpdateData(FALSE);
        enableControl(IDC_FRAME_BORDER_WIDTH, true);
        enableControl(IDC_FRAME_BORDER_WIDTH_SPIN, true);
    }
    SetModified();
}

BOOL CZelObjPropPageFrame1::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    CString width = width_;
    width.Trim();
    // The trimmed width must pass isMarginNumber before anything is written; otherwise focus goes
    // to the width field.
    if (!isMarginNumber(width)) {
        zel::afxMessageBox(IDS_INVALID_COUNT, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* field = GetDlgItem(IDC_FRAME_BORDER_WIDTH))
            GotoDlgCtrl(field);
        return FALSE;
    }
    CFrmBorderIF* b = border();
    if (b && type_ >= kNotSet && type_ <= kNone && bordersDefined()) {
        b->setBorderType(type_);
        // The width written: the typed number for a width type, 0 for none, and -1 otherwise. For
        // example, not-set with "8" typed writes -1.
        int w = -1;
        if (type_ == kWidth && !width.IsEmpty() && std::wcstol(width.GetString(), nullptr, 10) >= 0)
            w = static_cast<int>(std::wcstol(width.GetString(), nullptr, 10));
        else if (type_ == kNone)
            w = 0;
        b->setBorderWidth(w);
    }
    // The host is told that frames changed even when no border could be written.
    if (CZelObjPropDlg* sheet = getSheet())
        sheet->notifyHost(kFramesChanged);
    return CZelPropPage::OnApply();
}
