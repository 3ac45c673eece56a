#pragma once
// An element of the reference document model. Its start tag stays a slice
// of the page until an attribute changes; then the start tag is written
// from its pieces, each untouched piece with its exact source.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/dom/HostAttr.h"
#include "host/dom/HostNode.h"
#include "platform/dom/Element.h"

namespace host {

struct ScanPiece;

/// How an element is written in the page.
enum ElementSyntax : uint8_t {
    kTagSyntax = 0,       ///< <name attrs> ... </name>
    kDirectiveSyntax,     ///< <%@ name attrs %>
    kScriptletSyntax,     ///< <% code %>
    kExpressionSyntax,    ///< <%= code %>
    kDeclarationSyntax,   ///< <%! code %>
    kSsiSyntax,           ///< <!--#name attrs -->
};

/// Attributes and edits of an element, made when first needed.
struct ElementState {
    std::string name;  ///< tag name bytes of a generated element
    std::vector<std::unique_ptr<HostAttr>> pieces;
    uint32_t headLen = 0;  ///< bytes of the start tag before the first piece
    uint32_t tailAt = 0;   ///< offset in the start tag of what follows the last piece
    bool parsed = false;   ///< pieces read from the start tag
    std::string script;    ///< edited script of a scriptlet (source bytes)
    bool scriptEdited = false;
};

class HostElement final : public NodeBase<Element> {
public:
    HostElement(HostDocument* d, int kind, ElementSyntax syntax);
    ~HostElement() override;
    /// A new element written by the model: of the kind (with its usual
    /// name) when `name` is empty, else by tag name. Null when neither names
    /// an element the model can write.
    static HostElement* generate(HostDocument* d, int kind, const std::string& name);

    // Node
    std::wstring getNodeName() const override { return getTagName(); }

    // Element
    int getElementID() const override { return elementKind; }
    std::wstring getTagName() const override;
    std::wstring getAttribute(const std::wstring& name) const override;
    Attr* getAttributeNode(const std::wstring& name) const override;
    void setAttribute(const std::wstring& name, const std::wstring& value) override;
    void setAttributeNameOnly(const std::wstring& name) override;
    void removeAttribute(const std::wstring& name) override;
    std::vector<Attr*> getAttrNodes() const override;
    std::wstring getText() const override;
    std::wstring getTextSource() const override;
    std::wstring getStartSource() const override;
    void specifyTag() override;
    bool hasNonTextChild() const override;
    bool hasUnexpectedChild() const override;
    NodeList getChildElementsByID(int kind) const override;
    NodeList getChildElementsByName(const std::wstring& name) const override;
    bool isSolidElement() const override;
    bool isRollOver() const override;
    bool isRollOverPrefix(const std::wstring& prefix) const override;
    bool isDTC() const override;
    bool isActiveX() const override;
    const ElementType* getElementType() const override;
    bool isDynamicElement() const override;
    void setDynamicElement(bool dynamic) override;
    std::wstring getJSPScriptData() const override;
    void setJSPScriptData(const std::wstring& text) override;

    // For the parser and writer.
    int kind() const { return elementKind; }
    /// The tag name bytes as written ("td", "jsp:useBean", "page" of <%@ page %>).
    std::string nameBytes() const;
    /// The bytes getTagName decodes ("jsp:directive.page" of <%@ page %>).
    std::string tagNameBytes() const;
    /// The start tag as it is to be written (rebuilt when edited).
    void writeStart(std::string& out) const;
    /// The end tag as it is to be written (may be empty).
    void writeEnd(std::string& out) const;
    /// Whether a body is written between start and end (false for "<x/>").
    bool writesAsEmpty() const;
    uint32_t endOff = 0, endLen = 0;  ///< end tag slice (same store as the start)
    /// The element's attributes and edits (kept by the document, made on
    /// first use: most elements of a page never need them).
    ElementState& state() const;
    const ElementState* findState() const;
    /// The pieces, read from the start tag on first use.
    const std::vector<std::unique_ptr<HostAttr>>& pieces() const;
    /// The attribute (not a raw piece) with the name, any case; null when absent.
    HostAttr* findAttr(std::string_view nameUtf) const;
    /// The script bytes of a scriptlet, expression or declaration.
    std::string_view scriptBytes() const;
    /// Whether the element has the attribute (name as page bytes, any case),
    /// read from the start tag in place when it was never parsed.
    bool hasAttrBytes(std::string_view nameUtf) const;

private:
    void parsePieces() const;
    /// Scans the start tag's pieces; false (none) when it has no attributes to read.
    bool scanStartTag(std::vector<ScanPiece>& found, uint32_t& headLen, uint32_t& tailAt) const;
    /// Finds an attribute by name (page bytes) and its raw value bytes
    /// without making the element's state when it has none.
    bool lookUpAttr(std::string_view nameUtf, std::string_view* value) const;
    bool jspQuoting() const;
    /// The spelling of a new attribute name (the tag's case style, JSP names).
    std::string spellNewName(std::string_view name) const;
    /// The value with the quotes it is to be written in; it reads back as
    /// the same value and can never end the attribute or the tag early.
    std::string quoteValue(const std::string& value, char preferred, bool mayStayUnquoted) const;
    bool readsBack(const std::string& written, const std::string& value) const;
    std::string closerForProbe() const;
    /// Rewrites a piece (null: appends one); a null value writes the name alone.
    HostAttr* writeAttr(HostAttr* a, const std::string& name, const std::string* value);
    void erasePiece(HostAttr* a);
};

/// Whether the script of a mouse handler swaps the picture of the image
/// named name, as rollover scripts do: it reaches the image (`images['n']`,
/// `images.n`, `document.n`, `getElementById('n')`, `n`) to set its `.src`,
/// or passes the quoted name to a function together with a picture's file
/// name (`swap('n', 'on.gif')`). Merely mentioning the name is not enough.
bool handlerSwapsImage(std::wstring_view script, std::wstring_view name);

/// fresh, put in old's place, writes its end tag as old did: left out when
/// the page left old's out and fresh is of old's kind (the kind lets the
/// end tag go), written otherwise. Elements of another model are left alone.
void keepEndTagChoice(Element* fresh, const Element* old);

}  // namespace host
