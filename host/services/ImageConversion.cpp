/*
 * Converts a BMP file to a PNG beside it without an image library. decodeBmp checks an
 * uncompressed BMP's header and expands its rows, at 1 to 32 bits per pixel, into top-down 8-bit
 * RGB. encodePng writes that image as a PNG whose image data is a zlib stream of stored,
 * uncompressed deflate blocks. convertImageFormat decodes the source, picks a free name, writes
 * through a temporary file and returns a property whose address keeps the original's form with the
 * new name.
 */
#include "host/services/ImageConversion.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "platform/services/CZelElemFunc.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

namespace host {

namespace {

// Bounding each side also bounds the pixel buffer before it is allocated.
constexpr int kMaxSide = 16384;

// Reads a little-endian number, the BMP byte order: bytes 34 12 give 0x1234.
std::uint32_t le(std::string_view b, size_t at, int bytes) {
    std::uint32_t v = 0;
    for (int i = bytes - 1; i >= 0; --i)
        v = (v << 8) | static_cast<std::uint8_t>(b[at + i]);
    return v;
}

void be32(std::string& out, std::uint32_t v) {
    for (int shift = 24; shift >= 0; shift -= 8)
        out.push_back(static_cast<char>((v >> shift) & 0xFF));
}

std::uint32_t crc32(std::string_view data) {
    static const auto table = [] {
        std::array<std::uint32_t, 256> t{};
        for (std::uint32_t n = 0; n < 256; ++n) {
            std::uint32_t c = n;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[n] = c;
        }
        return t;
    }();
    std::uint32_t c = 0xFFFFFFFFu;
    for (char ch : data)
        c = table[(c ^ static_cast<std::uint8_t>(ch)) & 0xFF] ^ (c >> 8);
    return c ^ 0xFFFFFFFFu;
}

// A PNG chunk: data length, four-byte type, data, then a checksum over type and data but not the
// length.
void chunk(std::string& out, const char* type, const std::string& data) {
    be32(out, static_cast<std::uint32_t>(data.size()));
    std::string body = std::string(type, 4) + data;
    out += body;
    be32(out, crc32(body));
}

}  // namespace

bool decodeBmp(std::string_view b, RgbImage& out) {
    if (b.size() < 54 || b[0] != 'B' || b[1] != 'M')
        return false;
    // Every header field is checked before it is used: the file may be
    // crafted. Sizes are worked out in 64 bits, where no value of a 32-bit
    // field overflows (a height of INT_MIN has no 32-bit negation).
    std::uint32_t offset = le(b, 10, 4);
    std::uint64_t headerSize = le(b, 14, 4);
    if (headerSize < 40 || 14 + headerSize > b.size())
        return false;
    std::int64_t width = static_cast<std::int32_t>(le(b, 18, 4));
    std::int64_t height = static_cast<std::int32_t>(le(b, 22, 4));
    unsigned bpp = le(b, 28, 2);
    std::uint32_t compression = le(b, 30, 4);
    bool topDown = height < 0;
    if (topDown)
        height = -height;
    if (compression != 0 || width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide)
        return false;
    if (bpp != 1 && bpp != 4 && bpp != 8 && bpp != 24 && bpp != 32)
        return false;
    std::vector<std::array<std::uint8_t, 3>> palette;
    if (bpp <= 8) {
        std::uint32_t colors = le(b, 46, 4);
        // A count of 0, or more than the bit depth can index, means the full 2^bpp entries: 256 at
        // 8 bits.
        if (colors == 0 || colors > (1u << bpp))
            colors = 1u << bpp;
        size_t at = static_cast<size_t>(14 + headerSize);
        if (at + std::uint64_t(colors) * 4 > b.size())
            return false;
        for (std::uint32_t i = 0; i < colors; ++i, at += 4)
            palette.push_back({static_cast<std::uint8_t>(b[at + 2]), static_cast<std::uint8_t>(b[at + 1]),
                               static_cast<std::uint8_t>(b[at])});
    }
    // Rows are padded to a multiple of four bytes. Example: 10 pixels at 24 bits need 30 bytes,
    // stored in 32; at 1 bit they need 2, stored in 4.
    size_t stride = ((static_cast<size_t>(width) * bpp + 31) / 32) * 4;
    // offset is compared first so that b.size() - offset cannot wrap.
    if (offset > b.size() || stride * static_cast<size_t>(height) > b.size() - offset)
        return false;
    out.width = static_cast<int>(width);
    out.height = static_cast<int>(height);
    out.rgb.assign(static_cast<size_t>(width) * height * 3, 0);
    for (int y = 0; y < height; ++y) {
        // Stored rows run bottom-up unless the height was negative, so output row y then comes
        // from stored row height-1-y.
        size_t row = offset + stride * static_cast<size_t>(topDown ? y : height - 1 - y);
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &out.rgb[(static_cast<size_t>(y) * width + x) * 3];
            if (bpp >= 24) {
                size_t at = row + static_cast<size_t>(x) * (bpp / 8);
                px[0] = static_cast<std::uint8_t>(b[at + 2]);
                px[1] = static_cast<std::uint8_t>(b[at + 1]);
                px[2] = static_cast<std::uint8_t>(b[at]);
                continue;
            }
            size_t bit = static_cast<size_t>(x) * bpp;
            unsigned byte = static_cast<std::uint8_t>(b[row + bit / 8]);
            // Pixels fill each byte from its high bits down. Example at 4 bits: x=2 is bit 8, the
            // high half of byte 1; x=3 is bit 12, shift 0, the low half.
            unsigned index = (byte >> (8 - bpp - bit % 8)) & ((1u << bpp) - 1);
            // An index past the palette leaves the pixel black from the zero fill.
            if (index < palette.size()) {
                px[0] = palette[index][0];
                px[1] = palette[index][1];
                px[2] = palette[index][2];
            }
        }
    }
    return true;
}

std::string encodePng(const RgbImage& image) {
    std::string out = "\x89PNG\r\n\x1a\n";
    std::string header;
    be32(header, static_cast<std::uint32_t>(image.width));
    be32(header, static_cast<std::uint32_t>(image.height));
    header += std::string("\x08\x02\x00\x00\x00", 5);  // 8-bit RGB, no interlace
    chunk(out, "IHDR", header);

    // The pixel rows, each after filter byte 0, in stored deflate blocks.
    std::string raw;
    size_t rowBytes = static_cast<size_t>(image.width) * 3;
    for (int y = 0; y < image.height; ++y) {
        raw.push_back('\0');
        raw.append(reinterpret_cast<const char*>(&image.rgb[static_cast<size_t>(y) * rowBytes]), rowBytes);
    }
    std::string zlib = "\x78\x01";
    // The at == 0 test still gives an empty image one final empty block. Blocks hold at most 65535
    // bytes: 150000 bytes go out as 65535, 65535 and 18930.
    for (size_t at = 0; at < raw.size() || at == 0;) {
        size_t n = std::min<size_t>(65535, raw.size() - at);
        bool last = at + n >= raw.size();
        // A stored block starts with a byte whose low bit marks the last block, then its length
        // and that length's complement, both little-endian.
        zlib.push_back(last ? '\x01' : '\x00');
        zlib.push_back(static_cast<char>(n & 0xFF));
        zlib.push_back(static_cast<char>(n >> 8));
        zlib.push_back(static_cast<char>(~n & 0xFF));
        zlib.push_back(static_cast<char>((~n >> 8) & 0xFF));
        zlib.append(raw, at, n);
        at += n;
        if (last)
            break;
    }
    // The zlib stream ends with the Adler-32 sum of the unfiltered rows, kept as two running sums
    // and written big-endian.
    std::uint32_t a = 1, bsum = 0;
    for (char c : raw) {
        a = (a + static_cast<std::uint8_t>(c)) % 65521;
        bsum = (bsum + a) % 65521;
    }
    be32(zlib, (bsum << 16) | a);
    chunk(out, "IDAT", zlib);
    chunk(out, "IEND", "");
    return out;
}

}  // namespace host

namespace {

class ConvertedProperty : public BasePropertyIF {
public:
    ConvertedProperty(CString path, CString address) : path_(std::move(path)), address_(std::move(address)) {}
    CString getPath() const override { return path_; }
    CString getAddress() const override { return address_; }
    // The caller ends the object's life through release, which deletes it.
    void release() override { delete this; }

private:
    CString path_, address_;
};

}  // namespace

BasePropertyIF* CZelElemFunc::convertImageFormat(SiteIF*, BasePropertyIF* prop, bool, const CString& target) {
    namespace fs = std::filesystem;
    if (!prop)
        return nullptr;
    fs::path source = toFsPath(prop->getPath());
    std::wstring ext = fromFsPath(source.extension());
    if (CString(ext).CompareNoCase(L".bmp") != 0)
        return nullptr;
    std::ifstream in(source, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    host::RgbImage image;
    if (!in || !host::decodeBmp(bytes.str(), image))
        return nullptr;

    // Next to the original, under a name no file has yet.
    std::wstring stem = fromFsPath(target.IsEmpty() ? source.stem() : toFsPath(target).stem());
    // The new name takes target's stem when given, else the source's.
    fs::path converted = source.parent_path() / toFsPath(stem + L".png");
    std::error_code ec;
    // Tries name.png, then name-2.png up to name-999.png; when all exist the conversion fails.
    for (int n = 2; fs::exists(converted, ec) && n < 1000; ++n)
        converted = source.parent_path() / toFsPath(stem + L"-" + std::to_wstring(n) + L".png");
    if (fs::exists(converted, ec))
        return nullptr;
    fs::path temporary = converted;
    temporary += ".tmp";
    {
        std::ofstream out(temporary, std::ios::binary);
        std::string png = host::encodePng(image);
        out.write(png.data(), static_cast<std::streamsize>(png.size()));
        if (!out) {
            fs::remove(temporary, ec);
            return nullptr;
        }
    }
    fs::rename(temporary, converted, ec);
    if (ec) {
        fs::remove(temporary, ec);
        return nullptr;
    }
    // The address keeps its form (relative, file URL); only the name changes.
    CString address = prop->getAddress();
    int slash = address.ReverseFind(L'/');
    // With no slash, ReverseFind gives -1 and Left(0) is empty, so the address becomes just the
    // new file name.
    address = address.Left(slash + 1) + CString(fromFsPath(converted.filename()));
    return new ConvertedProperty(CString(fromFsPath(converted)), address);
}
