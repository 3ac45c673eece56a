#pragma once
// CZelDomUtForm: form and link questions over one document.

#include <string>
#include <vector>

#include "platform/dom/Document.h"

class CZelDomUtForm {
public:
    /// doc is not owned.
    explicit CZelDomUtForm(Document* doc) : doc_(doc) {}

    /// The ENCTYPE values of the FORMs under root (the document when null),
    /// in document order, each once when unique.
    int getEncType(std::vector<std::wstring>& list, bool unique, Node* root) const;
    /// The same for their ACCEPT-CHARSET values.
    int getAcceptCharset(std::vector<std::wstring>& list, bool unique, Node* root) const;
    /// Whether another element than element (under form when given, else in
    /// the document) carries the attribute with this value. Radio buttons
    /// of one group share their NAME: for a radio button, other radio
    /// buttons do not count.
    bool isExistAttr(const Element* element, const std::wstring& name, const std::wstring& value,
                     const Element* form) const;
    /// The IDs of the form controls (INPUT, SELECT, TEXTAREA, BUTTON) under
    /// scope (the document when null), each once when unique.
    int getInputId(std::vector<std::wstring>& list, bool unique, Node* scope) const;
    /// The FORM that encloses element, or null.
    static Element* getForm(const Element* element);
    /// When checked: CHECKED on the radio button, and off on the other radio
    /// buttons named name in its form (in the document without a form).
    /// Unchecked: CHECKED off. Returns whether anything changed.
    bool checkRadioButton(Element* input, bool checked, const std::wstring& name) const;
    /// The HREFs of the A and AREA elements under root, each once when unique.
    int getLinkHref(std::vector<std::wstring>& list, bool unique, Node* root) const;
    /// Splits a "mailto:" address into address, subject and body (as
    /// written); false for any other address.
    static bool getSubjectAddress(const std::wstring& href, std::wstring& address, std::wstring& subject,
                                  std::wstring& body);

private:
    Document* doc_;
};
