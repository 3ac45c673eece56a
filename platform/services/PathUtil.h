#pragma once
// URL and path helpers of the host's common module. Local paths here are
// POSIX paths; a local file as an address is a "file://" URL.

#include <filesystem>
#include <string>
#include <string_view>

#include "toolkit/CString.h"

// The one conversion between the document's text and file-system paths.
// Paths are UTF-8 bytes on this platform whatever the process's locale (the
// library's own wide conversions of std::filesystem follow the "C" locale
// and throw on any non-ASCII name), so every path is made and read here.

/// text as a file-system path.
inline std::filesystem::path toFsPath(std::wstring_view text) { return std::filesystem::path(zel::toUtf8(text)); }
inline std::filesystem::path toFsPath(const std::wstring& text) { return toFsPath(std::wstring_view(text)); }
inline std::filesystem::path toFsPath(const wchar_t* text) { return toFsPath(std::wstring_view(text)); }
inline std::filesystem::path toFsPath(const CString& text) { return toFsPath(std::wstring_view(text.str())); }
/// A path as text (its native form, "/" separated on this platform).
inline std::wstring fromFsPath(const std::filesystem::path& path) { return zel::fromUtf8(path.native()); }
/// A path's generic form as text.
inline std::wstring fromFsPathGeneric(const std::filesystem::path& path) {
    return zel::fromUtf8(path.generic_string());
}

/// A local absolute path as a file URL ("/a/b.html" -> "file:///a/b.html",
/// "/a/#1.png" -> "file:///a/%231.png"); any other text (a relative path,
/// an URL) unchanged.
CString cat_file_colon(const CString& path);
/// The local path of a file URL ("file:///a/b.html" -> "/a/b.html"); any
/// other text unchanged.
CString strip_file_colon(const CString& url);
/// Backslashes become forward slashes.
CString conv_std_path(const CString& path);
/// Whether path names an existing regular file (a file URL counts too).
bool is_file(const CString& path);

/// The parts of an URL: scheme://host/path?query#fragment.
class Url {
public:
    enum Element { Scheme = 1, Host = 2, Path = 3, Query = 4, Fragment = 5 };

    explicit Url(const CString& text);
    /// One part, without its punctuation; empty when absent (a plain path
    /// has no scheme; a one-letter "scheme" is a drive, not a scheme).
    CString get_element(int element) const;

private:
    CString scheme_, host_, path_, query_, fragment_;
};
