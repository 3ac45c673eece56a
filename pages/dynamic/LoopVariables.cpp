/*
 * Reads and writes the four range attributes of an element under the names held in names, and
 * checks a typed range size.
 */
#include "pages/dynamic/LoopVariables.h"

#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"

namespace Zelopp {

void LoopVariables::load(const Element* el) {
    if (!el)
        return;
    rangeStartVariable = eDom::CGetAttrValue(el, names.rangeStart);
    rangeSize = eDom::CGetAttrValue(el, names.rangeSize);
    setSizeVariable = eDom::CGetAttrValue(el, names.setSize);
    setCurrentSizeVariable = eDom::CGetAttrValue(el, names.setCurrentSize);
    // The tick states are derived from the names: an element without the attribute loads as
    // unticked.
    setSize = !setSizeVariable.IsEmpty();
    setCurrentSize = !setCurrentSizeVariable.IsEmpty();
}

bool LoopVariables::save(Element* el) const {
    if (!el)
        return false;
    bool changed = false;
    changed |= eDom::SetOrRemoveAttr(el, names.rangeStart, rangeStartVariable.str());
    changed |= eDom::SetOrRemoveAttr(el, names.rangeSize, rangeSize.str());
    changed |= setSize ? eDom::SetOrRemoveAttr(el, names.setSize, setSizeVariable.str())
                       : eDom::RemoveAttr(el, names.setSize);
    changed |= setCurrentSize ? eDom::SetOrRemoveAttr(el, names.setCurrentSize, setCurrentSizeVariable.str())
                              : eDom::RemoveAttr(el, names.setCurrentSize);
    return changed;
}

// For example "007" gives 7 and passes, "00" gives 0 and fails, "2147483648" passes the limit on
// its last digit and fails, and "-3" fails on its sign.
bool isValidRangeSize(const CString& text) {
    const std::wstring& s = text.str();
    if (s.empty() || s == L"0")
        return true;
    // Digits only: a sign, a fraction or trailing letters would reach the
    // server as a size it cannot read.
    unsigned long long value = 0;
    for (wchar_t c : s) {
        if (c < L'0' || c > L'9')
            return false;
        value = value * 10 + static_cast<unsigned>(c - L'0');
        // Checked after every digit, so a long string stops long before the unsigned long long
        // could overflow.
        if (value > 2147483647ULL)
            return false;
    }
    return value >= 1;
}

}  // namespace Zelopp
