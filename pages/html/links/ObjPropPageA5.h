#pragma once
// CZelObjPropPageA5: the label of an anchor (its NAME, with ID kept in
// step), and the labels of the whole page: the user can jump to one in the
// source or take another anchor's label away.

#include <vector>

#include "framework/CZelPropPage.h"
#include "platform/services/CZekIMOffEdit.h"
#include "toolkit/CListBox.h"

class Element;

namespace eAttr::Ai {
class LinkPage;
}

class CZelObjPropPageA5 : public CZelPropPage {
public:
    /// link is not owned.
    explicit CZelObjPropPageA5(eAttr::Ai::LinkPage* link);

    BOOL initPage() override;
    BOOL OnSetActive() override;
    /// Only when the user changed something, whichever address page is
    /// active: NAME (and ID with it) and the labels marked for deletion.
    BOOL OnApply() override;

    bool isModified() const { return modified_; }
    const std::vector<Element*>& markedForDeletion() const { return deletions_; }

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void fillList();
    void updateButtons();
    void OnLabelChange();
    void OnSelChange();
    void OnJump();
    void OnDelete();
    void OnAdvanced();
    void OnElementDialog();
    Element* selectedElement() const;
    /// Whether el is among the labels the list offers (read from el alone).
    static bool isListed(const Element* el, bool idsAsLabels);

    eAttr::Ai::LinkPage* link_;
    CZekIMOffEdit labelEdit_;
    CListBox list_;
    bool selfListed_ = false;  ///< the link is in the list (selected there)
    CString label_;
    std::wstring loadedName_;
    std::wstring loadedId_;
    std::vector<Element*> deletions_;
    bool initialised_ = false;
    bool showing_ = false;  ///< the page itself is setting its fields
    bool modified_ = false;
};
