#pragma once
// CZelFontListComboBox: a combo box of the font families installed on the
// machine.

#include "toolkit/CComboBox.h"

class CZelFontListComboBox : public CComboBox {
public:
    /// Fills the list with the installed families, sorted, each once. With
    /// scalable only outline fonts are listed; with localNames a family is
    /// listed by its name in the user's language when it has one. Returns
    /// the number of families.
    int loadFonts(bool scalable, bool localNames);
};
