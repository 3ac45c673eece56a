#pragma once
// CZelObjPropPageA1: the link to a file. The address is typed, chosen with
// the file button or the chooser, or dropped on the page; it can be
// registered as a user-defined URL under a name.

#include "pages/html/links/LinkAddressPage.h"
#include "platform/services/CZekIMOffEdit.h"

class CZelObjPropPageA1 : public CZelLinkAddressPage {
public:
    explicit CZelObjPropPageA1(eAttr::Ai::LinkPage* link);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void subclassControls() override;
    void fillFromElement(Element* el) override;
    void enableControls(CZelObjPropDlg* sheet, Element* el) override;
    std::unique_ptr<Zelopp::Impl::TextObject> makeAddressObject() override;
    CString getAddressText() override { return address_; }
    void setAddressText(const CString& text) override { address_ = text; }

private:
    void OnRegister();
    void OnEditParams();

    CZekIMOffEdit addressEdit_;
    CString address_;
};
