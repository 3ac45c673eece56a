#pragma once
// A small JSON writer: UTF-8 output, every string escaped so that no text
// can end it early, two-space indentation.

#include <string>
#include <string_view>
#include <vector>

namespace zel {

class JsonWriter {
public:
    JsonWriter& beginObject();
    JsonWriter& endObject();
    JsonWriter& beginArray();
    JsonWriter& endArray();
    /// The name of the next member of the object being written.
    JsonWriter& key(std::string_view name);
    JsonWriter& value(std::string_view utf8);
    JsonWriter& value(const char* utf8) { return value(std::string_view(utf8 ? utf8 : "")); }
    JsonWriter& value(std::wstring_view text);
    JsonWriter& value(const wchar_t* text) { return value(std::wstring_view(text ? text : L"")); }
    JsonWriter& value(long long number);
    JsonWriter& value(int number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(unsigned number) { return value(static_cast<long long>(number)); }
    JsonWriter& value(bool flag);
    JsonWriter& null();

    /// The text written so far (complete once every object and array is closed).
    const std::string& str() const { return out_; }

    /// text as a JSON string literal, quotes included.
    static std::string quote(std::string_view utf8);

private:
    void beforeValue();
    void newline();

    std::string out_;
    struct Level {
        bool object;
        bool empty = true;
    };
    std::vector<Level> levels_;
    bool afterKey_ = false;
};

}  // namespace zel
