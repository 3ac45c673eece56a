#pragma once
// The logical pages of an INPUT, chosen by its TYPE. Except for the file
// field they are the models their dialog pages edit: bind loads the
// attributes, the dialog pages exchange the fields, commit writes them back
// (an attribute that already holds its value is left as written).

#include "framework/DynPage.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {

class InputPage : public DynPvcPage {
public:
    InputPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : DynPvcPage(adapter, pvc) {}

    Element* getElement() override { return input; }
    /// Keeps the target when it is an INPUT.
    void bind(const HTMLRange& range) override;

    Element* input = nullptr;

protected:
    /// Reads a property/plain pair: the property when set (flag 1), else the plain attribute.
    void loadPair(const wchar_t* property, const wchar_t* plain, CString& text, int& isProperty) const;
    /// Sets, or removes when empty, when the document type defines the attribute.
    void setOrRemove(const wchar_t* name, const CString& text) const;
    /// Sets or removes a name-only attribute when the document type defines it.
    void writeBool(const wchar_t* name, int flag) const;
    /// TYPE, only when the input is not already of that class.
    void writeType(int typeClass) const;
    /// The dynamic mark follows dynamic.
    void markDynamic(bool dynamic) const;
};

class TextFieldPage : public InputPage {
public:
    TextFieldPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : InputPage(adapter, pvc) {}
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;

    CString nameText, valueText, sizeText, maxLengthText;
    int readOnly = 0, disabled = 0, nameIsProperty = 0, valueIsProperty = 0, password = 0;

private:
    /// password as bind read it.
    int loadedPassword_ = 0;
};

class CheckBoxPage : public InputPage {
public:
    CheckBoxPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : InputPage(adapter, pvc) {}
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;

    CString valueText, nameText, defaultText;
    int isChecked = 0, disabled = 0, readOnly = 0, nameIsProperty = 0, valueIsProperty = 0, defaultIsProperty = 0;

protected:
    void loadFields();
    /// The writes shared with the radio button; radio tells the form
    /// utility about CHECKED.
    bool commitChecked(bool radio);
};

class RadioButtonPage : public CheckBoxPage {
public:
    /// form becomes the radio's form when it is a FORM (the new-control case).
    RadioButtonPage(CZelCoreAdapterIF* adapter, Element* form, PvcServant* pvc);
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;

    Element* form = nullptr;

private:
    bool givenForm_ = false;
};

class PushButtonPage : public InputPage {
public:
    PushButtonPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : InputPage(adapter, pvc) {}
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;

    CString nameText, valueText, authorTimeText, srcText, altText;
    int disabled = 0, readOnly = 0, nameIsProperty = 0, valueIsProperty = 0;
    /// 0 submit, 1 reset, 2 image, 3 button.
    int buttonKind = 3;
};

class FileInputPage : public PvcPage {
public:
    FileInputPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : PvcPage(adapter, pvc) {}
    Element* getElement() override { return element_; }
    /// Keeps an INPUT whose TYPE is file.
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override { return active; }

private:
    Element* element_ = nullptr;
};

}  // namespace eAttr::Ai
