#pragma once
// CZelObjPropPageObject1: the attributes of an OBJECT: class id, code
// base, data, standby text, archive, content types, border, size, spacing
// and alignment.

#include "pages/html/ElementPropPage.h"
#include "pages/html/objects/AlignGroup.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageObject1 : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageObject1(Element* el);

    BOOL initPage() override;
    BOOL OnApply() override;

    /// The content types the TYPE and CODETYPE lists offer.
    static const std::vector<const wchar_t*>& mimeTypes();

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    void OnChange();
    void OnBorderText();
    void OnBorder();
    void OnClearSize();
    void OnAlign() { align_.onSelect(*this); OnChange(); }
    void OnLeft() { align_.onLeft(*this); OnChange(); }
    void OnRight() { align_.onRight(*this); OnChange(); }

    CString classid_, codebase_, data_, usemap_, standby_, archive_, type_, codetype_, border_;
    CString width_, height_, hspace_, vspace_;
    int borderOn_ = 0;
    bool borderChanged_ = false;  ///< the user touched the box or the value
    AlignGroup align_;
    CZelStyleStatic styles_[6];
};
