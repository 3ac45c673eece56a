#pragma once
// CZelSrcEditCtrl: the host's source editor control, an edit field that
// colours markup. Pages create it in place of an edit of their template.

#include "toolkit/CEdit.h"

class CZelSrcEditCtrl : public CEdit {
public:
    /// Colours the text as markup (the renderer shows it; headless runs only
    /// keep the flag).
    void updateColor(bool redraw) { colored_ = true; }
    bool isColored() const { return colored_; }

private:
    bool colored_ = false;
};
