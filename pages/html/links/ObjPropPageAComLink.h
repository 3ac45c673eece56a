/*
 * Declares the component link page, which plugs into the base address page through its overrides
 * and keeps its address in a single string member.
 */
#pragma once
// CZelObjPropPageAComLink: a link to a shared component of the open site,
// chosen in the site manager's component chooser.

#include "pages/html/links/LinkAddressPage.h"
#include "platform/services/CZekIMOffEdit.h"

class CZelObjPropPageAComLink : public CZelLinkAddressPage {
public:
    explicit CZelObjPropPageAComLink(eAttr::Ai::LinkPage* link);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void subclassControls() override;
    void fillFromElement(Element* el) override;
    void enableControls(CZelObjPropDlg* sheet, Element* el) override;
    std::unique_ptr<Zelopp::Impl::TextObject> makeAddressObject() override;
    // The address the base carries between pages is read and written straight from address_, with
    // no data exchange.
    CString getAddressText() override { return address_; }
    void setAddressText(const CString& text) override { address_ = text; }
    // Opts this page out of the base's rollover rule.
    bool usesRolloverRule() const override { return false; }

private:
    void OnChooseComponent();
    void OnRegister();
    void OnEditParams();

    CZekIMOffEdit addressEdit_;
    CString address_;
};
