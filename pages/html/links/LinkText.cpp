#include "pages/html/links/LinkText.h"

#include <cwchar>

#include "platform/services/PathUtil.h"
#include "platform/services/links/CZelUrlEncode.h"

namespace Zelopp::links {
namespace {

struct SchemeRow {
    Scheme choice;
    const wchar_t* name;
    const wchar_t* prefix;
};
constexpr SchemeRow kSchemes[] = {
    {kHttp, L"http", L"http://"}, {kFile, L"file", L"file://"},   {kFtp, L"ftp", L"ftp://"},
    {kMailto, L"mailto", L"mailto:"}, {kTel, L"tel", L"tel:"},
};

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
    for (wchar_t c : {L'?', L'#', L'%'})
        if (address.Find(c) >= 0)
            return c;
    return 0;
}

CString stripMailto(const CString& address) {
    return startsWithNoCase(address, L"mailto:") ? address.Mid(7) : address;
}

MailHref makeMailHref(const CString& address, const CString& subject, const CString& body, int flags) {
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

}  // namespace Zelopp::links
