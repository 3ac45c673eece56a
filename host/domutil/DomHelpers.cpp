/*
 * Implements the shared string and tree helpers. They cover comparison and case conversion without
 * regard to case, white-space and text tests on nodes, a recursive walk, escaping of content text
 * and attribute values, and bulk deletion of an element's children. None of them keeps state.
 * startsWithNoCase builds on iequals, and contentSafeText builds on startsWithNoCase.
 */
#include "host/domutil/DomHelpers.h"

#include <cwctype>
#include <vector>

#include "platform/dom/Document.h"
#include "platform/dom/ElementType.h"
#include "toolkit/CString.h"

namespace host::du {

bool iequals(std::wstring_view a, std::wstring_view b) { return zel::equalsNoCase(a, b); }

std::wstring toUpper(std::wstring_view s) {
    std::wstring out(s);
    for (auto& c : out)
        c = static_cast<wchar_t>(std::towupper(c));
    return out;
}

std::wstring toLower(std::wstring_view s) {
    std::wstring out(s);
    for (auto& c : out)
        c = zel::foldCase(c);
    return out;
}

bool startsWithNoCase(std::wstring_view text, std::wstring_view prefix) {
    return text.size() >= prefix.size() && iequals(text.substr(0, prefix.size()), prefix);
}

// Only TEXT_NODE qualifies. An empty text node counts as blank, since the loop finds nothing to
// reject.
bool isBlankText(const Node* n) {
    if (!n || n->getNodeType() != Node::TEXT_NODE)
        return false;
    for (wchar_t c : static_cast<const Text*>(n)->getData())
        if (!std::iswspace(c))
            return false;
    return true;
}

bool isTextLike(const Node* n) {
    return n && (n->getNodeType() == Node::TEXT_NODE || n->getNodeType() == Node::CDATA_SECTION_NODE);
}

// A null root counts as a completed walk. A stop in any nested call is passed up through every
// level.
bool forEachDescendant(Node* root, const std::function<bool(Node*)>& visit) {
    if (!root)
        return true;
    for (Node* n = root->getFirstChild(); n; n = n->getNextSibling()) {
        if (!visit(n))
            return false;
        if (!forEachDescendant(n, visit))
            return false;
    }
    return true;
}

std::wstring contentSafeText(const Element* el, std::wstring_view text) {
    const ElementType* type = el ? el->getElementType() : nullptr;
    bool raw = type && type->getContainerType() == ElementType::CONTAINER_RAW_TEXT;
    std::wstring out;
    out.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        wchar_t next = i + 1 < text.size() ? text[i + 1] : 0;
        if (c != L'<') {
            out.push_back(c);
            continue;
        }
        if (raw) {
            std::wstring tag = el->getTagName();
            // In a SCRIPT element, "a</script>" becomes "a<\/script>": the backslash is written
            // and the slash is copied on the next pass. "</b>" stays as it is.
            bool closesOwn = next == L'/' && startsWithNoCase(text.substr(i + 2), tag);
            out += closesOwn ? L"<\\" : L"<";
            continue;
        }
        // Outside raw text, "a<b" gives "a&lt;b", while "1 < 2" keeps its "<" because a space
        // follows.
        bool opensMarkup = std::iswalpha(next) || next == L'/' || next == L'!' || next == L'?';
        out += opensMarkup ? L"&lt;" : L"<";
    }
    return out;
}

std::wstring quoteAttrValue(std::wstring_view value) {
    if (value.find(L'"') == std::wstring_view::npos)
        return L"\"" + std::wstring(value) + L"\"";
    if (value.find(L'\'') == std::wstring_view::npos)
        return L"'" + std::wstring(value) + L"'";
    // Reached only when both quote kinds occur. For example, say "it's" becomes "say
    // &quot;it's&quot;" in double quotes.
    std::wstring out = L"\"";
    for (wchar_t c : value)
        out += c == L'"' ? std::wstring(L"&quot;") : std::wstring(1, c);
    return out + L"\"";
}

int deleteChildren(Element* el, const std::function<bool(Node*)>& pick) {
    if (!el)
        return 0;
    // Collected first because deleteNodes unlinks each node, which would end the sibling walk
    // midway.
    std::vector<Node*> doomed;
    for (Node* n = el->getFirstChild(); n; n = n->getNextSibling())
        if (!pick || pick(n))
            doomed.push_back(n);
    Document* doc = el->getOwnerDocument();
    for (Node* n : doomed)
        doc->deleteNodes(n);
    return static_cast<int>(doomed.size());
}

}  // namespace host::du
