#pragma once
// CZekCommon: where the product's own data files are installed.

#include "toolkit/CString.h"

class CZekCommon {
public:
    /// The product folder: 44 holds the table style presets. The folder's
    /// path without a trailing separator; empty when the product has none.
    static CString getProductFolder(int folder, int flags);
    /// The path of the product file name in folder (26: the server-side
    /// include formats); empty when the folder or the file is missing.
    static CString getProductFilePath(int folder, const CString& name, int flags);
    /// The text the application writes as the GENERATOR of its pages.
    static CString getGeneratorString();
};
