#pragma once
// CZelObjPropPageImg1: the image's second page: its client-side map name
// (USEMAP), the server-side map mark (ISMAP) and its NAME.

#include "pages/html/ElementPropPage.h"

class CZelObjPropPageImg1 : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageImg1(Element* el);

    BOOL initPage() override;
    /// Refuses a new name a rollover uses (message 1630) and, when the user
    /// cancels message 2116, a name that is no valid id.
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;

private:
    void OnIsmap();
    void OnChangeUsemap();
    void OnChangeName();

    CString usemap_;
    int ismap_ = BST_UNCHECKED;
    CString name_;
    CString loadedName_;
};
