/*
 * Reads an attribute piece's bytes from its own edited copy or from its owner's document store,
 * and decodes name and value through that document.
 */
#include "host/dom/HostAttr.h"

#include "host/dom/HostDocument.h"
#include "host/dom/HostElement.h"

namespace host {

std::string_view HostAttr::bytes() const {
    if (edited)
        return own;
    return owner->doc()->store(owner->has(kFromExtra)).substr(off, len);
}

std::wstring HostAttr::getName() const { return owner->doc()->decode(nameBytes()); }

std::wstring HostAttr::getValue() const { return owner->doc()->decode(valueBytes()); }

}  // namespace host
