/*
 * Turns elements into space-separated step paths and back. selectorOf climbs from an element to
 * the nearest html, head or body element or the document, then writes the steps outermost first.
 * It adds ":nth(k)" only when siblings share a step name, taking the count from the document's
 * SiblingSteps. forEachNodeWithSelector builds the same strings in one depth-first pass, keeping a
 * stack of levels with per-name totals and running counts, so it never asks SiblingSteps.
 * selectElements splits the text into steps, picks a start node, then narrows a set of nodes one
 * step at a time by lowercased step name.
 */
#include "host/dom/Selector.h"

#include <cwctype>
#include <unordered_map>

#include "host/dom/HostDocument.h"
#include "host/dom/SiblingSteps.h"

namespace host {

namespace {

// Folds only ASCII letters, so non-ASCII names compare as written, the same folding stepName
// applies.
std::wstring lowerW(std::wstring s) {
    for (wchar_t& c : s)
        if (c >= L'A' && c <= L'Z')
            c = static_cast<wchar_t>(c - L'A' + L'a');
    return s;
}

struct Roots {
    const NodeCore* html;
    const NodeCore* head;
    const NodeCore* body;
};

// Keeps the three structural elements as cores so nodes can be recognised by pointer comparison.
Roots rootsOf(const HostDocument* doc) {
    return {core(doc->getHTMLElement()), core(doc->getHEADElement()), core(doc->getBODYElement())};
}

/// The prefix of the selectors of n's children.
std::wstring childPrefix(const NodeCore* n, const Roots& r, const std::wstring& own) {
    // A leading "/" makes selectElements start from the document; children of BODY get no prefix
    // because a bare path starts at BODY, and bodyChildPrefix handles the clashing names.
    if (n->type == Node::DOCUMENT_NODE)
        return L"/";
    if (n == r.body)
        return L"";
    if (n == r.head)
        return L"head ";
    if (n == r.html)
        return L"html ";
    return own + L" ";
}

std::wstring structuralName(const NodeCore* n, const Roots& r) {
    if (n == r.html)
        return L"html";
    if (n == r.head)
        return L"head";
    if (n == r.body)
        return L"body";
    return {};
}

/// The selector of a child of BODY begins with its own step, unless that
/// step would read as the page's HTML, HEAD or BODY: then with "body ".
std::wstring bodyChildPrefix(const std::wstring& name) {
    return name == L"html" || name == L"head" || name == L"body" ? L"body " : L"";
}

/// The step of an element among its siblings.
std::wstring stepOf(const NodeCore* n) {
    std::wstring name = stepName(n);
    SiblingSteps::Step step = n->doc()->siblingSteps().of(n);
    // For example, the second of three "td" siblings gives "td:nth(2)", while a lone "td" stays
    // "td".
    return step.total > 1 ? name + L":nth(" + std::to_wstring(step.index) + L")" : name;
}

}  // namespace

std::wstring selectorOf(const Node* element) {
    const NodeCore* c = core(element);
    if (!c || c->type != Node::ELEMENT_NODE || !element->hasAncestorDocument())
        return {};
    Roots r = rootsOf(c->doc());
    if (std::wstring s = structuralName(c, r); !s.empty())
        return s;
    std::vector<const NodeCore*> chain;
    const NodeCore* n = c;
    // The chain holds the element and its ancestors, innermost first, and is never empty because c
    // itself is not structural.
    for (; n->type == Node::ELEMENT_NODE && structuralName(n, r).empty(); n = n->parent())
        chain.push_back(n);
    // For example, a td in a tr in a table under BODY gives chain td, tr, table, an empty prefix,
    // and "table tr td".
    std::wstring out = n == r.body ? bodyChildPrefix(stepName(chain.back())) : childPrefix(n, r, structuralName(n, r));
    // Walks the chain backwards so the outermost step comes first.
    for (std::size_t i = chain.size(); i-- > 0;) {
        out += stepOf(chain[i]);
        if (i)
            out += L" ";
    }
    return out;
}

void forEachNodeWithSelector(const Document& doc,
                             const std::function<void(const Node* node, const std::wstring& selector)>& visit,
                             std::size_t longest) {
    const HostDocument* d = dynamic_cast<const HostDocument*>(&doc);
    if (!d)
        return;
    Roots r = rootsOf(d);
    // One level per open parent: the prefix of its children's selectors and
    // how often each step name occurs among them.
    struct Level {
        std::wstring prefix;
        std::unordered_map<std::wstring, int> total, seen;
        bool tooLong = false;  ///< the parent's selector was past `longest`: none below
    };
    std::vector<Level> levels;
    auto enter = [&](const NodeCore* parent, const std::wstring& own) {
        Level l;
        // A parent element with an empty selector had its own cleared for length, since structural
        // parents always have a name; the flag then passes down to every deeper level.
        l.tooLong = (!levels.empty() && levels.back().tooLong) ||
                    (parent->type == Node::ELEMENT_NODE && own.empty() && structuralName(parent, r).empty());
        if (!l.tooLong) {
            l.prefix = childPrefix(parent, r, own);
            for (const NodeCore* c = parent->first(); c; c = c->next())
                if (c->type == Node::ELEMENT_NODE)
                    ++l.total[stepName(c)];
        }
        levels.push_back(std::move(l));
    };
    // The document's level gets the prefix "/", so its non-structural element children read as
    // "/name".
    enter(d, L"");
    std::wstring parentSelector;
    std::vector<std::wstring> selectors{L""};  // selector of each open parent
    const NodeCore* n = d->first();
    while (n) {
        Level& l = levels.back();
        std::wstring sel;
        if (n->type == Node::ELEMENT_NODE && !l.tooLong) {
            std::wstring name = stepName(n);
            // k is this element's 1-based index among same-named siblings; total was filled when
            // the level was entered.
            int k = ++l.seen[name];
            sel = structuralName(n, r);
            // An empty prefix means the parent is BODY; for example, a "head" child of BODY
            // becomes "body head".
            if (sel.empty())
                sel = (l.prefix.empty() ? bodyChildPrefix(name) : l.prefix) +
                      (l.total[name] > 1 ? name + L":nth(" + std::to_wstring(k) + L")" : name);
            if (sel.size() > longest)
                sel.clear();
        } else if (n->type != Node::ELEMENT_NODE) {
            sel = selectors.back();
        }
        visit(n->node(), sel);
        // Descends first; selectors and levels each gain one entry per open parent.
        if (n->first()) {
            selectors.push_back(sel);
            enter(n, sel);
            n = n->first();
            continue;
        }
        // Climbs past last children, popping one level and one selector per ascent; reaching the
        // document ends the walk.
        while (n && !n->next()) {
            n = n->parent();
            if (!n || n == d)
                return;
            levels.pop_back();
            selectors.pop_back();
        }
        n = n->next();
    }
}

std::vector<Element*> selectElements(const Document& doc, std::wstring_view selector) {
    const HostDocument* d = dynamic_cast<const HostDocument*>(&doc);
    if (!d)
        return {};
    // Split into steps.
    std::vector<std::wstring> steps;
    std::wstring cur;
    bool fromDocument = false;
    for (wchar_t ch : selector) {
        if (ch == L' ' || ch == L'\t' || ch == L'\n') {
            if (!cur.empty())
                steps.push_back(cur), cur.clear();
            continue;
        }
        // "/" counts only before any other step character; elsewhere it stays part of a step.
        if (ch == L'/' && steps.empty() && cur.empty() && !fromDocument) {
            fromDocument = true;
            continue;
        }
        cur.push_back(ch);
    }
    if (!cur.empty())
        steps.push_back(cur);
    if (steps.empty())
        return {};
    Roots r = rootsOf(d);
    std::vector<const NodeCore*> current;
    std::size_t i = 0;
    if (fromDocument) {
        current.push_back(d);
    } else {
        // When the named element is absent, i stays 0 and the word is matched as an ordinary child
        // of the start node.
        std::wstring first = lowerW(steps[0]);
        const NodeCore* root = nullptr;
        if (first == L"html")
            root = r.html;
        else if (first == L"head")
            root = r.head;
        else if (first == L"body")
            root = r.body;
        if (root) {
            current.push_back(root);
            i = 1;
        } else {
            current.push_back(r.body ? r.body : static_cast<const NodeCore*>(d));
        }
    }
    for (; i < steps.size(); ++i) {
        std::wstring name = steps[i];
        int nth = 0;
        std::size_t at = name.rfind(L":nth(");
        // For "tr:nth(12)", at is 2 and num is "12". Nine digits at most keeps stoi from
        // overflowing, and 0 is rejected since counting starts at 1.
        if (at != std::wstring::npos && name.back() == L')') {
            std::wstring num = name.substr(at + 5, name.size() - at - 6);
            if (num.empty() || num.size() > 9)
                return {};
            for (wchar_t ch : num)
                if (ch < L'0' || ch > L'9')
                    return {};
            nth = std::stoi(num);
            if (nth <= 0)
                return {};
            name.resize(at);
        }
        name = lowerW(name);
        std::vector<const NodeCore*> next;
        for (const NodeCore* p : current) {
            // k restarts for each parent, so ":nth" picks within each parent; without it every
            // same-named child is kept.
            int k = 0;
            for (const NodeCore* c = p->first(); c; c = c->next()) {
                if (c->type != Node::ELEMENT_NODE || stepName(c) != name)
                    continue;
                ++k;
                if (nth == 0 || k == nth)
                    next.push_back(c);
            }
        }
        current.swap(next);
        if (current.empty())
            return {};
    }
    std::vector<Element*> out;
    for (const NodeCore* c : current)
        if (c->type == Node::ELEMENT_NODE)
            out.push_back(static_cast<HostElement*>(const_cast<NodeCore*>(c)));
    return out;
}

}  // namespace host
