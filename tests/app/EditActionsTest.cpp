// The action flags that edit, shot and gui share: each command takes only
// its own, and every flag becomes the scripted line the user plays.

#include <gtest/gtest.h>

#include "app/EditActions.h"
#include "toolkit/ScriptedUser.h"

namespace {

using zelattr::EditArgs;

constexpr unsigned kEdit = zelattr::kActionFlags | zelattr::kFinishFlags | zelattr::kOutputFlag |
                           zelattr::kChangesFlag | zelattr::kTraceFlag;
constexpr unsigned kShot = zelattr::kActionFlags | zelattr::kOutputFlag | zelattr::kTraceFlag;
constexpr unsigned kGui = zelattr::kOutputFlag | zelattr::kChangesFlag;

TEST(EditActions, FlagsBecomeWhatTheScriptedUserPlays) {
    struct Case {
        std::vector<std::string> flags;
        std::vector<std::string> played;  // the verb, then its arguments
    } cases[] = {
        {{"--row", "1"}, {"row", "1"}},
        {{"--tab", "詳細 \"x\""}, {"tab", "詳細 \"x\""}},
        {{"--file", "/p q\\r.png"}, {"file", "/p q\\r.png"}},  // paths as they stand
        {{"--set", "IDC_X=a \"b\" c"}, {"set", "IDC_X", "a \"b\" c"}},
        {{"--set", "IDC_X=one\\ntwo\\tthree"}, {"set", "IDC_X", "one\ntwo\tthree"}},
        {{"--set", "IDC_X=one\ntwo"}, {"set", "IDC_X", "one\ntwo"}},  // a new line given as such
        {{"--set", "IDC_X=C:\\dir\\\\n\\"}, {"set", "IDC_X", "C:\\dir\\n\\"}},
        {{"--set", "IDC_X="}, {"set", "IDC_X", ""}},
        {{"--choose", "20793=#2"}, {"choose", "20793", "#2"}},
        {{"--choose", "20793=#"}, {"choose", "20793", "#"}},
        {{"--choose", "20793=a\\tb"}, {"choose", "20793", "a\tb"}},
        {{"--ok"}, {"ok"}},
    };
    for (const Case& c : cases) {
        EditArgs out;
        std::string error;
        ASSERT_TRUE(zelattr::takeEditArgs(c.flags, kEdit, out, error)) << c.flags.front() << ": " << error;
        ASSERT_EQ(out.actions.size(), 1u);
        zel::ScriptAction action;
        ASSERT_TRUE(zel::ScriptedUser::parseAction(out.actions[0], action, error)) << out.actions[0] << ": " << error;
        std::vector<std::string> played = {action.verb};
        played.insert(played.end(), action.args.begin(), action.args.end());
        EXPECT_EQ(played, c.played) << c.flags.back();
    }
    EditArgs out;
    std::string error;
    ASSERT_TRUE(zelattr::takeEditArgs({"--set", "1=x", "--ok", "-o", "out.html", "--changes"}, kEdit, out, error));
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
    for (const Case& c : cases) {
        EditArgs out;
        std::string error;
        EXPECT_EQ(zelattr::takeEditArgs(c.args, c.accepted, out, error), c.ok) << c.args.front();
        EXPECT_EQ(error.empty(), c.ok) << c.args.front() << ": " << error;
    }
}

}  // namespace
