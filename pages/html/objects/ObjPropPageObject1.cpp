/*
 * Edits an OBJECT element's attributes in one property page. initPage fills the TYPE and CODETYPE
 * lists from mimeTypes, reads each attribute into a CString, derives the border check box from
 * BORDER and enables controls by attribute. It sets initialised_ only at the end, so notifications
 * raised during loading are ignored. USEMAP is hidden but still read and written back, so its
 * value survives an apply. BORDER is tracked separately: borderChanged_ records that the user
 * touched the box or the value, and OnApply writes BORDER only when that touch leaves a result
 * that differs from the document.
 */
#include "pages/html/objects/ObjPropPageObject1.h"

#include <cwchar>

#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/objects.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

namespace {
struct Indicator {
    int id;
    const wchar_t* attribute;
};
constexpr Indicator kIndicators[] = {{IDC_OBJECT_STYLE_ALIGN, L"ALIGN"},   {IDC_OBJECT_STYLE_BORDER, L"BORDER"},
                                     {IDC_OBJECT_STYLE_WIDTH, L"WIDTH"},   {IDC_OBJECT_STYLE_HEIGHT, L"HEIGHT"},
                                     {IDC_OBJECT_STYLE_HSPACE, L"HSPACE"}, {IDC_OBJECT_STYLE_VSPACE, L"VSPACE"}};
}  // namespace

// Built on the first call and returned by reference; the order here is the order in which the
// lists show the types.
const std::vector<const wchar_t*>& CZelObjPropPageObject1::mimeTypes() {
    static const std::vector<const wchar_t*> types = {
        L"application/x-shockwave-flash", L"application/pdf", L"application/java", L"audio/mpeg", L"audio/wav",
        L"image/svg+xml", L"text/html", L"video/mp4", L"video/mpeg", L"video/quicktime"};
    return types;
}

CZelObjPropPageObject1::CZelObjPropPageObject1(Element* el)
    : CZelElementPropPage(IDD_OBJPROP_OBJECT1, el),
      align_(IDC_OBJ_ALIGN, IDC_OBJ_FLOAT_LEFT, IDC_OBJ_FLOAT_RIGHT, IDC_OBJ_FLOW) {}

void CZelObjPropPageObject1::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_OBJECT_CLASSID, classid_);
    DDX_Text(pDX, IDC_OBJECT_CODEBASE, codebase_);
    DDX_Text(pDX, IDC_OBJECT_DATA, data_);
    DDX_Text(pDX, IDC_OBJECT_USEMAP, usemap_);
    DDX_Text(pDX, IDC_OBJECT_STANDBY, standby_);
    DDX_Text(pDX, IDC_OBJECT_ARCHIVE, archive_);
    DDX_CBString(pDX, IDC_OBJECT_TYPE, type_);
    DDX_CBString(pDX, IDC_OBJECT_CODETYPE, codetype_);
    DDX_Check(pDX, IDC_OBJECT_BORDER_ON, borderOn_);
    DDX_Text(pDX, IDC_OBJECT_BORDER, border_);
    DDX_Text(pDX, IDC_OBJ_WIDTH, width_);
    DDX_Text(pDX, IDC_OBJ_HEIGHT, height_);
    DDX_Text(pDX, IDC_OBJ_HSPACE, hspace_);
    DDX_Text(pDX, IDC_OBJ_VSPACE, vspace_);
}

const MessageMap* CZelObjPropPageObject1::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_OBJECT_BORDER, &CZelObjPropPageObject1::OnBorderText},
        {EN_CHANGE, IDC_OBJECT_CLASSID, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJECT_CODEBASE, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJECT_USEMAP, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJECT_DATA, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJ_HEIGHT, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJ_HSPACE, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJ_VSPACE, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJ_WIDTH, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJECT_ARCHIVE, &CZelObjPropPageObject1::OnChange},
        {EN_CHANGE, IDC_OBJECT_STANDBY, &CZelObjPropPageObject1::OnChange},
        {CBN_EDITCHANGE, IDC_OBJECT_TYPE, &CZelObjPropPageObject1::OnChange},
        {CBN_SELCHANGE, IDC_OBJECT_TYPE, &CZelObjPropPageObject1::OnChange},
        {CBN_EDITCHANGE, IDC_OBJECT_CODETYPE, &CZelObjPropPageObject1::OnChange},
        {CBN_SELCHANGE, IDC_OBJECT_CODETYPE, &CZelObjPropPageObject1::OnChange},
        {BN_CLICKED, IDC_OBJECT_BORDER_ON, &CZelObjPropPageObject1::OnBorder},
        {BN_CLICKED, IDC_OBJ_CLEAR_SIZE, &CZelObjPropPageObject1::OnClearSize},
        {CBN_SELCHANGE, IDC_OBJ_ALIGN, &CZelObjPropPageObject1::OnAlign},
        {BN_CLICKED, IDC_OBJ_FLOAT_LEFT, &CZelObjPropPageObject1::OnLeft},
        {BN_CLICKED, IDC_OBJ_FLOAT_RIGHT, &CZelObjPropPageObject1::OnRight},
    });
    return &map;
}

BOOL CZelObjPropPageObject1::initPage() {
    CZelPropPage::initPage();
    // The image map of an OBJECT is edited elsewhere; its value is kept.
    showControl(IDC_OBJECT_USEMAP_LABEL, false);
    showControl(IDC_OBJECT_USEMAP, false);
    enableControl(IDC_OBJECT_USEMAP_LABEL, false);
    enableControl(IDC_OBJECT_USEMAP, false);
    // Both lists get the same types; DDX_CBString later shows the loaded TYPE and CODETYPE text in
    // them.
    for (int id : {IDC_OBJECT_TYPE, IDC_OBJECT_CODETYPE})
        if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(id)))
            for (const wchar_t* type : mimeTypes())
                combo->AddString(type);
    for (int id : {IDC_OBJECT_BORDER_SPIN, IDC_OBJ_WIDTH_SPIN, IDC_OBJ_HEIGHT_SPIN, IDC_OBJ_HSPACE_SPIN,
                   IDC_OBJ_VSPACE_SPIN})
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(0, 9999);
    align_.init(*this);
    align_.load(*this, element_);
    if (element_) {
        classid_ = element_->getAttribute(L"CLASSID");
        codebase_ = element_->getAttribute(L"CODEBASE");
        data_ = element_->getAttribute(L"DATA");
        usemap_ = element_->getAttribute(L"USEMAP");
        standby_ = element_->getAttribute(L"STANDBY");
        archive_ = element_->getAttribute(L"ARCHIVE");
        type_ = element_->getAttribute(L"TYPE");
        codetype_ = element_->getAttribute(L"CODETYPE");
        border_ = element_->getAttribute(L"BORDER");
        width_ = element_->getAttribute(L"WIDTH");
        height_ = element_->getAttribute(L"HEIGHT");
        hspace_ = element_->getAttribute(L"HSPACE");
        vspace_ = element_->getAttribute(L"VSPACE");
    }
    // Any non-empty BORDER checks the box, "0" included: BORDER="0" loads as box on with value 0.
    borderOn_ = border_.IsEmpty() ? 0 : 1;
    // For ActiveX or DTC objects the class id edit is disabled outright rather than through
    // enableIfDefined.
    bool control = element_ && (element_->isActiveX() || element_->isDTC());
    if (control)
        enableControl(IDC_OBJECT_CLASSID, false);
    else
        enableIfDefined(IDC_OBJECT_CLASSID, L"CLASSID");
    enableIfDefined(IDC_OBJECT_CODEBASE, L"CODEBASE");
    enableIfDefined(IDC_OBJECT_CODETYPE, L"CODETYPE");
    enableIfDefined(IDC_OBJECT_TYPE, L"TYPE");
    enableIfDefined(IDC_OBJECT_ARCHIVE, L"ARCHIVE");
    enableIfDefined(IDC_OBJECT_STANDBY, L"STANDBY");
    enableIfDefined(IDC_OBJECT_DATA, L"DATA");
    // The border edit and spin need both enableIfDefined's result for BORDER and a checked box.
    bool border = enableIfDefined(IDC_OBJECT_BORDER_ON, L"BORDER");
    enableControl(IDC_OBJECT_BORDER, border && borderOn_);
    enableControl(IDC_OBJECT_BORDER_SPIN, border && borderOn_);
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
    // Clearing the size needs both WIDTH and HEIGHT to be defined for OBJECT; if either is
    // missing, the button is disabled.
    enableControl(IDC_OBJ_CLEAR_SIZE,
                  isAttrDefined(ElementKind::OBJECT, L"WIDTH") && isAttrDefined(ElementKind::OBJECT, L"HEIGHT"));
    enableCommonButtons();
    UpdateData(FALSE);
    // Loading the alignment is not an edit.
    align_.changed = false;
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

// Marks the page modified only after initPage has filled the controls.
void CZelObjPropPageObject1::OnChange() {
    if (initialised_)
        SetModified();
}

// Only common button 0 rebinds the six style indicators.
void CZelObjPropPageObject1::afterCommonButton(int which) {
    if (which != 0)
        return;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
}

// Typing in the border edit after loading marks BORDER as touched, even if the text ends up as it
// was; OnApply sorts that out.
void CZelObjPropPageObject1::OnBorderText() {
    if (!initialised_)
        return;
    borderChanged_ = true;
    SetModified();
}

void CZelObjPropPageObject1::OnBorder() {
    // UpdateData(TRUE) comes first so that borderOn_ holds the box's new state before it is
    // tested.
    UpdateData(TRUE);
    if (initialised_)
        borderChanged_ = true;
    // Turning the box on with an empty or non-positive value puts 1 in: "", "0", "-3" and "abc"
    // all become "1", while "4" stays.
    if (borderOn_ && (border_.IsEmpty() || std::wcstol(border_.GetString(), nullptr, 10) <= 0))
        border_ = L"1";
    // With the box off, the edit and spin are disabled but keep their text, which OnApply does not
    // write.
    enableControl(IDC_OBJECT_BORDER, borderOn_ != 0);
    enableControl(IDC_OBJECT_BORDER_SPIN, borderOn_ != 0);
    UpdateData(FALSE);
    OnChange();
}

// Empties both edits; the empty strings reach setIntAttr at apply.
void CZelObjPropPageObject1::OnClearSize() {
    if (!initialised_)
        return;
    SetDlgItemText(IDC_OBJ_WIDTH, L"");
    SetDlgItemText(IDC_OBJ_HEIGHT, L"");
    SetModified();
}

BOOL CZelObjPropPageObject1::OnApply() {
    // Without an element nothing is written, and only the base apply runs.
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (align_.changed) {
        const wchar_t* value = align_.value(*this);
        if (*value)
            setAttr(L"ALIGN", value);
        else
            removeAttr(L"ALIGN");
        align_.changed = false;
    }
    writeAttr(L"CLASSID", classid_.str());
    writeAttr(L"CODEBASE", codebase_.str());
    writeAttr(L"DATA", data_.str());
    // USEMAP is written back from the value loaded in initPage, since its edit is hidden and
    // disabled.
    writeAttr(L"USEMAP", usemap_.str());
    writeAttr(L"STANDBY", standby_.str());
    writeAttr(L"ARCHIVE", archive_.str());
    writeAttr(L"TYPE", type_.str());
    writeAttr(L"CODETYPE", codetype_.str());
    // An OBJECT's BORDER the user left alone keeps its value, "0" too.
    // Restored control states (a line book's row coming back) count as
    // touches: a value that ends as it was is no change.
    CString border = border_;
    border.Trim();
    CString current(element_ ? element_->getAttribute(L"BORDER") : std::wstring());
    current.Trim();
    bool present = element_ && element_->getAttributeNode(L"BORDER");
    // With the box on, BORDER counts as unchanged only if it exists and its trimmed value equals
    // the trimmed edit, e.g. " 2 " against "2". With the box off, it counts as unchanged only if
    // BORDER is absent.
    bool unchanged = borderOn_ ? present && border == current : !present;
    // A touch that restores the document's state writes nothing, and borderChanged_ stays set
    // until a write happens.
    if (borderChanged_ && !unchanged) {
        if (!borderOn_)
            removeAttr(L"BORDER");
        else if (border.IsEmpty() || (std::wcstol(border.GetString(), nullptr, 10) == 0 &&
                                      border.SpanIncluding(L"0") == border))
            setAttr(L"BORDER", L"1");
        else
            setAttr(L"BORDER", border.str());
        borderChanged_ = false;
    }
    setIntAttr(L"WIDTH", width_.str());
    setIntAttr(L"HEIGHT", height_.str());
    setIntAttr(L"HSPACE", hspace_.str());
    setIntAttr(L"VSPACE", vspace_.str());
    return CZelPropPage::OnApply();
}
