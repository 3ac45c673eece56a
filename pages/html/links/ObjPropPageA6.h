#pragma once
// CZelObjPropPageA6: the host's link services. The user picks one; on OK,
// after a confirmation, the host runs it and its address becomes HREF.

#include "framework/CZelPropPage.h"
#include "toolkit/CListBox.h"

namespace eAttr::Ai {
class LinkPage;
}

class CZelObjPropPageA6 : public CZelPropPage {
public:
    /// link is not owned.
    explicit CZelObjPropPageA6(eAttr::Ai::LinkPage* link);

    BOOL initPage() override;
    BOOL OnSetActive() override;
    /// As the active address page with a service chosen: confirms, runs
    /// it and writes its address. A declined confirmation or a failed run
    /// keeps the sheet open.
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnAdvanced();
    void OnElementDialog();
    void enableOk(bool enable);

    eAttr::Ai::LinkPage* link_;
    CListBox list_;
    bool initialised_ = false;
    bool busy_ = false;
};
