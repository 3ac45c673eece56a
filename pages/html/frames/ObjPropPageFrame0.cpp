/*
 * Edits one FRAME element through a property page: its source, name, no-resize flag, scrolling,
 * margins, and the size it takes in its frame set. initPage reads the attributes and the
 * frame-manager node into members and sets initialised_ last, so handlers fired while the page is
 * filled do not mark it modified. The change handlers record which margins and scrolling the user
 * touched, and OnApply writes only those. OnApply checks every field before it writes anything,
 * and it clears the change flags only after a successful write.
 */
#include "pages/html/frames/ObjPropPageFrame0.h"

#include <cwctype>

#include "framework/SheetServices.h"
#include "pages/html/frames/FrameFields.h"
#include "platform/adapter/CFrmManagerIF.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/adapter/CZelElementEditorsIF.h"
#include "platform/dom/Element.h"
#include "platform/domutil/CFrmElement.h"
#include "platform/services/PathUtil.h"
#include "resources/ids/forms.h"
#include "resources/ids/frames.h"
#include "resources/ids/links.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

using namespace zel::frames;

namespace {
/// A path of the file system rather than an address ("/x", "C:\\x").
bool isFullPath(const CString& text) {
    return (!text.IsEmpty() && text[0] == L'/') ||
           (text.GetLength() > 2 && std::iswalpha(text[0]) && text[1] == L':' && (text[2] == L'\\' || text[2] == L'/'));
}
}  // namespace

CZelObjPropPageFrame0::CZelObjPropPageFrame0(Element* el) : CZelElementPropPage(IDD_OBJPROP_FRAME0, el) {}

// The size field is exchanged only when the unit takes a number, so a hidden field is neither read
// nor checked while the unit is relative.
void CZelObjPropPageFrame0::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_FRAME_SRC, src_);
    DDX_Text(pDX, IDC_FRAME_NAME, name_);
    DDX_Check(pDX, IDC_FRAME_NORESIZE, noResize_);
    DDX_CBIndex(pDX, IDC_FRAME_UNIT, unit_);
    if (unit_ != CFrmElement::kRelative)
        DDX_Text(pDX, IDC_FRAME_SIZE, sizeValue_);
    DDX_CBIndex(pDX, IDC_FRAME_SCROLLING, scrolling_);
    DDX_Check(pDX, IDC_FRAME_MARGINWIDTH_ON, marginWidthOn_);
    DDX_Text(pDX, IDC_FRAME_MARGINWIDTH, marginWidth_);
    DDX_Check(pDX, IDC_FRAME_MARGINHEIGHT_ON, marginHeightOn_);
    DDX_Text(pDX, IDC_FRAME_MARGINHEIGHT, marginHeight_);
}

const MessageMap* CZelObjPropPageFrame0::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_FRAME_NORESIZE, &CZelObjPropPageFrame0::OnChange},
        {EN_CHANGE, IDC_FRAME_NAME, &CZelObjPropPageFrame0::OnChange},
        {EN_CHANGE, IDC_FRAME_SRC, &CZelObjPropPageFrame0::OnChange},
        {EN_CHANGE, IDC_FRAME_SIZE, &CZelObjPropPageFrame0::OnChange},
        {CBN_SELCHANGE, IDC_FRAME_UNIT, &CZelObjPropPageFrame0::OnUnit},
        {CBN_SELCHANGE, IDC_FRAME_SCROLLING, &CZelObjPropPageFrame0::OnScrolling},
        {BN_CLICKED, IDC_FRAME_MARGINWIDTH_ON, &CZelObjPropPageFrame0::OnMarginWidthOn},
        {BN_CLICKED, IDC_FRAME_MARGINHEIGHT_ON, &CZelObjPropPageFrame0::OnMarginHeightOn},
        {EN_CHANGE, IDC_FRAME_MARGINWIDTH, &CZelObjPropPageFrame0::OnMarginWidth},
        {EN_CHANGE, IDC_FRAME_MARGINHEIGHT, &CZelObjPropPageFrame0::OnMarginHeight},
        {BN_CLICKED, IDC_FRAME_BROWSE, &CZelObjPropPageFrame0::OnBrowse},
    });
    return &map;
}

// Reads the element's attributes into the members and pushes them to the controls. Each control
// whose attribute is not defined for the element is disabled. A size is taken only when the node
// reports a unit from 0 to 2; otherwise unit_ stays -1 and sizeValue_ stays 0.
BOOL CZelObjPropPageFrame0::initPage() {
    CZelPropPage::initPage();
    showControl(IDC_ADVANCED_BUTTON, false);
    showControl(IDC_ELEMENT_BUTTON, false);
    fillCombo(GetDlgItem(IDC_FRAME_UNIT), {IDS_FRAME_UNIT_PERCENT, IDS_FRAME_UNIT_PIXELS, IDS_FRAME_UNIT_RELATIVE});
    fillCombo(GetDlgItem(IDC_FRAME_SCROLLING), {IDS_SCROLLING_AUTO, IDS_SCROLLING_YES, IDS_SCROLLING_NO});
    setSpinRanges(*this, {IDC_FRAME_SIZE_SPIN, IDC_FRAME_MARGINWIDTH_SPIN, IDC_FRAME_MARGINHEIGHT_SPIN});
    node_ = nodeOf(adapter(), element_);
    if (element_) {
        noResize_ = element_->getAttributeNode(L"NORESIZE") ? 1 : 0;
        src_ = loadedSrc_ = element_->getAttribute(L"SRC");
        name_ = element_->getAttribute(L"NAME");
        marginHeight_ = element_->getAttribute(L"MARGINHEIGHT");
        marginWidth_ = element_->getAttribute(L"MARGINWIDTH");
        scrolling_ = CFrmElement::getScrollingType(element_);
    }
    int value = 0, unit = -1;
    // sizeKey_ is kept here and passed back to setSize in OnApply, so the same size slot is
    // written that was read.
    if (node_ && node_->getSize(&sizeKey_, &value, &unit, 0) && unit >= 0 && unit <= 2) {
        sizeValue_ = value;
        unit_ = unit;
    }
    enableIfDefined(IDC_FRAME_NORESIZE, L"NORESIZE");
    enableIfDefined(IDC_FRAME_NAME, L"NAME");
    enableIfDefined(IDC_FRAME_MARGINWIDTH_ON, L"MARGINWIDTH");
    enableIfDefined(IDC_FRAME_MARGINHEIGHT_ON, L"MARGINHEIGHT");
    enableIfDefined(IDC_FRAME_SCROLLING, L"SCROLLING");
    // Without a frame manager the size cannot be told or set.
    enableControl(IDC_FRAME_UNIT, node_ != nullptr);
    enableControl(IDC_FRAME_SIZE, node_ != nullptr);
    enableControl(IDC_FRAME_SIZE_SPIN, node_ != nullptr);
    // A margin checkbox starts ticked only when its attribute has non-empty text.
    marginWidthOn_ = marginWidth_.IsEmpty() ? 0 : 1;
    marginHeightOn_ = marginHeight_.IsEmpty() ? 0 : 1;
    UpdateData(FALSE);
    showSizeField();
    enableMargins();
    // Set only after UpdateData(FALSE), because the edit notifications it raises reach the
    // handlers, which ignore them until this flag is set.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageFrame0::showSizeField() {
    bool number = unit_ != CFrmElement::kRelative;
    showControl(IDC_FRAME_SIZE, number);
    showControl(IDC_FRAME_SIZE_SPIN, number);
}

void CZelObjPropPageFrame0::enableMargins() { zel::frames::enableMarginFields(*this); }

void CZelObjPropPageFrame0::OnChange() {
    if (initialised_)
        SetModified();
}

// Takes the unit straight from the combo rather than through UpdateData, so other fields are not
// read back. When there is no combo, the old unit is kept.
void CZelObjPropPageFrame0::OnUnit() {
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FRAME_UNIT));
    unit_ = combo ? combo->GetCurSel() : unit_;
    if (unit_ != CFrmElement::kRelative) {
        CString text;
        GetDlgItemText(IDC_FRAME_SIZE, text);
        // A unit that takes a number starts from a usable one.
        if (std::wcstol(text.GetString(), nullptr, 10) <= 0)
            SetDlgItemText(IDC_FRAME_SIZE, L"50");
    }
    showSizeField();
    OnChange();
}

void CZelObjPropPageFrame0::OnScrolling() {
    if (!initialised_)
        return;
    // The flag gates the SCROLLING write in OnApply, so an untouched value is left as it was read.
    scrollingChanged_ = true;
    SetModified();
}

// The margin fields are enabled or disabled even before initialisation. Only a user click marks
// the margin as changed.
void CZelObjPropPageFrame0::OnMarginWidthOn() {
    enableMargins();
    if (!initialised_)
        return;
    marginWidthChanged_ = true;
    SetModified();
}

void CZelObjPropPageFrame0::OnMarginHeightOn() {
    enableMargins();
    if (!initialised_)
        return;
    marginHeightChanged_ = true;
    SetModified();
}

void CZelObjPropPageFrame0::OnMarginWidth() {
    if (!initialised_)
        return;
    marginWidthChanged_ = true;
    SetModified();
}

void CZelObjPropPageFrame0::OnMarginHeight() {
    if (!initialised_)
        return;
    marginHeightChanged_ = true;
    SetModified();
}

// Lets the user pick a page file and puts it in the source field. A file the element editors
// refuse is reported with its name, and the field is left unchanged. Inside a sheet the path is
// normalised in place; otherwise it is passed through cat_file_colon.
void CZelObjPropPageFrame0::OnBrowse() {
    if (!initialised_)
        return;
    CString chosen = choosePageFile(*this, adapter());
    if (chosen.IsEmpty())
        return;
    CZelElementEditorsIF* editors = adapter() ? adapter()->getElementEditors() : nullptr;
    if (editors && !editors->acceptsFrameSource(chosen.str())) {
        CString format, message;
        format.LoadString(IDS_FRAME_SOURCE_REFUSED);
        message.Format(format.GetString(), chosen.GetString());
        zel::afxMessageBox(message, 0, 0);
        return;
    }
    if (getSheet())
        zel::sheet::normalizeFilePath(chosen);
    else
        chosen = cat_file_colon(chosen);
    SetDlgItemText(IDC_FRAME_SRC, chosen);
    SetModified();
}

// Both overloads show the message, move focus to the offending field and return false. That lets
// OnApply end with "return refuse(...)", which yields FALSE.
bool CZelObjPropPageFrame0::refuse(UINT message, int field) {
    CString text;
    text.LoadString(message);
    return refuse(text, field);
}

bool CZelObjPropPageFrame0::refuse(const CString& message, int field) {
    zel::afxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    if (CWnd* control = GetDlgItem(field))
        GotoDlgCtrl(control);
    return false;
}

// All checks run before the first write, so a refused apply leaves the element untouched. A failed
// UpdateData also stops here.
BOOL CZelObjPropPageFrame0::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    if (!UpdateData(TRUE))
        return FALSE;
    if (src_.IsEmpty())
        return refuse(IDS_NAME_REQUIRED, IDC_FRAME_SRC);
    CString sizeText;
    GetDlgItemText(IDC_FRAME_SIZE, sizeText);
    sizeText.Trim();
    // In pixels, an empty or negative size is refused with a literal message. In percent, only a
    // negative one is refused.
    if (unit_ == CFrmElement::kPixels && (sizeText.IsEmpty() || sizeValue_ < 0))
        return refuse(CString(L"0 から 9999 までの数値を指定してください。"), IDC_FRAME_SIZE);
    if (unit_ == CFrmElement::kPercent && sizeValue_ < 0)
        return refuse(IDS_INVALID_COUNT, IDC_FRAME_SIZE);
    if (marginWidthChanged_ && !isMarginNumber(marginWidth_))
        return refuse(IDS_INVALID_COUNT, IDC_FRAME_MARGINWIDTH);
    if (marginHeightChanged_ && !isMarginNumber(marginHeight_))
        return refuse(IDS_INVALID_COUNT, IDC_FRAME_MARGINHEIGHT);
    // The node is fetched again rather than trusted from initPage.
    node_ = nodeOf(adapter(), element_);
    // The acceptance check runs only when the source differs from the loaded one ignoring case. A
    // full file-system path is first passed through cat_file_colon, but the message shows the text
    // as typed.
    bool srcChanged = src_.CompareNoCase(loadedSrc_) != 0;
    if (srcChanged) {
        CString path = isFullPath(src_) ? cat_file_colon(src_) : src_;
        CZelElementEditorsIF* editors = adapter() ? adapter()->getElementEditors() : nullptr;
        if (!path.IsEmpty() && editors && !editors->acceptsFrameSource(path.str())) {
            CString format, message;
            format.LoadString(IDS_FRAME_SOURCE_REFUSED);
            message.Format(format.GetString(), src_.GetString());
            return refuse(message, IDC_FRAME_SRC);
        }
    }
    setBoolAttr(L"NORESIZE", noResize_ != 0);
    // Here the comparison is exact, so a change only in letter case is written without the
    // acceptance check above.
    if (src_ != loadedSrc_) {
        writeAttr(L"SRC", src_.str());
        loadedSrc_ = src_;
    }
    writeAttr(L"NAME", name_.str());
    struct Margin {
        const wchar_t* name;
        bool changed;
        int on;
        const CString& text;
    } margins[] = {{L"MARGINWIDTH", marginWidthChanged_, marginWidthOn_, marginWidth_},
                   {L"MARGINHEIGHT", marginHeightChanged_, marginHeightOn_, marginHeight_}};
    // A margin is written only if the user touched it and the element defines it. It is set when
    // ticked with non-empty text that does not start with '-'; otherwise the attribute is removed.
    // For example, ticked with "-3" removes MARGINWIDTH.
    for (const Margin& m : margins) {
        if (!m.changed || !isAttrDefined(m.name))
            continue;
        if (m.on && !m.text.IsEmpty() && m.text[0] != L'-')
            setAttr(m.name, m.text.str());
        else
            removeAttr(m.name);
    }
    if (marginWidthChanged_ || marginHeightChanged_)
        if (CZelElementEditorsIF* editors = adapter() ? adapter()->getElementEditors() : nullptr)
            editors->noteFrameMarginChange(true);
    // SCROLLING is the FRAME's own attribute: it is written with or without
    // a frame manager, so a change the user made is never dropped.
    if (isAttrDefined(L"SCROLLING") && scrollingChanged_)
        CFrmElement::setScrollingType(element_, scrolling_);
    if (node_)
        node_->setSize(sizeKey_, sizeValue_, unit_);
    // Cleared only after every write, so the next apply writes just what changes after this one.
    scrollingChanged_ = marginWidthChanged_ = marginHeightChanged_ = false;
    return CZelPropPage::OnApply();
}
