#pragma once
// witImage: the host's image decoder. The pages ask it for the natural size
// of a picture (PNG, JPEG or GIF) from a file or from bytes in memory.

#include <cstddef>

#include "toolkit/CString.h"

class witImage {
public:
    /// Reads the image in the file at path (a local path). False when the
    /// file cannot be read or holds no image the host can decode; the size
    /// is then unknown.
    bool read(const CString& path);
    /// Reads the image held in buffer.
    bool read(const void* buffer, std::size_t length);

    /// The image's size in pixels; -1 while no image was read.
    int width() const { return width_; }
    int height() const { return height_; }

private:
    int width_ = -1;
    int height_ = -1;
};
