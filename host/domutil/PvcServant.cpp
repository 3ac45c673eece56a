/*
 * Attribute setters that first ask isAttrDefined whether the element takes the attribute and
 * refuse if not. The result tells whether the attribute was allowed, not what the eDom call did.
 */
#include "platform/domutil/PvcServant.h"

#include "platform/domutil/eDom.h"

bool PvcServant::setAttr(Element* el, const std::wstring& name, const std::wstring& value) const {
    if (!isAttrDefined(el, name))
        return false;
    Zelopp::eDom::SetAttrValue(el, name, value);
    return true;
}

bool PvcServant::setOrRemoveAttr(Element* el, const std::wstring& name, const std::wstring& value) const {
    if (!isAttrDefined(el, name))
        return false;
    Zelopp::eDom::SetOrRemoveAttr(el, name, value);
    return true;
}
