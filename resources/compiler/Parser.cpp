// Reads one resource data file (.zrc). The format is line-based; see
// resources/FORMAT.md for what a page author writes.

#include <algorithm>
#include <cctype>
#include <charconv>
#include <iterator>
#include <optional>
#include <sstream>
#include <string_view>

#include "resources/WindowStyles.h"
#include "resources/compiler/ResourceModel.h"

namespace zel::rc {
namespace {

// ---------------------------------------------------------------------------
// Text: UTF-8 in, code points out.

bool decodeUtf8(std::string_view in, std::u32string& out) {
    // Appends the code points of in to out and stops with false at the first malformed sequence,
    // leaving what was already decoded in out. Every caller passes a fresh string.
    for (size_t i = 0; i < in.size();) {
        unsigned char c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the number of continuation bytes: 110xxxxx gives one, 1110xxxx two
        // and 11110xxx three. A stray continuation byte, or a byte of 0xF8 or above, gives -1. For
        // example, 0xC3 >> 5 is 6, so one byte follows.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // A sequence that would run past the end is rejected before any of its continuation bytes
        // is read.
        if (extra < 0 || i + extra >= in.size())
            return false;
        // 0x3F >> extra keeps the payload bits of the lead byte: 0x1F for two-byte, 0x0F for
        // three-byte and 0x07 for four-byte sequences.
        char32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        for (int k = 1; k <= extra; ++k) {
            unsigned char d = static_cast<unsigned char>(in[i + k]);
            if ((d >> 6) != 2)
                return false;
            cp = (cp << 6) | (d & 0x3F);
        }
        // The minimum for each length rejects overlong forms: C0 80 decodes to 0, but a two-byte
        // sequence must be at least 0x80. Surrogates and values above 0x10FFFF are refused as
        // well.
        static const char32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(cp);
        i += extra + 1;
    }
    return true;
}

// ---------------------------------------------------------------------------
// Tokens of one line: bare words and "quoted strings".

struct Token {
    bool quoted = false;
    std::string word;       // bare word (ASCII)
    std::u32string text;    // quoted string, unescaped
};

// Shared by all the parsing of one file. parseFile advances line before each line, and ok, once
// cleared by any error, stays false for the rest of the file.
struct LineReader {
    const std::string& file;
    std::vector<Diagnostic>& errors;
    int line = 0;
    bool ok = true;

    void error(const std::string& message) {
        errors.push_back({file, line, message});
        ok = false;
    }

    // Splits on space, tab and carriage return. A bare word runs to the next whitespace, so a
    // quote inside it stays part of the word. Any error drops the whole line by returning nullopt.
    std::optional<std::vector<Token>> tokenize(std::string_view s) {
        std::vector<Token> tokens;
        size_t i = 0;
        while (i < s.size()) {
            if (s[i] == ' ' || s[i] == '\t' || s[i] == '\r') {
                ++i;
                continue;
            }
            Token t;
            if (s[i] != '"') {
                size_t start = i;
                while (i < s.size() && s[i] != ' ' && s[i] != '\t' && s[i] != '\r')
                    ++i;
                t.word = std::string(s.substr(start, i - start));
                tokens.push_back(std::move(t));
                continue;
            }
            t.quoted = true;
            std::string raw;
            ++i;
            bool closed = false;
            while (i < s.size()) {
                char c = s[i++];
                if (c == '"') {
                    closed = true;
                    break;
                }
                if (c != '\\') {
                    raw.push_back(c);
                    continue;
                }
                // A backslash at the end of the line leaves the loop with closed still false, so
                // the string is reported as not closed.
                if (i >= s.size())
                    break;
                char e = s[i++];
                switch (e) {
                case 'n': raw.push_back('\n'); break;
                case 't': raw.push_back('\t'); break;
                case 'r': raw.push_back('\r'); break;
                case '\\': raw.push_back('\\'); break;
                case '"': raw.push_back('"'); break;
                default:
                    error(std::string("unknown escape \\") + e + " in a quoted string");
                    return std::nullopt;
                }
            }
            if (!closed) {
                error("a quoted string is not closed");
                return std::nullopt;
            }
            // The escapes produce only ASCII bytes, and the UTF-8 check runs on the bytes after
            // unescaping.
            if (!decodeUtf8(raw, t.text)) {
                error("a quoted string is not valid UTF-8");
                return std::nullopt;
            }
            // Adjacent quoted strings join, so long texts can be split.
            if (!tokens.empty() && tokens.back().quoted)
                tokens.back().text += t.text;
            else
                tokens.push_back(std::move(t));
        }
        return tokens;
    }
};

// Accepts an optional minus, then a decimal or 0x-hex number, and the whole text must be consumed.
// "0x1F" gives 31 and "-0x10" gives -16, while "12ab" or an out-of-range value gives nullopt. "0x"
// alone is too short for the prefix test and fails as a decimal.
std::optional<long long> parseNumber(const std::string& w) {
    if (w.empty())
        return std::nullopt;
    std::string_view v = w;
    bool negative = false;
    if (v[0] == '-') {
        negative = true;
        v.remove_prefix(1);
    }
    int base = 10;
    if (v.size() > 2 && v[0] == '0' && (v[1] == 'x' || v[1] == 'X')) {
        base = 16;
        v.remove_prefix(2);
    }
    long long value = 0;
    auto [end, ec] = std::from_chars(v.data(), v.data() + v.size(), value, base);
    if (ec != std::errc() || end != v.data() + v.size())
        return std::nullopt;
    return negative ? -value : value;
}

// A name starts with an uppercase letter or underscore and continues with uppercase letters,
// digits or underscores: IDC_OK and _X1 qualify, IdcOk and 1ABC do not. Lines use this to tell an
// optional NAME from the next field, and the lowercase flags never qualify.
bool isName(const Token& t) {
    if (t.quoted || t.word.empty())
        return false;
    if (!(std::isupper(static_cast<unsigned char>(t.word[0])) || t.word[0] == '_'))
        return false;
    for (char c : t.word)
        if (!(std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c)) || c == '_'))
            return false;
    return true;
}

// ---------------------------------------------------------------------------
// Control kinds and style flags.

constexpr DWORD kChildVisible = WS_CHILD | WS_VISIBLE;

// A control keyword with its window class and the style bits it adds to WS_CHILD | WS_VISIBLE. An
// empty className, as for control, must come from a class: flag.
struct Kind {
    const char* word;
    const char* className;
    DWORD style;
};

const Kind kKinds[] = {
    {"ltext", "static", SS_LEFT | WS_GROUP},
    {"rtext", "static", SS_RIGHT | WS_GROUP},
    {"ctext", "static", SS_CENTER | WS_GROUP},
    {"picture", "static", SS_BITMAP | SS_CENTERIMAGE},
    {"etched", "static", SS_ETCHEDHORZ},
    {"groupbox", "button", BS_GROUPBOX},
    {"pushbutton", "button", BS_PUSHBUTTON | WS_TABSTOP},
    {"defpushbutton", "button", BS_DEFPUSHBUTTON | WS_TABSTOP},
    {"checkbox", "button", BS_AUTOCHECKBOX | WS_TABSTOP},
    {"checkbox3", "button", BS_AUTO3STATE | WS_TABSTOP},
    {"radio", "button", BS_AUTORADIOBUTTON},
    {"edit", "edit", ES_LEFT | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP},
    {"combo", "combobox", CBS_DROPDOWNLIST | CBS_AUTOHSCROLL | WS_VSCROLL | WS_TABSTOP},
    {"listbox", "listbox", LBS_NOTIFY | LBS_NOINTEGRALHEIGHT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
    {"listview", "SysListView32", LVS_REPORT | LVS_SHOWSELALWAYS | WS_BORDER | WS_TABSTOP},
    {"spin", "msctls_updown32", UDS_ALIGNRIGHT | UDS_AUTOBUDDY | UDS_SETBUDDYINT | UDS_ARROWKEYS | UDS_NOTHOUSANDS},
    {"datetime", "SysDateTimePick32", DTS_SHORTDATEFORMAT | WS_TABSTOP},
    {"tab", "SysTabControl32", WS_TABSTOP},
    {"control", "", 0},
};

/// A flag replaces the bits under mask by value; exFlag works on the
/// extended style. className limits the flag to one window class.
struct Flag {
    const char* word;
    const char* className;  // nullptr: any class
    DWORD mask;
    DWORD value;
    bool ex = false;
};

// controlFlag takes the first entry whose word matches and whose className is null or equals the
// control's class, so one word can mean different bits for different classes. For example, center
// on an edit clears ES_CENTER | ES_RIGHT and sets ES_CENTER, so right followed by center leaves
// centred text. center on a static replaces the whole SS_TYPEMASK field with SS_CENTER. The
// combobox entries use 0x3 as the mask of the kind field.
const Flag kFlags[] = {
    {"group", nullptr, WS_GROUP, WS_GROUP},
    {"tabstop", nullptr, WS_TABSTOP, WS_TABSTOP},
    {"notabstop", nullptr, WS_TABSTOP, 0},
    {"disabled", nullptr, WS_DISABLED, WS_DISABLED},
    {"hidden", nullptr, WS_VISIBLE, 0},
    {"border", nullptr, WS_BORDER, WS_BORDER},
    {"noborder", nullptr, WS_BORDER, 0},
    {"vscroll", nullptr, WS_VSCROLL, WS_VSCROLL},
    {"hscroll", nullptr, WS_HSCROLL, WS_HSCROLL},
    {"clientedge", nullptr, WS_EX_CLIENTEDGE, WS_EX_CLIENTEDGE, true},
    {"acceptfiles", nullptr, WS_EX_ACCEPTFILES, WS_EX_ACCEPTFILES, true},

    {"readonly", "edit", ES_READONLY, ES_READONLY},
    {"multiline", "edit", ES_MULTILINE | ES_AUTOVSCROLL, ES_MULTILINE | ES_AUTOVSCROLL},
    {"wantreturn", "edit", ES_WANTRETURN, ES_WANTRETURN},
    {"number", "edit", ES_NUMBER, ES_NUMBER},
    {"password", "edit", ES_PASSWORD, ES_PASSWORD},
    {"uppercase", "edit", ES_UPPERCASE, ES_UPPERCASE},
    {"lowercase", "edit", ES_LOWERCASE, ES_LOWERCASE},
    {"center", "edit", ES_CENTER | ES_RIGHT, ES_CENTER},
    {"right", "edit", ES_CENTER | ES_RIGHT, ES_RIGHT},
    {"noautohscroll", "edit", ES_AUTOHSCROLL, 0},

    {"lefttext", "button", BS_LEFTTEXT, BS_LEFTTEXT},
    {"multiline", "button", BS_MULTILINE, BS_MULTILINE},
    {"pushlike", "button", BS_PUSHLIKE, BS_PUSHLIKE},
    {"ownerdraw", "button", BS_TYPEMASK, BS_OWNERDRAW},
    {"icon", "button", BS_ICON, BS_ICON},

    {"dropdown", "combobox", 0x3, CBS_DROPDOWN},
    {"dropdownlist", "combobox", 0x3, CBS_DROPDOWNLIST},
    {"simple", "combobox", 0x3, CBS_SIMPLE},
    {"sort", "combobox", CBS_SORT, CBS_SORT},
    {"uppercase", "combobox", CBS_UPPERCASE, CBS_UPPERCASE},
    {"lowercase", "combobox", CBS_LOWERCASE, CBS_LOWERCASE},

    {"sort", "listbox", LBS_SORT, LBS_SORT},
    {"multiple", "listbox", LBS_MULTIPLESEL, LBS_MULTIPLESEL},
    {"extended", "listbox", LBS_EXTENDEDSEL, LBS_EXTENDEDSEL},
    {"nonotify", "listbox", LBS_NOTIFY, 0},

    {"singlesel", "SysListView32", LVS_SINGLESEL, LVS_SINGLESEL},
    {"noshowsel", "SysListView32", LVS_SHOWSELALWAYS, 0},
    {"noheader", "SysListView32", LVS_NOCOLUMNHEADER, LVS_NOCOLUMNHEADER},
    {"nosortheader", "SysListView32", LVS_NOSORTHEADER, LVS_NOSORTHEADER},
    {"sortascending", "SysListView32", LVS_SORTASCENDING, LVS_SORTASCENDING},
    {"editlabels", "SysListView32", LVS_EDITLABELS, LVS_EDITLABELS},
    {"list", "SysListView32", LVS_TYPEMASK, LVS_LIST},

    {"wrap", "msctls_updown32", UDS_WRAP, UDS_WRAP},
    {"horz", "msctls_updown32", UDS_HORZ, UDS_HORZ},
    {"alignleft", "msctls_updown32", UDS_ALIGNLEFT | UDS_ALIGNRIGHT, UDS_ALIGNLEFT},
    {"nobuddy", "msctls_updown32", UDS_AUTOBUDDY | UDS_SETBUDDYINT, 0},
    {"nobuddyint", "msctls_updown32", UDS_SETBUDDYINT, 0},
    {"thousands", "msctls_updown32", UDS_NOTHOUSANDS, 0},

    {"shownone", "SysDateTimePick32", DTS_SHOWNONE, DTS_SHOWNONE},
    {"updown", "SysDateTimePick32", DTS_UPDOWN, DTS_UPDOWN},
    {"longdate", "SysDateTimePick32", 0xC, DTS_LONGDATEFORMAT},
    {"time", "SysDateTimePick32", 0xC | DTS_UPDOWN, DTS_TIMEFORMAT},
    {"rightalign", "SysDateTimePick32", DTS_RIGHTALIGN, DTS_RIGHTALIGN},

    {"center", "static", SS_TYPEMASK, SS_CENTER},
    {"right", "static", SS_TYPEMASK, SS_RIGHT},
    {"icon", "static", SS_TYPEMASK, SS_ICON},
    {"notify", "static", SS_NOTIFY, SS_NOTIFY},
    {"sunken", "static", SS_SUNKEN, SS_SUNKEN},
    {"noprefix", "static", SS_NOPREFIX, SS_NOPREFIX},
    {"centerimage", "static", SS_CENTERIMAGE, SS_CENTERIMAGE},
    {"blackframe", "static", SS_TYPEMASK, SS_BLACKFRAME},
};

// A flag for the dialog line, applied as (style & ~mask) | value, just like a control Flag.
struct DialogFlag {
    const char* word;
    DWORD mask;
    DWORD value;
};

// kPopupStyle is the starting style of every dialog, and kChildStyle is the base of both child and
// page.
constexpr DWORD kPopupStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME;
constexpr DWORD kChildStyle = WS_CHILD | DS_CONTROL;

// popup, child and page share one mask that covers every bit either style sets, so the last of
// them on a line decides. For example, child on the default popup gives WS_CHILD | DS_CONTROL,
// with the caption, system menu and frame bits gone.
const DialogFlag kDialogFlags[] = {
    {"popup", WS_POPUP | WS_CHILD | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CONTROL, kPopupStyle},
    {"child", WS_POPUP | WS_CHILD | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CONTROL, kChildStyle},
    {"page", WS_POPUP | WS_CHILD | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_CONTROL, kChildStyle | WS_CAPTION},
    {"center", DS_CENTER, DS_CENTER},
    {"visible", WS_VISIBLE, WS_VISIBLE},
    {"disabled", WS_DISABLED, WS_DISABLED},
    {"acceptfiles", 0, 0},
};

bool sameWord(const char* a, const std::string& b) { return b == a; }

// ---------------------------------------------------------------------------

struct Parser {
    Parser(const std::string& file, std::vector<Diagnostic>& errors, Module& m) : in{file, errors}, module(m) {}

    LineReader in;
    Module& module;

    // block decides which handler each line goes to. palette and bitmapRows belong to the bitmap
    // being read and are reset by startBitmap.
    enum class Block { None, Dialog, Bitmap } block = Block::None;
    std::vector<std::pair<char32_t, std::uint32_t>> palette;
    int bitmapRows = 0;

    // Accepts -32768 through 0x7FFFFFFF and records an error otherwise, so -40000 or a quoted
    // token fails. A caller that just returns on false has therefore already reported the problem.
    bool readInt(const Token& t, const char* what, int& out) {
        auto n = t.quoted ? std::nullopt : parseNumber(t.word);
        if (!n || *n < -32768 || *n > 0x7FFFFFFF) {
            in.error(std::string("expected a number for ") + what + ", found '" + (t.quoted ? "\"...\"" : t.word) + "'");
            return false;
        }
        out = static_cast<int>(*n);
        return true;
    }

    // Takes any form parseNumber reads, so "255" and "0xFF" both give 255. Negative values and
    // values above 32 bits fail. It records no error itself.
    bool readHex(const std::string& w, std::uint32_t& out) {
        auto n = parseNumber(w);
        if (!n || *n < 0 || *n > 0xFFFFFFFFLL)
            return false;
        out = static_cast<std::uint32_t>(*n);
        return true;
    }

    // Inside a block every keyword goes to that block's handler. A dialog line before end is
    // therefore read as an unknown control kind, not as a new dialog.
    void line(const std::vector<Token>& t) {
        if (t.empty())
            return;
        if (t[0].quoted) {
            in.error("a line starts with a keyword, not a quoted string");
            return;
        }
        const std::string& key = t[0].word;
        switch (block) {
        case Block::None: topLevel(key, t); return;
        case Block::Dialog: dialogLine(key, t); return;
        case Block::Bitmap: bitmapLine(key, t); return;
        }
    }

    void topLevel(const std::string& key, const std::vector<Token>& t) {
        if (key == "dialog")
            return startDialog(t);
        if (key == "string")
            return stringLine(t);
        if (key == "bitmap")
            return startBitmap(t);
        if (key == "name")
            return nameLine(t);
        in.error("unknown declaration '" + key + "' (expected dialog, string, bitmap or name)");
    }

    // name KIND ID NAME
    void nameLine(const std::vector<Token>& t) {
        // The order matches NameKind and the generator's kindName, because n.kind is stored as the
        // index found here.
        static const char* kinds[] = {"dialog", "control", "string", "bitmap"};
        NamedNumber n;
        n.file = in.file;
        n.line = in.line;
        // The line must have exactly four tokens; the number is checked afterwards by readInt.
        if (t.size() != 4 || t[1].quoted || !isName(t[3])) {
            in.error("a name line is: name dialog|control|string|bitmap NUMBER NAME");
            return;
        }
        auto kind = std::find(std::begin(kinds), std::end(kinds), t[1].word);
        if (kind == std::end(kinds)) {
            in.error("unknown kind '" + t[1].word + "' (expected dialog, control, string or bitmap)");
            return;
        }
        n.kind = static_cast<int>(kind - std::begin(kinds));
        if (!readInt(t[2], "the number", n.id))
            return;
        n.name = t[3].word;
        module.names.push_back(std::move(n));
    }

    // string ID [NAME] "text"
    void stringLine(const std::vector<Token>& t) {
        String s;
        s.file = in.file;
        s.line = in.line;
        size_t i = 1;
        if (i >= t.size() || !readInt(t[i++], "the string number", s.id))
            return;
        // An optional name is recognized only through isName, so a lowercase word here is treated
        // as the next field.
        if (i < t.size() && isName(t[i]))
            s.name = t[i++].word;
        if (i >= t.size() || !t[i].quoted) {
            in.error("a string needs its text in quotes");
            return;
        }
        // tokenize has already joined quoted pieces that were split across the line, so exactly
        // one quoted token remains, and nothing may follow it.
        s.text = t[i++].text;
        if (i != t.size()) {
            in.error("unexpected words after the string text");
            return;
        }
        module.strings.push_back(std::move(s));
    }

    // dialog ID [NAME] [flags...]
    void startDialog(const std::vector<Token>& t) {
        Dialog d;
        d.file = in.file;
        d.line = in.line;
        // Dialogs start as popups, and each flag then changes the style in turn, from left to
        // right.
        d.style = kPopupStyle;
        size_t i = 1;
        // On a bad number the dialog is not recorded and block stays None.
        if (i >= t.size() || !readInt(t[i++], "the template number", d.id))
            return;
        if (i < t.size() && isName(t[i]))
            d.name = t[i++].word;
        for (; i < t.size(); ++i) {
            const DialogFlag* f = nullptr;
            for (const DialogFlag& df : kDialogFlags)
                if (!t[i].quoted && sameWord(df.word, t[i].word))
                    f = &df;
            // An unknown flag is reported, but the dialog is still recorded and its block entered,
            // so the lines up to end still parse.
            if (!f) {
                in.error("unknown dialog flag '" + t[i].word + "'");
                continue;
            }
            d.style = (d.style & ~f->mask) | f->value;
        }
        module.dialogs.push_back(std::move(d));
        block = Block::Dialog;
    }

    void dialogLine(const std::string& key, const std::vector<Token>& t) {
        // back() exists because block becomes Dialog only right after the push_back in
        // startDialog.
        Dialog& d = module.dialogs.back();
        if (key == "end") {
            // A width or height that is not positive is reported here, at end, as a missing size
            // line.
            if (d.cx <= 0 || d.cy <= 0)
                in.error("dialog " + std::to_string(d.id) + " has no size line");
            block = Block::None;
            return;
        }
        if (key == "size") {
            if (t.size() != 3 || !readInt(t[1], "the width", d.cx) || !readInt(t[2], "the height", d.cy))
                in.error("size takes a width and a height in dialog units");
            return;
        }
        if (key == "caption") {
            if (t.size() != 2 || !t[1].quoted)
                in.error("caption takes one quoted text");
            else
                d.caption = t[1].text;
            return;
        }
        if (key == "font") {
            if (t.size() != 3 || !readInt(t[1], "the font size", d.fontSize) || !t[2].quoted)
                in.error("font takes a point size and a quoted face name");
            else
                d.fontFace = t[2].text;
            return;
        }
        // Any other keyword is taken as a control kind.
        controlLine(key, t, d);
    }

    // KIND ID [NAME] ["caption"] X Y W H [flags...]
    void controlLine(const std::string& key, const std::vector<Token>& t, Dialog& d) {
        const Kind* kind = nullptr;
        for (const Kind& k : kKinds)
            if (sameWord(k.word, key))
                kind = &k;
        if (!kind) {
            in.error("unknown control kind '" + key + "'");
            return;
        }
        Control c;
        c.line = in.line;
        c.className = kind->className;
        // Every control starts as a visible child with its kind's default bits; the hidden flag
        // can clear WS_VISIBLE later.
        c.style = kChildVisible | kind->style;
        size_t i = 1;
        if (i >= t.size() || !readInt(t[i++], "the control id", c.id))
            return;
        if (i < t.size() && isName(t[i]))
            c.name = t[i++].word;
        if (i < t.size() && t[i].quoted)
            c.caption = t[i++].text;
        // The four box values are read in the order x, y, width, height, each through readInt's
        // range check.
        int* box[] = {&c.x, &c.y, &c.cx, &c.cy};
        for (int* v : box) {
            if (i >= t.size()) {
                in.error("a control needs its position and size: X Y W H");
                return;
            }
            if (!readInt(t[i++], "the position and size", *v))
                return;
        }
        // The class of a generic control comes first so class flags can follow.
        for (size_t k = i; k < t.size(); ++k)
            if (!t[k].quoted && t[k].word.rfind("class:", 0) == 0)
                c.className = t[k].word.substr(6);
        // An empty class here means a control line without class:NAME, or with an empty NAME.
        if (c.className.empty()) {
            in.error("a 'control' line needs class:NAME");
            return;
        }
        // Flags apply in order, so of two flags with the same mask the later one wins.
        for (; i < t.size(); ++i)
            controlFlag(t[i], c);
        // These checks report the problem but still record the control; ok is false by then, so
        // parseFile fails.
        if (c.cx < 0 || c.cy < 0)
            in.error("a control size cannot be negative");
        // readInt allows ids up to 0x7FFFFFFF, so the narrower range for controls is enforced
        // here.
        if (c.id < -1 || c.id > 0xFFFF)
            in.error("control ids run from -1 to 65535");
        d.controls.push_back(std::move(c));
    }

    void controlFlag(const Token& t, Control& c) {
        if (t.quoted) {
            in.error("unexpected quoted text among the flags");
            return;
        }
        const std::string& w = t.word;
        // class: was already applied before the flag loop, so it is skipped here.
        if (w.rfind("class:", 0) == 0)
            return;
        if (w.rfind("style:", 0) == 0 || w.rfind("exstyle:", 0) == 0) {
            // exstyle: and style: are told apart by their first letter, and the prefix length, 8
            // or 6, strips them off. The bits are ORed in, so style:0x100 adds 0x100 and, unlike
            // the named flags, never clears anything.
            bool ex = w[0] == 'e';
            std::uint32_t bits = 0;
            if (!readHex(w.substr(ex ? 8 : 6), bits)) {
                in.error("bad number in '" + w + "'");
                return;
            }
            (ex ? c.exStyle : c.style) |= bits;
            return;
        }
        if (w.rfind("bitmap:", 0) == 0) {
            auto n = parseNumber(w.substr(7));
            // Only a static can show a bitmap, and the number must be positive. Whether any file
            // defines that bitmap is checked later by checkModule.
            if (c.className != "static" || !n || *n <= 0) {
                in.error("bitmap:N is for picture controls, with a bitmap number");
                return;
            }
            c.imageId = static_cast<int>(*n);
            // Replacing the kind with SS_BITMAP lets bitmap:N turn, for example, an ltext into a
            // picture.
            c.style = (c.style & ~SS_TYPEMASK) | SS_BITMAP;
            return;
        }
        for (const Flag& f : kFlags) {
            if (!sameWord(f.word, w))
                continue;
            // An entry for another class is skipped rather than reported, so the search goes on to
            // an entry for this class.
            if (f.className && c.className != f.className)
                continue;
            DWORD& target = f.ex ? c.exStyle : c.style;
            target = (target & ~f.mask) | f.value;
            return;
        }
        in.error("unknown flag '" + w + "' for a " + c.className + " control");
    }

    // bitmap ID [NAME] W H, then color and row lines, then end.
    void startBitmap(const std::vector<Token>& t) {
        Bitmap b;
        b.file = in.file;
        b.line = in.line;
        size_t i = 1;
        if (i >= t.size() || !readInt(t[i++], "the bitmap number", b.id))
            return;
        if (i < t.size() && isName(t[i]))
            b.name = t[i++].word;
        // After the optional name, exactly a width and a height must remain.
        if (i + 2 != t.size() || !readInt(t[i], "the width", b.width) || !readInt(t[i + 1], "the height", b.height))
            return in.error("bitmap takes a number, an optional name, a width and a height");
        // A bitmap is at most 1024 by 1024 pixels.
        if (b.width <= 0 || b.height <= 0 || b.width > 1024 || b.height > 1024)
            return in.error("bitmap sizes run from 1 to 1024");
        module.bitmaps.push_back(std::move(b));
        // Colours do not carry over from one bitmap to the next.
        palette.clear();
        bitmapRows = 0;
        block = Block::Bitmap;
    }

    void bitmapLine(const std::string& key, const std::vector<Token>& t) {
        Bitmap& b = module.bitmaps.back();
        if (key == "end") {
            // Too few rows are reported here; too many rows are refused one by one as they arrive.
            if (bitmapRows != b.height)
                in.error("bitmap " + std::to_string(b.id) + " has " + std::to_string(bitmapRows) + " rows, expected " +
                         std::to_string(b.height));
            block = Block::None;
            return;
        }
        if (key == "color") {
            std::u32string symbol;
            // The symbol is one code point taken from a bare word, so a multi-byte character
            // counts as one symbol. A quoted token has an empty word and fails.
            if (t.size() != 3 || !decodeUtf8(t[1].word, symbol) || symbol.size() != 1)
                return in.error("color takes one symbol and #RRGGBB or none");
            std::uint32_t argb = 0;
            if (t[2].word != "none") {
                std::uint32_t rgb = 0;
                if (t[2].word.size() != 7 || t[2].word[0] != '#' || !readHex("0x" + t[2].word.substr(1), rgb))
                    return in.error("a colour is written #RRGGBB");
                // Each colour is made opaque, so #FF8000 becomes 0xFFFF8000, while none leaves 0,
                // which is fully transparent.
                argb = 0xFF000000u | rgb;
            }
            palette.emplace_back(symbol[0], argb);
            return;
        }
        if (key == "row") {
            std::u32string row;
            // The width counts code points, not bytes.
            if (t.size() != 2 || !decodeUtf8(t[1].word, row) || static_cast<int>(row.size()) != b.width)
                return in.error("a row has exactly " + std::to_string(b.width) + " symbols");
            if (bitmapRows >= b.height)
                return in.error("too many rows");
            for (char32_t s : row) {
                // When a symbol is defined twice, its first colour line wins.
                auto it = std::find_if(palette.begin(), palette.end(), [s](auto& p) { return p.first == s; });
                if (it == palette.end())
                    return in.error("a row uses a symbol that no color line defines");
                // Pixels are appended row by row from the top, the order that Bitmap documents.
                b.pixels.push_back(it->second);
            }
            ++bitmapRows;
            return;
        }
        in.error("inside a bitmap only color, row and end lines are allowed");
    }
};

}  // namespace

// Lines are counted from 1, blank and # comment lines included, so diagnostics carry the file's
// own line numbers. A line that fails to tokenize is skipped after its error is recorded.
bool parseFile(const std::string& text, const std::string& file, Module& module, std::vector<Diagnostic>& errors) {
    Parser p(file, errors, module);
    std::istringstream lines(text);
    std::string s;
    while (std::getline(lines, s)) {
        ++p.in.line;
        size_t first = s.find_first_not_of(" \t\r");
        if (first == std::string::npos || s[first] == '#')
            continue;
        auto tokens = p.in.tokenize(s);
        if (tokens)
            p.line(*tokens);
    }
    // A block left open is reported at the last line. Its dialog or bitmap is already in module,
    // but the false result marks the file as failed.
    if (p.block != Parser::Block::None) {
        errors.push_back({file, p.in.line, "the file ends inside a block (missing 'end')"});
        return false;
    }
    return p.in.ok;
}

}  // namespace zel::rc
