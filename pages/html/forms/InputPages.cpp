/*
 * Logical pages for the INPUT kinds: text and password fields, check boxes, radio buttons, push
 * buttons and file fields. InputPage::bind takes any INPUT, and each subclass reads its fields
 * from it. InputPage's helpers write through the PvcServant when there is one: writeBool skips
 * attributes the servant does not define, and writeType leaves a TYPE alone when it is already in
 * the wanted class. commit writes the fields back, keeps each name or value in either its property
 * or its plain form, and sets the dynamic mark only when a non-empty property is in use; it
 * returns false only when the page is inactive or unbound. FileInputPage takes only a file INPUT
 * and leaves all writing to its dialog page.
 */
#include "pages/html/forms/InputPages.h"

#include "pages/html/forms/FormChecks.h"
#include "pages/html/forms/ObjPropPageInputs.h"
#include "pages/html/mobile/EzwebPages.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CZelDomUtForm.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/forms.h"

namespace eAttr::Ai {

using namespace Zelopp::eDom;
using zel::forms::classifyInputType;

// --- InputPage ---------------------------------------------------------------

void InputPage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    // Any INPUT is taken, whatever its TYPE; any other target leaves input as it was.
    if (target && target->getElementID() == ElementKind::INPUT)
        input = target;
}

void InputPage::loadPair(const wchar_t* property, const wchar_t* plain, CString& text, int& isProperty) const {
    // A non-empty property attribute wins: VALUEPROPERTY="x" gives "x" and 1, otherwise the plain
    // value and 0.
    CString prop(GetAttrValue(input, property).c_str());
    if (!prop.IsEmpty()) {
        text = prop;
        isProperty = 1;
    } else {
        text = GetAttrValue(input, plain).c_str();
        isProperty = 0;
    }
}

void InputPage::setOrRemove(const wchar_t* name, const CString& text) const {
    if (pvc_)
        pvc_->setOrRemoveAttr(input, name, text.str());
    else
        SetOrRemoveAttr(input, name, text.str());
}

void InputPage::writeBool(const wchar_t* name, int flag) const {
    if (pvc_ && !pvc_->isAttrDefined(ElementKind::INPUT, name))
        return;
    // Only exactly 1 sets the attribute; any other value removes it.
    if (flag == 1)
        SetBoolAttr(input, name);
    else
        RemoveAttr(input, name);
}

void InputPage::writeType(int typeClass) const {
    // An unchanged class keeps TYPE as written, so TYPE="PASSWORD" is not rewritten in lower case.
    if (classifyInputType(input->getAttribute(L"TYPE")) == typeClass)
        return;
    if (pvc_)
        pvc_->setAttr(input, L"TYPE", zel::forms::inputTypeName(typeClass));
    else
        SetAttrValue(input, L"TYPE", zel::forms::inputTypeName(typeClass));
}

void InputPage::markDynamic(bool dynamic) const {
    if (input->isDynamicElement() != dynamic)
        input->setDynamicElement(dynamic);
}

namespace {
/// The page's common start: false when it has nothing to show.
bool beginInput(Page& page, Element* input, PvcServant* pvc, int title) {
    // Nothing is shown for an unbound INPUT or one whose tag the servant does not define.
    if (!input || (pvc && !pvc->isTagDefined(ElementKind::INPUT)))
        return false;
    page.startIndex = 0;
    page.titleId = title;
    return true;
}
}  // namespace

// --- TextFieldPage -----------------------------------------------------------

void TextFieldPage::bind(const HTMLRange& range) {
    InputPage::bind(range);
    if (!input)
        return;
    password = classifyInputType(input->getAttribute(L"TYPE")) == zel::forms::kPassword ? 1 : 0;
    // The loaded class is kept so that commit can tell whether the user switched between text and
    // password.
    loadedPassword_ = password;
    sizeText = GetAttrValue(input, L"SIZE").c_str();
    maxLengthText = GetAttrValue(input, L"MAXLENGTH").c_str();
    disabled = IsAttrExist(input, L"DISABLED") ? 1 : 0;
    readOnly = IsAttrExist(input, L"READONLY") ? 1 : 0;
    loadPair(L"NAMEPROPERTY", L"NAME", nameText, nameIsProperty);
    loadPair(L"VALUEPROPERTY", L"VALUE", valueText, valueIsProperty);
}

void TextFieldPage::appendDialogPages(DialogPageList& list) {
    if (!beginInput(*this, input, pvc_, IDS_TITLE_TEXTFIELD))
        return;
    // The dynamic page (with JSP) joins this row once that family exists.
    list.push_back(std::make_unique<CZelObjPropPage1Text>(this, pvc_));
    if (getAdapter() && getAdapter()->isEzwebMode(0))
        list.push_back(std::make_unique<CZelEzweb1TextFormatDlg>(this, pvc_));
    appendAdvancedPage(list, input);
}

bool TextFieldPage::commit() {
    if (!active || !input)
        return false;
    // TYPE is written only when the user switched between text and
    // password: an INPUT without TYPE, or of a type this page shows as a
    // text field (hidden, email, number...), keeps its TYPE as written.
    if (password != loadedPassword_)
        writeType(password ? zel::forms::kPassword : zel::forms::kText);
    setOrRemove(L"SIZE", sizeText);
    setOrRemove(L"MAXLENGTH", maxLengthText);
    writeBool(L"DISABLED", disabled);
    writeBool(L"READONLY", readOnly);
    // A password field never keeps properties: NAME and VALUE are written even when a property was
    // chosen, and the property attributes are removed below.
    bool plain = password == 0;
    // Only one attribute of each pair is written; when the property is written, the plain
    // attribute stays as it was.
    setOrRemove(plain && nameIsProperty ? L"NAMEPROPERTY" : L"NAME", nameText);
    setOrRemove(plain && valueIsProperty ? L"VALUEPROPERTY" : L"VALUE", valueText);
    // An empty property field does not make the element dynamic.
    bool dynamic = plain && ((nameIsProperty && !nameText.IsEmpty()) || (valueIsProperty && !valueText.IsEmpty()));
    markDynamic(dynamic);
    if (!plain || !nameIsProperty)
        RemoveAttr(input, L"NAMEPROPERTY");
    if (!plain || !valueIsProperty)
        RemoveAttr(input, L"VALUEPROPERTY");
    return true;
}

// --- CheckBoxPage ------------------------------------------------------------

void CheckBoxPage::loadFields() {
    // Shared by check boxes and radio buttons, so both read the same attributes.
    isChecked = IsAttrExist(input, L"CHECKED") ? 1 : 0;
    disabled = IsAttrExist(input, L"DISABLED") ? 1 : 0;
    readOnly = IsAttrExist(input, L"READONLY") ? 1 : 0;
    loadPair(L"NAMEPROPERTY", L"NAME", nameText, nameIsProperty);
    loadPair(L"VALUEPROPERTY", L"VALUE", valueText, valueIsProperty);
    // The default pair is DEFAULTPROPERTY and CONSTDEFAULTPROPERTY.
    loadPair(L"DEFAULTPROPERTY", L"CONSTDEFAULTPROPERTY", defaultText, defaultIsProperty);
}

void CheckBoxPage::bind(const HTMLRange& range) {
    InputPage::bind(range);
    if (input)
        loadFields();
}

void CheckBoxPage::appendDialogPages(DialogPageList& list) {
    if (!beginInput(*this, input, pvc_, IDS_TITLE_CHECKBOX))
        return;
    list.push_back(std::make_unique<CZelObjPropPageCheckbox>(this, pvc_));
    appendAdvancedPage(list, input);
}

bool CheckBoxPage::commit() { return commitChecked(false); }

bool CheckBoxPage::commitChecked(bool radio) {
    if (!active || !input)
        return false;
    writeBool(L"CHECKED", isChecked);
    // For a radio button the form utility also gets the checked state and the group name taken
    // from nameText.
    if (radio)
        CZelDomUtForm(input->getOwnerDocument()).checkRadioButton(input, isChecked == 1, nameText.str());
    writeBool(L"DISABLED", disabled);
    writeBool(L"READONLY", readOnly);
    bool dynamic = false;
    if (nameIsProperty && !nameText.IsEmpty()) {
        SetAttrValue(input, L"NAMEPROPERTY", nameText.str());
        dynamic = true;
    } else {
        setOrRemove(L"NAME", nameText);
        RemoveAttr(input, L"NAMEPROPERTY");
    }
    if (valueIsProperty && !valueText.IsEmpty()) {
        SetAttrValue(input, L"VALUEPROPERTY", valueText.str());
        dynamic = true;
        // The default pair counts only with a value property; without one, all three value
        // attributes are removed below.
        if (defaultIsProperty) {
            SetOrRemoveAttr(input, L"DEFAULTPROPERTY", defaultText.str());
            RemoveAttr(input, L"CONSTDEFAULTPROPERTY");
        } else {
            RemoveAttr(input, L"DEFAULTPROPERTY");
            SetOrRemoveAttr(input, L"CONSTDEFAULTPROPERTY", defaultText.str());
        }
    } else {
        setOrRemove(L"VALUE", valueText);
        for (const wchar_t* name : {L"VALUEPROPERTY", L"DEFAULTPROPERTY", L"CONSTDEFAULTPROPERTY"})
            RemoveAttr(input, name);
    }
    markDynamic(dynamic);
    return true;
}

// --- RadioButtonPage ---------------------------------------------------------

RadioButtonPage::RadioButtonPage(CZelCoreAdapterIF* adapter, Element* givenForm, PvcServant* pvc)
    : CheckBoxPage(adapter, pvc) {
    // Only a FORM is taken; givenForm_ then keeps bind from looking up another one.
    if (givenForm && givenForm->getElementID() == ElementKind::FORM) {
        form = givenForm;
        givenForm_ = true;
    }
}

void RadioButtonPage::bind(const HTMLRange& range) {
    InputPage::bind(range);
    if (!input || givenForm_)
        return;
    form = nullptr;
    // The nearest FORM is searched upwards from the range's parent element; getForm of the INPUT
    // is the fallback.
    for (Element* e = range.getParentElement(); e; e = GetParentElement(e))
        if (e->getElementID() == ElementKind::FORM) {
            form = e;
            break;
        }
    if (!form)
        form = CZelDomUtForm::getForm(input);
    loadFields();
}

void RadioButtonPage::appendDialogPages(DialogPageList& list) {
    if (!beginInput(*this, input, pvc_, IDS_TITLE_RADIOBUTTON))
        return;
    list.push_back(std::make_unique<CZelObjPropPageRadiobtn>(this, pvc_));
    appendAdvancedPage(list, input);
}

bool RadioButtonPage::commit() { return commitChecked(true); }

// --- PushButtonPage ----------------------------------------------------------

void PushButtonPage::bind(const HTMLRange& range) {
    InputPage::bind(range);
    if (!input)
        return;
    // Submit maps to 0, reset to 1 and image to 2; button and any other or missing TYPE map to 3.
    switch (classifyInputType(input->getAttribute(L"TYPE"))) {
    case zel::forms::kSubmit: buttonKind = 0; break;
    case zel::forms::kReset: buttonKind = 1; break;
    case zel::forms::kImage: buttonKind = 2; break;
    default: buttonKind = 3; break;
    }
    srcText = GetAttrValue(input, L"SRC").c_str();
    altText = GetAttrValue(input, L"ALT").c_str();
    disabled = IsAttrExist(input, L"DISABLED") ? 1 : 0;
    readOnly = IsAttrExist(input, L"READONLY") ? 1 : 0;
    loadPair(L"NAMEPROPERTY", L"NAME", nameText, nameIsProperty);
    loadPair(L"VALUEPROPERTY", L"VALUE", valueText, valueIsProperty);
    authorTimeText = GetAttrValue(input, L"AUTHORTIMETEXT").c_str();
}

void PushButtonPage::appendDialogPages(DialogPageList& list) {
    if (!beginInput(*this, input, pvc_, IDS_TITLE_PUSHBUTTON))
        return;
    list.push_back(std::make_unique<CZelObjPropPagePushbtn>(this, pvc_));
    appendAdvancedPage(list, input);
}

bool PushButtonPage::commit() {
    if (!active || !input)
        return false;
    static constexpr int kTypes[] = {zel::forms::kSubmit, zel::forms::kReset, zel::forms::kImage,
                                     zel::forms::kButton};
    // A value outside 0 to 3 is treated as a plain button (3).
    int kind = buttonKind >= 0 && buttonKind <= 3 ? buttonKind : 3;
    // SRC and ALT are kept only for an image button; the other kinds drop them.
    if (kind == 2) {
        writeType(kTypes[kind]);
        SetOrRemoveAttr(input, L"SRC", srcText.str());
        SetOrRemoveAttr(input, L"ALT", altText.str());
    } else {
        RemoveAttr(input, L"SRC");
        RemoveAttr(input, L"ALT");
        writeType(kTypes[kind]);
    }
    writeBool(L"DISABLED", disabled);
    writeBool(L"READONLY", readOnly);
    // Only a plain button keeps properties; submit, reset and image buttons get plain NAME and
    // VALUE and are never dynamic.
    if (kind == 3) {
        setOrRemove(nameIsProperty ? L"NAMEPROPERTY" : L"NAME", nameText);
        setOrRemove(valueIsProperty ? L"VALUEPROPERTY" : L"VALUE", valueText);
        bool dynamic = (nameIsProperty && !nameText.IsEmpty()) || (valueIsProperty && !valueText.IsEmpty());
        markDynamic(dynamic);
        if (!nameIsProperty)
            RemoveAttr(input, L"NAMEPROPERTY");
        // AUTHORTIMETEXT stays only alongside a value property.
        if (valueIsProperty) {
            SetOrRemoveAttr(input, L"AUTHORTIMETEXT", authorTimeText.str());
        } else {
            RemoveAttr(input, L"VALUEPROPERTY");
            RemoveAttr(input, L"AUTHORTIMETEXT");
        }
    } else {
        for (const wchar_t* name : {L"NAMEPROPERTY", L"VALUEPROPERTY", L"AUTHORTIMETEXT"})
            RemoveAttr(input, name);
        markDynamic(false);
        setOrRemove(L"NAME", nameText);
        setOrRemove(L"VALUE", valueText);
    }
    return true;
}

// --- FileInputPage -----------------------------------------------------------

void FileInputPage::bind(const HTMLRange& range) {
    Element* target = range.getTargetElement();
    // Only an INPUT of class file is taken; any other target leaves element_ as it was.
    if (target && target->getElementID() == ElementKind::INPUT &&
        classifyInputType(target->getAttribute(L"TYPE")) == zel::forms::kFile)
        element_ = target;
}

void FileInputPage::appendDialogPages(DialogPageList& list) {
    if (!beginInput(*this, element_, pvc_, IDS_TITLE_FILEINPUT))
        return;
    list.push_back(std::make_unique<CZelObjPropPageFileInput>(element_));
    appendAdvancedPage(list, element_);
}

}  // namespace eAttr::Ai
