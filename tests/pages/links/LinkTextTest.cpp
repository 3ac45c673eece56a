// The address texts of the link pages: scheme prefixes, file and label,
// mail addresses and their URL encoding.

#include <gtest/gtest.h>

#include "pages/html/links/LinkText.h"
#include "platform/services/links/CZelUrlEncode.h"

using namespace Zelopp::links;

TEST(LinkText, SchemeRadiosRewriteThePrefix) {
    struct Case {
        const wchar_t* text;
        Scheme choice;
        const wchar_t* expected;
    } cases[] = {
        {L"http://example.com/a", kFtp, L"ftp://example.com/a"},
        {L"HTTP://example.com/a", kMailto, L"mailto:example.com/a"},
        {L"http://example.com/a", kOther, L"example.com/a"},
        {L"mailto:x@y.jp", kHttp, L"http://x@y.jp"},
        {L"tel:0123", kFile, L"file://0123"},
        {L"file:///home/a.html", kHttp, L"http:///home/a.html"},
        // A scheme the page does not offer stays, with the new prefix before it.
        {L"https://example.com", kFtp, L"ftp://https://example.com"},
        {L"page.html", kHttp, L"http://page.html"},
        {L"", kTel, L"tel:"},
        // The scheme without its slashes loses only the scheme.
        {L"http:page.html", kFtp, L"ftp://page.html"},
    };
    // Streaming c.text names the failing address, since every case runs in one test.
    for (const Case& c : cases)
        EXPECT_EQ(rewriteScheme(c.text, c.choice), c.expected) << c.text;
}

// schemeOf ignores case ("FILE:", "MailTo:"). The tel flag decides whether "tel:" counts, so
// "tel:1" is kTel only when tel is true. https, a bare page name, a drive path and the empty text
// all fall to kOther.
TEST(LinkText, SchemeChoiceOfAnAddress) {
    struct Case {
        const wchar_t* text;
        bool tel;
        Scheme expected;
    } cases[] = {
        {L"http://a", false, kHttp},  {L"FILE:///a", false, kFile}, {L"ftp://a", false, kFtp},
        {L"MailTo:a@b", false, kMailto}, {L"tel:1", true, kTel},     {L"tel:1", false, kOther},
        {L"https://a", false, kOther}, {L"page.html", false, kOther}, {L"", true, kOther},
        {L"c:/dir/a.html", false, kOther},
    };
    for (const Case& c : cases)
        EXPECT_EQ(schemeOf(c.text, c.tel), c.expected) << c.text;
}

TEST(LinkText, BarePrefixes) {
    for (const wchar_t* bare : {L"http://", L"FILE://", L"ftp://", L"mailto:", L"Tel:"})
        EXPECT_TRUE(isBarePrefix(bare)) << bare;
    for (const wchar_t* address : {L"http://a", L"", L"https://", L"http:/", L"mailto:a"})
        EXPECT_FALSE(isBarePrefix(address)) << address;
}

// splitLabel cuts at the "#", but a trailing "#" with no label stays in the file part
// ("page.html#"). That keeps the third check true: joinLabel must rebuild every address exactly.
TEST(LinkText, FileAndLabel) {
    struct Case {
        const wchar_t* address;
        const wchar_t* file;
        const wchar_t* label;
    } cases[] = {
        {L"page.html#sec", L"page.html", L"sec"},
        {L"page.html#", L"page.html#", L""},
        {L"page.html", L"page.html", L""},
        {L"#top", L"", L"top"},
        // The query belongs to the file: nothing of the address is lost.
        {L"list.jsp?id=3#item", L"list.jsp?id=3", L"item"},
    };
    for (const Case& c : cases) {
        FileAndLabel parts = splitLabel(c.address);
        EXPECT_EQ(parts.file, c.file) << c.address;
        EXPECT_EQ(parts.label, c.label) << c.address;
        EXPECT_EQ(joinLabel(parts.file, parts.label), c.address);
    }
}

// With flags 0 the subject and body are percent-encoded as UTF-8, two characters giving six
// escapes. The subject comes first and the body follows after "&amp;". Empty fields leave no
// header at all, and an address already carrying "MAILTO:" gets only one lower-case prefix.
TEST(LinkText, MailAddresses) {
    struct Case {
        const wchar_t *address, *subject, *body;
        const wchar_t* href;
    } cases[] = {
        {L"a@b.jp", L"", L"", L"mailto:a@b.jp"},
        {L"a@b.jp", L"件名", L"本文", L"mailto:a@b.jp?Subject=%E4%BB%B6%E5%90%8D&amp;body=%E6%9C%AC%E6%96%87"},
        {L"a@b.jp", L"", L"x&y", L"mailto:a@b.jp?body=x%26y"},
        {L"a@b.jp", L"\"quoted\" <tag>", L"", L"mailto:a@b.jp?Subject=%22quoted%22%20%3Ctag%3E"},
        {L"MAILTO:a@b.jp", L"s", L"", L"mailto:a@b.jp?Subject=s"},
        {L"", L"s", L"", L"mailto:?Subject=s"},
    };
    for (const Case& c : cases) {
        MailHref mail = makeMailHref(c.address, c.subject, c.body, 0);
        EXPECT_FALSE(mail.remove);
        EXPECT_EQ(mail.href, c.href) << c.address << " " << c.subject;
    }
    // All three fields empty sets remove, so the HREF goes instead of becoming a bare "mailto:".
    EXPECT_TRUE(makeMailHref(L"", L"", L"", 0).remove);
    // With kKeepNonAscii the subject's characters are written as they are, not as escapes.
    EXPECT_EQ(makeMailHref(L"a@b.jp", L"件名", L"", CZelUrlEncode::kKeepNonAscii).href, L"mailto:a@b.jp?Subject=件名");

    // The checks show a preference, not a scan order: '?' wins over '#', and '#' over '%',
    // wherever they stand in the text. 0 means none of the three occurs.
    EXPECT_EQ(forbiddenMailCharacter(L"a%b#c?d"), L'?');
    EXPECT_EQ(forbiddenMailCharacter(L"a%b#c"), L'#');
    EXPECT_EQ(forbiddenMailCharacter(L"a%b"), L'%');
    EXPECT_EQ(forbiddenMailCharacter(L"a@b.jp"), 0);
}

// Editing a mail link writes only what the user changed: headers the page
// does not show and the encoding of untouched fields stay as written.
TEST(LinkText, MailLinksKeepWhatWasNotChanged) {
    // The bool of each MailField marks it as changed. Fields left false keep their written bytes,
    // even when the decoded text is garbled, as in the first case.
    struct Case {
        const wchar_t* href;
        MailField address, subject, body;
        const wchar_t* expected;  ///< null: HREF goes
    } cases[] = {
        {L"mailto:a@b.jp?Subject=%82%A0&amp;cc=c@d.jp", {L"x@y.jp", true}, {L"(garbled)", false}, {L"", false},
         L"mailto:x@y.jp?Subject=%82%A0&amp;cc=c@d.jp"},
        {L"mailto:a@b.jp?cc=c@d.jp&bcc=e@f.jp", {L"a@b.jp", false}, {L"hi there", true}, {L"", false},
         L"mailto:a@b.jp?cc=c@d.jp&bcc=e@f.jp&Subject=hi%20there"},
        {L"mailto:a@b.jp?subject=old&amp;body=b", {L"a@b.jp", false}, {L"new", true}, {L"", true},
         L"mailto:a@b.jp?subject=new"},
        {L"mailto:a@b.jp?cc=c@d.jp", {L"", true}, {L"", false}, {L"", false}, L"mailto:?cc=c@d.jp"},
        {L"mailto:a@b.jp?Subject=s", {L"", true}, {L"", true}, {L"", false}, nullptr},
        {L"http://example.com/", {L"a@b.jp", true}, {L"s", true}, {L"", false}, L"mailto:a@b.jp?Subject=s"},
    };
    // The second case shows a changed subject appended after the kept cc and bcc with "&". The
    // third shows a changed subject replacing the lower-case "subject" in place, and a changed
    // empty body dropping body with its separator. When address and subject are both emptied and
    // nothing else is left, remove is set. A non-mailto HREF is replaced whole.
    for (const Case& c : cases) {
        MailHref mail = editMailHref(c.href, c.address, c.subject, c.body, 0);
        // remove must be set exactly when the case expects null; the href is compared only when it
        // stays.
        EXPECT_EQ(mail.remove, c.expected == nullptr) << c.href;
        if (c.expected)
            EXPECT_EQ(mail.href, c.expected) << c.href;
    }
}

// Encoding then decoding with flags 0 must give every text back, including "%" itself, CR LF and a
// character outside the basic plane.
TEST(UrlEncoding, DecodingUndoesEncoding) {
    for (const wchar_t* text : {L"plain", L"a b&c=d", L"日本語 テキスト", L"100%", L"𝄞 clef", L"line\r\nbreak"})
        EXPECT_EQ(CZelUrlEncode::decodeUrl(CZelUrlEncode::encodeUrl(text, 0), 0), text) << text;
    // Escapes that make no character stay as written.
    for (const wchar_t* text : {L"100%", L"%zz", L"%E3%81", L"%FF", L"%"})
        EXPECT_EQ(CZelUrlEncode::decodeUrl(text, 0), text) << text;
    // Lower-case hex digits are accepted, three escapes make one character, and %20 makes a space.
    EXPECT_EQ(CZelUrlEncode::decodeUrl(L"%e3%81%82%20x", 0), L"あ x");
}
