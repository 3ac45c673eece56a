#pragma once
// One piece of a start tag: an attribute, or text inside the tag that is not
// one (a JSP expression writing attributes, a stray character). Pieces keep
// their exact source until the attribute is changed.

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/dom/Attr.h"

namespace host {

class HostElement;

class HostAttr final : public Attr {
public:
    std::wstring getName() const override;
    std::wstring getValue() const override;
    bool hasValue() const override { return hasValue_; }

    /// The piece as it stands in the page: leading white space, name,
    /// "=" with its spacing, quoted value.
    std::string_view bytes() const;
    std::string_view nameBytes() const { return bytes().substr(nameAt, nameLen); }
    std::string_view valueBytes() const { return bytes().substr(valueAt, valueLen); }
    /// Not an attribute: text kept only to be written back.
    bool isRaw() const { return raw; }

    HostElement* owner = nullptr;
    // The piece in the owner's store, until it is rewritten into `own`.
    uint32_t off = 0, len = 0;
    bool edited = false;
    std::string own;
    // Positions inside the piece.
    uint32_t nameAt = 0, nameLen = 0, valueAt = 0, valueLen = 0;
    char quote = 0;  ///< '"', '\'' or 0 (unquoted or no value)
    bool hasValue_ = false;
    bool raw = false;
};

}  // namespace host
