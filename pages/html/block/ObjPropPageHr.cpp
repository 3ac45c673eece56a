/*
 * Edits a horizontal rule's ALIGN, WIDTH, SIZE and NOSHADE through fields bound by DoDataExchange.
 * initPage fills the combo boxes, reads the attributes into the members, splitting WIDTH into a
 * number and a unit, enables each control only where the document type defines its attribute, and
 * pushes the values to the controls. After that, any edit marks the page modified. OnApply reads
 * the controls back, refuses a percentage above 100, and otherwise writes every attribute.
 */
#include "pages/html/block/ObjPropPageHr.h"

#include <cwchar>

#include "platform/dom/Element.h"
#include "resources/ids/block.h"
#include "resources/ids/images.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {
constexpr UINT kAlignLabels[] = {IDS_HALIGN_NONE, IDS_HALIGN_LEFT, IDS_HALIGN_CENTER, IDS_HALIGN_RIGHT};
constexpr const wchar_t* kAlignValues[] = {L"", L"left", L"center", L"right"};
// The order matches the Unit enum: index 0 is kPixels and index 1 is kPercent.
constexpr UINT kUnitLabels[] = {IDS_UNIT_PIXELS, IDS_UNIT_PERCENT};

struct Indicator {
    int id;
    const wchar_t* attribute;
};
// Parallel to styles_: entry i binds styles_[i] to the indicator for its attribute.
constexpr Indicator kIndicators[] = {
    {IDC_HR_STYLE_ALIGN, L"ALIGN"}, {IDC_HR_STYLE_SIZE, L"SIZE"}, {IDC_HR_STYLE_WIDTH, L"WIDTH"}};

// A control that is not a combo box is left empty.
void fill(CWnd* control, std::initializer_list<UINT> labels) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    if (!combo)
        return;
    for (UINT label : labels) {
        CString text;
        text.LoadString(label);
        combo->AddString(text);
    }
}

/// The number text starts with; 0 when it starts with none.
long leadingNumber(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }
}  // namespace

CZelObjPropPageHr::CZelObjPropPageHr(Element* el) : CZelElementPropPage(IDD_OBJPROP_HR, el) {}

void CZelObjPropPageHr::DoDataExchange(CDataExchange* pDX) {
    DDX_CBIndex(pDX, IDC_HR_ALIGN, align_);
    DDX_Text(pDX, IDC_HR_WIDTH, width_);
    DDX_CBIndex(pDX, IDC_HR_WIDTH_UNIT, unit_);
    DDX_Text(pDX, IDC_HR_SIZE, size_);
    DDX_Check(pDX, IDC_HR_NOSHADE, noshade_);
}

const MessageMap* CZelObjPropPageHr::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {CBN_SELCHANGE, IDC_HR_ALIGN, &CZelObjPropPageHr::OnChange},
        {EN_CHANGE, IDC_HR_WIDTH, &CZelObjPropPageHr::OnChange},
        {CBN_SELCHANGE, IDC_HR_WIDTH_UNIT, &CZelObjPropPageHr::OnChange},
        {EN_CHANGE, IDC_HR_SIZE, &CZelObjPropPageHr::OnChange},
        {BN_CLICKED, IDC_HR_NOSHADE, &CZelObjPropPageHr::OnChange},
    });
    return &map;
}

BOOL CZelObjPropPageHr::initPage() {
    CZelPropPage::initPage();
    fill(GetDlgItem(IDC_HR_ALIGN), {kAlignLabels[0], kAlignLabels[1], kAlignLabels[2], kAlignLabels[3]});
    fill(GetDlgItem(IDC_HR_WIDTH_UNIT), {kUnitLabels[0], kUnitLabels[1]});
    // Both spin buttons run from 0 to 9999.
    for (int spin : {IDC_HR_WIDTH_SPIN, IDC_HR_SIZE_SPIN})
        if (auto* s = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(spin)))
            s->SetRange32(0, 9999);
    if (element_) {
        std::wstring align = element_->getAttribute(L"ALIGN");
        align_ = 0;
        // Case-insensitive match, e.g. "CENTER" gives 2; an unknown or empty value stays at 0,
        // "none".
        for (int i = 1; i < static_cast<int>(std::size(kAlignValues)); ++i)
            if (zel::equalsNoCase(align, kAlignValues[i]))
                align_ = i;
        CString width(element_->getAttribute(L"WIDTH"));
        // E.g. "50%" gives width "50" in percent, "300" gives "300" in pixels, and an empty WIDTH
        // selects percent with the width field left as it was.
        int percent = width.Find(L'%');
        if (width.IsEmpty()) {
            unit_ = kPercent;
        } else if (percent >= 0) {
            unit_ = kPercent;
            width_ = width.Left(percent);
        } else {
            unit_ = kPixels;
            width_ = width;
        }
        size_ = element_->getAttribute(L"SIZE");
        // Only the presence of the NOSHADE attribute counts, not its value.
        noshade_ = element_->getAttributeNode(L"NOSHADE") ? 1 : 0;
    }
    enableIfDefined(IDC_HR_ALIGN, L"ALIGN");
    for (int id : {IDC_HR_WIDTH, IDC_HR_WIDTH_SPIN, IDC_HR_WIDTH_UNIT})
        enableIfDefined(id, L"WIDTH");
    for (int id : {IDC_HR_SIZE, IDC_HR_SIZE_SPIN})
        enableIfDefined(id, L"SIZE");
    enableIfDefined(IDC_HR_NOSHADE, L"NOSHADE");
    enableCommonButtons();
    // Values are pushed before initialised_ is set, so the change notifications this causes do not
    // mark the page modified.
    UpdateData(FALSE);
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageHr::OnChange() {
    if (initialised_)
        SetModified();
}

BOOL CZelObjPropPageHr::OnApply() {
    // With no element nothing is validated or written; only the base page applies.
    if (!element_)
        return CZelPropPage::OnApply();
    // Trimmed text is used for the range check and for the percentage written.
    UpdateData(TRUE);
    CString width = width_;
    width.Trim();
    // A percentage above 100 is refused before anything is written: the
    // user sees the page again rather than a rule saved without its width.
    if (unit_ == kPercent && !width.IsEmpty() && leadingNumber(width) > 100) {
        zel::afxMessageBox(IDS_HR_PERCENT_RANGE, MB_OK | MB_ICONEXCLAMATION);
        if (CWnd* field = GetDlgItem(IDC_HR_WIDTH))
            GotoDlgCtrl(field);
        return FALSE;
    }
    // Index 0 or an out-of-range index removes ALIGN instead of writing an empty value.
    if (align_ <= 0 || align_ >= static_cast<int>(std::size(kAlignValues)))
        removeAttr(L"ALIGN");
    else
        setAttr(L"ALIGN", kAlignValues[align_]);

    // Pixels go through setIntAttr. In percent, an empty field removes WIDTH, and so does text
    // whose leading number is 0 or below, e.g. "abc". "75" is written as "75%".
    if (unit_ != kPercent) {
        setIntAttr(L"WIDTH", width.str());
    } else if (width.IsEmpty()) {
        removeAttr(L"WIDTH");
    } else {
        if (leadingNumber(width) <= 0)
            removeAttr(L"WIDTH");
        else
            setAttr(L"WIDTH", (width + L"%").str());
    }
    // SIZE is always written through setIntAttr, and NOSHADE through setBoolAttr from the check
    // box.
    setIntAttr(L"SIZE", size_.str());
    setBoolAttr(L"NOSHADE", noshade_ != 0);
    return CZelPropPage::OnApply();
}
