#pragma once
// The small form element pages: CZelObjPropPageFieldset (the LEGEND of a
// FIELDSET: present or not, its text and alignment), CZelObjPropPageLabel
// (the text of a LABEL and the control it is FOR) and
// CZelObjPropPageIsIndex (PROMPT and ACTION of an ISINDEX).

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelComboBoxEx.h"
#include "platform/services/CZelStyleStatic.h"

class CZelObjPropPageFieldset : public CZelElementPropPage {
public:
    /// Neither is owned; legend may be null.
    CZelObjPropPageFieldset(Element* fieldset, Element* legend);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;
    void DoDataExchange(CDataExchange* pDX) override;
    void afterCommonButton(int which) override;

private:
    void OnLegendBox();
    void OnChange();
    void OnChangeAlign();
    /// The text is editable with the box ticked and a legend without markup;
    /// the alignment with the box ticked.
    void enableLegendFields();

    Element* legend_;
    int legendOn_ = 0;
    CString text_;
    int align_ = 0;
    bool hasMarkup_ = false;
    bool alignChanged_ = false;
    CZelStyleStatic style_;
};

class CZelObjPropPageLabel : public CZelElementPropPage {
public:
    explicit CZelObjPropPageLabel(Element* label);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnChangeText();
    void OnChangeFor();

    CZelComboBoxEx for_;
    bool textChanged_ = false;
    bool forChanged_ = false;
};

class CZelObjPropPageIsIndex : public CZelElementPropPage {
public:
    explicit CZelObjPropPageIsIndex(Element* isindex);

    BOOL initPage() override;
    BOOL OnApply() override;

protected:
    const MessageMap* GetMessageMap() const override;

private:
    void OnChange();

    bool promptChanged_ = false;
    bool actionChanged_ = false;
    void OnChangePrompt();
    void OnChangeAction();
};
