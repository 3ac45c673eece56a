/*
 * Edits an IMG's source, alternative text, size, spacing, border, alignment and title through data
 * exchange with CString and check-state members. Each edit handler sets its own flag through
 * changed(), which does nothing until initPage has filled the controls; OnApply reads the
 * controls, checks the number fields and the missing-ALT option, then writes only flagged
 * attributes and clears their flags. One combo index is shared by the alignment combo, the two
 * float boxes and the flow picture, and the border width follows the border box. Sources from the
 * browse button or a dropped file both go through takeSource.
 */
#include "pages/html/images/ObjPropPageImg.h"

#include <cwchar>

#include "framework/SheetServices.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/CZelElemFunc.h"
#include "platform/services/CZelFileSelectUtil.h"
#include "platform/services/PageOptions.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"
#include "platform/services/witImage.h"
#include "resources/ids/bitmaps.h"
#include "resources/ids/images.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/CStatic.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

// Upper bound for every number field, used by the spin ranges and by rangeError.
constexpr int kMaxNumber = 9999;

// The alignment combo: entry 0 is no ALIGN, the others its values.
struct AlignEntry {
    UINT text;
    const wchar_t* value;
};
// Combo indices equal positions here: index 0 has no value and means no ALIGN, and OnApply writes
// the value at align_ for the others.
constexpr AlignEntry kAlignEntries[] = {
    {IDS_ALIGN_NONE, nullptr},   {IDS_ALIGN_TOP, L"top"},       {IDS_ALIGN_MIDDLE, L"middle"},
    {IDS_ALIGN_BOTTOM, L"bottom"}, {IDS_IMG_ALIGN_LEFT, L"left"}, {IDS_IMG_ALIGN_RIGHT, L"right"},
};
// Positions of left and right above, the two alignments the float boxes and the flow picture stand
// for.
constexpr int kAlignLeft = 4;
constexpr int kAlignRight = 5;

// The number fields in the order apply checks them, with their spins.
struct NumberField {
    int edit;
    int spin;
    int minimum;
    const wchar_t* attribute;
};
// minimum is 1 for WIDTH and HEIGHT and 0 for spacing and border, matching the spin ranges; the
// order matches the texts array in OnApply.
constexpr NumberField kNumbers[] = {
    {IDC_IMG_WIDTH, IDC_IMG_WIDTH_SPIN, 1, L"WIDTH"},    {IDC_IMG_HEIGHT, IDC_IMG_HEIGHT_SPIN, 1, L"HEIGHT"},
    {IDC_IMG_HSPACE, IDC_IMG_HSPACE_SPIN, 0, L"HSPACE"}, {IDC_IMG_VSPACE, IDC_IMG_VSPACE_SPIN, 0, L"VSPACE"},
    {IDC_IMG_BORDER, IDC_IMG_BORDER_SPIN, 0, L"BORDER"},
};
// The border width follows the border box; the other fields their attribute.
constexpr int kBorderField = 4;

// The style indicators and the attributes they watch.
struct Indicator {
    int id;
    const wchar_t* attribute;
};
// styles_ is bound in this order in initPage.
constexpr Indicator kIndicators[] = {
    {IDC_IMG_STYLE_ALIGN, L"ALIGN"}, {IDC_IMG_STYLE_BORDER, L"BORDER"}, {IDC_IMG_STYLE_WIDTH, L"WIDTH"},
    {IDC_IMG_STYLE_HEIGHT, L"HEIGHT"}, {IDC_IMG_STYLE_HSPACE, L"HSPACE"}, {IDC_IMG_STYLE_VSPACE, L"VSPACE"},
};

/// The leading number of text as the classic conversion reads it: spaces,
/// a sign, digits; 0 when there are none.
long leadingNumber(const CString& text) { return std::wcstol(text.GetString(), nullptr, 10); }

// May be null; a missing option engine counts as every option off, except that the title box is
// hidden only when the engine exists.
COptionEngineer* options() { return COptionEngineer::getInstance(); }

}  // namespace

CZelObjPropPageImg::CZelObjPropPageImg(Element* el) : CZelElementPropPage(IDD_OBJPROP_IMG, el) {}

// Returns -1 when the text passes and otherwise the minimum, which the apply message shows; empty
// text passes. With minimum 1, "12px" reads 12 and passes, "0" is below 1, "10000" is above 9999,
// and "abc" reads 0 and fails for not being "0"; with minimum 0, "0" passes but " 0" fails.
int CZelObjPropPageImg::rangeError(const CString& text, int minimum) {
    if (text.IsEmpty())
        return -1;
    long value = leadingNumber(text);
    if (value < minimum || value > kMaxNumber || (value == 0 && text != L"0"))
        return minimum;
    return -1;
}

// align_ is a combo index and the check members hold BST_ states.
void CZelObjPropPageImg::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_IMG_SRC, src_);
    DDX_Text(pDX, IDC_IMG_ALT, alt_);
    DDX_Text(pDX, IDC_IMG_WIDTH, width_);
    DDX_Text(pDX, IDC_IMG_HEIGHT, height_);
    DDX_Text(pDX, IDC_IMG_HSPACE, hspace_);
    DDX_Text(pDX, IDC_IMG_VSPACE, vspace_);
    DDX_Text(pDX, IDC_IMG_BORDER, border_);
    DDX_Check(pDX, IDC_IMG_BORDER_ON, borderOn_);
    DDX_Check(pDX, IDC_IMG_TITLE_FROM_ALT, titleFromAlt_);
    DDX_Check(pDX, IDC_IMG_FLOAT_LEFT, floatLeft_);
    DDX_Check(pDX, IDC_IMG_FLOAT_RIGHT, floatRight_);
    DDX_CBIndex(pDX, IDC_IMG_ALIGN, align_);
}

const MessageMap* CZelObjPropPageImg::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_IMG_SRC, &CZelObjPropPageImg::OnChangeSrc},
        {EN_CHANGE, IDC_IMG_ALT, &CZelObjPropPageImg::OnChangeAlt},
        {EN_CHANGE, IDC_IMG_WIDTH, &CZelObjPropPageImg::OnChangeWidth},
        {EN_CHANGE, IDC_IMG_HEIGHT, &CZelObjPropPageImg::OnChangeHeight},
        {EN_CHANGE, IDC_IMG_HSPACE, &CZelObjPropPageImg::OnChangeHspace},
        {EN_CHANGE, IDC_IMG_VSPACE, &CZelObjPropPageImg::OnChangeVspace},
        {EN_CHANGE, IDC_IMG_BORDER, &CZelObjPropPageImg::OnChangeBorder},
        {BN_CLICKED, IDC_IMG_TITLE_FROM_ALT, &CZelObjPropPageImg::OnTitleFromAlt},
        {CBN_SELCHANGE, IDC_IMG_ALIGN, &CZelObjPropPageImg::OnSelchangeAlign},
        {BN_CLICKED, IDC_IMG_FLOAT_LEFT, &CZelObjPropPageImg::OnFloatLeft},
        {BN_CLICKED, IDC_IMG_FLOAT_RIGHT, &CZelObjPropPageImg::OnFloatRight},
        {BN_CLICKED, IDC_IMG_BORDER_ON, &CZelObjPropPageImg::OnBorderOn},
        {BN_CLICKED, IDC_IMG_RESET_SIZE, &CZelObjPropPageImg::OnResetSize},
        {BN_CLICKED, IDC_IMG_NATURAL_SIZE, &CZelObjPropPageImg::OnNaturalSize},
        {BN_CLICKED, IDC_IMG_BROWSE, &CZelObjPropPageImg::OnBrowse},
        {WM_DROPFILES, &CZelObjPropPageImg::OnDropFiles},
    });
    return &map;
}

// --- Filling -----------------------------------------------------------------

BOOL CZelObjPropPageImg::initPage() {
    CZelPropPage::initPage();
    // Both flow bitmaps are loaded once and swapped by showFlow.
    flowLeft_.LoadBitmap(IDB_IMG_FLOW_LEFT);
    flowRight_.LoadBitmap(IDB_IMG_FLOW_RIGHT);
    // Spins are limited to the same range rangeError enforces.
    for (const NumberField& f : kNumbers)
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(f.spin)))
            spin->SetRange32(f.minimum, kMaxNumber);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IMG_ALIGN))) {
        // The combo is refilled from kAlignEntries so its indices match that table.
        combo->ResetContent();
        for (const AlignEntry& e : kAlignEntries) {
            CString text;
            text.LoadString(e.text);
            combo->AddString(text);
        }
    }
    // Without an element the fields stay empty and initialised_ stays false, so no handler records
    // a change.
    if (!element_)
        return TRUE;

    src_ = element_->getAttribute(L"SRC");
    alt_ = element_->getAttribute(L"ALT");
    border_ = element_->getAttribute(L"BORDER");
    // The border box is checked only for a BORDER whose leading number is above 0; BORDER="0" or
    // no BORDER leaves it clear.
    borderOn_ = !border_.IsEmpty() && leadingNumber(border_) > 0 ? BST_CHECKED : BST_UNCHECKED;

    bool titleOption = options() && options()->getFlag(OptionKey::kImageTitleFromAlt, false);
    titleFromAlt_ = BST_UNCHECKED;
    // With the option on and TITLE defined, the box starts checked when TITLE is absent or equal
    // to ALT, so a TITLE that differs from ALT is not overwritten by apply unless the user checks
    // the box.
    if (titleOption && isAttrDefined(L"TITLE")) {
        bool noTitle = element_->getAttributeNode(L"TITLE") == nullptr;
        if (noTitle || element_->getAttribute(L"TITLE") == alt_.str())
            titleFromAlt_ = BST_CHECKED;
    }
    width_ = element_->getAttribute(L"WIDTH");
    height_ = element_->getAttribute(L"HEIGHT");
    hspace_ = element_->getAttribute(L"HSPACE");
    vspace_ = element_->getAttribute(L"VSPACE");

    CString align(element_->getAttribute(L"ALIGN"));
    align_ = 0;
    // Starts at 1 because entry 0 has no value; an ALIGN not in the table, such as "center", shows
    // as entry 0.
    for (int i = 1; i < static_cast<int>(std::size(kAlignEntries)); ++i)
        if (align.CompareNoCase(kAlignEntries[i].value) == 0)
            align_ = i;
    floatLeft_ = align_ == kAlignLeft ? BST_CHECKED : BST_UNCHECKED;
    floatRight_ = align_ == kAlignRight ? BST_CHECKED : BST_UNCHECKED;
    // Pushes every member into its control; initialised_ is still false, so the resulting change
    // notifications set no flags.
    UpdateData(FALSE);
    showFlow(align_);

    enableIfDefined(IDC_IMG_SRC, L"SRC");
    enableIfDefined(IDC_IMG_BROWSE, L"SRC");
    enableIfDefined(IDC_IMG_ALT, L"ALT");
    enableIfDefined(IDC_IMG_ALIGN, L"ALIGN");
    enableIfDefined(IDC_IMG_FLOAT_LEFT, L"ALIGN");
    enableIfDefined(IDC_IMG_FLOAT_RIGHT, L"ALIGN");
    // BORDER is left out here because enableBorderWidth decides that field from the border box.
    for (int i = 0; i < kBorderField; ++i) {
        enableIfDefined(kNumbers[i].edit, kNumbers[i].attribute);
        enableIfDefined(kNumbers[i].spin, kNumbers[i].attribute);
    }
    // Reset size and natural size change both WIDTH and HEIGHT, so they need both defined.
    bool sizeDefined = isAttrDefined(ElementKind::IMG, L"WIDTH") && isAttrDefined(ElementKind::IMG, L"HEIGHT");
    enableControl(IDC_IMG_RESET_SIZE, sizeDefined);
    enableControl(IDC_IMG_NATURAL_SIZE, sizeDefined);
    // These boxes are checked against the document type only while still enabled.
    if (CWnd* box = GetDlgItem(IDC_IMG_BORDER_ON); box && box->IsWindowEnabled())
        enableIfDefined(IDC_IMG_BORDER_ON, L"BORDER");
    if (CWnd* box = GetDlgItem(IDC_IMG_TITLE_FROM_ALT); box && box->IsWindowEnabled())
        enableIfDefined(IDC_IMG_TITLE_FROM_ALT, L"TITLE");
    // The title box is hidden when the option engine exists and the option is off.
    if (options() && !titleOption)
        showControl(IDC_IMG_TITLE_FROM_ALT, false);
    enableBorderWidth();
    enableCommonButtons();

    initialised_ = true;
    // Drops are accepted only now, after initialised_ is set.
    DragAcceptFiles(TRUE);
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageImg::enableBorderWidth() {
    // The border field and its spin go off with the box; with it on, the document type may still
    // disable them.
    bool on = IsDlgButtonChecked(IDC_IMG_BORDER_ON) == BST_CHECKED;
    enableControl(IDC_IMG_BORDER, on);
    enableControl(IDC_IMG_BORDER_SPIN, on);
    if (!on)
        return;
    enableIfDefined(IDC_IMG_BORDER, L"BORDER");
    enableIfDefined(IDC_IMG_BORDER_SPIN, L"BORDER");
}

void CZelObjPropPageImg::showFlow(int index) {
    auto* picture = dynamic_cast<CStatic*>(GetDlgItem(IDC_IMG_FLOW));
    if (!picture)
        return;
    // Only left and right have a picture; any other index hides it.
    if (index != kAlignLeft && index != kAlignRight) {
        picture->ShowWindow(SW_HIDE);
        return;
    }
    picture->SetBitmap(index == kAlignLeft ? flowLeft_ : flowRight_);
    picture->ShowWindow(SW_SHOW);
}

// --- Changes -----------------------------------------------------------------

void CZelObjPropPageImg::changed(bool& flag) {
    // Ignores notifications raised while initPage fills the controls.
    if (!initialised_)
        return;
    SetModified();
    flag = true;
}

void CZelObjPropPageImg::OnChangeSrc() { changed(srcChanged_); }
void CZelObjPropPageImg::OnChangeAlt() { changed(altChanged_); }
void CZelObjPropPageImg::OnChangeWidth() { changed(widthChanged_); }
void CZelObjPropPageImg::OnChangeHeight() { changed(heightChanged_); }
void CZelObjPropPageImg::OnChangeHspace() { changed(hspaceChanged_); }
void CZelObjPropPageImg::OnChangeVspace() { changed(vspaceChanged_); }
void CZelObjPropPageImg::OnChangeBorder() { changed(borderChanged_); }

// The title box has no flag: OnApply reads its state each time.
void CZelObjPropPageImg::OnTitleFromAlt() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageImg::OnSelchangeAlign() {
    if (!initialised_)
        return;
    auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IMG_ALIGN));
    // A missing combo counts as index 0.
    int index = combo ? combo->GetCurSel() : 0;
    CheckDlgButton(IDC_IMG_FLOAT_LEFT, index == kAlignLeft ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(IDC_IMG_FLOAT_RIGHT, index == kAlignRight ? BST_CHECKED : BST_UNCHECKED);
    showFlow(index);
    changed(alignChanged_);
}

void CZelObjPropPageImg::OnFloatLeft() {
    if (!initialised_)
        return;
    bool on = IsDlgButtonChecked(IDC_IMG_FLOAT_LEFT) == BST_CHECKED;
    // Unchecking a float box means no ALIGN (index 0), not the former alignment; checking one
    // clears the other box.
    int index = on ? kAlignLeft : 0;
    if (on)
        CheckDlgButton(IDC_IMG_FLOAT_RIGHT, BST_UNCHECKED);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IMG_ALIGN)))
        combo->SetCurSel(index);
    showFlow(index);
    changed(alignChanged_);
}

void CZelObjPropPageImg::OnFloatRight() {
    if (!initialised_)
        return;
    bool on = IsDlgButtonChecked(IDC_IMG_FLOAT_RIGHT) == BST_CHECKED;
    int index = on ? kAlignRight : 0;
    if (on)
        CheckDlgButton(IDC_IMG_FLOAT_LEFT, BST_UNCHECKED);
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_IMG_ALIGN)))
        combo->SetCurSel(index);
    showFlow(index);
    changed(alignChanged_);
}

void CZelObjPropPageImg::OnBorderOn() {
    if (!initialised_)
        return;
    if (IsDlgButtonChecked(IDC_IMG_BORDER_ON) == BST_CHECKED) {
        CString width;
        GetDlgItemText(IDC_IMG_BORDER, width);
        // Turning the border on with an empty or non-positive width puts in 2, so the checked box
        // does not write a zero border.
        if (width.IsEmpty() || leadingNumber(width) <= 0)
            SetDlgItemText(IDC_IMG_BORDER, L"2");
    }
    enableBorderWidth();
    changed(borderChanged_);
}

void CZelObjPropPageImg::OnResetSize() {
    if (!initialised_)
        return;
    // Both fields are emptied and flagged so apply writes them.
    SetDlgItemText(IDC_IMG_WIDTH, L"");
    SetDlgItemText(IDC_IMG_HEIGHT, L"");
    changed(widthChanged_);
    changed(heightChanged_);
}

void CZelObjPropPageImg::OnNaturalSize() {
    if (!initialised_)
        return;
    CString src;
    GetDlgItemText(IDC_IMG_SRC, src);
    witImage image;
    bool read = false;
    // With an adapter, SRC is resolved against the document locations to a local path; without
    // one, the text is read directly after strip_file_colon.
    if (CZelCoreAdapterIF* a = adapter()) {
        CZelAdapterFileIF* files = getAdapterFiles(a);
        if (files) {
            CString location = files->getDocumentLocation(0);
            BasePropertyIF* prop =
                SIFUtil::getPropertyIF(files->getSite(), src, location, files->getDocumentLocation(1), this);
            if (prop) {
                CString path = prop->getPath();
                prop->release();
                read = !path.IsEmpty() && image.read(path);
            }
        }
    } else {
        read = image.read(strip_file_colon(src));
    }
    if (!read)
        return;  // an image that cannot be decoded leaves the size as it is
    CString text;
    // A negative dimension leaves that field as it is, though both fields are still flagged.
    if (image.width() >= 0) {
        text.Format(L"%d", image.width());
        SetDlgItemText(IDC_IMG_WIDTH, text);
    }
    if (image.height() >= 0) {
        text.Format(L"%d", image.height());
        SetDlgItemText(IDC_IMG_HEIGHT, text);
    }
    changed(widthChanged_);
    changed(heightChanged_);
}

void CZelObjPropPageImg::takeSource(const CString& chosen) {
    // The chosen path is normalised and resolved through the site; when convertImageFormat gives
    // back a converted image its address is used, otherwise the normalised path.
    CString result = chosen;
    zel::sheet::normalizeFilePath(result);
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    SiteIF* site = files ? files->getSite() : nullptr;
    CString location = files ? files->getDocumentLocation(0) : CString();
    CString location2 = files ? files->getDocumentLocation(1) : CString();
    CString source = result;
    // Each property obtained here is released after use.
    if (BasePropertyIF* prop = SIFUtil::getPropertyIF(site, result, location, location2, this)) {
        if (BasePropertyIF* converted = CZelElemFunc::convertImageFormat(site, prop, false, CString())) {
            source = converted->getAddress();
            converted->release();
        }
        prop->release();
    }
    SetDlgItemText(IDC_IMG_SRC, source);
    changed(srcChanged_);
}

void CZelObjPropPageImg::OnBrowse() {
    if (!initialised_)
        return;
    CString src;
    GetDlgItemText(IDC_IMG_SRC, src);
    CZelCoreAdapterIF* a = adapter();
    CZelAdapterFileIF* files = getAdapterFiles(a);
    CString current;
    if (files) {
        // The current source resolved to a path seeds the chooser; one that does not resolve
        // leaves it empty.
        BasePropertyIF* prop = SIFUtil::getPropertyIF(files->getSite(), src, files->getDocumentLocation(0),
                                                      files->getDocumentLocation(1), this);
        if (prop) {
            current = prop->getPath();
            prop->release();
        }
    }
    CString result;
    // The image menu is used when its button exists; otherwise the host's file chooser.
    if (CWnd* button = GetDlgItem(IDC_IMG_BROWSE)) {
        CZelFileSelectUtil chooser(a);
        if (!chooser.selectImageMenu(button, result, current, 0, this))
            result.Empty();
    } else if (files) {
        files->chooseFile(result, kChooseImage, files->getSite(), files->getDocumentLocation(1), CString(),
                          CString(), this);
    }
    if (result.IsEmpty())
        return;  // a declined menu leaves the source as it is
    takeSource(result);
}

void CZelObjPropPageImg::OnDropFiles(HDROP drop) {
    if (!initialised_)
        return;
    CString dropped;
    // An empty result from readDroppedFile changes nothing.
    zel::sheet::readDroppedFile(drop, dropped);
    if (!dropped.IsEmpty())
        takeSource(dropped);
}

void CZelObjPropPageImg::afterCommonButton(int which) {
    // Only common button 0, with an adapter, refreshes the style indicators.
    if (which != 0 || !adapter())
        return;
    for (CZelStyleStatic& indicator : styles_)
        indicator.UpdateStatus();
}

// --- Apply -------------------------------------------------------------------

BOOL CZelObjPropPageImg::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    // Reads every control into its member before checking; a failed check returns FALSE so the
    // sheet stays open on that field.
    UpdateData(TRUE);
    const CString* texts[] = {&width_, &height_, &hspace_, &vspace_, &border_};
    for (size_t i = 0; i < std::size(kNumbers); ++i) {
        // A disabled field is one the user cannot correct and apply does
        // not write: an odd value the page already had there must not keep
        // the sheet from closing.
        CWnd* field = GetDlgItem(kNumbers[i].edit);
        if (field && !field->IsWindowEnabled())
            continue;
        // Fields are checked in kNumbers order and the first bad one stops apply; WIDTH "0" shows
        // the range 1 to 9999.
        int minimum = rangeError(*texts[i], kNumbers[i].minimum);
        if (minimum < 0)
            continue;
        CString message;
        message.Format(IDS_NUMBER_RANGE, minimum, kMaxNumber);
        zel::afxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        if (field)
            GotoDlgCtrl(field);
        return FALSE;
    }
    // With the warning option on, an empty ALT asks for confirmation; No returns to the ALT field
    // before anything is written.
    if (options() && options()->getFlag(OptionKey::kImageAltWarning, false) && alt_.IsEmpty()) {
        if (zel::afxMessageBox(IDS_IMG_NO_ALT_CONFIRM, MB_YESNO | MB_ICONWARNING, 0) == IDNO) {
            if (CWnd* field = GetDlgItem(IDC_IMG_ALT))
                GotoDlgCtrl(field);
            return FALSE;
        }
    }

    // Each flagged attribute is written once and its flag cleared after the write.
    if (srcChanged_) {
        writeAttr(L"SRC", src_.str());
        srcChanged_ = false;
    }
    if (altChanged_) {
        writeAttr(L"ALT", alt_.str());
        altChanged_ = false;
    }
    if (widthChanged_) {
        setIntAttr(L"WIDTH", width_.str());
        widthChanged_ = false;
    }
    if (heightChanged_) {
        setIntAttr(L"HEIGHT", height_.str());
        heightChanged_ = false;
    }
    if (alignChanged_) {
        // Index 0, or one outside the table, removes ALIGN.
        if (align_ <= 0 || align_ >= static_cast<int>(std::size(kAlignEntries)))
            removeAttr(L"ALIGN");
        else
            setAttr(L"ALIGN", kAlignEntries[align_].value);
        alignChanged_ = false;
    }
    if (borderChanged_) {
        // An unchecked box writes BORDER="0" instead of removing it; a checked one passes the
        // width text to setOrRemoveAttr.
        if (borderOn_ == BST_CHECKED)
            DomUtBaseCore::setOrRemoveAttr(element_, L"BORDER", border_.str());
        else
            setAttr(L"BORDER", L"0");
        borderChanged_ = false;
    }
    if (hspaceChanged_) {
        DomUtBaseCore::setOrRemoveAttr(element_, L"HSPACE", hspace_.str());
        hspaceChanged_ = false;
    }
    if (vspaceChanged_) {
        writeAttr(L"VSPACE", vspace_.str());
        vspaceChanged_ = false;
    }
    // TITLE follows ALT on every apply while the box is checked, whether or not ALT changed.
    if (titleFromAlt_ == BST_CHECKED)
        writeAttr(L"TITLE", alt_.str());
    return CZelPropPage::OnApply();
}
