#pragma once
// The address texts of the link pages: scheme prefixes, the file and label
// parts of an address, the address of a mail link.

#include "toolkit/CString.h"

namespace Zelopp::links {

/// The scheme choices of the URL page, in the order of its radio buttons.
enum Scheme : int { kHttp = 0, kFile, kFtp, kMailto, kTel, kOther };

/// Whether text equals one of the scheme prefixes ("http://", "file://",
/// "ftp://", "mailto:", "tel:"), ignoring case: a prefix, not an address.
bool isBarePrefix(const CString& text);
/// The scheme choice of an address. "tel" counts only when telAllowed.
Scheme schemeOf(const CString& text, bool telAllowed);
/// text with its scheme prefix replaced by that of choice (none for kOther).
/// A prefix of a scheme the page does not offer stays in front of the rest.
CString rewriteScheme(const CString& text, Scheme choice);

/// An address split into the file and the label in it. Addresses whose
/// fragment is empty are all file.
struct FileAndLabel {
    CString file;
    CString label;
};
FileAndLabel splitLabel(const CString& address);
/// "file#label", or the file alone without a label.
CString joinLabel(const CString& file, const CString& label);

/// What the mail page makes of its fields.
struct MailHref {
    bool remove = false;  ///< every field empty: HREF goes
    CString href;
};
/// The character of address that a mail address cannot hold ("?", "#" or
/// "%", in that order of testing), or 0.
wchar_t forbiddenMailCharacter(const CString& address);
/// The mail address without a leading "mailto:".
CString stripMailto(const CString& address);
/// "mailto:" + address, then "?Subject=..." and "body=..." joined by
/// "&amp;", subject and body encoded with the URL encoding flags.
MailHref makeMailHref(const CString& address, const CString& subject, const CString& body, int flags);

/// A mail field the page shows, and whether the user changed it.
struct MailField {
    CString text;
    bool changed = false;
};
/// href (a mailto link as the page has it) with the changed fields written
/// in: every other part keeps its text (headers the page does not show,
/// such as cc=, and the encoding of an unchanged subject or body). A link
/// that is not a mailto one is made anew (makeMailHref).
MailHref editMailHref(const CString& href, const MailField& address, const MailField& subject,
                      const MailField& body, int flags);

}  // namespace Zelopp::links
