/*
 * Checks the document-type tables and how one is picked. The data must load without errors, every
 * tag in every table must map to an HTML kind, and a DOCTYPE declaration string must map to one
 * table id. Mobile settings must override the declaration, and each table must answer tag,
 * attribute and value questions. The last test asks the same tables through HtmlDocUtil, which
 * takes numeric kinds instead of tag names. chooseDocType and HtmlDocUtil are given a null
 * document here, so only the settings, or the default, decide the type.
 */
#include <gtest/gtest.h>

#include "host/doctypes/DocTypeTable.h"
#include "host/doctypes/HtmlDocUtil.h"
#include "host/doctypes/KindNames.h"

using host::DocTypeId;

TEST(DocTypeData, ParsesWithoutErrors) {
    // Each load error becomes its own failure, so every error is reported instead of stopping at
    // the first.
    for (const auto& e : host::docTypeDataErrors())
        ADD_FAILURE() << e;
    EXPECT_EQ(host::docTypeTable(DocTypeId::Html401Transitional).displayName(), L"HTML 4.01 Transitional");
    EXPECT_TRUE(host::docTypeTable(DocTypeId::Xhtml11).isXml());
    EXPECT_FALSE(host::docTypeTable(DocTypeId::Html401Strict).isXml());
}

// A misspelt tag in the data would define nothing the pages ask for.
TEST(DocTypeData, EveryTableTagIsAKnownHtmlName) {
    // Walks every id from 0 up to MobileEzweb, so the check relies on the ids being contiguous
    // with MobileEzweb last; a type placed after it would go unchecked.
    for (int id = 0; id <= static_cast<int>(DocTypeId::MobileEzweb); ++id) {
        const auto& table = host::docTypeTable(static_cast<DocTypeId>(id));
        for (const auto& tag : table.tagNames()) {
            bool rubyContainer = tag == L"RBC" || tag == L"RTC";  // XHTML 1.1 only, no kind of their own
            // A name with no kind gets zero or less from htmlKindOf. The wide tag is copied
            // character by character into a narrow string only to print it on failure.
            EXPECT_TRUE(rubyContainer || host::htmlKindOf(tag) > 0) << std::string(tag.begin(), tag.end());
        }
        // Lower-case html and upper-case BODY both must pass, so definesTag must match names
        // regardless of case.
        EXPECT_TRUE(table.definesTag(L"html")) << id;
        EXPECT_TRUE(table.definesTag(L"BODY")) << id;
    }
}

TEST(DocTypeData, DeclarationChoosesTheTable) {
    struct Case {
        const wchar_t* doctype;
        DocTypeId id;
    } cases[] = {
        {L" HTML PUBLIC \"-//W3C//DTD HTML 4.01//EN\" \"http://www.w3.org/TR/html4/strict.dtd\"",
         DocTypeId::Html401Strict},
        {L" HTML PUBLIC \"-//W3C//DTD HTML 4.01 Transitional//EN\"", DocTypeId::Html401Transitional},
        {L" html public \"-//w3c//dtd html 4.01 frameset//en\"", DocTypeId::Html401Frameset},
        {L" HTML PUBLIC \"-//W3C//DTD HTML 4.0//EN\"", DocTypeId::Html401Strict},
        {L" html PUBLIC \"-//W3C//DTD XHTML 1.0 Strict//EN\" \"x\"", DocTypeId::Xhtml10Strict},
        {L" html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\"", DocTypeId::Xhtml10Transitional},
        {L" html PUBLIC \"-//W3C//DTD XHTML 1.0 Frameset//EN\"", DocTypeId::Xhtml10Frameset},
        {L" html PUBLIC \"-//W3C//DTD XHTML 1.1//EN\"", DocTypeId::Xhtml11},
        {L" html PUBLIC \"-//W3C//DTD XHTML Basic 1.0//EN\"", DocTypeId::MobileB},
        {L" HTML PUBLIC \"-//W3C//DTD Compact HTML 1.0 Draft//EN\"", DocTypeId::MobileA},
        {L" HTML PUBLIC \"-//W3C//DTD HTML 3.2 Final//EN\"", DocTypeId::Html401Transitional},
        {L" html", DocTypeId::Html401Transitional},
        {L"", DocTypeId::Html401Transitional},
    };
    for (const auto& c : cases)
        EXPECT_EQ(host::docTypeFromDeclaration(c.doctype), c.id) << std::wstring(c.doctype).size();
}

TEST(DocTypeData, MobileTargetsWinOverTheDeclaration) {
    host::HostSettings s;
    // Default settings and no settings at all both give Transitional, since with a null document
    // there is no declaration to read.
    EXPECT_EQ(host::chooseDocType(nullptr, &s), DocTypeId::Html401Transitional);
    EXPECT_EQ(host::chooseDocType(nullptr, nullptr), DocTypeId::Html401Transitional);
    s.ezweb = true;
    EXPECT_EQ(host::chooseDocType(nullptr, &s), DocTypeId::MobileEzweb);
    s.targetMode = host::TargetMode::B;
    // Mode B wins while ezweb is still set, so an explicit A or B target mode ranks above the
    // ezweb flag.
    EXPECT_EQ(host::chooseDocType(nullptr, &s), DocTypeId::MobileB);
    s.targetMode = host::TargetMode::A;
    EXPECT_EQ(host::chooseDocType(nullptr, &s), DocTypeId::MobileA);
    s.ezweb = false;
    s.targetMode = host::TargetMode::C;  // smartphones read the DOCTYPE
    // With ezweb cleared, mode C leaves the choice to the declaration, which for a null document
    // is the Transitional default.
    EXPECT_EQ(host::chooseDocType(nullptr, &s), DocTypeId::Html401Transitional);
}

// What each document type says, one row per question.
TEST(DocTypeData, Definitions) {
    // Selects which of definesTag, definesAttr or definesValue a row calls; fields a query does
    // not use stay null.
    enum Ask { Tag, Attr, Value };
    struct Case {
        DocTypeId id;
        Ask ask;
        const wchar_t* tag;
        const wchar_t* attr;
        const wchar_t* value;
        bool expected;
    } cases[] = {
        // Tags of the loose types only.
        {DocTypeId::Html401Strict, Tag, L"FONT", nullptr, nullptr, false},
        {DocTypeId::Html401Transitional, Tag, L"font", nullptr, nullptr, true},
        {DocTypeId::Html401Strict, Tag, L"IFRAME", nullptr, nullptr, false},
        {DocTypeId::Html401Transitional, Tag, L"IFRAME", nullptr, nullptr, true},
        {DocTypeId::Html401Transitional, Tag, L"FRAMESET", nullptr, nullptr, false},
        {DocTypeId::Html401Frameset, Tag, L"FRAMESET", nullptr, nullptr, true},
        {DocTypeId::Xhtml10Frameset, Tag, L"FRAME", nullptr, nullptr, true},
        {DocTypeId::Xhtml11, Tag, L"CENTER", nullptr, nullptr, false},
        // Browser extensions in loose pages only; ruby native in XHTML 1.1.
        {DocTypeId::Html401Transitional, Tag, L"MARQUEE", nullptr, nullptr, true},
        {DocTypeId::Html401Strict, Tag, L"MARQUEE", nullptr, nullptr, false},
        {DocTypeId::Xhtml10Strict, Tag, L"EMBED", nullptr, nullptr, false},
        {DocTypeId::Xhtml11, Tag, L"RUBY", nullptr, nullptr, true},
        {DocTypeId::Xhtml11, Tag, L"RT", nullptr, nullptr, true},
        // Attributes.
        {DocTypeId::Html401Strict, Attr, L"A", L"TARGET", nullptr, false},
        {DocTypeId::Html401Transitional, Attr, L"a", L"target", nullptr, true},
        {DocTypeId::Html401Strict, Attr, L"A", L"NAME", nullptr, true},
        {DocTypeId::Xhtml11, Attr, L"A", L"NAME", nullptr, false},
        {DocTypeId::Xhtml11, Attr, L"P", L"LANG", nullptr, false},
        {DocTypeId::Xhtml11, Attr, L"P", L"xml:lang", nullptr, true},
        {DocTypeId::Xhtml10Strict, Attr, L"P", L"LANG", nullptr, true},
        {DocTypeId::Xhtml10Strict, Attr, L"P", L"XML:LANG", nullptr, true},
        {DocTypeId::Html401Strict, Attr, L"P", L"XML:LANG", nullptr, false},
        {DocTypeId::Xhtml10Transitional, Attr, L"HTML", L"xmlns", nullptr, true},
        {DocTypeId::Html401Transitional, Attr, L"IFRAME", L"allowtransparency", nullptr, true},
        {DocTypeId::Html401Strict, Attr, L"TD", L"BGCOLOR", nullptr, false},
        {DocTypeId::Html401Transitional, Attr, L"TD", L"BGCOLOR", nullptr, true},
        {DocTypeId::Html401Transitional, Attr, L"TD", L"ONCLICK", nullptr, true},
        {DocTypeId::Html401Transitional, Attr, L"NOPE", L"ID", nullptr, false},
        // Mobile targets.
        {DocTypeId::MobileA, Attr, L"INPUT", L"ISTYLE", nullptr, true},
        {DocTypeId::MobileB, Attr, L"INPUT", L"ISTYLE", nullptr, false},
        {DocTypeId::MobileB, Attr, L"A", L"DIRECTKEY", nullptr, true},
        {DocTypeId::MobileEzweb, Tag, L"BGSOUND", nullptr, nullptr, true},
        {DocTypeId::MobileA, Tag, L"BGSOUND", nullptr, nullptr, false},
        {DocTypeId::MobileA, Tag, L"TABLE", nullptr, nullptr, false},
        {DocTypeId::MobileEzweb, Attr, L"IMG", L"copyright", nullptr, true},
        // Values.
        {DocTypeId::Html401Strict, Value, L"INPUT", L"TYPE", L"Button", true},
        {DocTypeId::MobileA, Value, L"INPUT", L"TYPE", L"button", false},
        {DocTypeId::MobileA, Value, L"INPUT", L"TYPE", L"radio", true},
        {DocTypeId::Html401Transitional, Value, L"OL", L"TYPE", L"I", true},
        {DocTypeId::Html401Transitional, Value, L"UL", L"TYPE", L"1", false},
        {DocTypeId::Html401Transitional, Value, L"P", L"DIR", L"rtl", true},
        {DocTypeId::Html401Transitional, Value, L"P", L"DIR", L"up", false},
        {DocTypeId::Html401Transitional, Value, L"INPUT", L"NAME", L"anything", true},
        {DocTypeId::Html401Strict, Value, L"P", L"ALIGN", L"left", false},
        {DocTypeId::MobileA, Value, L"MARQUEE", L"DIRECTION", L"up", false},
    };
    for (const auto& c : cases) {
        const auto& t = host::docTypeTable(c.id);
        // The chained conditional picks the query for each row; tag is always set, while attr is
        // null on Tag rows, so the message prints a dash for it.
        bool got = c.ask == Tag ? t.definesTag(c.tag)
                   : c.ask == Attr ? t.definesAttr(c.tag, c.attr)
                                   : t.definesValue(c.tag, c.attr, c.value);
        EXPECT_EQ(got, c.expected) << "doctype " << static_cast<int>(c.id) << " tag "
                                   << std::string(c.tag, c.tag + wcslen(c.tag)) << " attr "
                                   << (c.attr ? std::string(c.attr, c.attr + wcslen(c.attr)) : "-");
    }
}

// isBlockOnly is true for BODY of 4.01 Strict and BLOCKQUOTE of XHTML 1.1, but false for
// Transitional BODY and for DIV even in Strict.
TEST(DocTypeData, BlockOnlyContainersOfStrictTypes) {
    EXPECT_TRUE(host::docTypeTable(DocTypeId::Html401Strict).isBlockOnly(L"body"));
    EXPECT_TRUE(host::docTypeTable(DocTypeId::Xhtml11).isBlockOnly(L"BLOCKQUOTE"));
    EXPECT_FALSE(host::docTypeTable(DocTypeId::Html401Transitional).isBlockOnly(L"BODY"));
    EXPECT_FALSE(host::docTypeTable(DocTypeId::Html401Strict).isBlockOnly(L"DIV"));
}

TEST(DocTypeData, UtilityAnswersByKind) {
    host::HostSettings s;
    s.targetMode = host::TargetMode::A;
    // With a null document and target mode A, the settings alone pick the Mobile A table, whose
    // display name is checked first.
    host::HtmlDocUtil util(nullptr, &s);
    EXPECT_EQ(util.getDocTypeName(), L"Mobile A");
    EXPECT_TRUE(util.isTagDefined(50));
    EXPECT_FALSE(util.isTagDefined(83));       // TABLE
    EXPECT_TRUE(util.isTagDefined(117));       // JSP: gated by the JSP version, not here
    EXPECT_TRUE(util.isTagDefined(104));       // SSI
    // Kind 121 accepts any attribute name, even one no table lists.
    EXPECT_TRUE(util.isAttrDefined(121, L"ANYTHING"));
    EXPECT_FALSE(util.isTagDefined(170));      // an HTML tag none of our types has
    EXPECT_TRUE(util.isTagDefined(400));       // unknown tag: no opinion
    EXPECT_TRUE(util.isAttrDefined(50, L"istyle"));
    // An enumerated value missing from the Mobile A table is refused even though the attribute
    // itself is defined.
    EXPECT_FALSE(util.isAttrValueDefined(50, L"TYPE", L"file"));
    EXPECT_FALSE(util.isEzwebDocType());
}
