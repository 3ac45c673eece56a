#pragma once
// CZelObjPropPageA2: a URL with a scheme. The URL combo offers the
// addresses the page already links to; the scheme radios rewrite the URL's
// prefix. A bare prefix ("http://") is no address: it is remembered for
// when the user comes back, but never handed on or written.

#include "pages/html/links/LinkAddressPage.h"
#include "pages/html/links/LinkText.h"

class CZelObjPropPageA2 : public CZelLinkAddressPage {
public:
    explicit CZelObjPropPageA2(eAttr::Ai::LinkPage* link);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void subclassControls() override;
    void fillFromElement(Element* el) override;
    void enableControls(CZelObjPropDlg* sheet, Element* el) override;
    std::unique_ptr<Zelopp::Impl::TextObject> makeAddressObject() override;
    CString getAddressText() override { return url_; }
    void setAddressText(const CString& text) override;
    void storeHref() override;
    void onAddressReplaced() override;
    BOOL applyAddress(CZelObjPropDlg* sheet, Element* el) override;

private:
    void OnScheme(UINT id);
    void OnRegister();
    void OnEditParams();
    /// Whether "tel:" counts as a scheme of its own in this document's mode.
    bool telAllowed() const;

    CZelComboBoxEx urlCombo_;
    CString url_;
    int scheme_ = Zelopp::links::kOther;  ///< the checked radio
    CString remembered_;                  ///< the text when the user left
};
