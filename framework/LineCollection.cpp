#include "framework/LineCollection.h"

#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"

namespace eAttr::Ai {
namespace {

using namespace ElementKind;

/// How the body line treats an element of a kind.
enum class LineRule {
    Add,          // added
    Never,        // never added
    Phrase,       // only the first phrase element is added
    FontStyle,    // only the first font-style element is added
    Repeat,       // only the first repeat tag is added
    ListItem,     // added; the next list element is skipped once
    List,         // skipped once after an item, else added
    DefItem,      // added; the next DL is skipped once
    DefList,      // skipped once after DD/DT, else added
    Cell,         // added; sets the cell mark
    Row,          // added unless the cell mark; sets the row mark
    Section,      // added unless the cell or row mark; sets the section mark
    Table,        // added without marks; otherwise skipped, clearing them
};

struct RuleRow {
    LineRule rule;
    std::vector<int> kinds;
};

// clang-format off
const RuleRow kRules[] = {
    {LineRule::Phrase,    {ABBR, ACRONYM, CITE, CODE, DFN, EM, KBD, SAMP, STRONG, VAR}},
    {LineRule::FontStyle, {B, BLINK, FONT, I, S, STRIKE, SUB, SUP, TT, U}},
    {LineRule::Repeat,    {REPEAT, TSX_REPEAT}},
    {LineRule::Never,     {BASE, BODY, CAPTION, COL, COLGROUP, COMMENT, FRAME, FRAMESET, HEAD, HTML,
                           LEGEND, LINK, MAP, META, NOBR, NOFRAMES, OPTGROUP, OPTION, PARAM, STYLE,
                           TITLE, 96, 97, 100, 101, 102, 103, 110, 111, 112, 113, 114, 115, 116,
                           JSP_PARAMS, JSP_FALLBACK, JSP_PARAM, 145, 146, 150, 151, 152, 153, 154,
                           155, 157}},
    {LineRule::ListItem,  {LI}},
    {LineRule::List,      {DIR, MENU, OL, UL}},
    {LineRule::DefItem,   {DD, DT}},
    {LineRule::DefList,   {DL}},
    {LineRule::Cell,      {TD, TH}},
    {LineRule::Row,       {TR}},
    {LineRule::Section,   {THEAD, TBODY, TFOOT}},
    {LineRule::Table,     {TABLE}},
};
// clang-format on

// Every kind above this one is never added.
constexpr int kLastLineKind = 158;

LineRule ruleFor(int kind) {
    if (kind > kLastLineKind)
        return LineRule::Never;
    for (const RuleRow& row : kRules)
        for (int k : row.kinds)
            if (k == kind)
                return row.rule;
    return LineRule::Add;
}

/// The walk's memory as it climbs from the target.
struct LineState {
    bool phraseSeen = false, fontStyleSeen = false, repeatSeen = false;
    bool skipList = false, skipDefList = false;
    bool cellMark = false, rowMark = false, sectionMark = false;
};

/// Whether el is added, updating state.
bool admit(LineRule rule, LineState& s) {
    auto firstOnly = [](bool& seen) {
        bool first = !seen;
        seen = true;
        return first;
    };
    auto skipOnce = [](bool& pending) {
        bool skip = pending;
        pending = false;
        return !skip;
    };
    switch (rule) {
    case LineRule::Add: return true;
    case LineRule::Never: return false;
    case LineRule::Phrase: return firstOnly(s.phraseSeen);
    case LineRule::FontStyle: return firstOnly(s.fontStyleSeen);
    case LineRule::Repeat: return firstOnly(s.repeatSeen);
    case LineRule::ListItem: s.skipList = true; return true;
    case LineRule::List: return skipOnce(s.skipList);
    case LineRule::DefItem: s.skipDefList = true; return true;
    case LineRule::DefList: return skipOnce(s.skipDefList);
    case LineRule::Cell: s.cellMark = true; return true;
    case LineRule::Row: {
        bool add = !s.cellMark;
        s.rowMark = true;
        return add;
    }
    case LineRule::Section: {
        bool add = !s.cellMark && !s.rowMark;
        s.sectionMark = true;
        return add;
    }
    case LineRule::Table:
        if (!s.cellMark && !s.rowMark && !s.sectionMark)
            return true;
        // The parts of this table were passed over: an enclosing table's
        // cell is added again.
        s.cellMark = s.rowMark = s.sectionMark = false;
        return false;
    }
    return false;
}

bool linked(const Element* target) { return target && target->hasAncestorDocument(); }

}  // namespace

void collectBodyLine(std::vector<Element*>& line, Element* target) {
    if (!linked(target))
        return;
    LineState state;
    for (Element* el = target; el; el = Zelopp::eDom::GetParentElement(el))
        if (admit(ruleFor(el->getElementID()), state))
            line.push_back(el);
    Document* doc = target->getOwnerDocument();
    if (Element* body = doc ? doc->getBODYElement() : nullptr)
        line.push_back(body);
}

void collectFrameLine(std::vector<Element*>& line, Element* target) {
    if (!linked(target))
        return;
    bool afterFrame = false;
    Element* pending = nullptr;
    for (Element* el = target; el; el = Zelopp::eDom::GetParentElement(el)) {
        int kind = el->getElementID();
        if (kind == FRAME) {
            line.push_back(el);
            afterFrame = true;
            pending = nullptr;
        } else if (kind == FRAMESET) {
            if (afterFrame)
                afterFrame = false;
            else if (pending)
                line.push_back(pending);
            pending = el;
        }
    }
    // The outermost frameset is the frame set itself: it has no row.
}

}  // namespace eAttr::Ai
