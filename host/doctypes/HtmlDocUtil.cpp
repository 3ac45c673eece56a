/*
 * Decides which document-type table and JSP level apply to a page and answers tag, attribute and
 * value questions against that table. chooseDocType tries the settings' mobile targets first, then
 * the DOCTYPE's public identifier, then a frameset check. The JSP level comes from JspFindings:
 * host documents give their per-kind counts, and any other document, or an explicit walk request,
 * has its tree scanned. HtmlDocUtil holds no cached state and recomputes the type on every call,
 * so a DOCTYPE edited mid-session is picked up at once.
 */
#include "host/doctypes/HtmlDocUtil.h"

#include <cwctype>

#include "host/doctypes/KindNames.h"
#include "host/dom/HostDocument.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "toolkit/CString.h"
#include "host/domutil/DomHelpers.h"

namespace host {
namespace {


// Public identifiers, upper-cased, tried in order; the first contained in
// the declaration decides.
struct PublicId {
    std::wstring_view text;
    DocTypeId id;
};
// Example: "-//W3C//DTD XHTML 1.0 Strict//EN" upper-cases to contain "//DTD XHTML 1.0 STRICT//"
// and yields Xhtml10Strict. Keep the trailing "//" in entries, so that "4.01//" cannot match
// inside "4.01 TRANSITIONAL//".
constexpr PublicId kPublicIds[] = {
    {L"//DTD XHTML 1.1//", DocTypeId::Xhtml11},
    {L"//DTD XHTML 1.0 STRICT//", DocTypeId::Xhtml10Strict},
    {L"//DTD XHTML 1.0 TRANSITIONAL//", DocTypeId::Xhtml10Transitional},
    {L"//DTD XHTML 1.0 FRAMESET//", DocTypeId::Xhtml10Frameset},
    {L"//DTD XHTML BASIC", DocTypeId::MobileB},
    {L"//DTD XHTML MOBILE", DocTypeId::MobileB},
    {L"//DTD COMPACT HTML", DocTypeId::MobileA},
    {L"//DTD HTML 4.01 TRANSITIONAL//", DocTypeId::Html401Transitional},
    {L"//DTD HTML 4.01 FRAMESET//", DocTypeId::Html401Frameset},
    {L"//DTD HTML 4.01//", DocTypeId::Html401Strict},
    {L"//DTD HTML 4.0 TRANSITIONAL//", DocTypeId::Html401Transitional},
    {L"//DTD HTML 4.0 FRAMESET//", DocTypeId::Html401Frameset},
    {L"//DTD HTML 4.0//", DocTypeId::Html401Strict},
};

enum class JspEvidence { None, Old, New };

// The JSP and server kinds, and which syntax each belongs to.
JspEvidence evidenceOf(int kind) {
    using namespace ElementKind;
    switch (kind) {
    case JSP_OTHER_DIRECTIVE:
    case SERVLET:
    case BEAN:
    case DB_CONNECT:
    case DB_QUERY:
    case DB_MODIFY:
        return JspEvidence::Old;
    default:
        break;
    }
    // 115: the other JSP actions (jsp:text, jsp:body...) of the model.
    if (kind == JSP_SCRIPTLET || kind == 115 || (kind >= JSP_PAGE_DIRECTIVE && kind <= CUSTOM_TAG_3))
        return JspEvidence::New;
    return JspEvidence::None;
}

struct JspFindings {
    bool any = false;    // some JSP or server construct
    bool older = false;  // a construct of the 0.91 syntax
    bool newer = false;  // a construct of the 1.0/1.1 syntax (scriptlets are both)
};

// A scriptlet sets any but leaves newer untouched, so a page of scriptlets plus a servlet still
// counts as purely 0.91.
void note(int kind, JspFindings& found) {
    switch (evidenceOf(kind)) {
    case JspEvidence::Old:
        found.any = found.older = true;
        break;
    case JspEvidence::New:
        found.any = true;
        found.newer = found.newer || kind != ElementKind::JSP_SCRIPTLET;
        break;
    case JspEvidence::None:
        break;
    }
}

// Pre-order walk that only descends into elements. After a node with no next sibling it climbs
// through parents until one has a sibling, and it stops on reaching root. A root without children
// leaves found unchanged.
void scan(const Node* root, JspFindings& found) {
    // Without recursion: pages can nest deeper than the stack.
    const Node* n = root->getFirstChild();
    while (n) {
        if (n->getNodeType() == Node::COMMENT_NODE && static_cast<const Comment*>(n)->isJSPFormat())
            found.any = found.newer = true;
        if (n->getNodeType() == Node::ELEMENT_NODE) {
            note(static_cast<const Element*>(n)->getElementID(), found);
            if (const Node* first = n->getFirstChild()) {
                n = first;
                continue;
            }
        }
        // The n != root test keeps the climb from leaving the subtree that scan was given.
        while (n && n != root && !n->getNextSibling())
            n = n->getParentNode();
        n = n && n != root ? n->getNextSibling() : nullptr;
    }
}

/// What the page holds of JSP: our documents count their kinds as they
/// change, so only other documents are walked.
JspFindings findingsOf(const Document* doc, bool walk) {
    JspFindings found;
    if (!doc)
        return found;
    // With walk set, or when doc is not a HostDocument, page stays null and the tree is scanned.
    auto* page = walk ? nullptr : dynamic_cast<const HostDocument*>(doc);
    if (!page) {
        scan(doc, found);
        return found;
    }
    if (page->jspCommentCount() > 0)
        found.any = found.newer = true;
    // Every kind evidenceOf knows lies in this range.
    for (int kind = ElementKind::JSP_SCRIPTLET; kind <= ElementKind::CUSTOM_TAG_3; ++kind)
        if (evidenceOf(kind) != JspEvidence::None && page->kindCount(kind) > 0)
            note(kind, found);
    return found;
}

}  // namespace

DocTypeId docTypeFromDeclaration(std::wstring_view doctypeData) {
    // Upper-casing makes the match case-insensitive, since kPublicIds holds upper-case text.
    auto text = du::toUpper(doctypeData);
    for (const auto& p : kPublicIds)
        if (text.find(p.text) != std::wstring::npos)
            return p.id;
    return DocTypeId::Html401Transitional;
}

DocTypeId chooseDocType(const Document* doc, const HostSettings* settings) {
    // The mobile settings outrank any DOCTYPE and are tested in this order, so mode A wins when
    // several are set.
    if (settings && settings->isTargetModeA())
        return DocTypeId::MobileA;
    if (settings && settings->isTargetModeB())
        return DocTypeId::MobileB;
    if (settings && settings->isEzwebMode())
        return DocTypeId::MobileEzweb;
    const DocumentType* doctype = doc ? doc->getDoctype() : nullptr;
    if (doctype)
        return docTypeFromDeclaration(doctype->getData());
    // A page that declares nothing and is a frame set is read as one, so
    // its frames can be edited.
    const Element* html = doc ? doc->getHTMLElement() : nullptr;
    // Only direct children of the HTML element are checked; a FRAMESET nested deeper leaves the
    // page Transitional.
    for (const Node* n = html ? html->getFirstChild() : nullptr; n; n = n->getNextSibling())
        if (host::du::isKind(n, ElementKind::FRAMESET))
            return DocTypeId::Html401Frameset;
    return DocTypeId::Html401Transitional;
}

namespace {

CHisHTMLDocUtil::JspLevel jspLevel(const Document* doc, const HostSettings* settings, bool walk) {
    JspSwitch sw = settings ? settings->jsp : JspSwitch::Auto;
    // Off returns before findingsOf, so no tree walk happens.
    if (sw == JspSwitch::Off)
        return CHisHTMLDocUtil::JSP_NONE;
    JspFindings found = findingsOf(doc, walk);
    // With the switch On, an empty page still gets a level (JSP_11 under Auto version), because
    // this early return applies only to Auto.
    if (sw == JspSwitch::Auto && !found.any)
        return CHisHTMLDocUtil::JSP_NONE;
    switch (settings ? settings->jspVersion : JspVersionSetting::Auto) {
    case JspVersionSetting::V091:
        return CHisHTMLDocUtil::JSP_091;
    case JspVersionSetting::V10:
        return CHisHTMLDocUtil::JSP_10;
    case JspVersionSetting::V11:
        return CHisHTMLDocUtil::JSP_11;
    case JspVersionSetting::Auto:
        break;
    }
    // 0.91 needs old-syntax evidence and no new-syntax evidence. Example: servlet plus scriptlet
    // gives 0.91, servlet plus a JSP comment gives 1.1, and scriptlets alone give 1.1.
    return found.older && !found.newer ? CHisHTMLDocUtil::JSP_091 : CHisHTMLDocUtil::JSP_11;
}

}  // namespace

CHisHTMLDocUtil::JspLevel jspLevelOf(const Document* doc, const HostSettings* settings) {
    return jspLevel(doc, settings, false);
}

CHisHTMLDocUtil::JspLevel jspLevelByWalk(const Document* doc, const HostSettings* settings) {
    return jspLevel(doc, settings, true);
}

bool HtmlDocUtil::isTagDefined(int kind) const {
    // Server, JSP, custom and other non-HTML kinds are never rejected by the table.
    if (!isHtmlKind(kind))
        return true;
    // HTML kinds from 160 on have no name, so they are reported undefined in every document type.
    auto name = htmlTagName(kind);
    return !name.empty() && table().definesTag(name);
}

bool HtmlDocUtil::isAttrDefined(int kind, const std::wstring& attr) const {
    if (!isHtmlKind(kind))
        return true;
    auto name = htmlTagName(kind);
    return !name.empty() && table().definesAttr(name, attr);
}

bool HtmlDocUtil::isAttrValueDefined(int kind, const std::wstring& attr, const std::wstring& value) const {
    if (!isHtmlKind(kind))
        return true;
    auto name = htmlTagName(kind);
    return !name.empty() && table().definesValue(name, attr, value);
}

bool HtmlDocUtil::isPageEffectApplied() const {
    static const std::wstring_view kEffects[] = {L"PAGE-ENTER", L"PAGE-EXIT", L"SITE-ENTER", L"SITE-EXIT"};
    // A page without a document or HEAD has no effect.
    Element* head = doc_ ? doc_->getHEADElement() : nullptr;
    if (!head)
        return false;
    std::vector<Element*> metas;
    Zelopp::eDom::FindElementsInChildren(metas, head, ElementKind::META);
    for (Element* meta : metas) {
        auto equiv = meta->getAttribute(L"HTTP-EQUIV");
        // HTTP-EQUIV is compared case-insensitively; a META whose HTTP-EQUIV matches none of the
        // four names is ignored.
        for (auto effect : kEffects)
            if (zel::equalsNoCase(equiv, effect))
                return true;
    }
    return false;
}

}  // namespace host
