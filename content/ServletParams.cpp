/*
 * Keeps a servlet element's parameters, meaning every attribute except NAME, CODE and CODEBASE, as
 * an ordered list of name/value pairs between the element and a list control. load reads the pairs
 * from the element and save writes them back. fillList shows the pairs as rows, and takeList turns
 * the rows back into pairs. A typical edit therefore runs load, fillList, takeList, save.
 */
#include "content/ServletParams.h"

#include <algorithm>
#include <cwctype>
#include <string_view>

#include "platform/domutil/eDom.h"
#include "platform/services/CZelObjListCtrl.h"

namespace Zelopp::eDom {

namespace {
/// The servlet's own attributes; every other one is a parameter.
bool isOwnAttribute(const std::wstring& name) {
    // The match ignores case only on the name's side, since the table is already upper case.
    // "Code" becomes "CODE" and matches; "CODEX" fails the size test first.
    static const wchar_t* const kOwn[] = {L"NAME", L"CODE", L"CODEBASE"};
    for (const wchar_t* own : kOwn) {
        std::wstring_view o(own);
        if (name.size() == o.size() &&
            std::equal(name.begin(), name.end(), o.begin(), [](wchar_t a, wchar_t b) { return static_cast<wchar_t>(std::towupper(a)) == b; }))
            return true;
    }
    return false;
}
}  // namespace

void ServletParams::load() {
    // Cleared first so a second load replaces the list rather than appending to it; with no
    // element the list stays empty.
    pairs_.clear();
    if (!element_)
        return;
    for (const std::wstring& name : GetAllAttrNames(element_))
        if (!isOwnAttribute(name))
            pairs_.emplace_back(name, GetAttrValue(element_, name));
}

void ServletParams::save() {
    if (!element_)
        return;
    std::vector<AttrNameValue> wanted;
    for (const Pair& p : pairs_)
        if (!p.first.empty())
            wanted.push_back({p.first, p.second, true});
    std::vector<AttrNameValue> current;
    for (AttrNameValue a : GetAllAttrNamesValues(element_)) {
        if (isOwnAttribute(a.name))
            continue;
        // A name alone reads as an empty value: left as it is when the
        // list still says so.
        a.hasValue = true;
        current.push_back(a);
    }
    // When the element already holds exactly these parameters in this order, nothing is written.
    if (current == wanted)
        return;

    // Every parameter attribute is removed before any is added back, so the element ends with the
    // pairs' order and with no leftovers of renamed rows.
    for (const AttrNameValue& a : current)
        RemoveAttr(element_, a.name);
    for (const AttrNameValue& a : wanted) {
        // An empty value is written through SetNullAttr, and a non-empty one as an ordinary value.
        if (!a.value.empty())
            SetAttrValue(element_, a.name, a.value);
        else
            SetNullAttr(element_, a.name);
    }
}

void ServletParams::fillList(CZelObjListCtrl& list) {
    list.DeleteAllItems();
    for (const Pair& p : pairs_)
        list.addItem(CString(p.first), CString(p.second), -1);
    // The first row is selected and focused when there is one; an empty list is left as it is.
    if (list.GetItemCount() > 0)
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ServletParams::takeList(CZelObjListCtrl& list) {
    // Rows replace the pairs wholesale: column 0 is the name and column 1 the value, with empty
    // names kept until save drops them.
    pairs_.clear();
    for (int row = 0; row < list.GetItemCount(); ++row)
        pairs_.emplace_back(list.GetItemText(row, 0).str(), list.GetItemText(row, 1).str());
}

}  // namespace Zelopp::eDom
