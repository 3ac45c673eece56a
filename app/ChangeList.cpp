#include "app/ChangeList.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "toolkit/CString.h"

namespace zelattr {
namespace {

std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    size_t start = 0;
    while (start < text.size()) {
        size_t end = text.find('\n', start);
        end = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(start, end - start));
        start = end;
    }
    return lines;
}

// Above this many lines on either side the middle is shown whole rather
// than matched line by line (the table would grow with their product).
constexpr size_t kMostLinesMatched = 3000;

struct Printer {
    const host::HostDocument* doc;
    std::string out;

    void line(char mark, std::string_view bytes) {
        std::string_view body = bytes;
        if (!body.empty() && body.back() == '\n')
            body.remove_suffix(1);
        if (!body.empty() && body.back() == '\r')
            body.remove_suffix(1);
        std::string text = doc ? CString(doc->decode(body)).toUtf8() : std::string(body);
        out += mark;
        out += ' ';
        out += text;
        out += '\n';
    }
};

}  // namespace

std::string describeChanges(const Document& doc, const std::string& before) {
    std::string after = host::savePage(doc);
    if (after == before)
        return std::string();
    std::vector<std::string_view> a = splitLines(before), b = splitLines(after);
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    std::vector<std::string_view> oldMid(a.begin() + head, a.end() - tail), newMid(b.begin() + head, b.end() - tail);
    Printer p{dynamic_cast<const host::HostDocument*>(&doc), {}};
    if (oldMid.size() > kMostLinesMatched || newMid.size() > kMostLinesMatched) {
        p.out += "@@ line " + std::to_string(head + 1) + " @@\n";
        for (auto l : oldMid)
            p.line('-', l);
        for (auto l : newMid)
            p.line('+', l);
        return p.out;
    }
    // The longest common run of lines, so that distant edits show apart.
    size_t n = oldMid.size(), m = newMid.size();
    std::vector<unsigned> lcs((n + 1) * (m + 1), 0);
    auto at = [&](size_t i, size_t j) -> unsigned& { return lcs[i * (m + 1) + j]; };
    for (size_t i = n; i-- > 0;)
        for (size_t j = m; j-- > 0;)
            at(i, j) = oldMid[i] == newMid[j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
    size_t i = 0, j = 0;
    bool inHunk = false;
    while (i < n || j < m) {
        if (i < n && j < m && oldMid[i] == newMid[j]) {
            ++i, ++j;
            inHunk = false;
            continue;
        }
        if (!inHunk) {
            p.out += "@@ line " + std::to_string(head + j + 1) + " @@\n";
            inHunk = true;
        }
        if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1)))
            p.line('-', oldMid[i++]);
        else
            p.line('+', newMid[j++]);
    }
    return p.out;
}

}  // namespace zelattr
