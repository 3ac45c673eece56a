// Checks the whole module and writes it out as C++: the tables behind
// Resources.h and one header of named constants per data file.

#include <algorithm>
#include <cstdio>
#include <map>
#include <set>

#include "resources/compiler/ResourceModel.h"

namespace zel::rc {
namespace {

const char* kindName(int kind) {
    static const char* names[] = {"NameKind::Dialog", "NameKind::Control", "NameKind::String", "NameKind::Bitmap"};
    return names[kind];
}

struct NameUse {
    int id;
    int kind;  // index into kindName
    std::string file;
    int line;
};

/// Every name with the first place that defines it.
std::map<std::string, NameUse> collectNames(const Module& m) {
    std::map<std::string, NameUse> names;
    auto add = [&](const std::string& name, int id, int kind, const std::string& file, int line) {
        if (!name.empty())
            names.emplace(name, NameUse{id, kind, file, line});
    };
    for (const Dialog& d : m.dialogs) {
        add(d.name, d.id, 0, d.file, d.line);
        for (const Control& c : d.controls)
            add(c.name, c.id, 1, d.file, c.line);
    }
    for (const String& s : m.strings)
        add(s.name, s.id, 2, s.file, s.line);
    for (const Bitmap& b : m.bitmaps)
        add(b.name, b.id, 3, b.file, b.line);
    for (const NamedNumber& n : m.names)
        add(n.name, n.id, n.kind, n.file, n.line);
    return names;
}

std::string where(const std::string& file, int line) { return file + ":" + std::to_string(line); }

template <class T>
void sortAndCheckUnique(std::vector<T>& items, const char* what, std::vector<Diagnostic>& errors) {
    std::stable_sort(items.begin(), items.end(), [](const T& a, const T& b) { return a.id < b.id; });
    for (size_t i = 1; i < items.size(); ++i)
        if (items[i].id == items[i - 1].id)
            errors.push_back({items[i].file, items[i].line,
                              std::string(what) + " " + std::to_string(items[i].id) + " is already defined at " +
                                  where(items[i - 1].file, items[i - 1].line)});
}

// ---------------------------------------------------------------------------
// C++ text.

std::string wideLiteral(const std::u32string& s) {
    std::string out = "L\"";
    char buf[16];
    for (char32_t c : s) {
        if (c == '"' || c == '\\') {
            out += '\\';
            out += static_cast<char>(c);
        } else if (c >= 0x20 && c < 0x7F) {
            out += static_cast<char>(c);
        } else if (c < 0xA0) {
            std::snprintf(buf, sizeof buf, "\\%03o", static_cast<unsigned>(c));
            out += buf;
        } else if (c < 0x10000) {
            std::snprintf(buf, sizeof buf, "\\u%04X", static_cast<unsigned>(c));
            out += buf;
        } else {
            std::snprintf(buf, sizeof buf, "\\U%08X", static_cast<unsigned>(c));
            out += buf;
        }
    }
    return out + "\"";
}

std::string narrowLiteral(const std::string& s) {
    std::string out = "\"";
    for (char c : s) {
        if (c == '"' || c == '\\')
            out += '\\';
        out += c;
    }
    return out + "\"";
}

std::string wideLiteral(const std::string& ascii) { return wideLiteral(std::u32string(ascii.begin(), ascii.end())); }

std::string hex(std::uint32_t v) {
    char buf[16];
    std::snprintf(buf, sizeof buf, "0x%08Xu", v);
    return buf;
}

std::string stem(const std::string& file) {
    size_t slash = file.find_last_of('/');
    std::string base = slash == std::string::npos ? file : file.substr(slash + 1);
    size_t dot = base.find('.');
    return dot == std::string::npos ? base : base.substr(0, dot);
}

}  // namespace

bool checkModule(Module& m, std::vector<Diagnostic>& errors) {
    size_t before = errors.size();
    sortAndCheckUnique(m.dialogs, "template", errors);
    sortAndCheckUnique(m.strings, "string", errors);
    sortAndCheckUnique(m.bitmaps, "bitmap", errors);

    std::set<int> bitmapIds;
    for (const Bitmap& b : m.bitmaps)
        bitmapIds.insert(b.id);

    for (const Dialog& d : m.dialogs) {
        std::map<int, int> seen;  // id -> line
        for (const Control& c : d.controls) {
            if (c.id == -1 && !c.name.empty())
                errors.push_back({d.file, c.line, "a control with id -1 cannot have a name"});
            if (c.id != -1 && !seen.emplace(c.id, c.line).second)
                errors.push_back({d.file, c.line,
                                  "control " + std::to_string(c.id) + " appears twice in template " + std::to_string(d.id) +
                                      " (first at line " + std::to_string(seen[c.id]) + ")"});
            if (c.imageId && !bitmapIds.count(c.imageId))
                errors.push_back({d.file, c.line, "picture shows bitmap " + std::to_string(c.imageId) + ", which no file defines"});
        }
    }

    // One name stands for one number of one kind, wherever it is used.
    std::map<std::string, NameUse> first;
    auto use = [&](const std::string& name, int id, int kind, const std::string& file, int line) {
        if (name.empty())
            return;
        auto [it, fresh] = first.emplace(name, NameUse{id, kind, file, line});
        if (fresh || (it->second.id == id && it->second.kind == kind))
            return;
        errors.push_back({file, line,
                          name + " stands for " + std::to_string(id) + " here but for " + std::to_string(it->second.id) +
                              " at " + where(it->second.file, it->second.line)});
    };
    for (const Dialog& d : m.dialogs) {
        use(d.name, d.id, 0, d.file, d.line);
        for (const Control& c : d.controls)
            use(c.name, c.id, 1, d.file, c.line);
    }
    for (const String& s : m.strings)
        use(s.name, s.id, 2, s.file, s.line);
    for (const Bitmap& b : m.bitmaps)
        use(b.name, b.id, 3, b.file, b.line);
    for (const NamedNumber& n : m.names)
        use(n.name, n.id, n.kind, n.file, n.line);
    return errors.size() == before;
}

std::string generateTables(const Module& m) {
    std::string o;
    o += "// Generated by zelrc from resources/data/*.zrc; do not edit.\n";
    o += "#include \"resources/GeneratedTables.h\"\n\n";
    o += "namespace zel::res::generated {\nnamespace {\n\n";

    for (const Dialog& d : m.dialogs) {
        if (d.controls.empty())
            continue;
        o += "const ControlTemplate kControls" + std::to_string(d.id) + "[] = {\n";
        for (const Control& c : d.controls) {
            o += "    {" + std::to_string(c.id) + ", " + narrowLiteral(c.name) + ", " + wideLiteral(c.className) + ", " +
                 wideLiteral(c.caption) + ", " + hex(c.style) + ", " + hex(c.exStyle) + ", " + std::to_string(c.x) + ", " +
                 std::to_string(c.y) + ", " + std::to_string(c.cx) + ", " + std::to_string(c.cy) + ", " +
                 std::to_string(c.imageId) + "},\n";
        }
        o += "};\n";
    }
    o += "\nconst DialogTemplate kDialogs[] = {\n";
    for (const Dialog& d : m.dialogs) {
        std::string controls = d.controls.empty() ? "{}" : "kControls" + std::to_string(d.id);
        o += "    {" + std::to_string(d.id) + ", " + narrowLiteral(d.name) + ", " + wideLiteral(d.caption) + ", " +
             hex(d.style) + ", " + std::to_string(d.cx) + ", " + std::to_string(d.cy) + ", " +
             std::to_string(d.fontSize) + ", " + wideLiteral(d.fontFace) + ", " + controls + ", " +
             narrowLiteral(d.file) + "},\n";
    }
    if (m.dialogs.empty())
        o += "    {0, \"\", L\"\", 0, 0, 0, 0, L\"\", {}, \"\"},\n";
    o += "};\n\nconst StringEntry kStrings[] = {\n";
    for (const String& s : m.strings)
        o += "    {" + std::to_string(s.id) + ", " + narrowLiteral(s.name) + ", " + wideLiteral(s.text) + ", " +
             narrowLiteral(s.file) + "},\n";
    if (m.strings.empty())
        o += "    {0, \"\", L\"\", \"\"},\n";
    o += "};\n\n";

    for (const Bitmap& b : m.bitmaps) {
        o += "const std::uint32_t kPixels" + std::to_string(b.id) + "[] = {";
        for (size_t i = 0; i < b.pixels.size(); ++i)
            o += (i % 8 == 0 ? "\n    " : " ") + hex(b.pixels[i]) + ",";
        o += "\n};\n";
    }
    o += "\nconst Bitmap kBitmaps[] = {\n";
    for (const Bitmap& b : m.bitmaps)
        o += "    {" + std::to_string(b.id) + ", " + narrowLiteral(b.name) + ", " + std::to_string(b.width) + ", " +
             std::to_string(b.height) + ", kPixels" + std::to_string(b.id) + ", " + narrowLiteral(b.file) + "},\n";
    if (m.bitmaps.empty())
        o += "    {0, \"\", 0, 0, {}, \"\"},\n";
    o += "};\n\nconst NamedId kNames[] = {\n";
    auto names = collectNames(m);
    for (const auto& [name, use] : names)
        o += "    {" + narrowLiteral(name) + ", " + std::to_string(use.id) + ", " + kindName(use.kind) + "},\n";
    if (names.empty())
        o += "    {\"\", 0, NameKind::Dialog},\n";
    o += "};\n\n}  // namespace\n\n";

    // The placeholder rows of empty tables keep the arrays legal; the spans skip them.
    auto span = [](const char* fn, const char* type, const char* table, bool empty) {
        return std::string("std::span<const ") + type + "> " + fn + "() { return " +
               (empty ? std::string("{}") : std::string(table)) + "; }\n";
    };
    o += span("dialogs", "DialogTemplate", "kDialogs", m.dialogs.empty());
    o += span("strings", "StringEntry", "kStrings", m.strings.empty());
    o += span("bitmaps", "Bitmap", "kBitmaps", m.bitmaps.empty());
    o += span("names", "NamedId", "kNames", names.empty());
    o += "\n}  // namespace zel::res::generated\n";
    return o;
}

std::string generateIdHeader(const Module& m, const std::string& file) {
    // The names used in this file, in the order the file uses them.
    struct Entry {
        int line;
        std::string name;
        int id;
    };
    std::vector<Entry> entries;
    std::set<std::string> seen;
    auto add = [&](const std::string& f, int line, const std::string& name, int id) {
        if (f == file && !name.empty() && seen.insert(name).second)
            entries.push_back({line, name, id});
    };
    for (const Dialog& d : m.dialogs) {
        add(d.file, d.line, d.name, d.id);
        for (const Control& c : d.controls)
            add(d.file, c.line, c.name, c.id);
    }
    for (const String& s : m.strings)
        add(s.file, s.line, s.name, s.id);
    for (const Bitmap& b : m.bitmaps)
        add(b.file, b.line, b.name, b.id);
    for (const NamedNumber& n : m.names)
        add(n.file, n.line, n.name, n.id);
    std::stable_sort(entries.begin(), entries.end(), [](const Entry& a, const Entry& b) { return a.line < b.line; });

    std::string o = "#pragma once\n// Generated by zelrc from " + file + "; do not edit.\n";
    o += "// Named resource numbers of " + stem(file) + ". A name shared with another data\n";
    o += "// file is defined once, whichever header comes first.\n\n";
    for (const Entry& e : entries) {
        std::string guard = "ZELRES_ID_" + e.name;
        o += "#ifndef " + guard + "\n#define " + guard + "\ninline constexpr int " + e.name + " = " +
             std::to_string(e.id) + ";\n#endif\n";
    }
    return o;
}

}  // namespace zel::rc
