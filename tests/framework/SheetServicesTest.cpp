// The free services of the dialog pages: alignment values, dropped files
// and file paths.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <unistd.h>

#include "framework/SheetServices.h"
#include "platform/services/PathUtil.h"
#include "tests/domutil/PageFixture.h"

using zeltest::Page;

namespace {

// Each case gives the index expected in modes 1, 2 and 3, and names match without regard to case.
// For example, "left" gives 1, -1 and 4. Mode 4 gives 0 for every value. "justify", an empty value
// and a null element give 0 everywhere.
TEST(SheetServices, AlignIndexByMode) {
    struct Case {
        const char* align;
        int mode1, mode2, mode3;
    } cases[] = {
        {"left", 1, -1, 4},   {"CENTER", 2, -1, 2}, {"Right", 3, -1, 5}, {"top", -1, 1, 1},
        {"middle", -1, 2, -1}, {"bottom", -1, 3, 3}, {"justify", 0, 0, 0}, {"", 0, 0, 0},
    };
    for (const Case& c : cases) {
        Page page(std::string("<html><body><p id=p align=\"") + c.align + "\">x</p></body></html>");
        Element* p = page.byId(L"p");
        EXPECT_EQ(zel::sheet::alignIndex(p, 1), c.mode1) << c.align;
        EXPECT_EQ(zel::sheet::alignIndex(p, 2), c.mode2) << c.align;
        EXPECT_EQ(zel::sheet::alignIndex(p, 3), c.mode3) << c.align;
        EXPECT_EQ(zel::sheet::alignIndex(p, 4), 0) << c.align;
    }
    EXPECT_EQ(zel::sheet::alignIndex(nullptr, 1), 0);
}

class DroppedFiles : public ::testing::Test {
protected:
    void SetUp() override {
        // The process ID in the name keeps concurrent test processes from sharing a directory.
        dir = std::filesystem::temp_directory_path() / ("zel-drop-" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir);
        std::ofstream(dir / "target.png") << "x";
        // The link's target is relative, so it resolves to target.png in the same directory.
        std::filesystem::create_symlink("target.png", dir / "link.png");
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // The text starts as "unchanged", so a drop that readDroppedFile ignores shows up as that
    // value.
    CString drop(std::vector<std::filesystem::path> files, const CString& before = L"unchanged") {
        DropFiles d;
        for (const auto& f : files)
            d.files.push_back(CString(f.wstring()));
        CString text = before;
        zel::sheet::readDroppedFile(&d, text);
        return text;
    }

    std::filesystem::path dir;
};

TEST_F(DroppedFiles, OnlyADropOfOneFileCounts) {
    // Two files, or none, leave the text as it was.
    EXPECT_EQ(drop({dir / "target.png", dir / "link.png"}), L"unchanged");
    EXPECT_EQ(drop({}), L"unchanged");
}

TEST_F(DroppedFiles, ALinkGivesItsTargetAsAFileUrl) {
    EXPECT_EQ(drop({dir / "link.png"}), CString(L"file://" + (dir / "target.png").wstring()));
    EXPECT_EQ(drop({dir / "target.png"}), CString(L"file://" + (dir / "target.png").wstring()));
}

TEST_F(DroppedFiles, AnAddressStaysAsItIs) {
    EXPECT_EQ(drop({"http://example.com/a.png"}), L"http://example.com/a.png");
}

TEST(SheetServices, NormalizedPaths) {
    CString path = L"/home/user/site/a b.html";
    EXPECT_EQ(zel::sheet::normalizeFilePath(path), 1);
    EXPECT_EQ(path, L"file:///home/user/site/a b.html");
    // What would start a fragment, a query or an escape stays in the name.
    CString marked = L"/home/user/#1 100%?.png";
    zel::sheet::normalizeFilePath(marked);
    // '#' becomes %23, '%' becomes %25 and '?' becomes %3F, and strip_file_colon turns the result
    // back into the plain path.
    EXPECT_EQ(marked, L"file:///home/user/%231 100%25%3F.png");
    EXPECT_EQ(strip_file_colon(marked), L"/home/user/#1 100%?.png");
    // A relative path gets no prefix; only its backslashes become slashes.
    CString relative = L"images\\a.png";
    zel::sheet::normalizeFilePath(relative);
    EXPECT_EQ(relative, L"images/a.png");
    // A 1500-character path comes back as 1024 characters.
    CString longPath(L'x', 1500);
    zel::sheet::toLongPath(longPath);
    EXPECT_EQ(longPath.GetLength(), 1024);
}

}  // namespace
