#pragma once
// CZelObjPropPageSpan: the id, classes and style of a SPAN. The ID and
// CLASS choices offer the values the document and its style sheets use;
// the property list shows the declarations that apply to the element.

#include "pages/html/ElementPropPage.h"
#include "platform/services/CMulSelComboBox.h"
#include "platform/services/CPropertyValueList.h"

class CZelObjPropPageSpan : public CZelElementPropPage, public CPropertyValueListExIF {
public:
    /// el is not owned.
    explicit CZelObjPropPageSpan(Element* el);

    BOOL initPage() override;
    /// Writes "id" and "class" when the user changed them (removed when empty).
    BOOL OnApply() override;

    // The property list's questions go to the host adapter when it takes
    // part; without it there is nothing to offer.
    std::vector<std::wstring> getPropertyValueCandidates(const std::wstring& property) override;
    bool onPropertyValueChanged(const std::wstring& property, const std::wstring& value) override;
    bool browsePropertyValue(const std::wstring& property, std::wstring& value) override;

protected:
    /// For pages that add their own controls to these (the DIV page).
    CZelObjPropPageSpan(UINT templateId, Element* el);
    const MessageMap* GetMessageMap() const override;

private:
    void OnChangeId();
    void OnChangeClass();
    void OnStyleMenu();
    void showStyle();
    CPropertyValueListExIF* hostCallback() const;

    bool idChanged_ = false;
    bool classChanged_ = false;
    CMulSelComboBox classes_;
    CPropertyValueList styleList_;
};
