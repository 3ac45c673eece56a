#pragma once
// File classification of the host's toolkit module.

#include "toolkit/CString.h"

class CZelTktUtil {
public:
    enum FileKind : int {
        kOtherFile = 0,
        kHtmlFile = 1,   ///< a page: .html .htm .shtml .xhtml .jsp
        kImageFile = 2,  ///< .gif .jpg .jpeg .png .bmp .ico .svg .webp
        kJavaClass = 4,  ///< .class
        kFolder = 14,    ///< an existing folder
    };
    /// The kind of the file path (a path or file URL) by its name; a
    /// folder only when it exists. With mustExist a missing file is kOtherFile.
    static int whatKindOfFile(const CString& path, bool mustExist);
};
