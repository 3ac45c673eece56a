#include "platform/domutil/ContentModel.h"

#include <algorithm>
#include <initializer_list>

#include "platform/dom/CharacterData.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"

namespace Zelopp::eDom {
namespace {

using namespace ElementKind;

bool in(int kind, std::initializer_list<int> kinds) {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

bool isHtmlKind(int kind) { return (kind >= A && kind <= RUBY) || (kind >= RB && kind <= 103); }

// Elements that hold nothing.
bool isEmpty(int kind) {
    return in(kind, {AREA, BASE, BASEFONT, BR, COL, FRAME, HR, IMG, INPUT, ISINDEX, LINK, META, PARAM});
}

// Blocks: they do not go into text-level elements.
bool isBlock(int kind) {
    return in(kind, {ADDRESS, BLOCKQUOTE, CENTER, DIR, DIV, DL, FIELDSET, FORM, H1, H2, H3, H4, H5, H6, HR, ISINDEX,
                     MENU, NOFRAMES, NOSCRIPT, OL, P, PRE, TABLE, UL});
}

// Text-level containers: they hold text and text-level elements only.
bool holdsTextOnly(int kind) {
    return in(kind, {A, ABBR, ACRONYM, B, BDO, BIG, BLINK, CAPTION, CITE, CODE, DFN, DT, EM, FONT, H1, H2, H3, H4, H5,
                     H6, I, KBD, LABEL, LEGEND, NOBR, P, PRE, Q, RUBY, S, SAMP, SMALL, SPAN, STRIKE, STRONG, SUB, SUP,
                     TT, U, VAR});
}

// Elements that hold text only as written (no child elements).
bool holdsRawText(int kind) { return in(kind, {OPTION, SCRIPT, STYLE, TEXTAREA, TITLE}); }

// Parts that go only into their own containers.
struct PartRule {
    int part;
    std::initializer_list<int> containers;
};
const PartRule kParts[] = {
    {TR, {TABLE, TBODY, THEAD, TFOOT}},
    {TD, {TR}},
    {TH, {TR}},
    {TBODY, {TABLE}},
    {THEAD, {TABLE}},
    {TFOOT, {TABLE}},
    {CAPTION, {TABLE}},
    {COLGROUP, {TABLE}},
    {COL, {TABLE, COLGROUP}},
    {LI, {UL, OL, DIR, MENU}},
    {DT, {DL}},
    {DD, {DL}},
    {OPTION, {SELECT, OPTGROUP}},
    {OPTGROUP, {SELECT}},
    {LEGEND, {FIELDSET}},
    {AREA, {MAP}},
    {PARAM, {OBJECT, APPLET}},
    {FRAME, {FRAMESET}},
    {FRAMESET, {FRAMESET, HTML}},
    {NOFRAMES, {FRAMESET}},
    {RB, {RUBY}},
    {RT, {RUBY}},
    {RP, {RUBY}},
    {103, {RUBY}},  // the fourth ruby part
};

// Containers that hold their parts only (besides white space and comments).
bool holdsPartsOnly(int kind) {
    return in(kind, {TABLE, TBODY, THEAD, TFOOT, TR, UL, OL, DIR, MENU, DL, SELECT, OPTGROUP, FRAMESET, COLGROUP});
}

// Elements of the document's frame and where each may stand. HTML stands
// only in the document itself. STYLE, LINK and META belong in HEAD, but
// pages put them in BODY too, and a page that does must stay editable.
const PartRule kDocumentLevel[] = {
    {HTML, {}},
    {HEAD, {HTML}},
    {BODY, {HTML, NOFRAMES}},
    {TITLE, {HEAD}},
    {BASE, {HEAD}},
    {META, {HEAD, BODY}},
    {LINK, {HEAD, BODY}},
    {STYLE, {HEAD, BODY}},
};

bool isBlankText(const Node* node) {
    auto* text = static_cast<const CharacterData*>(node);
    for (wchar_t c : text->getData())
        if (!(c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000))
            return false;
    return true;
}

}  // namespace

bool canContainNode(const Node* parent, const Node* node) {
    if (!parent || !node)
        return false;
    int type = node->getNodeType();
    if (parent->getNodeType() == Node::DOCUMENT_NODE)
        return true;
    if (parent->getNodeType() != Node::ELEMENT_NODE)
        return false;
    int container = static_cast<const Element*>(parent)->getElementID();
    // Tags that are no HTML (server-side, JSP, custom, unknown) hold anything.
    if (!isHtmlKind(container))
        return true;
    if (isEmpty(container))
        return false;
    if (type == Node::COMMENT_NODE || type == Node::PROCESSING_INSTRUCTION_NODE)
        return true;
    if (type == Node::TEXT_NODE || type == Node::CDATA_SECTION_NODE)
        return !holdsPartsOnly(container) || isBlankText(node);
    if (type != Node::ELEMENT_NODE)
        return false;
    if (holdsRawText(container))
        return false;

    int kind = static_cast<const Element*>(node)->getElementID();
    if (!isHtmlKind(kind))
        return true;
    for (const PartRule& rule : kParts)
        if (rule.part == kind)
            return in(container, rule.containers);
    if (holdsPartsOnly(container))
        return false;
    for (const PartRule& rule : kDocumentLevel)
        if (rule.part == kind)
            return in(container, rule.containers);
    if (isBlock(kind) && holdsTextOnly(container))
        return false;
    return true;
}

}  // namespace Zelopp::eDom
