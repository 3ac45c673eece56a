/*
 * Sorts a path or address into folder, HTML page, image, Java class or other file, from its local
 * path and its extension compared without case.
 */
#include "platform/services/CZelTktUtil.h"

#include <algorithm>
#include <cwctype>
#include <filesystem>

#include "platform/services/PathUtil.h"
#include "host/domutil/DomHelpers.h"

int CZelTktUtil::whatKindOfFile(const CString& path, bool mustExist) {
    namespace fs = std::filesystem;
    struct Extension {
        const wchar_t* ext;
        int kind;
    };
    // Extensions are written lower-case and without the dot, the form that ext is brought to
    // below.
    static const Extension kExtensions[] = {
        {L"html", kHtmlFile}, {L"htm", kHtmlFile},   {L"shtml", kHtmlFile}, {L"xhtml", kHtmlFile},
        {L"jsp", kHtmlFile},  {L"gif", kImageFile},  {L"jpg", kImageFile},  {L"jpeg", kImageFile},
        {L"png", kImageFile}, {L"bmp", kImageFile},  {L"ico", kImageFile},  {L"svg", kImageFile},
        {L"webp", kImageFile}, {L"class", kJavaClass},
    };
    if (path.IsEmpty())
        return kOtherFile;
    // The name alone decides: an address may carry a query or a fragment.
    Url url(path);
    // A file URL becomes a local path through strip_file_colon; any other address keeps only the
    // Path element that Url yields.
    CString local = url.get_element(Url::Scheme).CompareNoCase(L"file") == 0 ? strip_file_colon(path)
                                                                              : url.get_element(Url::Path);
    fs::path p = toFsPath(local);
    std::error_code ec;
    // Folders are recognised before mustExist is checked, and errors go to ec, so a bad path
    // simply tests false.
    if (fs::is_directory(p, ec))
        return kFolder;
    if (mustExist && !fs::is_regular_file(p, ec))
        return kOtherFile;
    std::wstring ext = fromFsPath(p.extension());
    if (ext.empty())
        return kOtherFile;
    // Drops the dot: "photo.JPEG" gives "JPEG", lower-cased to "jpeg", which is kImageFile.
    ext.erase(0, 1);
    ext = host::du::toLower(ext);
    for (const Extension& e : kExtensions)
        if (ext == e.ext)
            return e.kind;
    return kOtherFile;
}
