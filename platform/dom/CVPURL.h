#pragma once
// CVPURL: the query parameters of a dynamic URL or a form action, and the
// text forms in which the document keeps them (a parameter attribute) and
// in which they follow the "?" of a URL.

#include <string>
#include <vector>

namespace CVPURL {

struct Param {
    std::wstring name;
    std::wstring value;
    bool nameIsProperty = false;   ///< name is a bean property, not a literal
    bool valueIsProperty = false;  ///< value is a bean property, not a literal
    bool readonly = false;         ///< may not be changed or removed by the user

    bool operator==(const Param&) const = default;
};

/// The parameters kept in an attribute's text; empty text gives none.
/// Pieces that cannot be read are skipped.
std::vector<Param> parseParams(const std::wstring& text);
/// The attribute text of params; empty exactly when params is empty.
/// parseParams gives params back.
std::wstring gatherParams(const std::vector<Param>& params);
/// The query text that follows "?" in a URL: name=value pairs joined by
/// "&", literals percent-encoded, bean properties as JSP expressions.
std::wstring finalizeParams(const std::vector<Param>& params);

}  // namespace CVPURL
