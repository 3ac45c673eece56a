// The password check of protected links: the ONCLICK call and the script
// (CheckPassword80.js) the page loads. docs/link-password.md describes both.

#include "host/links/PasswordScript.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>
#include <openssl/rand.h>

#include <cwchar>
#include <cwctype>

#include "host/services/SystemLibrary.h"
#include "toolkit/CString.h"

namespace host::links {
namespace {

// Salt and hash sizes in bytes. Their hex forms are twice as long, 32 and 64 characters, and isHex
// checks those lengths when a call is parsed.
constexpr size_t kSaltBytes = 16;
constexpr size_t kHashBytes = 32;
// The highest iteration count accepted from a parsed call. The 8-digit limit in parsePasswordCall
// lets a count up to 99999999 be read, but anything above this bound is rejected.
constexpr unsigned kMostIterations = 10000000;
// The call's name with its opening parenthesis. parsePasswordCall searches for this text and then
// skips its length.
constexpr const wchar_t* kCallName = L"_ZelPwdWnd(";

/// libcrypto, loaded the first time a password is hashed: it is a large
/// library that every command would otherwise pay for at start.
struct Crypto {
    // Each pointer has the exact type of the OpenSSL function it is looked up as, so calls through
    // it are checked against the real signature. Each stays null until found.
    decltype(&PKCS5_PBKDF2_HMAC) pbkdf2 = nullptr;
    decltype(&EVP_sha256) sha256 = nullptr;
    decltype(&RAND_bytes) randomBytes = nullptr;
    decltype(&CRYPTO_memcmp) compare = nullptr;
};

/// The loaded library, or null when it is not on the system.
const Crypto* cryptoLibrary() {
    // Runs the lookup once, on first use, and caches the outcome, failure included. If any of the
    // four symbols is missing, every later call returns null without retrying. lib and c are
    // static, so the returned pointers stay valid for the whole process.
    static const Crypto* loaded = []() -> const Crypto* {
        static const SystemLibrary lib("libcrypto.so.3");
        static Crypto c;
        bool all = lib.find(c.pbkdf2, "PKCS5_PBKDF2_HMAC") && lib.find(c.sha256, "EVP_sha256") &&
                   lib.find(c.randomBytes, "RAND_bytes") && lib.find(c.compare, "CRYPTO_memcmp");
        return all ? &c : nullptr;
    }();
    return loaded;
}

// Writes lowercase hex, two characters per byte, high nibble first: the byte 0xA7 gives "a7".
std::string toHex(const unsigned char* bytes, size_t count) {
    static const char kHex[] = "0123456789abcdef";
    std::string out;
    for (size_t i = 0; i < count; ++i) {
        out += kHex[bytes[i] >> 4];
        out += kHex[bytes[i] & 0xF];
    }
    return out;
}

// The inverse of toHex, and it accepts only lowercase digits: "a7" gives 0xA7, while "A7" or an
// odd length such as "a7f" fails. On failure, bytes may hold a partial result.
bool fromHex(const std::string& hex, std::vector<unsigned char>& bytes) {
    if (hex.size() % 2)
        return false;
    bytes.clear();
    for (size_t i = 0; i < hex.size(); i += 2) {
        auto digit = [](char c) {
            return c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : -1;
        };
        int hi = digit(hex[i]), lo = digit(hex[i + 1]);
        if (hi < 0 || lo < 0)
            return false;
        bytes.push_back(static_cast<unsigned char>(hi * 16 + lo));
    }
    return true;
}

/// Characters a script string may hold as they are: nothing that ends the
/// string, escapes, or means something to the HTML around the attribute.
bool isPlain(wchar_t c) {
    return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') ||
           std::wcschr(L"/._~-:?=#,;@!$()*+%", c) != nullptr;
}

std::wstring scriptString(const std::wstring& text) {
    std::wstring out = L"'";
    for (wchar_t c : text) {
        if (c != 0 && isPlain(c)) {
            out += c;
            continue;
        }
        // Characters beyond the first plane are written as their two halves.
        auto unit = [&](unsigned u) {
            // swprintf writes six characters plus the terminator, which fits the buffer of eight.
            wchar_t buffer[8];
            std::swprintf(buffer, 8, L"\\u%04x", u);
            out += buffer;
        };
        auto code = static_cast<unsigned>(c);
        if (code >= 0x10000) {
            code -= 0x10000;
            unit(0xD800 + (code >> 10));
            unit(0xDC00 + (code & 0x3FF));
        } else {
            unit(code);
        }
    }
    return out + L"'";
}

/// Reads a script string at pos (its opening quote); pos ends after it.
bool readScriptString(const std::wstring& s, size_t& pos, std::wstring& out) {
    // Accepts either quote, and only the same quote closes the string. After a backslash, u takes
    // four hex digits and x takes two; any other character is kept as itself, so \' gives a quote
    // and \n gives the letter n.
    if (pos >= s.size() || (s[pos] != L'\'' && s[pos] != L'"'))
        return false;
    wchar_t quote = s[pos++];
    out.clear();
    unsigned pendingHigh = 0;
    while (pos < s.size() && s[pos] != quote) {
        wchar_t c = s[pos++];
        if (c != L'\\') {
            out += c;
            continue;
        }
        if (pos >= s.size())
            return false;
        wchar_t kind = s[pos++];
        int digits = kind == L'u' ? 4 : kind == L'x' ? 2 : 0;
        if (!digits) {
            out += kind;
            continue;
        }
        if (pos + digits > s.size())
            return false;
        unsigned value = 0;
        for (int i = 0; i < digits; ++i) {
            wchar_t d = s[pos++];
            if (!std::iswxdigit(d))
                return false;
            value = value * 16 + static_cast<unsigned>(std::iswdigit(d) ? d - L'0' : std::towlower(d) - L'a' + 10);
        }
        if (value >= 0xD800 && value < 0xDC00) {
            pendingHigh = value;
            continue;
        }
        if (value >= 0xDC00 && value < 0xE000 && pendingHigh) {
            value = 0x10000 + ((pendingHigh - 0xD800) << 10) + (value - 0xDC00);
            pendingHigh = 0;
        }
        out += static_cast<wchar_t>(value);
    }
    // Reaching the end of the text before the closing quote means the string was never terminated.
    if (pos >= s.size())
        return false;
    ++pos;
    return true;
}

void skipSpace(const std::wstring& s, size_t& pos) {
    while (pos < s.size() && std::iswspace(s[pos]))
        ++pos;
}

// Skips whitespace on both sides of c, so "this , 'p'" and "this,'p'" parse alike, and leaves pos
// at the next token.
bool expect(const std::wstring& s, size_t& pos, wchar_t c) {
    skipSpace(s, pos);
    if (pos >= s.size() || s[pos] != c)
        return false;
    ++pos;
    skipSpace(s, pos);
    return true;
}

// Requires the exact length and lowercase digits only, the form toHex writes; a 16-byte salt must
// be 32 characters.
bool isHex(const std::wstring& text, size_t bytes) {
    if (text.size() != 2 * bytes)
        return false;
    for (wchar_t c : text)
        if (!((c >= L'0' && c <= L'9') || (c >= L'a' && c <= L'f')))
            return false;
    return true;
}

}  // namespace

// Salt and hash go between quotes without escaping, since they are hex; only the page goes through
// scriptString. A check with hex salt and hash reads back through parsePasswordCall to the same
// values.
std::wstring passwordCall(const PasswordCheck& check) {
    return L"return _ZelPwdWnd(this," + scriptString(check.page) + L",'" + CString::fromUtf8(check.salt).str() +
           L"'," + std::to_wstring(check.iterations) + L",'" + CString::fromUtf8(check.hash).str() + L"');";
}

// Parses only the first occurrence of the call, in the exact shape this, page, salt, iterations,
// hash, with whitespace allowed around commas. Any other shape returns false and leaves check
// untouched.
bool parsePasswordCall(const std::wstring& onclick, PasswordCheck& check, size_t* begin, size_t* end) {
    size_t name = onclick.find(kCallName);
    if (name == std::wstring::npos)
        return false;
    size_t pos = name + std::wcslen(kCallName);
    skipSpace(onclick, pos);
    // The first argument must be the literal this, which the script uses to find the link's
    // target.
    if (onclick.compare(pos, 4, L"this") != 0)
        return false;
    pos += 4;
    std::wstring page, salt, hash, iterations;
    if (!expect(onclick, pos, L',') || !readScriptString(onclick, pos, page) || !expect(onclick, pos, L',') ||
        !readScriptString(onclick, pos, salt) || !expect(onclick, pos, L','))
        return false;
    // Iterations are bare decimal digits. More than eight are refused before stoul, which keeps
    // the conversion in range.
    while (pos < onclick.size() && std::iswdigit(onclick[pos]))
        iterations += onclick[pos++];
    if (iterations.empty() || iterations.size() > 8 || !expect(onclick, pos, L',') ||
        !readScriptString(onclick, pos, hash) || !expect(onclick, pos, L')'))
        return false;
    // Salt must be 32 and hash 64 lowercase hex characters. A count of zero or above
    // kMostIterations fails too.
    if (!isHex(salt, kSaltBytes) || !isHex(hash, kHashBytes))
        return false;
    unsigned count = static_cast<unsigned>(std::stoul(iterations));
    if (count == 0 || count > kMostIterations)
        return false;
    check.page = page;
    check.salt = CString(salt).toUtf8();
    check.iterations = count;
    check.hash = CString(hash).toUtf8();
    if (begin) {
        // The call stands with its "return" and its ";" when it has them.
        size_t start = name;
        // rfind finds the last "return" starting at or before the name, and it counts only when
        // whitespace alone lies between them. For "f(); return _ZelPwdWnd(...);" begin lands on
        // the r of return and end just past the final semicolon, so replacing that range keeps
        // "f(); " intact.
        size_t before = onclick.rfind(L"return", name);
        if (before != std::wstring::npos && onclick.find_first_not_of(L" \t\r\n", before + 6) == name)
            start = before;
        *begin = start;
    }
    if (end) {
        // A semicolon directly after the closing parenthesis belongs to the call's range.
        size_t stop = pos;
        if (stop < onclick.size() && onclick[stop] == L';')
            ++stop;
        *end = stop;
    }
    return true;
}

// Returns empty when the salt is not valid lowercase hex, iterations is zero, libcrypto is
// unavailable, or PBKDF2 fails; callers treat empty as failure. Otherwise the result is 64 hex
// characters.
std::string passwordHash(const std::wstring& password, const std::string& saltHex, unsigned iterations) {
    std::vector<unsigned char> salt;
    if (!fromHex(saltHex, salt) || iterations == 0)
        return {};
    const Crypto* crypto = cryptoLibrary();
    if (!crypto)
        return {};
    // The password is hashed as UTF-8 bytes, the same encoding the page's script produces, so both
    // sides derive the same key.
    std::string key = CString(password).toUtf8();
    unsigned char out[kHashBytes];
    // PKCS5_PBKDF2_HMAC returns 1 on success, and out receives exactly kHashBytes bytes.
    if (crypto->pbkdf2(key.data(), static_cast<int>(key.size()), salt.data(), static_cast<int>(salt.size()),
                       static_cast<int>(iterations), crypto->sha256(), sizeof out, out) != 1)
        return {};
    return toHex(out, sizeof out);
}

// check is written only on success; a missing library or a failed random source leaves it as it
// was. The salt is 16 random bytes written as 32 hex characters, and kPasswordIterations sets the
// cost.
bool makePasswordCheck(const std::wstring& page, const std::wstring& password, PasswordCheck& check) {
    const Crypto* crypto = cryptoLibrary();
    unsigned char salt[kSaltBytes];
    if (!crypto || crypto->randomBytes(salt, sizeof salt) != 1)
        return false;
    PasswordCheck made{page, toHex(salt, sizeof salt), kPasswordIterations, {}};
    made.hash = passwordHash(password, made.salt, made.iterations);
    if (made.hash.empty())
        return false;
    check = made;
    return true;
}

// Hashes password with check's own salt and iteration count, so a check with any accepted count
// verifies. Sizes are compared first because CRYPTO_memcmp needs equal lengths, and it does not
// stop early at the first differing byte.
bool passwordMatches(const std::wstring& password, const PasswordCheck& check) {
    std::string hash = passwordHash(password, check.salt, check.iterations);
    // A hash was made, so the library is loaded.
    return !hash.empty() && hash.size() == check.hash.size() &&
           cryptoLibrary()->compare(hash.data(), check.hash.data(), hash.size()) == 0;
}

// Built once and kept for the process, so the returned reference stays valid. The script derives
// the hash as passwordHash does, with PBKDF2-HMAC-SHA-256 over the UTF-8 password and the
// hex-decoded salt. It uses the browser's own implementation when present and a script fallback
// otherwise, then compares the lowercase hex result with the hash in the call.
const std::string& passwordScriptText() {
    static const std::string text = R"js(/* Password-protected links of this site.
   A protected link's onclick calls
     return _ZelPwdWnd(this, page, salt, iterations, hash);
   The visitor's password is hashed with PBKDF2-HMAC-SHA-256 over the salt;
   when it gives the hash, the protected page opens (in the link's target).
   The page keeps no password, only the salted hash. */

function _ZelPwdWnd(link, page, salt, iterations, hash) {
  var password = window.prompt("\u30d1\u30b9\u30ef\u30fc\u30c9\u3092\u5165\u529b\u3057\u3066\u304f\u3060\u3055\u3044\u3002", "");
  if (password === null || password === "") return false;
  _zelPwdHash(password, salt, iterations, function (result) {
    if (result !== hash) {
      window.alert("\u30d1\u30b9\u30ef\u30fc\u30c9\u304c\u9055\u3044\u307e\u3059\u3002");
      return;
    }
    var target = link && link.target;
    if (target && target !== "_self") window.open(page, target);
    else window.location.href = page;
  });
  return false;
}

/* The hash as hex: the browser's own PBKDF2 where it has one, else the
   same computation in script. */
function _zelPwdHash(password, saltHex, iterations, done) {
  var key = _zelUtf8(password), salt = _zelFromHex(saltHex);
  var subtle = typeof crypto !== "undefined" && crypto.subtle;
  if (subtle) {
    subtle.importKey("raw", key, "PBKDF2", false, ["deriveBits"]).then(function (k) {
      return subtle.deriveBits({name: "PBKDF2", salt: salt, iterations: iterations, hash: "SHA-256"}, k, 256);
    }).then(function (bits) {
      done(_zelToHex(new Uint8Array(bits)));
    }, function () {
      done(_zelToHex(_zelPbkdf2(key, salt, iterations)));
    });
    return;
  }
  done(_zelToHex(_zelPbkdf2(key, salt, iterations)));
}

function _zelUtf8(text) {
  var bytes = [];
  for (var i = 0; i < text.length; i++) {
    var c = text.charCodeAt(i);
    if (c >= 0xd800 && c < 0xdc00 && i + 1 < text.length) {
      var d = text.charCodeAt(i + 1);
      if (d >= 0xdc00 && d < 0xe000) { c = 0x10000 + ((c - 0xd800) << 10) + (d - 0xdc00); i++; }
    }
    if (c < 0x80) bytes.push(c);
    else if (c < 0x800) bytes.push(0xc0 | (c >> 6), 0x80 | (c & 63));
    else if (c < 0x10000) bytes.push(0xe0 | (c >> 12), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
    else bytes.push(0xf0 | (c >> 18), 0x80 | ((c >> 12) & 63), 0x80 | ((c >> 6) & 63), 0x80 | (c & 63));
  }
  return new Uint8Array(bytes);
}

function _zelFromHex(hex) {
  var bytes = new Uint8Array(hex.length >> 1);
  for (var i = 0; i < bytes.length; i++) bytes[i] = parseInt(hex.substr(2 * i, 2), 16);
  return bytes;
}

function _zelToHex(bytes) {
  var out = "";
  for (var i = 0; i < bytes.length; i++) out += (bytes[i] < 16 ? "0" : "") + bytes[i].toString(16);
  return out;
}

var _zelK = new Int32Array([
  0x428a2f98, 0x71374491, 0xb5c0fbcf, 0xe9b5dba5, 0x3956c25b, 0x59f111f1, 0x923f82a4, 0xab1c5ed5,
  0xd807aa98, 0x12835b01, 0x243185be, 0x550c7dc3, 0x72be5d74, 0x80deb1fe, 0x9bdc06a7, 0xc19bf174,
  0xe49b69c1, 0xefbe4786, 0x0fc19dc6, 0x240ca1cc, 0x2de92c6f, 0x4a7484aa, 0x5cb0a9dc, 0x76f988da,
  0x983e5152, 0xa831c66d, 0xb00327c8, 0xbf597fc7, 0xc6e00bf3, 0xd5a79147, 0x06ca6351, 0x14292967,
  0x27b70a85, 0x2e1b2138, 0x4d2c6dfc, 0x53380d13, 0x650a7354, 0x766a0abb, 0x81c2c92e, 0x92722c85,
  0xa2bfe8a1, 0xa81a664b, 0xc24b8b70, 0xc76c51a3, 0xd192e819, 0xd6990624, 0xf40e3585, 0x106aa070,
  0x19a4c116, 0x1e376c08, 0x2748774c, 0x34b0bcb5, 0x391c0cb3, 0x4ed8aa4a, 0x5b9cca4f, 0x682e6ff3,
  0x748f82ee, 0x78a5636f, 0x84c87814, 0x8cc70208, 0x90befffa, 0xa4506ceb, 0xbef9a3f7, 0xc67178f2]);

/* One SHA-256 compression of the 16 words in w[0..15] into state. */
function _zelCompress(state, w) {
  var i;
  for (i = 16; i < 64; i++) {
    var x = w[i - 15], y = w[i - 2];
    var s0 = ((x >>> 7) | (x << 25)) ^ ((x >>> 18) | (x << 14)) ^ (x >>> 3);
    var s1 = ((y >>> 17) | (y << 15)) ^ ((y >>> 19) | (y << 13)) ^ (y >>> 10);
    w[i] = (w[i - 16] + s0 + w[i - 7] + s1) | 0;
  }
  var A = state[0], B = state[1], C = state[2], D = state[3], E = state[4], F = state[5], G = state[6], H = state[7];
  for (i = 0; i < 64; i++) {
    var t1 = (H + (((E >>> 6) | (E << 26)) ^ ((E >>> 11) | (E << 21)) ^ ((E >>> 25) | (E << 7))) +
              ((E & F) ^ (~E & G)) + _zelK[i] + w[i]) | 0;
    var t2 = ((((A >>> 2) | (A << 30)) ^ ((A >>> 13) | (A << 19)) ^ ((A >>> 22) | (A << 10))) +
              ((A & B) ^ (A & C) ^ (B & C))) | 0;
    H = G; G = F; F = E; E = (D + t1) | 0; D = C; C = B; B = A; A = (t1 + t2) | 0;
  }
  state[0] = (state[0] + A) | 0; state[1] = (state[1] + B) | 0; state[2] = (state[2] + C) | 0;
  state[3] = (state[3] + D) | 0; state[4] = (state[4] + E) | 0; state[5] = (state[5] + F) | 0;
  state[6] = (state[6] + G) | 0; state[7] = (state[7] + H) | 0;
}

function _zelInitial() {
  return new Int32Array([0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a, 0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19]);
}

function _zelWordsToBytes(words) {
  var out = new Uint8Array(4 * words.length);
  for (var j = 0; j < words.length; j++) {
    out[4 * j] = words[j] >>> 24; out[4 * j + 1] = (words[j] >>> 16) & 255;
    out[4 * j + 2] = (words[j] >>> 8) & 255; out[4 * j + 3] = words[j] & 255;
  }
  return out;
}

function _zelSha256(bytes) {
  var state = _zelInitial(), length = bytes.length;
  var padded = new Uint8Array(((length + 9 + 63) >> 6) << 6);
  padded.set(bytes);
  padded[length] = 0x80;
  var bits = length * 8, n = padded.length;
  for (var b = 0; b < 8; b++) { padded[n - 1 - b] = bits % 256; bits = Math.floor(bits / 256); }
  var w = new Int32Array(64);
  for (var off = 0; off < n; off += 64) {
    for (var i = 0; i < 16; i++)
      w[i] = (padded[off + 4 * i] << 24) | (padded[off + 4 * i + 1] << 16) | (padded[off + 4 * i + 2] << 8) | padded[off + 4 * i + 3];
    _zelCompress(state, w);
  }
  return _zelWordsToBytes(state);
}

function _zelHmac(key, message) {
  var inner = new Uint8Array(64 + message.length), outer = new Uint8Array(64 + 32);
  for (var i = 0; i < 64; i++) {
    var k = i < key.length ? key[i] : 0;
    inner[i] = k ^ 0x36;
    outer[i] = k ^ 0x5c;
  }
  inner.set(message, 64);
  outer.set(_zelSha256(inner), 64);
  return _zelSha256(outer);
}

/* The state after one 64-byte block of the key padded with pad. */
function _zelKeyState(key, pad) {
  var state = _zelInitial(), w = new Int32Array(64);
  for (var i = 0; i < 16; i++) {
    var word = 0;
    for (var k = 0; k < 4; k++) word = (word << 8) | ((4 * i + k < key.length ? key[4 * i + k] : 0) ^ pad);
    w[i] = word;
  }
  _zelCompress(state, w);
  return state;
}

/* The padding of a 32-byte message after a 64-byte key block. */
var _zelPad = new Int32Array([0x80000000 | 0, 0, 0, 0, 0, 0, 0, (64 + 32) * 8]);

/* PBKDF2-HMAC-SHA-256, one 32-byte block. After the first round every
   message is one 32-byte digest, so each HMAC is two compressions from the
   key's inner and outer states. */
function _zelPbkdf2(key, salt, iterations) {
  if (key.length > 64) key = _zelSha256(key);
  var first = new Uint8Array(salt.length + 4);
  first.set(salt);
  first[salt.length + 3] = 1;
  var u = _zelHmac(key, first);
  var inner = _zelKeyState(key, 0x36), outer = _zelKeyState(key, 0x5c);
  var uw = new Int32Array(8), t = new Int32Array(8), w = new Int32Array(64), state = new Int32Array(8);
  for (var j = 0; j < 8; j++) t[j] = uw[j] = (u[4 * j] << 24) | (u[4 * j + 1] << 16) | (u[4 * j + 2] << 8) | u[4 * j + 3];
  for (var i = 1; i < iterations; i++) {
    state.set(inner);
    w.set(uw); w.set(_zelPad, 8);
    _zelCompress(state, w);
    uw.set(state);
    state.set(outer);
    w.set(uw); w.set(_zelPad, 8);
    _zelCompress(state, w);
    uw.set(state);
    for (j = 0; j < 8; j++) t[j] ^= uw[j];
  }
  return _zelWordsToBytes(t);
}
)js";
    return text;
}

}  // namespace host::links
