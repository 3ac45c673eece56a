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

/// The n-th element matching step under each context (from 1), in page
/// order, each once. One walk numbers the elements in page order and notes
/// where each one's subtree ends; the matches under a context are then a
/// range of the matches' numbers, however deep the contexts nest.
std::vector<Element*> nthUnderEach(Node* root, const std::vector<Node*>& contexts, const Step& step, int n) {
    struct Span {
        size_t first = 0, end = 0;  ///< numbers of the subtree: [first, end)
    };
    std::unordered_map<Node*, Span> spans;
    std::vector<size_t> matchNumbers;
    std::vector<Element*> matchElements;
    size_t number = 0;
    walkElements(root, [&](Element* el, bool entering) {
        if (entering) {
            spans[el].first = number++;
            if (matches(el, step)) {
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
        Span span{0, number};  // the root: everything under it
        if (context != root) {
            auto it = spans.find(context);
            if (it == spans.end())
                continue;
            span = {it->second.first + 1, it->second.end};
        }
        auto first = std::lower_bound(matchNumbers.begin(), matchNumbers.end(), span.first);
        size_t at = static_cast<size_t>(first - matchNumbers.begin()) + static_cast<size_t>(n) - 1;
        if (at < matchNumbers.size() && matchNumbers[at] < span.end)
            picked.push_back(at);
    }
    std::sort(picked.begin(), picked.end());
    picked.erase(std::unique(picked.begin(), picked.end()), picked.end());
    std::vector<Element*> out;
    for (size_t i : picked)
        out.push_back(matchElements[i]);
    return out;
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
        found = step.nth == 0 ? underAnyContext(root, contexts, step) : nthUnderEach(root, contexts, step, step.nth);
        contexts.assign(found.begin(), found.end());
    }
    out = found;
    return true;
}

}  // namespace zelattr
