#include "host/adapter/HostAdapter.h"

#include <cwctype>

#include "host/adapter/HostElementEditors.h"
#include "host/domutil/DocumentContext.h"
#include "host/domutil/DomHelpers.h"
#include "platform/domutil/eDom.h"
#include "toolkit/CString.h"

namespace host {
namespace {

/// The comma-separated names of a list option, lower-cased and trimmed.
std::vector<std::wstring> listOption(const HostSettings& settings, std::string_view key) {
    std::vector<std::wstring> names;
    std::wstring text = du::toLower(zel::fromUtf8(settings.option(key)));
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
        std::wstring tag = du::toLower(el->getTagName());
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

}  // namespace host
