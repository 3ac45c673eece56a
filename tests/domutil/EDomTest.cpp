/*
 * Exercises the eDom helpers on pages loaded through the Page fixture. It covers attribute
 * writers, reading and rewriting the attribute list, replacing text and CDATA, searching and
 * editing the tree, the dynamic mark, collecting colours, and the source of a new element. Writers
 * return true only when they altered the page. Most tests confirm this through page.unchanged()
 * and by comparing page.save() with the loaded text, so a writer that rewrites identical content
 * shows up as a change. Table-driven tests load a fresh Page for each case, so edits never carry
 * over between cases.
 */
#include <gtest/gtest.h>

#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "tests/domutil/PageFixture.h"

namespace eDom = Zelopp::eDom;
using zeltest::Page;
using zeltest::replaced;

namespace {

// Input t starts with name who, value me and a bare checked. Input e has an empty NAME, which
// NullAttrOnEmptyValueIsNoChange depends on.
const char kForm[] =
    "<html><body>\n"
    "<form id=f action=\"go.jsp\" method=post>\n"
    "<p><input id=t type=text name=\"who\" value='me' checked>\n"
    "<input id=e type=text NAME=\"\">\n"
    "</form>\n"
    "</body></html>\n";

}  // namespace

// Writers that find the element already as asked leave the page as it was
// and say so; the others report the change.
TEST(eDomWriters, ChangedOnlyWhenDifferent) {
    using Op = bool (*)(Element*);
    // Each row pairs a writer call with its expected return and the state of one attribute
    // afterwards. Names are written in mixed case on purpose, so writers and lookups must match
    // attribute names regardless of case.
    struct Case {
        const char* name;
        Op op;
        bool changes;
        const wchar_t* attr;   // checked afterwards
        const wchar_t* value;  // expected value (null: absent)
    } cases[] = {
        {"set same value", [](Element* e) { return eDom::SetAttrValue(e, L"NAME", L"who"); }, false, L"name", L"who"},
        {"set other value", [](Element* e) { return eDom::SetAttrValue(e, L"name", L"you"); }, true, L"NAME", L"you"},
        {"set empty value", [](Element* e) { return eDom::SetAttrValue(e, L"VALUE", L""); }, true, L"VALUE", L""},
        {"set-or-remove same", [](Element* e) { return eDom::SetOrRemoveAttr(e, L"value", L"me"); }, false, L"value", L"me"},
        {"set-or-remove empty", [](Element* e) { return eDom::SetOrRemoveAttr(e, L"VALUE", L""); }, true, L"VALUE", nullptr},
        {"set-or-remove absent empty", [](Element* e) { return eDom::SetOrRemoveAttr(e, L"SIZE", L""); }, false, L"SIZE", nullptr},
        {"remove absent", [](Element* e) { return eDom::RemoveAttr(e, L"MAXLENGTH"); }, false, L"MAXLENGTH", nullptr},
        {"remove present", [](Element* e) { return eDom::RemoveAttr(e, L"Checked"); }, true, L"CHECKED", nullptr},
        {"bool already there", [](Element* e) { return eDom::SetBoolAttr(e, L"CHECKED"); }, false, L"CHECKED", L""},
        {"bool new", [](Element* e) { return eDom::SetBoolAttr(e, L"DISABLED"); }, true, L"DISABLED", L""},
        {"null attr new", [](Element* e) { return eDom::SetNullAttr(e, L"ALT"); }, true, L"ALT", L""},
        {"dynamic unset when not", [](Element* e) { return eDom::UnsetDynamic(e); }, false, L"ID", L"t"},
    };
    for (const auto& c : cases) {
        // A new page per case keeps one row's edit from becoming the next row's starting state.
        Page page(kForm);
        Element* input = page.byId(L"t");
        ASSERT_NE(input, nullptr);
        EXPECT_EQ(c.op(input), c.changes) << c.name;
        // The saved page is printed on failure so the exact text that changed can be seen.
        EXPECT_EQ(page.unchanged(), !c.changes) << c.name << "\n" << page.save();
        if (c.value)
            EXPECT_EQ(input->getAttribute(c.attr), c.value) << c.name;
        else
            EXPECT_EQ(input->getAttributeNode(c.attr), nullptr) << c.name;
    }
}

TEST(eDomWriters, NullAttrOnEmptyValueIsNoChange) {
    Page page(kForm);
    // Input e already has NAME with an empty value, so writing an empty-valued name finds nothing
    // to do, even though the name is given in lower case.
    EXPECT_FALSE(eDom::SetNullAttr(page.byId(L"e"), L"name"));
    EXPECT_TRUE(page.unchanged());
}

// XML syntax does not allow a bare attribute, so in a well-formed XHTML page SetBoolAttr stores a
// value equal to the lower-case name.
TEST(eDomWriters, BoolAttrInXhtmlIsWrittenWithItsName) {
    Page page(
        "<?xml version=\"1.0\"?>\n<!DOCTYPE html PUBLIC \"-//W3C//DTD XHTML 1.0 Transitional//EN\" "
        "\"http://www.w3.org/TR/xhtml1/DTD/xhtml1-transitional.dtd\">\n"
        "<html xmlns=\"http://www.w3.org/1999/xhtml\"><body><p><input id=\"c\" type=\"checkbox\" /></p></body></html>\n");
    // Guards that the fixture treated the page as XML; otherwise the test would be checking the
    // HTML path.
    ASSERT_TRUE(page.doc->isWellFormed());
    Element* c = page.byId(L"c");
    EXPECT_TRUE(eDom::SetBoolAttr(c, L"CHECKED"));
    Attr* a = c->getAttributeNode(L"checked");
    ASSERT_NE(a, nullptr);
    EXPECT_TRUE(a->hasValue());
    EXPECT_EQ(a->getValue(), L"checked");
}

TEST(eDomWriters, NullElementIsHarmless) {
    // With a null element, every writer returns false, and every reader returns an empty string or
    // null.
    EXPECT_FALSE(eDom::SetAttrValue(nullptr, L"A", L"b"));
    EXPECT_FALSE(eDom::SetBoolAttr(nullptr, L"A"));
    EXPECT_FALSE(eDom::ReplaceChildText(nullptr, L"x"));
    EXPECT_EQ(eDom::GetAttrValue(nullptr, L"A"), L"");
    EXPECT_EQ(eDom::GetParentElement(nullptr), nullptr);
}

TEST(eDomAttrs, ListsInOrderAndRewritesKeepingTheUntouchedPrefix) {
    Page page("<p><span id=s class=\"a\"  title='t' lang=ja>x</span></p>");
    Element* s = page.byId(L"s");
    // Pairs come back in source order: id, class, title, lang, so index 1 holds class's value.
    auto pairs = eDom::GetAllAttrNamesValues(s);
    ASSERT_EQ(pairs.size(), 4u);
    EXPECT_EQ(pairs[1].value, L"a");
    std::wstring name, value;
    ASSERT_TRUE(eDom::GetFirstAttr(name, value, s));
    EXPECT_EQ(value, L"s");

    // Writing back the very pairs that were read counts as no change, and the text, including its
    // odd spacing and quoting, is left alone.
    EXPECT_FALSE(eDom::SetAllAttrNamesValues(pairs, s));
    EXPECT_TRUE(page.unchanged());

    // Drop the last attribute: the first three keep their exact text.
    pairs.pop_back();
    EXPECT_TRUE(eDom::SetAllAttrNamesValues(pairs, s));
    EXPECT_NE(page.save().find("<span id=s class=\"a\"  title='t'"), std::string::npos) << page.save();
    EXPECT_EQ(s->getAttributeNode(L"LANG"), nullptr);

    // Reorder and add a name alone; an empty name is dropped.
    EXPECT_TRUE(eDom::SetAllAttrNamesValues({{L"title", L"t"}, {L"id", L"s"}, {L"", L"lost"}, {L"NOWRAP", L"", false}}, s));
    auto after = eDom::GetAllAttrNames(s);
    ASSERT_EQ(after.size(), 3u);
    EXPECT_TRUE(host::du::iequals(after[0], L"title"));
    EXPECT_TRUE(host::du::iequals(after[2], L"nowrap"));
    EXPECT_FALSE(s->getAttributeNode(L"NOWRAP")->hasValue());
}

TEST(eDomContent, ReplaceChildTextRoundTripsTheSourceForm) {
    Page page("<form><textarea id=t>a &amp; b</textarea><select><option id=o>x</option></select></form>");
    Element* t = page.byId(L"t");
    // getTextSource gives the text as written, with the entity undecoded, and ReplaceChildText
    // takes that same source form. Writing it back unchanged is therefore no change, and a new
    // value appears verbatim in the save.
    EXPECT_EQ(t->getTextSource(), L"a &amp; b");
    EXPECT_FALSE(eDom::ReplaceChildText(t, t->getTextSource()));
    EXPECT_TRUE(page.unchanged());

    EXPECT_TRUE(eDom::ReplaceChildText(t, L"c &amp; d"));
    EXPECT_EQ(page.save(), replaced(page.original, "a &amp; b", "c &amp; d"));
}

// A typed text can never end or open a tag: reloading the saved page finds
// the same elements, with the typed text as their text.
TEST(eDomContent, ReplaceChildTextCannotEndTheElement) {
    // Each typed text holds something that would end the element or open markup if it were written
    // out raw.
    struct Case {
        const char* tag;
        const wchar_t* typed;
    } cases[] = {
        {"textarea", L"x</textarea><script>alert(1)</script>"},
        {"option", L"a < b"},
        {"title", L"<!-- no"},
        {"option", L"</option></select><select>"},
    };
    for (const auto& c : cases) {
        std::string tag = c.tag;
        // All three elements carry id=x, so the target is found by tag through nth, not by id.
        Page page("<html><head><title id=x>t</title></head><body><form><select><option id=x>o</option></select>"
                  "<textarea id=x>y</textarea></form></body></html>");
        Element* el = page.nth(zeltest::widen(tag));
        ASSERT_NE(el, nullptr) << tag;
        EXPECT_TRUE(eDom::ReplaceChildText(el, c.typed));
        // Reloading the saved text is the proof: the typed text must read back as the element's
        // plain text.
        Page again(page.save());
        EXPECT_EQ(again.nth(zeltest::widen(tag))->getText(), std::wstring(c.typed)) << tag << "\n" << again.original;
        // No script element and no second select or textarea means the typed text neither ended
        // its element nor opened a new one.
        EXPECT_EQ(again.nth(L"script"), nullptr) << again.original;
        EXPECT_EQ(again.nth(L"select", 1), nullptr) << again.original;
        EXPECT_EQ(again.nth(L"textarea", 1), nullptr) << again.original;
    }
}

TEST(eDomContent, CdataOfAPluginFallback) {
    Page page("<jsp:plugin type=\"applet\" code=\"A.class\"><jsp:fallback>No plugin &amp; no luck</jsp:fallback></jsp:plugin>\n");
    std::vector<Element*> found;
    ASSERT_EQ(eDom::FindElementsInChildren(found, page.nth(L"jsp:plugin"), ElementKind::JSP_FALLBACK), 1);
    Element* fb = found[0];
    // The fallback's CDATA is returned as written, with &amp; left undecoded, and it is compared
    // in that same form.
    EXPECT_EQ(eDom::CGetChildCDATA(fb), L"No plugin &amp; no luck");
    EXPECT_FALSE(eDom::ReplaceChildCDATA(fb, L"No plugin &amp; no luck"));
    EXPECT_TRUE(page.unchanged());
    EXPECT_TRUE(eDom::ReplaceChildCDATA(fb, L"Get a plugin"));
    EXPECT_EQ(page.save(), replaced(page.original, "No plugin &amp; no luck", "Get a plugin"));
    // The first removal succeeds and the second finds nothing left, so it returns false; reading
    // afterwards gives an empty string.
    EXPECT_TRUE(eDom::RemoveChildCDATA(fb));
    EXPECT_FALSE(eDom::RemoveChildCDATA(fb));
    EXPECT_EQ(eDom::CGetChildCDATA(fb), L"");
}

TEST(eDomTree, FindCreateAddDestroy) {
    Page page(
        "<form id=f><input type=hidden name=a><p><input id=r type=radio name=g></p>"
        "<table><tr><td><input type=hidden name=b></td></tr></table></form>");
    Element* form = page.byId(L"f");
    std::vector<Element*> inputs;
    // The count includes the input nested inside the table, and the list is in document order, so
    // the third entry is name b.
    EXPECT_EQ(eDom::FindElementsInChildren(inputs, form, ElementKind::INPUT), 3);  // descendants
    EXPECT_EQ(eDom::GetAttrValue(inputs[2], L"NAME"), L"b");

    Element* r = page.byId(L"r");
    EXPECT_EQ(eDom::FindAncestorByIds(r, {ElementKind::FORM}, true), form);
    // With the flag false, only the direct parent is tested. Here that is the P, so a FORM-only
    // search fails, while a list that includes P returns the parent.
    EXPECT_EQ(eDom::FindAncestorByIds(r, {ElementKind::FORM}, false), nullptr);  // parent only: the P
    EXPECT_EQ(eDom::FindAncestorByIds(r, {ElementKind::P, ElementKind::FORM}, false), eDom::GetParentElement(r));

    Element* fresh = eDom::CreateElement(page.doc.get(), ElementKind::INPUT);
    ASSERT_NE(fresh, nullptr);
    // A newly created element is not yet in the tree until it is added.
    EXPECT_FALSE(fresh->hasAncestorDocument());
    EXPECT_TRUE(eDom::AddElementAsFirstChild(form, fresh));
    EXPECT_EQ(form->getFirstChild(), fresh);
    // Only the form's direct INPUT children go: the new one and hidden a. The radio inside P and
    // hidden b inside the table remain, so a second call has nothing to remove.
    EXPECT_TRUE(eDom::DestroyChildrenById(form, ElementKind::INPUT));  // direct children only
    inputs.clear();
    EXPECT_EQ(eDom::FindElementsInChildren(inputs, form, ElementKind::INPUT), 2);
    EXPECT_FALSE(eDom::DestroyChildrenById(form, ElementKind::INPUT));
}

TEST(eDomTree, ContinuityAndSwap) {
    struct Case {
        const char* form;
        bool continuous;
    } cases[] = {
        {"<form id=f><input type=hidden name=a>\n <!-- c --> <input type=HIDDEN name=b><p>x</p></form>", true},
        {"<form id=f><input type=hidden name=a><p>x</p><input type=hidden name=b></form>", false},
        {"<form id=f><input type=hidden name=a>text<input type=hidden name=b></form>", false},
        {"<form id=f><input type=text><input type=hidden name=a></form>", true},
        {"<form id=f><p>x</p></form>", true},
    };
    for (const auto& c : cases) {
        Page page(c.form);
        EXPECT_EQ(eDom::IsElementContinuous(page.byId(L"f")->getFirstChild(), ElementKind::INPUT, L"TYPE", L"hidden"),
                  c.continuous)
            << c.form;
    }
    Page page("<ul id=u><li id=a>1</li><li id=b>2</li><li id=c>3</li></ul>");
    EXPECT_TRUE(eDom::SwapNode(page.byId(L"a"), page.byId(L"c")));
    // Swapping non-adjacent siblings keeps the middle one in place; the second swap checks that
    // neighbours exchange places correctly too.
    EXPECT_EQ(page.save(), "<ul id=u><li id=c>3</li><li id=b>2</li><li id=a>1</li></ul>");
    EXPECT_TRUE(eDom::SwapNode(page.byId(L"b"), page.byId(L"a")));  // neighbours
    EXPECT_EQ(page.save(), "<ul id=u><li id=c>3</li><li id=a>1</li><li id=b>2</li></ul>");
}

TEST(eDomDynamic, MarkAndLoopProperties) {
    Page page("<table id=t><tr><td id=c>x</td></tr></table><ul id=u><li id=i>y</li></ul>");
    Element* t = page.byId(L"t");
    t->setAttribute(L"INNERLOOPPROPERTY", L"rows");
    // GetLoopProp reads INNERLOOPPROPERTY only once the element is marked dynamic.
    EXPECT_EQ(eDom::GetLoopProp(t), L"");  // not dynamic yet
    EXPECT_TRUE(eDom::SetDynamic(t));
    // Marking twice reports no change the second time.
    EXPECT_FALSE(eDom::SetDynamic(t));
    EXPECT_TRUE(eDom::IsDynamic(t));
    EXPECT_EQ(eDom::GetLoopProp(t), L"rows");
    // From the cell, the search walks up to the dynamic table's loop property. The list item has
    // no dynamic ancestor, so it gets an empty string.
    EXPECT_EQ(eDom::FindParentDynLoopProp(page.byId(L"c")), L"rows");
    EXPECT_EQ(eDom::FindParentDynLoopProp(page.byId(L"i")), L"");
    // The mark survives a save and a reload, and is no attribute.
    Page again(page.save());
    EXPECT_TRUE(eDom::IsDynamic(again.byId(L"t")));
    for (const auto& name : eDom::GetAllAttrNames(again.byId(L"t")))
        EXPECT_FALSE(host::du::iequals(name, L"DYNAMICELEMENT"));
}

TEST(eDomDocument, ColoursUsedAndAvailableNames) {
    Page page("<body bgcolor=\"#ffffff\" text=black><font color=red>a</font><font color=\"\">b</font>"
              "<table bgcolor=red><tr><td bgcolor=\"#00ff00\">c</td></tr></table></body>");
    // Distinct non-empty values from all colour attributes on the page are collected into a sorted
    // set, and the empty COLOR is skipped. The Ex form limits the search to the given attribute
    // names.
    EXPECT_EQ(eDom::GetDefColors(page.doc.get()), (std::set<std::wstring>{L"#00ff00", L"#ffffff", L"black", L"red"}));
    EXPECT_EQ(eDom::GetDefColorsEx(page.doc.get(), {L"COLOR"}), (std::set<std::wstring>{L"red"}));

    auto names = eDom::GetAllAvailableAttrNames(page.nth(L"font"));
    // A page with no DOCTYPE uses the Transitional table, whose FONT lists FACE.
    EXPECT_NE(std::find(names.begin(), names.end(), L"FACE"), names.end());  // Transitional has FONT FACE
    Page custom("<%@ taglib uri=\"/t\" prefix=\"t\" %><t:tag a=\"1\" b=\"2\"/>");
    Element* tag = custom.nth(L"t:tag");
    ASSERT_NE(tag, nullptr);
    // For a tag declared through a taglib, the available names are the two attributes written on
    // it.
    EXPECT_EQ(eDom::GetAllAvailableAttrNames(tag).size(), 2u);
}

TEST(eDomSource, SourceOfANewIncludeDirective) {
    Page page("<html><body></body></html>");
    Element* inc = eDom::CreateElement(page.doc.get(), ElementKind::JSP_INCLUDE_DIRECTIVE);
    inc->setAttribute(L"FILE", L"head.jsp");
    // The directive's source is built from its attributes, with the name written in lower case and
    // the value quoted.
    EXPECT_EQ(eDom::CGetSource(inc), L"<%@ include file=\"head.jsp\" %>");
}
