#include "host/doctypes/KindNames.h"

#include <algorithm>
#include <array>
#include <utility>

#include "platform/dom/ElementKind.h"

namespace host {
namespace {

struct KindName {
    int kind;
    std::wstring_view name;
};

// The ElementKind numbers of the HTML tags; 100 to 102 are the ruby parts.
constexpr KindName kKindNames[] = {
    {1, L"A"}, {2, L"ABBR"}, {3, L"ACRONYM"}, {4, L"ADDRESS"}, {5, L"APPLET"}, {6, L"AREA"},
    {7, L"B"}, {8, L"BASE"}, {9, L"BASEFONT"}, {10, L"BDO"}, {11, L"BIG"}, {12, L"BLINK"},
    {13, L"BLOCKQUOTE"}, {14, L"BODY"}, {15, L"BR"}, {16, L"BUTTON"}, {17, L"CAPTION"},
    {18, L"CENTER"}, {19, L"CITE"}, {20, L"CODE"}, {21, L"COL"}, {22, L"COLGROUP"},
    {24, L"DD"}, {25, L"DEL"}, {26, L"DFN"}, {27, L"DIR"}, {28, L"DIV"}, {29, L"DL"},
    {30, L"DT"}, {31, L"EM"}, {32, L"EMBED"}, {33, L"FIELDSET"}, {34, L"FONT"}, {35, L"FORM"},
    {36, L"FRAME"}, {37, L"FRAMESET"}, {38, L"H1"}, {39, L"H2"}, {40, L"H3"}, {41, L"H4"},
    {42, L"H5"}, {43, L"H6"}, {44, L"HEAD"}, {45, L"HR"}, {46, L"HTML"}, {47, L"I"},
    {48, L"IFRAME"}, {49, L"IMG"}, {50, L"INPUT"}, {51, L"INS"}, {52, L"ISINDEX"}, {53, L"KBD"},
    {54, L"LABEL"}, {55, L"LEGEND"}, {56, L"LI"}, {57, L"LINK"}, {58, L"MAP"}, {59, L"MENU"},
    {60, L"META"}, {61, L"NOBR"}, {62, L"NOFRAMES"}, {63, L"NOSCRIPT"}, {64, L"OBJECT"},
    {65, L"OL"}, {66, L"OPTGROUP"}, {67, L"OPTION"}, {68, L"P"}, {69, L"PARAM"}, {70, L"PRE"},
    {71, L"Q"}, {72, L"S"}, {73, L"SAMP"}, {74, L"SCRIPT"}, {75, L"SELECT"}, {76, L"SMALL"},
    {77, L"SPAN"}, {78, L"STRIKE"}, {79, L"STRONG"}, {80, L"STYLE"}, {81, L"SUB"}, {82, L"SUP"},
    {83, L"TABLE"}, {84, L"TBODY"}, {85, L"TD"}, {86, L"TEXTAREA"}, {87, L"TFOOT"}, {88, L"TH"},
    {89, L"THEAD"}, {90, L"TITLE"}, {91, L"TR"}, {92, L"TT"}, {93, L"U"}, {94, L"UL"},
    {95, L"VAR"}, {98, L"MARQUEE"}, {99, L"RUBY"}, {100, L"RB"}, {101, L"RT"}, {102, L"RP"},
    {156, L"BGSOUND"},
};

// Text-level elements: fontstyle, phrase, special and formctrl of the HTML
// DTDs, plus the inline browser extensions.
constexpr int kInlineKinds[] = {
    1, 2, 3, 5, 7, 9, 10, 11, 12, 15, 16, 19, 20, 26, 31, 32, 34, 47, 48, 49, 50, 53, 54,
    58, 61, 64, 71, 72, 73, 74, 75, 76, 77, 78, 79, 81, 82, 86, 92, 93, 95, 98, 99,
};

}  // namespace

std::wstring_view htmlTagName(int kind) {
    for (const auto& kn : kKindNames)
        if (kn.kind == kind)
            return kn.name;
    return {};
}

int htmlKindOf(std::wstring_view upperName) {
    for (const auto& kn : kKindNames)
        if (kn.name == upperName)
            return kn.kind;
    return -1;
}

bool isHtmlKind(int kind) {
    // From 160 on the model numbers the other HTML elements it knows by name
    // (none of them in our document types); 400 is an unknown tag.
    return !htmlTagName(kind).empty() || (kind >= 160 && kind < 400);
}

bool isInlineKind(int kind) {
    return std::find(std::begin(kInlineKinds), std::end(kInlineKinds), kind) != std::end(kInlineKinds);
}

}  // namespace host
