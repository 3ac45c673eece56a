#pragma once
// The resource module: dialog templates, the string table and bitmaps,
// compiled from the text files in resources/data/ into the binary. Lookups
// never fail at run time for a number the data defines; a missing number
// answers null.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace zel::res {

/// One control of a dialog template. Position and size are dialog units.
struct ControlTemplate {
    int id;                    ///< -1 for labels and frames that nothing addresses
    const char* name;          ///< the named constant ("IDC_IMG_SRC"), or "" when none
    const wchar_t* className;  ///< "edit", "button", "combobox", "listbox", ...
    const wchar_t* caption;    ///< button and label text, initial edit text
    std::uint32_t style;       ///< WS_* and class styles (WindowStyles.h)
    std::uint32_t exStyle;
    short x, y, cx, cy;
    int imageId;               ///< bitmap shown by a picture control, 0 when none
};

/// A dialog template: the page or dialog layout, in dialog units.
struct DialogTemplate {
    int id;
    const char* name;
    const wchar_t* caption;
    std::uint32_t style;
    short cx, cy;
    int fontSize;              ///< points
    const wchar_t* fontFace;
    std::span<const ControlTemplate> controls;  ///< in tab (creation) order
    const char* source;        ///< the data file it came from, for listings
};

struct StringEntry {
    int id;
    const char* name;
    const wchar_t* text;
    const char* source;
};

/// A small true-colour image. Pixels are 0xAARRGGBB, row by row from the top.
struct Bitmap {
    int id;
    const char* name;
    int width, height;
    std::span<const std::uint32_t> pixels;
    const char* source;
};

/// What a named constant names.
enum class NameKind { Dialog, Control, String, Bitmap };

struct NamedId {
    const char* name;
    int id;
    NameKind kind;
};

/// Every template, string, bitmap and name, sorted by number (names by name).
std::span<const DialogTemplate> dialogs();
std::span<const StringEntry> strings();
std::span<const Bitmap> bitmaps();
std::span<const NamedId> names();

/// Null when the module has no such number.
const DialogTemplate* findDialog(int id);
const StringEntry* findString(int id);
const Bitmap* findBitmap(int id);
/// The text of string id, or null.
const wchar_t* stringText(int id);
/// The number a named constant stands for, or null.
const NamedId* findName(std::string_view name);
/// The first name given to a control id, or "" when it has none.
const char* controlName(int id);

}  // namespace zel::res

namespace zel::res {

/// Adds the templates, strings and bitmaps of a data file's text (the
/// format of resources/data/*.zrc) to the module at run time: for tests and
/// for hosts with resources of their own. Numbers the module already has
/// are refused. Returns false with the messages in errors when nothing was
/// added.
bool addResources(const std::string& zrcText, const std::string& sourceName, std::string& errors);
/// Forgets everything addResources added.
void clearAddedResources();

}  // namespace zel::res
