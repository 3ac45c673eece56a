/*
 * Lets a scripted user play every modal run and takes a picture of the modal stack at most once.
 * The picture is taken either before a message box or chooser that the script will not answer, or
 * after a run that returned with its dialog still open. The picture lives in a Picture defined
 * only here, behind a pointer, and save writes it as a PNG through a QSaveFile.
 */
#include "gui/ShotDriver.h"

#include <QImage>
#include <QSaveFile>

#include "gui/StackPicture.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/MessageBox.h"
#include "toolkit/ScriptedUser.h"

namespace zel::gui {

struct ShotDriver::Picture {
    QImage image;
};

ShotDriver::ShotDriver(zel::ScriptedUser& user) : user_(user) {}
ShotDriver::~ShotDriver() = default;

void ShotDriver::runModal(CDialog& dialog) {
    // A message box or chooser that the script leaves unanswered is the last
    // thing the user sees: it is taken over the dialog that opened it.
    bool transient = dynamic_cast<CMessageBox*>(&dialog) || dynamic_cast<CFileDialog*>(&dialog);
    if (!dynamic_cast<CMessageBox*>(&dialog))
        sawDialog_ = true;
    // With no scripted actions pending, the box or chooser would be answered unseen, so it is
    // pictured over its opener before the run.
    if (transient && user_.pending() == 0 && !user_.failed())
        take();
    user_.runModal(dialog);
    // take ignores every call after the first picture, so an outer run returning later does not
    // replace an inner one's.
    if (!dialog.isEnded() && !user_.failed())
        take();
}

void ShotDriver::showHelp(CWnd& window, UINT helpId) { user_.showHelp(window, helpId); }

void ShotDriver::take() {
    if (picture_)
        return;
    QImage image = pictureOfModalStack();
    if (image.isNull())
        return;
    picture_ = std::make_unique<Picture>();
    picture_->image = std::move(image);
}

bool ShotDriver::taken() const { return picture_ != nullptr; }
int ShotDriver::width() const { return picture_ ? picture_->image.width() : 0; }
int ShotDriver::height() const { return picture_ ? picture_->image.height() : 0; }

bool ShotDriver::save(const std::string& path, std::string& error) const {
    if (!picture_) {
        error = "no picture was taken: the dialog closed before the actions ran out";
        return false;
    }
    QSaveFile file(QString::fromStdString(path));
    if (!file.open(QIODevice::WriteOnly)) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    // commit replaces path only once the whole PNG is written; on failure the old file stays as it
    // was.
    if (!picture_->image.save(&file, "PNG") || !file.commit()) {
        error = "cannot write " + path + ": " + file.errorString().toStdString();
        return false;
    }
    return true;
}

}  // namespace zel::gui
