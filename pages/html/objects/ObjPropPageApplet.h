#pragma once
// CZelObjPropPageApplet: the attributes of an APPLET: code, code base,
// archive, alternative text, size, spacing and alignment. Two variants
// add MAYSCRIPT: CZelObjPropPageAppletQuillon (the applet of that name)
// and CHtmAppletMSPage (pages with JSP).

#include "pages/html/ElementPropPage.h"
#include "pages/html/objects/AlignGroup.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageApplet : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageApplet(Element* el, UINT templateId = 0);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;
    void OnDropFiles(HDROP drop) override;

private:
    void OnChange();
    void OnClearSize();
    void OnAlign() { align_.onSelect(*this); modified(); }
    void OnLeft() { align_.onLeft(*this); modified(); }
    void OnRight() { align_.onRight(*this); modified(); }
    void modified();

    CString code_, codebase_, alt_, width_, height_, hspace_, vspace_, archive_;
    AlignGroup align_;
    CZelStyleStatic styles_[5];
};

/// The applet page with a MAYSCRIPT box (written without the document-type
/// test); checkId is the box of the template.
class CZelObjPropPageAppletMayScript : public CZelObjPropPageApplet {
public:
    CZelObjPropPageAppletMayScript(Element* el, UINT templateId, int checkId);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    bool OnUnhandledMessage(const Message& m) override;

private:
    int checkId_;
};

class CZelObjPropPageAppletQuillon : public CZelObjPropPageAppletMayScript {
public:
    explicit CZelObjPropPageAppletQuillon(Element* el);
};

class CHtmAppletMSPage : public CZelObjPropPageAppletMayScript {
public:
    explicit CHtmAppletMSPage(Element* el);
};
