/*
 * Recognises the e-learning buttons: a BUTTON counts as one when its upper-cased NAME equals the
 * kind's name or its ONCLICK contains the kind's action text. buttonKind folds these tests into
 * Plain, Sco or Test, and addClickAction and removeClickAction edit the action text inside
 * ONCLICK.
 */
#include "pages/html/forms/ElearningButtons.h"

#include <algorithm>
#include <cwctype>

#include "platform/dom/Element.h"
#include "platform/domutil/eDom.h"

namespace zel::forms {

namespace {
std::wstring upper(std::wstring text) {
    // Upper-cases character by character with towupper, so names are compared ignoring case on the
    // element's side.
    std::transform(text.begin(), text.end(), text.begin(), [](wchar_t c) { return static_cast<wchar_t>(std::towupper(c)); });
    return text;
}

bool is(const Element* el, const wchar_t* name, const wchar_t* action) {
    if (!el)
        return false;
    // The action test is a case-sensitive substring search, so "x=ZelSCOComplete();" also matches.
    return upper(el->getAttribute(L"NAME")) == name || el->getAttribute(L"ONCLICK").find(action) != std::wstring::npos;
}

std::wstring trimmed(const std::wstring& text) {
    // Only space, tab, CR and LF count as whitespace; all-whitespace text gives an empty string.
    size_t first = text.find_first_not_of(L" \t\r\n");
    if (first == std::wstring::npos)
        return std::wstring();
    size_t last = text.find_last_not_of(L" \t\r\n");
    return text.substr(first, last - first + 1);
}
}  // namespace

bool isScoDoneButton(const Element* el) { return is(el, kScoDoneName, kScoDoneAction); }
bool isScoSuspendButton(const Element* el) { return is(el, kScoSuspendName, kScoSuspendAction); }
bool isTestStartButton(const Element* el) { return is(el, kTestStartName, kTestStartAction); }
bool isTestCheckButton(const Element* el) { return is(el, kTestCheckName, kTestCheckAction); }

// rfind with position 0 tests for the prefix only.
bool isPlayerButton(const Element* el) { return el && upper(el->getAttribute(L"NAME")).rfind(L"ZEL_ELL_", 0) == 0; }

ButtonKind buttonKind(const Element* el, CZelCoreAdapterIF* adapter) {
    // Without a host adapter every button is Plain, even one named ZEL_SCO_DONE.
    if (!adapter)
        return ButtonKind::Plain;
    // The SCO tests come first, so a button that matches both an SCO and a test action is Sco.
    if (isScoDoneButton(el) || isScoSuspendButton(el))
        return ButtonKind::Sco;
    if (isTestStartButton(el) || isTestCheckButton(el))
        return ButtonKind::Test;
    return ButtonKind::Plain;
}

bool addClickAction(Element* el, const std::wstring& action) {
    if (!el)
        return false;
    std::wstring onclick = el->getAttribute(L"ONCLICK");
    if (onclick.find(action) != std::wstring::npos)
        return false;
    std::wstring kept = trimmed(onclick);
    // The old text is trimmed and joined with one space: " f(); " becomes "f();
    // ZelSCOComplete();".
    Zelopp::eDom::SetAttrValue(el, L"ONCLICK", kept.empty() ? action : kept + L" " + action);
    return true;
}

void removeClickAction(Element* el, const std::wstring& action) {
    if (!el)
        return;
    std::wstring onclick = el->getAttribute(L"ONCLICK");
    size_t at = onclick.find(action);
    if (at == std::wstring::npos)
        return;
    // Every occurrence is erased, but only the ends are trimmed afterwards: "a(); X b();" without
    // X leaves "a();  b();" with both inner spaces.
    while (at != std::wstring::npos) {
        onclick.erase(at, action.size());
        at = onclick.find(action);
    }
    Zelopp::eDom::SetOrRemoveAttr(el, L"ONCLICK", trimmed(onclick));
}

}  // namespace zel::forms
