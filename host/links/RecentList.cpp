// The host's recent lists: one UTF-8 file per list in the application-data
// folder ("recent-<name>.txt"), one entry per line, the most recent first.

#include "platform/services/links/CZelRecentList.h"

#include <algorithm>
#include <fstream>
#include <sstream>

#include "host/links/AppDataDir.h"

namespace {

namespace fs = std::filesystem;

/// The file of the list, or empty for a name that could leave the folder.
fs::path listFile(const CString& name) {
    // Allows only ASCII letters, digits and hyphens, so no separator or dot reaches the path:
    // "links" gives recent-links.txt, while "../x" or an empty name gives an empty path and every
    // operation fails.
    const std::wstring& n = name.str();
    if (n.empty() || !std::all_of(n.begin(), n.end(), [](wchar_t c) {
            return (c >= L'a' && c <= L'z') || (c >= L'A' && c <= L'Z') || (c >= L'0' && c <= L'9') || c == L'-';
        }))
        return {};
    fs::path folder = host::applicationDataDirectory();
    if (folder.empty())
        return {};
    return folder / ("recent-" + name.toUtf8() + ".txt");
}

}  // namespace

// Keeps at most max_ entries, skipping empty lines and dropping the CR of CRLF line ends. Returns
// false when the file is absent or yields no entry.
bool CZelRecentList::ReadList(std::vector<CString>& entries) const {
    entries.clear();
    fs::path file = listFile(name_);
    std::ifstream in(file, std::ios::binary);
    if (file.empty() || !in)
        return false;
    std::string line;
    while (std::getline(in, line) && static_cast<int>(entries.size()) < max_) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        if (!line.empty())
            entries.push_back(CString::fromUtf8(line));
    }
    return !entries.empty();
}

bool CZelRecentList::Add(const CString& text, bool atEnd) {
    // Each entry is one line, so text holding a line break is refused.
    if (text.IsEmpty() || text.Find(L'\n') >= 0 || text.Find(L'\r') >= 0)
        return false;
    fs::path file = listFile(name_);
    if (file.empty())
        return false;
    std::vector<CString> entries;
    // The result is ignored, so a missing file simply starts an empty list.
    ReadList(entries);
    bool known = std::find(entries.begin(), entries.end(), text) != entries.end();
    // Adding at the end never moves a known entry. At the front, any earlier copy is removed
    // first: with max_ 3 and [a, b, c], adding c gives [c, a, b]. The list is then cut to max_ and
    // the whole file is rewritten.
    if (atEnd && known)
        return true;
    entries.erase(std::remove(entries.begin(), entries.end(), text), entries.end());
    if (atEnd)
        entries.push_back(text);
    else
        entries.insert(entries.begin(), text);
    if (static_cast<int>(entries.size()) > max_)
        entries.resize(static_cast<size_t>(max_));
    std::ostringstream out;
    for (const CString& entry : entries)
        out << entry.toUtf8() << '\n';
    return host::writeFileAtomically(file, out.str());
}
