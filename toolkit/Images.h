#pragma once
// Image handles for pictures, buttons and icons: a bitmap of the resource
// module, or an icon the host loaded from a file.

#include <cstdint>
#include <vector>

#include "toolkit/CString.h"

namespace zel::res {
struct Bitmap;
}

/// A bitmap of the resource module (never freed: the module is static data).
using HBITMAP = const zel::res::Bitmap*;

/// An icon image: where it came from and its pixels (0xAARRGGBB, may be
/// empty when only the source matters).
struct IconImage {
    CString source;
    int width = 32;
    int height = 32;
    std::vector<std::uint32_t> pixels;
};
using HICON = IconImage*;

/// The bitmap of the resource module, or null.
HBITMAP LoadResourceBitmap(int id);
/// Frees an icon made with new IconImage.
inline bool DestroyIcon(HICON icon) {
    delete icon;
    return true;
}

/// The classic bitmap object over a resource bitmap.
class CBitmap {
public:
    bool LoadBitmap(unsigned int id) {
        handle_ = LoadResourceBitmap(static_cast<int>(id));
        return handle_ != nullptr;
    }
    operator HBITMAP() const { return handle_; }
    HBITMAP GetSafeHandle() const { return handle_; }
    void DeleteObject() { handle_ = nullptr; }

private:
    HBITMAP handle_ = nullptr;
};
