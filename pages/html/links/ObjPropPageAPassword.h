#pragma once
// CZelObjPropPageAPassword: a link to a password-protected page. The link
// asks the visitor for the password and opens the protected page when it
// matches; the link address is where the link goes without the script. The
// page keeps only a salted hash of the password, so an existing password is
// never shown: left empty, the field keeps it.

#include "pages/html/links/LinkAddressPage.h"
#include "platform/services/CZekIMOffEdit.h"

class CZelObjPropPageAPassword : public CZelLinkAddressPage {
public:
    explicit CZelObjPropPageAPassword(eAttr::Ai::LinkPage* link);
    ~CZelObjPropPageAPassword() override;

    /// The link carried a protection when the page was filled.
    bool isProtected() const { return protected_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void subclassControls() override;
    void fillFromElement(Element* el) override;
    void enableControls(CZelObjPropDlg* sheet, Element* el) override;
    std::unique_ptr<Zelopp::Impl::TextObject> makeAddressObject() override;
    CString getAddressText() override { return address_; }
    void setAddressText(const CString& text) override { address_ = text; }
    /// Refuses an empty protected page and a password outside 4 to 20
    /// characters; then writes the protected link.
    BOOL applyAddress(CZelObjPropDlg* sheet, Element* el) override;

private:
    void OnProtectedChange();
    void OnProtectedFile();
    void OnProtectedUrl();
    /// The address of the edited page (a file URL), or empty.
    CString documentUrl() const;

    CZekIMOffEdit protectedEdit_;
    CZekIMOffEdit addressEdit_;
    CString protectedPage_;
    CString address_;
    CString password_;
    bool protected_ = false;
    std::unique_ptr<Zelopp::Impl::TextObject> protectedObject_;
    std::unique_ptr<Zelopp::Impl::FButtonHtml> protectedFileButton_;
    std::unique_ptr<Zelopp::Impl::GetUrlButton> protectedUrlButton_;
};
