#pragma once
// The resource module as the compiler reads it from the data files, before
// it is written out as C++ tables and id headers.

#include <cstdint>
#include <string>
#include <vector>

namespace zel::rc {

struct Control {
    int id = -1;
    std::string name;
    std::string className;
    std::u32string caption;
    std::uint32_t style = 0;
    std::uint32_t exStyle = 0;
    int x = 0, y = 0, cx = 0, cy = 0;
    int imageId = 0;
    int line = 0;
};

struct Dialog {
    int id = 0;
    std::string name;
    std::u32string caption;
    std::uint32_t style = 0;
    int cx = 0, cy = 0;
    int fontSize = 9;
    std::u32string fontFace;
    std::vector<Control> controls;
    std::string file;
    int line = 0;
};

struct String {
    int id = 0;
    std::string name;
    std::u32string text;
    std::string file;
    int line = 0;
};

struct Bitmap {
    int id = 0;
    std::string name;
    int width = 0, height = 0;
    std::vector<std::uint32_t> pixels;
    std::string file;
    int line = 0;
};

/// A name given to a number without its resource: a control or template
/// that code addresses but that no data file of this module lays out.
struct NamedNumber {
    int id = 0;
    std::string name;
    int kind = 0;  // 0 dialog, 1 control, 2 string, 3 bitmap
    std::string file;
    int line = 0;
};

struct Module {
    std::vector<Dialog> dialogs;
    std::vector<String> strings;
    std::vector<Bitmap> bitmaps;
    std::vector<NamedNumber> names;
};

struct Diagnostic {
    std::string file;
    int line = 0;
    std::string message;
    std::string text() const { return file + ":" + std::to_string(line) + ": " + message; }
};

/// Adds the declarations of one data file to module. Returns false and adds
/// diagnostics when the file has errors (the module may then be partial).
bool parseFile(const std::string& text, const std::string& file, Module& module, std::vector<Diagnostic>& errors);

/// Checks what only the whole module shows: numbers used twice, a name
/// standing for two numbers, pictures naming a missing bitmap. Sorts the
/// module by number.
bool checkModule(Module& module, std::vector<Diagnostic>& errors);

/// The C++ source of the tables that Resources.cpp serves.
std::string generateTables(const Module& module);

/// The header of named constants for the names used in one data file.
std::string generateIdHeader(const Module& module, const std::string& file);

}  // namespace zel::rc
