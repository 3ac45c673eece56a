// The id and class choices of the SPAN page: the values the document uses
// and the names its style sheets give.

#include <algorithm>
#include <cwctype>
#include <set>

#include "host/css/Words.h"
#include "platform/adapter/CDolDomUtilBase.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/services/CCSSDataManager.h"

namespace {

using host::css::words;

/// Every element under node, in document order.
template <class F>
void forEachElement(const Node* node, F&& f) {
    // Recurses depth first and visits each element before its children. Non-element nodes are
    // skipped and not descended into.
    for (const Node* n = node->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        f(static_cast<const Element*>(n));
        forEachElement(n, f);
    }
}

/// Appends the values of found not in list yet (nor in skip), sorted when
/// asked; returns how many.
int appendNew(std::vector<CString>& list, std::vector<std::wstring> found, const std::set<std::wstring>& skip,
              bool sort) {
    // have starts with skip and with everything already in list. Duplicates within found, or
    // against the list, are therefore dropped, and empty values are never added.
    std::set<std::wstring> have(skip);
    for (const CString& s : list)
        have.insert(s.str());
    std::vector<std::wstring> added;
    for (std::wstring& v : found)
        if (!v.empty() && have.insert(v).second)
            added.push_back(std::move(v));
    // Only the new values are sorted; the entries already in list keep their order in front.
    if (sort)
        std::sort(added.begin(), added.end());
    for (const std::wstring& v : added)
        list.emplace_back(v);
    return static_cast<int>(added.size());
}

}  // namespace

// Collects the named attribute from every element but el, plus the ids the style sheets use.
// Returns 0 and leaves list untouched when el is null or has no document.
int CDolDomUtilBase::getIdAttributeValues(Element* el, const std::wstring& name, std::vector<CString>& list,
                                          CCSSDataManager* css, bool sort) {
    Document* doc = el ? el->getOwnerDocument() : nullptr;
    if (!doc)
        return 0;
    std::vector<std::wstring> found;
    forEachElement(doc, [&](const Element* e) {
        if (e != el)
            found.push_back(e->getAttribute(name));
    });
    if (css)
        for (std::wstring& id : css->getSelectorIds())
            found.push_back(std::move(id));
    // Example: list is empty, other elements have ids a and b, el has a, and a sheet uses c. a is
    // skipped as el's own value, b and c are appended, and the call returns 2.
    return appendNew(list, std::move(found), {el->getAttribute(name)}, sort);
}

// Unlike ids, el's own classes are collected too. Each CLASS value is split into its white-space
// separated words.
int CDolDomUtilBase::getClassAttributeValues(Element* el, std::vector<CString>& list, CCSSDataManager* css,
                                             bool sort) {
    Document* doc = el ? el->getOwnerDocument() : nullptr;
    if (!doc)
        return 0;
    std::vector<std::wstring> found;
    forEachElement(doc, [&](const Element* e) {
        for (std::wstring& w : words(e->getAttribute(L"class")))
            found.push_back(std::move(w));
    });
    if (css)
        for (std::wstring& c : css->getSelectorClasses())
            found.push_back(std::move(c));
    return appendNew(list, std::move(found), {}, sort);
}
