/*
 * Parses the command-line selector grammar into a list of steps, each a compound test joined to
 * the step before as a child or a descendant. It then matches the steps one after another against
 * a DOM: the elements one step finds become the contexts of the next, starting from the root. Each
 * step is answered by one non-recursive walk of the tree under root, chosen by its combinator and
 * by whether it has :nth. selectElements weighs the older space-separated path reading of
 * host::selectElements against the grammar, and printableSelector rewrites such a path in this
 * grammar with escapes.
 */
#include "app/SimpleSelector.h"

#include <algorithm>
#include <charconv>
#include <unordered_map>
#include <unordered_set>

#include "host/dom/Selector.h"
#include "platform/dom/Attr.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"

namespace zelattr {
namespace {

// One bracket test: Exists for [name], the other ops for name op value, with foldCase set by a
// trailing i.
struct AttrTest {
    enum Op { Exists, Equals, Prefix, Suffix, Contains } op = Exists;
    std::wstring name;
    std::wstring value;
    bool foldCase = false;
};

// All parts must hold at once: every id equals the id attribute, every class is a word of the
// class attribute, every attribute test passes and no :not compound matches.
struct Compound {
    std::wstring tag;  ///< empty or "*": any
    std::vector<std::wstring> ids, classes;
    std::vector<AttrTest> attrs;
    std::vector<Compound> nots;
    int nth = 0;  ///< 0: every match
};

struct Step {
    Compound compound;
    bool child = false;  ///< a child of the step before (else a descendant)
};

// Folds only A-Z; any other character, non-ASCII letters included, compares as it is.
wchar_t foldAscii(wchar_t c) { return c >= L'A' && c <= L'Z' ? static_cast<wchar_t>(c - L'A' + L'a') : c; }

bool sameFolded(std::wstring_view a, std::wstring_view b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return foldAscii(x) == foldAscii(y); });
}

/// Characters with a meaning of their own in the grammar; a name takes them
/// only after a backslash.
bool isSpecial(char c) {
    // ':' is not listed here: it is part of a name unless a pseudo-class starts there, which
    // name() and compound() check apart.
    switch (c) {
    case ' ': case '\t': case '\r': case '\n': case '\f': case '#': case '.': case '[': case ']': case '>':
    case '(': case ')': case '=': case ',': case '"': case '\'': case '\\': case '^': case '$': case '*':
    case '~': case '+': case '/':
        return true;
    default:
        return false;
    }
}

bool isSpace(char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == '\f'; }

// Reads s_ with the cursor i_. Helpers return false after note() has recorded the problem, and
// parse() turns that into the error message.
class Parser {
public:
    explicit Parser(std::string_view text) : s_(text) {}

    // A leading / (with an optional >) makes the first step a child of the document; otherwise the
    // first step is a descendant of the root. Whitespace between compounds means a descendant and
    // > means a child; a comma and the sibling combinators are refused.
    bool parse(std::vector<Step>& steps, bool& fromDocument, std::string& error) {
        skipSpace();
        fromDocument = false;
        if (peek() == '/') {
            fromDocument = true;
            ++i_;
            skipSpace();
            if (peek() == '>') {
                ++i_;
                skipSpace();
            }
        }
        bool child = fromDocument;
        for (;;) {
            Step step;
            step.child = child;
            if (!compound(step.compound, false))
                return done(error);
            steps.push_back(std::move(step));
            // Whether whitespace came here tells a descendant combinator from a stray character:
            // "a b" is two steps, while "a]" is an error.
            bool spaced = skipSpace();
            if (i_ >= s_.size())
                break;
            char c = s_[i_];
            if (c == '>') {
                ++i_;
                skipSpace();
                child = true;
            } else if (c == ',') {
                return fail("one selector per --select (give --select again for another)", error);
            } else if (c == '+' || c == '~') {
                return fail("the sibling combinators are not supported", error);
            } else if (spaced) {
                child = false;
            } else {
                return fail(std::string("unexpected '") + c + "'", error);
            }
        }
        return true;
    }

private:
    std::string_view s_;
    std::size_t i_ = 0;
    std::string problem_;

    // Past the end this returns '\0', which isSpecial does not count, so code that would take it
    // as a name character checks i_ first.
    char peek(std::size_t ahead = 0) const { return i_ + ahead < s_.size() ? s_[i_ + ahead] : '\0'; }
    bool skipSpace() {
        std::size_t from = i_;
        while (i_ < s_.size() && isSpace(s_[i_]))
            ++i_;
        return i_ > from;
    }
    bool startsWith(std::string_view what) const { return s_.substr(i_).substr(0, what.size()) == what; }
    /// Whether a pseudo-class begins at i_ (":nth(" or ":not(").
    bool atPseudo() const { return startsWith(":nth(") || startsWith(":not("); }

    // Keeps only the first problem noted, with i_ given as a 1-based position: a failure at i_ 4
    // reads "at character 5".
    bool note(std::string what) {
        if (problem_.empty())
            problem_ = std::move(what) + " at character " + std::to_string(i_ + 1);
        return false;
    }
    bool fail(std::string what, std::string& error) {
        note(std::move(what));
        return done(error);
    }
    bool done(std::string& error) {
        error = "bad selector '" + std::string(s_) + "': " + problem_;
        return false;
    }

    /// A name: up to a special character, ":" included unless a pseudo-class
    /// begins there, backslash escapes taken as they stand.
    bool name(std::wstring& out, const char* what) {
        std::string bytes;
        while (i_ < s_.size()) {
            char c = s_[i_];
            // An escape takes the next byte as it stands, even a special one, so "\#include" gives
            // "#include"; a backslash as the last character is an error.
            if (c == '\\') {
                if (i_ + 1 >= s_.size())
                    return note("a backslash at the end");
                bytes.push_back(s_[i_ + 1]);
                i_ += 2;
                continue;
            }
            if ((c == ':' && atPseudo()) || isSpecial(c))
                break;
            bytes.push_back(c);
            ++i_;
        }
        if (bytes.empty())
            return note(std::string("expected ") + what);
        out = CString::fromUtf8(bytes).str();
        return true;
    }

    // A quoted value ends only at its matching quote and may hold ] and spaces, and it may be
    // empty ([a=""]). A bare value ends at ] or whitespace and must not be empty.
    bool value(std::wstring& out) {
        std::string bytes;
        char quote = peek();
        if (quote == '"' || quote == '\'') {
            ++i_;
            for (;;) {
                if (i_ >= s_.size())
                    return note("an unclosed quote");
                char c = s_[i_++];
                if (c == quote)
                    break;
                // A backslash that is the last byte is kept as it is; the next turn of the loop
                // then reports the unclosed quote.
                if (c == '\\' && i_ < s_.size())
                    c = s_[i_++];
                bytes.push_back(c);
            }
        } else {
            while (i_ < s_.size() && s_[i_] != ']' && !isSpace(s_[i_])) {
                char c = s_[i_++];
                if (c == '\\' && i_ < s_.size())
                    c = s_[i_++];
                bytes.push_back(c);
            }
            if (bytes.empty())
                return note("expected a value");
        }
        out = CString::fromUtf8(bytes).str();
        return true;
    }

    bool attribute(AttrTest& test) {
        ++i_;  // [
        skipSpace();
        if (!name(test.name, "an attribute name"))
            return false;
        skipSpace();
        if (peek() == ']') {
            ++i_;
            return true;
        }
        static const std::pair<const char*, AttrTest::Op> kOps[] = {
            {"=", AttrTest::Equals}, {"^=", AttrTest::Prefix}, {"$=", AttrTest::Suffix}, {"*=", AttrTest::Contains}};
        bool known = false;
        for (const auto& [text, op] : kOps)
            if (startsWith(text)) {
                test.op = op;
                i_ += std::string_view(text).size();
                known = true;
                break;
            }
        if (!known)
            return note("expected ], =, ^=, $= or *= in [" + CString(test.name).toUtf8() + "]");
        skipSpace();
        if (!value(test.value))
            return false;
        skipSpace();
        // The flag needs whitespace after a bare value, which would otherwise take it in: [a=x i]
        // folds case, while [a=xi] compares with "xi".
        if (peek() == 'i' || peek() == 'I') {
            test.foldCase = true;
            ++i_;
            skipSpace();
        }
        if (peek() != ']')
            return note("expected ]");
        ++i_;
        return true;
    }

    // An optional tag or * comes first, then any number of #id, .class, [attr], :nth(N) and
    // :not(...) in any order, and at least one part is required. insideNot is set for a :not
    // compound, which refuses :nth but still allows a nested :not.
    bool compound(Compound& c, bool insideNot) {
        bool any = false;
        if (peek() == '*') {
            c.tag = L"*";
            ++i_;
            any = true;
        } else if (i_ < s_.size() && (peek() == '\\' || (!isSpecial(peek()) && peek() != ':'))) {
            if (!name(c.tag, "a tag name"))
                return false;
            any = true;
        }
        for (;;) {
            char ch = peek();
            if (ch == '#') {
                ++i_;
                c.ids.emplace_back();
                if (!name(c.ids.back(), "an id after #"))
                    return false;
            } else if (ch == '.') {
                ++i_;
                c.classes.emplace_back();
                if (!name(c.classes.back(), "a class after ."))
                    return false;
            } else if (ch == '[') {
                c.attrs.emplace_back();
                if (!attribute(c.attrs.back()))
                    return false;
            } else if (startsWith(":nth(")) {
                if (insideNot)
                    return note(":nth inside :not");
                i_ += 5;
                // The number runs to the first ')' and must be a whole integer from 1. ":nth(2)"
                // gives 2, while ":nth(0)", ":nth(2x)" and an unclosed ":nth(" are refused.
                std::size_t close = s_.find(')', i_);
                std::string_view number = s_.substr(i_, close == std::string_view::npos ? 0 : close - i_);
                int n = 0;
                auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), n);
                if (close == std::string_view::npos || ec != std::errc() || end != number.data() + number.size() ||
                    n < 1)
                    return note("bad :nth (it takes a number from 1)");
                // One :nth per step, so the matching code sees a single count.
                if (c.nth)
                    return note("two :nth in one step");
                c.nth = n;
                i_ = close + 1;
            } else if (startsWith(":not(")) {
                i_ += 5;
                skipSpace();
                c.nots.emplace_back();
                if (!compound(c.nots.back(), true))
                    return false;
                skipSpace();
                if (peek() != ')')
                    return note("expected ) after :not(...");
                ++i_;
            } else if (ch == ':') {
                return note("unknown pseudo-class (:nth(N) and :not(...) are known)");
            } else {
                break;
            }
            any = true;
        }
        if (!any)
            return note(i_ >= s_.size() ? "expected a step" : "expected a tag, #id, .class, [attribute] or :not(...)");
        return true;
    }
};

// Splits the class attribute on ASCII whitespace and compares each word exactly; empty words from
// runs of spaces are skipped. Example: " a  bc" holds "bc" but not "b".
bool hasClass(const std::wstring& classes, const std::wstring& word) {
    std::size_t at = 0;
    while (at < classes.size()) {
        std::size_t end = classes.find_first_of(L" \t\r\n\f", at);
        if (end == std::wstring::npos)
            end = classes.size();
        if (end > at && classes.compare(at, end - at, word) == 0)
            return true;
        at = end + 1;
    }
    return false;
}

// An attribute without a value counts as the empty string. Prefix, Suffix and Contains never match
// an empty wanted value, while Equals with "" matches an empty or valueless attribute.
bool attrMatches(const Element* el, const AttrTest& t) {
    Attr* a = el->getAttributeNode(t.name);
    if (!a)
        return false;
    if (t.op == AttrTest::Exists)
        return true;
    std::wstring v = a->hasValue() ? a->getValue() : std::wstring();
    std::wstring want = t.value;
    if (t.foldCase) {
        for (wchar_t& c : v)
            c = foldAscii(c);
        for (wchar_t& c : want)
            c = foldAscii(c);
    }
    switch (t.op) {
    case AttrTest::Exists: return true;
    case AttrTest::Equals: return v == want;
    case AttrTest::Prefix: return !want.empty() && v.compare(0, want.size(), want) == 0;
    case AttrTest::Suffix: return !want.empty() && v.size() >= want.size() && v.compare(v.size() - want.size(), want.size(), want) == 0;
    case AttrTest::Contains: return !want.empty() && v.find(want) != std::wstring::npos;
    }
    return false;
}

// The tag compares without ASCII case. Every #id must equal the one id attribute, so a compound
// with two different ids never matches.
bool matches(const Element* el, const Compound& c) {
    if (!c.tag.empty() && c.tag != L"*" && !sameFolded(el->getTagName(), c.tag))
        return false;
    if (!c.ids.empty()) {
        std::wstring id = el->getAttribute(L"id");
        for (const std::wstring& want : c.ids)
            if (id != want)
                return false;
    }
    if (!c.classes.empty()) {
        std::wstring classes = el->getAttribute(L"class");
        for (const std::wstring& want : c.classes)
            if (!hasClass(classes, want))
                return false;
    }
    for (const AttrTest& t : c.attrs)
        if (!attrMatches(el, t))
            return false;
    for (const Compound& n : c.nots)
        if (matches(el, n))
            return false;
    return true;
}

/// Calls visit(el, entering) for every element under root in page order,
/// entering before its descendants and leaving after them; a walk, not a
/// recursion, so that page depth never decides stack depth. visit returns
/// false to stop the walk.
template <class Visit>
void walkElements(Node* root, Visit visit) {
    Node* n = root->getFirstChild();
    while (n) {
        // Non-element nodes are not reported, but their children are still walked.
        bool element = n->getNodeType() == Node::ELEMENT_NODE;
        if (element && !visit(static_cast<Element*>(n), true))
            return;
        if (Node* child = n->getFirstChild()) {
            n = child;
            continue;
        }
        // When a node has no child, it is left, and the walk climbs until some node has a next
        // sibling. The climb stops at root, so root itself is never visited and nothing outside it
        // is walked.
        for (;;) {
            if (n->getNodeType() == Node::ELEMENT_NODE && !visit(static_cast<Element*>(n), false))
                return;
            if (Node* next = n->getNextSibling()) {
                n = next;
                break;
            }
            n = n->getParentNode();
            if (!n || n == root)
                return;
        }
    }
}

/// The elements matching c that lie under any of contexts, in page order,
/// each once: one walk of the page however the contexts nest.
std::vector<Element*> underAnyContext(Node* root, const std::vector<Node*>& contexts, const Compound& c) {
    std::unordered_set<Node*> isContext(contexts.begin(), contexts.end());
    std::vector<Element*> out;
    size_t inside = isContext.count(root) ? 1 : 0;  // open contexts around the walk's place
    // A count rather than a set of ancestors. Entering a context raises it only after the element
    // itself was tested, so a context is never its own descendant. Example: with contexts div1 and
    // div2 inside it, an element under div2 sees inside 2 and is still pushed once.
    walkElements(root, [&](Element* el, bool entering) {
        if (!entering) {
            inside -= isContext.count(el);
            return true;
        }
        if (inside > 0 && matches(el, c))
            out.push_back(el);
        inside += isContext.count(el);
        return true;
    });
    return out;
}

/// The n-th element matching c under each context (from 1), in page order,
/// each once. One walk numbers the elements in page order and notes where
/// each one's subtree ends; the matches under a context are then a range of
/// the matches' numbers, however deep the contexts nest.
std::vector<Element*> nthUnderEach(Node* root, const std::vector<Node*>& contexts, const Compound& c, int n) {
    struct Span {
        size_t first = 0, end = 0;  ///< numbers of the subtree: [first, end)
    };
    std::unordered_map<Node*, Span> spans;
    std::vector<size_t> matchNumbers;
    std::vector<Element*> matchElements;
    size_t number = 0;
    walkElements(root, [&](Element* el, bool entering) {
        if (entering) {
            // Numbers are given on entering, so an element has number first and its descendants
            // hold first+1 up to end-1.
            spans[el].first = number++;
            if (matches(el, c)) {
                matchNumbers.push_back(number - 1);
                matchElements.push_back(el);
            }
        } else {
            spans[el].end = number;
        }
        return true;
    });
    std::vector<size_t> picked;
    for (Node* context : contexts) {
        // The root is never walked, so its span is every number; another context's span begins
        // after its own number, so it cannot be its own match.
        Span span{0, number};  // the root: everything under it
        if (context != root) {
            auto it = spans.find(context);
            // A context the walk never entered has no span and picks nothing.
            if (it == spans.end())
                continue;
            span = {it->second.first + 1, it->second.end};
        }
        // matchNumbers ascends, so a binary search finds the first match in the span, and the n-th
        // lies n-1 places later if it is still below span.end. Example: matches 3, 7, 9 with span
        // [4, 10) and n 2: 7 is at index 1, at is 2, 9 < 10, so index 2 is picked.
        auto first = std::lower_bound(matchNumbers.begin(), matchNumbers.end(), span.first);
        size_t at = static_cast<size_t>(first - matchNumbers.begin()) + static_cast<size_t>(n) - 1;
        if (at < matchNumbers.size() && matchNumbers[at] < span.end)
            picked.push_back(at);
    }
    // Nested contexts can pick the same match; sorting the indexes restores page order and unique
    // drops repeats.
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    std::vector<Element*> out;
    for (size_t i : picked)
        out.push_back(matchElements[i]);
    return out;
}

/// The children of the contexts matching c (with n: the n-th such child of
/// each), in page order.
std::vector<Element*> childrenOfContexts(Node* root, const std::vector<Node*>& contexts, const Compound& c, int n) {
    // Each context counts its matching children in page order, so with n only the n-th is kept,
    // and n 0 keeps all. A child has one parent, so no element is pushed twice.
    std::unordered_map<Node*, int> seen;  // matches so far under each context
    for (Node* context : contexts)
        seen.emplace(context, 0);
    std::vector<Element*> out;
    walkElements(root, [&](Element* el, bool entering) {
        if (!entering)
            return true;
        auto it = seen.find(el->getParentNode());
        if (it != seen.end() && matches(el, c) && (n == 0 || ++it->second == n))
            out.push_back(el);
        return true;
    });
    return out;
}

}  // namespace

// Each step replaces the contexts with what it found. An empty result ends the loop early and
// still returns true with no elements.
bool matchSelector(Node* root, std::string_view selector, std::vector<Element*>& out, std::string& error) {
    std::vector<Step> steps;
    bool fromDocument = false;
    if (!Parser(selector).parse(steps, fromDocument, error))
        return false;
    // / only marks the first step as a child step; from any node but a document it is refused
    // rather than read as a child of root.
    if (fromDocument && root->getNodeType() != Node::DOCUMENT_NODE) {
        error = "a selector beginning with / starts at the document";
        return false;
    }
    std::vector<Node*> contexts{root};
    std::vector<Element*> found;
    for (const Step& step : steps) {
        const Compound& c = step.compound;
        if (step.child)
            found = childrenOfContexts(root, contexts, c, c.nth);
        else
            found = c.nth == 0 ? underAnyContext(root, contexts, c) : nthUnderEach(root, contexts, c, c.nth);
        contexts.assign(found.begin(), found.end());
        if (found.empty())
            break;
    }
    out = found;
    return true;
}

// The readings are tried in order. First comes the older path, if it names exactly one element and
// all is false. Next comes the grammar, if it parses and matches. Then comes the path again, if it
// matched anything, with any grammar error dropped. Otherwise the result is empty, and the return
// value says whether the selector was malformed.
bool selectElements(Document& doc, std::string_view selector, bool all, std::vector<Element*>& out,
                    std::string& error) {
    // A path printed by earlier versions of `elements` keeps naming its
    // element: read that way first when it names exactly one (not for
    // --all, which wants every match of the grammar).
    std::vector<Element*> path = host::selectElements(doc, CString::fromUtf8(selector).str());
    if (!all && path.size() == 1) {
        out = std::move(path);
        return true;
    }
    std::vector<Element*> found;
    bool parsed = matchSelector(&doc, selector, found, error);
    if (parsed && !found.empty()) {
        out = std::move(found);
        return true;
    }
    if (!path.empty()) {
        error.clear();
        out = std::move(path);
        return true;
    }
    out.clear();
    return parsed;
}

// Splits the path at spaces into steps, keeps a trailing :nth(...) aside, escapes each name and
// joins the steps with " > ". Example: "table tr:nth(2)" becomes "body > table > tr:nth(2)", since
// a path not starting at html, head or body gets "body > " when the document has a body.
std::string printableSelector(const Document& doc, std::wstring_view path) {
    if (path.empty())
        return {};
    std::string out;
    bool fromDocument = path.front() == L'/';
    if (fromDocument)
        path.remove_prefix(1);
    std::vector<std::wstring_view> steps;
    while (!path.empty()) {
        std::size_t space = path.find(L' ');
        if (space == std::wstring_view::npos)
            space = path.size();
        if (space > 0)
            steps.push_back(path.substr(0, space));
        // min keeps remove_prefix in range for a last step with no space after it; empty steps
        // from repeated spaces are dropped.
        path.remove_prefix(std::min(space + 1, path.size()));
    }
    if (steps.empty())
        return fromDocument ? "/" : "";
    auto structural = [](std::wstring_view step) { return step == L"html" || step == L"head" || step == L"body"; };
    if (fromDocument)
        out = "/";
    else if (!structural(steps.front()))
        out = doc.getBODYElement() ? "body > " : "/";  // the path starts at BODY's children
    for (std::size_t k = 0; k < steps.size(); ++k) {
        std::wstring_view step = steps[k];
        std::wstring_view nth;
        // Only a final :nth( closed by ')' is split off and left unescaped; an :nth( elsewhere is
        // escaped like other name bytes.
        if (std::size_t at = step.rfind(L":nth("); at != std::wstring_view::npos && step.back() == L')') {
            nth = step.substr(at);
            step = step.substr(0, at);
        }
        std::string name = CString(std::wstring(step)).toUtf8();
        if (k > 0)
            out += " > ";
        for (std::size_t i = 0; i < name.size(); ++i) {
            char c = name[i];
            bool pseudo = c == ':' && (name.compare(i, 5, ":nth(") == 0 || name.compare(i, 5, ":not(") == 0);
            // Escapes keep each byte part of the name when it is parsed back: special bytes, a ':'
            // that would start :nth( or :not(, and a final ':'.
            if (isSpecial(c) || pseudo || (c == ':' && i + 1 == name.size()))
                out += '\\';
            out += c;
        }
        out += CString(std::wstring(nth)).toUtf8();
    }
    return out;
}

}  // namespace zelattr
