// The unified diff of --dry-run: hunks with their context, hunks that merge
// when their context meets, a last line without a line break.

#include <gtest/gtest.h>

#include "app/ChangeList.h"
#include "host/dom/PageIO.h"
#include "platform/dom/Document.h"

namespace {

std::string lines(int from, int to, const std::string& mark = "") {
    std::string out;
    for (int i = from; i <= to; ++i)
        out += mark + "l" + std::to_string(i) + "\n";
    return out;
}

TEST(UnifiedDiff, HunksWithContext) {
    std::unique_ptr<Document> doc = host::parsePage("<p>x</p>\n");
    std::string before = lines(1, 20);
    struct Case {
        std::string after;
        std::string diff;
    } cases[] = {
        {before, ""},
        // one line changed in the middle: three lines of context each side
        {lines(1, 9) + "L10\n" + lines(11, 20),
         "@@ -7,7 +7,7 @@\n" + lines(7, 9, " ") + "-l10\n+L10\n" + lines(11, 13, " ")},
        // two changes six lines apart share one hunk; ten apart make two
        {lines(1, 4) + "L5\n" + lines(6, 11) + "L12\n" + lines(13, 20),
         "@@ -2,14 +2,14 @@\n" + lines(2, 4, " ") + "-l5\n+L5\n" + lines(6, 11, " ") + "-l12\n+L12\n" + lines(13, 15, " ")},
        {"L1\n" + lines(2, 19) + "L20\n",
         "@@ -1,4 +1,4 @@\n-l1\n+L1\n" + lines(2, 4, " ") + "@@ -17,4 +17,4 @@\n" + lines(17, 19, " ") + "-l20\n+L20\n"},
        // a line added at the end, without a line break
        {before + "l21", "@@ -18,3 +18,4 @@\n" + lines(18, 20, " ") + "+l21\n\\ No newline at end of file\n"},
        // lines taken out at the start
        {lines(3, 20), "@@ -1,5 +1,3 @@\n-l1\n-l2\n" + lines(3, 5, " ")},
    };
    for (const Case& c : cases) {
        std::string expected = c.diff.empty() ? "" : "--- a.html\n+++ b.html\n" + c.diff;
        EXPECT_EQ(zelattr::unifiedDiff(*doc, before, c.after, "a.html", "b.html"), expected) << c.after;
    }
}

}  // namespace
