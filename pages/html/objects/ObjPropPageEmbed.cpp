/*
 * Edits an EMBED element's SRC, WIDTH, HEIGHT, HSPACE, VSPACE and alignment in a property page.
 * initPage reads the attributes into CString fields, enables each control by its attribute, fills
 * the controls with UpdateData(FALSE) and only then sets initialised_, so edit notifications
 * raised before that never mark the page modified. Edits reach OnChange through the message map,
 * and alignment controls go through align_. OnApply reads the controls back, writes ALIGN only
 * when align_ reports a change, and writes the other attributes on every apply.
 */
#include "pages/html/objects/ObjPropPageEmbed.h"

#include "framework/SheetServices.h"
#include "platform/dom/Element.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "resources/ids/objects.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"

namespace {
struct Indicator {
    int id;
    const wchar_t* attribute;
};
// Entry i is bound to styles_[i], so this table must not hold more entries than the five
// indicators the class declares.
constexpr Indicator kIndicators[] = {{IDC_EMBED_STYLE_ALIGN, L"ALIGN"},   {IDC_EMBED_STYLE_WIDTH, L"WIDTH"},
                                     {IDC_EMBED_STYLE_HEIGHT, L"HEIGHT"}, {IDC_EMBED_STYLE_HSPACE, L"HSPACE"},
                                     {IDC_EMBED_STYLE_VSPACE, L"VSPACE"}};
/// The file chooser's kind for plug-in content.
constexpr int kPluginFiles = 5;
}  // namespace

// align_ is given the alignment list, the two float buttons and the flow control; alignment is
// loaded and read through it, outside DoDataExchange.
CZelObjPropPageEmbed::CZelObjPropPageEmbed(Element* el)
    : CZelElementPropPage(IDD_OBJPROP_EMBED, el),
      align_(IDC_EMBED_ALIGN, IDC_EMBED_FLOAT_LEFT, IDC_EMBED_FLOAT_RIGHT, IDC_EMBED_FLOW) {}

void CZelObjPropPageEmbed::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_EMBED_SRC, src_);
    DDX_Text(pDX, IDC_EMBED_WIDTH, width_);
    DDX_Text(pDX, IDC_EMBED_HEIGHT, height_);
    DDX_Text(pDX, IDC_EMBED_HSPACE, hspace_);
    DDX_Text(pDX, IDC_EMBED_VSPACE, vspace_);
}

// Built once and chained to the base map. Every SRC and size edit goes to OnChange, while
// alignment events update align_ before marking the page.
const MessageMap* CZelObjPropPageEmbed::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_EMBED_SRC, &CZelObjPropPageEmbed::OnChange},
        {EN_CHANGE, IDC_EMBED_WIDTH, &CZelObjPropPageEmbed::OnChange},
        {EN_CHANGE, IDC_EMBED_HEIGHT, &CZelObjPropPageEmbed::OnChange},
        {EN_CHANGE, IDC_EMBED_HSPACE, &CZelObjPropPageEmbed::OnChange},
        {EN_CHANGE, IDC_EMBED_VSPACE, &CZelObjPropPageEmbed::OnChange},
        {BN_CLICKED, IDC_EMBED_BROWSE, &CZelObjPropPageEmbed::OnBrowse},
        {CBN_SELCHANGE, IDC_EMBED_ALIGN, &CZelObjPropPageEmbed::OnAlign},
        {BN_CLICKED, IDC_EMBED_FLOAT_LEFT, &CZelObjPropPageEmbed::OnLeft},
        {BN_CLICKED, IDC_EMBED_FLOAT_RIGHT, &CZelObjPropPageEmbed::OnRight},
    });
    return &map;
}

BOOL CZelObjPropPageEmbed::initPage() {
    CZelPropPage::initPage();
    // Spins are limited to 0–9999; a control that is missing or is not a spin fails the cast and
    // is skipped.
    for (int id : {IDC_EMBED_WIDTH_SPIN, IDC_EMBED_HEIGHT_SPIN, IDC_EMBED_HSPACE_SPIN, IDC_EMBED_VSPACE_SPIN})
        if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(id)))
            spin->SetRange32(0, 9999);
    align_.init(*this);
    align_.load(*this, element_);
    // Without an element the fields stay empty, and OnApply later runs only the base apply.
    if (element_) {
        src_ = element_->getAttribute(L"SRC");
        width_ = element_->getAttribute(L"WIDTH");
        height_ = element_->getAttribute(L"HEIGHT");
        hspace_ = element_->getAttribute(L"HSPACE");
        vspace_ = element_->getAttribute(L"VSPACE");
    }
    enableIfDefined(IDC_EMBED_SRC, L"SRC");
    enableIfDefined(IDC_EMBED_BROWSE, L"SRC");
    for (int id : {IDC_EMBED_ALIGN, IDC_EMBED_FLOAT_LEFT, IDC_EMBED_FLOAT_RIGHT})
        enableIfDefined(id, L"ALIGN");
    for (int id : {IDC_EMBED_WIDTH, IDC_EMBED_WIDTH_SPIN})
        enableIfDefined(id, L"WIDTH");
    for (int id : {IDC_EMBED_HEIGHT, IDC_EMBED_HEIGHT_SPIN})
        enableIfDefined(id, L"HEIGHT");
    for (int id : {IDC_EMBED_HSPACE, IDC_EMBED_HSPACE_SPIN})
        enableIfDefined(id, L"HSPACE");
    for (int id : {IDC_EMBED_VSPACE, IDC_EMBED_VSPACE_SPIN})
        enableIfDefined(id, L"VSPACE");
    enableCommonButtons();
    UpdateData(FALSE);
    // Loading the alignment must not count as an edit, or OnApply would rewrite ALIGN on every
    // apply.
    align_.changed = false;
    initialised_ = true;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
    return TRUE;
}

void CZelObjPropPageEmbed::OnChange() {
    if (initialised_)
        SetModified();
}

// Only common button 0 rebinds the style indicators; other buttons leave them as they are.
void CZelObjPropPageEmbed::afterCommonButton(int which) {
    if (which != 0)
        return;
    for (size_t i = 0; i < std::size(kIndicators); ++i)
        bindStyleIndicator(styles_[i], kIndicators[i].id, kIndicators[i].attribute, element_);
}

void CZelObjPropPageEmbed::OnBrowse() {
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    if (!initialised_ || !files)
        return;
    CString chosen;
    // A cancelled chooser or an empty choice leaves SRC as it was.
    if (!files->chooseFile(chosen, kPluginFiles, files->getSite(), files->getDocumentLocation(1), CString(), CString(),
                           this) ||
        chosen.IsEmpty())
        return;
    zel::sheet::normalizeFilePath(chosen);
    // src_ itself is updated only at apply, when UpdateData(TRUE) reads this edit back.
    SetDlgItemText(IDC_EMBED_SRC, chosen);
    SetModified();
}

BOOL CZelObjPropPageEmbed::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (align_.changed) {
        const wchar_t* value = align_.value(*this);
        // An empty alignment removes ALIGN instead of writing an empty value.
        if (*value)
            setAttr(L"ALIGN", value);
        else
            removeAttr(L"ALIGN");
        align_.changed = false;
    }
    writeAttr(L"SRC", src_.str());
    setIntAttr(L"WIDTH", width_.str());
    setIntAttr(L"HEIGHT", height_.str());
    setIntAttr(L"HSPACE", hspace_.str());
    setIntAttr(L"VSPACE", vspace_.str());
    return CZelPropPage::OnApply();
}
