#pragma once
// Where the link pages hand a URL to the user-defined URL list: the
// register button registers the page's address under a name, the
// edit-parameters button opens the list's editor over it. The list belongs
// to the named-URL family, which installs these when it is built; until
// then registering does nothing beyond the page's own checks and the edit
// button stays disabled.

#include <functional>

#include "toolkit/CString.h"

class CWnd;

namespace Zelopp::links {

struct UserUrlHooks {
    /// Registers (name, url); shows its own message when the list already
    /// has them. True when registered.
    std::function<bool(const CString& name, const CString& url)> registerUserUrl;
    /// Runs the list's editor over (name, url), owned by parent.
    std::function<void(CWnd* parent, const CString& name, const CString& url)> editUserUrls;
};

/// The installed hooks (empty ones by default).
UserUrlHooks& userUrlHooks();

}  // namespace Zelopp::links
