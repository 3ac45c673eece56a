#pragma once
// Text-like nodes of the reference document model. Each keeps its whole
// source (delimiters included) as one slice; the data is the part between
// the delimiters of its syntax.

#include <string>
#include <string_view>

#include "host/dom/HostNode.h"
#include "platform/dom/CharacterData.h"

namespace host {

/// How a leaf is delimited in the page.
enum LeafSyntax : uint8_t {
    kPlainText = 0,     ///< text: no delimiters
    kRawContent,        ///< CDATA node holding SCRIPT/STYLE content: no delimiters
    kCDataSection,      ///< <![CDATA[ ... ]]>
    kHtmlComment,       ///< <!-- ... -->
    kJspComment,        ///< <%-- ... --%>
    kBogusComment,      ///< <! ... > that is no comment, DOCTYPE or CDATA
    kXmlPI,             ///< <? ... ?>
    kHtmlPI,            ///< <? ... > (no "?>" in the page)
    kDoctypeDecl,       ///< <!DOCTYPE ... >
};

/// The opening and closing delimiters of a syntax.
std::string_view leafOpen(LeafSyntax s);
std::string_view leafClose(LeafSyntax s);

/// Data bytes made safe for a syntax: nothing in them can end the node early.
std::string safeLeafData(LeafSyntax s, std::string data);

/// A plain text in source form for the node (null: a new node).
std::string textSource(const HostDocument& doc, const NodeCore* where, const std::wstring& text);

/// The CharacterData operations on the delimited slice.
template <class Iface>
class LeafBase : public NodeBase<Iface> {
public:
    std::wstring getData() const override;
    void setData(const std::wstring& data) override;
    /// The data bytes between the delimiters.
    std::string_view dataBytes() const;
    /// Replaces the whole source with open + data + close (data already
    /// made safe for the syntax).
    void replaceData(std::string_view data);
};

class HostText final : public LeafBase<Text> {
public:
    explicit HostText(HostDocument* d);
    std::wstring getNodeName() const override { return L"#text"; }
    std::wstring getText() const override;
    void parse(const std::wstring& text) override;
};

class HostCData final : public LeafBase<CDATASection> {
public:
    HostCData(HostDocument* d, LeafSyntax s);
    std::wstring getNodeName() const override { return L"#cdata-section"; }
    std::wstring getText() const override { return getData(); }
    void parse(const std::wstring& text) override { setData(text); }
};

class HostComment final : public LeafBase<Comment> {
public:
    HostComment(HostDocument* d, LeafSyntax s);
    std::wstring getNodeName() const override { return L"#comment"; }
    bool isJSPFormat() const override { return syntax == kJspComment; }
    void setJSPFormat(bool jsp) override;
};

class HostPI final : public LeafBase<ProcessingInstruction> {
public:
    HostPI(HostDocument* d, LeafSyntax s);
    std::wstring getNodeName() const override { return getTarget(); }
    std::wstring getTarget() const override;
};

class HostDoctype final : public LeafBase<DocumentType> {
public:
    explicit HostDoctype(HostDocument* d);
    std::wstring getNodeName() const override { return L"#doctype"; }
};

}  // namespace host
