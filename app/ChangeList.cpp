/*
 * Compares the page bytes as read with a later version line by line and renders the difference as
 * text, decoded from the page's encoding into UTF-8 when the document is a HostDocument. Both
 * describeChanges and editScript first peel off the common leading and trailing lines. The middle
 * is then matched through a longest-common-subsequence table, or, when either side's middle
 * exceeds kMostLinesMatched lines, shown whole as removed lines followed by added ones.
 * describeChanges prints a short '-'/'+' listing, while unifiedDiff builds a full edit script and
 * groups its changes into @@ hunks with context lines.
 */
#include "app/ChangeList.h"

#include <algorithm>
#include <string_view>
#include <vector>

#include "host/dom/HostDocument.h"
#include "host/dom/PageIO.h"
#include "toolkit/CString.h"

namespace zelattr {
namespace {

// Each piece keeps its '\n', so a last line without one differs from the same line with one; empty
// text gives no lines, and a trailing '\n' adds no empty line.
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

    // Strips one '\n' and then one '\r', so CRLF and LF lines print alike; without a HostDocument
    // the bytes are printed undecoded.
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

std::string describeChanges(const Document& doc, std::string_view before) {
    std::string after = host::savePage(doc);
    if (after == before)
        return std::string();
    std::vector<std::string_view> a = splitLines(before), b = splitLines(after);
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ++head;
    size_t tail = 0;
    // head never exceeds either size, so the subtractions cannot wrap, and the bound stops the
    // tail from counting lines the head already matched. For example, before "a\nb\n" and after
    // "a\nb\nb\n" give head 2 and tail 0, so the only line left in the middle is the added "b".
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
    // at(i,j) is the longest common run of oldMid[i..] and newMid[j..]. It is filled from the end,
    // so at(i+1,·) and at(i,j+1) are ready when needed; the extra last row and column stay zero.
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
            // The hunk is labelled with its line in the saved page: head plus the new lines passed
            // so far, counted from 1.
            p.out += "@@ line " + std::to_string(head + j + 1) + " @@\n";
            inHunk = true;
        }
        // A removal is taken whenever skipping the old line keeps as long a common run as skipping
        // the new one, so within a change the removals print before the additions.
        if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1)))
            p.line('-', oldMid[i++]);
        else
            p.line('+', newMid[j++]);
    }
    return p.out;
}

namespace {

/// One line of the edit script: '=' kept, '-' only in before, '+' only in after.
struct DiffOp {
    char mark;
    std::string_view line;
};

std::vector<DiffOp> editScript(const std::vector<std::string_view>& a, const std::vector<std::string_view>& b) {
    std::vector<DiffOp> ops;
    size_t head = 0;
    while (head < a.size() && head < b.size() && a[head] == b[head])
        ops.push_back({'=', a[head++]});
    size_t tail = 0;
    while (tail < a.size() - head && tail < b.size() - head && a[a.size() - 1 - tail] == b[b.size() - 1 - tail])
        ++tail;
    // The '=' ops for the head are already in ops; the tail's are appended after the middle, so
    // ops stays in page order.
    size_t n = a.size() - head - tail, m = b.size() - head - tail;
    if (n > kMostLinesMatched || m > kMostLinesMatched) {
        for (size_t i = 0; i < n; ++i)
            ops.push_back({'-', a[head + i]});
        for (size_t j = 0; j < m; ++j)
            ops.push_back({'+', b[head + j]});
    } else {
        std::vector<unsigned> lcs((n + 1) * (m + 1), 0);
        auto at = [&](size_t i, size_t j) -> unsigned& { return lcs[i * (m + 1) + j]; };
        for (size_t i = n; i-- > 0;)
            for (size_t j = m; j-- > 0;)
                at(i, j) = a[head + i] == b[head + j] ? at(i + 1, j + 1) + 1 : std::max(at(i + 1, j), at(i, j + 1));
        size_t i = 0, j = 0;
        while (i < n || j < m) {
            if (i < n && j < m && a[head + i] == b[head + j]) {
                ops.push_back({'=', a[head + i]});
                ++i, ++j;
            } else if (j >= m || (i < n && at(i + 1, j) >= at(i, j + 1))) {
                ops.push_back({'-', a[head + i++]});
            } else {
                ops.push_back({'+', b[head + j++]});
            }
        }
    }
    for (size_t k = a.size() - tail; k < a.size(); ++k)
        ops.push_back({'=', a[k]});
    return ops;
}

}  // namespace

std::string unifiedDiff(const Document& doc, std::string_view before, std::string_view after,
                        const std::string& oldName, const std::string& newName, std::size_t context) {
    if (before == after)
        return std::string();
    std::vector<DiffOp> ops = editScript(splitLines(before), splitLines(after));
    const auto* page = dynamic_cast<const host::HostDocument*>(&doc);
    std::string out = "--- " + oldName + "\n+++ " + newName + "\n";
    size_t k = 0;
    while (k < ops.size()) {
        while (k < ops.size() && ops[k].mark == '=')
            ++k;
        if (k == ops.size())
            break;
        // The hunk: from context lines before this change to context lines
        // after the last change that lies within twice the context of the one before.
        size_t first = k >= context ? k - context : 0;
        // first and end index into ops, not into either page; a change that follows the previous
        // one within 2*context kept lines joins the same hunk, so their context lines are not
        // printed twice.
        size_t last = k;  // one past the last change
        for (size_t scan = k; scan < ops.size(); ++scan)
            if (ops[scan].mark != '=') {
                // With context 3, if the last change ends at op 10 (last 11), a change at op 17
                // still joins the hunk, while one at op 18 starts a new one.
                if (scan > last + 2 * context)
                    break;
                last = scan + 1;
            }
        size_t end = std::min(ops.size(), last + context);
        size_t aBefore = 0, bBefore = 0, aCount = 0, bCount = 0;
        // An op other than '+' is a line of the old page and one other than '-' a line of the new,
        // so these counts give each side's lines before the hunk and inside it.
        for (size_t i = 0; i < first; ++i) {
            aBefore += ops[i].mark != '+';
            bBefore += ops[i].mark != '-';
        }
        for (size_t i = first; i < end; ++i) {
            aCount += ops[i].mark != '+';
            bCount += ops[i].mark != '-';
        }
        auto range = [](size_t before, size_t count) {
            // A side with no lines names the line before it (5,0), a one-line side drops the count
            // (6), and a longer one gives start and count (6,3).
            return std::to_string(count ? before + 1 : before) + (count == 1 ? "" : "," + std::to_string(count));
        };
        out += "@@ -" + range(aBefore, aCount) + " +" + range(bBefore, bCount) + " @@\n";
        for (size_t i = first; i < end; ++i) {
            std::string_view body = ops[i].line;
            bool newline = !body.empty() && body.back() == '\n';
            if (newline)
                body.remove_suffix(1);
            out += ops[i].mark == '=' ? ' ' : ops[i].mark;
            out += page ? CString(page->decode(body)).toUtf8() : std::string(body);
            out += '\n';
            // A line that had no '\n' is the file's last, and the marker line records that.
            if (!newline)
                out += "\\ No newline at end of file\n";
        }
        k = end;
    }
    return out;
}

}  // namespace zelattr
