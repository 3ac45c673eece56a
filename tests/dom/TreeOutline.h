#pragma once
// A compact outline of a node tree for tests: "html(head(title) body(p b))".
// Implied elements are marked with '~', text as '#', comments as '!'.

#include <string>

#include "platform/dom/Element.h"
#include "platform/dom/Node.h"

namespace testutil {

inline std::string narrow(const std::wstring& w) {
    std::string s;
    for (wchar_t c : w)
        s.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return s;
}

/// Elements by lower-cased tag name, "~" before implied ones; text "#",
/// comments "!", other leaves by their node name. Blank texts are left out.
inline std::string outline(const Node* n) {
    std::string out;
    for (const Node* c = n->getFirstChild(); c; c = c->getNextSibling()) {
        std::string item;
        switch (c->getNodeType()) {
        case Node::ELEMENT_NODE: {
            auto* e = static_cast<const Element*>(c);
            std::string name = narrow(e->getTagName());
            for (char& ch : name)
                if (ch >= 'A' && ch <= 'Z')
                    ch = static_cast<char>(ch - 'A' + 'a');
            item = (e->getStartSource().empty() ? "~" : "") + name;
            std::string inner = outline(c);
            if (!inner.empty())
                item += "(" + inner + ")";
            break;
        }
        case Node::TEXT_NODE:
        case Node::CDATA_SECTION_NODE: {
            auto* t = static_cast<const CharacterData*>(c);
            std::wstring d = t->getData();
            if (d.find_first_not_of(L" \t\r\n") == std::wstring::npos)
                continue;
            item = "#";
            break;
        }
        case Node::COMMENT_NODE:
            item = "!";
            break;
        default:
            item = narrow(c->getNodeName());
        }
        if (!out.empty())
            out += " ";
        out += item;
    }
    return out;
}

}  // namespace testutil
