// The advanced attribute list and the keyboard tab through `zelattr edit`
// on a copy of the fixture page: an added attribute is saved, a refused
// input exits 3 with the page's message and writes nothing.

#include <gtest/gtest.h>

#include "tests/support/ZelattrRun.h"

namespace fs = std::filesystem;

namespace {

using zeltest::readAll;

// Drives `zelattr edit` on a scratch copy of the fixture page: SetUp copies the page and keeps its
// bytes, edit puts the command and the page path before the given actions, and TearDown deletes
// the folder. Refused inputs must exit 3, print the page's message first and leave the bytes as
// they were.
class MobileCli : public ::testing::Test {
protected:
    void SetUp() override {
        dir = zeltest::scratchFolder("pages-mobile");
        fs::copy_file(fs::path(ZEL_TEST_DATA_DIR) / "pages_mobile" / "page.html", page,
                      fs::copy_options::overwrite_existing);
        // Kept so that a refused edit can be checked byte for byte against the copy as it was.
        before = readAll(page);
    }
    void TearDown() override { fs::remove_all(dir); }

    zeltest::ZelattrRun edit(std::vector<std::string> args) {
        // The command line becomes `edit <page> --select ...`, with the caller's actions after the
        // path.
        args.insert(args.begin(), {"edit", page.string()});
        return zeltest::runZelattr(args, dir);
    }

    fs::path dir;
    // Set when the fixture is constructed, before SetUp copies the fixture page onto it with
    // overwrite_existing.
    fs::path page = zeltest::scratchFolder("pages-mobile") / "page.html";
    std::string before;
};

TEST_F(MobileCli, AttributeAddedBehindTheAdvancedButtonIsSaved) {
    auto r = edit({"--select", "img", "--click", "IDC_ADVANCED_BUTTON", "--set", "IDC_ADV_ATTR_NAME=title", "--set",
                   "IDC_ADV_ATTR_VALUE=ロゴ", "--click", "IDC_ADV_ATTR_ADD", "--ok", "--ok"});
    ASSERT_EQ(r.exit, 0) << r.err;
    std::string saved = readAll(page);
    // The new attribute is expected last in the tag, right after the existing data-note.
    EXPECT_NE(saved.find("data-note=\"x\" title=\"ロゴ\">"), std::string::npos) << saved;
}

TEST_F(MobileCli, RefusedInputWritesNothing) {
    struct Case {
        const char* name;
        std::vector<std::string> args;
        const char* message;
    } cases[] = {
        {"tab order", {"--select", "#a1", "--tab", "詳細", "--set", "IDC_ADV_TABINDEX=1.5", "--ok"},
         "数値が正しくありません。"},
        {"access key", {"--select", "#a1", "--click", "IDC_ADVANCED_BUTTON", "--choose", "IDC_ADV_ATTR_LIST=accesskey",
                        "--set", "IDC_ADV_ATTR_VALUE=ab", "--click", "IDC_ADV_ATTR_MODIFY", "--ok"},
         "アクセスキーには 1 文字だけを指定してください。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto r = edit(c.args);
        EXPECT_EQ(r.exit, 3) << r.err;
        // rfind from position 0 can only match at 0, so this checks that the output starts with
        // the message.
        EXPECT_EQ(r.out.rfind(c.message, 0), 0u) << r.out;
        EXPECT_EQ(readAll(page), before);
    }
}

}  // namespace
