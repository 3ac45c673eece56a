/*
 * Implements CString's members over a std::wstring, together with zel's case folding and UTF-8
 * conversion. CompareNoCase, MakeLower and equalsNoCase all fold through foldCase, and MakeUpper
 * uses its mirror upperCase, so they agree on which letters have case. The part, search and edit
 * members clamp or reject positions outside the text instead of throwing. Format builds a
 * FormatArg per argument in the header; formatArgs walks the format, rebuilds each directive and
 * prints the matching argument by its own kind through swprintf. FormatMessage uses the simpler
 * formatPositional.
 */
#include "toolkit/CString.h"

#include <algorithm>
#include <cwchar>

#include "resources/Resources.h"

namespace zel {

// Maps each upper-case letter to lower case by a fixed offset within its block; e.g. 0xC4 becomes
// 0xE4 and 0x401 becomes 0x451. The code points excluded inside a range, and every character
// outside the ranges, are returned unchanged.
wchar_t foldCase(wchar_t c) {
    if (c < 0x80)
        return (c >= L'A' && c <= L'Z') ? c + 0x20 : c;
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7)
        return c + 0x20;
    if (c >= 0xFF21 && c <= 0xFF3A)  // full-width Latin capitals
        return c + 0x20;
    if (c >= 0x391 && c <= 0x3A9 && c != 0x3A2)
        return c + 0x20;
    if (c >= 0x410 && c <= 0x42F)
        return c + 0x20;
    // This block's lower-case letters sit 0x50 above it rather than 0x20, so it needs its own
    // offset.
    if (c >= 0x400 && c <= 0x40F)
        return c + 0x50;
    return c;
}

// Folding maps one character to one character, so texts of different lengths can never match and
// are rejected before the loop.
bool equalsNoCase(std::wstring_view a, std::wstring_view b) {
    if (a.size() != b.size())
        return false;
    for (std::size_t i = 0; i < a.size(); ++i)
        if (foldCase(a[i]) != foldCase(b[i]))
            return false;
    return true;
}

// Mirror of foldCase over the matching lower-case ranges, used by MakeUpper; e.g. 0xE4 becomes
// 0xC4 and 0x451 becomes 0x401.
static wchar_t upperCase(wchar_t c) {
    if (c < 0x80)
        return (c >= L'a' && c <= L'z') ? c - 0x20 : c;
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7)
        return c - 0x20;
    if (c >= 0xFF41 && c <= 0xFF5A)
        return c - 0x20;
    if (c >= 0x3B1 && c <= 0x3C9 && c != 0x3C2)
        return c - 0x20;
    if (c >= 0x430 && c <= 0x44F)
        return c - 0x20;
    if (c >= 0x450 && c <= 0x45F)
        return c - 0x50;
    return c;
}

// Encodes each wchar_t on its own as one to four bytes. Values above 0x10FFFF and surrogate values
// become U+FFFD, so with a 16-bit wchar_t a surrogate pair comes out as two U+FFFD. The reserve is
// only a lower bound, since non-ASCII characters take more than one byte.
std::string toUtf8(std::wstring_view s) {
    std::string out;
    out.reserve(s.size());
    for (wchar_t wc : s) {
        auto c = static_cast<std::uint32_t>(wc);
        if (c > 0x10FFFF || (c >= 0xD800 && c <= 0xDFFF))
            c = 0xFFFD;
        if (c < 0x80) {
            out += static_cast<char>(c);
        } else if (c < 0x800) {
            out += static_cast<char>(0xC0 | (c >> 6));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            out += static_cast<char>(0xE0 | (c >> 12));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        } else {
            out += static_cast<char>(0xF0 | (c >> 18));
            out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
            out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
            out += static_cast<char>(0x80 | (c & 0x3F));
        }
    }
    return out;
}

std::wstring fromUtf8(std::string_view in) {
    std::wstring out;
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();) {
        auto c = static_cast<unsigned char>(in[i]);
        // The lead byte gives the count of continuation bytes: 110xxxxx one, 1110xxxx two,
        // 11110xxx three. A stray continuation byte or any other lead gives -1.
        int extra = c < 0x80 ? 0 : (c >> 5) == 6 ? 1 : (c >> 4) == 14 ? 2 : (c >> 3) == 30 ? 3 : -1;
        // Rejects unknown leads and sequences cut off by the end of input; the extra == 0 term
        // keeps a one-byte character from ever failing here. E.g. with three bytes left and a lead
        // asking for three more, i + 3 equals the size and the lead becomes U+FFFD.
        if (extra < 0 || i + extra >= in.size() + (extra == 0)) {
            out += L'\uFFFD';
            // Only the bad byte is consumed, so the bytes after it are decoded afresh as possible
            // starts of characters.
            ++i;
            continue;
        }
        // The mask keeps the payload bits of the lead: 0x1F, 0x0F or 0x07 for one, two or three
        // continuation bytes.
        std::uint32_t cp = extra == 0 ? c : c & (0x3F >> extra);
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            auto d = static_cast<unsigned char>(in[i + k]);
            if ((d >> 6) != 2) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (d & 0x3F);
        }
        // The smallest value each length may encode; anything lower is an overlong form, e.g. C0
        // 80 decodes to 0 and is replaced by U+FFFD. Surrogates and values past 0x10FFFF are
        // refused too.
        static const std::uint32_t minimum[] = {0, 0x80, 0x800, 0x10000};
        if (!ok || cp < minimum[extra] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            out += L'\uFFFD';
            ++i;
            continue;
        }
        out += static_cast<wchar_t>(cp);
        i += extra + 1;
    }
    return out;
}

}  // namespace zel

CString CString::fromUtf8(std::string_view utf8) { return CString(zel::fromUtf8(utf8)); }
std::string CString::toUtf8() const { return zel::toUtf8(s_); }

wchar_t CString::GetAt(int index) const {
    if (index < 0 || index >= GetLength())
        return L'\0';
    return s_[index];
}

// An index outside the text is ignored and the text stays unchanged.
void CString::SetAt(int index, wchar_t c) {
    if (index >= 0 && index < GetLength())
        s_[index] = c;
}

// A null pointer compares as the empty text, and std::wstring::compare's result is normalized to
// -1, 0 or 1.
int CString::Compare(const wchar_t* s) const {
    int r = s_.compare(s ? s : L"");
    return r < 0 ? -1 : r > 0 ? 1 : 0;
}

// The first differing folded character decides; when one text is a prefix of the other the shorter
// sorts first, e.g. "abc" against "ABCD" gives -1.
int CString::CompareNoCase(const wchar_t* s) const {
    std::wstring_view other(s ? s : L"");
    size_t n = std::min(s_.size(), other.size());
    for (size_t i = 0; i < n; ++i) {
        wchar_t a = zel::foldCase(s_[i]), b = zel::foldCase(other[i]);
        if (a != b)
            return a < b ? -1 : 1;
    }
    if (s_.size() == other.size())
        return 0;
    return s_.size() < other.size() ? -1 : 1;
}

// ---------------------------------------------------------------------------
// Parts and searching.

static int clampIndex(int i, int length) { return std::clamp(i, 0, length); }

// clampIndex pins counts into 0..length, so Left(-1) is empty and Left(99) is the whole text.
CString CString::Left(int count) const { return CString(s_.substr(0, clampIndex(count, GetLength()))); }

// Example: "hello".Right(3) takes n = 3 and starts at 5 - 3 = 2, giving "llo"; a count above the
// length takes the whole text.
CString CString::Right(int count) const {
    int n = clampIndex(count, GetLength());
    return CString(s_.substr(s_.size() - n));
}

CString CString::Mid(int first) const { return CString(s_.substr(clampIndex(first, GetLength()))); }

// The count is clamped to what remains after the clamped start: "hello".Mid(3, 10) gives f = 3, n
// = 2, so "lo".
CString CString::Mid(int first, int count) const {
    int f = clampIndex(first, GetLength());
    int n = clampIndex(count, GetLength() - f);
    return CString(s_.substr(f, n));
}

// The leading run of characters in set; with no character outside set find returns npos and substr
// keeps the whole text. A null set gives the empty text.
CString CString::SpanIncluding(const wchar_t* set) const {
    size_t n = s_.find_first_not_of(set ? set : L"");
    return CString(s_.substr(0, n));
}

// The text up to the first character of set; a null or empty set matches nothing, so the whole
// text comes back.
CString CString::SpanExcluding(const wchar_t* set) const {
    size_t n = s_.find_first_of(set ? set : L"");
    return CString(s_.substr(0, n));
}

// Leading delimiters are skipped, so empty tokens never come back, and start moves one past the
// delimiter that ends the token. Example with "a,,b" and ",": start 0 gives "a" and start 2, then
// "b" and start 4; the next call finds 4 past the end and sets -1 with an empty result. A null
// tokens makes the rest of the text one token.
CString CString::Tokenize(const wchar_t* tokens, int& start) const {
    if (start < 0 || start >= GetLength()) {
        start = -1;
        return CString();
    }
    std::wstring_view delims(tokens ? tokens : L"");
    size_t from = s_.find_first_not_of(delims, start);
    // Only delimiters remain, so a trailing run ends the walk without yielding an empty token.
    if (from == std::wstring::npos) {
        start = -1;
        return CString();
    }
    size_t to = s_.find_first_of(delims, from);
    if (to == std::wstring::npos)
        to = s_.size();
    start = static_cast<int>(to + (to < s_.size() ? 1 : 0));
    return CString(s_.substr(from, to - from));
}

static int position(size_t p) { return p == std::wstring::npos ? -1 : static_cast<int>(p); }

// start may equal the length, which simply finds nothing; a negative start or one past the length
// returns -1 before searching.
int CString::Find(wchar_t c, int start) const {
    if (start < 0 || start > GetLength())
        return -1;
    return position(s_.find(c, start));
}

// A null needle returns -1; an empty one is found at start, as std::wstring::find does.
int CString::Find(const wchar_t* s, int start) const {
    if (!s || start < 0 || start > GetLength())
        return -1;
    return position(s_.find(s, start));
}

int CString::ReverseFind(wchar_t c) const { return position(s_.rfind(c)); }

int CString::FindOneOf(const wchar_t* set) const { return position(s_.find_first_of(set ? set : L"")); }

// ---------------------------------------------------------------------------
// Changing in place.

static const wchar_t* kWhiteSpace = L" \t\r\n\v\f\u3000";

// Removes the leading run of characters in set; npos means every character is in set, so the whole
// text goes. The no-argument forms use kWhiteSpace, which adds U+3000 to the ASCII white space.
CString& CString::TrimLeft(const wchar_t* set) {
    size_t n = s_.find_first_not_of(set ? set : L"");
    s_.erase(0, n == std::wstring::npos ? s_.size() : n);
    return *this;
}

// find_last_not_of gives the last character to keep; npos means none is kept, and erase(0) clears
// the text.
CString& CString::TrimRight(const wchar_t* set) {
    size_t n = s_.find_last_not_of(set ? set : L"");
    s_.erase(n == std::wstring::npos ? 0 : n + 1);
    return *this;
}

CString& CString::Trim(const wchar_t* set) { return TrimRight(set).TrimLeft(set); }
CString& CString::Trim() { return Trim(kWhiteSpace); }
CString& CString::TrimLeft() { return TrimLeft(kWhiteSpace); }
CString& CString::TrimRight() { return TrimRight(kWhiteSpace); }

// A one-character, null-terminated array turns the character into a set for the set forms.
CString& CString::Trim(wchar_t c) {
    wchar_t set[2] = {c, 0};
    return Trim(set);
}

CString& CString::TrimLeft(wchar_t c) {
    wchar_t set[2] = {c, 0};
    return TrimLeft(set);
}

CString& CString::TrimRight(wchar_t c) {
    wchar_t set[2] = {c, 0};
    return TrimRight(set);
}

CString& CString::MakeUpper() {
    for (wchar_t& c : s_)
        c = zel::upperCase(c);
    return *this;
}

// Lowers with foldCase, so it changes the same letters CompareNoCase folds.
CString& CString::MakeLower() {
    for (wchar_t& c : s_)
        c = zel::foldCase(c);
    return *this;
}

CString& CString::MakeReverse() {
    std::reverse(s_.begin(), s_.end());
    return *this;
}

int CString::Replace(wchar_t from, wchar_t to) {
    int n = 0;
    for (wchar_t& c : s_)
        if (c == from)
            c = to, ++n;
    return n;
}

// An empty pattern returns 0 unchanged, since find would match it at every position without
// advancing. Matches are taken left to right without overlap, and the search resumes in the source
// after each match, so inserted text is never searched: "aaa" with "aa" to "b" gives "ba" and 1.
int CString::Replace(const wchar_t* from, const wchar_t* to) {
    std::wstring_view f(from ? from : L""), t(to ? to : L"");
    if (f.empty())
        return 0;
    int n = 0;
    std::wstring out;
    size_t at = 0;
    for (size_t p; (p = s_.find(f, at)) != std::wstring::npos; at = p + f.size(), ++n) {
        out.append(s_, at, p - at);
        out.append(t);
    }
    out.append(s_, at);
    s_ = std::move(out);
    return n;
}

// The count of removed characters is the change in length.
int CString::Remove(wchar_t c) {
    size_t before = s_.size();
    std::erase(s_, c);
    return static_cast<int>(before - s_.size());
}

// index is clamped, so a negative one inserts at the front and a large one appends; the new length
// is returned.
int CString::Insert(int index, wchar_t c) {
    s_.insert(s_.begin() + clampIndex(index, GetLength()), c);
    return GetLength();
}

int CString::Insert(int index, const wchar_t* s) {
    if (s)
        s_.insert(clampIndex(index, GetLength()), s);
    return GetLength();
}

// Nothing happens for an index outside the text or a count below 1; a count running past the end
// is cut at the end by erase.
int CString::Delete(int index, int count) {
    if (index >= 0 && index < GetLength() && count > 0)
        s_.erase(index, count);
    return GetLength();
}

// Only shortens; a negative length or one at or above the current length leaves the text as is.
void CString::Truncate(int length) {
    if (length >= 0 && length < GetLength())
        s_.resize(length);
}

// A missing resource leaves the text empty as well as returning false.
bool CString::LoadString(unsigned int id) {
    const wchar_t* text = zel::res::stringText(static_cast<int>(id));
    s_ = text ? text : L"";
    return text != nullptr;
}

// Grows only, filling with L'\0', so a smaller minLength keeps the old length; ReleaseBuffer
// afterwards cuts the text to what was written.
wchar_t* CString::GetBuffer(int minLength) {
    if (minLength > GetLength())
        s_.resize(minLength);
    return s_.data();
}

// A negative length is treated as 0.
wchar_t* CString::GetBufferSetLength(int length) {
    s_.resize(length < 0 ? 0 : length);
    return s_.data();
}

// min keeps the text from growing here. Example: GetBuffer(10) on "ab" gives length 10; after
// writing "xyz" and a terminator, ReleaseBuffer() measures 3 with wcslen and leaves "xyz".
void CString::ReleaseBuffer(int newLength) {
    if (newLength < 0)
        newLength = static_cast<int>(std::wcslen(s_.c_str()));
    s_.resize(std::min(newLength, GetLength()));
}

// ---------------------------------------------------------------------------
// Formatting.

namespace {

// The integer size named by a directive's length modifiers; Default is 32 bits and Long64 keeps
// the full 64-bit value.
enum class Width { Default, Char, Short, Long64 };

/// Prints one value with a printf directive ("%-8.3lld") rebuilt from its pieces.
template <class T>
std::wstring printOne(const std::wstring& directive, T value) {
    std::vector<wchar_t> buf(64);
    // swprintf returns a negative value when the output does not fit, so the buffer grows fourfold
    // from 64 characters; once a 4,194,304-character attempt also fails, the value prints as empty
    // text.
    for (;;) {
        int n = std::swprintf(buf.data(), buf.size(), directive.c_str(), value);
        if (n >= 0 && static_cast<size_t>(n) < buf.size())
            return std::wstring(buf.data(), n);
        if (buf.size() > (1u << 20))
            return std::wstring();
        buf.resize(buf.size() * 4);
    }
}

// Any kind read as a signed integer: doubles truncate toward zero, pointers give their address,
// and the text kinds give 0.
long long signedValue(const CString::FormatArg& a) {
    switch (a.kind) {
    case CString::FormatArg::Int: return a.i;
    case CString::FormatArg::UInt: return static_cast<long long>(a.u);
    case CString::FormatArg::Double: return static_cast<long long>(a.d);
    case CString::FormatArg::Pointer: return static_cast<long long>(reinterpret_cast<std::intptr_t>(a.p));
    default: return 0;
    }
}

// Null text prints as "(null)", narrow text is decoded as UTF-8, and non-text kinds give the empty
// text.
std::wstring textOf(const CString::FormatArg& a) {
    if (a.kind == CString::FormatArg::WText)
        return a.w ? a.w : L"(null)";
    if (a.kind == CString::FormatArg::Text)
        return a.n ? zel::fromUtf8(a.n) : L"(null)";
    return std::wstring();
}

bool isText(const CString::FormatArg& a) {
    return a.kind == CString::FormatArg::WText || a.kind == CString::FormatArg::Text;
}

}  // namespace

// Copies plain characters; at each '%' it rebuilds the directive from flags, width and precision,
// reads length modifiers into a Width, then prints the next argument by its own kind. take hands
// out arguments in order and returns null once they run out, so a directive without an argument
// prints nothing. Surplus arguments are ignored.
std::wstring CString::formatArgs(const wchar_t* format, std::vector<FormatArg> args) {
    std::wstring out;
    if (!format)
        return out;
    size_t next = 0;
    auto take = [&]() -> const FormatArg* { return next < args.size() ? &args[next++] : nullptr; };
    std::wstring_view f(format);
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] != L'%') {
            out += f[i];
            continue;
        }
        size_t start = i++;
        // "%%" emits one '%' and consumes no argument.
        if (i < f.size() && f[i] == L'%') {
            out += L'%';
            continue;
        }
        std::wstring directive = L"%";
        while (i < f.size() && std::wcschr(L"-+ #0", f[i]))
            directive += f[i++];
        // A '*' takes its value from the next argument, clamped to -10000..10000; literal digits
        // keep at most six and are capped at 10000. E.g. "%08.3f" rebuilds as "%0", "8", ".", "3"
        // and then gets 'f'.
        auto number = [&](bool allowStar) {
            if (allowStar && i < f.size() && f[i] == L'*') {
                ++i;
                const FormatArg* a = take();
                long long v = a ? std::clamp(signedValue(*a), -10000LL, 10000LL) : 0;
                directive += std::to_wstring(v);
                return;
            }
            std::wstring digits;
            while (i < f.size() && f[i] >= L'0' && f[i] <= L'9')
                digits += f[i++];
            if (!digits.empty())
                directive += std::to_wstring(std::min(std::stol(digits.substr(0, 6)), 10000L));
        };
        number(true);
        if (i < f.size() && f[i] == L'.') {
            directive += f[i++];
            number(true);
        }
        Width width = Width::Default;
        // ll and I64, as well as j, z, I, t and q, select 64 bits; hh and h narrow to char and
        // short; I32, l, L and w change nothing. Several may follow each other.
        for (bool more = true; more && i < f.size();) {
            std::wstring_view rest = f.substr(i);
            if (rest.starts_with(L"I64") || rest.starts_with(L"ll")) {
                width = Width::Long64, i += rest[0] == L'I' ? 3 : 2;
            } else if (rest.starts_with(L"I32")) {
                i += 3;
            } else if (rest.starts_with(L"hh")) {
                width = Width::Char, i += 2;
            } else if (rest[0] == L'h') {
                width = Width::Short, ++i;
            } else if (std::wcschr(L"jzItq", rest[0])) {
                width = Width::Long64, ++i;
            } else if (std::wcschr(L"lLw", rest[0])) {
                ++i;  // long is 32 bits in the classic API; wide text is our default anyway
            } else {
                more = false;
            }
        }
        // A format ending inside a directive has its text from the '%' copied as is, e.g. "50%"
        // prints "50%".
        if (i >= f.size()) {
            out.append(f.substr(start));
            break;
        }
        wchar_t conv = f[i];
        switch (conv) {
        // Text arguments print as their text with no padding. The value is cut to the directive's
        // size and always printed through lld, so e.g. 4294967295u under %d prints -1.
        case L'd': case L'i': {
            const FormatArg* a = take();
            if (!a)
                break;
            if (isText(*a)) {
                out += textOf(*a);
                break;
            }
            long long v = signedValue(*a);
            if (width == Width::Default)
                v = static_cast<std::int32_t>(v);
            else if (width == Width::Short)
                v = static_cast<short>(v);
            else if (width == Width::Char)
                v = static_cast<signed char>(v);
            out += printOne(directive + L"lld", v);
            break;
        }
        case L'u': case L'o': case L'x': case L'X': {
            const FormatArg* a = take();
            if (!a)
                break;
            if (isText(*a)) {
                out += textOf(*a);
                break;
            }
            // A UInt takes its raw value, so numbers above the largest long long survive; by
            // default only the low 32 bits print, so -1 under %x gives ffffffff.
            auto v = static_cast<unsigned long long>(signedValue(*a));
            if (a->kind == FormatArg::UInt)
                v = a->u;
            if (width == Width::Default)
                v = static_cast<std::uint32_t>(v);
            else if (width == Width::Short)
                v = static_cast<unsigned short>(v);
            else if (width == Width::Char)
                v = static_cast<unsigned char>(v);
            out += printOne(directive + L"ll" + conv, v);
            break;
        }
        case L'c': case L'C': {
            const FormatArg* a = take();
            if (!a)
                break;
            if (isText(*a)) {
                out += textOf(*a);
                break;
            }
            // The character goes through %lc as a wint_t; a text argument prints whole instead of
            // one character.
            out += printOne(directive + L"lc", static_cast<wint_t>(signedValue(*a)));
            break;
        }
        case L's': case L'S': case L'Z': {
            const FormatArg* a = take();
            if (!a)
                break;
            // A number under %s prints in decimal through to_wstring, ignoring flags, width and
            // precision; text goes through %ls, so "%5s" with "ab" gives "   ab".
            if (!isText(*a)) {
                out += std::to_wstring(signedValue(*a));
                break;
            }
            std::wstring text = textOf(*a);
            out += printOne(directive + L"ls", text.c_str());
            break;
        }
        case L'e': case L'E': case L'f': case L'F': case L'g': case L'G': case L'a': case L'A': {
            const FormatArg* a = take();
            if (!a)
                break;
            if (isText(*a)) {
                out += textOf(*a);
                break;
            }
            // UInt converts from its own field, so large unsigned values keep their magnitude
            // instead of passing through long long.
            double v = a->kind == FormatArg::Double ? a->d
                       : a->kind == FormatArg::UInt ? static_cast<double>(a->u)
                                                    : static_cast<double>(signedValue(*a));
            out += printOne(directive + conv, v);
            break;
        }
        case L'p': {
            const FormatArg* a = take();
            // Any argument that is not a pointer prints as a null pointer.
            if (a)
                out += printOne(directive + L"p", a->kind == FormatArg::Pointer ? a->p : nullptr);
            break;
        }
        // Takes no argument, so the directives after it still get theirs.
        case L'n':
            break;  // never writes through an argument
        // An unknown conversion character copies the directive from '%' through that character
        // literally and consumes no argument, though a '*' in it has already taken one.
        default:
            out.append(f.substr(start, i - start + 1));
            break;
        }
    }
    return out;
}

// Replaces %1 to %9 with args[0] to args[8]. A number without a matching argument drops the
// marker, "%%" gives '%', and any other '%' is kept. Only one digit is read, so "%10" is the first
// argument followed by '0'. E.g. "%2-%1" with "a" and "b" gives "b-a".
std::wstring CString::formatPositional(const wchar_t* format, const std::vector<std::wstring>& args) {
    std::wstring out;
    if (!format)
        return out;
    std::wstring_view f(format);
    for (size_t i = 0; i < f.size(); ++i) {
        if (f[i] == L'%' && i + 1 < f.size()) {
            wchar_t c = f[i + 1];
            if (c >= L'1' && c <= L'9') {
                size_t n = c - L'1';
                if (n < args.size())
                    out += args[n];
                ++i;
                continue;
            }
            if (c == L'%') {
                out += L'%';
                ++i;
                continue;
            }
        }
        out += f[i];
    }
    return out;
}
