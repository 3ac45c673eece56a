#include "platform/domutil/CZelDomUtForm.h"

#include <algorithm>
#include <cstdint>
#include <unordered_set>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/DocumentVersion.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"

using host::du::asElement;
using host::du::iequals;

namespace {

/// Appends values to a list, leaving out those it holds already when
/// unique: a hash of what is there, not a search per value (pages hold tens
/// of thousands of links).
class ValueAdder {
public:
    ValueAdder(std::vector<std::wstring>& list, bool unique) : list_(list), unique_(unique) {
        if (unique_)
            seen_.insert(list_.begin(), list_.end());
    }
    void add(const std::wstring& value) {
        if (unique_ && !seen_.insert(value).second)
            return;
        list_.push_back(value);
    }

private:
    std::vector<std::wstring>& list_;
    bool unique_;
    std::unordered_set<std::wstring> seen_;
};

// Values gathered over the whole page (its link addresses, its forms'
// encodings), kept for one version of one page: every dialog of the kind
// offers them, and gathering them reads every element that has one.
struct KeptValues {
    std::uint64_t version = 0;
    std::vector<std::wstring> all;
};

/// The values of the page as it is: kept's when they are of this version,
/// else gathered, and kept unless version is 0 (a page without versions,
/// or a question about part of it), in which case unkept holds them.
template <class Gather>
const std::vector<std::wstring>& keptOrGathered(KeptValues& kept, std::uint64_t version,
                                                std::vector<std::wstring>& unkept, Gather gather) {
    if (version != 0 && kept.version == version)
        return kept.all;
    std::vector<std::wstring> all = gather();
    if (version == 0) {
        unkept = std::move(all);
        return unkept;
    }
    kept = {version, std::move(all)};
    return kept.all;
}

bool isRadio(const Element* el) {
    return el && el->getElementID() == ElementKind::INPUT && iequals(el->getAttribute(L"TYPE"), L"radio");
}

}  // namespace

namespace {

/// The values of attr on the page's FORMs that carry it (those under root
/// when given), kept for the page's version in kept.
int formValues(Document* doc, Node* root, const wchar_t* attr, KeptValues& kept, std::vector<std::wstring>& list,
               bool unique) {
    auto before = list.size();
    ValueAdder adder(list, unique);
    std::vector<std::wstring> unkept;
    auto gather = [&] {
        // The page's forms as the census lists them after a load, with no walk.
        std::vector<std::wstring> all;
        std::vector<Element*> forms;
        DomUtBase(doc).getElementByTagId(forms, ElementKind::FORM, false, root);
        for (Element* e : forms)
            if (e->getAttributeNode(attr))
                all.push_back(e->getAttribute(attr));
        return all;
    };
    for (const std::wstring& value : keptOrGathered(kept, root ? 0 : documentVersion(doc), unkept, gather))
        adder.add(value);
    return static_cast<int>(list.size() - before);
}

}  // namespace

int CZelDomUtForm::getEncType(std::vector<std::wstring>& list, bool unique, Node* root) const {
    static KeptValues kept;
    return formValues(doc_, root, L"ENCTYPE", kept, list, unique);
}

int CZelDomUtForm::getAcceptCharset(std::vector<std::wstring>& list, bool unique, Node* root) const {
    static KeptValues kept;
    return formValues(doc_, root, L"ACCEPT-CHARSET", kept, list, unique);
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
    ValueAdder adder(list, unique);
    host::du::forEachDescendant(scope ? scope : doc_, [&](Node* n) {
        Element* e = asElement(n);
        if (e && std::find(std::begin(kControls), std::end(kControls), e->getElementID()) != std::end(kControls) &&
            !e->getAttribute(L"ID").empty())
            adder.add(e->getAttribute(L"ID"));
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
    ValueAdder adder(list, unique);
    static KeptValues kept;
    std::vector<std::wstring> unkept;
    auto gather = [&] {
        // From the kept scan of the page's HREF attributes, read in place.
        std::vector<std::wstring> all;
        std::vector<Element*> withHref;
        DomUtBase(doc_).getElementByAttributrName(withHref, L"HREF", root);
        for (Element* e : withHref)
            if (e->getElementID() == ElementKind::A || e->getElementID() == ElementKind::AREA)
                all.push_back(e->getAttribute(L"HREF"));
        return all;
    };
    for (const std::wstring& href : keptOrGathered(kept, root ? 0 : documentVersion(doc_), unkept, gather))
        adder.add(href);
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
