/*
 * Tells what kind and parsing properties a tag name has, using two static lists: kTags, whose
 * entries carry their kinds, and kExtraTags, whose kinds are numbered by position from
 * FIRST_EXTRA_HTML. On first use, Tables copies both lists into one vector and indexes it by
 * lowered name and by kind, with a flat array of properties by kind. findTag, findKind and
 * tagProps only read these tables, which are built once through a function-local static.
 */
#include "host/dom/ElementTable.h"

#include <unordered_map>
#include <vector>

#include "platform/dom/ElementKind.h"

namespace host {
namespace {

namespace K = ElementKind;

// Short names for the property bits keep the table rows compact; J marks entries in JSP syntax,
// which are also server-side constructs.
constexpr unsigned V = kVoid, R = kRawText, RC = kRcData, H = kHeadContent, B = kBlock, S = kScope,
                   J = kJsp | kServer, SV = kServer;

// Kinds with pages first; then the HTML elements without one, numbered from
// FIRST_EXTRA_HTML in this order (the order is part of the page format's
// documentation: append, never insert).
const TagInfo kTags[] = {
    {"a", K::A, 0}, {"abbr", K::ABBR, 0}, {"acronym", K::ACRONYM, 0}, {"address", K::ADDRESS, B},
    {"applet", K::APPLET, S}, {"area", K::AREA, V}, {"b", K::B, 0}, {"base", K::BASE, V | H},
    {"basefont", K::BASEFONT, V}, {"bdo", K::BDO, 0}, {"big", K::BIG, 0}, {"blink", K::BLINK, 0},
    {"blockquote", K::BLOCKQUOTE, B}, {"body", K::BODY, 0}, {"br", K::BR, V}, {"button", K::BUTTON, S},
    {"caption", K::CAPTION, S}, {"center", K::CENTER, B}, {"cite", K::CITE, 0}, {"code", K::CODE, 0},
    {"col", K::COL, V}, {"colgroup", K::COLGROUP, 0}, {"comment", K::COMMENT, 0}, {"dd", K::DD, B},
    {"del", K::DEL, 0}, {"dfn", K::DFN, 0}, {"dir", K::DIR, B}, {"div", K::DIV, B}, {"dl", K::DL, B},
    {"dt", K::DT, B}, {"em", K::EM, 0}, {"embed", K::EMBED, V}, {"fieldset", K::FIELDSET, B},
    {"font", K::FONT, 0}, {"form", K::FORM, B}, {"frame", K::FRAME, V}, {"frameset", K::FRAMESET, 0},
    {"h1", K::H1, B}, {"h2", K::H2, B}, {"h3", K::H3, B}, {"h4", K::H4, B}, {"h5", K::H5, B},
    {"h6", K::H6, B}, {"head", K::HEAD, 0}, {"hr", K::HR, V | B}, {"html", K::HTML, S},
    {"i", K::I, 0}, {"iframe", K::IFRAME, 0}, {"img", K::IMG, V}, {"input", K::INPUT, V},
    {"ins", K::INS, 0}, {"isindex", K::ISINDEX, V | B}, {"kbd", K::KBD, 0}, {"label", K::LABEL, 0},
    {"legend", K::LEGEND, 0}, {"li", K::LI, B}, {"link", K::LINK, V | H}, {"map", K::MAP, 0},
    {"menu", K::MENU, B}, {"meta", K::META, V | H}, {"nobr", K::NOBR, 0}, {"noframes", K::NOFRAMES, B},
    {"noscript", K::NOSCRIPT, 0}, {"object", K::OBJECT, S}, {"ol", K::OL, B},
    {"optgroup", K::OPTGROUP, 0}, {"option", K::OPTION, 0}, {"p", K::P, B}, {"param", K::PARAM, V},
    {"pre", K::PRE, B}, {"q", K::Q, 0}, {"s", K::S, 0}, {"samp", K::SAMP, 0},
    {"script", K::SCRIPT, R | H}, {"select", K::SELECT, 0}, {"small", K::SMALL, 0},
    {"span", K::SPAN, 0}, {"strike", K::STRIKE, 0}, {"strong", K::STRONG, 0},
    {"style", K::STYLE, R | H}, {"sub", K::SUB, 0}, {"sup", K::SUP, 0}, {"table", K::TABLE, B | S},
    {"tbody", K::TBODY, 0}, {"td", K::TD, S}, {"textarea", K::TEXTAREA, RC}, {"tfoot", K::TFOOT, 0},
    {"th", K::TH, S}, {"thead", K::THEAD, 0}, {"title", K::TITLE, RC | H}, {"tr", K::TR, 0},
    {"tt", K::TT, 0}, {"u", K::U, 0}, {"ul", K::UL, B}, {"var", K::VAR, 0},
    {"marquee", K::MARQUEE, S}, {"ruby", K::RUBY, 0}, {"rb", K::RB, 0}, {"rt", K::RT, 0},
    {"rp", K::RP, 0}, {"bgsound", K::BGSOUND, V},

    // JSP in its standard syntax (<%@ %>, <% %>) is named by the XML form.
    {"jsp:directive.page", K::JSP_PAGE_DIRECTIVE, J},
    {"jsp:directive.include", K::JSP_INCLUDE_DIRECTIVE, J},
    {"jsp:directive.taglib", K::JSP_TAGLIB_DIRECTIVE, J},
    {"jsp:directive", K::JSP_OTHER_DIRECTIVE, J},
    {"jsp:scriptlet", K::JSP_SCRIPTLET, J}, {"jsp:expression", K::JSP_SCRIPTLET, J},
    {"jsp:declaration", K::JSP_SCRIPTLET, J},
    {"jsp:useBean", K::JSP_USEBEAN, J}, {"jsp:setProperty", K::JSP_SETPROPERTY, J},
    {"jsp:getProperty", K::JSP_GETPROPERTY, J}, {"jsp:include", K::JSP_INCLUDE_ACTION, J},
    {"jsp:forward", K::JSP_FORWARD, J}, {"jsp:plugin", K::JSP_PLUGIN, J},
    {"jsp:params", K::JSP_PARAMS, J}, {"jsp:fallback", K::JSP_FALLBACK, J},
    {"jsp:param", K::JSP_PARAM, J},
    {"jsp:text", K::JSP_OTHER_ACTION, J}, {"jsp:attribute", K::JSP_OTHER_ACTION, J},
    {"jsp:body", K::JSP_OTHER_ACTION, J}, {"jsp:element", K::JSP_OTHER_ACTION, J},
    {"jsp:invoke", K::JSP_OTHER_ACTION, J}, {"jsp:doBody", K::JSP_OTHER_ACTION, J},
    {"jsp:output", K::JSP_OTHER_ACTION, J}, {"jsp:root", K::JSP_OTHER_ACTION, J},

    // Server-side includes: <!--#name ... -->.
    {"#config", K::SSI_CONFIG, SV}, {"#echo", K::SSI_ECHO, SV}, {"#exec", K::SSI_EXEC, SV},
    {"#fsize", K::SSI_FSIZE, SV}, {"#flastmod", K::SSI_FLASTMOD, SV},
    {"#include", K::SSI_INCLUDE, SV},

    // Server tags of the early JSP form and their tag-library forms.
    {"servlet", K::SERVLET, SV}, {"bean", K::BEAN, SV}, {"repeat", K::REPEAT, SV},
    // The SQL of a query or modify tag is raw text: "a<b" is no tag there.
    {"insert", K::INSERT, SV}, {"dbconnect", K::DB_CONNECT, SV}, {"dbquery", K::DB_QUERY, SV | R},
    {"dbmodify", K::DB_MODIFY, SV | R}, {"tsx:dbconnect", K::DB_CONNECT_2, J},
    {"tsx:dbquery", K::DB_QUERY_2, J | R}, {"tsx:dbmodify", K::DB_MODIFY_2, J | R},
    {"tsx:getProperty", K::TSX_GETPROPERTY, J}, {"tsx:repeat", K::TSX_REPEAT, J},

    // Dynamic (data-bound) elements.
    {"zel:text", K::DYN_TEXT, J}, {"zel:loop", K::DYN_LOOP, J}, {"zel:property", K::DYN_PROPERTY, J},
};

// HTML elements without a page, numbered from FIRST_EXTRA_HTML.
const struct {
    // Kinds are not stored here: each entry's kind is FIRST_EXTRA_HTML plus its position, so
    // reordering the list renumbers kinds.
    const char* name;
    unsigned props;
} kExtraTags[] = {
    {"wbr", V}, {"xmp", R | B}, {"listing", B}, {"plaintext", kPlaintext | B}, {"noembed", 0},
    {"layer", 0}, {"ilayer", 0}, {"nolayer", 0}, {"spacer", V}, {"multicol", B}, {"keygen", V},
    {"rtc", 0}, {"bdi", 0}, {"article", B}, {"aside", B}, {"audio", 0}, {"canvas", 0},
    {"datalist", 0}, {"details", B}, {"dialog", B}, {"figcaption", B}, {"figure", B},
    {"footer", B}, {"header", B}, {"hgroup", B}, {"main", B}, {"mark", 0}, {"meter", 0},
    {"nav", B}, {"output", 0}, {"picture", 0}, {"progress", 0}, {"section", B}, {"source", V},
    {"summary", B}, {"template", S}, {"time", 0}, {"track", V}, {"video", 0}, {"data", 0},
    {"math", 0}, {"svg", 0},
};

struct Tables {
    // Owns every entry; the maps hold pointers into it, so it must not change after construction.
    std::vector<TagInfo> all;
    // Lower-case copies of the names, parallel to all; the keys of byName are views into these
    // strings.
    std::vector<std::string> lowerNames;
    std::unordered_map<std::string_view, const TagInfo*> byName;
    std::unordered_map<int, const TagInfo*> byKind;
    // Indexed by kinds 0..UNKNOWN; kinds outside that range have no slot.
    unsigned propsByKind[K::UNKNOWN + 1] = {};

    Tables() {
        for (const TagInfo& t : kTags)
            all.push_back(t);
        // Example: wbr gets FIRST_EXTRA_HTML, xmp the next number, and plaintext FIRST_EXTRA_HTML
        // + 3.
        int next = K::FIRST_EXTRA_HTML;
        for (const auto& e : kExtraTags)
            all.push_back({e.name, next++, e.props});
        // The string_view keys point at these strings' characters, and short strings keep their
        // characters inside the string object itself; reserving first means push_back never
        // reallocates and moves them, so the keys stay valid.
        lowerNames.reserve(all.size());
        for (const TagInfo& t : all) {
            std::string lower(t.name);
            for (char& c : lower)
                if (c >= 'A' && c <= 'Z')
                    c = static_cast<char>(c - 'A' + 'a');
            lowerNames.push_back(std::move(lower));
        }
        for (std::size_t i = 0; i < all.size(); ++i) {
            // emplace leaves an existing key alone, so for a repeated name the earlier entry is
            // kept.
            byName.emplace(lowerNames[i], &all[i]);
            // So findKind(JSP_SCRIPTLET) gives jsp:scriptlet and findKind(JSP_OTHER_ACTION) gives
            // jsp:text.
            byKind.emplace(all[i].kind, &all[i]);  // first name of a kind wins
            // The first nonzero properties of a kind are kept; an entry whose props are 0 does not
            // block a later entry of the same kind.
            if (all[i].kind >= 0 && all[i].kind <= K::UNKNOWN && !propsByKind[all[i].kind])
                propsByKind[all[i].kind] = all[i].props;
        }
    }
};

// Built on the first lookup; C++ runs this initialisation once, even when several threads call at
// the same time.
const Tables& tables() {
    static const Tables t;
    return t;
}

}  // namespace

// Lowers A-Z into a stack buffer and looks the result up, so "DIV" finds div without allocating.
// Empty names and names longer than the 32-byte buffer give null.
const TagInfo* findTag(std::string_view name) {
    char buf[32];
    if (name.empty() || name.size() > sizeof buf)
        return nullptr;
    for (std::size_t i = 0; i < name.size(); ++i) {
        char c = name[i];
        buf[i] = c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
    }
    const auto& map = tables().byName;
    // The view covers exactly name.size() bytes, so the buffer needs no terminator and a name of
    // exactly 32 bytes still fits.
    auto it = map.find(std::string_view(buf, name.size()));
    return it == map.end() ? nullptr : it->second;
}

// Null for a kind that no entry has.
const TagInfo* findKind(int kind) {
    const auto& map = tables().byKind;
    auto it = map.find(kind);
    return it == map.end() ? nullptr : it->second;
}

// 0 for kinds outside 0..UNKNOWN, and for kinds in range that have no entry or only entries
// without properties.
unsigned tagProps(int kind) {
    return kind >= 0 && kind <= K::UNKNOWN ? tables().propsByKind[kind] : 0;
}

}  // namespace host
