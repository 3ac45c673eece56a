#pragma once
// CString: the text type of dialog pages, a wide string with the members
// pages use. It converts implicitly to `const wchar_t*` (for the classic
// calls) and to `const std::wstring&` (for the document model).

#include <compare>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

class CString {
public:
    CString() = default;
    CString(const wchar_t* s) : s_(s ? s : L"") {}
    CString(const wchar_t* s, int length) : s_(s ? std::wstring(s, length < 0 ? 0 : length) : std::wstring()) {}
    CString(const std::wstring& s) : s_(s) {}
    CString(std::wstring&& s) : s_(std::move(s)) {}
    CString(std::wstring_view s) : s_(s) {}
    explicit CString(wchar_t c, int repeat = 1) : s_(repeat > 0 ? repeat : 0, c) {}
    /// From UTF-8 (invalid bytes become U+FFFD).
    static CString fromUtf8(std::string_view utf8);
    std::string toUtf8() const;

    // Length and characters.
    int GetLength() const { return static_cast<int>(s_.size()); }
    bool IsEmpty() const { return s_.empty(); }
    void Empty() { s_.clear(); }
    /// The character at index; L'\0' outside the text.
    wchar_t GetAt(int index) const;
    void SetAt(int index, wchar_t c);
    wchar_t operator[](int index) const { return GetAt(index); }

    // Views.
    operator const wchar_t*() const { return s_.c_str(); }
    operator const std::wstring&() const { return s_; }
    const wchar_t* GetString() const { return s_.c_str(); }
    const std::wstring& str() const { return s_; }

    // Assignment and concatenation.
    CString& operator=(const wchar_t* s) { s_ = s ? s : L""; return *this; }
    CString& operator=(const std::wstring& s) { s_ = s; return *this; }
    CString& operator=(wchar_t c) { s_.assign(1, c); return *this; }
    CString& operator+=(const CString& s) { s_ += s.s_; return *this; }
    CString& operator+=(const wchar_t* s) { if (s) s_ += s; return *this; }
    CString& operator+=(wchar_t c) { s_ += c; return *this; }
    void Append(const wchar_t* s) { *this += s; }
    void AppendChar(wchar_t c) { s_ += c; }

    friend CString operator+(const CString& a, const CString& b) { return CString(a.s_ + b.s_); }
    friend CString operator+(const CString& a, const wchar_t* b) { return CString(a.s_ + (b ? b : L"")); }
    friend CString operator+(const wchar_t* a, const CString& b) { return CString((a ? a : L"") + b.s_); }
    friend CString operator+(const CString& a, wchar_t b) { return CString(a.s_ + b); }
    friend CString operator+(wchar_t a, const CString& b) { return CString(std::wstring(1, a) + b.s_); }

    // Comparison. Compare is by character code; the NoCase forms fold case
    // (ASCII, Latin-1, full-width Latin, Greek and Cyrillic).
    int Compare(const wchar_t* s) const;
    int CompareNoCase(const wchar_t* s) const;
    int Collate(const wchar_t* s) const { return Compare(s); }
    int CollateNoCase(const wchar_t* s) const { return CompareNoCase(s); }
    friend bool operator==(const CString& a, const CString& b) { return a.s_ == b.s_; }
    friend bool operator==(const CString& a, const wchar_t* b) { return a.s_ == (b ? b : L""); }
    friend std::strong_ordering operator<=>(const CString& a, const CString& b) { return a.s_ <=> b.s_; }
    friend std::strong_ordering operator<=>(const CString& a, const wchar_t* b) {
        return a.s_ <=> std::wstring_view(b ? b : L"");
    }

    // Parts. Counts and positions are clamped to the text.
    CString Left(int count) const;
    CString Right(int count) const;
    CString Mid(int first) const;
    CString Mid(int first, int count) const;
    CString SpanIncluding(const wchar_t* set) const;
    CString SpanExcluding(const wchar_t* set) const;
    /// The next token delimited by any of tokens, starting at start; start
    /// becomes -1 after the last token.
    CString Tokenize(const wchar_t* tokens, int& start) const;

    // Searching. -1 when not found.
    int Find(wchar_t c, int start = 0) const;
    int Find(const wchar_t* s, int start = 0) const;
    int ReverseFind(wchar_t c) const;
    int FindOneOf(const wchar_t* set) const;

    // Changing in place; each returns *this (or a count) like the classic members.
    CString& Trim();
    CString& Trim(wchar_t c);
    CString& Trim(const wchar_t* set);
    CString& TrimLeft();
    CString& TrimLeft(wchar_t c);
    CString& TrimLeft(const wchar_t* set);
    CString& TrimRight();
    CString& TrimRight(wchar_t c);
    CString& TrimRight(const wchar_t* set);
    CString& MakeUpper();
    CString& MakeLower();
    CString& MakeReverse();
    int Replace(wchar_t from, wchar_t to);
    int Replace(const wchar_t* from, const wchar_t* to);
    int Remove(wchar_t c);
    int Insert(int index, wchar_t c);
    int Insert(int index, const wchar_t* s);
    int Delete(int index, int count = 1);
    void Truncate(int length);

    /// printf-style formatting on wide strings. %s and %c take wide text
    /// (CString, std::wstring, wchar_t*) or narrow UTF-8 text; arguments are
    /// matched by their own type, so a mismatch prints what was given
    /// instead of reading the wrong thing.
    template <class... Args>
    void Format(const wchar_t* format, const Args&... args) {
        s_ = formatArgs(format, {makeArg(args)...});
    }
    /// The same with the format taken from a string resource.
    template <class... Args>
    void Format(unsigned int formatId, const Args&... args) {
        CString f;
        f.LoadString(formatId);
        s_ = formatArgs(f.s_.c_str(), {makeArg(args)...});
    }
    template <class... Args>
    void AppendFormat(const wchar_t* format, const Args&... args) {
        s_ += formatArgs(format, {makeArg(args)...});
    }
    /// %1 ... %9 replaced by the texts given, in order ("%1 から %2 まで").
    template <class... Args>
    void FormatMessage(const wchar_t* format, const Args&... args) {
        s_ = formatPositional(format, {textArg(args)...});
    }

    /// The text of string resource id; false (and empty) when there is none.
    bool LoadString(unsigned int id);

    /// A writable buffer of at least minLength characters; ReleaseBuffer
    /// ends the text at newLength, or at the first L'\0' when -1.
    wchar_t* GetBuffer(int minLength = 0);
    wchar_t* GetBufferSetLength(int length);
    void ReleaseBuffer(int newLength = -1);

    /// One argument of Format, kept by its own type.
    struct FormatArg {
        enum Kind { Int, UInt, Double, WText, Text, Pointer } kind;
        long long i = 0;
        unsigned long long u = 0;
        double d = 0;
        const wchar_t* w = nullptr;
        const char* n = nullptr;
        const void* p = nullptr;
    };

private:
    template <class T>
    static FormatArg makeArg(const T& v) {
        using D = std::decay_t<T>;
        FormatArg a{FormatArg::Int};
        if constexpr (std::is_same_v<D, CString>) {
            a.kind = FormatArg::WText, a.w = v.GetString();
        } else if constexpr (std::is_same_v<D, std::wstring>) {
            a.kind = FormatArg::WText, a.w = v.c_str();
        } else if constexpr (std::is_same_v<D, std::string>) {
            a.kind = FormatArg::Text, a.n = v.c_str();
        } else if constexpr (std::is_same_v<D, const wchar_t*> || std::is_same_v<D, wchar_t*>) {
            a.kind = FormatArg::WText, a.w = v;
        } else if constexpr (std::is_same_v<D, const char*> || std::is_same_v<D, char*>) {
            a.kind = FormatArg::Text, a.n = v;
        } else if constexpr (std::is_floating_point_v<D>) {
            a.kind = FormatArg::Double, a.d = static_cast<double>(v);
        } else if constexpr (std::is_enum_v<D>) {
            a.kind = FormatArg::Int, a.i = static_cast<long long>(v);
        } else if constexpr (std::is_integral_v<D> && std::is_signed_v<D>) {
            a.kind = FormatArg::Int, a.i = v;
        } else if constexpr (std::is_integral_v<D>) {
            a.kind = FormatArg::UInt, a.u = v;
        } else if constexpr (std::is_pointer_v<D>) {
            a.kind = FormatArg::Pointer, a.p = v;
        } else {
            static_assert(sizeof(D) == 0, "CString::Format: unsupported argument type");
        }
        return a;
    }
    // Arrays (string literals) decay to pointers.
    template <size_t N>
    static FormatArg makeArg(const wchar_t (&v)[N]) { return makeArg(static_cast<const wchar_t*>(v)); }
    template <size_t N>
    static FormatArg makeArg(const char (&v)[N]) { return makeArg(static_cast<const char*>(v)); }

    // Only texts convert implicitly to CString, so a number here fails to compile.
    static std::wstring textArg(const CString& s) { return s.s_; }
    static std::wstring formatArgs(const wchar_t* format, std::vector<FormatArg> args);
    static std::wstring formatPositional(const wchar_t* format, const std::vector<std::wstring>& args);

    std::wstring s_;
};

template <>
struct std::hash<CString> {
    size_t operator()(const CString& s) const noexcept { return std::hash<std::wstring>()(s.str()); }
};

namespace zel {
/// Folds one character to lower case the way CompareNoCase does.
wchar_t foldCase(wchar_t c);
/// Whether a and b are the same text but for case (as CompareNoCase folds it).
bool equalsNoCase(std::wstring_view a, std::wstring_view b);
/// UTF-8 of a wide text; values that are not characters become U+FFFD.
std::string toUtf8(std::wstring_view s);
std::wstring fromUtf8(std::string_view s);
}  // namespace zel
