#pragma once
// URL encoding of the texts that go into an address (the subject and body
// of a mail link).

#include "toolkit/CString.h"

class CZelUrlEncode {
public:
    /// Characters outside ASCII stay as typed (the page's own encoding
    /// carries them); without it they are written as escaped UTF-8 bytes.
    static constexpr int kKeepNonAscii = 4;

    /// Escapes every character but letters, digits and "-_.~" as %XX of its
    /// UTF-8 bytes (with kKeepNonAscii, non-ASCII characters stay). The
    /// result holds no character that could end an attribute or a tag.
    static CString encodeUrl(const CString& text, int flags);
    /// Undoes the escapes: %XX sequences that make UTF-8 characters are
    /// decoded; a broken or stray escape stays as written.
    static CString decodeUrl(const CString& text, int flags);
};
