#pragma once
// CZelObjPropPageImg: the image page: source, alternative text, size,
// spacing, alignment and border of an IMG. Apply writes only the fields the
// user touched, so untouched attributes keep their text as written.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelStyleStatic.h"
#include "toolkit/Images.h"

class CComboBox;

class CZelObjPropPageImg : public CZelElementPropPage {
public:
    /// el is not owned.
    explicit CZelObjPropPageImg(Element* el);

    BOOL initPage() override;
    /// Refuses a number out of range in an enabled field (message 2287)
    /// and, when the user asks for it, a missing alternative text;
    /// otherwise writes the touched fields.
    BOOL OnApply() override;

    /// Why a number field is refused: its minimum, or -1 when it is fine.
    /// An empty text is fine; otherwise its leading number must lie in
    /// minimum..9999, and 0 counts only as the exact text "0".
    static int rangeError(const CString& text, int minimum);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    const MessageMap* GetMessageMap() const override;
    void afterCommonButton(int which) override;

private:
    // Change handlers.
    void OnChangeSrc();
    void OnChangeAlt();
    void OnChangeWidth();
    void OnChangeHeight();
    void OnChangeHspace();
    void OnChangeVspace();
    void OnChangeBorder();
    void OnTitleFromAlt();
    void OnSelchangeAlign();
    void OnFloatLeft();
    void OnFloatRight();
    void OnBorderOn();
    void OnResetSize();
    void OnNaturalSize();
    void OnBrowse();
    void OnDropFiles(HDROP drop);

    void changed(bool& flag);
    /// Shows the flow picture for alignment entry index (4 left, 5 right),
    /// hidden for the others.
    void showFlow(int index);
    /// The border width field and its spin follow the border box.
    void enableBorderWidth();
    /// Takes a chosen or dropped picture as the source: its converted form
    /// when the host converts it.
    void takeSource(const CString& chosen);

    // Fields, as the controls show them.
    CString src_, alt_, width_, height_, hspace_, vspace_, border_;
    int borderOn_ = BST_UNCHECKED;
    int titleFromAlt_ = BST_UNCHECKED;
    int floatLeft_ = BST_UNCHECKED;
    int floatRight_ = BST_UNCHECKED;
    int align_ = 0;

    // What the user touched.
    bool srcChanged_ = false, altChanged_ = false, widthChanged_ = false, heightChanged_ = false;
    bool hspaceChanged_ = false, vspaceChanged_ = false, alignChanged_ = false, borderChanged_ = false;

    CBitmap flowLeft_, flowRight_;
    CZelStyleStatic styles_[6];
};
