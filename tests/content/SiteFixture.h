#pragma once
// A site folder on disk for the tests of the file services: files are
// written on request and the folder goes with the fixture.

#include <atomic>
#include <filesystem>
#include <fstream>
#include <string>

#include <gtest/gtest.h>

namespace zeltest {

class TempSite {
public:
    TempSite() {
        static std::atomic<int> counter{0};
        root_ = std::filesystem::temp_directory_path() /
                ("zel-content-" + std::to_string(::getpid()) + "-" + std::to_string(counter++));
        std::filesystem::create_directories(root_);
    }
    ~TempSite() {
        std::error_code ec;
        std::filesystem::remove_all(root_, ec);
    }
    TempSite(const TempSite&) = delete;
    TempSite& operator=(const TempSite&) = delete;

    /// Writes bytes to the file at relative (folders made as needed); its path.
    std::filesystem::path write(const std::string& relative, const std::string& bytes = "x") {
        std::filesystem::path p = root_ / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream out(p, std::ios::binary);
        out << bytes;
        return p;
    }
    std::filesystem::path path(const std::string& relative) const { return root_ / relative; }
    const std::filesystem::path& root() const { return root_; }

private:
    std::filesystem::path root_;
};

/// The smallest icon file: one 16 x 16 image entry.
inline std::string iconBytes() {
    std::string b("\0\0\1\0\1\0", 6);
    b += std::string("\x10\x10\0\0\1\0\x20\0", 8);
    b += std::string("\x28\0\0\0\x16\0\0\0", 8);
    return b;
}

/// A 2 x 2 bitmap, 24 bits per pixel, rows from the bottom:
/// red green / blue white.
inline std::string bitmapBytes() {
    auto le = [](std::string& s, unsigned v, int n) {
        for (int i = 0; i < n; ++i)
            s.push_back(static_cast<char>((v >> (8 * i)) & 0xFF));
    };
    std::string b = "BM";
    le(b, 54 + 16, 4);
    le(b, 0, 4);
    le(b, 54, 4);
    le(b, 40, 4);
    le(b, 2, 4);
    le(b, 2, 4);
    le(b, 1, 2);
    le(b, 24, 2);
    le(b, 0, 4);
    le(b, 16, 4);
    le(b, 0, 4);
    le(b, 0, 4);
    le(b, 0, 4);
    le(b, 0, 4);
    // Bottom row: blue, white; top row: red, green (BGR, rows padded to 8).
    b += std::string("\xff\0\0\xff\xff\xff\0\0", 8);
    b += std::string("\0\0\xff\0\xff\0\0\0", 8);
    return b;
}

}  // namespace zeltest
