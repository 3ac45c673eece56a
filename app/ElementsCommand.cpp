// zelattr elements PAGE [--json] [--all]: every node of a page with its
// kind, tag name, where it starts and a selector that names it.
//
// A selector repeats the path from BODY, so on a deeply nested page the
// output would grow with the square of the depth: an element whose selector
// would pass kLongestSelector characters is listed without one (null in
// JSON, "-" in text), and a note says how to reach it (--at its offset).

#include <cstdio>
#include <optional>
#include <string>
#include <vector>

#include "app/CommandTable.h"
#include "app/PageFile.h"
#include "app/SimpleSelector.h"
#include "host/dom/NodeSource.h"
#include "host/dom/Selector.h"
#include "platform/dom/Attr.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"

namespace zelattr {
namespace {

std::string json(const std::string& s) {
    std::string out = "\"";
    for (unsigned char c : s) {
        switch (c) {
        case '"':
            out += "\\\"";
            break;
        case '\\':
            out += "\\\\";
            break;
        case '\n':
            out += "\\n";
            break;
        case '\t':
            out += "\\t";
            break;
        case '\r':
            out += "\\r";
            break;
        default:
            // c is an unsigned char, so bytes 0x80 and above are never below 0x20 and are copied
            // unchanged.
            if (c < 0x20) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04X", c);
                out += buf;
            } else {
                out.push_back(static_cast<char>(c));
            }
        }
    }
    return out + "\"";
}

// Gives the word used in the JSON "type" field; any node type not listed here reads "node".
const char* typeName(int type) {
    switch (type) {
    case Node::ELEMENT_NODE:
        return "element";
    case Node::TEXT_NODE:
        return "text";
    case Node::CDATA_SECTION_NODE:
        return "cdata";
    case Node::COMMENT_NODE:
        return "comment";
    case Node::PROCESSING_INSTRUCTION_NODE:
        return "pi";
    case Node::DOCUMENT_TYPE_NODE:
        return "doctype";
    default:
        return "node";
    }
}

// True only for a text node whose data is empty or holds nothing but space, tab, CR, LF or form
// feed. An empty node counts as blank because find_first_not_of then returns npos.
bool blankText(const Node* n) {
    if (n->getNodeType() != Node::TEXT_NODE)
        return false;
    std::wstring d = static_cast<const CharacterData*>(n)->getData();
    return d.find_first_not_of(L" \t\r\n\f") == std::wstring::npos;
}

// Handed to forEachNodeWithSelector as its limit; an element whose selector would pass it arrives
// with an empty selector, which run treats as too deep.
constexpr std::size_t kLongestSelector = 4096;

/// The attributes that say most about an element besides its id and class:
/// the first of these that it has is its address.
const wchar_t* const kUrlAttributes[] = {L"href", L"src", L"action", L"data", L"cite", L"background", L"code"};

// Holds what identityOf found. id, class and alt are unset when the attribute is absent and an
// empty string when it is present without a value. urlName stays null and url stays empty when no
// attribute in kUrlAttributes is present.
struct Identity {
    std::optional<std::string> id, cls, alt;
    const wchar_t* urlName = nullptr;
    std::string url;
};

Identity identityOf(const Element* el) {
    Identity out;
    // Gives nullopt only when the element lacks the attribute; a present attribute with no value
    // gives "", so the JSON can tell "id": null from "id": "".
    auto value = [&](const wchar_t* name) -> std::optional<std::string> {
        Attr* a = el->getAttributeNode(name);
        if (!a)
            return std::nullopt;
        return zel::toUtf8(a->hasValue() ? a->getValue() : std::wstring());
    };
    out.id = value(L"id");
    out.cls = value(L"class");
    out.alt = value(L"alt");
    // The names are tried in list order and the first one present wins, so an element with both
    // href and src reports href.
    for (const wchar_t* name : kUrlAttributes)
        if (auto v = value(name)) {
            out.urlName = name;
            out.url = *v;
            break;
        }
    return out;
}

/// name=value for the text listing, the value quoted when it would not
/// read as one word.
std::string shownAttribute(const std::string& name, const std::string& value) {
    // A value is shown bare only when it is non-empty and has no whitespace or quote. An empty
    // value becomes name="", so it still shows that the attribute is there. Example: class nav
    // shows as class=nav, but class "a b" shows as class="a b".
    bool plain = !value.empty() && value.find_first_of(" \t\r\n\"'") == std::string::npos;
    if (plain)
        return name + "=" + value;
    std::string out = name + "=\"";
    for (char c : value) {
        if (c == '"' || c == '\\')
            out += '\\';
        // Quotes and backslashes get a backslash in front, and newlines become spaces so each node
        // stays on one row of the listing.
        out += c == '\n' ? ' ' : c;
    }
    return out + "\"";
}

// Takes the two flags in any order plus exactly one page path; any other word starting with '-',
// or a second path, is a usage error. Problems noted while loading the page go to stderr but do
// not stop the listing.
int run(const std::vector<std::string>& args) {
    std::string page;
    bool asJson = false, all = false;
    for (const std::string& a : args) {
        if (a == "--json") {
            asJson = true;
        } else if (a == "--all") {
            all = true;
        } else if (!a.empty() && a[0] == '-') {
            std::fprintf(stderr, "zelattr elements: unknown option '%s'\n", a.c_str());
            return kExitUsage;
        } else if (page.empty()) {
            page = a;
        } else {
            std::fprintf(stderr, "zelattr elements: one page at a time\n");
            return kExitUsage;
        }
    }
    if (page.empty()) {
        std::fprintf(stderr, "usage: zelattr elements PAGE [--json] [--all]\n");
        return kExitUsage;
    }
    PageFile file;
    std::string error;
    if (!loadPageFile(page, file, error)) {
        std::fprintf(stderr, "zelattr: %s\n", error.c_str());
        return kExitFailure;
    }
    for (const std::string& p : file.report.problems)
        std::fprintf(stderr, "zelattr: %s: %s\n", page.c_str(), p.c_str());

    // Built once for the whole document; it turns each node's byte offset into a line and a
    // column.
    host::PositionTracker positions(*file.doc);
    bool firstItem = true;
    std::size_t withoutSelector = 0;
    std::string out;
    if (asJson)
        out = "[\n";
    else
        out = "kind  name                  line:col      offset  selector  id class address alt\n";
    // The callback receives each node of the walk with its selector. Blank text nodes are dropped
    // unless --all is given. All output gathers in out and is flushed in chunks.
    host::forEachNodeWithSelector(*file.doc, [&](const Node* n, const std::wstring& selector) {
        if (!all && blankText(n))
            return;
        bool element = n->getNodeType() == Node::ELEMENT_NODE;
        int kind = element ? static_cast<const Element*>(n)->getElementID() : 0;
        std::string name = zel::toUtf8(n->getNodeName());
        // Empty for a node that has no place in the source; line, column and offset then print as
        // null in JSON or "-" in text.
        auto offset = host::sourceOffset(n);
        host::SourcePosition pos;
        if (offset)
            pos = positions.at(*offset);
        std::string sel = printableSelector(*file.doc, selector);
        // Only an element counts as too deep; a non-element with an empty selector is printed with
        // its printable selector and is not counted.
        bool tooDeep = element && selector.empty();
        Identity who;
        if (element)
            who = identityOf(static_cast<const Element*>(n));
        auto jsonOrNull = [&](const std::optional<std::string>& v) { return v ? json(*v) : std::string("null"); };
        // The bool adds 1 or 0, counting the elements that the closing note reports.
        withoutSelector += tooDeep;
        char line[512];
        if (asJson) {
            // Every item but the first is preceded by ",\n", so the array never ends in a comma;
            // firstItem also decides how the array is closed.
            std::string item = std::string(firstItem ? "" : ",\n") + "  {\"type\": \"" + typeName(n->getNodeType()) + "\"";
            if (element)
                item += ", \"kind\": " + std::to_string(kind);
            item += ", \"name\": " + json(name);
            if (offset) {
                std::snprintf(line, sizeof line, ", \"line\": %zu, \"column\": %zu, \"offset\": %zu", pos.line,
                              pos.column, *offset);
                item += line;
            } else {
                item += ", \"line\": null, \"column\": null, \"offset\": null";
            }
            // An element with empty start source is flagged as implied, here as "implied": true
            // and in the text listing as " (implied)".
            if (element && static_cast<const Element*>(n)->getStartSource().empty())
                item += ", \"implied\": true";
            item += ", \"selector\": " + (tooDeep ? std::string("null") : json(sel));
            if (element) {
                // Only elements get these fields. url is an object naming the attribute found and
                // its value, or null when none was found.
                item += ", \"id\": " + jsonOrNull(who.id) + ", \"class\": " + jsonOrNull(who.cls) + ", \"url\": ";
                item += who.urlName ? "{\"attribute\": " + json(zel::toUtf8(who.urlName)) + ", \"value\": " + json(who.url) + "}"
                                    : std::string("null");
                item += ", \"alt\": " + jsonOrNull(who.alt);
            }
            item += "}";
            out += item;
            firstItem = false;
        } else {
            // Text row layout: kind right-aligned in 4 columns, name left-aligned in 20, line:col
            // in 10, and offset right-aligned in 8; any field without a value prints "-".
            std::string where = offset ? std::to_string(pos.line) + ":" + std::to_string(pos.column) : "-";
            std::string off = offset ? std::to_string(*offset) : "-";
            std::string k = element ? std::to_string(kind) : "-";
            if (element && static_cast<const Element*>(n)->getStartSource().empty())
                name += " (implied)";
            std::snprintf(line, sizeof line, "%4s  %-20s  %-10s %8s  ", k.c_str(), name.c_str(), where.c_str(),
                          off.c_str());
            out += line;
            out += tooDeep ? "-" : sel;
            std::string facts;
            // Present attributes are appended in the order id, class, address, alt, each after two
            // spaces; absent ones add nothing.
            if (who.id)
                facts += "  " + shownAttribute("id", *who.id);
            if (who.cls)
                facts += "  " + shownAttribute("class", *who.cls);
            if (who.urlName)
                facts += "  " + shownAttribute(zel::toUtf8(who.urlName), who.url);
            if (who.alt)
                facts += "  " + shownAttribute("alt", *who.alt);
            out += facts;
            out += "\n";
        }
        // Once the buffer passes 1u << 20 = 1048576 bytes it is written and cleared, so a large
        // page does not keep its whole listing in memory. The last part is written after the walk.
        if (out.size() > (1u << 20)) {
            std::fwrite(out.data(), 1, out.size(), stdout);
            out.clear();
        }
    }, kLongestSelector);
    // With no item written the JSON is "[\n]\n"; otherwise the last item gets its newline here
    // before the bracket.
    if (asJson)
        out += firstItem ? "]\n" : "\n]\n";
    std::fwrite(out.data(), 1, out.size(), stdout);
    // A failed write to standard output shows up here and makes the command exit with failure.
    if (std::fflush(stdout) != 0) {
        std::fprintf(stderr, "zelattr: cannot write to standard output\n");
        return kExitFailure;
    }
    // The note goes to stderr after the listing, so standard output carries nothing but the list.
    if (withoutSelector)
        std::fprintf(stderr,
                     "zelattr elements: %zu elements are nested too deep for a selector (over %zu characters) and are "
                     "listed without one; select them with --at OFFSET\n",
                     withoutSelector, kLongestSelector);
    return kExitOk;
}

// Registers the command under "elements" with the one-line help that the command table prints.
CommandRegistration reg{"elements",
                        "PAGE [--json] [--all]  list every node: kind, tag, line:col, offset, selector, then an "
                        "element's id, class, address (href, src...) and alt",
                        run};

}  // namespace
}  // namespace zelattr
