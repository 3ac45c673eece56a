/*
 * Finds the frame set an edited page belongs to and turns it into frame cells with fractional
 * rectangles. find() tries an explicit frameset file, then the page itself, then the HTML files of
 * the page's folder for a frameset whose frames show the page. Each file read is capped in size
 * and checked for a frameset tag before parsing, then laid out by layout(), which splits the unit
 * square by the shares from frameTrackShares and recurses into nested sets. nodeFor() keeps one
 * FrameNode per element in nodes_, so repeated calls return the same object.
 */
#include "host/links/FramesetManager.h"

#include <algorithm>
#include <cwctype>
#include <fstream>
#include <sstream>

#include "host/dom/PageIO.h"
#include "host/domutil/DomHelpers.h"
#include "host/links/FrameNode.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/PathUtil.h"

namespace host {
namespace {

namespace fs = std::filesystem;

// The window the layout is reckoned in: pixel sizes count against it.
constexpr double kWindowWidth = 800;
constexpr double kWindowHeight = 600;
// Bounds the folder scan: after sorting, only the first 200 paths are read.
constexpr size_t kMostPagesScanned = 200;
// Files larger than 262144 bytes are skipped without being read.
constexpr std::uintmax_t kLargestFrameset = 256u << 10;  // frameset pages are small

// Edges as fractions of the outermost set, each from 0 to 1.
struct Box {
    double left, top, right, bottom;
};

std::vector<Element*> frameChildren(const Element* set) {
    std::vector<Element*> out;
    for (Node* n = set->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() != Node::ELEMENT_NODE)
            continue;
        auto* e = static_cast<Element*>(n);
        if (e->getElementID() == ElementKind::FRAME || e->getElementID() == ElementKind::FRAMESET)
            out.push_back(e);
    }
    return out;
}

/// Lays set out in box, appending its frames to cells (depth first).
void layout(const Element* set, Box box, double width, double height, std::vector<FrameCell>& cells, int depth) {
    // Nesting deeper than 16 levels is dropped, which bounds the recursion.
    if (depth > 16)
        return;
    std::vector<double> rows = frameTrackShares(set->getAttribute(L"ROWS"), height);
    std::vector<double> cols = frameTrackShares(set->getAttribute(L"COLS"), width);
    std::vector<Element*> children = frameChildren(set);
    // Children fill the grid row by row: children beyond rows times columns are ignored, and
    // missing ones leave empty cells.
    size_t index = 0;
    double top = box.top;
    for (double rowShare : rows) {
        double rowHeight = (box.bottom - box.top) * rowShare;
        double left = box.left;
        for (double colShare : cols) {
            double colWidth = (box.right - box.left) * colShare;
            if (index < children.size()) {
                const Element* child = children[index++];
                Box cell{left, top, left + colWidth, top + rowHeight};
                // A nested set is laid out in its cell with that cell's pixel size, so its own
                // pixel tracks take the right share; e.g. a 25% column of the 800-pixel window
                // passes a width of 200.
                if (child->getElementID() == ElementKind::FRAMESET)
                    layout(child, cell, width * colShare, height * rowShare, cells, depth + 1);
                else
                    cells.push_back({child->getAttribute(L"NAME"), cell.left, cell.top, cell.right, cell.bottom});
            }
            left += colWidth;
        }
        top += rowHeight;
    }
}

// Only a FRAMESET directly under the HTML element counts, and the first one found is returned.
const Element* outermostFrameset(const Document* doc) {
    const Element* html = doc ? doc->getHTMLElement() : nullptr;
    for (Node* n = html ? html->getFirstChild() : nullptr; n; n = n->getNextSibling())
        if (n->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(n)->getElementID() == ElementKind::FRAMESET)
            return static_cast<Element*>(n);
    return nullptr;
}

bool readSmallFile(const fs::path& file, std::string& bytes) {
    std::error_code ec;
    // ec is tested after file_size as well; a file that is not regular, too large or unreadable is
    // skipped.
    if (!fs::is_regular_file(file, ec) || fs::file_size(file, ec) > kLargestFrameset || ec)
        return false;
    std::ifstream in(file, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    bytes = text.str();
    return static_cast<bool>(in);
}

// A cheap byte test before parsing, lower-cased first so that "<FRAMESET" also matches.
bool mentionsFrameset(const std::string& bytes) {
    std::string lower(bytes);
    std::transform(lower.begin(), lower.end(), lower.begin(), [](unsigned char c) { return std::tolower(c); });
    return lower.find("<frameset") != std::string::npos;
}

// weakly_canonical resolves symbolic links and dot segments even for paths that do not fully
// exist; when it fails, the lexical form is compared instead.
fs::path normal(const fs::path& p) {
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : canonical;
}

/// Whether a frame of doc (loaded from file) shows the page at target.
bool showsPage(const Document* doc, const fs::path& file, const fs::path& target) {
    // Walks nested sets with an explicit stack. SRC values containing "://" are skipped, and
    // relative ones are resolved against the frameset file's folder before being normalised and
    // compared with target.
    std::vector<const Element*> pending{outermostFrameset(doc)};
    while (!pending.empty()) {
        const Element* set = pending.back();
        pending.pop_back();
        if (!set)
            continue;
        for (Element* child : frameChildren(set)) {
            if (child->getElementID() == ElementKind::FRAMESET) {
                pending.push_back(child);
                continue;
            }
            CString src = strip_file_colon(CString(child->getAttribute(L"SRC")));
            if (src.IsEmpty() || src.Find(L"://") >= 0)
                continue;
            fs::path shown = toFsPath(src);
            if (shown.is_relative())
                shown = file.parent_path() / shown;
            if (normal(shown) == target)
                return true;
        }
    }
    return false;
}

}  // namespace

CFrmNodeIF* FramesetManager::nodeFor(Element* el) {
    if (!el || (el->getElementID() != ElementKind::FRAME && el->getElementID() != ElementKind::FRAMESET))
        return nullptr;
    // operator[] makes an empty slot the first time el is seen; the node is created once and then
    // reused.
    auto& node = nodes_[el];
    if (!node)
        node = std::make_unique<FrameNode>(el);
    return node.get();
}

std::vector<double> frameTrackShares(const std::wstring& list, double total) {
    struct Track {
        double value;
        char kind;  // 'p' pixels, '%' percent, '*' relative
    };
    std::vector<Track> tracks;
    std::wstringstream in(list);
    std::wstring item;
    while (std::getline(in, item, L',')) {
        // Parsing: all whitespace is dropped, a trailing * makes a relative track (a bare * weighs
        // 1), a trailing % makes a percent track, and anything else is pixels. Negative values and
        // NaN become 0.
        item.erase(std::remove_if(item.begin(), item.end(), [](wchar_t c) { return std::iswspace(c); }), item.end());
        Track t{1, '*'};
        if (!item.empty() && item.back() == L'*') {
            item.pop_back();
            t.value = item.empty() ? 1 : std::wcstod(item.c_str(), nullptr);
        } else if (!item.empty() && item.back() == L'%') {
            item.pop_back();
            t = {std::wcstod(item.c_str(), nullptr), '%'};
        } else {
            t = {std::wcstod(item.c_str(), nullptr), 'p'};
        }
        if (!(t.value >= 0))
            t.value = 0;
        tracks.push_back(t);
    }
    // getline yields nothing for an empty string, so an empty list becomes one whole track.
    if (tracks.empty())
        return {1.0};
    std::vector<double> sizes(tracks.size(), 0);
    double fixed = 0, stars = 0;
    for (size_t i = 0; i < tracks.size(); ++i) {
        if (tracks[i].kind == 'p')
            sizes[i] = tracks[i].value;
        else if (tracks[i].kind == '%')
            sizes[i] = total * tracks[i].value / 100;
        else
            stars += tracks[i].value;
        fixed += sizes[i];
    }
    // Example with total 600 and "100,*,2*": fixed 100, rest 500, stars 3, sizes 100, 166.67 and
    // 333.33, giving shares 1/6, 5/18 and 5/9.
    double rest = std::max(total - fixed, 0.0);
    for (size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].kind == '*')
            sizes[i] = stars > 0 ? rest * tracks[i].value / stars : 0;
    double sum = 0;
    for (double s : sizes)
        sum += s;
    std::vector<double> shares;
    for (double s : sizes)
        shares.push_back(sum > 0 ? s / sum : 1.0 / sizes.size());
    return shares;
}

std::unique_ptr<FramesetManager> FramesetManager::fromDocument(const Document* doc) {
    const Element* set = outermostFrameset(doc);
    if (!set)
        return nullptr;
    std::vector<FrameCell> cells;
    // The outermost set spans the unit square, measured against the 800 by 600 window.
    layout(set, {0, 0, 1, 1}, kWindowWidth, kWindowHeight, cells, 0);
    return std::make_unique<FramesetManager>(std::move(cells));
}

std::unique_ptr<FramesetManager> FramesetManager::fromFile(const fs::path& file) {
    std::string bytes;
    if (!readSmallFile(file, bytes) || !mentionsFrameset(bytes))
        return nullptr;
    std::unique_ptr<Document> doc = parsePage(bytes);
    return fromDocument(doc.get());
}

std::unique_ptr<FramesetManager> FramesetManager::find(const Document* doc, const fs::path& location,
                                                       const std::string& option) {
    std::error_code ec;
    // An empty location gives no folder, so only the option and the page itself can supply a frame
    // set.
    fs::path absolute = location.empty() ? fs::path() : fs::absolute(location, ec);
    fs::path folder = ec ? fs::path() : absolute.parent_path();
    if (!option.empty()) {
        fs::path file(option);
        return fromFile(file.is_relative() && !folder.empty() ? folder / file : file);
    }
    if (auto own = fromDocument(doc))
        return own;
    if (folder.empty())
        return nullptr;
    fs::path target = normal(absolute);
    std::vector<fs::path> pages;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::wstring ext = du::toLower(fromFsPath(it->path().extension()));
        if ((ext == L".html" || ext == L".htm") && it->is_regular_file(ec) && normal(it->path()) != target)
            pages.push_back(it->path());
    }
    // Sorting makes the result deterministic when several framesets show the page: the first path
    // in order wins.
    std::sort(pages.begin(), pages.end());
    if (pages.size() > kMostPagesScanned)
        pages.resize(kMostPagesScanned);
    for (const fs::path& page : pages) {
        std::string bytes;
        if (!readSmallFile(page, bytes) || !mentionsFrameset(bytes))
            continue;
        std::unique_ptr<Document> set = parsePage(bytes);
        if (showsPage(set.get(), page, target))
            return fromDocument(set.get());
    }
    return nullptr;
}

}  // namespace host
