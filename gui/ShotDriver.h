#pragma once
// Pictures of dialogs without a screen: a modal driver that lets the
// scripted user play its actions and, when they run out with a dialog still
// open, takes a picture of every modal window then running (a message box
// on top included), then lets the scripted user cancel as it does. Needs a
// Qt application (startApplication with offscreen).

#include <memory>
#include <string>

#include "toolkit/ModalDriver.h"

namespace zel {
class ScriptedUser;
}

namespace zel::gui {

class ShotDriver : public zel::ModalDriver {
public:
    explicit ShotDriver(zel::ScriptedUser& user);
    ~ShotDriver() override;

    void runModal(CDialog& dialog) override;
    void showHelp(CWnd& window, UINT helpId) override;

    /// Whether the picture has been taken.
    bool taken() const;
    /// Whether any dialog other than a message box ran.
    bool sawDialog() const { return sawDialog_; }
    int width() const;
    int height() const;
    /// Writes the picture as a PNG file, replacing path only once it is
    /// complete. False with a message when there is no picture or it cannot
    /// be written.
    bool save(const std::string& path, std::string& error) const;

private:
    void take();

    zel::ScriptedUser& user_;
    bool sawDialog_ = false;
    struct Picture;
    std::unique_ptr<Picture> picture_;
};

}  // namespace zel::gui
