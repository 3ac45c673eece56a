#include "pages/html/images/ObjPropPageImg1.h"

#include "platform/dom/Element.h"
#include "platform/domutil/ValidId.h"
#include "platform/services/CZelRollOverStatus.h"
#include "resources/ids/images.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

CZelObjPropPageImg1::CZelObjPropPageImg1(Element* el) : CZelElementPropPage(IDD_OBJPROP_IMG1, el) {}

void CZelObjPropPageImg1::DoDataExchange(CDataExchange* pDX) {
    DDX_Text(pDX, IDC_IMG1_USEMAP, usemap_);
    DDX_Check(pDX, IDC_IMG1_ISMAP, ismap_);
    DDX_Text(pDX, IDC_IMG1_NAME, name_);
}

const MessageMap* CZelObjPropPageImg1::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_IMG1_ISMAP, &CZelObjPropPageImg1::OnIsmap},
        {EN_CHANGE, IDC_IMG1_USEMAP, &CZelObjPropPageImg1::OnChangeUsemap},
        {EN_CHANGE, IDC_IMG1_NAME, &CZelObjPropPageImg1::OnChangeName},
    });
    return &map;
}

BOOL CZelObjPropPageImg1::initPage() {
    CZelPropPage::initPage();
    // The low-resolution source of older documents is not offered.
    if (CWnd* c = GetDlgItem(IDC_IMG1_LOWSRC))
        c->ShowWindow(SW_HIDE);
    if (CWnd* c = GetDlgItem(IDC_IMG1_LOWSRC_BROWSE))
        c->ShowWindow(SW_HIDE);
    if (element_) {
        usemap_ = element_->getAttribute(L"USEMAP");
        name_ = element_->getAttribute(L"NAME");
        loadedName_ = name_;
        ismap_ = element_->getAttributeNode(L"ISMAP") ? BST_CHECKED : BST_UNCHECKED;
    }
    UpdateData(FALSE);
    if (!isAttrDefined(L"ISMAP"))
        enableControl(IDC_IMG1_ISMAP, false);
    enableIfDefined(IDC_IMG1_USEMAP, L"USEMAP");
    enableIfDefined(IDC_IMG1_NAME, L"NAME");
    enableCommonButtons();
    if (element_) {
        // A rollover finds its image by name: the name is not the user's to change.
        CZelRollOverStatus status(element_->getOwnerDocument());
        enableControl(IDC_IMG1_NAME, !status.isRollOver(element_));
    }
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageImg1::OnIsmap() {
    if (!initialised_)
        return;
    enableControl(IDC_IMG1_USEMAP, IsDlgButtonChecked(IDC_IMG1_ISMAP) == BST_CHECKED);
    SetModified();
}

void CZelObjPropPageImg1::OnChangeUsemap() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageImg1::OnChangeName() {
    if (initialised_)
        SetModified();
}

BOOL CZelObjPropPageImg1::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    CWnd* nameField = GetDlgItem(IDC_IMG1_NAME);
    // Only a new name can clash with a rollover: the name a rollover image
    // already has is its own, and its field is disabled.
    if (name_ != loadedName_ && element_->isRollOverPrefix(name_.str())) {
        CString message;
        message.Format(IDS_ROLLOVER_PREFIX_NAME, name_);
        zel::afxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        if (nameField)
            GotoDlgCtrl(nameField);
        return FALSE;
    }
    // An empty name removes NAME; only a name that is there can be no id.
    if (!name_.IsEmpty() && !zelIsValidID(name_.str(), 0, nullptr) &&
        zel::afxMessageBox(IDS_INVALID_ID, MB_OKCANCEL | MB_ICONEXCLAMATION) == IDCANCEL) {
        if (nameField)
            GotoDlgCtrl(nameField);
        return FALSE;
    }
    writeAttr(L"USEMAP", usemap_.str());
    setBoolAttr(L"ISMAP", ismap_ == BST_CHECKED);
    writeAttr(L"NAME", name_.str());
    return CZelPropPage::OnApply();
}
