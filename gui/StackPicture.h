#pragma once
// A picture of the modal windows now running: each window drawn as the Qt
// renderer shows it, in a frame with its title bar, the innermost on top
// and centred over the one that opened it. Needs a Qt application
// (offscreen is enough).

#include <QImage>
#include <vector>

class CDialog;

namespace zel::gui {

/// The picture of dialogs, outermost first; a null image for none.
QImage pictureOfDialogs(const std::vector<CDialog*>& dialogs);
/// The picture of the toolkit's modal stack as it stands.
QImage pictureOfModalStack();

}  // namespace zel::gui
