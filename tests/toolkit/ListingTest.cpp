// The resource listing behind `zelattr resources --json`, and the JSON
// writer's escaping.

#include <gtest/gtest.h>

#include "toolkit/JsonWriter.h"
#include "toolkit/ResourceListing.h"

// The checks search the whole output for substrings, so the exact layout matters, including
// `"key": value` with one space after the colon. resourcesText is the plain listing of the same
// templates.
TEST(ResourceListing, JsonListsTheFrameworksTemplateWithItsControlsAndStrings) {
    zel::JsonWriter j;
    zel::resourcesJson(j);
    const std::string& out = j.str();
    for (const char* want : {"\"id\": 1303", "\"name\": \"IDD_OBJLIST_BAR\"", "\"id\": 20793", "\"class\": \"combobox\"",
                             "\"id\": 1600", "\"text\": \"タグのプロパティ\"", "\"id\": 1606"})
        EXPECT_NE(out.find(want), std::string::npos) << want;
    EXPECT_NE(zel::resourcesText().find("template 1303 IDD_OBJLIST_BAR"), std::string::npos);
}

TEST(JsonWriter, EscapesEverythingThatCouldEndAString) {
    struct Case {
        std::string in;
        std::string out;
    } cases[] = {
        {"plain", "\"plain\""},
        {"q\"b\\s", "\"q\\\"b\\\\s\""},
        {"\n\r\t\b\f", "\"\\n\\r\\t\\b\\f\""},
        {std::string("\x01\x1f\x7f", 3), "\"\\u0001\\u001f\\u007f\""},
        {"日本", "\"日本\""},
        {"bad\xff", "\"bad\xEF\xBF\xBD\""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(zel::JsonWriter::quote(c.in), c.out);
    zel::JsonWriter j;
    // The writer indents two spaces per level and puts a comma after every element except the
    // last. An empty object is written as {}.
    j.beginObject().key("a").beginArray().value(1).value(true).null().endArray().key("b").beginObject().endObject().endObject();
    EXPECT_EQ(j.str(), "{\n  \"a\": [\n    1,\n    true,\n    null\n  ],\n  \"b\": {}\n}");
}
