#pragma once
// A reader of CSS style sheets and STYLE attributes, and the matching of
// selectors against elements of the document model: enough to tell which
// declarations apply to an element when the page is shown on screen.
//
// Selectors: type (any case), *, #id, .class, [attr], [attr=v], [attr~=v],
// [attr|=v], [attr^=v], [attr$=v], [attr*=v], the combinators descendant,
// > , + and ~, and the pseudo-classes :link and :first-child. A selector
// with any other pseudo-class or a pseudo-element applies only while the
// user interacts or to generated content, so it never matches here.
// @media blocks count for "all" and "screen"; other at-rules are skipped.

#include <string>
#include <vector>

class Element;

namespace host::css {

struct Declaration {
    std::wstring property;  ///< lower case
    std::wstring value;     ///< trimmed, without "!important"
    bool important = false;
};

struct AttributeTest {
    std::wstring name;  ///< lower case
    wchar_t op = 0;     ///< 0 present, '=' equal, '~' word, '|' dash, '^' prefix, '$' suffix, '*' substring
    std::wstring value;
};

/// One compound selector and how it joins the compound to its left.
struct Compound {
    wchar_t combinator = L' ';  ///< ' ' descendant, '>' child, '+' next sibling, '~' later sibling
    std::wstring tag;           ///< lower case; empty or "*" for any
    std::wstring id;
    std::vector<std::wstring> classes;
    std::vector<AttributeTest> attributes;
    bool link = false;        ///< :link
    bool firstChild = false;  ///< :first-child
    bool never = false;       ///< a pseudo-class or element that never applies statically
};

struct Selector {
    std::vector<Compound> compounds;  ///< left to right
    int specificity = 0;              ///< ids * 10000 + classes * 100 + types
    std::wstring text;
};

struct Rule {
    std::vector<Selector> selectors;
    std::vector<Declaration> declarations;
};

struct StyleSheet {
    std::vector<std::wstring> imports;  ///< @import addresses, in order
    std::vector<Rule> rules;
};

/// Reads a style sheet; what cannot be read is skipped, as browsers do.
StyleSheet parseStyleSheet(const std::wstring& text);
/// Reads the declarations of a STYLE attribute or a rule's block.
std::vector<Declaration> parseDeclarations(const std::wstring& text);
/// Reads one selector list ("h1, p.note > em"); unreadable selectors are left out.
std::vector<Selector> parseSelectors(const std::wstring& text);
/// Whether selector designates el.
bool matches(const Selector& selector, const Element* el);

}  // namespace host::css
