/*
 * Edits a TEXTAREA's name, rows, cols, content and disabled/read-only flags through its logical
 * TextareaPage. DoDataExchange moves values between the controls and that page's fields. initPage
 * sets the spin ranges and enables each control only where its attribute is defined. OnApply
 * validates before the base apply commits. Edits mark the page modified only after initPage has
 * finished.
 */
#include "pages/html/forms/ObjPropPageMtext.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/forms/ControlPages.h"
#include "pages/html/forms/FormChecks.h"
#include "platform/dom/Element.h"
#include "resources/ids/forms.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

// The PvcServant is not used. The element is the page's textarea, or null when there is no page.
CZelObjPropPageMtext::CZelObjPropPageMtext(eAttr::Ai::TextareaPage* page, PvcServant*)
    : CZelElementPropPage(IDD_OBJPROP_MTEXT, page ? page->textarea : nullptr), page_(page) {}

const MessageMap* CZelObjPropPageMtext::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_MTEXT_NAME, &CZelObjPropPageMtext::OnFieldChange},
        {EN_CHANGE, IDC_MTEXT_ROWS, &CZelObjPropPageMtext::OnFieldChange},
        {EN_CHANGE, IDC_MTEXT_COLS, &CZelObjPropPageMtext::OnFieldChange},
        {EN_CHANGE, IDC_MTEXT_CONTENT, &CZelObjPropPageMtext::OnFieldChange},
        {BN_CLICKED, IDC_MTEXT_DISABLED, &CZelObjPropPageMtext::OnFieldChange},
        {BN_CLICKED, IDC_MTEXT_READONLY, &CZelObjPropPageMtext::OnFieldChange},
    });
    return &map;
}

void CZelObjPropPageMtext::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_MTEXT_NAME, page_->nameText);
    DDX_Text(pDX, IDC_MTEXT_COLS, page_->colsText);
    DDX_Text(pDX, IDC_MTEXT_ROWS, page_->rowsText);
    DDX_Text(pDX, IDC_MTEXT_CONTENT, page_->contentText);
    DDX_Check(pDX, IDC_MTEXT_DISABLED, page_->disabled);
    DDX_Check(pDX, IDC_MTEXT_READONLY, page_->readOnly);
}

BOOL CZelObjPropPageMtext::initPage() {
    CZelPropPage::initPage();
    if (!page_ || !element_)
        return TRUE;
    UpdateData(FALSE);
    // Target mode A limits rows to 1..6 and cols to 1..10; otherwise both run 1..999.
    CZelObjPropDlg* sheet = getSheet();
    bool modeA = sheet && sheet->isTargetModeA();
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MTEXT_ROWS_SPIN)))
        spin->SetRange32(1, modeA ? 6 : 999);
    if (auto* spin = dynamic_cast<CSpinButtonCtrl*>(GetDlgItem(IDC_MTEXT_COLS_SPIN)))
        spin->SetRange32(1, modeA ? 10 : 999);
    enableIfDefined(IDC_MTEXT_NAME, L"NAME");
    enableIfDefined(IDC_MTEXT_ROWS, L"ROWS");
    enableIfDefined(IDC_MTEXT_ROWS_SPIN, L"ROWS");
    enableIfDefined(IDC_MTEXT_COLS, L"COLS");
    enableIfDefined(IDC_MTEXT_COLS_SPIN, L"COLS");
    // DISABLED and READONLY are narrowed only while their boxes are still enabled.
    for (auto [id, name] : {std::pair{IDC_MTEXT_DISABLED, L"DISABLED"}, std::pair{IDC_MTEXT_READONLY, L"READONLY"}})
        if (CWnd* box = GetDlgItem(id); box && box->IsWindowEnabled())
            enableIfDefined(id, name);
    enableCommonButtons();
    // Content holding markup cannot be edited as plain text here, so the content edit is disabled.
    if (page_->hasMarkup())
        enableControl(IDC_MTEXT_CONTENT, false);
    bindStyleIndicator(rowsStyle_, IDC_MTEXT_STYLE_ROWS, L"ROWS", element_);
    bindStyleIndicator(colsStyle_, IDC_MTEXT_STYLE_COLS, L"COLS", element_);
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageMtext::OnFieldChange() {
    if (initialised_)
        SetModified();
}

// With form checks on, an empty COLS or ROWS asks the user; a false answer from askOrFocus aborts
// with focus on that field. The name checks follow.
BOOL CZelObjPropPageMtext::OnApply() {
    if (!page_ || !element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (zel::forms::formCheckOn()) {
        if (page_->colsText.IsEmpty() && !zel::forms::askOrFocus(this, IDS_FORM_NO_COLS, IDC_MTEXT_COLS))
            return FALSE;
        if (page_->rowsText.IsEmpty() && !zel::forms::askOrFocus(this, IDS_FORM_NO_ROWS, IDC_MTEXT_ROWS))
            return FALSE;
    }
    if (!zel::forms::checkNamePresent(this, page_->nameText, IDC_MTEXT_NAME) ||
        !zel::forms::checkNameUnique(this, element_, page_->nameText, IDC_MTEXT_NAME))
        return FALSE;
    return CZelPropPage::OnApply();
}
