/*
 * Edits an APPLET's code, code base, archive, alternative text, size, spacing and alignment; the
 * MayScript subclass adds a MAYSCRIPT check box. initPage reads the attributes into CString
 * members, passes each control to enableIfDefined with its attribute, shows the values through
 * UpdateData and only then sets initialised_, so SetModified follows only later edits. Alignment
 * lives in AlignGroup, whose changed flag decides whether ALIGN is written; the other attributes
 * are written on every apply. Five style indicators are bound after initialisation and bound again
 * after common button 0.
 */
#include "pages/html/objects/ObjPropPageApplet.h"

#include "framework/SheetServices.h"
#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelTktUtil.h"
#include "resources/ids/objects.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

namespace {
struct Indicator {
    int id;
    const wchar_t* attribute;
};
// Pairs each style indicator control with its attribute. Index i also selects styles_[i], so these
// five entries must match the five of styles_.
constexpr Indicator kIndicators[] = {{IDC_APPLET_STYLE_ALIGN, L"ALIGN"},   {IDC_APPLET_STYLE_WIDTH, L"WIDTH"},
                                     {IDC_APPLET_STYLE_HEIGHT, L"HEIGHT"}, {IDC_APPLET_STYLE_HSPACE, L"HSPACE"},
                                     {IDC_APPLET_STYLE_VSPACE, L"VSPACE"}};
/// The file kinds of the host's file classification a drop fills in.
constexpr int kClassFolder = 14, kClassFile = 4;
}  // namespace

// A zero templateId selects the plain applet template; the subclasses pass their own.
CZelObjPropPageApplet::CZelObjPropPageApplet(Element* el, UINT templateId)
    : CZelElementPropPage(templateId ? templateId : IDD_OBJPROP_APPLET, el),
      align_(IDC_OBJ_ALIGN, IDC_OBJ_FLOAT_LEFT, IDC_OBJ_FLOAT_RIGHT, IDC_OBJ_FLOW) {}

void CZelObjPropPageApplet::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_APPLET_CODE, code_);
    DDX_Text(pDX, IDC_APPLET_CODEBASE, codebase_);
    DDX_Text(pDX, IDC_APPLET_ALT, alt_);
    DDX_Text(pDX, IDC_OBJ_WIDTH, width_);
    DDX_Text(pDX, IDC_OBJ_HEIGHT, height_);
    DDX_Text(pDX, IDC_OBJ_HSPACE, hspace_);
    DDX_Text(pDX, IDC_OBJ_VSPACE, vspace_);
    DDX_Text(pDX, IDC_APPLET_ARCHIVE, archive_);
}

// Every text field shares OnChange, which enables Apply only after initialisation. The alignment
// controls go to AlignGroup through OnAlign, OnLeft and OnRight.
const MessageMap* CZelObjPropPageApplet::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_APPLET_CODE, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_APPLET_CODEBASE, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_APPLET_ALT, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_APPLET_ARCHIVE, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_OBJ_WIDTH, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_OBJ_HEIGHT, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_OBJ_HSPACE, &CZelObjPropPageApplet::OnChange},
        {EN_CHANGE, IDC_OBJ_VSPACE, &CZelObjPropPageApplet::OnChange},
        {BN_CLICKED, IDC_OBJ_CLEAR_SIZE, &CZelObjPropPageApplet::OnClearSize},
        {CBN_SELCHANGE, IDC_OBJ_ALIGN, &CZelObjPropPageApplet::OnAlign},
        {BN_CLICKED, IDC_OBJ_FLOAT_LEFT, &CZelObjPropPageApplet::OnLeft},
        {BN_CLICKED, IDC_OBJ_FLOAT_RIGHT, &CZelObjPropPageApplet::OnRight},
    });
    return &map;
}

BOOL CZelObjPropPageApplet::initPage() {
    CZelPropPage::initPage();
    DragAcceptFiles(TRUE);
    for (int id : {IDC_OBJ_WIDTH_SPIN, IDC_OBJ_HEIGHT_SPIN, IDC_OBJ_HSPACE_SPIN, IDC_OBJ_VSPACE_SPIN})
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(0, 9999);
    align_.init(*this);
    // The list must be filled by init before load selects an index in it.
    align_.load(*this, element_);
    if (element_) {
        code_ = element_->getAttribute(L"CODE");
        codebase_ = element_->getAttribute(L"CODEBASE");
        alt_ = element_->getAttribute(L"ALT");
        width_ = element_->getAttribute(L"WIDTH");
        height_ = element_->getAttribute(L"HEIGHT");
        hspace_ = element_->getAttribute(L"HSPACE");
        vspace_ = element_->getAttribute(L"VSPACE");
        archive_ = element_->getAttribute(L"ARCHIVE");
    }
    enableIfDefined(IDC_APPLET_CODE, L"CODE");
    enableIfDefined(IDC_APPLET_CODEBASE, L"CODEBASE");
    enableIfDefined(IDC_APPLET_ARCHIVE, L"ARCHIVE");
    enableIfDefined(IDC_APPLET_ALT, L"ALT");
    for (int id : {IDC_OBJ_ALIGN, IDC_OBJ_FLOAT_LEFT, IDC_OBJ_FLOAT_RIGHT})
        enableIfDefined(id, L"ALIGN");
    for (int id : {IDC_OBJ_WIDTH, IDC_OBJ_WIDTH_SPIN})
        enableIfDefined(id, L"WIDTH");
    for (int id : {IDC_OBJ_HEIGHT, IDC_OBJ_HEIGHT_SPIN})
        enableIfDefined(id, L"HEIGHT");
    for (int id : {IDC_OBJ_HSPACE, IDC_OBJ_HSPACE_SPIN})
        enableIfDefined(id, L"HSPACE");
    for (int id : {IDC_OBJ_VSPACE, IDC_OBJ_VSPACE_SPIN})
        enableIfDefined(id, L"VSPACE");
    // The clear-size button is tested against HEIGHT only when the WIDTH test returned true.
    if (enableIfDefined(IDC_OBJ_CLEAR_SIZE, L"WIDTH"))
        enableIfDefined(IDC_OBJ_CLEAR_SIZE, L"HEIGHT");
    enableCommonButtons();
    UpdateData(FALSE);
    // Reset so that ALIGN is written only after the user changes the alignment.
    align_.changed = false;
    // Set after UpdateData so that the EN_CHANGE from filling the fields does not mark the page
    // modified.
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageApplet::modified() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageApplet::OnChange() { modified(); }

// Ignored before initialisation. Both size fields are emptied, so on apply setIntAttr receives
// empty texts.
void CZelObjPropPageApplet::OnClearSize() {
    if (!initialised_)
        return;
    SetDlgItemText(IDC_OBJ_WIDTH, L"");
    SetDlgItemText(IDC_OBJ_HEIGHT, L"");
    SetModified();
}

// Only common button 0 rebinds the indicators; other buttons change nothing here.
void CZelObjPropPageApplet::afterCommonButton(int which) {
    if (which != 0)
        return;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
}

// The path is read before the initialisation test, and a drop before initialisation or with no
// path does nothing. Kinds other than folder and class file are ignored.
void CZelObjPropPageApplet::OnDropFiles(HDROP drop) {
    CString path;
    zel::sheet::readDroppedFile(drop, path);
    if (!initialised_ || path.IsEmpty())
        return;
    // A folder is where the classes are; a class file is the applet itself.
    switch (CZelTktUtil::whatKindOfFile(path, false)) {
    case kClassFolder:
        SetDlgItemText(IDC_APPLET_CODEBASE, path);
        SetModified();
        break;
    case kClassFile:
        SetDlgItemText(IDC_APPLET_CODE, path);
        SetModified();
        break;
    default:
        break;
    }
}

// UpdateData(TRUE) first copies the fields into the members read below. ALIGN is written only
// after an alignment change. Every other attribute is written on each apply, with the numbers
// going through setIntAttr.
BOOL CZelObjPropPageApplet::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (align_.changed) {
        writeAttr(L"ALIGN", align_.value(*this));
        align_.changed = false;
    }
    writeAttr(L"CODE", code_.str());
    writeAttr(L"CODEBASE", codebase_.str());
    writeAttr(L"ALT", alt_.str());
    setIntAttr(L"WIDTH", width_.str());
    setIntAttr(L"HEIGHT", height_.str());
    setIntAttr(L"VSPACE", vspace_.str());
    setIntAttr(L"HSPACE", hspace_.str());
    writeAttr(L"ARCHIVE", archive_.str());
    return CZelPropPage::OnApply();
}

CZelObjPropPageAppletMayScript::CZelObjPropPageAppletMayScript(Element* el, UINT templateId, int checkId)
    : CZelObjPropPageApplet(el, templateId), checkId_(checkId) {}

// The base fills everything first. The box then shows whether MAYSCRIPT exists, whatever its
// value.
BOOL CZelObjPropPageAppletMayScript::initPage() {
    CZelObjPropPageApplet::initPage();
    bool on = element_ && Zelopp::eDom::IsAttrExist(element_, L"MAYSCRIPT");
    CheckDlgButton(checkId_, on ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

// A click on the box is consumed, and it enables Apply only after initialisation.
bool CZelObjPropPageAppletMayScript::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_COMMAND && m.code == BN_CLICKED && m.id == checkId_) {
        if (initialised_)
            SetModified();
        return true;
    }
    return CZelObjPropPageApplet::OnUnhandledMessage(m);
}

// MAYSCRIPT changes only when the box differs from the element: it is removed when the box is
// unchecked and added as a boolean attribute when checked. This happens before the base writes the
// other attributes.
BOOL CZelObjPropPageAppletMayScript::OnApply() {
    if (element_) {
        bool on = IsDlgButtonChecked(checkId_) == BST_CHECKED;
        bool has = Zelopp::eDom::IsAttrExist(element_, L"MAYSCRIPT");
        if (has && !on)
            Zelopp::eDom::RemoveAttr(element_, L"MAYSCRIPT");
        else if (!has && on)
            Zelopp::eDom::SetBoolAttr(element_, L"MAYSCRIPT");
    }
    return CZelObjPropPageApplet::OnApply();
}

CZelObjPropPageAppletQuillon::CZelObjPropPageAppletQuillon(Element* el)
    : CZelObjPropPageAppletMayScript(el, IDD_OBJPROP_APPLET_QUILLON, IDC_APPLET_MAYSCRIPT_Q) {}

CHtmAppletMSPage::CHtmAppletMSPage(Element* el)
    : CZelObjPropPageAppletMayScript(el, IDD_OBJPROP_APPLET_MS, IDC_APPLET_MAYSCRIPT) {}
