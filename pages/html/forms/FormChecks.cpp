/*
 * Rules shared by the form pages. An INPUT's TYPE is classified by its position in one name table,
 * and isValidCount checks count fields. The check functions return true unless the form-check
 * option is on and the case arises; then askOrFocus puts a Yes/No question, and No focuses the
 * named control and returns false. showReorderNote fills and shows, or empties and hides, a note
 * control.
 */
#include "pages/html/forms/FormChecks.h"

#include <cwchar>
#include <iterator>

#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CZelDomUtForm.h"
#include "platform/domutil/eDom.h"
#include "platform/services/PageOptions.h"
#include "resources/ids/forms.h"
#include "toolkit/CDialog.h"
#include "toolkit/MessageBox.h"

namespace zel::forms {

namespace {
// The order must match the InputType enum, because the index is the class: "Radio" matches entry
// 1, which is kRadio.
constexpr const wchar_t* kTypeNames[] = {L"checkbox", L"radio", L"submit", L"reset", L"image",
                                         L"button",   L"text",  L"password", L"file"};

bool sameNoCase(const std::wstring& a, const wchar_t* b) { return CString(a.c_str()).CompareNoCase(b) == 0; }
}  // namespace

int classifyInputType(const std::wstring& type) {
    for (int i = 0; i < static_cast<int>(std::size(kTypeNames)); ++i)
        if (sameNoCase(type, kTypeNames[i]))
            return i;
    return -1;
}

const wchar_t* inputTypeName(int type) {
    // Any type outside 0 to 8, including the -1 of an unknown TYPE, gives an empty name.
    return type >= 0 && type < static_cast<int>(std::size(kTypeNames)) ? kTypeNames[type] : L"";
}

// Off when the option has never been set.
bool formCheckOn() { return COptionEngineer::flag(OptionKey::kFormCheck, false); }

bool isValidCount(const CString& text) {
    // "0" is accepted only as written; "00" parses to 0 and is refused below, "12" passes, and
    // "12a", "+5" and " 5" fail.
    if (text.IsEmpty() || text == L"0")
        return true;
    const wchar_t* start = text.GetString();
    if (*start < L'0' || *start > L'9')
        return false;  // no sign, no leading space
    wchar_t* end = nullptr;
    long value = std::wcstol(start, &end, 10);
    return end && *end == L'\0' && value >= 1;
}

bool askOrFocus(CDialog* page, UINT question, int focusId) {
    // Any answer other than No, Yes included, lets the apply go on.
    if (zel::afxMessageBox(question, MB_YESNO | MB_ICONWARNING) != IDNO)
        return true;
    // Focus moves only when there is a page and it has the control.
    if (page)
        if (CWnd* field = page->GetDlgItem(focusId))
            page->GotoDlgCtrl(field);
    return false;
}

bool checkNameUnique(CDialog* page, Element* el, const CString& name, int focusId) {
    if (!formCheckOn() || name.IsEmpty() || !el)
        return true;
    CZelDomUtForm util(el->getOwnerDocument());
    // The search is limited to the element's form as returned by getForm.
    if (!util.isExistAttr(el, L"NAME", name.str(), CZelDomUtForm::getForm(el)))
        return true;
    return askOrFocus(page, IDS_FORM_NAME_EXISTS, focusId);
}

bool checkNamePresent(CDialog* page, const CString& name, int focusId) {
    if (!formCheckOn() || !name.IsEmpty())
        return true;
    return askOrFocus(page, IDS_FORM_NO_NAME, focusId);
}

bool checkRadioValueUnique(CDialog* page, Element* radio, const CString& group, const CString& value,
                           int focusId) {
    // An empty group name is never checked.
    if (!formCheckOn() || !radio || group.IsEmpty())
        return true;
    Element* form = CZelDomUtForm::getForm(radio);
    std::vector<Element*> inputs;
    // Inside a form only its INPUTs are gathered; without one, the INPUTs under each top-level
    // element of the document.
    if (form) {
        Zelopp::eDom::FindElementsInChildren(inputs, form, ElementKind::INPUT);
    } else if (Document* doc = radio->getOwnerDocument()) {
        for (Node* n = doc->getFirstChild(); n; n = n->getNextSibling())
            if (n->getNodeType() == Node::ELEMENT_NODE)
                Zelopp::eDom::FindElementsInChildren(inputs, static_cast<Element*>(n), ElementKind::INPUT);
    }
    for (Element* other : inputs) {
        if (other == radio || classifyInputType(other->getAttribute(L"TYPE")) != kRadio)
            continue;
        // Radios must share the form: those outside any form are compared only with others outside
        // any form.
        if (CZelDomUtForm::getForm(other) != form)
            continue;
        // Name and value are compared exactly, case included.
        if (other->getAttribute(L"NAME") == group.str() && other->getAttribute(L"VALUE") == value.str())
            return askOrFocus(page, IDS_FORM_RADIO_VALUE_EXISTS, focusId);
    }
    return true;
}

void showReorderNote(CWnd* page, int noteId, bool canReorder, UINT why) {
    CWnd* note = page ? page->GetDlgItem(noteId) : nullptr;
    if (!note)
        return;
    CString text;
    // The reason text is loaded only when reordering is impossible; otherwise the note is emptied
    // and hidden.
    if (!canReorder)
        text.LoadString(why);
    note->SetWindowText(text);
    note->ShowWindow(canReorder ? SW_HIDE : SW_SHOW);
}

}  // namespace zel::forms
