#pragma once
// The dialog pages of the dynamic elements. They move values between the
// controls and their logical page; the logical page writes the element.
//   CDynTextPage   loop property, item prefix, delimiters, range button
//   CDynLoopPage   loop property, item prefix, range button
//   CDynPropPage   the property shown and its design-time text

#include <memory>

#include "content/PropButton.h"
#include "framework/CZelPropPage.h"

namespace eAttr::Ai {
class DynLoopBase;
class DynTextPage;
class DynLoopPage;
class DynPropPage;
}  // namespace eAttr::Ai

namespace Zelopp {

/// The part of the text and loop pages they share.
class CDynLoopPageBase : public CZelPropPage {
public:
    /// owner (not owned) outlives the page.
    CDynLoopPageBase(UINT templateId, eAttr::Ai::DynLoopBase& owner);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

    void OnUseVarPrefix();
    void OnPropertyButton();
    void OnRange();
    void OnChange();

    eAttr::Ai::DynLoopBase& owner_;
    int useVarPrefix_ = 0;
    std::unique_ptr<Impl::PBDynContainer> propertyButton_;
    bool initialised_ = false;
};

class CDynTextPage : public CDynLoopPageBase {
public:
    explicit CDynTextPage(eAttr::Ai::DynTextPage& owner);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    eAttr::Ai::DynTextPage& text_;
};

class CDynLoopPage : public CDynLoopPageBase {
public:
    explicit CDynLoopPage(eAttr::Ai::DynLoopPage& owner);
};

class CDynPropPage : public CZelPropPage {
public:
    explicit CDynPropPage(eAttr::Ai::DynPropPage& owner);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnPropertyButton();
    void OnChange();

    eAttr::Ai::DynPropPage& owner_;
    std::unique_ptr<Impl::PBDynPrimitive> propertyButton_;
    bool initialised_ = false;
};

}  // namespace Zelopp
