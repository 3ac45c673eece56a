#pragma once
// The colour text and colour button pair of the character and base-font
// pages: the button shows the colour the text names, the text takes the
// colour the button was given, and the text decides what is written.

#include "toolkit/CString.h"

class CZelColorBtn;

namespace zel::pages {

/// The colour text that stands for "no colour of its own".
inline constexpr const wchar_t* kDefaultColorText = L"<標準>";

/// Whether text names no colour to write (empty or the default text).
bool isDefaultColor(const CString& text);
/// The button shows the colour of text, or none.
void showColor(CZelColorBtn& button, const CString& text);
/// After a click on the button: the button's colour as text when it
/// differs from text, else empty (the text stays).
CString buttonColorText(const CZelColorBtn& button, const CString& text);
/// What COLOR gets for text: the colour button's saved form of the colour
/// it names, or the text itself when it names none the button knows.
CString colorToWrite(const CString& text);

}  // namespace zel::pages
