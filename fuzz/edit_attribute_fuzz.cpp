// Edit one attribute of one element, save, reparse: the page changes only
// in that start tag, the tree keeps its shape and the value reads back.

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"

namespace {

std::vector<host::HostElement*> elementsOf(host::HostDocument& d) {
    std::vector<host::HostElement*> out;
    for (host::NodeCore* n = d.first(); n; n = n->nextInTree(&d))
        if (n->type == Node::ELEMENT_NODE)
            out.push_back(static_cast<host::HostElement*>(n));
    return out;
}

std::vector<int> shape(host::HostDocument& d) {
    std::vector<int> out;
    for (host::NodeCore* n = d.first(); n; n = n->nextInTree(&d)) {
        out.push_back(n->type);
        if (n->type == Node::ELEMENT_NODE)
            out.push_back(static_cast<host::HostElement*>(n)->kind());
    }
    return out;
}

#define check(ok)                                                              \
    do {                                                                       \
        if (!(ok)) {                                                           \
            std::fprintf(stderr, "check failed at line %d: %s\n", __LINE__, #ok); \
            std::abort();                                                      \
        }                                                                      \
    } while (0)

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    FuzzedDataProvider in(data, size);
    std::string name = in.ConsumeRandomLengthString(12);
    std::string valueBytes = in.ConsumeRandomLengthString(64);
    bool nameOnly = in.ConsumeBool();
    bool remove = in.ConsumeBool();
    std::size_t pick = in.ConsumeIntegral<uint16_t>();
    std::string page = in.ConsumeRemainingBytesAsString();

    auto doc = host::parsePage(page);
    auto& d = static_cast<host::HostDocument&>(*doc);
    std::vector<host::HostElement*> els = elementsOf(d);
    if (els.empty())
        return 0;
    host::HostElement* el = els[pick % els.size()];
    if (el->has(host::kImplied) || el->has(host::kFromExtra))
        return 0;
    std::vector<int> before = shape(d);
    std::string oldStart;
    el->writeStart(oldStart);
    std::wstring wname(name.begin(), name.end());
    std::wstring value = d.decode(valueBytes);
    std::size_t attrsBefore = el->getAttrNodes().size();
    bool existed = el->getAttributeNode(wname) != nullptr;

    if (remove)
        el->removeAttribute(wname);
    else if (nameOnly)
        el->setAttributeNameOnly(wname);
    else
        el->setAttribute(wname, value);

    std::string saved = host::savePage(*doc);
    std::string newStart;
    el->writeStart(newStart);
    // Everything but the start tag is as it was.
    std::size_t at = el->off;
    check(saved.size() + oldStart.size() == page.size() + newStart.size());
    check(saved.compare(0, at, page, 0, at) == 0 || !d.prologue().empty());
    check(saved.compare(saved.size() - (page.size() - at - oldStart.size()), std::string::npos, page,
                        at + oldStart.size(), std::string::npos) == 0 ||
          !d.prologue().empty());

    auto again = host::parsePage(saved);
    auto& d2 = static_cast<host::HostDocument&>(*again);
    check(host::savePage(*again) == saved);
    // Markup that never ends reads the rest of the page, quotes and all: an
    // edit after it may end it, as in a browser. Elsewhere the shape holds.
    if (!d.hasOpenMarkup())
        check(shape(d2) == before);
    if (d.hasOpenMarkup())
        return 0;
    std::vector<host::HostElement*> els2 = elementsOf(d2);
    host::HostElement* el2 = els2[pick % els.size()];
    std::size_t attrsAfter = el2->getAttrNodes().size();
    Attr* a = el2->getAttributeNode(wname);
    std::size_t expected = attrsBefore;
    if (el->getAttributeNode(wname) && !existed)
        ++expected;
    if (remove && existed)
        --expected;
    check(attrsAfter == expected);
    if (!remove && el->getAttributeNode(wname)) {
        check(a != nullptr);
        if (nameOnly) {
            check(!a->hasValue());
        } else {
            // Decoded as the first page was: the edit may change which
            // encoding the reparsed bytes look like.
            std::wstring got = d.decode(static_cast<host::HostAttr*>(a)->valueBytes());
            check(got == el->getAttribute(wname));
            // Read back as typed, unless it had to be escaped ("&" only in
            // XML pages, where it is written as a reference).
            bool escapable = value.find_first_of(L"\"'<>\\%") != std::wstring::npos ||
                             (d.mode() != host::PageMode::Html && value.find(L'&') != std::wstring::npos);
            check(got == value || escapable);
        }
    }
    return 0;
}
