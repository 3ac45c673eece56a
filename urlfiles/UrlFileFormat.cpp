/*
 * Writes a list of entries as the URL file's XML text and reads such text back into entries.
 * Writing builds the text directly and escapes attribute values. Reading drops a byte-order mark,
 * decodes UTF-8 and hands the text to the platform DOM. It then finds the root under either name
 * and walks its url and param children, resolving the references in attribute values itself.
 * Whatever reading cannot take in is added to problems with a count, and the DOM document is
 * deleted on every path that created one.
 */
#include "urlfiles/UrlFileFormat.h"

#include "platform/dom/Attr.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "toolkit/CString.h"

namespace Zelopp {
namespace {

constexpr const wchar_t* kCrLf = L"\r\n";

// Only the three characters that could end a double-quoted value or open a tag are replaced, so
// 'A"B' becomes 'A&quot;B' and '>' stays as it is.
std::wstring escaped(const std::wstring& value) {
    std::wstring out;
    for (wchar_t c : value) {
        switch (c) {
        case L'"': out += L"&quot;"; break;
        case L'&': out += L"&amp;"; break;
        case L'<': out += L"&lt;"; break;
        default: out += c;
        }
    }
    return out;
}

/// Attribute values come in source form: their references are resolved
/// here. An unknown or malformed reference stays as written.
std::wstring resolved(const std::wstring& value) {
    static const struct {
        const wchar_t* name;
        wchar_t c;
    } kNamed[] = {{L"amp", L'&'}, {L"lt", L'<'}, {L"gt", L'>'}, {L"quot", L'"'}, {L"apos", L'\''}};
    std::wstring out;
    for (size_t i = 0; i < value.size(); ++i) {
        // A reference is short: its end is looked for nearby only, so that
        // a value full of ampersands is read in one pass.
        size_t semi = std::wstring::npos;
        // The ';' must lie within ten characters after the '&'. For "a&amp;b", i=1 finds ';' at 5,
        // ref is "amp", '&' is appended and i jumps to 5, giving "a&b".
        if (value[i] == L'&')
            for (size_t j = i + 1; j < value.size() && j <= i + 10; ++j)
                if (value[j] == L';') {
                    semi = j;
                    break;
                }
        if (semi == std::wstring::npos) {
            out += value[i];
            continue;
        }
        std::wstring ref = value.substr(i + 1, semi - i - 1);
        bool done = false;
        for (const auto& n : kNamed)
            if (ref == n.name) {
                out += n.c;
                done = true;
            }
        // The numeric forms "&#65;" and "&#x41;" both give 'A'. A reference that has no digits,
        // holds a non-digit, goes above 0x10FFFF or comes to zero is left as written.
        if (!done && ref.size() > 1 && ref[0] == L'#') {
            bool hex = ref[1] == L'x' || ref[1] == L'X';
            std::wstring digits = ref.substr(hex ? 2 : 1);
            unsigned long code = 0;
            bool ok = !digits.empty();
            for (wchar_t d : digits) {
                int v = (d >= L'0' && d <= L'9') ? d - L'0'
                        : hex && d >= L'a' && d <= L'f' ? d - L'a' + 10
                        : hex && d >= L'A' && d <= L'F' ? d - L'A' + 10
                                                          : -1;
                if (v < 0) {
                    ok = false;
                    break;
                }
                code = code * (hex ? 16 : 10) + static_cast<unsigned long>(v);
                if (code > 0x10FFFF) {
                    ok = false;
                    break;
                }
            }
            if (ok && code != 0) {
                out += static_cast<wchar_t>(code);
                done = true;
            }
        }
        // An unresolved '&' is copied by itself and scanning goes on just after it, so the text
        // that follows comes through unchanged.
        if (!done) {
            out += value[i];
            continue;
        }
        i = semi;
    }
    return out;
}

// Element children come back in document order. When otherContent is given, each text child that
// holds more than spaces, tabs and line breaks adds one to it; comments and other node types are
// never counted.
std::vector<Element*> childElements(const Node* parent, int* otherContent) {
    std::vector<Element*> out;
    for (Node* n = parent->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == Node::ELEMENT_NODE) {
            out.push_back(static_cast<Element*>(n));
            continue;
        }
        if (!otherContent || n->getNodeType() != Node::TEXT_NODE)
            continue;
        // White space between the lines is the file's layout; other text
        // is something the reader does not take in.
        std::wstring text = static_cast<const CharacterData*>(n)->getData();
        if (text.find_first_not_of(L" \t\r\n") != std::wstring::npos)
            ++*otherContent;
    }
    return out;
}

bool isRootName(const std::wstring& tag) { return namesMatch(tag, kUserRootName) || namesMatch(tag, kPredefinedRootName); }

/// The UTF-8 sequences of bytes that are not UTF-8.
int countBadSequences(const std::string& bytes, const std::wstring& text) {
    int replaced = 0;
    for (wchar_t c : text)
        replaced += c == L'\uFFFD';
    int genuine = 0;
    for (size_t at = bytes.find("\xEF\xBF\xBD"); at != std::string::npos; at = bytes.find("\xEF\xBF\xBD", at + 3))
        ++genuine;
    return replaced - genuine;
}

/// The root's end tag is in the text after its start.
bool hasEndTag(const std::wstring& text, const std::wstring& rootTag) {
    // The text and the tag are both folded to lower case in ASCII only, matching namesMatch, and
    // "</" plus the tag counts wherever it occurs in the text.
    std::wstring lower;
    for (wchar_t c : text)
        lower += (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    std::wstring end = L"</";
    for (wchar_t c : rootTag)
        end += (c >= L'A' && c <= L'Z') ? static_cast<wchar_t>(c - L'A' + L'a') : c;
    return lower.find(end) != std::wstring::npos;
}

}  // namespace

// An entry with name "A&B", prefix "p" and no parameters becomes `<url name="A&amp;B" prefix="p"
// />`. With parameters, each one goes on its own indented line and "</url>" closes the entry.
std::wstring formatUrlFile(const std::vector<UrlEntry>& entries) {
    std::wstring out;
    out.reserve(4096);
    out += L"<?xml version=\"1.0\" encoding=\"UTF-8\"?>";
    out += kCrLf;
    out += L"<";
    out += kUserRootName;
    out += L" version=\"1.0\">";
    out += kCrLf;
    for (const UrlEntry& e : entries) {
        out += L"<url";
        if (!e.name.empty())
            out += L" name=\"" + escaped(e.name) + L"\"";
        if (!e.prefix.empty())
            out += L" prefix=\"" + escaped(e.prefix) + L"\"";
        if (e.params.empty()) {
            out += L" />";
        } else {
            out += L">";
            out += kCrLf;
            for (const CVPURL::Param& p : e.params) {
                out += L"  <param";
                // readonly is written as a bare attribute, and on reading only its presence
                // counts. The nameIsProperty and valueIsProperty flags are not written.
                if (p.readonly)
                    out += L" readonly";
                out += L" name=\"" + escaped(p.name) + L"\"";
                out += L" value=\"" + escaped(p.value) + L"\"";
                out += L" />";
                out += kCrLf;
            }
            out += L"</url>";
        }
        out += kCrLf;
    }
    out += L"</";
    out += kUserRootName;
    out += L">";
    out += kCrLf;
    return out;
}

std::string formatUrlFileBytes(const std::vector<UrlEntry>& entries) { return zel::toUtf8(formatUrlFile(entries)); }

void parseUrlFile(const std::string& bytes, UrlFileKind kind, const std::string& path, std::vector<UrlEntry>& entries,
                  std::vector<UrlFileProblem>& problems) {
    auto report = [&](UrlFileProblem::Kind what, int count = 0) {
        problems.push_back({what, kind, path, count, {}});
    };
    // Input that is only white space, or holds no bytes at all, yields just Empty and no entries.
    if (bytes.find_first_not_of(" \t\r\n") == std::string::npos) {
        report(UrlFileProblem::Empty);
        return;
    }
    std::string body = bytes.compare(0, 3, "\xEF\xBB\xBF") == 0 ? bytes.substr(3) : bytes;
    std::wstring text = zel::fromUtf8(body);
    if (int bad = countBadSequences(body, text); bad > 0)
        report(UrlFileProblem::NotUtf8, bad);

    Document* doc = DOMImpl::createDocument(kind == UrlFileKind::User ? kUserRootName : kPredefinedRootName);
    // A document that cannot be created returns without adding any entries or problems.
    if (!doc)
        return;
    doc->createNodes(text.c_str(), static_cast<int>(text.size()), nullptr, false);
    Element* root = nullptr;
    // Only top-level elements are searched, and the first one with either root name is used,
    // whatever kind was asked for.
    for (Element* el : childElements(doc, nullptr))
        if (isRootName(el->getTagName())) {
            root = el;
            break;
        }
    if (!root) {
        report(UrlFileProblem::NoRoot);
        DOM::getDOM()->deleteDocument(doc);
        return;
    }
    // Unclosed is only reported: the entries found are still read.
    if (!hasEndTag(text, root->getTagName()))
        report(UrlFileProblem::Unclosed);

    int skippedEntries = 0, otherContent = 0;
    for (Element* url : childElements(root, &otherContent)) {
        if (!namesMatch(url->getTagName(), L"url")) {
            ++otherContent;
            continue;
        }
        UrlEntry entry;
        for (Attr* a : url->getAttrNodes()) {
            if (namesMatch(a->getName(), L"name"))
                entry.name = resolved(a->getValue());
            else if (namesMatch(a->getName(), L"prefix"))
                entry.prefix = resolved(a->getValue());
        }
        // A url without a prefix, or with an empty one, is skipped and counted; a name alone does
        // not keep it. If an attribute repeats, its last value wins.
        if (entry.prefix.empty()) {
            ++skippedEntries;
            continue;
        }
        for (Element* param : childElements(url, nullptr)) {
            if (!namesMatch(param->getTagName(), L"param"))
                continue;
            CVPURL::Param p;
            for (Attr* a : param->getAttrNodes()) {
                if (namesMatch(a->getName(), L"readonly"))
                    p.readonly = true;
                else if (namesMatch(a->getName(), L"name"))
                    p.name = resolved(a->getValue());
                else if (namesMatch(a->getName(), L"value"))
                    p.value = resolved(a->getValue());
            }
            // A param whose name and value are both empty is dropped silently, and elements inside
            // url other than param are ignored without being counted.
            if (!p.name.empty() || !p.value.empty())
                entry.params.push_back(std::move(p));
        }
        entries.push_back(std::move(entry));
    }
    if (skippedEntries > 0)
        report(UrlFileProblem::SkippedEntries, skippedEntries);
    if (otherContent > 0)
        report(UrlFileProblem::SkippedContent, otherContent);
    DOM::getDOM()->deleteDocument(doc);
}

}  // namespace Zelopp
