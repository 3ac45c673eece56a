// The text forms of URL parameters.
//
// In an attribute: one item per parameter, separated by ";". An item is
// NAME=VALUE; "!" before it marks a read-only parameter, "@" before the
// name or the value marks a bean property. The characters that carry
// meaning here (and the quote and angle brackets, so that the text stays
// harmless inside an attribute) are written as %XX.

#include "platform/dom/CVPURL.h"

#include <string>

namespace CVPURL {
namespace {

constexpr wchar_t kHex[] = L"0123456789ABCDEF";

// Control characters, DEL and the item syntax characters ";", "=", "@", "!", plus "%" itself, are
// escaped, so a parsed item never splits on text that belongs to a name or value.
bool special(wchar_t c) {
    return c < 0x20 || c == 0x7F || std::wstring_view(L"%;=@!\"'<>&").find(c) != std::wstring_view::npos;
}

// Each special character becomes "%" followed by two upper-case hex digits from its low byte.
// Example: ";" (0x3B) becomes "%3B".
std::wstring escape(const std::wstring& text) {
    std::wstring out;
    for (wchar_t c : text) {
        if (!special(c)) {
            out += c;
            continue;
        }
        out += L'%';
        out += kHex[(c >> 4) & 0xF];
        out += kHex[c & 0xF];
    }
    return out;
}

int hexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    return -1;
}

std::wstring unescape(std::wstring_view text) {
    std::wstring out;
    for (size_t i = 0; i < text.size(); ++i) {
        // A "%" needs two more characters after it and both must be hex digits; otherwise it is
        // copied as a literal. "%4" and "%zz" pass through unchanged.
        if (text[i] == L'%' && i + 2 < text.size()) {
            int hi = hexValue(text[i + 1]), lo = hexValue(text[i + 2]);
            if (hi >= 0 && lo >= 0) {
                out += static_cast<wchar_t>(hi * 16 + lo);
                i += 2;
                continue;
            }
        }
        out += text[i];
    }
    return out;
}

/// A URL's percent-encoding of text (UTF-8 bytes of what is not unreserved).
std::wstring urlEncode(const std::wstring& text) {
    std::wstring out;
    for (wchar_t w : text) {
        char32_t c = static_cast<char32_t>(w);
        // Only ASCII letters, digits and "-_.~" stay literal; everything else is written as UTF-8
        // bytes.
        if ((c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') ||
            std::wstring_view(L"-_.~").find(w) != std::wstring_view::npos) {
            out += w;
            continue;
        }
        unsigned char bytes[4];
        int n = 0;
        if (c < 0x80) {
            bytes[n++] = static_cast<unsigned char>(c);
        } else if (c < 0x800) {
            // Example: "é" (0xE9) gives 0xC0|3 = 0xC3 and 0x80|0x29 = 0xA9, which become "%C3%A9".
            bytes[n++] = static_cast<unsigned char>(0xC0 | (c >> 6));
            bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else if (c < 0x10000) {
            bytes[n++] = static_cast<unsigned char>(0xE0 | (c >> 12));
            bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        } else {
            bytes[n++] = static_cast<unsigned char>(0xF0 | (c >> 18));
            bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 12) & 0x3F));
            bytes[n++] = static_cast<unsigned char>(0x80 | ((c >> 6) & 0x3F));
            bytes[n++] = static_cast<unsigned char>(0x80 | (c & 0x3F));
        }
        for (int i = 0; i < n; ++i) {
            out += L'%';
            out += kHex[bytes[i] >> 4];
            out += kHex[bytes[i] & 0xF];
        }
    }
    return out;
}

std::wstring runtimePart(const std::wstring& text, bool property) {
    // A property part becomes a JSP expression evaluated at run time. Example: "bean.x" gives "<%=
    // bean.x %>".
    return property ? L"<%= " + text + L" %>" : urlEncode(text);
}

}  // namespace

std::vector<Param> parseParams(const std::wstring& text) {
    std::vector<Param> out;
    size_t start = 0;
    // Using <= lets the text after the last ";" be read; an empty text or a trailing ";" only
    // gives an empty item, which is skipped.
    while (start <= text.size()) {
        size_t end = text.find(L';', start);
        if (end == std::wstring::npos)
            end = text.size();
        std::wstring_view item(text.data() + start, end - start);
        start = end + 1;
        if (item.empty())
            continue;
        Param p;
        // The "!" must come first, before any "@" on the name. Example: "!@a=%3B" gives a
        // read-only parameter with a property name "a" and the value ";".
        if (item.front() == L'!') {
            p.readonly = true;
            item.remove_prefix(1);
        }
        // The split is at the first "="; any later "=" would already have been escaped by
        // gatherParams.
        size_t eq = item.find(L'=');
        if (eq == std::wstring_view::npos)
            continue;  // not an item of ours
        std::wstring_view name = item.substr(0, eq), value = item.substr(eq + 1);
        if (!name.empty() && name.front() == L'@') {
            p.nameIsProperty = true;
            name.remove_prefix(1);
        }
        if (!value.empty() && value.front() == L'@') {
            p.valueIsProperty = true;
            value.remove_prefix(1);
        }
        p.name = unescape(name);
        p.value = unescape(value);
        out.push_back(std::move(p));
    }
    return out;
}

std::wstring gatherParams(const std::vector<Param>& params) {
    std::wstring out;
    for (const Param& p : params) {
        // A ";" goes before every parameter except the first, so one parameter is written without
        // a separator.
        if (!out.empty() || &p != &params.front())
            out += L';';
        if (p.readonly)
            out += L'!';
        if (p.nameIsProperty)
            out += L'@';
        out += escape(p.name);
        out += L'=';
        if (p.valueIsProperty)
            out += L'@';
        out += escape(p.value);
    }
    return out;
}

std::wstring finalizeParams(const std::vector<Param>& params) {
    std::wstring out;
    for (const Param& p : params) {
        if (p.name.empty() && p.value.empty())
            continue;
        if (!out.empty())
            out += L'&';
        out += runtimePart(p.name, p.nameIsProperty);
        out += L'=';
        out += runtimePart(p.value, p.valueIsProperty);
    }
    return out;
}

}  // namespace CVPURL
