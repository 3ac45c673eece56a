/*
 * Builds indented UTF-8 JSON into one string. Every key, value and begin call goes first through
 * beforeValue, which writes the comma and newline the container needs. The stack of levels gives
 * the indentation depth and records whether a container has had an item yet.
 */
#include "toolkit/JsonWriter.h"

#include <cstdio>

#include "toolkit/CString.h"

namespace zel {

std::string JsonWriter::quote(std::string_view s) {
    std::string out = "\"";
    // Invalid UTF-8 is repaired by a round trip through the wide form.
    std::string utf8 = toUtf8(fromUtf8(s));
    for (char ch : utf8) {
        auto c = static_cast<unsigned char>(ch);
        switch (c) {
        case '"': out += "\\\""; break;
        case '\\': out += "\\\\"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        default:
            if (c < 0x20 || c == 0x7F) {
                char buf[8];
                std::snprintf(buf, sizeof buf, "\\u%04x", c);
                out += buf;
            } else {
                out += ch;
            }
        }
    }
    return out + "\"";
}

void JsonWriter::newline() {
    out_ += '\n';
    out_.append(levels_.size() * 2, ' ');
}

void JsonWriter::beforeValue() {
    // A key's value stays on the key's line with no comma, since key() already wrote both.
    if (afterKey_) {
        afterKey_ = false;
        return;
    }
    // A top-level value needs neither a comma nor a newline.
    if (levels_.empty())
        return;
    if (!levels_.back().empty)
        out_ += ',';
    levels_.back().empty = false;
    newline();
}

JsonWriter& JsonWriter::beginObject() {
    beforeValue();
    out_ += '{';
    levels_.push_back({true});
    return *this;
}

// Must close a level opened by beginObject. The level is popped before the newline, so the brace
// lines up with its parent: beginObject, key("a"), value(1), endObject gives "{", "  "a": 1", "}"
// on three lines, while an empty object stays {}.
JsonWriter& JsonWriter::endObject() {
    bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty)
        newline();
    out_ += '}';
    return *this;
}

JsonWriter& JsonWriter::beginArray() {
    beforeValue();
    out_ += '[';
    levels_.push_back({false});
    return *this;
}

JsonWriter& JsonWriter::endArray() {
    bool empty = levels_.back().empty;
    levels_.pop_back();
    if (!empty)
        newline();
    out_ += ']';
    return *this;
}

JsonWriter& JsonWriter::key(std::string_view name) {
    beforeValue();
    out_ += quote(name);
    out_ += ": ";
    afterKey_ = true;
    return *this;
}

JsonWriter& JsonWriter::value(std::string_view utf8) {
    beforeValue();
    out_ += quote(utf8);
    return *this;
}

JsonWriter& JsonWriter::value(std::wstring_view text) { return value(std::string_view(toUtf8(text))); }

JsonWriter& JsonWriter::value(long long number) {
    beforeValue();
    out_ += std::to_string(number);
    return *this;
}

JsonWriter& JsonWriter::value(bool flag) {
    beforeValue();
    out_ += flag ? "true" : "false";
    return *this;
}

JsonWriter& JsonWriter::null() {
    beforeValue();
    out_ += "null";
    return *this;
}

}  // namespace zel
