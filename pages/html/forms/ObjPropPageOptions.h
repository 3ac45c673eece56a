#pragma once
// The two pages of a SELECT, which edit its options as rows of a list
// (text, value, group number, group label; a row's selection is the
// option's SELECTED): CZelObjPropPageListbox (a SELECT with SIZE: size and
// MULTIPLE too) and CZelObjPropPageOptmenu (an option menu). Both edit
// their logical page (SelectPage), which writes on commit.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelObjListCtrl.h"
#include "platform/services/CZelStyleStatic.h"

class PvcServant;

namespace eAttr::Ai {
class SelectPage;
}

/// What the two pages share; ids names the controls of each.
class CZelSelectOptionsPage : public CZelElementPropPage {
public:
    struct Ids {
        int name, list, move, text, value, add, replace, remove, clear, note;
    };

    CZelSelectOptionsPage(UINT templateId, const Ids& ids, eAttr::Ai::SelectPage* page, PvcServant* pvc);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    /// The page's own controls, after the list was filled.
    virtual void initOwnControls() {}
    /// The page's own checks, before the name check; false refuses.
    virtual bool checkOwnFields() { return true; }
    virtual bool multipleSelection() const { return false; }

    void OnFieldChange();
    void OnListClick(NMHDR* nm, LRESULT* result);
    void OnAdd();
    void OnReplace();
    void OnDelete();
    void OnClear();
    void OnMove(NMHDR* nm, LRESULT* result);
    /// Replace, Delete, the text field and the spin follow the row that is
    /// selected and focused.
    void updateButtons();
    /// The selected and focused row, or -1.
    int currentRow() const;
    /// An option text must be typed before a row is added or changed; false
    /// after the message.
    bool requireText(const CString& text);

    Ids ids_;
    eAttr::Ai::SelectPage* page_;
    CZelObjListCtrl list_;
    CString optionText_, optionValue_;
    bool editable_ = true;
};

class CZelObjPropPageListbox : public CZelSelectOptionsPage {
public:
    CZelObjPropPageListbox(eAttr::Ai::SelectPage* page, PvcServant* pvc);

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void initOwnControls() override;
    bool checkOwnFields() override;
    bool multipleSelection() const override;

private:
    void OnMultiple();
    /// The list allows several selected rows exactly when MULTIPLE is ticked.
    void applySelectionStyle();

    CZelStyleStatic style_;
};

class CZelObjPropPageOptmenu : public CZelSelectOptionsPage {
public:
    CZelObjPropPageOptmenu(eAttr::Ai::SelectPage* page, PvcServant* pvc);
};
