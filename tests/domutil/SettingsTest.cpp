/*
 * Tests how settings text, single settings and command-line flags fill a HostSettings. The
 * expectations show that parsing ignores the case of keys, strips whitespace and "#" comments, and
 * keeps keys it does not know as options. Refused input returns false with a message that names
 * the bad line or setting. Flags are taken out of the argument list and the remaining arguments
 * keep their order. A settings file named by a flag is read at that point, so flags after it
 * override what it set.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>

#include "host/settings/HostSettings.h"

using host::HostSettings;

// "JSP" and "Link.Title" are written in mixed case and "ezweb" has a leading blank, yet each is
// expected to take effect, so keys are matched without regard to case or surrounding whitespace.
TEST(HostSettings, FileSetsModesAndKeepsOtherOptions) {
    HostSettings s;
    std::string error;
    ASSERT_TRUE(host::parseSettingsText("# site\nmode = B\n ezweb=yes\nJSP = on  # comment\n"
                                        "jsp.version = 0.91\nmobileweb.installed = true\n"
                                        "Link.Title = 2\n\n",
                                        s, &error))
        << error;
    EXPECT_TRUE(s.isTargetModeB());
    EXPECT_FALSE(s.isTargetModeA());
    EXPECT_TRUE(s.isEzwebMode());
    EXPECT_FALSE(s.isAlternateMode());
    // The value "on  # comment" must still read as On, so the trailing comment and the blanks
    // before it are dropped before the value is checked.
    EXPECT_EQ(s.jsp, host::JspSwitch::On);
    EXPECT_EQ(s.jspVersion, host::JspVersionSetting::V091);
    EXPECT_TRUE(s.mobileWebInstalled);
    // The key was written "Link.Title" in the text, but the lowercase lookup still finds it.
    EXPECT_EQ(s.option("link.title"), "2");
    // The second argument is what a missing key yields.
    EXPECT_EQ(s.option("missing", "x"), "x");
}

TEST(HostSettings, BadLinesAreRefusedWithTheirNumber) {
    struct Case {
        const char* text;
        const char* expected;  // part of the message
    } cases[] = {
        {"mode = E\n", "line 1"},
        {"ok = 1\nezweb = maybe\n", "line 2"},
        {"jsp.version = 2.0", "jsp.version"},
        {"no equals sign", "key = value"},
        {" = value", "empty setting"},
    };
    for (const auto& c : cases) {
        HostSettings s;
        std::string error;
        EXPECT_FALSE(host::parseSettingsText(c.text, s, &error)) << c.text;
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(HostSettings, RefusedValueLeavesSettingAsItWas) {
    HostSettings s;
    // "C" is accepted first, so the later refusal of "Z" can be shown to leave mode C in place
    // rather than clear it.
    ASSERT_TRUE(host::applySetting("mode", "C", s, nullptr));
    EXPECT_FALSE(host::applySetting("mode", "Z", s, nullptr));
    EXPECT_TRUE(s.isTargetModeC());
}

TEST(HostSettings, FlagsApplyInOrderAndLeaveOtherArguments) {
    // The file lives in the test temp directory and is removed at the end; it sets mode A, which
    // the later --mode=D must override.
    std::string path = testing::TempDir() + "zel_settings_test.conf";
    {
        std::ofstream out(path);
        out << "mode = A\nalternate = yes\n";
    }
    HostSettings s;
    std::vector<std::string> args = {"edit",  "page.html", "--settings", path,      "--mode=D", "--ezweb",
                                     "--at",  "12",        "--jsp",      "off",     "--set",    "Foo=bar",
                                     "--jsp-version=1.0", "--mobile-web", "--ok"};
    std::string error;
    ASSERT_TRUE(host::applySettingsFlags(args, s, &error)) << error;
    // Only the settings flags and their values are removed; "--at 12" and "--ok" are not settings
    // flags and stay where they were.
    EXPECT_EQ(args, (std::vector<std::string>{"edit", "page.html", "--at", "12", "--ok"}));
    EXPECT_TRUE(s.isTargetModeD());  // the flag after the file wins
    EXPECT_TRUE(s.isAlternateMode());
    EXPECT_TRUE(s.isEzwebMode());
    EXPECT_EQ(s.jsp, host::JspSwitch::Off);
    EXPECT_EQ(s.jspVersion, host::JspVersionSetting::V10);
    EXPECT_TRUE(s.mobileWebInstalled);
    // "--set Foo=bar" is then looked up as "foo", so keys set by flag ignore case as well.
    EXPECT_EQ(s.option("foo"), "bar");
    std::remove(path.c_str());
}

TEST(HostSettings, FlagErrors) {
    const std::vector<std::vector<std::string>> bad = {
        {"--mode"}, {"--mode", "Q"}, {"--set", "novalue"}, {"--settings", "/nonexistent/zel.conf"},
        {"--ezweb=perhaps"},
    };
    // Each case gets its own copy of the arguments, since applySettingsFlags takes the vector by
    // reference and may remove entries from it.
    for (auto args : bad) {
        HostSettings s;
        std::string error;
        EXPECT_FALSE(host::applySettingsFlags(args, s, &error)) << args[0];
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostSettings, OptionFlags) {
    HostSettings s;
    // The parse result is ignored here; only the options it stores matter.
    host::parseSettingsText("a = yes\nb = off\nc = sometimes\n", s, nullptr);
    EXPECT_TRUE(s.optionFlag("A"));
    EXPECT_FALSE(s.optionFlag("b", true));
    // "sometimes" is neither a yes nor a no, so the default passed in (true) is what comes back.
    EXPECT_TRUE(s.optionFlag("c", true));
    // A key that was never set gives false when no default is given.
    EXPECT_FALSE(s.optionFlag("d"));
}
