#pragma once
// CZelObjPropPageA3: a file and a label inside it ("page.html#section").
// The label combo offers the labels of the linked page, read from the
// file when it is a page of the site, or of this page when the file is
// empty.

#include "pages/html/links/LinkAddressPage.h"
#include "platform/services/CZekIMOffEdit.h"

class DomUtBase;

class CZelObjPropPageA3 : public CZelLinkAddressPage {
public:
    explicit CZelObjPropPageA3(eAttr::Ai::LinkPage* link);

    /// The labels on offer.
    std::vector<CString> labels() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void subclassControls() override;
    void fillFromElement(Element* el) override;
    void enableControls(CZelObjPropDlg* sheet, Element* el) override;
    std::unique_ptr<Zelopp::Impl::TextObject> makeAddressObject() override;
    CString getAddressText() override;
    void setAddressText(const CString& text) override;
    void onAddressReplaced() override;

private:
    void OnLabelChange();
    /// Reloads the labels for the file field, keeping the label text.
    void loadLabels();
    /// The labels of the page file names; false, leaving the list alone,
    /// when it is no page or cannot be read.
    bool loadLabelsFromFile(const CString& file);
    /// Fills the list with the labels util's document has.
    void scanLabels(const DomUtBase& util);

    CZekIMOffEdit fileEdit_;
    CZelComboBoxEx labelCombo_;
    CString file_;
    CString label_;
    CString listFile_;  ///< the file the labels were read for
};
