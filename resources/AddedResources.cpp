// Resources added at run time: parsed with the resource compiler's reader
// and kept in owned storage that the lookups of Resources.cpp consult after
// the compiled tables.

#include <deque>
#include <string>

#include "resources/AddedResources.h"
#include "resources/compiler/ResourceModel.h"

namespace zel::res {

namespace {

// Owns every string and array that its template t points into. texts is a deque, so each
// emplace_back leaves the earlier wide strings in place, and the className and caption pointers of
// earlier controls stay valid.
struct OwnedDialog {
    std::string name, source;
    std::wstring caption, font;
    std::deque<std::string> controlNames;
    std::deque<std::wstring> texts;
    std::vector<ControlTemplate> controls;
    DialogTemplate t;
};

struct OwnedString {
    std::string name, source;
    std::wstring text;
    StringEntry s;
};

struct OwnedBitmap {
    std::string name, source;
    std::vector<std::uint32_t> pixels;
    Bitmap b;
};

// Deques keep each element at its address as more are added. So the pointers handed out by the
// find functions, and the name pointers inside namedIds, stay valid until clearAddedResources.
struct Store {
    std::deque<OwnedDialog> dialogs;
    std::deque<OwnedString> strings;
    std::deque<OwnedBitmap> bitmaps;
    std::deque<std::string> names;
    std::vector<NamedId> namedIds;
};

Store& store() {
    static Store s;
    return s;
}

std::wstring wide(const std::u32string& s) { return std::wstring(s.begin(), s.end()); }

}  // namespace

// Scans linearly in the order entries were added. addResources refuses numbers that findDialog
// already knows, and checkModule refuses duplicates within one text, so at most one entry matches.
const DialogTemplate* findAddedDialog(int id) {
    for (const OwnedDialog& d : store().dialogs)
        if (d.t.id == id)
            return &d.t;
    return nullptr;
}

const StringEntry* findAddedString(int id) {
    for (const OwnedString& s : store().strings)
        if (s.s.id == id)
            return &s.s;
    return nullptr;
}

const Bitmap* findAddedBitmap(int id) {
    for (const OwnedBitmap& b : store().bitmaps)
        if (b.b.id == id)
            return &b.b;
    return nullptr;
}

const NamedId* findAddedName(std::string_view name) {
    for (const NamedId& n : store().namedIds)
        if (name == n.name)
            return &n;
    return nullptr;
}

// namedIds holds only names that findName did not know when they were added. A control name
// already in the compiled table is therefore found by controlName's own first loop.
const char* findAddedControlName(int id) {
    for (const NamedId& n : store().namedIds)
        if (n.kind == NameKind::Control && n.id == id)
            return n.name;
    return nullptr;
}

bool addResources(const std::string& text, const std::string& sourceName, std::string& errors) {
    rc::Module m;
    std::vector<rc::Diagnostic> diagnostics;
    rc::parseFile(text, sourceName, m, diagnostics);
    // checkModule also sorts the module by number. It runs only on a cleanly parsed module,
    // because a failed parse already makes the result false.
    if (diagnostics.empty())
        rc::checkModule(m, diagnostics);
    // Each number is checked against compiled entries and earlier added entries alike, because
    // findDialog and its siblings fall back to the added store.
    auto clash = [&](const char* what, int id, bool taken) {
        if (taken)
            diagnostics.push_back({sourceName, 0, std::string(what) + " " + std::to_string(id) + " already exists"});
    };
    for (const rc::Dialog& d : m.dialogs)
        clash("template", d.id, findDialog(d.id) != nullptr);
    for (const rc::String& s : m.strings)
        clash("string", s.id, findString(s.id) != nullptr);
    for (const rc::Bitmap& b : m.bitmaps)
        clash("bitmap", b.id, findBitmap(b.id) != nullptr);
    // Any diagnostic rejects the whole text. errors is replaced by all the messages, one per line,
    // and the store is left untouched.
    if (!diagnostics.empty()) {
        errors.clear();
        for (const rc::Diagnostic& d : diagnostics)
            errors += d.text() + "\n";
        return false;
    }

    Store& st = store();
    // Copies a non-empty name into the names deque and returns its stable pointer. The NamedId is
    // registered only when findName misses, so a name already known, compiled or added earlier, is
    // not registered twice.
    auto keepName = [&](const std::string& name, int id, NameKind kind) -> const char* {
        if (name.empty())
            return "";
        const std::string& kept = st.names.emplace_back(name);
        if (!findName(name))
            st.namedIds.push_back({kept.c_str(), id, kind});
        return kept.c_str();
    };
    for (const rc::Dialog& d : m.dialogs) {
        OwnedDialog& o = st.dialogs.emplace_back();
        o.name = d.name;
        o.source = d.file;
        o.caption = wide(d.caption);
        o.font = wide(d.fontFace);
        for (const rc::Control& c : d.controls) {
            const std::wstring& cls = o.texts.emplace_back(c.className.begin(), c.className.end());
            const std::wstring& caption = o.texts.emplace_back(wide(c.caption));
            o.controls.push_back({c.id, keepName(c.name, c.id, NameKind::Control), cls.c_str(), caption.c_str(), c.style,
                                  c.exStyle, static_cast<short>(c.x), static_cast<short>(c.y), static_cast<short>(c.cx),
                                  static_cast<short>(c.cy), c.imageId});
        }
        // The template is assigned only after its control vector is complete, because the controls
        // span points into that vector's buffer, which a later push_back could move.
        o.t = {d.id, keepName(d.name, d.id, NameKind::Dialog), o.caption.c_str(), d.style, static_cast<short>(d.cx),
               static_cast<short>(d.cy), d.fontSize, o.font.c_str(), o.controls, o.source.c_str()};
    }
    for (const rc::String& s : m.strings) {
        OwnedString& o = st.strings.emplace_back();
        o.name = s.name;
        o.source = s.file;
        o.text = wide(s.text);
        o.s = {s.id, keepName(s.name, s.id, NameKind::String), o.text.c_str(), o.source.c_str()};
    }
    for (const rc::Bitmap& b : m.bitmaps) {
        OwnedBitmap& o = st.bitmaps.emplace_back();
        o.name = b.name;
        o.source = b.file;
        o.pixels = b.pixels;
        o.b = {b.id, keepName(b.name, b.id, NameKind::Bitmap), b.width, b.height, o.pixels, o.source.c_str()};
    }
    return true;
}

// Every pointer that the lookups returned before this call dangles afterwards.
void clearAddedResources() {
    Store& st = store();
    st.dialogs.clear();
    st.strings.clear();
    st.bitmaps.clear();
    st.namedIds.clear();
    st.names.clear();
}

}  // namespace zel::res
