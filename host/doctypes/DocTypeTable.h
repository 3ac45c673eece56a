#pragma once
// The definitions of one document type: tags, their attributes and the
// values of enumerated attributes. Built from the compiled-in data file
// html.doctypes; names are held upper-case, values lower-case.

#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace host {

enum class DocTypeId {
    Html401Strict,
    Html401Transitional,
    Html401Frameset,
    Xhtml10Strict,
    Xhtml10Transitional,
    Xhtml10Frameset,
    Xhtml11,
    MobileA,
    MobileB,
    MobileEzweb,
};

class DocTypeTable {
public:
    const std::wstring& displayName() const { return displayName_; }
    /// An XHTML document type (written as well-formed XML).
    bool isXml() const { return xml_; }

    // Names in any case.
    bool definesTag(std::wstring_view tag) const;
    bool definesAttr(std::wstring_view tag, std::wstring_view attr) const;
    /// An attribute without a value list takes any value.
    bool definesValue(std::wstring_view tag, std::wstring_view attr, std::wstring_view value) const;
    /// A container whose content must be blocks (no text or inline elements).
    bool isBlockOnly(std::wstring_view tag) const;
    /// Every tag the type defines, upper-case, sorted.
    std::vector<std::wstring> tagNames() const;
    /// The attributes of the tag in the order of the data file.
    std::vector<std::wstring> attrNames(std::wstring_view tag) const;

private:
    friend class DocTypeBuilder;
    struct TagDef {
        std::vector<std::wstring> attrs;
        std::map<std::wstring, std::set<std::wstring>> values;
    };
    const TagDef* tag(std::wstring_view name) const;

    std::wstring displayName_;
    bool xml_ = false;
    std::map<std::wstring, TagDef, std::less<>> tags_;
    std::map<std::wstring, std::set<std::wstring>> anyTagValues_;
    std::set<std::wstring, std::less<>> blockOnly_;
};

/// The table of a document type (built on first use).
const DocTypeTable& docTypeTable(DocTypeId id);
/// Problems found in the data file (unknown directives, groups, features);
/// empty when the data is sound.
const std::vector<std::string>& docTypeDataErrors();

}  // namespace host
