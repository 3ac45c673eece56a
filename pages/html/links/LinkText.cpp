/*
 * Text rules of the link pages, with no window or document involved. A table ties each scheme
 * choice to its name and prefix, and schemeOf and rewriteScheme read and replace an address's
 * prefix through it. The mail functions either build a mailto address from its fields or rewrite
 * just the changed fields of an existing one. To do so they split its query into items, so that
 * other headers, separators and encodings stay as written.
 */
#include "pages/html/links/LinkText.h"

#include <cwchar>
#include <string>
#include <vector>

#include "platform/services/PathUtil.h"
#include "platform/services/links/CZelUrlEncode.h"

namespace Zelopp::links {
namespace {

struct SchemeRow {
    Scheme choice;
    const wchar_t* name;
    const wchar_t* prefix;
};
// kOther has no row, so rewriteScheme to kOther leaves no prefix.
constexpr SchemeRow kSchemes[] = {
    {kHttp, L"http", L"http://"}, {kFile, L"file", L"file://"},   {kFtp, L"ftp", L"ftp://"},
    {kMailto, L"mailto", L"mailto:"}, {kTel, L"tel", L"tel:"},
};

// head is at most the prefix's length, so a shorter text never matches; the case is ignored.
bool startsWithNoCase(const CString& text, const wchar_t* prefix) {
    CString head = text.Left(static_cast<int>(std::wcslen(prefix)));
    return head.CompareNoCase(prefix) == 0 && head.GetLength() == static_cast<int>(std::wcslen(prefix));
}

const SchemeRow* rowOf(const CString& scheme) {
    for (const SchemeRow& row : kSchemes)
        if (scheme.CompareNoCase(row.name) == 0)
            return &row;
    return nullptr;
}

}  // namespace

bool isBarePrefix(const CString& text) {
    for (const SchemeRow& row : kSchemes)
        if (text.CompareNoCase(row.prefix) == 0)
            return true;
    return false;
}

Scheme schemeOf(const CString& text, bool telAllowed) {
    CString scheme = Url(text).get_element(Url::Scheme);
    // Empty or unknown schemes give kOther, and so does "tel:123" unless telAllowed.
    const SchemeRow* row = text.IsEmpty() || scheme.IsEmpty() ? nullptr : rowOf(scheme);
    if (!row || (row->choice == kTel && !telAllowed))
        return kOther;
    return row->choice;
}

CString rewriteScheme(const CString& text, Scheme choice) {
    CString rest = text;
    if (const SchemeRow* row = rowOf(Url(text).get_element(Url::Scheme))) {
        // The whole prefix goes; a text with the scheme but not the slashes
        // ("http:x") loses only "http:", so nothing of the rest is cut.
        int cut = startsWithNoCase(text, row->prefix) ? static_cast<int>(std::wcslen(row->prefix))
                                                       : static_cast<int>(std::wcslen(row->name)) + 1;
        rest = text.Mid(cut);
    }
    for (const SchemeRow& row : kSchemes)
        if (row.choice == choice)
            return CString(row.prefix) + rest;
    return rest;
}

FileAndLabel splitLabel(const CString& address) {
    // Only the first "#" splits: "a.html#top" gives "a.html" and "top", and "#top" gives an empty
    // file. "a.html#" stays whole in file, so joinLabel gives it back unchanged.
    int hash = address.Find(L'#');
    if (hash < 0 || hash + 1 >= address.GetLength())
        return {address, CString()};
    // The query stays with the file: it is part of what the link asks for.
    return {address.Left(hash), address.Mid(hash + 1)};
}

CString joinLabel(const CString& file, const CString& label) {
    if (label.IsEmpty())
        return file;
    CString joined;
    joined.Format(L"%s#%s", file, label);
    return joined;
}

wchar_t forbiddenMailCharacter(const CString& address) {
    // The answer follows this order, not the position: "a%b?c" gives '?'.
    for (wchar_t c : {L'?', L'#', L'%'})
        if (address.Find(c) >= 0)
            return c;
    return 0;
}

CString stripMailto(const CString& address) {
    return startsWithNoCase(address, L"mailto:") ? address.Mid(7) : address;
}

MailHref makeMailHref(const CString& address, const CString& subject, const CString& body, int flags) {
    // An empty address alone still keeps HREF: subject "Hi" gives "mailto:?Subject=" and the
    // encoded text.
    if (address.IsEmpty() && subject.IsEmpty() && body.IsEmpty())
        return {true, CString()};
    CString bodyPart = body.IsEmpty() ? CString() : L"body=" + CZelUrlEncode::encodeUrl(body, flags);
    CString query = subject.IsEmpty() ? CString() : L"Subject=" + CZelUrlEncode::encodeUrl(subject, flags);
    if (!bodyPart.IsEmpty())
        query = query.IsEmpty() ? bodyPart : query + L"&amp;" + bodyPart;
    CString href = L"mailto:" + stripMailto(address);
    if (!query.IsEmpty())
        href += L"?" + query;
    return {false, href};
}

namespace {

/// One item of a mailto query: what precedes it ("" for the first, "&" or
/// "&amp;"), its key and its text as written.
struct MailItem {
    std::wstring separator;
    std::wstring key;
    std::wstring text;  ///< the whole item, "key=value"
};

// An "&" starting "&amp;" makes the entity the next separator and skips its five characters.
// Example: "cc=x&amp;subject=y&body=z" gives separators "", "&amp;", "&" and keys "cc", "subject",
// "body". An empty query gives no items; a trailing "&" gives an empty item.
std::vector<MailItem> splitMailQuery(const std::wstring& query) {
    std::vector<MailItem> items;
    std::size_t pos = 0;
    std::wstring separator;
    while (true) {
        std::size_t amp = query.find(L'&', pos);
        MailItem item;
        item.separator = separator;
        item.text = query.substr(pos, amp == std::wstring::npos ? std::wstring::npos : amp - pos);
        item.key = item.text.substr(0, item.text.find(L'='));
        if (!item.text.empty() || !item.separator.empty())
            items.push_back(item);
        if (amp == std::wstring::npos)
            break;
        bool entity = query.compare(amp, 5, L"&amp;") == 0;
        separator = entity ? L"&amp;" : L"&";
        pos = amp + separator.size();
    }
    return items;
}

bool sameKey(const std::wstring& a, const wchar_t* b) { return CString(a).CompareNoCase(b) == 0; }

/// Writes field under key (the first item of that key; a new item when
/// there is none), or drops the key's items when the field is empty.
void putMailItem(std::vector<MailItem>& items, const wchar_t* key, const wchar_t* newKey, const CString& text,
                 int flags) {
    std::wstring value = text.IsEmpty() ? std::wstring() : CZelUrlEncode::encodeUrl(text, flags).str();
    bool placed = false;
    // The first item of the key is rewritten keeping its own key spelling, later ones are erased,
    // and an empty value erases all of them.
    for (auto it = items.begin(); it != items.end();) {
        if (!sameKey(it->key, key)) {
            ++it;
            continue;
        }
        if (value.empty() || placed) {
            it = items.erase(it);
            continue;
        }
        it->text = it->key + L"=" + value;
        placed = true;
        ++it;
    }
    // The new item has no separator, so editMailHref joins it with the joiner.
    if (!placed && !value.empty())
        items.push_back({L"", newKey, std::wstring(newKey) + L"=" + value});
}

}  // namespace

MailHref editMailHref(const CString& href, const MailField& address, const MailField& subject,
                      const MailField& body, int flags) {
    std::wstring h = href.str();
    // Here every field text is used, changed or not.
    if (!startsWithNoCase(href, L"mailto:"))
        return makeMailHref(address.text, subject.text, body.text, flags);
    std::size_t q = h.find(L'?');
    // The prefix is copied, so "MAILTO:" keeps its case.
    std::wstring prefix = h.substr(0, 7);
    std::wstring to = h.substr(7, q == std::wstring::npos ? std::wstring::npos : q - 7);
    std::vector<MailItem> items = splitMailQuery(q == std::wstring::npos ? std::wstring() : h.substr(q + 1));
    // New items are joined as the page joins its items, "&amp;" by default.
    std::wstring joiner = L"&amp;";
    for (const MailItem& item : items)
        if (!item.separator.empty()) {
            joiner = item.separator;
            break;
        }
    if (address.changed)
        to = stripMailto(address.text).str();
    if (subject.changed)
        putMailItem(items, L"subject", L"Subject", subject.text, flags);
    if (body.changed)
        putMailItem(items, L"body", L"body", body.text, flags);
    std::wstring query;
    // Empty items go with their separators, and the first item written never gets one. Example:
    // "mailto:a@b?cc=c&subject=s" with body changed to "z" ends in "&body=" and the encoded text,
    // "&" being the joiner found.
    for (const MailItem& item : items) {
        if (item.text.empty())
            continue;
        if (!query.empty())
            query += item.separator.empty() ? joiner : item.separator;
        query += item.text;
    }
    if (to.empty() && query.empty())
        return {true, CString()};
    std::wstring out = prefix + to;
    if (!query.empty())
        out += L"?" + query;
    return {false, CString(out)};
}

}  // namespace Zelopp::links
