#pragma once
// The alignment group of the applet, object and embed pages: an ALIGN list
// (none, top, middle, bottom, left, right), two float toggles and a picture
// of the text flowing around the object. Left and right are never both on.

#include "toolkit/CStatic.h"

class CDialog;
class Element;

class AlignGroup {
public:
    /// The controls of the group on page.
    AlignGroup(int combo, int left, int right, int picture) : combo_(combo), left_(left), right_(right), picture_(picture) {}

    /// Fills the list (at initialisation).
    void init(CDialog& page);
    /// Shows el's ALIGN; a value outside the six shows none.
    void load(CDialog& page, const Element* el);
    /// Reactions to the user; each sets changed.
    void onSelect(CDialog& page);
    void onLeft(CDialog& page);
    void onRight(CDialog& page);
    /// The value of the selected item; empty for none.
    const wchar_t* value(CDialog& page) const;

    bool changed = false;

private:
    void show(CDialog& page);

    int combo_, left_, right_, picture_;
    bool leftOn_ = false, rightOn_ = false;
    CBitmap flowLeft_, flowRight_;
};
