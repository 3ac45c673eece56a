#pragma once
// CVUDU: the link sheet's page of the user's URLs. It lists them, makes the
// chosen one the link's HREF and opens the list dialog to edit them. While
// its window exists it is the page the list refills after a change.

#include "framework/CZelPropPage.h"
#include "platform/services/CZelComboBoxEx.h"
#include "platform/services/CZelObjListCtrl.h"
#include "urlfiles/UrlFiles.h"

namespace eAttr::Ai {
class LinkPage;
}

class CVUDU : public CZelPropPage, public Zelopp::UserUrlView {
public:
    /// link is not owned.
    explicit CVUDU(eAttr::Ai::LinkPage* link);
    ~CVUDU() override;

    BOOL initPage() override;
    BOOL OnSetActive() override;
    BOOL OnKillActive() override;
    BOOL OnApply() override;
    void OnDestroy() override;

    /// Refills the rows, keeping the selected entry when it is still there.
    void refillUserUrls() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnEditList();
    void OnAdvanced();
    void OnElementDialog();
    CString selectedText(int column) const;

    CZelObjListCtrl list_;
    CZelComboBoxEx target_;
    eAttr::Ai::LinkPage* link_;
    bool registered_ = false;
};
