/*
 * Edits an IFRAME element: its source, name, inline text content, width and height with their
 * units, margins, scrolling, frame border, transparency, and alignment. initPage reads the
 * attributes into members and shows them. The handlers set per-attribute change flags where a
 * write should follow only a user change. OnApply writes src, name, scrolling, margins and content
 * on every apply, and writes the flagged attributes only when their flags are set. The align
 * combo, the two float checkboxes and the flow picture are kept in step through showAlign.
 */
#include "pages/html/frames/ObjPropPageIFrame.h"

#include "framework/SheetServices.h"
#include "pages/html/frames/FrameFields.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CFrmElement.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/bitmaps.h"
#include "resources/ids/frames.h"
#include "resources/ids/images.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

namespace {
// Combo label tables. kAligns and kAlignValues share indices, so a combo index maps straight to
// the attribute value. kLeft and kRight are the left and right indices in both tables.
constexpr UINT kUnits[] = {IDS_FRAME_UNIT_PERCENT, IDS_FRAME_UNIT_PIXELS};
constexpr UINT kScrolling[] = {IDS_SCROLLING_AUTO, IDS_SCROLLING_YES, IDS_SCROLLING_NO};
constexpr UINT kAligns[] = {IDS_ALIGN_NONE, IDS_ALIGN_TOP, IDS_ALIGN_MIDDLE, IDS_ALIGN_BOTTOM, IDS_IMG_ALIGN_LEFT,
                            IDS_IMG_ALIGN_RIGHT};
constexpr const wchar_t* kAlignValues[] = {L"", L"top", L"middle", L"bottom", L"left", L"right"};
constexpr int kLeft = 4, kRight = 5;
// Upper end of every spin range. sizeText clamps written sizes to it.
constexpr int kSpinMax = 9999;

void fill(CWnd* control, std::initializer_list<UINT> labels) {
    auto* combo = dynamic_cast<CComboBox*>(control);
    for (UINT label : labels) {
        CString text;
        text.LoadString(label);
        if (combo)
            combo->AddString(text);
    }
}

/// The size attribute read into the field's number and its unit.
void readSize(const Element* el, const wchar_t* name, int preset, CString& field, int& unit) {
    std::wstring text = el->getAttribute(name);
    unit = CFrmElement::kPixels;
    if (text.empty())
        return;
    int value = preset;
    CFrmElement::getWidthInfo(text, value, unit);
    field.Format(L"%d", value);
}
}  // namespace

CZelObjPropPageIFrame::CZelObjPropPageIFrame(Element* el) : CZelElementPropPage(IDD_OBJPROP_IFRAME, el) {}

void CZelObjPropPageIFrame::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_IFRAME_SRC, src_);
    DDX_Text(pDX, IDC_IFRAME_NAME, name_);
    DDX_Text(pDX, IDC_IFRAME_CONTENT, content_);
    DDX_Text(pDX, IDC_IFRAME_WIDTH, width_);
    DDX_CBIndex(pDX, IDC_IFRAME_WIDTH_UNIT, widthUnit_);
    DDX_Text(pDX, IDC_IFRAME_HEIGHT, height_);
    DDX_CBIndex(pDX, IDC_IFRAME_HEIGHT_UNIT, heightUnit_);
    DDX_Check(pDX, IDC_IFRAME_MARGINWIDTH_ON, marginWidthOn_);
    DDX_Text(pDX, IDC_IFRAME_MARGINWIDTH, marginWidth_);
    DDX_Check(pDX, IDC_IFRAME_MARGINHEIGHT_ON, marginHeightOn_);
    DDX_Text(pDX, IDC_IFRAME_MARGINHEIGHT, marginHeight_);
    DDX_CBIndex(pDX, IDC_IFRAME_SCROLLING, scrolling_);
    DDX_Check(pDX, IDC_IFRAME_FRAMEBORDER, frameBorder_);
    DDX_Check(pDX, IDC_IFRAME_TRANSPARENCY, transparency_);
    DDX_CBIndex(pDX, IDC_IFRAME_ALIGN, align_);
}

const MessageMap* CZelObjPropPageIFrame::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_IFRAME_SRC, &CZelObjPropPageIFrame::OnChange},
        {EN_CHANGE, IDC_IFRAME_NAME, &CZelObjPropPageIFrame::OnChange},
        {EN_CHANGE, IDC_IFRAME_CONTENT, &CZelObjPropPageIFrame::OnChange},
        {EN_CHANGE, IDC_IFRAME_MARGINWIDTH, &CZelObjPropPageIFrame::OnChange},
        {EN_CHANGE, IDC_IFRAME_MARGINHEIGHT, &CZelObjPropPageIFrame::OnChange},
        {CBN_SELCHANGE, IDC_IFRAME_SCROLLING, &CZelObjPropPageIFrame::OnChange},
        {EN_CHANGE, IDC_IFRAME_WIDTH, &CZelObjPropPageIFrame::OnWidth},
        {EN_CHANGE, IDC_IFRAME_HEIGHT, &CZelObjPropPageIFrame::OnHeight},
        {CBN_SELCHANGE, IDC_IFRAME_WIDTH_UNIT, &CZelObjPropPageIFrame::OnWidthUnit},
        {CBN_SELCHANGE, IDC_IFRAME_HEIGHT_UNIT, &CZelObjPropPageIFrame::OnHeightUnit},
        {BN_CLICKED, IDC_IFRAME_MARGINWIDTH_ON, &CZelObjPropPageIFrame::OnMarginWidthOn},
        {BN_CLICKED, IDC_IFRAME_MARGINHEIGHT_ON, &CZelObjPropPageIFrame::OnMarginHeightOn},
        {BN_CLICKED, IDC_IFRAME_FRAMEBORDER, &CZelObjPropPageIFrame::OnFrameBorder},
        {BN_CLICKED, IDC_IFRAME_TRANSPARENCY, &CZelObjPropPageIFrame::OnTransparency},
        {CBN_SELCHANGE, IDC_IFRAME_ALIGN, &CZelObjPropPageIFrame::OnAlign},
        {BN_CLICKED, IDC_IFRAME_FLOAT_LEFT, &CZelObjPropPageIFrame::OnFloatLeft},
        {BN_CLICKED, IDC_IFRAME_FLOAT_RIGHT, &CZelObjPropPageIFrame::OnFloatRight},
        {BN_CLICKED, IDC_IFRAME_BROWSE, &CZelObjPropPageIFrame::OnBrowse},
    });
    return &map;
}

BOOL CZelObjPropPageIFrame::initPage() {
    CZelPropPage::initPage();
    flowLeft_.LoadBitmap(IDB_IMG_FLOW_LEFT);
    flowRight_.LoadBitmap(IDB_IMG_FLOW_RIGHT);
    fill(GetDlgItem(IDC_IFRAME_WIDTH_UNIT), {kUnits[0], kUnits[1]});
    fill(GetDlgItem(IDC_IFRAME_HEIGHT_UNIT), {kUnits[0], kUnits[1]});
    fill(GetDlgItem(IDC_IFRAME_SCROLLING), {kScrolling[0], kScrolling[1], kScrolling[2]});
    fill(GetDlgItem(IDC_IFRAME_ALIGN), {kAligns[0], kAligns[1], kAligns[2], kAligns[3], kAligns[4], kAligns[5]});
    for (int id : {IDC_IFRAME_WIDTH_SPIN, IDC_IFRAME_HEIGHT_SPIN, IDC_IFRAME_MARGINWIDTH_SPIN, IDC_IFRAME_MARGINHEIGHT_SPIN})
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(0, kSpinMax);

    if (element_) {
        src_ = element_->getAttribute(L"SRC");
        name_ = element_->getAttribute(L"NAME");
        content_ = element_->getTextSource();
        // The content field is editable only when every child is a text node. An element with no
        // children counts as text only.
        textOnly_ = true;
        for (Node* n = element_->getFirstChild(); n; n = n->getNextSibling())
            if (n->getNodeType() != Node::TEXT_NODE)
                textOnly_ = false;
        CString border(element_->getAttribute(L"FRAMEBORDER"));
        // An empty FRAMEBORDER or a number of 1 or more ticks the box. For example, "0" leaves it
        // unticked and "2" ticks it.
        frameBorder_ = border.IsEmpty() || std::wcstol(border.GetString(), nullptr, 10) >= 1 ? 1 : 0;
        CString transparency(element_->getAttribute(L"allowtransparency"));
        // Transparency is on for any non-empty value except "false", compared ignoring case.
        transparency_ = transparency.IsEmpty() ? 0 : (transparency.CompareNoCase(L"false") == 0 ? 0 : 1);
        marginHeight_ = element_->getAttribute(L"MARGINHEIGHT");
        marginWidth_ = element_->getAttribute(L"MARGINWIDTH");
        readSize(element_, L"WIDTH", 300, width_, widthUnit_);
        readSize(element_, L"HEIGHT", 150, height_, heightUnit_);
        scrolling_ = CFrmElement::getScrollingType(element_);
        align_ = 0;
        std::wstring align = element_->getAttribute(L"ALIGN");
        // Starts at 1, so the empty value at index 0 is never matched. If no value matches, align_
        // stays 0 (none). If several match, the last one wins.
        for (int i = 1; i < static_cast<int>(std::size(kAlignValues)); ++i)
            if (zel::equalsNoCase(align, kAlignValues[i]))
                align_ = i;
    }
    marginWidthOn_ = marginWidth_.IsEmpty() ? 0 : 1;
    marginHeightOn_ = marginHeight_.IsEmpty() ? 0 : 1;
    enableControl(IDC_IFRAME_CONTENT, textOnly_);
    enableControl(IDC_IFRAME_CONTENT_LABEL, textOnly_);
    enableIfDefined(IDC_IFRAME_SRC, L"SRC");
    enableIfDefined(IDC_IFRAME_BROWSE, L"SRC");
    enableIfDefined(IDC_IFRAME_NAME, L"NAME");
    for (int id : {IDC_IFRAME_WIDTH, IDC_IFRAME_WIDTH_SPIN, IDC_IFRAME_WIDTH_UNIT})
        enableIfDefined(id, L"WIDTH");
    for (int id : {IDC_IFRAME_HEIGHT, IDC_IFRAME_HEIGHT_SPIN, IDC_IFRAME_HEIGHT_UNIT})
        enableIfDefined(id, L"HEIGHT");
    enableIfDefined(IDC_IFRAME_MARGINWIDTH_ON, L"MARGINWIDTH");
    enableIfDefined(IDC_IFRAME_MARGINHEIGHT_ON, L"MARGINHEIGHT");
    enableIfDefined(IDC_IFRAME_SCROLLING, L"SCROLLING");
    enableIfDefined(IDC_IFRAME_FRAMEBORDER, L"FRAMEBORDER");
    enableIfDefined(IDC_IFRAME_TRANSPARENCY, L"allowtransparency");
    for (int id : {IDC_IFRAME_ALIGN, IDC_IFRAME_FLOAT_LEFT, IDC_IFRAME_FLOAT_RIGHT})
        enableIfDefined(id, L"ALIGN");
    enableCommonButtons();
    UpdateData(FALSE);
    showSizeFields();
    enableMargins();
    showAlign(align_);
    // initialised_ is set after the controls are filled, so the notifications raised meanwhile do
    // not count as user changes. alignChanged_ is then cleared for the same reason.
    initialised_ = true;
    alignChanged_ = false;
    bindStyleIndicator(styles_[0], IDC_IFRAME_STYLE_ALIGN, L"ALIGN", element_);
    bindStyleIndicator(styles_[1], IDC_IFRAME_STYLE_WIDTH, L"WIDTH", element_);
    bindStyleIndicator(styles_[2], IDC_IFRAME_STYLE_HEIGHT, L"HEIGHT", element_);
    return TRUE;
}

// Only the first common button rebinds the style indicators for ALIGN, WIDTH and HEIGHT.
void CZelObjPropPageIFrame::afterCommonButton(int which) {
    if (which != 0)
        return;
    bindStyleIndicator(styles_[0], IDC_IFRAME_STYLE_ALIGN, L"ALIGN", element_);
    bindStyleIndicator(styles_[1], IDC_IFRAME_STYLE_WIDTH, L"WIDTH", element_);
    bindStyleIndicator(styles_[2], IDC_IFRAME_STYLE_HEIGHT, L"HEIGHT", element_);
}

void CZelObjPropPageIFrame::showSizeFields() {
    // The IFRAME offers pixels and percent only: a relative size shows no number.
    bool width = widthUnit_ != CFrmElement::kRelative, height = heightUnit_ != CFrmElement::kRelative;
    showControl(IDC_IFRAME_WIDTH, width);
    showControl(IDC_IFRAME_WIDTH_SPIN, width);
    showControl(IDC_IFRAME_HEIGHT, height);
    showControl(IDC_IFRAME_HEIGHT_SPIN, height);
}

void CZelObjPropPageIFrame::enableMargins() { zel::frames::enableMarginFields(*this); }

// Ticks at most one float box, matching the position. The flow picture is shown only for left or
// right and hidden for every other position.
void CZelObjPropPageIFrame::showAlign(int position) {
    CheckDlgButton(IDC_IFRAME_FLOAT_LEFT, position == kLeft ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_IFRAME_FLOAT_RIGHT, position == kRight ? BST_CHECKED : BST_UNCHECKED);
    auto* picture = dynamic_cast<CStatic*>(GetDlgItem(IDC_IFRAME_FLOW));
    if (!picture)
        return;
    if (position == kLeft || position == kRight) {
        picture->SetBitmap(position == kLeft ? flowLeft_ : flowRight_);
        picture->ShowWindow(SW_SHOW);
    } else {
        picture->ShowWindow(SW_HIDE);
    }
}

void CZelObjPropPageIFrame::OnChange() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageIFrame::OnWidth() {
    if (!initialised_)
        return;
    widthChanged_ = true;
    SetModified();
}

void CZelObjPropPageIFrame::OnHeight() {
    if (!initialised_)
        return;
    heightChanged_ = true;
    SetModified();
}

// The exchange runs before the initialisation test, so the chosen unit reaches widthUnit_ even
// while the page is being filled.
void CZelObjPropPageIFrame::OnWidthUnit() {
    UpdateData(TRUE);
    showSizeFields();
    if (!initialised_)
        return;
    widthChanged_ = true;
    SetModified();
}

void CZelObjPropPageIFrame::OnHeightUnit() {
    UpdateData(TRUE);
    showSizeFields();
    if (!initialised_)
        return;
    heightChanged_ = true;
    SetModified();
}

void CZelObjPropPageIFrame::OnMarginWidthOn() {
    enableMargins();
    if (initialised_)
        SetModified();
}

void CZelObjPropPageIFrame::OnMarginHeightOn() {
    enableMargins();
    if (initialised_)
        SetModified();
}

void CZelObjPropPageIFrame::OnFrameBorder() {
    if (initialised_)
        frameBorderChanged_ = true;
}

void CZelObjPropPageIFrame::OnTransparency() {
    if (initialised_)
        transparencyChanged_ = true;
}

void CZelObjPropPageIFrame::OnAlign() {
    if (!initialised_)
        return;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IFRAME_ALIGN));
    showAlign(combo ? combo->GetCurSel() : 0);
    alignChanged_ = true;
    SetModified();
}

void CZelObjPropPageIFrame::OnFloatLeft() {
    if (!initialised_)
        return;
    // Unticking a float box sets the alignment back to none (index 0). Ticking it selects the
    // matching combo entry, and showAlign unticks the other box.
    int position = IsDlgButtonChecked(IDC_IFRAME_FLOAT_LEFT) == BST_CHECKED ? kLeft : 0;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IFRAME_ALIGN)))
        combo->SetCurSel(position);
    showAlign(position);
    alignChanged_ = true;
    SetModified();
}

void CZelObjPropPageIFrame::OnFloatRight() {
    if (!initialised_)
        return;
    int position = IsDlgButtonChecked(IDC_IFRAME_FLOAT_RIGHT) == BST_CHECKED ? kRight : 0;
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IFRAME_ALIGN)))
        combo->SetCurSel(position);
    showAlign(position);
    alignChanged_ = true;
    SetModified();
}

void CZelObjPropPageIFrame::OnBrowse() {
    if (!initialised_)
        return;
    CString chosen = zel::frames::choosePageFile(*this, adapter());
    if (chosen.IsEmpty())
        return;
    zel::sheet::normalizeFilePath(chosen);
    SetDlgItemText(IDC_IFRAME_SRC, chosen);
    SetModified();
}

// Builds the attribute text for a size. An empty field gives an empty string. A number is clamped
// to 0 through kSpinMax before setWidthInfo adds the unit: "12000" becomes 9999 and "-5" becomes
// 0.
CString CZelObjPropPageIFrame::sizeText(const CString& field, int unit) const {
    CString trimmed = field;
    trimmed.Trim();
    if (trimmed.IsEmpty())
        return CString();
    long n = std::wcstol(trimmed.GetString(), nullptr, 10);
    // A size beyond the spin's range is written as its largest value.
    int value = static_cast<int>(n < 0 ? 0 : (n > kSpinMax ? kSpinMax : n));
    std::wstring text;
    CFrmElement::setWidthInfo(text, value, unit);
    return CString(text);
}

BOOL CZelObjPropPageIFrame::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    // SRC, NAME, scrolling and the margins are written on every apply. Width, height, frame
    // border, alignment and transparency are written only when their flags are set, and each flag
    // is cleared after its step.
    UpdateData(TRUE);
    writeAttr(L"SRC", src_.str());
    if (widthChanged_)
        writeAttr(L"WIDTH", sizeText(width_, widthUnit_).str());
    if (heightChanged_)
        writeAttr(L"HEIGHT", sizeText(height_, heightUnit_).str());
    widthChanged_ = heightChanged_ = false;
    if (frameBorderChanged_)
        setAttr(L"FRAMEBORDER", frameBorder_ ? L"1" : L"0");
    frameBorderChanged_ = false;
    if (alignChanged_) {
        // An index of 0 or one past the table removes ALIGN instead of writing an empty value.
        if (align_ <= 0 || align_ >= static_cast<int>(std::size(kAlignValues)))
            removeAttr(L"ALIGN");
        else
            setAttr(L"ALIGN", kAlignValues[align_]);
    }
    alignChanged_ = false;
    if (isAttrDefined(L"SCROLLING"))
        CFrmElement::setScrollingType(element_, scrolling_);
    writeAttr(L"NAME", name_.str());
    // Content is replaced only when the element held text alone and the text differs from what it
    // holds now.
    if (textOnly_ && content_.str() != element_->getTextSource())
        Zelopp::eDom::ReplaceChildText(element_, content_.str());
    struct Margin {
        const wchar_t* name;
        int on;
        const CString& text;
    } margins[] = {{L"MARGINWIDTH", marginWidthOn_, marginWidth_}, {L"MARGINHEIGHT", marginHeightOn_, marginHeight_}};
    // Unlike the FRAME page, no change flag is used here. A ticked margin with trimmed, non-empty
    // text is written only when it differs from the current attribute; any other state removes the
    // attribute.
    for (const Margin& m : margins) {
        CString text = m.text;
        text.Trim();
        if (m.on && !text.IsEmpty()) {
            if (element_->getAttribute(m.name) != text.str())
                setIntAttr(m.name, text.str());
        } else {
            removeAttr(m.name);
        }
    }
    if (transparencyChanged_) {
        if (transparency_)
            setAttr(L"allowtransparency", L"true");
        else
            removeAttr(L"allowtransparency");
    }
    transparencyChanged_ = false;
    return CZelPropPage::OnApply();
}
