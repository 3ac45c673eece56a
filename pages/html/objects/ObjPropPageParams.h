#pragma once
// The PARAM pages of APPLET (CZelObjPropPageApplet2) and OBJECT
// (CZelObjPropPageObject2): the element's parameters as a list of names
// and values, edited with the parameter list editor and written on apply.
// The applet page keeps its rows when the sheet shows another row and
// comes back; the object page reads the document again.

#include <memory>

#include "content/ParamList.h"
#include "content/ParamUpDown.h"
#include "content/ParamsTrio.h"
#include "content/TextObject.h"
#include "framework/CZelPropPage.h"
#include "platform/services/CZelObjListCtrl.h"
#include "toolkit/CSpinButtonCtrl.h"

class Element;

class CZelObjPropPageParamsBase : public CZelPropPage {
public:
    BOOL initPage() override;
    /// Takes the rows into the model and saves it.
    BOOL OnApply() override;

protected:
    /// keepModel: the applet page's behaviour (see above).
    CZelObjPropPageParamsBase(UINT templateId, std::unique_ptr<Zelopp::eDom::ParamsCore> model, int spinId,
                              int clearId, bool keepModel);
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    void onItemChanged(NMHDR* nm, LRESULT* result);
    void onClick(NMHDR* nm, LRESULT* result);
    void onDeltaPos(NMHDR* nm, LRESULT* result);
    void onAdd();
    void onModify();
    void onDelete();
    void onClear();
    void refreshButtons();
    /// The applet page: the model follows every change of the rows.
    void follow();

    std::unique_ptr<Zelopp::eDom::ParamsCore> model_;
    int spinId_, clearId_;
    bool keepModel_;
    bool loaded_ = false;
    bool initialised_ = false;
    CString name_, value_;
    CZelObjListCtrl list_;
    CSpinButtonCtrl spin_;
    Zelopp::Impl::MyTextObject nameText_, valueText_;
    std::unique_ptr<Zelopp::Impl::ParamList> editor_;
    std::unique_ptr<Zelopp::Impl::ParamButtons> buttons_;
    std::unique_ptr<Zelopp::Impl::ParamUpDown> upDown_;
};

class CZelObjPropPageApplet2 : public CZelObjPropPageParamsBase {
public:
    /// el is not owned.
    explicit CZelObjPropPageApplet2(Element* el);
};

class CZelObjPropPageObject2 : public CZelObjPropPageParamsBase {
public:
    /// el is not owned.
    explicit CZelObjPropPageObject2(Element* el);
};
