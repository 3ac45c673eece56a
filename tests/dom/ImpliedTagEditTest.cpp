// An implied tag (BODY of a page that never writes one) has no start tag to
// hold an attribute: writing one must make the tag explicit, never drop it.

#include <gtest/gtest.h>

#include <string>

#include "host/dom/PageIO.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"

TEST(ImpliedTagEdit, AttributeOnImpliedBodyMakesTheTagExplicit) {
    struct Case {
        const char* page;
        void (*edit)(Element* body);
        const char* expected;
    };
    const Case cases[] = {
        {"<p>x</p>", [](Element* b) { b->setAttribute(L"TITLE", L"t"); }, "<body title=\"t\"><p>x</p></body>"},
        {"<html><p>x</p></html>", [](Element* b) { b->setAttribute(L"bgcolor", L"red"); },
         "<html><body bgcolor=\"red\"><p>x</p></body></html>"},
        {"<p>x</p>", [](Element* b) { b->setAttributeNameOnly(L"NOWRAP"); }, "<body nowrap><p>x</p></body>"},
        // Nothing to write: the page stays as it was.
        {"<p>x</p>", [](Element* b) { b->removeAttribute(L"TITLE"); }, "<p>x</p>"},
    };
    for (const Case& c : cases) {
        auto doc = host::parsePage(c.page);
        Element* body = doc->getBODYElement();
        ASSERT_NE(body, nullptr) << c.page;
        c.edit(body);
        EXPECT_EQ(host::savePage(*doc), c.expected) << c.page;
        // And it reads back with the attribute.
        auto again = host::parsePage(host::savePage(*doc));
        EXPECT_EQ(again->getBODYElement()->getAttrNodes().size(), body->getAttrNodes().size()) << c.page;
    }
}
