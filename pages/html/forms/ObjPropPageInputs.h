#pragma once
// The dialog pages of an INPUT: the text field (text and password), check
// box, radio button and push button pages edit the fields of their logical
// page (InputPages.h), which writes them on commit; the file field page
// writes the element's attributes in its own apply.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelComboBoxEx.h"
#include "platform/services/CZelStyleStatic.h"
#include "toolkit/DropFiles.h"

class PvcServant;

namespace eAttr::Ai {
class TextFieldPage;
class CheckBoxPage;
class RadioButtonPage;
class PushButtonPage;
}  // namespace eAttr::Ai

/// What the input pages share: the modified mark of every field.
class CZelInputPropPage : public CZelElementPropPage {
public:
    CZelInputPropPage(UINT templateId, Element* el, PvcServant* pvc)
        : CZelElementPropPage(templateId, el), pvc_(pvc) {}

protected:
    const MessageMap* GetMessageMap() const override;
    void OnFieldChange();
    /// Runs the count check on field id: false after the message.
    bool checkCount(int id, const CString& text);

    PvcServant* pvc_;
};

class CZelObjPropPage1Text : public CZelInputPropPage {
public:
    CZelObjPropPage1Text(eAttr::Ai::TextFieldPage* page, PvcServant* pvc);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnTypeRadio();
    void setSpinRanges(bool password);

    eAttr::Ai::TextFieldPage* page_;
    bool typeChanged_ = false;
    CZelStyleStatic style_;
};

class CZelObjPropPageCheckbox : public CZelInputPropPage {
public:
    CZelObjPropPageCheckbox(eAttr::Ai::CheckBoxPage* page, PvcServant* pvc);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    eAttr::Ai::CheckBoxPage* page_;
};

class CZelObjPropPageRadiobtn : public CZelInputPropPage {
public:
    CZelObjPropPageRadiobtn(eAttr::Ai::RadioButtonPage* page, PvcServant* pvc);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    void DoDataExchange(CDataExchange* pDX) override;

private:
    eAttr::Ai::RadioButtonPage* page_;
    CZelComboBoxEx group_;
};

class CZelObjPropPagePushbtn : public CZelInputPropPage {
public:
    CZelObjPropPagePushbtn(eAttr::Ai::PushButtonPage* page, PvcServant* pvc);
    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;

private:
    void OnKindRadio();
    void OnBrowse();
    void OnDropFiles(HDROP drop);
    /// The image fields follow the image kind.
    void enableImageFields(bool image);

    eAttr::Ai::PushButtonPage* page_;
};

class CZelObjPropPageFileInput : public CZelInputPropPage {
public:
    explicit CZelObjPropPageFileInput(Element* input);
    BOOL initPage() override;
    BOOL OnApply() override;

private:
    CZelStyleStatic style_;
};
