/*
 * Percent-encodes and decodes text for URLs. encodeUrl keeps the unreserved ASCII characters, and
 * with kKeepNonAscii every character from 0x80 up. Any other character becomes the %XX escapes of
 * its UTF-8 bytes. decodeUrl walks the text once and turns a run of escapes into one character
 * only when its bytes form a whole UTF-8 sequence. Every other character, escaped or not, is
 * copied unchanged, so decoding never fails.
 */
#include "platform/services/links/CZelUrlEncode.h"

#include <string>

namespace {

// The URL unreserved set: letters, digits and "-_.~". encodeUrl escapes any other character unless
// its flag keeps it.
bool isUnreserved(wchar_t c) {
    return (c >= L'A' && c <= L'Z') || (c >= L'a' && c <= L'z') || (c >= L'0' && c <= L'9') || c == L'-' ||
           c == L'_' || c == L'.' || c == L'~';
}

// Gives the value of one hex digit in either case, or -1 for any other character, so byteAt can
// reject a malformed escape.
int hexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

/// The length of the UTF-8 sequence lead starts, 0 for a byte that starts none.
int sequenceLength(unsigned char lead) {
    if (lead < 0x80)
        return 1;
    if ((lead & 0xE0) == 0xC0)
        return 2;
    if ((lead & 0xF0) == 0xE0)
        return 3;
    if ((lead & 0xF8) == 0xF0)
        return 4;
    // Continuation bytes (10xxxxxx) and bytes from 0xF8 up start no sequence.
    return 0;
}

}  // namespace

CString CZelUrlEncode::encodeUrl(const CString& text, int flags) {
    static const char kHex[] = "0123456789ABCDEF";
    std::wstring out;
    for (wchar_t c : text.str()) {
        if (isUnreserved(c) || (c >= 0x80 && (flags & kKeepNonAscii))) {
            out += c;
            continue;
        }
        // Each byte is written as %XX with uppercase digits: a space gives %20, and a character of
        // two UTF-8 bytes gives two escapes.
        for (unsigned char byte : CString(std::wstring(1, c)).toUtf8()) {
            out += L'%';
            out += static_cast<wchar_t>(kHex[byte >> 4]);
            out += static_cast<wchar_t>(kHex[byte & 0xF]);
        }
    }
    return CString(out);
}

CString CZelUrlEncode::decodeUrl(const CString& text, int) {
    const std::wstring& s = text.str();
    std::wstring out;
    size_t i = 0;
    // Gives the byte of the escape at position at, or -1 when fewer than two characters follow it,
    // it isn't a '%', or either digit isn't hex.
    auto byteAt = [&](size_t at) -> int {
        if (at + 2 >= s.size() || s[at] != L'%')
            return -1;
        int hi = hexValue(s[at + 1]), lo = hexValue(s[at + 2]);
        return hi < 0 || lo < 0 ? -1 : hi * 16 + lo;
    };
    while (i < s.size()) {
        int lead = byteAt(i);
        int length = lead < 0 ? 0 : sequenceLength(static_cast<unsigned char>(lead));
        if (length == 0) {
            out += s[i++];
            continue;
        }
        // A character's bytes are decoded together; an escape that makes
        // no character stays as written.
        std::string bytes(1, static_cast<char>(lead));
        bool whole = true;
        for (int k = 1; k < length && whole; ++k) {
            int next = byteAt(i + 3 * k);
            // Each further byte must be its own escape, exactly 3 characters on, and a
            // continuation byte; the first that fails ends the run.
            whole = next >= 0 && (next & 0xC0) == 0x80;
            if (whole)
                bytes += static_cast<char>(next);
        }
        CString decoded = whole ? CString::fromUtf8(bytes) : CString();
        // The run is kept only when its bytes decode to exactly one character that isn't U+FFFD.
        // "%C3%A9" gives one character and moves i on by 6. "%C3" alone, or "%C3%41", copies the
        // '%' and rescans from the next character.
        if (!whole || decoded.GetLength() != 1 || decoded[0] == 0xFFFD) {
            out += s[i++];
            continue;
        }
        out += decoded[0];
        i += 3 * length;
    }
    return CString(out);
}
