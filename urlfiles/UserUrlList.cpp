#include "urlfiles/UserUrlList.h"

#include "resources/ids/urlfiles.h"
#include "urlfiles/UrlFiles.h"

namespace Zelopp {

namespace {

/// The length of the UTF-8 sequence at bytes[i] (no overlong forms, no
/// surrogates), or 0 when none starts there.
size_t utf8SequenceAt(const std::string& bytes, size_t i) {
    auto b = static_cast<unsigned char>(bytes[i]);
    size_t extra = b < 0x80 ? 0 : b >= 0xC2 && b <= 0xDF ? 1 : b >= 0xE0 && b <= 0xEF ? 2 : b >= 0xF0 && b <= 0xF4 ? 3 : 9;
    if (extra == 9 || bytes.size() - i <= extra)
        return 0;
    unsigned code = extra == 0 ? b : b & (0x3F >> extra);
    for (size_t k = 1; k <= extra; ++k) {
        auto c = static_cast<unsigned char>(bytes[i + k]);
        if ((c & 0xC0) != 0x80)
            return 0;
        code = code << 6 | (c & 0x3F);
    }
    static const unsigned kLeast[] = {0, 0x80, 0x800, 0x10000};
    if (code < kLeast[extra] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF))
        return 0;
    return extra + 1;
}

}  // namespace

CString decodeUrlEscapes(const CString& url) {
    const std::wstring& in = url.str();
    if (in.find(L'%') == std::wstring::npos)
        return url;
    auto hex = [](wchar_t c) {
        return c >= L'0' && c <= L'9' ? c - L'0' : c >= L'a' && c <= L'f' ? c - L'a' + 10 : c >= L'A' && c <= L'F' ? c - L'A' + 10 : -1;
    };
    std::wstring out;
    std::string bytes;  // a run of escapes, decoded together as UTF-8
    size_t runStart = 0;
    auto flush = [&] {
        // A byte that starts no UTF-8 sequence keeps its escape: two
        // different such bytes must not decode alike.
        for (size_t i = 0; i < bytes.size();) {
            size_t n = utf8SequenceAt(bytes, i);
            if (n == 0) {
                out.append(in, runStart + 3 * i, 3);
                ++i;
                continue;
            }
            out += zel::fromUtf8(bytes.substr(i, n));
            i += n;
        }
        bytes.clear();
    };
    for (size_t i = 0; i < in.size(); ++i) {
        if (in[i] == L'%' && i + 2 < in.size() && hex(in[i + 1]) >= 0 && hex(in[i + 2]) >= 0) {
            if (bytes.empty())
                runStart = i;
            bytes += static_cast<char>(hex(in[i + 1]) * 16 + hex(in[i + 2]));
            i += 2;
            continue;
        }
        flush();
        out += in[i];
    }
    flush();
    return CString(out);
}

}  // namespace Zelopp

namespace Zelopp::UserUrlList {
namespace {

const CString& cell(const CZelObjListCtrl& list, int row, int column) {
    static const CString kNone;
    const auto& texts = list.items()[static_cast<size_t>(row)].texts;
    return column < static_cast<int>(texts.size()) ? texts[static_cast<size_t>(column)] : kNone;
}

/// Selects match as the list dialogs' walk over the rows does: passing a
/// row that does not match takes the selection and focus from the row that
/// holds both. Once taken no row holds both, so taking it once, before the
/// match is selected, is the same walk in one step rather than one per row.
int selectMatch(CZelObjListCtrl& list, int match) {
    if (match != 0 && list.GetItemCount() > 0) {
        int current = selectedRow(list);
        if (current >= 0)
            list.SetItemState(current, 0, LVIS_SELECTED | LVIS_FOCUSED);
    }
    if (match >= 0)
        selectRow(list, match);
    return match;
}

int findInColumn(const CZelObjListCtrl& list, int column, const CString& text) {
    for (int row = 0; row < list.GetItemCount(); ++row)
        if (cell(list, row, column) == text)
            return row;
    return -1;
}

}  // namespace

void initColumns(CZelObjListCtrl& list) {
    static const UINT kHeaders[] = {IDS_USERURL_COL_NAME, IDS_USERURL_COL_URL};
    static const int kWidths[] = {100, 200};
    list.initListCtrl(kHeaders, kWidths, 2, 2);
}

void fillRows(CZelObjListCtrl& list) {
    ensureUrlFilesLoaded();
    for (const UrlEntry& e : urlFiles().userUrls)
        list.addItem(CString(e.name), CString(e.prefix));
}

int selectedRow(const CZelObjListCtrl& list) {
    int row = list.getFocusedItem();
    return row >= 0 && (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) ? row : -1;
}

int selectRowByName(CZelObjListCtrl& list, const CString& text) {
    return selectMatch(list, findInColumn(list, 0, text));
}

int selectRowByPrefix(CZelObjListCtrl& list, const CString& text) {
    return selectMatch(list, findInColumn(list, 1, text));
}

int selectRowByUrl(CZelObjListCtrl& list, const CString& url) {
    int match = findInColumn(list, 1, url);
    if (match < 0) {
        CString decoded = decodeUrlEscapes(url);
        for (int row = 0; row < list.GetItemCount() && match < 0; ++row)
            if (decodeUrlEscapes(cell(list, row, 1)) == decoded)
                match = row;
    }
    return selectMatch(list, match);
}

bool sameUrl(const CString& a, const CString& b) { return a == b || decodeUrlEscapes(a) == decodeUrlEscapes(b); }

void selectRow(CZelObjListCtrl& list, int row) {
    list.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    list.EnsureVisible(row, FALSE);
}

}  // namespace Zelopp::UserUrlList
