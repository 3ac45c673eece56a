/*
 * Maps a window class name to a new control object of the matching toolkit class; any other name
 * becomes a plain window.
 */
#include "toolkit/ControlFactory.h"

#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDateTimeCtrl.h"
#include "toolkit/CEdit.h"
#include "toolkit/CListBox.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/CStatic.h"
#include "toolkit/CTabCtrl.h"
#include "toolkit/CTablePreview.h"

namespace zel {

namespace {
struct Maker {
    const wchar_t* className;
    std::unique_ptr<CWnd> (*make)();
};

template <class T>
std::unique_ptr<CWnd> make() {
    return std::make_unique<T>();
}

// Searched in order with a case-insensitive compare, so "Edit" and "EDIT" both make a CEdit.
const Maker kMakers[] = {
    {L"edit", make<CEdit>},
    {L"button", make<CButton>},
    {L"combobox", make<CComboBox>},
    {L"listbox", make<CListBox>},
    {L"SysListView32", make<CListCtrl>},
    {L"msctls_updown32", make<CSpinButtonCtrl>},
    {L"SysDateTimePick32", make<CDateTimeCtrl>},
    {L"static", make<CStatic>},
    {L"SysTabControl32", make<CTabCtrl>},
    {L"ZelTablePreview", make<CTablePreview>},
};

// A plain window of a class the toolkit does not model.
class CGenericWnd : public CWnd {};
}  // namespace

std::unique_ptr<CWnd> makeControl(const wchar_t* className) {
    CString name(className);
    for (const Maker& m : kMakers)
        if (name.CompareNoCase(m.className) == 0)
            return m.make();
    // An unmatched class still gets a window, so template controls of unmodelled classes sit in
    // the tree and can be found by id.
    return std::make_unique<CGenericWnd>();
}

}  // namespace zel
