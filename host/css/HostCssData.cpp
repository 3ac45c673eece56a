/*
 * Gathers the style sheets a page uses and answers cascade questions over them. load walks the
 * document once, taking screen STYLE elements and local stylesheet LINKs, and places each sheet
 * after the sheets it imports. The result is kept until refresh. getDefinedStyle matches every
 * rule against one element, adds the element's style attribute last, and keeps one winning
 * declaration per property. The id and class lists are drawn from all loaded rules, sorted and
 * without repeats.
 */
#include "host/css/HostCssData.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

#include "host/dom/HostDocument.h"
#include "host/domutil/DomHelpers.h"
#include "host/services/HostFiles.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// A chain of @imports deeper than this is a loop or a mistake.
constexpr int kMaxImportDepth = 8;
// A sheet file larger than 4 MiB is not read at all.
constexpr std::uintmax_t kMaxSheetBytes = 4u * 1024 * 1024;

bool hasWord(const std::wstring& text, const wchar_t* word) {
    // Words are split on whitespace and compared whole after lower-casing, so rel="Alternate
    // StyleSheet" holds both words.
    std::wistringstream in(du::toLower(text));
    std::wstring w;
    while (in >> w)
        if (w == word)
            return true;
    return false;
}

bool mediaOnScreen(const Element* el) {
    std::wstring media = du::toLower(el->getAttribute(L"media"));
    if (media.empty())
        return true;
    // A missing media attribute counts as screen. The test matches substrings, so "print, screen"
    // passes and "print" alone fails.
    return media.find(L"all") != std::wstring::npos || media.find(L"screen") != std::wstring::npos;
}

/// The local file of a style sheet's address, seen from base (a local
/// path of the page or sheet that refers to it); empty for a remote one.
fs::path localFile(const std::wstring& address, const fs::path& base) {
    if (address.empty() || base.empty())
        return {};
    HostSite site(siteRootFor(base));
    // The address is resolved through a site rooted at base's site root. The property object is
    // released once its path has been read, and an unresolvable address gives an empty path.
    BasePropertyIF* prop = SIFUtil::getPropertyIF(&site, CString(address), CString(fromFsPath(base)), nullptr);
    if (!prop)
        return {};
    fs::path path = toFsPath(prop->getPath());
    prop->release();
    return path;
}

bool readText(const fs::path& path, std::wstring& text) {
    std::error_code ec;
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kMaxSheetBytes)
        return false;
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::string s = bytes.str();
    // A leading UTF-8 byte order mark is dropped before the bytes are decoded as UTF-8.
    if (s.compare(0, 3, "\xEF\xBB\xBF") == 0)
        s.erase(0, 3);
    text = CString::fromUtf8(s).str();
    return true;
}

/// Appends sheet and, before it, what it imports (read from base's folder).
void addSheet(css::StyleSheet sheet, const fs::path& base, int depth, std::set<fs::path>& seen,
              std::vector<css::StyleSheet>& out) {
    for (const std::wstring& address : sheet.imports) {
        // Past the depth limit, the remaining imports are dropped, but the sheet itself is still
        // appended.
        if (depth >= kMaxImportDepth)
            break;
        fs::path file = localFile(address, base);
        std::error_code ec;
        fs::path key = fs::weakly_canonical(file, ec);
        std::wstring text;
        // Files are keyed by their weakly canonical path, so a file reached by two spellings or
        // through an import cycle is read only once. Nested imports resolve from the imported
        // file's own location.
        if (file.empty() || !seen.insert(key).second || !readText(file, text))
            continue;
        addSheet(css::parseStyleSheet(text), file, depth + 1, seen, out);
    }
    // Imports go before the importing sheet, so at equal specificity the importing sheet's later
    // order wins.
    out.push_back(std::move(sheet));
}

void collect(const Node* root, const fs::path& location, std::set<fs::path>& seen,
             std::vector<css::StyleSheet>& out) {
    // Our pages count their STYLE and LINK elements: none is no walk, and
    // the walk ends at the last one.
    std::size_t left = SIZE_MAX;
    // For a page of another model, left stays SIZE_MAX and the whole tree is walked. For example,
    // one STYLE and two LINKs give 3, and the walk stops right after the third.
    if (auto* page = dynamic_cast<const HostDocument*>(root))
        left = std::size_t(page->kindCount(ElementKind::STYLE)) + page->kindCount(ElementKind::LINK);
    // A walk in document order without recursion: pages can nest deeper than the stack.
    const Node* n = left > 0 ? root->getFirstChild() : nullptr;
    while (n) {
        bool descend = false;
        if (n->getNodeType() == Node::ELEMENT_NODE) {
            const auto* el = static_cast<const Element*>(n);
            int kind = el->getElementID();
            if (kind == ElementKind::STYLE || kind == ElementKind::LINK)
                --left;
            if (kind == ElementKind::STYLE) {
                std::wstring type = du::toLower(el->getAttribute(L"type"));
                if ((type.empty() || type == L"text/css") && mediaOnScreen(el))
                    addSheet(css::parseStyleSheet(el->getText()), location, 0, seen, out);
            } else if (kind == ElementKind::LINK) {
                std::wstring rel = el->getAttribute(L"rel");
                if (hasWord(rel, L"stylesheet") && !hasWord(rel, L"alternate") && mediaOnScreen(el)) {
                    fs::path file = localFile(el->getAttribute(L"href"), location);
                    std::error_code ec;
                    std::wstring text;
                    if (!file.empty() && seen.insert(fs::weakly_canonical(file, ec)).second && readText(file, text))
                        addSheet(css::parseStyleSheet(text), file, 0, seen, out);
                }
            } else {
                // The walk descends only into other elements; STYLE and LINK contents and
                // non-element nodes are skipped.
                descend = n->getFirstChild() != nullptr;
            }
        }
        if (left == 0)
            break;
        if (descend) {
            n = n->getFirstChild();
            continue;
        }
        // Climbs until a node has a next sibling, stopping at root so the walk never leaves the
        // subtree.
        while (n && n != root && !n->getNextSibling())
            n = n->getParentNode();
        n = (n && n != root) ? n->getNextSibling() : nullptr;
    }
}

struct Candidate {
    CssDeclaration declaration;
    int specificity = 0;
    int order = 0;
};

/// Whether a beats b in the cascade.
bool beats(const Candidate& a, const Candidate& b) {
    // The order of tests is: important first, then the style attribute over sheets, then higher
    // specificity, then the later declaration. An important sheet declaration therefore beats an
    // unimportant style attribute.
    if (a.declaration.important != b.declaration.important)
        return a.declaration.important;
    if (a.declaration.origin != b.declaration.origin)
        return a.declaration.origin == CssOrigin::StyleAttribute;
    if (a.specificity != b.specificity)
        return a.specificity > b.specificity;
    return a.order > b.order;
}

std::vector<std::wstring> sortedUnique(std::set<std::wstring> names) { return {names.begin(), names.end()}; }

}  // namespace

void HostCssData::refresh() {
    // Only marks the sheets stale; the next accessor reloads them.
    loaded_ = false;
    sheets_.clear();
}

void HostCssData::load() {
    if (loaded_)
        return;
    // The loaded flag is set before the document check, so a null document gives no sheets until
    // refresh.
    loaded_ = true;
    sheets_.clear();
    if (!doc_)
        return;
    std::set<fs::path> seen;
    collect(doc_, documentLocation(doc_), seen, sheets_);
}

const std::vector<css::StyleSheet>& HostCssData::sheets() {
    load();
    return sheets_;
}

std::vector<CssDeclaration> HostCssData::getDefinedStyle(const Element* el) {
    if (!el)
        return {};
    load();
    std::vector<Candidate> candidates;
    int order = 0;
    for (const css::StyleSheet& sheet : sheets_) {
        for (const css::Rule& rule : sheet.rules) {
            const css::Selector* best = nullptr;
            // For each rule, the most specific matching selector counts; among equal
            // specificities, the first one is kept.
            for (const css::Selector& s : rule.selectors)
                if ((!best || s.specificity > best->specificity) && css::matches(s, el))
                    best = &s;
            if (!best)
                continue;
            for (const css::Declaration& d : rule.declarations)
                candidates.push_back(
                    {{d.property, d.value, d.important, CssOrigin::StyleSheet, best->text}, best->specificity, order++});
        }
    }
    // Style attribute declarations come last with specificity 0. They still beat sheet
    // declarations of equal importance through their origin.
    for (const css::Declaration& d : css::parseDeclarations(el->getAttribute(L"style")))
        candidates.push_back({{d.property, d.value, d.important, CssOrigin::StyleAttribute, L"style"}, 0, order++});

    std::vector<CssDeclaration> out;
    std::map<std::wstring, size_t> slot;
    std::vector<const Candidate*> winners;
    for (const Candidate& c : candidates) {
        // slot maps each property to its place in winners, so the output follows the order in
        // which properties first appear. Pointers into candidates stay valid because candidates is
        // not changed after this point.
        auto [it, added] = slot.emplace(c.declaration.property, winners.size());
        if (added)
            winners.push_back(&c);
        else if (beats(c, *winners[it->second]))
            winners[it->second] = &c;
    }
    for (const Candidate* c : winners)
        out.push_back(c->declaration);
    return out;
}

std::vector<std::wstring> HostCssData::getSelectorIds() {
    load();
    std::set<std::wstring> ids;
    // Ids and classes come from every selector of every loaded rule, whether or not it matches
    // anything.
    for (const css::StyleSheet& sheet : sheets_)
        for (const css::Rule& rule : sheet.rules)
            for (const css::Selector& s : rule.selectors)
                for (const css::Compound& c : s.compounds)
                    if (!c.id.empty())
                        ids.insert(c.id);
    return sortedUnique(std::move(ids));
}

std::vector<std::wstring> HostCssData::getSelectorClasses() {
    load();
    std::set<std::wstring> classes;
    for (const css::StyleSheet& sheet : sheets_)
        for (const css::Rule& rule : sheet.rules)
            for (const css::Selector& s : rule.selectors)
                for (const css::Compound& c : s.compounds)
                    classes.insert(c.classes.begin(), c.classes.end());
    return sortedUnique(std::move(classes));
}

}  // namespace host
