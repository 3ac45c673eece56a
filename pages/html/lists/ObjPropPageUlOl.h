#pragma once
// The dialog pages of lists. They move values between the controls and the
// ListPage, which writes the element at commit.
//   CZelObjPropPageUlOl   kind (UL or OL), TYPE and START of the list
//   CZelObjPropPageLi     TYPE and VALUE of the LI, by the list's kind

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"

namespace eAttr::Ai {
class ListPage;
}

class CZelObjPropPageUlOl : public CZelElementPropPage {
public:
    /// owner (not owned) outlives the page.
    explicit CZelObjPropPageUlOl(eAttr::Ai::ListPage& owner);

    BOOL initPage() override;
    BOOL OnSetActive() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void fill();
    void OnChange();
    void OnUnordered();
    void OnOrdered();
    void switchKind(int listType);
    void refreshIndicators();

    eAttr::Ai::ListPage& owner_;
    bool kindChanged_ = false;
    /// The TYPE position the combo was filled with; a TYPE the combo cannot
    /// show (type kind 9) stays while the user leaves it there.
    int shownTypePos_ = -1;
    CZelStyleStatic styles_[2];
};

class CZelObjPropPageLi : public CZelElementPropPage {
public:
    /// owner (not owned) outlives the page.
    explicit CZelObjPropPageLi(eAttr::Ai::ListPage& owner);

    BOOL initPage() override;
    /// Refills the TYPE entries when the list page changed the list's kind.
    BOOL OnSetActive() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void fill();
    void OnChange();

    eAttr::Ai::ListPage& owner_;
    int shownListType_;
    int shownTypePos_ = -1;
    CZelStyleStatic style_;
};
