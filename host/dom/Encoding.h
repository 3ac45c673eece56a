#pragma once
// The character encoding of a page: decoding its bytes to wide text and
// encoding edited text back, through iconv.
//
// A byte that does not decode becomes the character U+DC80 + byte (a lone
// surrogate no real text holds), and encodes back to that same byte, so a
// value read and written back keeps even a broken page's bytes.

#include <cstddef>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace host {

class Encoding {
public:
    /// What to write for a character the encoding cannot hold.
    enum class Unmappable {
        CharRef,      ///< &#N; (markup)
        JavaEscape,   ///< \uXXXX (JSP code)
        Question,     ///< ? (where nothing else is read back)
    };

    /// The encoding a page names ("Shift_JIS", "x-sjis", "EUC-JP", "utf8"...);
    /// null when iconv does not know it or it does not keep ASCII as ASCII.
    static std::unique_ptr<Encoding> byName(std::string_view name);
    static std::unique_ptr<Encoding> utf8();
    /// ISO-2022-JP, over the page's bytes in their unshifted form (see
    /// unshiftIso2022Jp); null when iconv lacks EUC-JP.
    static std::unique_ptr<Encoding> iso2022jp();
    /// A reported name read and written through a given iconv name; null
    /// when iconv cannot or the encoding does not keep ASCII.
    static std::unique_ptr<Encoding> make(std::string reported, std::string iconvName);
    ~Encoding();

    /// The name reported and written back ("UTF-8", "Shift_JIS", "EUC-JP"...).
    const std::string& name() const { return name_; }
    bool isUtf8() const { return utf8_; }
    /// Whether the page's bytes are held unshifted (ISO-2022-JP).
    bool isShifted() const { return iso2022_; }
    /// Whether bytes below 0x80 decode to the same characters.
    bool keepsAscii() const { return utf8_ || asciiTransparent_; }

    std::wstring decode(std::string_view bytes) const;
    std::string encode(std::wstring_view text, Unmappable how) const;

    /// Byte offsets of the bytes that do not decode (at most `limit`), and
    /// their total count.
    std::size_t findInvalid(std::string_view bytes, std::vector<std::size_t>* offsets,
                            std::size_t limit) const;
    /// Whether decoding then encoding gives the bytes back.
    bool roundTrips(std::string_view bytes) const;

private:
    Encoding(std::string reported, std::string iconvName);
    bool open();

    std::string name_;
    std::string iconvName_;
    std::string encodeBase(std::wstring_view text, Unmappable how) const;

    bool utf8_ = false;
    bool iso2022_ = false;
    bool asciiTransparent_ = true;
    void* dec_ = nullptr;  // iconv_t, to wide
    void* enc_ = nullptr;  // iconv_t, from wide
};

/// ISO-2022-JP is 7-bit: the two bytes of each Japanese character are
/// ASCII codes ("<", ">", quotes among them) told apart only by the escape
/// sequence before the run. Markup is found by its ASCII bytes, so such a
/// page is held with the bytes of its two-byte runs moved above 0x80 (the
/// escape sequences stay): every byte then says what it is on its own, like
/// EUC-JP. Saving moves them back, byte for byte.
/// Whether bytes are ISO-2022-JP text: 7-bit, with a switch to JIS X 0208.
bool looksIso2022Jp(std::string_view bytes);
/// The bytes with those of two-byte runs moved above 0x80.
std::string unshiftIso2022Jp(std::string_view bytes);
/// The bytes as ISO-2022-JP writes them again.
std::string reshiftIso2022Jp(std::string bytes);

/// Canonical spelling of an encoding name as pages write it, or empty when
/// the name is not a known alias ("sjis" -> "Shift_JIS").
std::string canonicalEncodingName(std::string_view name);

/// The encoding of a page: from its byte order mark, the declarations it
/// makes (in order of strength) or, failing those, from what its bytes
/// decode as. `declared` may be empty.
struct EncodingChoice {
    std::unique_ptr<Encoding> encoding;
    std::vector<std::string> notes;  ///< why a declaration was not followed
    /// Why the page cannot be edited at all (what it is instead); empty
    /// when it can.
    std::string refused;
};
EncodingChoice chooseEncoding(std::string_view bytes, const std::vector<std::string>& declared);

}  // namespace host
