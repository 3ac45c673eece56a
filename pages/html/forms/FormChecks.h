#pragma once
// The rules the form pages share: the classification of an INPUT's TYPE,
// the count fields, and the questions asked before a form or a control is
// accepted (only with the form-check option on): a duplicate or missing
// name, a duplicate radio value. Each question answered No puts the focus
// on the field concerned and refuses the apply.

#include <string>

#include "toolkit/CString.h"
#include "toolkit/WinTypes.h"

class CWnd;
class CDialog;
class Element;

namespace zel::forms {

/// INPUT TYPE classes, compared ignoring case; -1 for anything else.
enum InputType { kCheckbox = 0, kRadio, kSubmit, kReset, kImage, kButton, kText, kPassword, kFile };
int classifyInputType(const std::wstring& type);
/// The TYPE value written for a class.
const wchar_t* inputTypeName(int type);

/// Whether the form-check option is on.
bool formCheckOn();

/// A count field: empty, exactly "0", or a decimal number read to its end
/// with a value of at least 1.
bool isValidCount(const CString& text);

/// Shows the Yes/No question; on No focuses control focusId of page and
/// answers false.
bool askOrFocus(CDialog* page, UINT question, int focusId);

/// With the form-check option on and a non-empty name: another element of
/// the element's form (or document) already named so asks first.
bool checkNameUnique(CDialog* page, Element* el, const CString& name, int focusId);
/// With the form-check option on: an empty name asks first.
bool checkNamePresent(CDialog* page, const CString& name, int focusId);
/// With the form-check option on: another radio button of the same group
/// (same name, same form) with the same value asks first.
bool checkRadioValueUnique(CDialog* page, Element* radio, const CString& group, const CString& value,
                           int focusId);

/// Shows or hides the note that tells why a list keeps its order.
void showReorderNote(CWnd* page, int noteId, bool canReorder, UINT why);

}  // namespace zel::forms
