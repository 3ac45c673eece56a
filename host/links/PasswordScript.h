#pragma once
// The protection of links by password, as the reference host's script
// module writes it (docs/link-password.md): the ONCLICK text of a protected
// link, and the script that checks it in the browser.

#include <string>
#include <vector>

namespace host::links {

/// What a protected link's ONCLICK holds.
struct PasswordCheck {
    std::wstring page;        ///< the protected page, as the user gave it
    std::string salt;         ///< hex
    unsigned iterations = 0;  ///< of PBKDF2-HMAC-SHA-256
    std::string hash;         ///< hex, 32 bytes
};

/// The iterations new hashes are made with.
inline constexpr unsigned kPasswordIterations = 100000;

/// The call that checks check, as it stands in ONCLICK:
/// return _ZelPwdWnd(this,'page','salt',iterations,'hash');
/// The page is written as a script string that holds no quote, backslash,
/// "&", "<" or ">" (those are \uXXXX escapes).
std::wstring passwordCall(const PasswordCheck& check);
/// Finds the call in an ONCLICK text: false when there is none or it is
/// malformed. begin and end (when given) receive where the call stands,
/// "return" to ";" included.
bool parsePasswordCall(const std::wstring& onclick, PasswordCheck& check, size_t* begin = nullptr,
                       size_t* end = nullptr);

/// A new check of password for page: a random salt and the hash. False when
/// no random salt can be had.
bool makePasswordCheck(const std::wstring& page, const std::wstring& password, PasswordCheck& check);
/// Whether password gives check's hash.
bool passwordMatches(const std::wstring& password, const PasswordCheck& check);
/// PBKDF2-HMAC-SHA-256 of the UTF-8 password over salt (hex), 32 bytes, hex.
std::string passwordHash(const std::wstring& password, const std::string& saltHex, unsigned iterations);

/// The text of CheckPassword80.js.
const std::string& passwordScriptText();

}  // namespace host::links
