/*
 * Maps addresses found in pages to local files: file URLs and relative or site-rooted paths become
 * normalized local paths wrapped in HostProperty objects, and file URLs are converted to and from
 * local paths. Percent escapes are decoded as UTF-8 by percentDecode, and relative addresses are
 * resolved against the folder of the page's location.
 */
#include "platform/services/Site.h"

#include <filesystem>
#include <cwchar>
#include <string>

#include "host/services/FileUrl.h"
#include "host/services/HostFiles.h"
#include "platform/services/PathUtil.h"

namespace {

namespace fs = std::filesystem;

// Returned by getPropertyIF; the caller frees it with release, which deletes it.
class HostProperty : public BasePropertyIF {
public:
    HostProperty(CString path, CString address) : path_(std::move(path)), address_(std::move(address)) {}
    CString getPath() const override { return path_; }
    CString getAddress() const override { return address_; }
    void release() override { delete this; }

private:
    CString path_;
    CString address_;
};

int hexValue(wchar_t c) {
    if (c >= L'0' && c <= L'9')
        return c - L'0';
    if (c >= L'a' && c <= L'f')
        return c - L'a' + 10;
    if (c >= L'A' && c <= L'F')
        return c - L'A' + 10;
    return -1;
}

/// Percent escapes decoded as UTF-8 bytes; a broken escape stays as written.
CString percentDecode(const std::wstring& text) {
    std::string bytes;
    for (size_t i = 0; i < text.size(); ++i) {
        // Needs two hex digits after '%': "%41" decodes, while "%4" or "%zz" are copied as
        // written.
        if (text[i] == L'%' && i + 2 < text.size() && hexValue(text[i + 1]) >= 0 && hexValue(text[i + 2]) >= 0) {
            bytes.push_back(static_cast<char>(hexValue(text[i + 1]) * 16 + hexValue(text[i + 2])));
            i += 2;
            continue;
        }
        // Plain characters are encoded as UTF-8 one by one, so decoded bytes and plain text join
        // into one UTF-8 string.
        bytes += CString(std::wstring(1, text[i])).toUtf8();
    }
    return CString::fromUtf8(bytes);
}

/// The folder of a page's location (a local path or a file URL).
fs::path folderOf(const CString& location) {
    if (location.IsEmpty())
        return {};
    fs::path page = toFsPath(strip_file_colon(location));
    return page.parent_path();
}

}  // namespace

// Null for an empty address, a scheme other than "file", an empty path, or a relative path without
// a location to resolve against.
BasePropertyIF* SIFUtil::getPropertyIF(SiteIF* site, const CString& address, const CString& location, CWnd*) {
    if (address.IsEmpty())
        return nullptr;
    Url url(address);
    CString scheme = url.get_element(Url::Scheme);
    fs::path local;
    if (!scheme.IsEmpty()) {
        if (scheme.CompareNoCase(L"file") != 0)
            return nullptr;
        local = toFsPath(URLtoPCPath(address));
    } else {
        // A query or fragment is no part of the file.
        std::wstring path = percentDecode(url.get_element(Url::Path).str()).str();
        if (path.empty())
            return nullptr;
        // A leading '/' is taken from the site's root when a site is given, otherwise as an
        // absolute local path.
        if (path[0] == L'/')
            local = site ? toFsPath(site->getRootPath()) / toFsPath(path).relative_path() : toFsPath(path);
        else if (fs::path folder = folderOf(location); !folder.empty())
            local = folder / toFsPath(path);
        else
            return nullptr;
    }
    if (local.empty())
        return nullptr;
    // lexically_normal resolves "." and ".." without touching the disk; the original address is
    // kept alongside.
    return new HostProperty(CString(fromFsPath(local.lexically_normal())), address);
}

BasePropertyIF* SIFUtil::getPropertyIF(SiteIF* site, const CString& address, const CString& location,
                                       const CString& location2, CWnd* page) {
    // The second location, when given, takes precedence over the first.
    return getPropertyIF(site, address, location2.IsEmpty() ? location : location2, page);
}

CString SIFUtil::URLtoPCPath(const CString& url) {
    const std::wstring& s = url.str();
    if (s.size() < 7 || CString(s.substr(0, 7)).CompareNoCase(L"file://") != 0)
        return CString();
    // What follows the host is the path as cat_file_colon wrote it: a "#"
    // or "?" there belongs to the file name.
    size_t slash = s.find(L'/', 7);
    if (slash == std::wstring::npos)
        return CString();
    CString host(s.substr(7, slash - 7));
    // Only an empty host or "localhost" is accepted; any other host yields empty.
    if (!host.IsEmpty() && host.CompareNoCase(L"localhost") != 0)
        return CString();
    return percentDecode(s.substr(slash));
}

CString SIFUtil::PCPathtoURL(const CString& path) {
    const std::wstring& s = path.str();
    // Only paths starting with '/' are converted; any other path yields empty.
    if (s.empty() || s[0] != L'/')
        return CString();
    // Characters that would end or split the path are escaped.
    return CString(host::fileUrl(s, L" %#?\"<>"));
}
