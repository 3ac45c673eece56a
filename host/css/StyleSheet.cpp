/*
 * Parses CSS text into a StyleSheet of rules and @import addresses, and tests selectors against
 * DOM elements. parseStyleSheet strips comments, and parseInto walks the text at top level.
 * parseInto keeps screen @imports, recurses into screen @media blocks, and turns each other block
 * into a rule. A rule is built from parseSelectors, which splits on top-level commas, and
 * parseDeclarations, which splits on top-level semicolons. Each selector is a chain of compounds
 * joined by combinators, with a specificity. matches checks the chain from the rightmost compound
 * leftward through parents and siblings, caching misses per call.
 */
#include "host/css/StyleSheet.h"

#include <algorithm>
#include <cwctype>
#include <set>

#include "host/css/Words.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"
#include "host/domutil/DomHelpers.h"

namespace host::css {
namespace {


// Removes iswspace characters at both ends; an all-space string becomes empty.
std::wstring trim(const std::wstring& s) {
    size_t b = 0, e = s.size();
    while (b < e && std::iswspace(s[b]))
        ++b;
    while (e > b && std::iswspace(s[e - 1]))
        --e;
    return s.substr(b, e - b);
}

/// The text without comments; the HTML comment marks that old pages put
/// around a STYLE element's content count as white space.
std::wstring withoutComments(const std::wstring& text) {
    std::wstring out;
    out.reserve(text.size());
    wchar_t quote = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (quote) {
            out += c;
            if (c == L'\\' && i + 1 < text.size())
                out += text[++i];
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (c == L'"' || c == L'\'') {
            quote = c;
            out += c;
        } else if (c == L'/' && i + 1 < text.size() && text[i + 1] == L'*') {
            size_t end = text.find(L"*/", i + 2);
            i = end == std::wstring::npos ? text.size() : end + 1;
            out += L' ';
        } else if (text.compare(i, 4, L"<!--") == 0) {
            i += 3;
            out += L' ';
        } else if (text.compare(i, 3, L"-->") == 0) {
            i += 2;
            out += L' ';
        } else {
            out += c;
        }
    }
    return out;
}

/// The index just after the block that opens at text[open] ('{', '(' or
/// '['), minding strings and nesting; text.size() when it never closes.
size_t skipBlock(const std::wstring& text, size_t open) {
    // One depth counter is shared by all three bracket kinds, so any closer ends whichever opener
    // is innermost.
    int depth = 0;
    wchar_t quote = 0;
    for (size_t i = open; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (quote) {
            // In a string a backslash skips the next character, so an escaped quote does not end
            // it.
            if (c == L'\\')
                ++i;
            else if (c == quote)
                quote = 0;
        } else if (c == L'"' || c == L'\'') {
            quote = c;
        } else if (c == L'{' || c == L'(' || c == L'[') {
            ++depth;
        } else if (c == L'}' || c == L')' || c == L']') {
            if (--depth == 0)
                return i + 1;
        }
    }
    return text.size();
}

/// The first of stops at or after from, outside strings and brackets.
size_t findTopLevel(const std::wstring& text, size_t from, const wchar_t* stops) {
    // Parentheses and square brackets are skipped whole, but braces are not. With stops "{;" the
    // prelude of "@media (x){...}" therefore stops at the brace.
    wchar_t quote = 0;
    for (size_t i = from; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (quote) {
            if (c == L'\\')
                ++i;
            else if (c == quote)
                quote = 0;
            continue;
        }
        if (std::wcschr(stops, c))
            return i;
        if (c == L'"' || c == L'\'')
            quote = c;
        else if (c == L'(' || c == L'[')
            i = skipBlock(text, i) - 1;
    }
    return std::wstring::npos;
}

std::vector<std::wstring> splitTopLevel(const std::wstring& text, const wchar_t* separators) {
    // There is always at least one part: "" gives one empty part, and "a;;b" gives "a", "" and
    // "b".
    std::vector<std::wstring> parts;
    size_t from = 0;
    for (;;) {
        size_t at = findTopLevel(text, from, separators);
        parts.push_back(text.substr(from, at == std::wstring::npos ? std::wstring::npos : at - from));
        if (at == std::wstring::npos)
            return parts;
        from = at + 1;
    }
}

std::wstring unquote(std::wstring s) {
    s = trim(s);
    // Quotes are removed only when both ends hold the same quote mark.
    if (s.size() >= 2 && (s.front() == L'"' || s.front() == L'\'') && s.back() == s.front())
        return s.substr(1, s.size() - 2);
    return s;
}

/// The address of an @import prelude: url(x), url("x") or "x"; end is set
/// to where the media list after it starts.
std::wstring importAddress(const std::wstring& prelude, size_t& end) {
    // For " url(\"a.css\") screen", start is 1 and the ')' sits at 11 in p. end becomes 13 and the
    // address is a.css, which leaves " screen" as the media list.
    size_t start = 0;
    while (start < prelude.size() && std::iswspace(prelude[start]))
        ++start;
    std::wstring p = prelude.substr(start);
    end = prelude.size();
    if (zel::equalsNoCase(p.substr(0, 4), L"url(")) {
        size_t close = p.find(L')');
        if (close == std::wstring::npos)
            return std::wstring();
        end = start + close + 1;
        return unquote(p.substr(4, close - 4));
    }
    if (!p.empty() && (p[0] == L'"' || p[0] == L'\'')) {
        size_t close = p.find(p[0], 1);
        if (close == std::wstring::npos)
            return std::wstring();
        end = start + close + 1;
        return p.substr(1, close - 1);
    }
    // A bare word is not an address, so the import is dropped.
    return std::wstring();
}

/// Whether a media list applies on screen.
bool onScreen(const std::wstring& media) {
    // An empty list applies. Otherwise each comma part passes if, after an optional "only ", it
    // begins with "all" or "screen". So "print, screen and (color)" passes and "print" alone
    // fails.
    std::wstring m = du::toLower(trim(media));
    if (m.empty())
        return true;
    for (const std::wstring& part : splitTopLevel(m, L",")) {
        std::wstring t = trim(part);
        if (t.rfind(L"only ", 0) == 0)
            t = trim(t.substr(5));
        if (t.rfind(L"all", 0) == 0 || t.rfind(L"screen", 0) == 0)
            return true;
    }
    return false;
}

// top is false inside @media bodies, so @import there is ignored. Rules from nested blocks join
// the same sheet in text order.
void parseInto(const std::wstring& text, StyleSheet& sheet, bool top) {
    size_t i = 0;
    while (i < text.size()) {
        while (i < text.size() && (std::iswspace(text[i]) || text[i] == L';'))
            ++i;
        if (i >= text.size())
            return;
        if (text[i] == L'}') {  // a stray close: skip it
            ++i;
            continue;
        }
        if (text[i] == L'@') {
            size_t nameEnd = i + 1;
            while (nameEnd < text.size() && (std::iswalnum(text[nameEnd]) || text[nameEnd] == L'-'))
                ++nameEnd;
            std::wstring name = du::toLower(text.substr(i + 1, nameEnd - i - 1));
            // An at-rule ends at its first top-level '{' or ';'. If neither appears, the rest of
            // the text is dropped.
            size_t stop = findTopLevel(text, nameEnd, L"{;");
            if (stop == std::wstring::npos)
                return;
            std::wstring prelude = text.substr(nameEnd, stop - nameEnd);
            if (text[stop] == L';') {
                if (name == L"import" && top) {
                    size_t after = 0;
                    std::wstring address = importAddress(prelude, after);
                    std::wstring media = prelude.substr(std::min(after, prelude.size()));
                    if (!address.empty() && onScreen(media))
                        sheet.imports.push_back(address);
                }
                i = stop + 1;
                continue;
            }
            // Any block at-rule other than a screen @media is skipped whole.
            size_t end = skipBlock(text, stop);
            // The closing '}' is left out of the body only when the block closed; an unclosed
            // block runs to the end of the text.
            size_t bodyEnd = end > stop + 1 && text[end - 1] == L'}' ? end - 1 : end;
            if (name == L"media" && onScreen(prelude))
                parseInto(text.substr(stop + 1, bodyEnd - stop - 1), sheet, false);
            i = end;
            continue;
        }
        // Text with no following '{' cannot form a rule, so the rest is dropped.
        size_t open = findTopLevel(text, i, L"{");
        if (open == std::wstring::npos)
            return;
        size_t end = skipBlock(text, open);
        size_t bodyEnd = end > open + 1 && text[end - 1] == L'}' ? end - 1 : end;
        Rule rule;
        rule.selectors = parseSelectors(text.substr(i, open - i));
        rule.declarations = parseDeclarations(text.substr(open + 1, bodyEnd - open - 1));
        // Invalid selectors were already dropped one by one, so "p, ::x, a" keeps the p and a
        // selectors. A rule with no selector or no declaration left is not stored.
        if (!rule.selectors.empty() && !rule.declarations.empty())
            sheet.rules.push_back(std::move(rule));
        i = end;
    }
}

// A backslash counts as a name character so readName can take the escaped character after it;
// every character at or above 0x80 also counts.
bool isNameChar(wchar_t c) { return std::iswalnum(c) || c == L'-' || c == L'_' || c >= 0x80 || c == L'\\'; }

std::wstring readName(const std::wstring& s, size_t& i) {
    std::wstring name;
    while (i < s.size() && isNameChar(s[i])) {
        // A backslash is dropped and the next character is taken as is, so "a\\.b" reads as "a.b".
        if (s[i] == L'\\' && i + 1 < s.size())
            ++i;
        name += s[i++];
    }
    return name;
}

bool parseAttributeTest(const std::wstring& inner, AttributeTest& test) {
    // The first operator character splits name from value. Without one the test only checks
    // presence, and op keeps its constructed value.
    size_t op = inner.find_first_of(L"=~|^$*");
    if (op == std::wstring::npos) {
        test.name = du::toLower(trim(inner));
        return !test.name.empty();
    }
    test.name = du::toLower(trim(inner.substr(0, op)));
    if (inner[op] == L'=') {
        test.op = L'=';
        test.value = unquote(inner.substr(op + 1));
    } else {
        // Operators other than '=' must be followed by '=': "[lang|=en]" gives name lang, op '|'
        // and value en, while "[a~b]" fails.
        if (op + 1 >= inner.size() || inner[op + 1] != L'=')
            return false;
        test.op = inner[op];
        test.value = unquote(inner.substr(op + 2));
    }
    // A trailing " i" flag asks for a case-blind match; rare enough to read
    // the value as written.
    return !test.name.empty();
}

bool parseSelector(const std::wstring& text, Selector& selector) {
    const std::wstring s = trim(text);
    if (s.empty())
        return false;
    int ids = 0, classes = 0, types = 0;
    Compound current;
    bool haveCompound = false;
    // Whitespace sets pending to ' ' only when nothing is pending, and a symbol overrides a
    // pending space. So "a > b" records '>', while "a > + b" fails.
    wchar_t pending = 0;  // a combinator seen before the next compound
    size_t i = 0;
    auto finish = [&]() {
        if (!haveCompound)
            return;
        selector.compounds.push_back(current);
        current = Compound();
        haveCompound = false;
    };
    while (i < s.size()) {
        wchar_t c = s[i];
        if (std::iswspace(c) || c == L'>' || c == L'+' || c == L'~') {
            finish();
            if (!std::iswspace(c)) {
                if (pending && pending != L' ')
                    return false;
                pending = c;
            } else if (!pending) {
                pending = L' ';
            }
            ++i;
            continue;
        }
        if (!haveCompound) {
            // A selector that starts with '>', '+' or '~' is rejected.
            if (pending && selector.compounds.empty() && pending != L' ')
                return false;
            current.combinator = pending ? pending : L' ';
            pending = 0;
            haveCompound = true;
        }
        if (c == L'*') {
            current.tag = L"*";
            ++i;
        } else if (c == L'#') {
            ++i;
            current.id = readName(s, i);
            if (current.id.empty())
                return false;
            ++ids;
        } else if (c == L'.') {
            ++i;
            std::wstring name = readName(s, i);
            if (name.empty())
                return false;
            current.classes.push_back(name);
            ++classes;
        } else if (c == L'[') {
            size_t end = skipBlock(s, i);
            // skipBlock returns s.size() for an unclosed bracket, so the ']' check rejects "[x".
            if (end > s.size() || s[end - 1] != L']')
                return false;
            AttributeTest test;
            if (!parseAttributeTest(s.substr(i + 1, end - i - 2), test))
                return false;
            current.attributes.push_back(test);
            // Attribute tests count with classes toward specificity.
            ++classes;
            i = end;
        } else if (c == L':') {
            bool element = i + 1 < s.size() && s[i + 1] == L':';
            i += element ? 2 : 1;
            std::wstring name = du::toLower(readName(s, i));
            if (i < s.size() && s[i] == L'(')
                i = skipBlock(s, i);
            // Only :link and :first-child are supported. Any other pseudo-class, and every
            // pseudo-element, marks the compound as never matching, but the selector still parses.
            // A "(...)" argument is skipped.
            if (element || (name != L"link" && name != L"first-child")) {
                current.never = true;
            } else {
                current.link = current.link || name == L"link";
                current.firstChild = current.firstChild || name == L"first-child";
            }
            // A pseudo-element counts as a type and a pseudo-class as a class.
            element ? ++types : ++classes;
        } else if (isNameChar(c)) {
            // A type name must open its compound, so "*p" and ".a" followed directly by a name
            // fail.
            if (!current.tag.empty() || !current.id.empty() || !current.classes.empty())
                return false;
            current.tag = du::toLower(readName(s, i));
            ++types;
        } else {
            return false;
        }
    }
    finish();
    // A trailing combinator, as in "a >", makes the selector invalid.
    if (selector.compounds.empty() || pending == L'>' || pending == L'+' || pending == L'~')
        return false;
    // The first compound has nothing to its left; matching stops at index 0 before its combinator
    // is read.
    selector.compounds.front().combinator = L' ';
    // For "ul#nav li.active > a:link" there are 1 id, 2 classes (.active and :link) and 3 types,
    // which gives 10203.
    selector.specificity = ids * 10000 + classes * 100 + types;
    selector.text = s;
    return true;
}

const Element* elementParent(const Node* node) {
    Node* p = node->getParentNode();
    // Stops at the document or any other non-element parent.
    return p && p->getNodeType() == Node::ELEMENT_NODE ? static_cast<const Element*>(p) : nullptr;
}

const Element* previousElement(const Node* node) {
    // Text and comment siblings are passed over.
    for (Node* p = node->getPreviousSibling(); p; p = p->getPreviousSibling())
        if (p->getNodeType() == Node::ELEMENT_NODE)
            return static_cast<const Element*>(p);
    return nullptr;
}

bool attributeMatches(const AttributeTest& t, const Element* el) {
    // A missing attribute fails every operator, even when the value tested is empty.
    if (!el->getAttributeNode(t.name))
        return false;
    std::wstring v = el->getAttribute(t.name);
    switch (t.op) {
    case 0:
        return true;
    case L'=':
        return v == t.value;
    case L'~':
        for (const std::wstring& w : words(v))
            if (w == t.value)
                return true;
        return false;
    case L'|':
        // Matches the exact value or the value followed by a hyphen, so "en" matches "en" and
        // "en-US" but not "english".
        return v == t.value || v.rfind(t.value + L"-", 0) == 0;
    case L'^':
        // These three operators never match an empty value, whatever the attribute holds.
        return !t.value.empty() && v.rfind(t.value, 0) == 0;
    case L'$':
        return !t.value.empty() && v.size() >= t.value.size() &&
               v.compare(v.size() - t.value.size(), t.value.size(), t.value) == 0;
    case L'*':
        return !t.value.empty() && v.find(t.value) != std::wstring::npos;
    default:
        return false;
    }
}

bool compoundMatches(const Compound& c, const Element* el) {
    if (c.never)
        return false;
    // Only the tag name is compared case-blind; id, class and attribute values must match exactly.
    if (!c.tag.empty() && c.tag != L"*" && du::toLower(el->getTagName()) != c.tag)
        return false;
    if (!c.id.empty() && el->getAttribute(L"id") != c.id)
        return false;
    if (!c.classes.empty()) {
        std::vector<std::wstring> have = words(el->getAttribute(L"class"));
        for (const std::wstring& want : c.classes) {
            bool found = false;
            for (const std::wstring& h : have)
                found = found || h == want;
            if (!found)
                return false;
        }
    }
    for (const AttributeTest& t : c.attributes)
        if (!attributeMatches(t, el))
            return false;
    // :link holds only for an A element that has an href attribute.
    if (c.link && !(du::toLower(el->getTagName()) == L"a" && el->getAttributeNode(L"href")))
        return false;
    // :first-child holds when no element sibling comes before this one.
    if (c.firstChild && previousElement(el))
        return false;
    return true;
}

/// Places (compound, element) already found not to match: without them a
/// long chain of descendant combinators over a deep page tries every
/// combination of ancestors.
using Misses = std::set<std::pair<size_t, const Element*>>;

/// Whether compounds[0..last] match with compounds[last] on el.
bool matchesFrom(const std::vector<Compound>& compounds, size_t last, const Element* el, Misses& misses) {
    // Compounds are checked from right to left. '>' and '+' each try one candidate, while
    // descendant and '~' walk candidates until one succeeds. misses records each (index, element)
    // pair that failed.
    if (misses.count({last, el}))
        return false;
    bool found = false;
    if (compoundMatches(compounds[last], el)) {
        if (last == 0)
            return true;
        switch (compounds[last].combinator) {
        case L'>': {
            const Element* p = elementParent(el);
            found = p && matchesFrom(compounds, last - 1, p, misses);
            break;
        }
        case L'+': {
            const Element* p = previousElement(el);
            found = p && matchesFrom(compounds, last - 1, p, misses);
            break;
        }
        case L'~':
            for (const Element* p = previousElement(el); p && !found; p = previousElement(p))
                found = matchesFrom(compounds, last - 1, p, misses);
            break;
        default:
            for (const Element* p = elementParent(el); p && !found; p = elementParent(p))
                found = matchesFrom(compounds, last - 1, p, misses);
            break;
        }
    }
    // Only failures are cached; a success returns at once up the whole chain.
    if (!found)
        misses.insert({last, el});
    return found;
}

}  // namespace

StyleSheet parseStyleSheet(const std::wstring& text) {
    StyleSheet sheet;
    // top is true, so only @imports outside @media are kept.
    parseInto(withoutComments(text), sheet, true);
    return sheet;
}

std::vector<Declaration> parseDeclarations(const std::wstring& text) {
    std::vector<Declaration> out;
    for (const std::wstring& part : splitTopLevel(withoutComments(text), L";")) {
        // Only the first colon splits, so values such as "url(a:b)" keep their colons.
        size_t colon = part.find(L':');
        if (colon == std::wstring::npos)
            continue;
        Declaration d;
        d.property = du::toLower(trim(part.substr(0, colon)));
        d.value = trim(part.substr(colon + 1));
        size_t bang = d.value.rfind(L'!');
        // "Color : Red !IMPORTANT" gives property color, value Red and important true. A '!'
        // followed by anything else stays in the value.
        if (bang != std::wstring::npos && du::toLower(trim(d.value.substr(bang + 1))) == L"important") {
            d.important = true;
            d.value = trim(d.value.substr(0, bang));
        }
        if (d.property.empty() || d.value.empty())
            continue;
        bool name = true;
        // The property may hold only letters, digits, '-' and '_', so a name such as "*zoom" is
        // dropped.
        for (wchar_t c : d.property)
            name = name && (std::iswalnum(c) || c == L'-' || c == L'_');
        if (name)
            out.push_back(std::move(d));
    }
    return out;
}

std::vector<Selector> parseSelectors(const std::wstring& text) {
    std::vector<Selector> out;
    for (const std::wstring& part : splitTopLevel(text, L",")) {
        Selector s;
        if (parseSelector(part, s))
            out.push_back(std::move(s));
    }
    return out;
}

bool matches(const Selector& selector, const Element* el) {
    // Each call starts with an empty miss set, because entries are valid only for one selector and
    // one start element.
    Misses misses;
    return el && !selector.compounds.empty() &&
           matchesFrom(selector.compounds, selector.compounds.size() - 1, el, misses);
}

}  // namespace host::css
