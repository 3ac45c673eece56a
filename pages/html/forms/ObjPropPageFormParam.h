#pragma once
// CZelObjPropPageFormParam: the hidden INPUTs of a FORM as a name/value
// list. The rows are written back (created, removed, rewritten, reordered)
// only when the list was changed.

#include <memory>

#include "content/FormParams.h"
#include "content/ParamList.h"
#include "content/ParamUpDown.h"
#include "content/TextObject.h"
#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelObjListCtrl.h"

struct NMUPDOWN;

class CZelObjPropPageFormParam : public CZelElementPropPage {
public:
    /// form is not owned.
    explicit CZelObjPropPageFormParam(Element* form);
    ~CZelObjPropPageFormParam() override;

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnItemChanged(NMHDR* nm, LRESULT* result);
    void OnListClick(NMHDR* nm, LRESULT* result);
    void OnAdd();
    void OnReplace();
    void OnDelete();
    void OnClear();
    void OnMove(NMHDR* nm, LRESULT* result);
    /// The spin: enabled when the page may edit and reorder the rows, the
    /// list has two rows or more and one is selected.
    void updateMove();
    void listChanged();
    bool editable() const;

    std::unique_ptr<Zelopp::eDom::FormParams> params_;
    CZelObjListCtrl list_;
    std::unique_ptr<Zelopp::Impl::TObjCombo> nameField_, valueField_;
    std::unique_ptr<Zelopp::Impl::ParamUpDown> upDown_;
    std::unique_ptr<Zelopp::Impl::ParamList> editor_;
    bool listChanged_ = false;
    bool editable_ = true;
};
