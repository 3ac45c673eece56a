#include "platform/services/IconFiles.h"

#include <cstdint>
#include <fstream>

#include "platform/services/PathUtil.h"

namespace zel::services {

HICON loadIconFromFile(const CString& path) {
    // An icon file starts with its directory: reserved 0, type 1, the image
    // count, then one 16-byte entry per image (width and height 0 mean 256).
    std::ifstream in(strip_file_colon(path).toUtf8(), std::ios::binary);
    unsigned char head[6 + 16];
    if (!in.read(reinterpret_cast<char*>(head), sizeof head))
        return nullptr;
    auto word = [&](int at) { return static_cast<unsigned>(head[at] | (head[at + 1] << 8)); };
    if (word(0) != 0 || word(2) != 1 || word(4) == 0)
        return nullptr;
    auto* icon = new IconImage;
    icon->source = strip_file_colon(path);
    icon->width = head[6] ? head[6] : 256;
    icon->height = head[7] ? head[7] : 256;
    return icon;
}

}  // namespace zel::services
