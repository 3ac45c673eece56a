#pragma once
// The host's document utility of one page: document-type answers from the
// tables of html.doctypes, the JSP level, the page's mode-dependent type.
//
// Which table applies (checked on every question, since the page's DOCTYPE
// may change while it is edited):
//   1. a mobile target in the settings: mode A, mode B or EZweb (in that
//      order) use the mobile tables;
//   2. otherwise the DOCTYPE's public identifier: HTML 4.0/4.01 Strict,
//      Transitional, Frameset; XHTML 1.0 Strict, Transitional, Frameset;
//      XHTML 1.1; Compact HTML → mobile A; XHTML Basic/Mobile → mobile B;
//   3. no DOCTYPE, or one not listed (HTML 3.2, HTML5...): HTML 4.01
//      Transitional.

#include <string_view>

#include "host/doctypes/DocTypeTable.h"
#include "host/settings/HostSettings.h"
#include "platform/dom/Document.h"
#include "platform/domutil/CHisHTMLDocUtil.h"

namespace host {

/// The document type a DOCTYPE declaration names (its data: everything
/// between "<!DOCTYPE" and ">"); Transitional when it names none we know.
DocTypeId docTypeFromDeclaration(std::wstring_view doctypeData);
/// The rule above; settings may be null (no mobile target).
DocTypeId chooseDocType(const Document* doc, const HostSettings* settings);

/// The JSP level of a page (see docs/document-types.md):
///   jsp=off → none; jsp=on → enabled; jsp=auto → enabled when the page
///   holds a JSP, server-tag or custom-tag construct or a JSP comment.
///   When enabled: jsp.version when set; otherwise 0.91 when the page's
///   JSP constructs are all of the 0.91 form (one-attribute directives,
///   servlet, bean, the first database tags), else 1.1.
///   Our documents answer from the kinds they count, without a walk.
CHisHTMLDocUtil::JspLevel jspLevelOf(const Document* doc, const HostSettings* settings);
/// The same answer read by walking the whole tree, whatever the document.
CHisHTMLDocUtil::JspLevel jspLevelByWalk(const Document* doc, const HostSettings* settings);

class HtmlDocUtil : public CHisHTMLDocUtil {
public:
    /// Neither is owned; both must outlive the utility. settings may be null.
    HtmlDocUtil(const Document* doc, const HostSettings* settings) : doc_(doc), settings_(settings) {}

    bool isTagDefined(int kind) const override;
    bool isAttrDefined(int kind, const std::wstring& name) const override;
    bool isAttrValueDefined(int kind, const std::wstring& name, const std::wstring& value) const override;
    using CHisHTMLDocUtil::isAttrDefined;
    using CHisHTMLDocUtil::isTagDefined;
    JspLevel getJspLevel() const override { return jspLevelOf(doc_, settings_); }
    bool isPageEffectApplied() const override;
    std::wstring getDocTypeName() const override { return table().displayName(); }
    bool isEzwebDocType() const override { return docTypeId() == DocTypeId::MobileEzweb; }

    DocTypeId docTypeId() const { return chooseDocType(doc_, settings_); }
    const DocTypeTable& table() const { return docTypeTable(docTypeId()); }

private:
    const Document* doc_;
    const HostSettings* settings_;
};

}  // namespace host
