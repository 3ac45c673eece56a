// CString: formatting by argument type, searching, parts and case folding.

#include <gtest/gtest.h>

#include "toolkit/CString.h"

// Each case builds its string in a lambda that is called at once, so the table holds finished
// results. Format reads every argument by its real type: a CString for %s, a std::wstring for %ls,
// a narrow UTF-8 string for %S, and a wide or narrow char for %c. In "%05.1f", 3.14159 becomes
// "003.1": one decimal, padded with zeros to five characters counting the point. 1LL << 40 is
// 1099511627776.
TEST(CString, FormatTakesEachArgumentByItsOwnType) {
    CString name = L"画像";
    std::wstring wide = L"wide";
    struct Case {
        CString got;
        const wchar_t* want;
    } cases[] = {
        {[&] { CString s; s.Format(L"%d から %d", 1, 9999); return s; }(), L"1 から 9999"},
        {[&] { CString s; s.Format(L"[%s|%ls|%S]", name, wide, "utf-8 ü"); return s; }(), L"[画像|wide|utf-8 ü]"},
        {[&] { CString s; s.Format(L"%05.1f %x %X %u", 3.14159, 255, 255u, 7u); return s; }(), L"003.1 ff FF 7"},
        {[&] { CString s; s.Format(L"%c%c", L'あ', 'b'); return s; }(), L"あb"},
        {[&] { CString s; s.Format(L"%-4d|%4s|%%", 7, L"ab"); return s; }(), L"7   |  ab|%"},
        {[&] { CString s; s.Format(L"%I64d %lld", 1LL << 40, -(1LL << 40)); return s; }(), L"1099511627776 -1099511627776"},
        // A mismatch prints what was given instead of reading garbage.
        {[&] { CString s; s.Format(L"%d/%s", L"text", 5); return s; }(), L"text/5"},
        {[&] { CString s; s.Format(L"%s and %s", L"one"); return s; }(), L"one and "},
        {[&] { CString s; s.FormatMessage(L"%2 then %1 (100%%)", CString(L"a"), L"b"); return s; }(), L"b then a (100%)"},
    };
    // The cases are only compared after all of them are built, so one bad case does not hide the
    // ones after it.
    for (const Case& c : cases)
        EXPECT_EQ(c.got, c.want);
}

TEST(CString, PartsAndSearchesStayInsideTheText) {
    CString s = L"  Hello, World  ";
    EXPECT_EQ(CString(s).Trim(), L"Hello, World");
    EXPECT_EQ(CString(s).TrimLeft(), L"Hello, World  ");
    EXPECT_EQ(CString(L"xxabxx").Trim(L'x'), L"ab");
    CString t = L"abcdef";
    EXPECT_EQ(t.Left(2), L"ab");
    EXPECT_EQ(t.Left(99), L"abcdef");
    EXPECT_EQ(t.Right(2), L"ef");
    EXPECT_EQ(t.Mid(4), L"ef");
    EXPECT_EQ(t.Mid(2, 2), L"cd");
    // A negative start is clamped to 0, so Mid(-3, 2) gives the first two characters. Lengths past
    // the end are cut, and a start past the end gives an empty string.
    EXPECT_EQ(t.Mid(-3, 2), L"ab");
    EXPECT_EQ(t.Mid(10), L"");
    EXPECT_EQ(t.Find(L'c'), 2);
    EXPECT_EQ(t.Find(L"de"), 3);
    EXPECT_EQ(t.Find(L"de", 4), -1);
    EXPECT_EQ(t.Find(L'a', 99), -1);
    EXPECT_EQ(CString(L"a.b.c").ReverseFind(L'.'), 3);
    // An index out of range gives L'\0' instead of failing.
    EXPECT_EQ(t.GetAt(99), L'\0');
    CString r = L"a-b-c";
    // Replace returns how many replacements it made. Each "-" is replaced once, even though the
    // new text "--" contains the pattern again.
    EXPECT_EQ(r.Replace(L"-", L"--"), 2);
    EXPECT_EQ(r, L"a--b--c");
    int at = 0;
    CString list = L"top,,middle,bottom";
    std::vector<CString> parts;
    // Tokenize skips the empty piece between ",,". After the last token it sets at to -1, and the
    // loop tests at before pushing, so the value returned by that final call is never kept.
    for (CString p = list.Tokenize(L",", at); at != -1; p = list.Tokenize(L",", at))
        parts.push_back(p);
    EXPECT_EQ(parts, (std::vector<CString>{L"top", L"middle", L"bottom"}));
}

// Case-blind comparison and MakeUpper/MakeLower also fold full-width Latin letters, as the Ｃ/ｃ
// pair shows.
TEST(CString, CaseFoldingCoversFullWidthLetters) {
    EXPECT_EQ(CString(L"ALIGN").CompareNoCase(L"align"), 0);
    EXPECT_EQ(CString(L"ＡＢＣ").CompareNoCase(L"ａｂｃ"), 0);
    EXPECT_LT(CString(L"abc").CompareNoCase(L"ABD"), 0);
    EXPECT_GT(CString(L"b").Compare(L"a"), 0);
    EXPECT_EQ(CString(L"Mixed Ｃase").MakeUpper(), L"MIXED ＣASE");
    EXPECT_EQ(CString(L"Mixed Ｃase").MakeLower(), L"mixed ｃase");
}

// fromUtf8 puts one replacement character in place of each byte that cannot be decoded. A cut-off
// two-byte sequence therefore gives two of them.
TEST(CString, Utf8RoundTripRepairsBadBytes) {
    EXPECT_EQ(CString::fromUtf8("日本語").toUtf8(), "日本語");
    EXPECT_EQ(CString::fromUtf8("a\xff" "b"), L"a\uFFFDb");
    EXPECT_EQ(CString::fromUtf8("\xe6\x97"), L"\uFFFD\uFFFD");
}
