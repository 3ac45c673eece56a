/*
 * Implements the core and document adapter interfaces for one document over the adapter's own copy
 * of the host settings. While it lives, it registers its HTML document utility with the document
 * and hands the library a caching wrapper of it. It records posted commands, change notes and
 * titles for the caller. A change of output encoding is first written into the page's META and XML
 * declarations, and then the saved page is checked for characters the new encoding cannot hold.
 */
#include "host/adapter/HostAdapter.h"

#include <cstdlib>
#include <map>
#include <cwctype>

#include "host/adapter/HostElementEditors.h"
#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "platform/dom/CharacterData.h"
#include "platform/dom/ElementKind.h"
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
    // The test is <= rather than < so that a piece after a trailing comma is still examined. Blank
    // pieces yield nothing: "a, B ,,c" gives "a", "b", "c", and an empty option gives no names.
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

// Each non-ASCII character becomes '?', so only ASCII names survive the narrowing intact.
std::string narrow(const std::wstring& s) {
    std::string out;
    for (wchar_t c : s)
        out.push_back(c < 0x80 ? static_cast<char>(c) : '?');
    return out;
}

/// text with the value after "charset=" (up to ';', a space or a quote)
/// replaced by name; text itself when it names no charset.
std::wstring withCharset(const std::wstring& text, const std::wstring& name) {
    std::wstring lower = du::toLower(text);
    // The search runs on a lower-cased copy so any case of "charset=" is found, but the splice
    // below is taken from the original text. For example, "text/html; charset=EUC-JP" with "UTF-8"
    // gives "text/html; charset=UTF-8".
    size_t at = lower.find(L"charset=");
    if (at == std::wstring::npos)
        return text;
    size_t from = at + 8;
    size_t to = text.find_first_of(L"; \t\"'", from);
    if (to == std::wstring::npos)
        to = text.size();
    return text.substr(0, from) + name + text.substr(to);
}

/// The page's own statements of its encoding name it: META charset, the
/// META content type and the XML declaration.
void declareEncoding(Document* doc, const std::wstring& name) {
    Element* head = doc->getHEADElement();
    // Only direct children of HEAD are looked at. A META gets a new CHARSET only if it already has
    // that attribute.
    for (Node* n = head ? head->getFirstChild() : nullptr; n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* meta = static_cast<Element*>(n);
        if (meta->getElementID() != ElementKind::META)
            continue;
        if (meta->getAttributeNode(L"CHARSET"))
            meta->setAttribute(L"CHARSET", name);
        std::wstring content = meta->getAttribute(L"CONTENT");
        if (du::toLower(meta->getAttribute(L"HTTP-EQUIV")) == L"content-type") {
            std::wstring changed = withCharset(content, name);
            if (changed != content)
                meta->setAttribute(L"CONTENT", changed);
        }
    }
    // Only the first top-level xml processing instruction is touched. The name replaces whatever
    // lies between the first quote after "encoding" and the next matching quote: encoding="EUC-JP"
    // becomes encoding="UTF-8". An instruction without that quoted value is left alone.
    for (Node* n = doc->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::PROCESSING_INSTRUCTION_NODE)
            continue;
        auto* pi = static_cast<ProcessingInstruction*>(n);
        if (du::toLower(pi->getTarget()) != L"xml")
            continue;
        std::wstring data = pi->getData();
        size_t at = data.find(L"encoding");
        size_t open = at == std::wstring::npos ? at : data.find_first_of(L"\"'", at);
        size_t close = open == std::wstring::npos ? open : data.find(data[open], open + 1);
        if (close != std::wstring::npos)
            pi->setData(data.substr(0, open + 1) + name + data.substr(close));
        break;
    }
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
    // docUtil_ was built over the adapter's own settings_ copy. The destructor removes the
    // registration only if no other utility has replaced it since.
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

Element* HostAdapter::changeElementKind(Element* el, int kind, int) {
    // Returns null for a null element, a non-positive kind, or an element with no parent. An
    // element that already has the kind is returned unchanged without an edit.
    if (!el || kind <= 0 || !el->getParentNode())
        return nullptr;
    if (el->getElementID() == kind)
        return el;
    return domUtBase_.replaceTag(el->getElementID(), kind, el, false, true);
}

std::wstring HostAdapter::getOutputEncoding() {
    auto* doc = dynamic_cast<HostDocument*>(doc_);
    if (!doc)
        return L"UTF-8";
    // An output encoding chosen with setOutputEncoding wins; otherwise the answer is the
    // document's own encoding. The name is widened character by character.
    const Encoding& enc = doc->outputEncoding() ? *doc->outputEncoding() : doc->encoding();
    return std::wstring(enc.name().begin(), enc.name().end());
}

bool HostAdapter::setOutputEncoding(const std::wstring& name, int& unmappable) {
    unmappable = 0;
    auto* doc = dynamic_cast<HostDocument*>(doc_);
    // An unknown name, or a document of another model, returns false with nothing changed.
    std::unique_ptr<Encoding> to = doc ? Encoding::byName(narrow(name)) : nullptr;
    if (!to)
        return false;
    // The encoding's own spelling of its name is what the declarations receive. They are rewritten
    // before the page is saved, so the check below sees the new declarations.
    std::wstring written(to->name().begin(), to->name().end());
    declareEncoding(doc_, written);
    // Count, once per character, what the new encoding cannot hold.
    std::wstring text = doc->encoding().decode(savePage(*doc_));
    std::map<wchar_t, bool> seen;
    // Each distinct character is encoded once and the result is remembered, but every occurrence
    // of an unmappable one is counted. With an ASCII-only target, "ééx" tests é once and reports
    // 2. Code points U+DC80 to U+DCFF are not counted.
    for (wchar_t c : text) {
        if (c < 0x80 || (c >= 0xDC80 && c <= 0xDCFF))
            continue;
        auto [it, fresh] = seen.try_emplace(c, false);
        if (fresh)
            it->second = to->encode(std::wstring_view(&c, 1), Encoding::Unmappable::Question) == "?";
        if (it->second)
            ++unmappable;
    }
    // Choosing the document's own encoding clears the override, so getOutputEncoding falls back to
    // the document's encoding.
    if (to->name() == doc->encoding().name())
        doc->setOutputEncoding(nullptr);
    else
        doc->setOutputEncoding(std::move(to));
    return true;
}

int HostAdapter::getScriptFilterIndex() {
    if (scriptFilterIndex_ > 0)
        return scriptFilterIndex_;
    // An index set by setScriptFilterIndex wins. Otherwise the option is used, and zero, a
    // negative value or a non-number (atoi gives 0) becomes 1.
    int index = std::atoi(settings_.option("script.filter-index", "1").c_str());
    return index > 0 ? index : 1;
}

}  // namespace host
