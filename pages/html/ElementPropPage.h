#pragma once
// CZelElementPropPage: the base of the element pages of this directory. It
// keeps the page's element and initialised flag, runs the two common
// buttons, and gives the page the sheet's attribute services for its
// element (each does nothing, or answers false, outside an attribute
// sheet).

#include <string>

#include "framework/CZelPropPage.h"

class CZelCoreAdapterIF;
class CZelObjPropDlg;
class CZelStyleStatic;
class Element;

class CZelElementPropPage : public CZelPropPage {
public:
    /// el is not owned.
    CZelElementPropPage(UINT templateId, Element* el, UINT captionId = 0);

    Element* getElement() const { return element_; }

protected:
    const MessageMap* GetMessageMap() const override;

    /// Called after a common button (0 advanced, 1 element dialog) returned
    /// IDOK and the page was marked modified.
    virtual void afterCommonButton(int which) {}
    /// Enables the common buttons for the element.
    void enableCommonButtons();

    // The sheet's services for the element.
    CZelCoreAdapterIF* adapter() const;
    bool isTagDefined(int kind) const;
    bool isAttrDefined(const std::wstring& name) const;
    bool isAttrDefined(int kind, const std::wstring& name) const;
    bool writeAttr(const std::wstring& name, const std::wstring& value);
    bool writeAttr(Element* el, const std::wstring& name, const std::wstring& value);
    bool setAttr(const std::wstring& name, const std::wstring& value);
    bool setBoolAttr(const std::wstring& name, bool flag);
    bool setIntAttr(const std::wstring& name, const std::wstring& text);
    void removeAttr(const std::wstring& name);
    void removeAttr(Element* el, const std::wstring& name);
    /// Enables control id by the element's attribute (the tag with an empty
    /// name); returns the answer.
    bool enableIfDefined(int id, const std::wstring& name);
    bool enableIfDefined(int id, int kind, const std::wstring& name);
    bool isStyleAvailable() const;
    void enableControl(int id, bool enable);
    void showControl(int id, bool show);

    /// Makes indicator the window of control id and shows it for el with
    /// the adapter's style data.
    void bindStyleIndicator(CZelStyleStatic& indicator, int id, const wchar_t* attribute, Element* el);

    Element* element_;
    bool initialised_ = false;

private:
    void OnAdvanced();
    void OnElementDialog();
    void runCommonButton(int which);
};
