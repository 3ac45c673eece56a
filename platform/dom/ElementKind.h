#pragma once
// ElementKind: the number by which the document model reports what an
// element is (Element::getElementID). The library compares kinds only by
// these numbers.

namespace ElementKind {

enum : int {
    // HTML elements.
    A = 1, ABBR = 2, ACRONYM = 3, ADDRESS = 4, APPLET = 5, AREA = 6, B = 7, BASE = 8,
    BASEFONT = 9, BDO = 10, BIG = 11, BLINK = 12, BLOCKQUOTE = 13, BODY = 14, BR = 15,
    BUTTON = 16, CAPTION = 17, CENTER = 18, CITE = 19, CODE = 20, COL = 21, COLGROUP = 22,
    COMMENT = 23, DD = 24, DEL = 25, DFN = 26, DIR = 27, DIV = 28, DL = 29, DT = 30, EM = 31,
    EMBED = 32, FIELDSET = 33, FONT = 34, FORM = 35, FRAME = 36, FRAMESET = 37,
    H1 = 38, H2 = 39, H3 = 40, H4 = 41, H5 = 42, H6 = 43, HEAD = 44, HR = 45, HTML = 46,
    I = 47, IFRAME = 48, IMG = 49, INPUT = 50, INS = 51, ISINDEX = 52, KBD = 53, LABEL = 54,
    LEGEND = 55, LI = 56, LINK = 57, MAP = 58, MENU = 59, META = 60, NOBR = 61,
    NOFRAMES = 62, NOSCRIPT = 63, OBJECT = 64, OL = 65, OPTGROUP = 66, OPTION = 67, P = 68,
    PARAM = 69, PRE = 70, Q = 71, S = 72, SAMP = 73, SCRIPT = 74, SELECT = 75, SMALL = 76,
    SPAN = 77, STRIKE = 78, STRONG = 79, STYLE = 80, SUB = 81, SUP = 82, TABLE = 83,
    TBODY = 84, TD = 85, TEXTAREA = 86, TFOOT = 87, TH = 88, THEAD = 89, TITLE = 90, TR = 91,
    TT = 92, U = 93, UL = 94, VAR = 95, MARQUEE = 98, RUBY = 99,

    // Server-side include directives.
    SSI_CONFIG = 104, SSI_ECHO = 105, SSI_EXEC = 106, SSI_FSIZE = 107, SSI_FLASTMOD = 108,
    SSI_INCLUDE = 109,

    // JSP.
    JSP_SCRIPTLET = 114, JSP_PAGE_DIRECTIVE = 117, JSP_INCLUDE_DIRECTIVE = 118,
    JSP_TAGLIB_DIRECTIVE = 119, JSP_OTHER_DIRECTIVE = 120, JSP_USEBEAN = 121,
    JSP_SETPROPERTY = 122, JSP_GETPROPERTY = 123, JSP_INCLUDE_ACTION = 124, JSP_FORWARD = 125,
    JSP_PLUGIN = 126, JSP_PARAMS = 127, JSP_FALLBACK = 128, JSP_PARAM = 129,

    // Server tags.
    SERVLET = 130, BEAN = 131, REPEAT = 132, INSERT = 133,
    DB_CONNECT = 134, DB_QUERY = 135, DB_MODIFY = 136,
    DB_CONNECT_2 = 137, DB_QUERY_2 = 138, DB_MODIFY_2 = 139,
    TSX_GETPROPERTY = 140, TSX_REPEAT = 141,
    CUSTOM_TAG = 142, CUSTOM_TAG_2 = 143, CUSTOM_TAG_3 = 144,

    // Dynamic elements.
    DYN_TEXT = 147, DYN_LOOP = 148, DYN_PROPERTY = 149,

    // Mobile.
    BGSOUND = 156,

    // Kinds of this document model for which the library has no page of its
    // own (numbers the library never opens a page for).
    RB = 100, RT = 101, RP = 102,  ///< the parts of a RUBY
    SSI_OTHER = 110,               ///< #if, #elif, #else, #endif, #set, #printenv...
    JSP_OTHER_ACTION = 115,        ///< jsp:text, jsp:attribute, jsp:body...

    /// Other HTML elements the model knows by name: numbered from here in the
    /// order of the element table (host/dom/ElementTable.cpp).
    FIRST_EXTRA_HTML = 160,
    /// An element whose tag name the model does not know (and every element
    /// of a plain XML document).
    UNKNOWN = 400,
};

}  // namespace ElementKind
