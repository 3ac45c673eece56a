// Pictures of dialogs without a screen: the scripted user plays, the
// picture is taken when its actions run out (a message box on top too),
// and the PNG file has the picture's size and shows something.

#include <gtest/gtest.h>

#include <QImage>
#include <QSet>
#include <QTemporaryDir>

#include "gui/ShotDriver.h"
#include "tests/gui/GuiTestSupport.h"
#include "toolkit/ScriptedUser.h"

using namespace guitest;
using zel::gui::ShotDriver;

namespace {

struct Shot {
    QImage image;
    bool taken = false;
    std::string error;
    INT_PTR result = 0;
};

/// Runs a RowSheet under the scripted user with script and takes its picture.
Shot shoot(const char* script) {
    Shot shot;
    zel::ScriptedUser user;
    std::string error;
    EXPECT_TRUE(user.addScript(script, error)) << error;
    ShotDriver driver(user);
    RowSheet sheet;
    {
        zel::ModalDriverScope scope(&driver);
        shot.result = sheet.DoModal();
    }
    EXPECT_FALSE(user.failed()) << (user.failed() ? user.errors()[0] : "");
    shot.taken = driver.taken();
    QTemporaryDir dir;
    std::string path = dir.filePath("shot.png").toStdString();
    if (driver.save(path, shot.error)) {
        shot.image = QImage(QString::fromStdString(path));
        EXPECT_EQ(shot.image.width(), driver.width());
        EXPECT_EQ(shot.image.height(), driver.height());
    }
    return shot;
}

int distinctColours(const QImage& image) {
    QSet<QRgb> colours;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2)
            colours.insert(image.pixel(x, y));
    return colours.size();
}

}  // namespace

TEST(Shot, PictureOfASheetAfterTheActions) {
    Shot shot = shoot("set 9601 花子\ncheck 9602\n");
    ASSERT_TRUE(shot.taken) << shot.error;
    ASSERT_FALSE(shot.image.isNull());
    // A sheet of a 230 x 140 unit page is larger than that.
    EXPECT_GT(shot.image.width(), 300);
    EXPECT_GT(shot.image.height(), 250);
    // Not blank: text, frames, buttons.
    EXPECT_GT(distinctColours(shot.image), 20);
    EXPECT_EQ(shot.result, IDCANCEL);  // the script ran out: the sheet was cancelled
}

TEST(Shot, MessageBoxOnTopIsInThePicture) {
    Shot plain = shoot("set 9607 500\n");
    Shot withBox = shoot("set 9607 500\nok\n");
    ASSERT_TRUE(plain.taken && withBox.taken);
    ASSERT_FALSE(plain.image.isNull() || withBox.image.isNull());
    // The box sits over the middle of the sheet.
    QRect middle(withBox.image.width() / 2 - 20, withBox.image.height() / 2 - 10, 40, 20);
    EXPECT_NE(plain.image.copy(middle), withBox.image.copy(middle));
}

TEST(Shot, NoPictureWhenTheDialogClosesFirst) {
    Shot shot = shoot("ok\n");
    EXPECT_EQ(shot.result, IDOK);
    EXPECT_FALSE(shot.taken);
    EXPECT_NE(shot.error.find("no picture"), std::string::npos) << shot.error;
}

TEST(Shot, UnwritablePathIsAnError) {
    zel::ScriptedUser user;
    ShotDriver driver(user);
    RowSheet sheet;
    {
        zel::ModalDriverScope scope(&driver);
        sheet.DoModal();
    }
    ASSERT_TRUE(driver.taken());
    std::string error;
    EXPECT_FALSE(driver.save("/nonexistent-dir/shot.png", error));
    EXPECT_NE(error.find("/nonexistent-dir/shot.png"), std::string::npos) << error;
}
