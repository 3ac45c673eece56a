// Every change through the model is one entry of the document's record;
// with recording off, changes happen but are not recorded.

#include <gtest/gtest.h>

#include "host/dom/ChangeRecord.h"
#include "host/dom/PageIO.h"
#include "host/dom/Selector.h"
#include "platform/dom/ElementKind.h"

namespace {

// Describes each recorded change with host::describe, in record order, so a test can compare the
// whole record with one list of strings.
std::vector<std::wstring> lines(const Document& doc) {
    std::vector<std::wstring> out;
    for (const auto& c : host::documentChanges(doc))
        out.push_back(host::describe(c));
    return out;
}

TEST(ChangeRecord, OneEntryPerChange) {
    auto doc = host::parsePage("<p align=left>x</p><!--c--><% a(); %>");
    Element* p = host::selectElements(*doc, L"p").front();
    p->setAttribute(L"align", L"center");
    p->setAttribute(L"align", L"center");  // no change: no entry
    p->setAttributeNameOnly(L"hidden");
    p->removeAttribute(L"id");             // absent: no entry
    p->removeAttribute(L"align");
    p->setDynamicElement(true);
    // Creating the BR adds no entry to the expected list; only inserting it into P and removing it
    // again do.
    Element* br = doc->createDefElement(ElementKind::BR);
    p->appendChild(br);
    p->removeChild(br);
    // The static_cast assumes BODY's last child is the scriptlet element made from "<% a(); %>".
    auto* script = static_cast<Element*>(doc->getBODYElement()->getLastChild());
    script->setJSPScriptData(L" b(); ");
    // The list holds nine edits but only seven entries, because the repeated set and the removal
    // of an absent attribute change nothing.
    EXPECT_EQ(lines(*doc), (std::vector<std::wstring>{
                               L"set align on p: \"left\" -> \"center\"",
                               L"set hidden on p: (absent) -> (name only)",
                               L"remove align from p (was \"center\")",
                               L"mark dynamic: p",
                               L"insert p br into p",
                               L"remove p br from p",
                               L"change script of jsp:scriptlet: \" a(); \" -> \" b(); \"",
                           }));
}

TEST(ChangeRecord, SuspendedWhileRecordingIsOff) {
    auto doc = host::parsePage("<body bgcolor=white><p>x</p></body>");
    Element* body = doc->getBODYElement();
    // With recording off, edits still change the page, as the save at the end shows.
    doc->enableRecord(false);
    EXPECT_FALSE(doc->isRecordEnabled());
    body->setAttribute(L"bgcolor", L"black");  // a preview
    body->setAttribute(L"bgcolor", L"white");
    doc->enableRecord(true);
    // The bgcolor changes and then changes back while recording is off, and the record stays
    // empty.
    EXPECT_TRUE(host::documentChanges(*doc).empty());
    body->setAttribute(L"bgcolor", L"red");
    EXPECT_EQ(lines(*doc), (std::vector<std::wstring>{L"set bgcolor on body: \"white\" -> \"red\""}));
    // Clearing the record undoes nothing: the saved page keeps the value red set after recording
    // resumed.
    host::clearDocumentChanges(*doc);
    EXPECT_TRUE(host::documentChanges(*doc).empty());
    EXPECT_EQ(host::savePage(*doc), "<body bgcolor=red><p>x</p></body>");
}

}  // namespace
