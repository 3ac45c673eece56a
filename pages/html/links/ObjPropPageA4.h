#pragma once
// CZelObjPropPageA4: the mail link: an address, a subject and a body,
// written as one "mailto:" address. The address list offers the addresses
// the page already mails to and those the user wrote before. The page
// takes no part in the address that travels between the other pages: it
// always starts from the element's HREF.

#include <string>

#include "framework/CZelPropPage.h"
#include "platform/services/CZelComboBoxEx.h"

namespace eAttr::Ai {
class LinkPage;
}

class CZelObjPropPageA4 : public CZelPropPage {
public:
    /// link is not owned.
    explicit CZelObjPropPageA4(eAttr::Ai::LinkPage* link);

    BOOL initPage() override;
    BOOL OnSetActive() override;
    /// Only as the active address page and when the user changed something.
    /// Refuses an address holding "?", "#" or "%".
    BOOL OnApply() override;

    /// The user changed a field (to something else than it showed) or the
    /// tag through a common button.
    bool isModified() const;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    /// The page's mail addresses, the recent ones and own (the link's),
    /// each once, gathered when the list is first read.
    void fillAddressList(const std::wstring& own);
    /// The URL encoding the addresses are written with.
    static int encodingFlags();
    void OnChange();
    void OnAdvanced();
    void OnElementDialog();

    eAttr::Ai::LinkPage* link_;
    CZelComboBoxEx addressCombo_;
    CString address_;
    CString subject_;
    CString body_;
    CString loadedAddress_;
    CString loadedSubject_;
    CString loadedBody_;
    bool initialised_ = false;
    bool showing_ = false;         ///< the page itself is setting its fields
    bool fieldsTouched_ = false;   ///< a field was edited
    bool tagChanged_ = false;      ///< a common button changed the tag
};
