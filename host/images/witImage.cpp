// The host's image decoder over the system's PNG, JPEG and GIF libraries.
// Only the header of an image is decoded: the pages want its natural size.

#include "platform/services/witImage.h"

#include <csetjmp>
#include <cstdio>
#include <cstring>
#include <algorithm>
#include <fstream>
#include <iterator>
#include <limits>
#include <vector>

#include <gif_lib.h>
#include <jpeglib.h>
#include <png.h>

namespace {

// Larger files are no pictures a page shows; reading them would only cost.
constexpr std::size_t kMaxFileBytes = 256u * 1024 * 1024;

// Both sides start at -1, so a decoder that fails before filling them leaves a size that read()
// rejects as not positive.
struct Size {
    long width = -1;
    long height = -1;
};

// Compares only the first n bytes; a buffer shorter than the signature never matches, so no
// decoder below is handed one.
bool startsWith(const unsigned char* data, std::size_t length, const char* magic, std::size_t n) {
    return length >= n && std::memcmp(data, magic, n) == 0;
}

// Uses libpng's simplified API, whose begin step parses the header only; the png_image is freed on
// the failure path as well as on success.
bool readPng(const unsigned char* data, std::size_t length, Size& size) {
    png_image image;
    std::memset(&image, 0, sizeof image);
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, data, length)) {
        png_image_free(&image);
        return false;
    }
    size.width = image.width;
    size.height = image.height;
    png_image_free(&image);
    return true;
}

// libjpeg reports errors by calling error_exit, which must not return; it
// jumps back to readJpeg. Nothing with a destructor lives in that frame.
struct JpegError {
    jpeg_error_mgr manager;
    std::jmp_buf jump;
};

// Leaves through longjmp to the setjmp in readJpeg; info->err points at error.manager, the first
// member, so the same address is the whole JpegError with its jump buffer.
void jpegErrorExit(j_common_ptr info) { std::longjmp(reinterpret_cast<JpegError*>(info->err)->jump, 1); }
// Warnings and messages are dropped; only a failure matters here, and that arrives through
// jpegErrorExit.
void jpegQuiet(j_common_ptr, int) {}
void jpegNoOutput(j_common_ptr) {}

bool readJpeg(const unsigned char* data, std::size_t length, Size& size) {
    // jpeg_mem_src takes an unsigned long length, so a buffer longer than that is refused rather
    // than cut short by the cast below.
    if (length > std::numeric_limits<unsigned long>::max())
        return false;
    jpeg_decompress_struct info;
    JpegError error;
    info.err = jpeg_std_error(&error.manager);
    error.manager.error_exit = jpegErrorExit;
    error.manager.emit_message = jpegQuiet;
    error.manager.output_message = jpegNoOutput;
    // setjmp returns nonzero when jpegErrorExit jumps back, for example on a truncated header; the
    // decompress object is destroyed there before failing.
    if (setjmp(error.jump)) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    jpeg_create_decompress(&info);
    jpeg_mem_src(&info, data, static_cast<unsigned long>(length));
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) {
        jpeg_destroy_decompress(&info);
        return false;
    }
    size.width = info.image_width;
    size.height = info.image_height;
    jpeg_destroy_decompress(&info);
    return true;
}

struct GifSource {
    const unsigned char* data;
    std::size_t length;
    std::size_t at;
};

// Feeds giflib from memory: it copies at most the bytes left, so with length 10, at 8 and wanted 6
// it copies 2 and returns 2.
int gifRead(GifFileType* gif, GifByteType* into, int wanted) {
    auto* source = static_cast<GifSource*>(gif->UserData);
    if (wanted <= 0)
        return 0;
    std::size_t n = std::min(static_cast<std::size_t>(wanted), source->length - source->at);
    std::memcpy(into, source->data + source->at, n);
    source->at += n;
    return static_cast<int>(n);
}

bool readGif(const unsigned char* data, std::size_t length, Size& size) {
    GifSource source{data, length, 0};
    int error = 0;
    // DGifOpen reads the header and screen descriptor through gifRead; null means they could not
    // be read.
    GifFileType* gif = DGifOpen(&source, gifRead, &error);
    if (!gif)
        return false;
    // The logical screen is the picture's size; frames are placed on it.
    size.width = gif->SWidth;
    size.height = gif->SHeight;
    DGifCloseFile(gif, &error);
    return size.width > 0 && size.height > 0;
}

}  // namespace

// Opening at the end lets tellg give the file size; the whole file is read into memory and handed
// to the buffer overload.
bool witImage::read(const CString& path) {
    width_ = height_ = -1;
    std::ifstream in(CString(path).toUtf8(), std::ios::binary | std::ios::ate);
    if (!in)
        return false;
    std::streamoff end = in.tellg();
    // Empty files and files above kMaxFileBytes are refused before anything is allocated.
    if (end <= 0 || static_cast<std::size_t>(end) > kMaxFileBytes)
        return false;
    std::vector<char> bytes(static_cast<std::size_t>(end));
    in.seekg(0);
    if (!in.read(bytes.data(), end))
        return false;
    return read(bytes.data(), bytes.size());
}

// Picks the decoder by the leading signature bytes; an unknown format leaves ok false. Both sides
// must be positive and fit an int, so width_ and height_ stay -1 on every failure.
bool witImage::read(const void* buffer, std::size_t length) {
    width_ = height_ = -1;
    if (!buffer || length == 0)
        return false;
    const auto* data = static_cast<const unsigned char*>(buffer);
    Size size;
    bool ok = false;
    if (startsWith(data, length, "\x89PNG\r\n\x1a\n", 8))
        ok = readPng(data, length, size);
    else if (startsWith(data, length, "\xff\xd8\xff", 3))
        ok = readJpeg(data, length, size);
    else if (startsWith(data, length, "GIF8", 4))
        ok = readGif(data, length, size);
    if (!ok || size.width <= 0 || size.height <= 0 || size.width > std::numeric_limits<int>::max() ||
        size.height > std::numeric_limits<int>::max())
        return false;
    width_ = static_cast<int>(size.width);
    height_ = static_cast<int>(size.height);
    return true;
}
