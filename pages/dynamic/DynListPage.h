#pragma once
// CDynListPage: a UL or OL repeating its items over a collection property
// (JSP pages only). Every value lives in the ListPage, which writes the list
// at commit; the alternative's controls are offered only with a loop
// property.

#include <memory>

#include "content/AltContent.h"
#include "content/PropButton.h"
#include "framework/CZelPropPage.h"
#include "toolkit/CSpinButtonCtrl.h"

namespace eAttr::Ai {
class ListPage;
}

namespace Zelopp {

class CDynListPage : public CZelPropPage {
public:
    /// owner (not owned) outlives the page.
    explicit CDynListPage(eAttr::Ai::ListPage& owner);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void enableAlternative();
    void OnPropertyChange();
    void OnPropertyButton();
    void OnUseVarPrefix();
    void OnRange();
    void OnAltRadio();
    void OnAltColor();
    void OnAltImage();
    void OnChange();

    eAttr::Ai::ListPage& owner_;
    int useVarPrefix_ = 0;
    CSpinButtonCtrl widthSpin_, heightSpin_;
    std::unique_ptr<Impl::PBDynContainer> propertyButton_;
    std::unique_ptr<Impl::AltPart> alt_;
    bool initialised_ = false;
};

}  // namespace Zelopp
