#pragma once
// What the named-URL family gives the registry: the link sheet's page of
// the user's URLs, the list as the link pages use it, and the service
// operations on the lists and the JSP expression form.

#include <memory>

#include "toolkit/CString.h"

class CPropertyPage;
class CWnd;

namespace eAttr::Ai {
class LinkPage;
}

namespace Zelopp::UrlHooks {

std::unique_ptr<CPropertyPage> makeUserUrlPage(eAttr::Ai::LinkPage& link);
bool registerUserUrl(const CString& name, const CString& url);
/// Runs the list dialog in edit mode over (name, url).
void editUserUrls(CWnd* parent, const CString& name, const CString& url);
/// The list dialog in select mode; on OK the chosen entry.
bool chooseUserUrl(CString& prefix, CString& name);
/// Writes back what changed and forgets the lists; always 1.
int releaseUrlLists();
/// The JSP expression form dialog; on OK stores the choice.
int runJspExpressionFrameDialog(CWnd* parent, int* choice);

}  // namespace Zelopp::UrlHooks
