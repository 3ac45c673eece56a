#pragma once
// What the table, row, cell and column pages share: their alignment and
// unit combos, the colour combo with its colour button, the width split
// into a number and a unit, and the check of their number fields.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "toolkit/CString.h"

class CComboBox;
class CWnd;
class CZelColorBtn;

namespace zel::tables {

/// The largest number the table pages take in a number field.
inline constexpr int kMaxNumber = 29999;

/// An entry of an alignment combo: its string and the value it writes
/// (null for the "none" entry, which removes the attribute).
struct AlignEntry {
    unsigned text;
    const wchar_t* value;
};
/// ALIGN of rows, cells and columns: none, left, center, right.
extern const AlignEntry kHorizontal[4];
/// VALIGN: none, top, middle, bottom.
extern const AlignEntry kVertical[4];

/// Fills combo with the four entries.
void fillAlignCombo(CComboBox* combo, const AlignEntry (&entries)[4]);
/// The entry that value names (ignoring case); 0 (none) for anything else.
int alignIndex(const std::wstring& value, const AlignEntry (&entries)[4]);
/// The display text of entry index.
CString alignText(int index, const AlignEntry (&entries)[4]);
/// The entry whose display text is text (ignoring case); 0 when none.
int alignIndexOfText(const CString& text, const AlignEntry (&entries)[4]);

/// Unit combo entries: pixels, percent.
enum Unit { kPixels = 0, kPercent = 1 };
void fillUnitCombo(CComboBox* combo);
/// A WIDTH or HEIGHT as the fields show it: with "%" the percent unit and
/// the text before it, otherwise pixels and the whole text.
void splitLength(const std::wstring& value, CString& number, int& unit);
/// What a length field writes: the text for pixels, the text and "%" for
/// percent; empty (remove) when the leading number of text is not above 0.
/// A unit of -1 (none chosen) gives null: write nothing.
const wchar_t* lengthToWrite(const CString& text, int unit, std::wstring& out);

/// The leading number of text as the classic conversion reads it.
long leadingNumber(const CString& text);
/// Refuses a non-empty value above kMaxNumber or one that does not start
/// with a number: shows the page's message, puts the focus on field id of
/// page and returns true.
bool refuseNumber(CWnd* page, int id, const CString& text);

/// Fills the colour combo: the document's colours (used, asked when the
/// items are first read), then the colour names.
void fillColorCombo(CComboBox* combo, std::function<std::vector<std::wstring>()> used);
/// The colour combo's text after a selection or typing: the selected
/// entry's text, else the typed one.
CString colorComboText(CComboBox* combo, bool selectionChanged);
/// The button shows text's colour (none for an empty text) and repaints.
void showColorOnButton(CZelColorBtn& button, const CString& text);
/// After the colour button was used: the combo takes the button's colour
/// when it differs from its text.
void colorButtonToCombo(const CZelColorBtn& button, CComboBox* combo);
/// What BGCOLOR gets for a colour text (empty: remove).
std::wstring colorToWrite(const CString& text);

}  // namespace zel::tables

class CZelCoreAdapterIF;

namespace zel::tables {

/// User options of the table pages (COptionEngineer).
/// Centring a table puts it in a CENTER element rather than a DIV.
inline constexpr const char* kOptionCenterTag = "table.center-tag";
/// After the cell page wrote its cells, the host's element editors are told.
inline constexpr const char* kOptionCellUpdate = "table.cell-update";

/// Runs the image chooser of button id of page (flags as the image
/// menu takes them) for a background picture whose address is now
/// current: the chosen picture as the page should refer to it (converted
/// where the host converts it), or empty when the user declined.
CString chooseBackground(CWnd* page, CZelCoreAdapterIF* adapter, int buttonId, const CString& current, int flags);

}  // namespace zel::tables

class CZelObjPropDlg;
class DomUtil;

namespace zel::tables {

/// The sheet's document utilities as a DomUtil (the table operations): the
/// adapter's own when it is one, else one made over the same document and
/// kept in own. Null without the adapter's utilities.
DomUtil* tableUtil(CZelObjPropDlg* sheet, std::unique_ptr<DomUtil>& own);

}  // namespace zel::tables
