#pragma once
// CZelObjPropPageForm: ACTION, NAME, METHOD, ENCTYPE, TARGET and
// ACCEPT-CHARSET of a FORM. Only the fields the user changed are written.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelComboBoxEx.h"

namespace eAttr::Ai {
class FormPage;
}

class CZelObjPropPageForm : public CZelElementPropPage {
public:
    /// page is not owned and outlives the dialog page.
    explicit CZelObjPropPageForm(eAttr::Ai::FormPage* page);

    BOOL initPage() override;
    BOOL OnApply() override;

    /// The method radio last set (IDC_FORM_GET, IDC_FORM_POST), or 0.
    int methodState() const { return method_; }

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnChangeAction();
    void OnChangeName();
    void OnChangeEnctype();
    void OnChangeTarget();
    void OnChangeCharset();
    void OnGet();
    void OnPost();
    void changed(bool& flag);

    eAttr::Ai::FormPage* page_;
    CZelComboBoxEx target_, enctypeCombo_, charsetCombo_;
    CString action_, name_, enctype_, charset_;
    int method_ = 0;
    int lastCommand_ = 0;
    bool actionChanged_ = false, nameChanged_ = false, enctypeChanged_ = false, targetChanged_ = false,
         charsetChanged_ = false, methodChanged_ = false;
};
