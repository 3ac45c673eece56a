#include "platform/services/links/LinkPassword.h"

#include <filesystem>
#include <system_error>

#include "host/links/PasswordScript.h"
#include "host/services/HostFiles.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

namespace {

namespace fs = std::filesystem;
using host::links::PasswordCheck;

/// Whether the page already loads the checking script.
bool hasScriptReference(Document* doc) {
    std::vector<Element*> scripts;
    Zelopp::eDom::FindElementsInChildren(scripts, doc->getHTMLElement(), ElementKind::SCRIPT);
    for (Element* script : scripts)
        if (Zelopp::eDom::GetAttrValue(script, L"SRC").find(kPasswordScriptName) != std::wstring::npos)
            return true;
    return false;
}

/// A script element loading the checker at the end of HEAD.
void addScriptReference(Document* doc) {
    Element* head = doc->getHEADElement();
    if (!head)
        return;
    Element* script = doc->createDefElement(ElementKind::SCRIPT);
    if (!script)
        return;
    script->setAttribute(L"TYPE", L"text/javascript");
    script->setAttribute(L"SRC", kPasswordScriptName);
    if (!head->appendChild(script))
        doc->deleteNodes(script);
}


}  // namespace

int CZelBPassword::GetProtectedPathAndPassword(const CString&, const CString& scriptSrc, const CString& onclick,
                                               CString& protectedPage, CString& password) {
    PasswordCheck check;
    if (scriptSrc.Find(kPasswordScriptName) < 0 || !host::links::parsePasswordCall(onclick.str(), check))
        return 1;
    protectedPage = check.page;
    password.Empty();
    return 0;
}

bool CZelAPassword::SetOrReplacePassword(Document* doc, Element* link, const CString& linkAddress,
                                         const CString& protectedPage, const CString& password,
                                         const CString& /*docUrl: the checker follows the saved page instead*/) {
    if (!doc || !link || protectedPage.IsEmpty())
        return false;
    std::wstring onclick = Zelopp::eDom::GetAttrValue(link, L"ONCLICK");
    PasswordCheck old;
    size_t begin = 0, end = 0;
    bool hadCall = host::links::parsePasswordCall(onclick, old, &begin, &end);
    PasswordCheck check;
    if (!password.IsEmpty()) {
        // The same password for the same page keeps its salt, so that an
        // unchanged link is not rewritten.
        if (hadCall && old.page == protectedPage.str() && host::links::passwordMatches(password.str(), old))
            check = old;
        else if (!host::links::makePasswordCheck(protectedPage.str(), password.str(), check))
            return false;
    } else if (hadCall) {
        check = old;
        check.page = protectedPage.str();
    } else {
        return false;
    }

    std::wstring call = host::links::passwordCall(check);
    size_t last = onclick.find_last_not_of(L" \t\r\n");
    if (hadCall) {
        onclick.replace(begin, end - begin, call);
    } else if (last == std::wstring::npos) {
        onclick = call;
    } else {
        // The link's own handler runs first; the check decides the click.
        onclick = onclick.substr(0, last + 1) + (onclick[last] == L';' ? L" " : L"; ") + call;
    }
    Zelopp::eDom::SetOrRemoveAttr(link, L"HREF", linkAddress.str());
    Zelopp::eDom::SetAttrValue(link, L"ONCLICK", onclick);
    if (!hasScriptReference(doc))
        addScriptReference(doc);
    // The checker goes beside the page wherever the page is saved, once it is.
    host::addCompanionFile(doc, kPasswordScriptName, host::links::passwordScriptText());
    return true;
}
