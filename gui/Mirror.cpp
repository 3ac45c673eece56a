/*
 * Chooses and builds the mirror for each toolkit window. makeMirror gives any child dialog a
 * container mirror; otherwise it picks a factory by matching the class name without regard to
 * case, and a container mirror covers unknown classes. Each Mirror records its window, the window
 * that owns it and the window's dynamic type.
 */
#include "gui/Mirror.h"

#include <typeinfo>

#include "toolkit/CDialog.h"
#include "toolkit/CWnd.h"

namespace zel::gui {

// madeFor_ records the window's dynamic type, so a different object that later takes the same
// address can be told apart.
Mirror::Mirror(CWnd& window, ModalWindow& owner) : window_(&window), owner_(owner), madeFor_(typeid(window)) {}

void Mirror::act(const std::function<std::string()>& action) const {
    // The owner is bound to a local reference first, so the call does not touch this object's
    // members once the action has run.
    ModalWindow& owner = owner_;  // this mirror may go during the action
    owner.act(action);
}

namespace {

struct Kind {
    const wchar_t* className;
    Mirror* (*make)(CWnd&, ModalWindow&, QWidget*);
};

const Kind kKinds[] = {
    {L"edit", makeEditMirror},
    {L"button", makeButtonMirror},
    {L"combobox", makeComboMirror},
    {L"listbox", makeListBoxMirror},
    {L"SysListView32", makeListViewMirror},
    {L"msctls_updown32", makeSpinMirror},
    {L"SysDateTimePick32", makeDateTimeMirror},
    {L"static", makeStaticMirror},
    {L"SysTabControl32", makeTabMirror},
    {L"ZelTablePreview", makeTablePreviewMirror},
};

}  // namespace

Mirror* makeMirror(CWnd& window, ModalWindow& owner, QWidget* parent) {
    // A child dialog holds controls of its own, whatever its class name.
    if (dynamic_cast<CDialog*>(&window))
        return makeContainerMirror(window, owner, parent);
    for (const Kind& k : kKinds)
        if (window.windowClass().CompareNoCase(k.className) == 0)
            return k.make(window, owner, parent);
    return makeContainerMirror(window, owner, parent);
}

}  // namespace zel::gui
