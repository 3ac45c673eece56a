#include "app/SimpleSelector.h"

#include <algorithm>
#include <charconv>
#include <cwctype>
#include <unordered_map>
#include <unordered_set>

#include "platform/dom/Element.h"
#include "toolkit/CString.h"

namespace zelattr {
namespace {

struct Step {
    std::wstring tag;  ///< empty: any
    std::wstring id;   ///< empty: any
    int nth = 0;       ///< 0: every match
};

bool parseStep(std::string_view text, Step& step, std::string& error) {
    std::string_view rest = text;
    if (auto at = rest.find(":nth("); at != std::string_view::npos) {
        std::string_view number = rest.substr(at + 5);
        if (number.empty() || number.back() != ')') {
            error = "bad :nth in '" + std::string(text) + "'";
            return false;
        }
        number.remove_suffix(1);
        auto [end, ec] = std::from_chars(number.data(), number.data() + number.size(), step.nth);
        if (ec != std::errc() || end != number.data() + number.size() || step.nth < 1) {
            error = "bad :nth in '" + std::string(text) + "' (counts from 1)";
            return false;
        }
        rest = rest.substr(0, at);
    }
    if (auto hash = rest.find('#'); hash != std::string_view::npos) {
        step.id = CString::fromUtf8(rest.substr(hash + 1)).str();
        if (step.id.empty()) {
            error = "empty #id in '" + std::string(text) + "'";
            return false;
        }
        rest = rest.substr(0, hash);
    }
    step.tag = CString::fromUtf8(rest).str();
    if (step.tag.empty() && step.id.empty()) {
        error = "empty step in the selector";
        return false;
    }
    return true;
}

bool sameTag(const std::wstring& a, const std::wstring& b) {
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(), [](wchar_t x, wchar_t y) { return std::towlower(x) == std::towlower(y); });
}

bool matches(const Element* el, const Step& step) {
    if (!step.tag.empty() && step.tag != L"*" && !sameTag(el->getTagName(), step.tag))
        return false;
    return step.id.empty() || el->getAttribute(L"ID") == step.id;
}

/// Calls visit(el, entering) for every element under root in page order,
/// entering before its descendants and leaving after them; a walk, not a
/// recursion, so that page depth never decides stack depth. visit returns
/// false to stop the walk.
template <class Visit>
void walkElements(Node* root, Visit visit) {
    Node* n = root->getFirstChild();
    while (n) {
        bool element = n->getNodeType() == Node::ELEMENT_NODE;
        if (element && !visit(static_cast<Element*>(n), true))
            return;
        if (Node* child = n->getFirstChild()) {
            n = child;
            continue;
        }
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

/// The elements matching step that lie under any of contexts, in page
/// order, each once: one walk of the page however the contexts nest.
std::vector<Element*> underAnyContext(Node* root, const std::vector<Node*>& contexts, const Step& step) {
    std::unordered_set<Node*> isContext(contexts.begin(), contexts.end());
    std::vector<Element*> out;
    size_t inside = isContext.count(root) ? 1 : 0;  // open contexts around the walk's place
    walkElements(root, [&](Element* el, bool entering) {
        if (!entering) {
            inside -= isContext.count(el);
            return true;
        }
        if (inside > 0 && matches(el, step))
            out.push_back(el);
        inside += isContext.count(el);
        return true;
    });
    return out;
}

/// The n-th element matching step under context (from 1), or null.
Element* nthUnder(Node* context, const Step& step, int n) {
    Element* found = nullptr;
    int seen = 0;
    walkElements(context, [&](Element* el, bool entering) {
        if (entering && matches(el, step) && ++seen == n) {
            found = el;
            return false;
        }
        return true;
    });
    return found;
}

/// Sorts elements into page order and drops repeats.
void pageOrder(Node* root, std::vector<Element*>& elements) {
    std::unordered_map<Node*, size_t> place;
    walkElements(root, [&](Element* el, bool entering) {
        if (entering)
            place.emplace(el, place.size());
        return true;
    });
    std::sort(elements.begin(), elements.end(), [&](Element* a, Element* b) { return place[a] < place[b]; });
    elements.erase(std::unique(elements.begin(), elements.end()), elements.end());
}

}  // namespace

bool matchSelector(Node* root, std::string_view selector, std::vector<Element*>& out, std::string& error) {
    std::vector<Step> steps;
    size_t at = 0;
    while (at < selector.size()) {
        size_t end = selector.find(' ', at);
        if (end == std::string_view::npos)
            end = selector.size();
        if (end > at) {
            Step step;
            if (!parseStep(selector.substr(at, end - at), step, error))
                return false;
            steps.push_back(step);
        }
        at = end + 1;
    }
    if (steps.empty()) {
        error = "empty selector";
        return false;
    }
    std::vector<Node*> contexts{root};
    std::vector<Element*> found;
    for (const Step& step : steps) {
        found.clear();
        if (step.nth == 0) {
            found = underAnyContext(root, contexts, step);
        } else {
            for (Node* context : contexts)
                if (Element* el = nthUnder(context, step, step.nth))
                    found.push_back(el);
            // Nested contexts may find the same element, out of order.
            if (found.size() > 1)
                pageOrder(root, found);
        }
        contexts.assign(found.begin(), found.end());
    }
    out = found;
    return true;
}

}  // namespace zelattr
