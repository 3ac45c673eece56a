#include "host/adapter/HostAdapter.h"

#include <cstdlib>
#include <cwctype>

#include "host/adapter/HostElementEditors.h"
#include "host/domutil/DocumentContext.h"
#include "platform/domutil/eDom.h"

namespace host {
namespace {

std::wstring lowerWide(std::string_view s) {
    std::wstring out;
    for (char c : s)
        out.push_back(static_cast<wchar_t>(std::towlower(static_cast<unsigned char>(c))));
    return out;
}

std::wstring lowerWide(const std::wstring& s) {
    std::wstring out;
    for (wchar_t c : s)
        out.push_back(static_cast<wchar_t>(std::towlower(c)));
    return out;
}

/// The comma-separated names of a list option, lower-cased and trimmed.
std::vector<std::wstring> listOption(const HostSettings& settings, std::string_view key) {
    std::vector<std::wstring> names;
    std::wstring text = lowerWide(settings.option(key));
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(L',', start);
        if (comma == std::wstring::npos)
            comma = text.size();
        std::wstring name = text.substr(start, comma - start);
        size_t first = name.find_first_not_of(L" \t");
        size_t last = name.find_last_not_of(L" \t");
        if (first != std::wstring::npos)
            names.push_back(name.substr(first, last - first + 1));
        start = comma + 1;
    }
    return names;
}

Element* elementAtOrAbove(Node* node) {
    for (; node; node = node->getParentNode())
        if (node->getNodeType() == Node::ELEMENT_NODE)
            return static_cast<Element*>(node);
    return nullptr;
}

}  // namespace

HostAdapter::HostAdapter(Document* doc, const HostSettings& settings)
    : doc_(doc),
      settings_(settings),
      docUtil_(doc, &settings_),
      cachingDocUtil_(&docUtil_, doc),
      domUtBase_(doc),
      bookUtil_(settings_.mobileWebInstalled),
      cssData_(doc),
      editors_(std::make_unique<HostElementEditors>(this)) {
    host::setDocUtil(doc_, &docUtil_);
}

HostAdapter::~HostAdapter() {
    if (host::getDocUtil(doc_) == &docUtil_)
        host::setDocUtil(doc_, nullptr);
}

bool HostAdapter::isLayerElement(Element* el) { return BookUtil::isPositionedDiv(el); }

void HostAdapter::postCommand(int target, unsigned code, long param) { posted_.push_back({target, code, param}); }

void HostAdapter::fillExcludedElements(std::vector<Element*>& excluded) {
    std::vector<std::wstring> tags = listOption(settings_, "line.exclude");
    if (tags.empty() || !doc_)
        return;
    // A line only ever holds the elements around the selection, so only
    // those are looked at (the page may be large).
    for (Element* el = elementAtOrAbove(getSelection(doc_).getStartContainer()); el;
         el = Zelopp::eDom::GetParentElement(el)) {
        std::wstring tag = lowerWide(el->getTagName());
        for (const std::wstring& t : tags)
            if (t == tag)
                excluded.push_back(el);
    }
}

bool HostAdapter::isElementDialogAvailable(Element* el) {
    return el && settings_.optionFlag("element-dialog", true);
}

bool HostAdapter::isAdvancedPageAvailable(Element* el, int) {
    return el && settings_.optionFlag("advanced-page", true);
}

Element* HostAdapter::changeElementKind(Element* el, int kind, int) {
    if (!el || kind <= 0 || !el->getParentNode())
        return nullptr;
    if (el->getElementID() == kind)
        return el;
    return domUtBase_.replaceTag(el->getElementID(), kind, el, false, true);
}

int HostAdapter::getScriptFilterIndex() {
    if (scriptFilterIndex_ > 0)
        return scriptFilterIndex_;
    int index = std::atoi(settings_.option("script.filter-index", "1").c_str());
    return index > 0 ? index : 1;
}

}  // namespace host
