// zelattr on a page of 100 000 nested DIVs: every command works, none
// overflows the stack, and the listing of the page's elements stays
// linear in size.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;
using Result = zeltest::ZelattrRun;

class DeepNesting : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("deep");
        page = dir / "deep.html";
        std::ofstream out(page);
        out << "<html><body>";
        // The opening and closing loops use the same count, so the page stays balanced with the
        // img at the innermost level.
        for (int i = 0; i < kDepth; ++i)
            out << "<div>";
        out << "<img id=\"deep\" src=\"a.png\" alt=\"\">";
        for (int i = 0; i < kDepth; ++i)
            out << "</div>";
        out << "</body></html>\n";
    }
    void TearDown() override { fs::remove_all(dir); }

    Result run(const std::vector<std::string>& args) { return zeltest::runZelattr(args, dir); }

    // Deep enough that any recursion that goes one call per level would overflow a normal thread
    // stack.
    static constexpr int kDepth = 100000;
    fs::path dir, page;
};

TEST_F(DeepNesting, EveryCommandWorksOnAHundredThousandLevels) {
    std::string before = readAll(page);
    Result show = run({"show", page.string(), "--select", "img"});
    EXPECT_EQ(show.exit, 0) << show.err;
    // The position is the byte offset of "<img" in the page text, so --at must find the element
    // from an offset 100 000 tags deep.
    Result showAt = run({"show", page.string(), "--at", std::to_string(before.find("<img"))});
    EXPECT_EQ(showAt.exit, 0) << showAt.err;

    Result elements = run({"elements", page.string(), "--json"});
    EXPECT_EQ(elements.exit, 0) << elements.err;
    // 40u << 20 is 41 943 040 bytes; a listing that repeated each element's ancestors would need
    // about 100 000² steps and blow far past that.
    EXPECT_LT(elements.out.size(), 40u << 20) << "the listing grows with the square of the depth";
    // Selectors this deep are not built: the run reports it and still succeeds, writing null in
    // each selector's place.
    EXPECT_NE(elements.err.find("nested too deep for a selector"), std::string::npos) << elements.err;
    EXPECT_NE(elements.out.find("\"selector\": null"), std::string::npos);

    Result edit = run({"edit", page.string(), "--select", "#deep", "--set", "IDC_IMG_ALT=deep", "--ok"});
    ASSERT_EQ(edit.exit, 0) << edit.err;
    std::string after = readAll(page);
    // alt="" becomes alt="deep", four bytes longer, so nothing else in the page may change length.
    EXPECT_EQ(after.size(), before.size() + 4);
    EXPECT_NE(after.find("alt=\"deep\""), std::string::npos);
    Result roundtrip = run({"roundtrip", page.string()});
    EXPECT_EQ(roundtrip.exit, 0) << roundtrip.err;
    // Roundtrip must print the edited page back byte for byte.
    EXPECT_EQ(roundtrip.out, after);
}

}  // namespace
