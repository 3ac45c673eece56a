#pragma once
// Loading small pages for the document-utility tests.

#include <memory>
#include <string>
#include <string_view>

#include "host/dom/PageIO.h"
#include "host/domutil/DomHelpers.h"
#include "platform/dom/Document.h"

namespace zeltest {

inline std::wstring widen(std::string_view s) { return std::wstring(s.begin(), s.end()); }

struct Page {
    explicit Page(std::string_view source, host::PageSyntax syntax = host::PageSyntax::Auto)
        : original(source), doc(host::parsePage(source, syntax)) {}

    std::string save() const { return host::savePage(*doc); }
    bool unchanged() const { return save() == original; }

    /// The element whose ID is id (any case of the attribute name).
    Element* byId(std::wstring_view id) const {
        Element* found = nullptr;
        host::du::forEachDescendant(doc.get(), [&](Node* n) {
            Element* e = host::du::asElement(n);
            if (e && e->getAttribute(L"ID") == id)
                found = e;
            return !found;
        });
        return found;
    }
    /// The n-th element (from 0) with the tag name (any case).
    Element* nth(std::wstring_view tag, int n = 0) const {
        Element* found = nullptr;
        host::du::forEachDescendant(doc.get(), [&](Node* node) {
            Element* e = host::du::asElement(node);
            if (e && host::du::iequals(e->getTagName(), tag) && n-- == 0)
                found = e;
            return !found;
        });
        return found;
    }
    /// The first text node whose source data contains part.
    Text* text(std::wstring_view part) const {
        Text* found = nullptr;
        host::du::forEachDescendant(doc.get(), [&](Node* n) {
            if (n->getNodeType() == Node::TEXT_NODE && static_cast<Text*>(n)->getData().find(part) != std::wstring::npos)
                found = static_cast<Text*>(n);
            return !found;
        });
        return found;
    }
    /// The character offset of part in the text that holds it.
    int offsetIn(Text* t, std::wstring_view part) const {
        return static_cast<int>(t->getData().find(part));
    }

    std::string original;
    std::unique_ptr<Document> doc;
};

/// source with the first occurrence of from replaced by to.
inline std::string replaced(std::string source, std::string_view from, std::string_view to) {
    auto at = source.find(from);
    if (at != std::string::npos)
        source.replace(at, from.size(), to);
    return source;
}

}  // namespace zeltest
