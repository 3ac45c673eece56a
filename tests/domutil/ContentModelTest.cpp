/*
 * Checks Zelopp::eDom::canContainNode for the document-level elements against containers in one
 * fixed page. Each candidate is created fresh, tested unlinked, and deleted again, so the page
 * stays the same from case to case.
 */
#include <gtest/gtest.h>

#include "platform/dom/ElementKind.h"
#include "platform/domutil/ContentModel.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;

namespace {

// Every container a case names (html, head, body, div, p, td) appears in this page, so nth can
// find each one.
const char kPage[] =
    "<html><head><title>T</title><style>p{}</style></head>\n"
    "<body><div id=d><p id=p>x</p></div><table id=t><tr id=r><td id=c>1</table></body></html>\n";

}  // namespace

// The elements of the document's frame stand where pages put them, so that
// their tags can be edited in place; they still stay out of content.
TEST(ContentModel, DocumentLevelElementsStandInTheirOwnPlaces) {
    Page page(kPage);
    struct Case {
        const wchar_t* container;
        int containerIndex;
        int kind;
        bool allowed;
    } cases[] = {
        {L"html", 0, ElementKind::HEAD, true},    {L"html", 0, ElementKind::BODY, true},
        {L"head", 0, ElementKind::TITLE, true},   {L"head", 0, ElementKind::META, true},
        {L"head", 0, ElementKind::LINK, true},    {L"head", 0, ElementKind::STYLE, true},
        {L"head", 0, ElementKind::BASE, true},    {L"body", 0, ElementKind::STYLE, true},
        {L"body", 0, ElementKind::LINK, true},    {L"body", 0, ElementKind::HEAD, false},
        {L"body", 0, ElementKind::TITLE, false},  {L"div", 0, ElementKind::BODY, false},
        {L"p", 0, ElementKind::META, false},      {L"head", 0, ElementKind::HTML, false},
        {L"body", 0, ElementKind::HTML, false},   {L"td", 0, ElementKind::BASE, false},
    };
    for (const Case& c : cases) {
        Element* container = page.nth(c.container, c.containerIndex);
        ASSERT_NE(container, nullptr) << "case " << (&c - cases);
        // For example, STYLE and LINK are allowed in body but TITLE and HEAD are not.
        Element* el = page.doc->createDefElement(c.kind);
        ASSERT_NE(el, nullptr);
        EXPECT_EQ(Zelopp::eDom::canContainNode(container, el), c.allowed)
            << "case " << (&c - cases);
        page.doc->deleteNodes(el);
    }
    // The document itself accepts its HTML element.
    EXPECT_TRUE(Zelopp::eDom::canContainNode(page.doc.get(), page.nth(L"html")));
}
