// The resource module: the compiled data the framework needs, the named
// constants generated from it, and the compiler's checks of data files.

#include <gtest/gtest.h>

#include <set>

#include "resources/ResourceIds.h"
#include "resources/Resources.h"
#include "resources/WindowStyles.h"
#include "resources/compiler/ResourceModel.h"

// Pins the numbers of three framework resources at compile time, so renumbering any of them fails
// the build.
static_assert(IDD_OBJLIST_BAR == 1303 && IDC_OBJLIST_COMBO == 20793 && IDS_OBJPROP_CAPTION == 1600);

TEST(ResourceModule, HoldsTheFrameworksTemplatesStringsAndBitmaps) {
    const zel::res::DialogTemplate* bar = zel::res::findDialog(IDD_OBJLIST_BAR);
    ASSERT_NE(bar, nullptr);
    // The bar dialog is a child window holding one drop-down-list combo box.
    EXPECT_TRUE(bar->style & WS_CHILD);
    ASSERT_EQ(bar->controls.size(), 1u);
    EXPECT_EQ(bar->controls[0].id, IDC_OBJLIST_COMBO);
    EXPECT_STREQ(bar->controls[0].className, L"combobox");
    // The low two bits of a combo box style select its kind, so they are masked before the
    // comparison.
    EXPECT_EQ(bar->controls[0].style & 0x3, CBS_DROPDOWNLIST);
    EXPECT_STREQ(zel::res::stringText(1600), L"タグのプロパティ");
    // Each listed string id must exist.
    for (int id : {1753, 2630, 2631, 2632, 2633, 2634, 2635, 2923, 2925, 2198})
        EXPECT_NE(zel::res::stringText(id), nullptr) << id;
    for (int id = 1604; id <= 1611; ++id) {
        const zel::res::Bitmap* b = zel::res::findBitmap(id);
        ASSERT_NE(b, nullptr) << id;
        // Every bitmap must hold exactly width times height pixels.
        EXPECT_EQ(b->pixels.size(), static_cast<size_t>(b->width * b->height)) << id;
    }
    EXPECT_EQ(zel::res::findDialog(4242), nullptr);
    ASSERT_NE(zel::res::findName("IDC_OBJLIST_COMBO"), nullptr);
    EXPECT_EQ(zel::res::findName("IDC_OBJLIST_COMBO")->id, 20793);
    // Dialogs reuse control numbers, so a number may have several names.
    const zel::res::NamedId* named = zel::res::findName(zel::res::controlName(20793));
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->id, 20793);
}

TEST(ResourceModule, NamesAndNumbersAreUniqueAcrossTheModule) {
    std::set<std::string> names;
    for (const auto& n : zel::res::names())
        EXPECT_TRUE(names.insert(n.name).second) << n.name;
    // Strings must be strictly ascending by id, which also rules out two strings sharing one id.
    for (size_t i = 1; i < zel::res::strings().size(); ++i)
        EXPECT_LT(zel::res::strings()[i - 1].id, zel::res::strings()[i].id);
}

TEST(ResourceCompiler, ParsesEveryKindOfDeclaration) {
    // The text covers each declaration form: a string built from two literals with escapes, a page
    // dialog with every control kind, and a two-colour bitmap.
    const char* text = R"zrc(
# a comment
string 7001 IDS_X "一行目\n二行目 \"引用\"" " 続き"
dialog 7100 IDD_X page
  caption "ページ"
  size 100 50
  ltext -1 "名前(&N):" 1 2 30 8
  edit 7101 IDC_X_NAME 35 2 60 12 readonly number
  combo 7102 IDC_X_KIND 35 16 60 40 dropdown sort
  radio 7103 IDC_X_A "A" 1 30 20 10 group tabstop
  picture 7104 IDC_X_PIC 60 30 16 16 bitmap:7200
  control 7105 IDC_X_CUSTOM "" 1 40 10 10 class:MyClass style:0x4
end
bitmap 7200 IDB_X 2 1
  color . none
  color # #ff0000
  row .#
end
)zrc";
    zel::rc::Module m;
    std::vector<zel::rc::Diagnostic> errors;
    // Parsing and the module check are separate steps, and both must pass.
    ASSERT_TRUE(zel::rc::parseFile(text, "x.zrc", m, errors)) << errors[0].text();
    ASSERT_TRUE(zel::rc::checkModule(m, errors)) << errors[0].text();
    // Adjacent literals are joined, and the escaped newline and quotes become real characters.
    EXPECT_EQ(m.strings[0].text, U"一行目\n二行目 \"引用\" 続き");
    const zel::rc::Dialog& d = m.dialogs[0];
    // The page keyword gives the dialog the child style.
    EXPECT_TRUE(d.style & WS_CHILD);
    // The ltext line with id -1 counts as a control too, which makes six.
    ASSERT_EQ(d.controls.size(), 6u);
    // readonly and number map to edit styles, and the edit also carries WS_TABSTOP even though it
    // has no tabstop flag.
    EXPECT_EQ(d.controls[1].style & (ES_READONLY | ES_NUMBER | WS_TABSTOP), ES_READONLY | ES_NUMBER | WS_TABSTOP);
    EXPECT_EQ(d.controls[2].style & 0x3, CBS_DROPDOWN);
    EXPECT_TRUE(d.controls[2].style & CBS_SORT);
    EXPECT_TRUE(d.controls[3].style & WS_GROUP);
    EXPECT_EQ(d.controls[4].imageId, 7200);
    EXPECT_EQ(d.controls[5].className, "MyClass");
    // '.' with none gives a fully transparent zero pixel, and '#' with #ff0000 gives 0xFFFF0000,
    // opaque red with the alpha in the top byte.
    EXPECT_EQ(m.bitmaps[0].pixels, (std::vector<std::uint32_t>{0x00000000u, 0xFFFF0000u}));
    std::string header = zel::rc::generateIdHeader(m, "x.zrc");
    // The header declares each name as an inline constexpr int.
    EXPECT_NE(header.find("inline constexpr int IDC_X_NAME = 7101;"), std::string::npos);
}

TEST(ResourceCompiler, ReportsMistakesWithTheirLine) {
    struct Case {
        const char* text;
        int line;
        const char* message;
    } cases[] = {
        {"dialog 1 IDD_A\n  size 10 10\n  edit 5 IDC_A 0 0 5 5 sparkly\nend\n", 3, "unknown flag 'sparkly'"},
        {"dialog 1 IDD_A\n  size 10 10\n  slider 5 0 0 5 5\nend\n", 3, "unknown control kind"},
        {"dialog 1 IDD_A\n  size 10 10\n  edit 5 IDC_A 0 0 5\nend\n", 3, "position and size"},
        {"dialog 1 IDD_A\n  size 10 10\n", 2, "missing 'end'"},
        {"string 5 \"open\n", 1, "not closed"},
        {"string 5 IDS_A \"a\"\nstring 5 IDS_B \"b\"\n", 2, "string 5 is already defined"},
        {"string 5 IDS_A \"a\"\nstring 6 IDS_A \"b\"\n", 2, "IDS_A stands for 6 here but for 5"},
        {"dialog 1\n  size 10 10\n  edit 5 0 0 5 5\n  edit 5 0 9 5 5\nend\n", 4, "appears twice"},
        {"dialog 1\n  size 10 10\n  picture 5 0 0 5 5 bitmap:99\nend\n", 3, "bitmap 99, which no file defines"},
        {"bitmap 9 2 1\n  color . #fff\n  row ..\nend\n", 2, "#RRGGBB"},
        {"bitmap 9 2 2\n  color . #ffffff\n  row ..\nend\n", 4, "has 1 rows, expected 2"},
        {"name widget 5 IDC_A\n", 1, "unknown kind 'widget'"},
        {"name control 5\n", 1, "a name line is"},
        {"string 5 IDC_A \"a\"\nname control 5 IDC_A\n", 2, "IDC_A stands for"},
    };
    for (const Case& c : cases) {
        zel::rc::Module m;
        std::vector<zel::rc::Diagnostic> errors;
        // The module check runs only when parsing succeeded, because && stops at the first false.
        bool ok = zel::rc::parseFile(c.text, "bad.zrc", m, errors) && zel::rc::checkModule(m, errors);
        EXPECT_FALSE(ok) << c.text;
        ASSERT_FALSE(errors.empty()) << c.text;
        EXPECT_EQ(errors[0].line, c.line) << c.text << errors[0].text();
        EXPECT_NE(errors[0].message.find(c.message), std::string::npos) << errors[0].text();
    }
}

TEST(ResourceCompiler, NamesANumberWithoutItsResource) {
    zel::rc::Module m;
    std::vector<zel::rc::Diagnostic> errors;
    // A name line gives a constant without defining a resource, and the check accepts it.
    ASSERT_TRUE(zel::rc::parseFile("name control 20882 IDC_X_ALIGN\nname dialog 1413 IDD_X\n", "x.zrc", m, errors));
    ASSERT_TRUE(zel::rc::checkModule(m, errors)) << errors[0].text();
    std::string header = zel::rc::generateIdHeader(m, "x.zrc");
    EXPECT_NE(header.find("IDC_X_ALIGN = 20882;"), std::string::npos) << header;
    EXPECT_NE(header.find("IDD_X = 1413;"), std::string::npos) << header;
}

TEST(ResourceModule, AddedResourcesCannotReplaceCompiledOnes) {
    std::string errors;
    // A string with a compiled id is refused with a message, and the compiled text is kept.
    EXPECT_FALSE(zel::res::addResources("string 1600 \"x\"\n", "t", errors));
    EXPECT_NE(errors.find("string 1600 already exists"), std::string::npos) << errors;
    EXPECT_STREQ(zel::res::stringText(1600), L"タグのプロパティ");
    // A new id is accepted together with its name.
    ASSERT_TRUE(zel::res::addResources("string 7777 IDS_ADDED \"足した\"\n", "t", errors)) << errors;
    EXPECT_STREQ(zel::res::stringText(7777), L"足した");
    EXPECT_EQ(zel::res::findName("IDS_ADDED")->id, 7777);
    // Clearing drops the added string, so later tests see only the compiled module.
    zel::res::clearAddedResources();
    EXPECT_EQ(zel::res::stringText(7777), nullptr);
}
