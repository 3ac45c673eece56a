#include "platform/domutil/CZelDomUtForm.h"

#include <algorithm>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"

using host::du::asElement;
using host::du::iequals;

namespace {

void addValue(std::vector<std::wstring>& list, const std::wstring& value, bool unique) {
    if (unique && std::find(list.begin(), list.end(), value) != list.end())
        return;
    list.push_back(value);
}

bool isRadio(const Element* el) {
    return el && el->getElementID() == ElementKind::INPUT && iequals(el->getAttribute(L"TYPE"), L"radio");
}

}  // namespace

int CZelDomUtForm::getEncType(std::vector<std::wstring>& list, bool unique, Node* root) const {
    auto before = list.size();
    host::du::forEachDescendant(root ? root : doc_, [&](Node* n) {
        Element* e = asElement(n);
        if (e && e->getElementID() == ElementKind::FORM && e->getAttributeNode(L"ENCTYPE"))
            addValue(list, e->getAttribute(L"ENCTYPE"), unique);
        return true;
    });
    return static_cast<int>(list.size() - before);
}

bool CZelDomUtForm::isExistAttr(const Element* element, const std::wstring& name, const std::wstring& value,
                                const Element* form) const {
    bool found = false;
    bool radio = isRadio(element);
    host::du::forEachDescendant(form ? const_cast<Element*>(form) : static_cast<Node*>(doc_), [&](Node* n) {
        Element* e = asElement(n);
        if (!e || e == element || (radio && isRadio(e)))
            return true;
        found = e->getAttributeNode(name) && e->getAttribute(name) == value;
        return !found;
    });
    return found;
}

int CZelDomUtForm::getInputId(std::vector<std::wstring>& list, bool unique, Node* scope) const {
    static const int kControls[] = {ElementKind::INPUT, ElementKind::SELECT, ElementKind::TEXTAREA,
                                    ElementKind::BUTTON};
    auto before = list.size();
    host::du::forEachDescendant(scope ? scope : doc_, [&](Node* n) {
        Element* e = asElement(n);
        if (e && std::find(std::begin(kControls), std::end(kControls), e->getElementID()) != std::end(kControls) &&
            !e->getAttribute(L"ID").empty())
            addValue(list, e->getAttribute(L"ID"), unique);
        return true;
    });
    return static_cast<int>(list.size() - before);
}

Element* CZelDomUtForm::getForm(const Element* element) {
    return Zelopp::eDom::FindAncestorByIds(element, {ElementKind::FORM}, true);
}

bool CZelDomUtForm::checkRadioButton(Element* input, bool checked, const std::wstring& name) const {
    if (!input)
        return false;
    if (!checked)
        return Zelopp::eDom::RemoveAttr(input, L"CHECKED");
    bool changed = Zelopp::eDom::SetBoolAttr(input, L"CHECKED");
    if (name.empty())
        return changed;
    Element* form = getForm(input);
    host::du::forEachDescendant(form ? static_cast<Node*>(form) : doc_, [&](Node* n) {
        Element* e = asElement(n);
        if (e != input && isRadio(e) && e->getAttribute(L"NAME") == name && getForm(e) == form)
            changed = Zelopp::eDom::RemoveAttr(e, L"CHECKED") || changed;
        return true;
    });
    return changed;
}

int CZelDomUtForm::getLinkHref(std::vector<std::wstring>& list, bool unique, Node* root) const {
    auto before = list.size();
    host::du::forEachDescendant(root ? root : doc_, [&](Node* n) {
        Element* e = asElement(n);
        if (e && (e->getElementID() == ElementKind::A || e->getElementID() == ElementKind::AREA) &&
            e->getAttributeNode(L"HREF"))
            addValue(list, e->getAttribute(L"HREF"), unique);
        return true;
    });
    return static_cast<int>(list.size() - before);
}

bool CZelDomUtForm::getSubjectAddress(const std::wstring& href, std::wstring& address, std::wstring& subject,
                                      std::wstring& body) {
    address.clear();
    subject.clear();
    body.clear();
    if (!host::du::startsWithNoCase(href, L"mailto:"))
        return false;
    std::wstring rest = href.substr(7);
    auto q = rest.find(L'?');
    address = rest.substr(0, q);
    if (q == std::wstring::npos)
        return true;
    // Items are separated by "&", written "&amp;" in the page.
    std::wstring query = rest.substr(q + 1);
    std::size_t pos = 0;
    while (pos <= query.size()) {
        auto amp = query.find(L'&', pos);
        std::wstring item = query.substr(pos, amp == std::wstring::npos ? std::wstring::npos : amp - pos);
        if (host::du::startsWithNoCase(item, L"amp;"))
            item.erase(0, 4);
        auto eq = item.find(L'=');
        std::wstring key = item.substr(0, eq);
        std::wstring value = eq == std::wstring::npos ? std::wstring() : item.substr(eq + 1);
        if (iequals(key, L"subject"))
            subject = value;
        else if (iequals(key, L"body"))
            body = value;
        if (amp == std::wstring::npos)
            break;
        pos = amp + 1;
    }
    return true;
}
