/*
 * Converts page bytes to wide text and back so that a page survives an edit byte for byte. UTF-8
 * is decoded by hand and other encodings through iconv, and every byte that cannot be decoded
 * becomes a wchar_t in U+DC80..U+DCFF that encoding writes back unchanged. The factories return
 * null when iconv cannot open an encoding or when it does not read the ASCII markup characters as
 * themselves. ISO-2022-JP goes through the EUC-JP tables, with unshiftIso2022Jp and
 * reshiftIso2022Jp moving run bytes into and out of the high half. chooseEncoding picks a page's
 * encoding from its byte order mark, its declarations and which reading leaves the fewest bytes
 * undecodable.
 */
#include "host/dom/Encoding.h"

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <iconv.h>

namespace host {
namespace {

// ORing a byte 0x80..0xFF into this base gives its escape: byte 0xE9 becomes U+DCE9, and encoding
// takes the low eight bits to restore it.
constexpr wchar_t kEscapeBase = 0xDC00;  // U+DC80..U+DCFF stand for bytes 0x80..0xFF

// Only the 128 escapes of high bytes count; a lone surrogate outside this range is treated as an
// ordinary character.
bool isEscape(wchar_t c) { return c >= 0xDC80 && c <= 0xDCFF; }

iconv_t handle(void* h) { return static_cast<iconv_t>(h); }

std::string lowerAscii(std::string_view s) {
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return out;
}

struct Alias {
    const char* alias;
    const char* canonical;
};
// Names pages use for the encodings we read and write; anything else is
// passed to iconv as written.
const Alias kAliases[] = {
    {"utf-8", "UTF-8"}, {"utf8", "UTF-8"}, {"unicode-1-1-utf-8", "UTF-8"},
    {"shift_jis", "Shift_JIS"}, {"shift-jis", "Shift_JIS"}, {"sjis", "Shift_JIS"},
    {"x-sjis", "Shift_JIS"}, {"ms_kanji", "Shift_JIS"}, {"csshiftjis", "Shift_JIS"},
    {"windows-31j", "Shift_JIS"}, {"cp932", "Shift_JIS"}, {"ms932", "Shift_JIS"},
    {"euc-jp", "EUC-JP"}, {"x-euc-jp", "EUC-JP"}, {"eucjp", "EUC-JP"}, {"euc_jp", "EUC-JP"},
    {"cseucpkdfmtjapanese", "EUC-JP"}, {"iso-8859-1", "ISO-8859-1"}, {"latin1", "ISO-8859-1"},
    {"us-ascii", "US-ASCII"}, {"ascii", "US-ASCII"},
    {"iso-2022-jp", "ISO-2022-JP"}, {"csiso2022jp", "ISO-2022-JP"}, {"jis", "ISO-2022-JP"},
};

// Hand decoding of UTF-8, so that each bad byte can be kept as an escape.
// Returns the number of bytes of the sequence at p, or 0 when it is invalid.
std::size_t utf8Sequence(const unsigned char* p, const unsigned char* end, char32_t* out) {
    // Example: E2 82 AC gives n = 3 and c = 0x02, then 0x82, then 0x20AC, which is at least min
    // 0x800, so 3 is returned. A zero result covers lead bytes 0x80..0xBF or 0xF8..0xFF, a
    // sequence cut off by end, a bad continuation byte, an overlong form (c < min), values above
    // 0x10FFFF and surrogates.
    unsigned char b = p[0];
    if (b < 0x80) {
        *out = b;
        return 1;
    }
    std::size_t n;
    char32_t c, min;
    if ((b & 0xE0) == 0xC0) {
        n = 2, c = b & 0x1F, min = 0x80;
    } else if ((b & 0xF0) == 0xE0) {
        n = 3, c = b & 0x0F, min = 0x800;
    } else if ((b & 0xF8) == 0xF0) {
        n = 4, c = b & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - p) < n)
        return 0;
    for (std::size_t i = 1; i < n; ++i) {
        if ((p[i] & 0xC0) != 0x80)
            return 0;
        c = (c << 6) | (p[i] & 0x3F);
    }
    if (c < min || c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
        return 0;
    *out = c;
    return n;
}

// Writes c without checking it; encodeBase passes only values that are not surrogates and are at
// most 0x10FFFF. Example: U+00E9 becomes C3 A9.
void appendUtf8(std::string& out, char32_t c) {
    if (c < 0x80) {
        out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (c >> 6)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (c >> 12)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (c >> 18)));
        out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
}

void appendFallback(std::string& out, wchar_t c, Encoding::Unmappable how) {
    char buf[24];
    switch (how) {
    case Encoding::Unmappable::CharRef:
        std::snprintf(buf, sizeof buf, "&#%u;", static_cast<unsigned>(c));
        out += buf;
        return;
    case Encoding::Unmappable::JavaEscape: {
        auto unit = [&](unsigned u) {
            std::snprintf(buf, sizeof buf, "\\u%04X", u);
            out += buf;
        };
        unsigned v = static_cast<unsigned>(c);
        if (v >= 0x10000 && v <= 0x10FFFF) {
            v -= 0x10000;
            unit(0xD800 + (v >> 10));
            unit(0xDC00 + (v & 0x3FF));
        } else {
            unit(v & 0xFFFF);
        }
        return;
    }
    case Encoding::Unmappable::Question:
        out.push_back('?');
        return;
    }
}

// Empty input counts as all ASCII.
bool allAscii(std::string_view s) {
    for (unsigned char c : s)
        if (c >= 0x80)
            return false;
    return true;
}

}  // namespace

// Empty when the name is not one of the aliases; byName then uses the name as written.
std::string canonicalEncodingName(std::string_view name) {
    std::string lower = lowerAscii(name);
    for (const Alias& a : kAliases)
        if (lower == a.alias)
            return a.canonical;
    return {};
}

// Only an iconv name of exactly UTF-8 takes the hand-written path; the iconv handles stay null
// until open().
Encoding::Encoding(std::string reported, std::string iconvName)
    : name_(std::move(reported)), iconvName_(std::move(iconvName)) {
    utf8_ = iconvName_ == "UTF-8";
}

Encoding::~Encoding() {
    if (dec_)
        iconv_close(handle(dec_));
    if (enc_)
        iconv_close(handle(enc_));
}

bool Encoding::open() {
    // UTF-8 needs no iconv handles.
    if (utf8_)
        return true;
    iconv_t d = iconv_open("WCHAR_T", iconvName_.c_str());
    if (d == reinterpret_cast<iconv_t>(-1))
        return false;
    iconv_t e = iconv_open(iconvName_.c_str(), "WCHAR_T");
    // When the second handle fails, the first is closed here, because dec_ is not yet set for the
    // destructor to close it.
    if (e == reinterpret_cast<iconv_t>(-1)) {
        iconv_close(d);
        return false;
    }
    dec_ = d;
    enc_ = e;
    // The parser finds markup by its ASCII bytes: an encoding that does not
    // keep them (UTF-16, ISO-2022-JP) cannot be edited safely.
    std::string ascii;
    for (int c = 0x20; c < 0x7F; ++c)
        ascii.push_back(static_cast<char>(c));
    // Cleared before the test so that decode goes through iconv instead of copying ASCII straight
    // across, which would let the check pass for any encoding.
    asciiTransparent_ = false;
    std::wstring w = decode(ascii);
    // On a failed check both handles are already stored in the members, and the destructor closes
    // them when make drops the object.
    if (w.size() != ascii.size())
        return false;
    bool same = true;
    for (std::size_t i = 0; i < w.size(); ++i)
        same = same && w[i] == static_cast<wchar_t>(ascii[i]);
    // Shift_JIS proper reads 0x5C as YEN SIGN and 0x7E as OVERLINE; ASCII
    // markup still survives, so only the fast path is turned off.
    asciiTransparent_ = same;
    // Each markup character must also decode to itself on its own, even when the printable range
    // as a whole does not.
    for (char c : std::string_view("<>/=\"'%!?-&#; \t\r\n")) {
        std::wstring one = decode(std::string_view(&c, 1));
        if (one.size() != 1 || one[0] != static_cast<wchar_t>(c))
            return false;
    }
    return true;
}

std::unique_ptr<Encoding> Encoding::utf8() {
    return std::unique_ptr<Encoding>(new Encoding("UTF-8", "UTF-8"));
}

std::unique_ptr<Encoding> Encoding::iso2022jp() {
    // Reported as ISO-2022-JP but converted with the EUC-JP tables; iso2022_ is set before open so
    // that later decode and encode calls deal with the escape sequences.
    std::unique_ptr<Encoding> e(new Encoding("ISO-2022-JP", "EUC-JP"));
    e->iso2022_ = true;
    if (!e->open())
        return nullptr;
    return e;
}

// Example: "SJIS" lowers to an alias of Shift_JIS, so it is reported as Shift_JIS and converted
// with CP932; an unknown name such as "koi8-r" is reported and passed to iconv as written. Names
// that are empty or longer than 64 bytes are refused.
std::unique_ptr<Encoding> Encoding::byName(std::string_view name) {
    std::string canonical = canonicalEncodingName(name);
    if (canonical == "UTF-8")
        return utf8();
    if (canonical == "ISO-2022-JP")
        return iso2022jp();
    std::string reported = canonical.empty() ? std::string(name) : canonical;
    // Windows-made Shift_JIS pages use the vendor extensions; the caller
    // falls back to the strict table when that one does not round-trip.
    std::string iconvName = canonical == "Shift_JIS" ? "CP932" : reported;
    if (reported.empty() || reported.size() > 64)
        return nullptr;
    return make(reported, iconvName);
}

// Null when iconv cannot open the name or the encoding fails the markup checks in open.
std::unique_ptr<Encoding> Encoding::make(std::string reported, std::string iconvName) {
    std::unique_ptr<Encoding> e(new Encoding(std::move(reported), std::move(iconvName)));
    if (!e->open())
        return nullptr;
    return e;
}

namespace {

/// The length of the ISO-2022-JP escape sequence at i (0: none), and
/// whether it starts a two-byte run.
std::size_t iso2022Escape(std::string_view b, std::size_t i, bool* twoByte) {
    // Needs three bytes at i. Only the four sequences below are recognised; any other ESC returns
    // 0 and the callers keep it as data. twoByte is written only on a match.
    if (i + 2 >= b.size() || b[i] != '\x1B')
        return 0;
    std::string_view seq = b.substr(i + 1, 2);
    if (seq == "$B" || seq == "$@") {
        *twoByte = true;
        return 3;
    }
    if (seq == "(B" || seq == "(J") {
        *twoByte = false;
        return 3;
    }
    return 0;
}

}  // namespace

// True for 7-bit bytes that contain at least one escape starting a two-byte run.
bool looksIso2022Jp(std::string_view bytes) {
    return allAscii(bytes) &&
           (bytes.find("\x1B$B") != std::string_view::npos || bytes.find("\x1B$@") != std::string_view::npos);
}

// Sets the high bit of each byte 0x21..0x7E inside a two-byte run and leaves the escapes and all
// other bytes as they are, giving bytes that the EUC-JP tables read once decode drops the escapes;
// for example, 0x30 0x21 in a run becomes 0xB0 0xA1. The escapes are looked for in the unchanged
// input, at the same indices.
std::string unshiftIso2022Jp(std::string_view bytes) {
    std::string out(bytes);
    bool twoByte = false;
    for (std::size_t i = 0; i < out.size();) {
        if (std::size_t n = iso2022Escape(bytes, i, &twoByte)) {
            i += n;
            continue;
        }
        unsigned char c = static_cast<unsigned char>(out[i]);
        if (twoByte && c >= 0x21 && c <= 0x7E)
            out[i] = static_cast<char>(c | 0x80);
        ++i;
    }
    return out;
}

// Clears bit 7 of every byte, which undoes unshiftIso2022Jp for run bytes and turns the EUC-JP
// bytes between the escapes written by encode into 7-bit ISO-2022-JP; ASCII is unchanged.
std::string reshiftIso2022Jp(std::string bytes) {
    for (char& c : bytes)
        c = static_cast<char>(static_cast<unsigned char>(c) & 0x7F);
    return bytes;
}

std::wstring Encoding::decode(std::string_view bytes) const {
    std::wstring out;
    if (iso2022_ && bytes.find('\x1B') != std::string_view::npos) {
        // The escape sequences only mark the runs, which say what they are.
        std::string plain;
        plain.reserve(bytes.size());
        bool twoByte = false;
        for (std::size_t i = 0; i < bytes.size();) {
            if (std::size_t n = iso2022Escape(bytes, i, &twoByte)) {
                i += n;
                continue;
            }
            plain.push_back(bytes[i++]);
        }
        return decode(plain);
    }
    // Fast path: ASCII bytes become the same code points, which is right for UTF-8 and for any
    // encoding that open() found to keep ASCII.
    if ((utf8_ || asciiTransparent_) && allAscii(bytes)) {
        out.assign(bytes.begin(), bytes.end());
        return out;
    }
    if (utf8_) {
        out.reserve(bytes.size());
        auto p = reinterpret_cast<const unsigned char*>(bytes.data());
        auto end = p + bytes.size();
        while (p < end) {
            char32_t c;
            std::size_t n = utf8Sequence(p, end, &c);
            // An invalid byte becomes its escape and decoding resumes at the next byte, so "caf"
            // followed by 0xE9 gives c, a, f, U+DCE9.
            if (n == 0) {
                out.push_back(static_cast<wchar_t>(kEscapeBase | *p));
                ++p;
                continue;
            }
            out.push_back(static_cast<wchar_t>(c));
            p += n;
        }
        return out;
    }
    iconv_t cd = handle(dec_);
    // Resets the shift state so that a previous call does not affect this one.
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    // Sized for one wide character per byte plus some slack; E2BIG grows it.
    out.resize(bytes.size() + 4);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    std::size_t used = 0;
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(out.data() + used);
        std::size_t outLeft = (out.size() - used) * sizeof(wchar_t);
        std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        // used is recomputed from the space iconv left free, whether the call succeeded, ran out
        // of room or stopped at a bad byte.
        used = out.size() - outLeft / sizeof(wchar_t);
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG) {
            out.resize(out.size() * 2 + 16);
            continue;
        }
        // EILSEQ or EINVAL (a sequence cut off at the end): keep the byte.
        if (used == out.size())
            out.resize(out.size() * 2 + 16);
        // The byte at in is the one iconv stopped at; it is stored as an escape and skipped, and
        // the state is reset before the rest is converted.
        out[used++] = static_cast<wchar_t>(kEscapeBase | static_cast<unsigned char>(*in));
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    out.resize(used);
    return out;
}

std::string Encoding::encode(std::wstring_view text, Unmappable how) const {
    if (!iso2022_)
        return encodeBase(text, how);
    // Each run of Japanese characters between its own escape sequences, so
    // that it reads the same wherever it is put.
    std::string out;
    bool inRun = false;
    // Closes an open two-byte run with the escape back to single bytes.
    auto endRun = [&] {
        if (inRun)
            out += "\x1B(B";
        inRun = false;
    };
    for (wchar_t c : text) {
        // ASCII characters and escaped bytes are written by the base encoder, outside any run.
        if (c < 0x80 || isEscape(c)) {
            endRun();
            out += encodeBase(std::wstring_view(&c, 1), how);
            continue;
        }
        // Encoded with Question so that a character EUC-JP lacks comes out as one byte and fails
        // the test below; the caller's choice of replacement is then applied through
        // appendFallback.
        std::string one = encodeBase(std::wstring_view(&c, 1), Unmappable::Question);
        // Only a two-byte code with both bytes at least 0xA1 counts as a run character; a one-byte
        // result, a three-byte code or a lead byte below 0xA1 goes to the fallback.
        bool jis = one.size() == 2 && static_cast<unsigned char>(one[0]) >= 0xA1 &&
                   static_cast<unsigned char>(one[1]) >= 0xA1;
        if (!jis) {
            // Half-width katakana and JIS X 0212 have no place in ISO-2022-JP.
            endRun();
            appendFallback(out, c, how);
            continue;
        }
        // Consecutive run characters share one opening escape.
        if (!inRun)
            out += "\x1B$B";
        inRun = true;
        out += one;
    }
    // The text always ends outside a run.
    endRun();
    return out;
}

std::string Encoding::encodeBase(std::wstring_view text, Unmappable how) const {
    std::string out;
    out.reserve(text.size());
    if (utf8_) {
        for (wchar_t c : text) {
            if (isEscape(c))
                out.push_back(static_cast<char>(c & 0xFF));
            else if ((c >= 0xD800 && c <= 0xDFFF) || static_cast<unsigned>(c) > 0x10FFFF)
                appendFallback(out, c, how);
            else
                appendUtf8(out, static_cast<char32_t>(c));
        }
        return out;
    }
    iconv_t cd = handle(enc_);
    std::size_t i = 0;
    char buf[4096];
    while (i < text.size()) {
        wchar_t c = text[i];
        if (isEscape(c)) {
            out.push_back(static_cast<char>(c & 0xFF));
            ++i;
            continue;
        }
        // ASCII is copied directly only between runs; once a run has started, any ASCII inside it
        // goes through iconv as well.
        if (asciiTransparent_ && c < 0x80) {
            out.push_back(static_cast<char>(c));
            ++i;
            continue;
        }
        // Convert one run of ordinary characters.
        std::size_t j = i;
        // A run stops at the next escape or after 512 characters.
        while (j < text.size() && !isEscape(text[j]) && j - i < 512)
            ++j;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
        char* in = reinterpret_cast<char*>(const_cast<wchar_t*>(text.data() + i));
        std::size_t inLeft = (j - i) * sizeof(wchar_t);
        while (inLeft > 0) {
            char* outPtr = buf;
            std::size_t outLeft = sizeof buf;
            std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
            // The output buffer is emptied into out after each call, so E2BIG only needs another
            // pass.
            out.append(buf, outPtr);
            if (r != static_cast<std::size_t>(-1))
                break;
            if (errno == E2BIG)
                continue;
            // A character the encoding cannot hold.
            appendFallback(out, *reinterpret_cast<wchar_t*>(in), how);
            in += sizeof(wchar_t);
            inLeft -= sizeof(wchar_t);
            // After a replaced character, the state is reset before the rest of the run is
            // converted.
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
        // Flush any shift state.
        char* outPtr = buf;
        std::size_t outLeft = sizeof buf;
        // Null input asks iconv to write the bytes that return a stateful encoding to its initial
        // state.
        iconv(cd, nullptr, nullptr, &outPtr, &outLeft);
        out.append(buf, outPtr);
        i = j;
    }
    return out;
}

std::size_t Encoding::findInvalid(std::string_view bytes, std::vector<std::size_t>* offsets,
                                  std::size_t limit) const {
    // Counts the bytes this encoding cannot decode, moving on one byte after each, as decode does.
    // offsets, when given, receives at most limit positions, while the count goes on past that
    // limit; chooseEncoding passes null and 0 to get only the count.
    std::size_t count = 0;
    auto note = [&](std::size_t at) {
        if (offsets && offsets->size() < limit)
            offsets->push_back(at);
        ++count;
    };
    if (utf8_) {
        auto base = reinterpret_cast<const unsigned char*>(bytes.data());
        auto p = base, end = base + bytes.size();
        while (p < end) {
            if (*p < 0x80) {
                ++p;
                continue;
            }
            char32_t c;
            std::size_t n = utf8Sequence(p, end, &c);
            if (n == 0) {
                note(static_cast<std::size_t>(p - base));
                ++p;
            } else {
                p += n;
            }
        }
        return count;
    }
    iconv_t cd = handle(dec_);
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* in = const_cast<char*>(bytes.data());
    std::size_t inLeft = bytes.size();
    wchar_t buf[4096];
    while (inLeft > 0) {
        char* outPtr = reinterpret_cast<char*>(buf);
        std::size_t outLeft = sizeof buf;
        // The decoded characters are thrown away; only the points where iconv stops matter.
        std::size_t r = iconv(cd, &in, &inLeft, &outPtr, &outLeft);
        if (r != static_cast<std::size_t>(-1))
            break;
        if (errno == E2BIG)
            continue;
        note(static_cast<std::size_t>(in - bytes.data()));
        ++in;
        --inLeft;
        iconv(cd, nullptr, nullptr, nullptr, nullptr);
    }
    return count;
}

bool Encoding::roundTrips(std::string_view bytes) const {
    // Escapes come back as the bytes they stand for, so undecodable bytes alone do not spoil a
    // round trip; it fails when decoding and encoding map a code differently, or when a character
    // is written as ?.
    return encode(decode(bytes), Unmappable::Question) == bytes;
}

namespace {

/// "UTF-16LE" or "UTF-16BE" when the bytes are text in UTF-16 (a byte order
/// mark, or markup with every other byte zero); null otherwise.
const char* utf16Kind(std::string_view bytes) {
    // A byte order mark decides at once.
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFF\xFE")
        return "UTF-16LE";
    if (bytes.size() >= 2 && bytes.substr(0, 2) == "\xFE\xFF")
        return "UTF-16BE";
    // Without a mark: ASCII text in UTF-16 has a zero beside each character.
    std::size_t n = std::min<std::size_t>(bytes.size() & ~std::size_t(1), 512);
    if (n < 8)
        return nullptr;
    std::size_t evenZero = 0, oddZero = 0;
    for (std::size_t i = 0; i < n; i += 2) {
        evenZero += bytes[i] == '\0';
        oddZero += bytes[i + 1] == '\0';
    }
    std::size_t pairs = n / 2;
    if (oddZero * 10 >= pairs * 9 && evenZero * 10 < pairs)
        return "UTF-16LE";
    if (evenZero * 10 >= pairs * 9 && oddZero * 10 < pairs)
        return "UTF-16BE";
    return nullptr;
}

}  // namespace

EncodingChoice chooseEncoding(std::string_view bytes, const std::vector<std::string>& declared) {
    EncodingChoice choice;
    // A UTF-8 byte order mark overrides any declaration.
    if (bytes.size() >= 3 && bytes.substr(0, 3) == "\xEF\xBB\xBF") {
        choice.encoding = Encoding::utf8();
        return choice;
    }
    // refused is set but the choice goes on, so an encoding is still chosen alongside the refusal.
    if (const char* utf16 = utf16Kind(bytes)) {
        // Markup is found by its ASCII bytes, which UTF-16 does not have:
        // such a page would be taken apart at random places.
        choice.refused = std::string("the page is ") + utf16 +
                         ", which cannot be edited here: save it as UTF-8 (or Shift_JIS, EUC-JP) first";
    }

    auto utf8 = Encoding::utf8();
    // Whether the whole page is valid UTF-8; used both to overrule declarations and when no
    // declaration is usable.
    bool validUtf8 = utf8->findInvalid(bytes, nullptr, 0) == 0;
    auto refine = [&](std::unique_ptr<Encoding> e) {
        // CP932 reads a few codes two ways; when the page does not survive a
        // round trip through it but does through strict Shift_JIS, use that.
        if (e->name() == "Shift_JIS" && !allAscii(bytes) && !e->roundTrips(bytes)) {
            // When make gives null, or the strict table also fails the round trip, the CP932
            // reading is kept.
            auto strict = Encoding::make("Shift_JIS", "SHIFT_JIS");
            if (strict && strict->roundTrips(bytes))
                return strict;
        }
        if (e->name() == "EUC-JP" && e->findInvalid(bytes, nullptr, 0) > 0) {
            auto ms = Encoding::make("EUC-JP", "EUC-JP-MS");
            // Taken only when it leaves fewer invalid bytes than plain EUC-JP.
            if (ms && ms->findInvalid(bytes, nullptr, 0) < e->findInvalid(bytes, nullptr, 0))
                return ms;
        }
        return e;
    };

    // Declarations are tried in order; the first one that yields an encoding decides, and unusable
    // ones only add notes.
    for (const std::string& name : declared) {
        auto e = Encoding::byName(name);
        if (!e) {
            choice.notes.push_back("unknown or unsupported encoding \"" + name + "\" declared");
            continue;
        }
        if (e->isShifted() && !allAscii(bytes)) {
            // ISO-2022-JP is 7-bit: the declaration is wrong.
            choice.notes.push_back("the page declares ISO-2022-JP but has 8-bit bytes: not read as ISO-2022-JP");
            continue;
        }
        // A declaration is overruled only when the bytes are valid UTF-8, contain non-ASCII bytes,
        // and do not decode under the declared encoding.
        if (!e->isUtf8() && validUtf8 && !allAscii(bytes) && e->findInvalid(bytes, nullptr, 0) > 0) {
            choice.notes.push_back("the page declares " + e->name() + " but its bytes are UTF-8: read as UTF-8");
            choice.encoding = std::move(utf8);
            return choice;
        }
        choice.encoding = refine(std::move(e));
        return choice;
    }
    if (validUtf8) {
        choice.encoding = std::move(utf8);
        return choice;
    }
    // No declaration and not UTF-8: the Japanese encoding whose reading
    // leaves the fewest bytes undecoded.
    std::unique_ptr<Encoding> best = std::move(utf8);
    std::size_t bestBad = best->findInvalid(bytes, nullptr, 0);
    for (const char* name : {"Shift_JIS", "EUC-JP"}) {
        auto e = Encoding::byName(name);
        if (!e)
            continue;
        std::size_t bad = e->findInvalid(bytes, nullptr, 0);
        if (bad < bestBad) {
            bestBad = bad;
            best = std::move(e);
        }
    }
    choice.encoding = refine(std::move(best));
    return choice;
}

}  // namespace host
