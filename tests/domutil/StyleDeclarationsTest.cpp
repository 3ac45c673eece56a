#include <gtest/gtest.h>

#include "host/dialogs/StyleDeclarations.h"
#include "toolkit/CString.h"

// One property of an inline style is rewritten; every other declaration
// keeps its text, so a dialog that changes one thing changes one thing.
TEST(StyleDeclarations, OnlyTheNamedDeclarationChanges) {
    struct Case {
        const wchar_t *style, *name, *value, *expected;
    } cases[] = {
        {L"position:absolute;left:1px;top:2px", L"top", L"30", L"position:absolute;left:1px;top:30"},
        {L"position:absolute;left:1px", L"top", L"8px", L"position:absolute;left:1px; top: 8px"},
        {L"position:absolute;left:1px;", L"top", L"8px", L"position:absolute;left:1px; top: 8px"},
        {L"LEFT : 1px ; color:red", L"left", L"5px", L"LEFT : 5px ; color:red"},
        {L"a:1; left:2; b:3", L"left", L"", L"a:1; b:3"},
        {L"", L"top", L"1px", L"top: 1px"},
        {L"", L"top", L"", L""},
        {L"left:1px; left:2px", L"left", L"3px", L"left:3px;"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(host::withStyleProperty(c.style, c.name, c.value), c.expected) << zel::toUtf8(c.style);
}
