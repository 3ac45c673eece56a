// The action flags that edit, shot and gui share: each command takes only
// its own, and every flag becomes the scripted line the user plays.

#include <gtest/gtest.h>

#include "app/EditActions.h"

namespace {

using zelattr::EditArgs;

// kEdit takes all five flag groups used here, so the first test can mix actions with --ok, -o and
// --changes. Only --trace is left out of that call, which is why out.trace stays false.
constexpr unsigned kEdit = zelattr::kActionFlags | zelattr::kFinishFlags | zelattr::kOutputFlag |
                           zelattr::kChangesFlag | zelattr::kTraceFlag;
// kShot has no kFinishFlags and no kChangesFlag, so "--ok" and "--changes" are refused under it in
// the second test.
constexpr unsigned kShot = zelattr::kActionFlags | zelattr::kOutputFlag | zelattr::kTraceFlag;
// kGui takes only -o and --changes; any action flag such as "--set" fails.
constexpr unsigned kGui = zelattr::kOutputFlag | zelattr::kChangesFlag;

TEST(EditActions, FlagsBecomeScriptedLines) {
    EditArgs out;
    std::string error;
    // Each value comes out in double quotes with its inner quotes and backslashes escaped, so
    // IDC_X=a "b" c\d becomes set "IDC_X" "a \"b\" c\\d". "20793=#2" keeps #2 bare, but a lone "#"
    // is quoted. "--ok" adds "ok" as the last action and also sets finished.
    ASSERT_TRUE(zelattr::takeEditArgs({"--row", "1", "--tab", "詳細", "--set", "IDC_X=a \"b\" c\\d", "--choose",
                                       "20793=#2", "--choose", "20793=#", "--click", "1", "--file", "/p q.png",
                                       "--ok", "-o", "out.html", "--changes"},
                                      kEdit, out, error))
        << error;
    EXPECT_EQ(out.actions, (std::vector<std::string>{"row \"1\"", "tab \"詳細\"", "set \"IDC_X\" \"a \\\"b\\\" c\\\\d\"",
                                                     "choose \"20793\" #2", "choose \"20793\" \"#\"", "click \"1\"",
                                                     "file \"/p q.png\"", "ok"}));
    EXPECT_TRUE(out.finished);
    EXPECT_EQ(out.out, "out.html");
    EXPECT_TRUE(out.changes);
    EXPECT_FALSE(out.trace);
}

TEST(EditActions, EachCommandTakesOnlyItsFlags) {
    struct Case {
        std::vector<std::string> args;
        unsigned accepted;
        bool ok;
    } cases[] = {
        {{"--set", "1=x", "--ok"}, kEdit, true},
        {{"--set", "1=x", "-o", "a.png"}, kShot, true},
        {{"--ok"}, kShot, false},               // a picture is of the open dialog
        {{"--changes"}, kShot, false},
        {{"-o", "out.html", "--changes"}, kGui, true},
        {{"--set", "1=x"}, kGui, false},        // the person plays the actions
        {{"--set", "x"}, kEdit, false},          // no ID=
        {{"--set", "=x"}, kEdit, false},         // no ID
        {{"--row"}, kEdit, false},               // no value
        {{"--script", "/nonexistent/script"}, kEdit, false},
        {{"page.html"}, kEdit, false},
    };
    // Each case checks the return value and also that error is filled exactly when the call fails.
    // The first argument labels a failing case.
    for (const Case& c : cases) {
        EditArgs out;
        std::string error;
        EXPECT_EQ(zelattr::takeEditArgs(c.args, c.accepted, out, error), c.ok) << c.args.front();
        EXPECT_EQ(error.empty(), c.ok) << c.args.front() << ": " << error;
    }
}

}  // namespace
