#include "platform/services/PathUtil.h"

#include <cwctype>
#include <filesystem>

#include "host/services/FileUrl.h"
#include "platform/services/Site.h"

CString cat_file_colon(const CString& path) {
    if (path.IsEmpty() || path[0] != L'/')
        return path;
    // "#" and "?" in a file name would start a fragment or query, and "%"
    // an escape: those are escaped; spaces stay as written, as pages have them.
    return CString(host::fileUrl(path.str(), L"%#?"));
}

CString strip_file_colon(const CString& url) {
    CString local = SIFUtil::URLtoPCPath(url);
    return local.IsEmpty() ? url : local;
}

CString conv_std_path(const CString& path) {
    CString out = path;
    out.Replace(L'\\', L'/');
    return out;
}

bool is_file(const CString& path) {
    if (path.IsEmpty())
        return false;
    std::error_code ec;
    return std::filesystem::is_regular_file(toFsPath(strip_file_colon(path)), ec);
}

Url::Url(const CString& text) {
    std::wstring s = text.str();
    size_t colon = s.find(L':');
    // A scheme is a letter, then letters, digits, + - or . before the colon;
    // a single letter is a drive.
    bool scheme = colon != std::wstring::npos && colon >= 2 && std::iswalpha(s[0]);
    for (size_t i = 1; scheme && i < colon; ++i)
        scheme = std::iswalnum(s[i]) || s[i] == L'+' || s[i] == L'-' || s[i] == L'.';
    if (scheme) {
        scheme_ = s.substr(0, colon);
        s = s.substr(colon + 1);
    }
    if (size_t hash = s.find(L'#'); hash != std::wstring::npos) {
        fragment_ = s.substr(hash + 1);
        s.resize(hash);
    }
    if (size_t question = s.find(L'?'); question != std::wstring::npos) {
        query_ = s.substr(question + 1);
        s.resize(question);
    }
    if (s.rfind(L"//", 0) == 0) {
        size_t slash = s.find(L'/', 2);
        host_ = s.substr(2, slash == std::wstring::npos ? std::wstring::npos : slash - 2);
        s = slash == std::wstring::npos ? std::wstring() : s.substr(slash);
    }
    path_ = s;
}

CString Url::get_element(int element) const {
    switch (element) {
    case Scheme:
        return scheme_;
    case Host:
        return host_;
    case Path:
        return path_;
    case Query:
        return query_;
    case Fragment:
        return fragment_;
    default:
        return CString();
    }
}
