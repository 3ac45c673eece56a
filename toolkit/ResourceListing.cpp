/*
 * Lists every dialog template with its controls, every string and every bitmap of the resource
 * module, in that order. The listing comes either as lines of text or as one JSON object holding
 * templates, strings and bitmaps arrays.
 */
#include "toolkit/ResourceListing.h"

#include <cstdio>

#include "resources/Resources.h"
#include "toolkit/CString.h"

namespace zel {

namespace {
// A null text becomes empty before the UTF-8 conversion.
std::string narrow(const wchar_t* s) { return toUtf8(s ? s : L""); }
}  // namespace

std::string resourcesText() {
    std::string o;
    for (const res::DialogTemplate& d : res::dialogs()) {
        // A name is added only when it is non-empty. Captions go through JsonWriter::quote, so
        // quotes and newlines in them stay escaped and each entry stays on one line.
        o += "template " + std::to_string(d.id) + (*d.name ? std::string(" ") + d.name : "") + " " +
             JsonWriter::quote(narrow(d.caption)) + " " + std::to_string(d.cx) + "x" + std::to_string(d.cy) + "  (" +
             d.source + ")\n";
        for (const res::ControlTemplate& c : d.controls)
            o += "  " + std::to_string(c.id) + " " + narrow(c.className) + (*c.name ? std::string(" ") + c.name : "") +
                 " " + JsonWriter::quote(narrow(c.caption)) + " at " + std::to_string(c.x) + "," + std::to_string(c.y) +
                 " " + std::to_string(c.cx) + "x" + std::to_string(c.cy) + "\n";
    }
    for (const res::StringEntry& s : res::strings())
        o += "string " + std::to_string(s.id) + (*s.name ? std::string(" ") + s.name : "") + " " +
             JsonWriter::quote(narrow(s.text)) + "\n";
    for (const res::Bitmap& b : res::bitmaps())
        o += "bitmap " + std::to_string(b.id) + (*b.name ? std::string(" ") + b.name : "") + " " +
             std::to_string(b.width) + "x" + std::to_string(b.height) + "\n";
    return o;
}

void resourcesJson(JsonWriter& j) {
    // Holds "0x", eight hex digits and the terminator. It is reused for every style, so 255 gives
    // 0x000000FF.
    char style[16];
    j.beginObject();
    j.key("templates").beginArray();
    for (const res::DialogTemplate& d : res::dialogs()) {
        j.beginObject();
        j.key("id").value(d.id);
        // Templates always get a name member, even an empty one; controls, strings and bitmaps get
        // one only when they have a name.
        j.key("name").value(d.name);
        j.key("caption").value(narrow(d.caption));
        // Size is [cx, cy], and a control's rect below is [x, y, cx, cy], the same order as the
        // text listing.
        j.key("size").beginArray().value(static_cast<int>(d.cx)).value(static_cast<int>(d.cy)).endArray();
        std::snprintf(style, sizeof style, "0x%08X", d.style);
        j.key("style").value(style);
        j.key("source").value(d.source);
        j.key("controls").beginArray();
        for (const res::ControlTemplate& c : d.controls) {
            j.beginObject();
            j.key("id").value(c.id);
            if (*c.name)
                j.key("name").value(c.name);
            j.key("class").value(narrow(c.className));
            j.key("caption").value(narrow(c.caption));
            std::snprintf(style, sizeof style, "0x%08X", c.style);
            j.key("style").value(style);
            j.key("rect")
                .beginArray()
                .value(static_cast<int>(c.x))
                .value(static_cast<int>(c.y))
                .value(static_cast<int>(c.cx))
                .value(static_cast<int>(c.cy))
                .endArray();
            // A bitmap member appears only for a control with a nonzero image id.
            if (c.imageId)
                j.key("bitmap").value(c.imageId);
            j.endObject();
        }
        j.endArray();
        j.endObject();
    }
    j.endArray();
    j.key("strings").beginArray();
    for (const res::StringEntry& s : res::strings()) {
        // Each string is one object written in a single chain: id, then an optional name, then
        // text, then the closing brace.
        j.beginObject().key("id").value(s.id);
        if (*s.name)
            j.key("name").value(s.name);
        j.key("text").value(narrow(s.text)).endObject();
    }
    j.endArray();
    j.key("bitmaps").beginArray();
    for (const res::Bitmap& b : res::bitmaps()) {
        j.beginObject().key("id").value(b.id);
        if (*b.name)
            j.key("name").value(b.name);
        j.key("width").value(b.width).key("height").value(b.height).endObject();
    }
    j.endArray();
    j.endObject();
}

}  // namespace zel
