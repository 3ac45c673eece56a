/*
 * Reads the table style presets from an XML file and answers lookups by index and by a table's ID.
 * The constructor parses the file into a temporary document and keeps each style that has both an
 * id and a name, with the four part looks filled from its child tags. A file that cannot be opened
 * leaves no presets. The zel::tables functions rewrite CLASS word by word on a table and on the TR
 * rows that belong to that table itself, not to nested tables.
 */
#include "pages/html/tables/TableXmlData.h"

#include <fstream>
#include <sstream>

#include "platform/dom/DOMImpl.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/Colors.h"

namespace {

// Only element children are kept, in document order. A null parent gives an empty list.
std::vector<Element*> childElements(const Node* parent) {
    std::vector<Element*> out;
    for (Node* n = parent ? parent->getFirstChild() : nullptr; n; n = n->getNextSibling())
        if (n->getNodeType() == Node::ELEMENT_NODE)
            out.push_back(static_cast<Element*>(n));
    return out;
}

// A missing attribute, or text that Str2RGB does not accept, gives kNone.
std::uint32_t colorOf(const Element* el, const wchar_t* name) {
    COLORREF color = CLR_NONE;
    if (!CZelRGBUtil::Str2RGB(CString(el->getAttribute(name)), color))
        return CZelTableXmlData::kNone;
    return color;
}

// An empty string passes, but FindIndexByID checks the length first, so the suffix it tests always
// has twelve characters.
bool isDigits(const std::wstring& s) {
    for (wchar_t c : s)
        if (c < L'0' || c > L'9')
            return false;
    return true;
}

std::vector<std::wstring> splitClasses(const std::wstring& value) {
    std::vector<std::wstring> out;
    std::wstring word;
    // The appended space flushes the last word. Runs of whitespace yield no empty words.
    for (wchar_t c : value + L" ") {
        if (c == L' ' || c == L'\t' || c == L'\n' || c == L'\r' || c == L'\f') {
            if (!word.empty())
                out.push_back(word);
            word.clear();
        } else {
            word += c;
        }
    }
    return out;
}

}  // namespace

CZelTableXmlData::CZelTableXmlData(const CString& path) {
    // The whole file is read as bytes and then decoded from UTF-8.
    std::ifstream in(path.toUtf8(), std::ios::binary);
    if (!in)
        return;
    std::ostringstream bytes;
    bytes << in.rdbuf();
    std::wstring text = CString::fromUtf8(bytes.str()).str();
    Document* doc = DOMImpl::createDocument(L"tablestyles");
    if (!doc)
        return;
    doc->createNodes(text.c_str(), static_cast<int>(text.size()), nullptr, false);
    static const wchar_t* const kParts[] = {L"table", L"head", L"odd", L"even"};
    // Only top-level tablestyles elements are read. Other roots and other child tags are skipped.
    for (Element* root : childElements(doc)) {
        if (root->getTagName() != L"tablestyles")
            continue;
        for (Element* style : childElements(root)) {
            if (style->getTagName() != L"style")
                continue;
            Preset p;
            p.id = style->getAttribute(L"id");
            p.name = style->getAttribute(L"name");
            if (p.id.IsEmpty() || p.name.IsEmpty())
                continue;  // a preset nobody can choose or recognise
            // The index in kParts is the Part value. An unknown tag is ignored, and a repeated
            // part tag overwrites the earlier one. A missing part keeps an empty class, kNone
            // colours and no bold.
            for (Element* part : childElements(style))
                for (int i = 0; i < 4; ++i)
                    if (part->getTagName() == kParts[i]) {
                        Look& look = p.parts[i];
                        look.className = part->getAttribute(L"class");
                        look.back = colorOf(part, L"background");
                        look.color = colorOf(part, L"color");
                        look.border = colorOf(part, L"border");
                        // Only the exact text "yes" makes the part bold.
                        look.bold = part->getAttribute(L"bold") == L"yes";
                    }
            presets_.push_back(std::move(p));
        }
    }
    DOM::getDOM()->deleteDocument(doc);
}

// An out-of-range n gives an empty string.
CString CZelTableXmlData::GetNthTblName(int n) const { return preset(n) ? preset(n)->name : CString(); }
CString CZelTableXmlData::GetNthTblID(int n) const { return preset(n) ? preset(n)->id : CString(); }

const CZelTableXmlData::Preset* CZelTableXmlData::preset(int n) const {
    return n >= 0 && n < GetTblNumber() ? &presets_[static_cast<size_t>(n)] : nullptr;
}

int CZelTableXmlData::FindIndexByID(const CString& id) const {
    const std::wstring& s = id.str();
    for (int i = 0; i < GetTblNumber(); ++i) {
        const std::wstring& p = presets_[static_cast<size_t>(i)].id.str();
        // The ID must be a preset ID followed by exactly twelve digits. Preset "AB" matches "AB"
        // plus twelve digits (14 characters), but not "AB" alone or "AB" plus eleven digits. The
        // first match in file order wins.
        if (s.size() == p.size() + 12 && s.compare(0, p.size(), p) == 0 && isDigits(s.substr(p.size())))
            return i;
    }
    return -1;
}

bool CZelTableXmlData::IsStyledTable(const Element* table) const {
    return table && FindIndexByID(CString(table->getAttribute(L"ID"))) >= 0;
}

// Classes are gathered preset by preset. Duplicates are kept.
std::vector<CString> CZelTableXmlData::GetAllTblClass() const {
    std::vector<CString> out;
    for (int i = 0; i < GetTblNumber(); ++i)
        for (const CString& c : GetTblClass(i))
            out.push_back(c);
    return out;
}

std::vector<CString> CZelTableXmlData::GetTblClass(int n) const {
    std::vector<CString> out;
    // Empty class names are skipped. The rest come in Part order: table, head, odd, even.
    if (const Preset* p = preset(n))
        for (const Look& look : p->parts)
            if (!look.className.IsEmpty())
                out.push_back(look.className);
    return out;
}

namespace zel::tables {

namespace {

/// Rewrites CLASS of el without the classes drop and with add (when not
/// empty) at the end; other classes keep their order.
bool rewriteClass(Element* el, const std::vector<CString>& drop, const CString& add) {
    // Each word is kept unless it is dropped or equals add, and add is appended last. With CLASS
    // "a x b", drop {x} and add "a", the result is "b a".
    std::wstring before = el->getAttribute(L"CLASS");
    std::wstring after;
    for (const std::wstring& word : splitClasses(before)) {
        bool dropped = false;
        for (const CString& d : drop)
            dropped = dropped || d.str() == word;
        if (dropped || word == add.str())
            continue;
        after += (after.empty() ? L"" : L" ") + word;
    }
    if (!add.IsEmpty())
        after += (after.empty() ? L"" : L" ") + add.str();
    // Whitespace is normalised, so "a  b" becoming "a b" counts as a change. An empty result
    // removes CLASS.
    if (after == before)
        return false;
    if (after.empty())
        el->removeAttribute(L"CLASS");
    else
        el->setAttribute(L"CLASS", after);
    return true;
}

// Returns the nearest TABLE ancestor, or null when there is none.
Element* tableOf(const Element* el) {
    for (Node* p = el->getParentNode(); p; p = p->getParentNode())
        if (p->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(p)->getElementID() == ElementKind::TABLE)
            return static_cast<Element*>(p);
    return nullptr;
}

void collectRows(Node* under, Element* table, std::vector<Element*>& rows) {
    for (Node* n = under->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* el = static_cast<Element*>(n);
        int kind = el->getElementID();
        // Nested tables are not entered.
        if (kind == ElementKind::TABLE)
            continue;
        // A TR is kept but not descended into. Other elements, such as row groups, are searched
        // for rows inside them.
        if (kind == ElementKind::TR && tableOf(el) == table)
            rows.push_back(el);
        else
            collectRows(el, table, rows);
    }
}

}  // namespace

std::vector<Element*> tableRows(Element* table) {
    std::vector<Element*> rows;
    // A null table gives no rows.
    if (table)
        collectRows(table, table, rows);
    return rows;
}

bool removeAllTableClass(Element* table, const std::vector<CString>& classes) {
    if (!table)
        return false;
    // An empty add means only the given classes are removed.
    bool changed = rewriteClass(table, classes, CString());
    for (Element* row : tableRows(table))
        changed |= rewriteClass(row, classes, CString());
    return changed;
}

bool attachTableStyleClass(Element* table, const CZelTableXmlData::Preset& preset, bool header) {
    if (!table)
        return false;
    using Data = CZelTableXmlData;
    // Other presets' classes are not removed here; the part's class is only moved to the end or
    // added.
    bool changed = rewriteClass(table, {}, preset.parts[Data::kTable].className);
    int body = 0;
    std::vector<Element*> rows = tableRows(table);
    for (size_t i = 0; i < rows.size(); ++i) {
        const CString* cls = nullptr;
        if (i == 0 && header)
            cls = &preset.parts[Data::kHead].className;
        else
            cls = &preset.parts[body++ % 2 == 0 ? Data::kOdd : Data::kEven].className;
        changed |= rewriteClass(rows[i], {}, *cls);
    }
    return changed;
}

}  // namespace zel::tables
