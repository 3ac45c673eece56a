/*
 * Adapts a FRAME or FRAMESET element to the frame interfaces. Its size is the entry that governs
 * it in its parent FRAMESET's COLS or ROWS list, and its border comes from FRAMEBORDER and BORDER.
 * getSize hands out a key naming the list and the entry, which setSize takes back to rewrite just
 * that entry through TrackList, keeping the other entries and the spacing as written. The setters
 * compare with the current value first, so an unchanged value writes nothing.
 */
#include "host/links/FrameNode.h"

#include <cwctype>
#include <string>
#include <vector>

#include "host/domutil/DomHelpers.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CFrmElement.h"
#include "platform/domutil/eDom.h"

namespace host {
namespace {

// Strips only space, tab, CR and LF at both ends; an all-blank string gives an empty one.
std::wstring trimmed(const std::wstring& s) {
    size_t first = s.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return {};
    return s.substr(first, s.find_last_not_of(L" \t\r\n") - first + 1);
}

// A size key names the list (COLS or ROWS) and the entry in it.
constexpr int kRowsAxis = 1 << 16;

bool isFramePart(const Node* n) {
    if (!n || n->getNodeType() != Node::ELEMENT_NODE)
        return false;
    int kind = static_cast<const Element*>(n)->getElementID();
    return kind == ElementKind::FRAME || kind == ElementKind::FRAMESET;
}

/// The entries of a COLS or ROWS list with what stands between them, so
/// that one entry can be rewritten and the rest kept as written.
struct TrackList {
    std::vector<std::wstring> entries;  // each as written, spaces included
    std::vector<wchar_t> commas;

    // Splits at every comma without trimming, so "10%, *" keeps " *" as its second entry and
    // text() gives the same string back.
    explicit TrackList(const std::wstring& text) {
        std::wstring item;
        for (wchar_t c : text) {
            if (c == L',') {
                entries.push_back(item);
                item.clear();
                continue;
            }
            item.push_back(c);
        }
        entries.push_back(item);
    }

    std::wstring text() const {
        std::wstring out;
        for (size_t i = 0; i < entries.size(); ++i)
            out += (i ? L"," : L"") + entries[i];
        return out;
    }

    // An empty or blank list counts as zero entries, not as one blank entry.
    int count() const { return entries.size() == 1 && trimmed(entries[0]).empty() ? 0 : static_cast<int>(entries.size()); }
};

/// The parent FRAMESET and el's place among its frames.
Element* parentSet(const Element* el, int& index) {
    // index counts only the FRAME and FRAMESET siblings before el, so text and other elements
    // between them do not shift it.
    Node* parent = el ? el->getParentNode() : nullptr;
    if (!parent || parent->getNodeType() != Node::ELEMENT_NODE ||
        static_cast<Element*>(parent)->getElementID() != ElementKind::FRAMESET)
        return nullptr;
    index = 0;
    for (Node* n = parent->getFirstChild(); n && n != el; n = n->getNextSibling())
        if (isFramePart(n))
            ++index;
    return static_cast<Element*>(parent);
}

bool readNumber(const std::wstring& text, int& value) {
    std::wstring t = trimmed(text);
    if (t.empty())
        return false;
    wchar_t* end = nullptr;
    // Accepts a leading integer and ignores what follows, e.g. " 3px" reads 3; text that starts
    // with no digits fails.
    long n = std::wcstol(t.c_str(), &end, 10);
    if (end == t.c_str())
        return false;
    value = static_cast<int>(n);
    return true;
}

}  // namespace

bool FrameNode::getSize(int* sizeKey, int* value, int* unit, int) const {
    int index = 0;
    Element* set = parentSet(el_, index);
    if (!set)
        return false;
    TrackList cols(set->getAttribute(L"COLS")), rows(set->getAttribute(L"ROWS"));
    // Example: COLS="*,*" and ROWS="50%,50%" with index 3 gives byColumn, ncols 2, entry 1 of
    // COLS. With COLS absent and ROWS="1*,2*", index 1 gives ncols 1 and entry 1 of ROWS.
    int ncols = cols.count() > 0 ? cols.count() : 1;
    // Frames fill the grid row by row; a set of several columns sizes its
    // frames by their column, a single column by their row.
    bool byColumn = cols.count() > 1 || rows.count() == 0;
    const TrackList& list = byColumn ? cols : rows;
    int entry = byColumn ? index % ncols : index / ncols;
    // A frame beyond the listed tracks has no entry to report.
    if (entry >= list.count())
        return false;
    int v = 0, u = CFrmElement::kRelative;
    if (!CFrmElement::getWidthInfo(trimmed(list.entries[entry]), v, u))
        return false;
    if (sizeKey)
        *sizeKey = (byColumn ? 0 : kRowsAxis) | entry;
    if (value)
        *value = v;
    if (unit)
        *unit = u;
    return true;
}

void FrameNode::setSize(int sizeKey, int value, int unit) {
    int index = 0;
    Element* set = parentSet(el_, index);
    // Units outside the kPercent to kRelative range are ignored.
    if (!set || unit < CFrmElement::kPercent || unit > CFrmElement::kRelative)
        return;
    const wchar_t* name = (sizeKey & kRowsAxis) ? L"ROWS" : L"COLS";
    int entry = sizeKey & (kRowsAxis - 1);
    TrackList list(set->getAttribute(name));
    if (entry >= list.count())
        return;
    std::wstring& written = list.entries[entry];
    int oldValue = 0, oldUnit = CFrmElement::kRelative;
    // Nothing is written when the entry already holds the same value and unit; a non-positive
    // relative value also counts as unchanged against any relative entry.
    if (CFrmElement::getWidthInfo(trimmed(written), oldValue, oldUnit) && oldUnit == unit &&
        (oldValue == value || unit == CFrmElement::kRelative && value <= 0))
        return;
    std::wstring text;
    CFrmElement::setWidthInfo(text, value, unit);
    // The spaces around the entry stay as the page had them.
    size_t first = written.find_first_not_of(L" \t\r\n");
    size_t last = written.find_last_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        written = text;
    else
        written = written.substr(0, first) + text + written.substr(last + 1);
    set->setAttribute(name, list.text());
}

// Returns 2 for no border, 1 for a border set explicitly, and 0 when neither attribute decides.
// FRAMEBORDER off wins over any BORDER, and a BORDER of 0 also means none.
int FrameNode::getBorderType() const {
    if (!el_)
        return 0;
    std::wstring frameBorder = du::toLower(trimmed(el_->getAttribute(L"FRAMEBORDER")));
    if (frameBorder == L"0" || frameBorder == L"no")
        return 2;
    int width = 0;
    bool hasWidth = readNumber(el_->getAttribute(L"BORDER"), width);
    if (hasWidth && width == 0)
        return 2;
    if (hasWidth || frameBorder == L"1" || frameBorder == L"yes")
        return 1;
    return 0;
}

void FrameNode::setBorderType(int type) {
    if (!el_ || type == getBorderType())
        return;
    // Type 0 removes both attributes so that neither decides; 1 and 2 set FRAMEBORDER only, and
    // any other value does nothing.
    switch (type) {
        case 0:
            Zelopp::eDom::RemoveAttr(el_, L"FRAMEBORDER");
            Zelopp::eDom::RemoveAttr(el_, L"BORDER");
            break;
        case 1:
            Zelopp::eDom::SetAttrValue(el_, L"FRAMEBORDER", L"1");
            break;
        case 2:
            Zelopp::eDom::SetAttrValue(el_, L"FRAMEBORDER", L"0");
            break;
        default:
            break;
    }
}

void FrameNode::getBorderWidth(int* width) const {
    int w = 0;
    // *width keeps the caller's value when BORDER holds no number.
    if (el_ && width && readNumber(el_->getAttribute(L"BORDER"), w))
        *width = w;
}

void FrameNode::setBorderWidth(int width) {
    if (!el_ || width < 0)
        return;
    // The starting value stands for the width when BORDER has no number: 0 if the border is off,
    // else -1, which no accepted width equals. Setting 0 on a borderless frame therefore writes
    // nothing.
    int current = getBorderType() == 2 ? 0 : -1;
    getBorderWidth(&current);
    if (current == width)
        return;
    Zelopp::eDom::SetAttrValue(el_, L"BORDER", std::to_wstring(width));
}

}  // namespace host
