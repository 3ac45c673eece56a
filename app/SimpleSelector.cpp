#include "app/SimpleSelector.h"

#include <algorithm>
#include <charconv>
#include <cwctype>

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

void descendants(Node* root, const Step& step, std::vector<Element*>& out) {
    for (Node* child = root->getFirstChild(); child; child = child->getNextSibling()) {
        if (child->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<Element*>(child);
        if (matches(el, step))
            out.push_back(el);
        descendants(child, step, out);
    }
}

/// Whether a comes before b in page order.
bool before(Node* a, Node* b) {
    std::vector<Node*> pathA, pathB;
    for (Node* n = a; n; n = n->getParentNode())
        pathA.insert(pathA.begin(), n);
    for (Node* n = b; n; n = n->getParentNode())
        pathB.insert(pathB.begin(), n);
    size_t i = 0;
    while (i < pathA.size() && i < pathB.size() && pathA[i] == pathB[i])
        ++i;
    if (i == pathA.size())
        return i != pathB.size();  // an ancestor comes first
    if (i == pathB.size())
        return false;
    for (Node* n = pathA[i]; n; n = n->getNextSibling())
        if (n == pathB[i])
            return true;
    return false;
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
        for (Node* context : contexts) {
            std::vector<Element*> under;
            descendants(context, step, under);
            if (step.nth == 0) {
                found.insert(found.end(), under.begin(), under.end());
            } else if (step.nth <= static_cast<int>(under.size())) {
                found.push_back(under[step.nth - 1]);
            }
        }
        // Several contexts may nest and find the same elements twice.
        if (contexts.size() > 1)
            std::sort(found.begin(), found.end(), [](Element* a, Element* b) { return before(a, b); });
        found.erase(std::unique(found.begin(), found.end()), found.end());
        contexts.assign(found.begin(), found.end());
    }
    out = found;
    return true;
}

}  // namespace zelattr
