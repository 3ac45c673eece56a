#pragma once
// How a window declares the notifications it handles: a table of entries,
// each a notification code with a control id (or a range of ids) and a member
// function, chained to the table of the base class. For example:
//
//   const MessageMap* CMyPage::GetMessageMap() const {
//       static const MessageMap map(CZelPropPage::GetMessageMap(), {
//           {EN_CHANGE, IDC_SRC, &CMyPage::OnChangeSrc},            // void ()
//           {BN_CLICKED, IDC_LEFT, IDC_RIGHT, &CMyPage::OnFloat},   // void (UINT id)
//           {LVN_ITEMCHANGED, IDC_LIST, &CMyPage::OnItemChanged},   // void (NMHDR*, LRESULT*)
//           {WM_TIMER, &CMyPage::OnTimer},                          // void (UINT_PTR)
//           {WM_DROPFILES, &CMyPage::OnDropFiles},                  // void (HDROP)
//       });
//       return &map;
//   }
//
// Codes below zero (NM_*, LVN_*, UDN_*, DTN_*) arrive as WM_NOTIFY with a
// notification header; the others as WM_COMMAND.

#include <functional>
#include <initializer_list>
#include <vector>

#include "toolkit/DropFiles.h"
#include "toolkit/WinTypes.h"

/// One message as the toolkit delivers it to a window.
struct Message {
    UINT message = WM_COMMAND;  ///< WM_COMMAND, WM_NOTIFY, WM_TIMER or WM_DROPFILES
    UINT code = 0;              ///< the notification code
    int id = 0;                 ///< the control's id
    CWnd* control = nullptr;    ///< the control that sent it
    NMHDR* nm = nullptr;        ///< WM_NOTIFY: the notification record
    LRESULT* result = nullptr;  ///< WM_NOTIFY: where the handler answers
    UINT_PTR timer = 0;         ///< WM_TIMER
    HDROP drop = nullptr;       ///< WM_DROPFILES
};

class MessageEntry {
public:
    template <class T>
    MessageEntry(UINT code, int id, void (T::*fn)()) : MessageEntry(code, id, id) {
        call_ = [fn](CWnd& w, const Message&) { (static_cast<T&>(w).*fn)(); };
    }
    template <class T>
    MessageEntry(UINT code, int id, void (T::*fn)(NMHDR*, LRESULT*)) : MessageEntry(code, id, id) {
        call_ = [fn](CWnd& w, const Message& m) { (static_cast<T&>(w).*fn)(m.nm, m.result); };
    }
    template <class T>
    MessageEntry(UINT code, int first, int last, void (T::*fn)(UINT)) : MessageEntry(code, first, last) {
        call_ = [fn](CWnd& w, const Message& m) { (static_cast<T&>(w).*fn)(static_cast<UINT>(m.id)); };
    }
    template <class T>
    MessageEntry(UINT code, int first, int last, void (T::*fn)(UINT, NMHDR*, LRESULT*)) : MessageEntry(code, first, last) {
        call_ = [fn](CWnd& w, const Message& m) { (static_cast<T&>(w).*fn)(static_cast<UINT>(m.id), m.nm, m.result); };
    }
    template <class T>
    MessageEntry(UINT message, void (T::*fn)(UINT_PTR)) : message_(message) {
        call_ = [fn](CWnd& w, const Message& m) { (static_cast<T&>(w).*fn)(m.timer); };
    }
    template <class T>
    MessageEntry(UINT message, void (T::*fn)(HDROP)) : message_(message) {
        call_ = [fn](CWnd& w, const Message& m) { (static_cast<T&>(w).*fn)(m.drop); };
    }

    bool matches(const Message& m) const;
    void call(CWnd& target, const Message& m) const { call_(target, m); }

private:
    MessageEntry(UINT code, int first, int last)
        : message_(isNotifyCode(code) ? WM_NOTIFY : WM_COMMAND), code_(code), first_(first), last_(last) {}

    UINT message_ = WM_COMMAND;
    UINT code_ = 0;
    int first_ = 0, last_ = 0;
    std::function<void(CWnd&, const Message&)> call_;
};

class MessageMap {
public:
    MessageMap(const MessageMap* base, std::initializer_list<MessageEntry> entries) : base_(base), entries_(entries) {}
    /// The entry that handles m: this table's first match, else the base's.
    const MessageEntry* find(const Message& m) const;

private:
    const MessageMap* base_;
    std::vector<MessageEntry> entries_;
};
