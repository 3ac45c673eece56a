#pragma once
// Password protection of links, the script module's form of it. A protected
// link asks the visitor for a password when clicked and opens the protected
// page only when it matches. The page keeps no password: the link's ONCLICK
// holds the protected page, a random salt and a salted hash of the password,
// which the script the page loads (CheckPassword80.js) checks.
// docs/link-password.md gives the exact text.

#include "toolkit/CString.h"

class Document;
class Element;

/// The file name of the checking script.
inline constexpr const wchar_t* kPasswordScriptName = L"CheckPassword80.js";

class CZelBPassword {
public:
    /// Reads the protection that onclick (a link's ONCLICK) carries, for a
    /// page whose script reference is scriptSrc and whose address is docUrl.
    /// 0 when it is a protection of this script: protectedPage receives the
    /// protected page; password is emptied (only a hash of it is kept).
    /// Non-zero, both untouched, otherwise.
    static int GetProtectedPathAndPassword(const CString& docUrl, const CString& scriptSrc, const CString& onclick,
                                           CString& protectedPage, CString& password);
};

class CZelAPassword {
public:
    /// Makes link a protected link: HREF = linkAddress (set, or removed when
    /// empty), ONCLICK = the check of protectedPage with a new salt and the
    /// hash of password; a reference to the script is added at the end of
    /// HEAD unless the page has one, and the host writes the script file next
    /// to the page when it saves it (where none is there; docUrl is the
    /// page's address at the time). An empty password keeps the
    /// hash the link already carries. False, writing nothing, when there is
    /// neither a password nor a hash to keep, or no protected page.
    static bool SetOrReplacePassword(Document* doc, Element* link, const CString& linkAddress,
                                     const CString& protectedPage, const CString& password, const CString& docUrl);
};
