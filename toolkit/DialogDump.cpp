/*
 * Builds the two dumps of a live dialog, text for people and JSON for programs. Both start from
 * kindOf and the caption, then treat a property sheet specially (tabs, child dialogs as bars, the
 * sheet's own controls, and the active page when its window exists) and any other dialog as its
 * controls followed by its child dialogs. controlsOf and childDialogs split a window's children:
 * controls leave out dialogs and the sheet's tab control, child dialogs leave out property pages,
 * which appear only as the active page. Per-control output tests classes in a fixed order, and the
 * first cast that succeeds decides the fields written.
 */
#include "toolkit/DialogDump.h"

#include "resources/Resources.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CDateTimeCtrl.h"
#include "toolkit/CEdit.h"
#include "toolkit/CFileDialog.h"
#include "toolkit/CListBox.h"
#include "toolkit/CListCtrl.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/CSpinButtonCtrl.h"
#include "toolkit/CStatic.h"
#include "toolkit/MessageBox.h"

namespace zel {

namespace {

/// Drops "(&S)", single "&" and a trailing colon.
CString plainLabel(CString text) {
    // Removes a mnemonic in parentheses only when it holds exactly one character, as in "Save(&S)"
    // becoming "Save"; otherwise the search continues past "(&".
    for (int at = 0; (at = text.Find(L"(&", at)) >= 0;) {
        if (text.GetAt(at + 3) == L')')
            text.Delete(at, 4);
        else
            at += 2;
    }
    CString out;
    for (int i = 0; i < text.GetLength(); ++i) {
        // A single "&" is dropped and "&&" becomes a literal "&": "&Open" gives "Open", "A&&B"
        // gives "A&B".
        if (text[i] == L'&') {
            if (text.GetAt(i + 1) == L'&')
                out += L'&', ++i;
            continue;
        }
        out += text[i];
    }
    // Trims spaces, then trailing ASCII or full-width colons, then an ellipsis character or three
    // dots: "Name(&N):" ends as "Name", "Browse..." as "Browse".
    out.TrimRight();
    out.TrimRight(L":：");
    out.TrimRight(L"…");
    if (out.Right(3) == L"...")
        out = out.Left(out.GetLength() - 3);
    return out;
}

// The first class that matches names the kind; any other dialog is "dialog".
const char* kindOf(const CDialog& d) {
    if (dynamic_cast<const CPropertySheet*>(&d))
        return "sheet";
    if (dynamic_cast<const CMessageBox*>(&d))
        return "messageBox";
    if (dynamic_cast<const CFileDialog*>(&d))
        return "fileChooser";
    return "dialog";
}

// A button that is neither check box, radio button nor group box is listed as "push".
const char* buttonKind(const CButton& b) {
    if (b.isCheckBox())
        return "check";
    if (b.isRadioButton())
        return "radio";
    if (b.isGroupBox())
        return "group";
    return "push";
}

/// The controls of w a person looks at: not the sheet's tab control, not
/// child dialogs (listed on their own).
std::vector<CWnd*> controlsOf(CWnd& w) {
    // The tab control is left out because the sheet dump lists its tabs separately.
    std::vector<CWnd*> out;
    for (CWnd* c : w.children())
        if (!dynamic_cast<CDialog*>(c) && c->GetDlgCtrlID() != AFX_IDC_TAB_CONTROL)
            out.push_back(c);
    return out;
}

// Property pages are left out; the sheet dump writes only its active page, on its own.
std::vector<CDialog*> childDialogs(CWnd& w) {
    std::vector<CDialog*> out;
    for (CWnd* c : w.children())
        if (auto* d = dynamic_cast<CDialog*>(c); d && !dynamic_cast<CPropertyPage*>(c))
            out.push_back(d);
    return out;
}

std::vector<CString> itemTexts(const ItemList& items) {
    std::vector<CString> out;
    for (const auto& i : items.items())
        out.push_back(i.text);
    return out;
}

// ---------------------------------------------------------------------------
// JSON.

void controlJson(CWnd& c, JsonWriter& j) {
    // Common keys come first; "name" appears only for a non-empty template name, "label" only when
    // one is found, and "focused" only when true.
    j.beginObject();
    j.key("id").value(c.GetDlgCtrlID());
    if (const res::ControlTemplate* t = c.controlTemplate(); t && *t->name)
        j.key("name").value(t->name);
    j.key("class").value(c.windowClass().str());
    CString label = controlLabel(c);
    if (!label.IsEmpty())
        j.key("label").value(label.str());
    j.key("enabled").value(static_cast<bool>(c.IsWindowEnabled()));
    j.key("visible").value(static_cast<bool>(c.IsWindowVisible()));
    if (CWnd::GetFocus() == &c)
        j.key("focused").value(true);

    // Only the first branch whose cast succeeds writes class details; unknown classes get just
    // their text.
    if (auto* b = dynamic_cast<CButton*>(&c)) {
        j.key("kind").value(buttonKind(*b));
        j.key("text").value(c.windowText().str());
        if (b->isCheckBox() || b->isRadioButton()) {
            j.key("checked");
            // "checked" is the string "indeterminate" or a boolean.
            if (b->GetCheck() == BST_INDETERMINATE)
                j.value("indeterminate");
            else
                j.value(b->GetCheck() == BST_CHECKED);
        }
    } else if (auto* e = dynamic_cast<CEdit*>(&c)) {
        j.key("text").value(c.windowText().str());
        if (e->isReadOnly())
            j.key("readOnly").value(true);
        if (e->GetModify())
            j.key("modified").value(true);
    } else if (auto* cb = dynamic_cast<CComboBox*>(&c)) {
        j.key("editable").value(cb->isEditable());
        j.key("text").value(c.windowText().str());
        j.key("selection").value(cb->GetCurSel());
        j.key("items").beginArray();
        for (const CString& t : itemTexts(cb->items()))
            j.value(t.str());
        j.endArray();
    } else if (auto* lb = dynamic_cast<CListBox*>(&c)) {
        j.key("selection").value(lb->GetCurSel());
        // Multiple-selection lists also list every index whose GetSel is positive.
        if (lb->isMultiple()) {
            j.key("selected").beginArray();
            for (int i = 0; i < lb->GetCount(); ++i)
                if (lb->GetSel(i) > 0)
                    j.value(i);
            j.endArray();
        }
        j.key("items").beginArray();
        for (const CString& t : itemTexts(lb->items()))
            j.value(t.str());
        j.endArray();
    } else if (auto* lv = dynamic_cast<CListCtrl*>(&c)) {
        j.key("columns").beginArray();
        for (const auto& col : lv->columns())
            j.value(col.text.str());
        j.endArray();
        j.key("rows").beginArray();
        // Each row is an array of its texts, in the order the item stores them.
        for (const auto& item : lv->items()) {
            j.beginArray();
            for (const CString& t : item.texts)
                j.value(t.str());
            j.endArray();
        }
        j.endArray();
        j.key("selected").beginArray();
        for (int i = 0; i < lv->GetItemCount(); ++i)
            if (lv->GetItemState(i, LVIS_SELECTED))
                j.value(i);
        j.endArray();
        // GetNextItem returns -1 when no item has the focus.
        j.key("focusedItem").value(lv->GetNextItem(-1, LVNI_FOCUSED));
    } else if (auto* s = dynamic_cast<CSpinButtonCtrl*>(&c)) {
        int lo = 0, hi = 0;
        s->GetRange32(lo, hi);
        j.key("position").value(s->GetPos32());
        // The range is written as [lo, hi]; "buddy" is the buddy's control id and appears only
        // when there is one.
        j.key("range").beginArray().value(lo).value(hi).endArray();
        if (s->GetBuddy())
            j.key("buddy").value(s->GetBuddy()->GetDlgCtrlID());
    } else if (auto* dt = dynamic_cast<CDateTimeCtrl*>(&c)) {
        SYSTEMTIME t;
        j.key("value");
        // The time is written as ISO text only when GetTime reports GDT_VALID; otherwise the value
        // is null.
        if (dt->GetTime(&t) == GDT_VALID)
            j.value(formatIsoTime(t).str());
        else
            j.null();
        j.key("text").value(c.windowText().str());
    } else if (auto* st = dynamic_cast<CStatic*>(&c)) {
        j.key("text").value(c.windowText().str());
        // Bitmap id and icon source are added only when the static has them.
        if (st->GetBitmap())
            j.key("bitmap").value(st->GetBitmap()->id);
        if (st->GetIcon())
            j.key("icon").value(st->GetIcon()->source.str());
    } else {
        j.key("text").value(c.windowText().str());
    }
    j.endObject();
}

// Writes a "controls" key, so the caller must be inside an open object.
void controlsJson(CWnd& w, JsonWriter& j) {
    j.key("controls").beginArray();
    for (CWnd* c : controlsOf(w))
        controlJson(*c, j);
    j.endArray();
}

void childDialogJson(CDialog& d, JsonWriter& j) {
    j.beginObject();
    j.key("template").value(d.templateId());
    j.key("visible").value(static_cast<bool>(d.IsWindowVisible()));
    controlsJson(d, j);
    j.endObject();
}

// ---------------------------------------------------------------------------
// Text.

std::string quoted(const CString& s) { return JsonWriter::quote(s.toUtf8()); }

// Writes one line per control: indent, id, class, template name, class details, then the flags
// that differ from the usual state.
void controlText(CWnd& c, std::string& o, const std::string& indent) {
    o += indent + std::to_string(c.GetDlgCtrlID()) + " " + c.windowClass().toUtf8();
    if (const res::ControlTemplate* t = c.controlTemplate(); t && *t->name)
        o += std::string(" ") + t->name;
    CString label = controlLabel(c);
    if (auto* b = dynamic_cast<CButton*>(&c)) {
        // Buttons show kind and quoted caption and never a separate label, since their label is
        // that caption; check state appears as [x], [-] or [ ].
        o += std::string("(") + buttonKind(*b) + ") " + quoted(c.windowText());
        if (b->isCheckBox() || b->isRadioButton())
            o += b->GetCheck() == BST_CHECKED ? " [x]" : b->GetCheck() == BST_INDETERMINATE ? " [-]" : " [ ]";
    } else {
        if (!label.IsEmpty())
            o += " " + label.toUtf8() + ":";
        if (auto* cb = dynamic_cast<CComboBox*>(&c)) {
            o += " " + quoted(c.windowText()) + " sel=" + std::to_string(cb->GetCurSel()) + " items=[";
            auto texts = itemTexts(cb->items());
            for (size_t i = 0; i < texts.size(); ++i)
                o += (i ? ", " : "") + quoted(texts[i]);
            o += "]";
        } else if (auto* lb = dynamic_cast<CListBox*>(&c)) {
            o += " sel=" + std::to_string(lb->GetCurSel()) + " items=[";
            auto texts = itemTexts(lb->items());
            for (size_t i = 0; i < texts.size(); ++i)
                o += (i ? ", " : "") + quoted(texts[i]);
            o += "]";
        } else if (auto* lv = dynamic_cast<CListCtrl*>(&c)) {
            // Row count and selected indices, then each row on its own line, indented four more
            // spaces after a "|".
            o += " rows=" + std::to_string(lv->GetItemCount()) + " sel=[";
            bool first = true;
            for (int i = 0; i < lv->GetItemCount(); ++i)
                if (lv->GetItemState(i, LVIS_SELECTED)) {
                    o += (first ? "" : ", ") + std::to_string(i);
                    first = false;
                }
            o += "]";
            for (const auto& item : lv->items()) {
                o += "\n" + indent + "    |";
                for (const CString& t : item.texts)
                    o += " " + quoted(t);
            }
        } else if (auto* s = dynamic_cast<CSpinButtonCtrl*>(&c)) {
            int lo = 0, hi = 0;
            s->GetRange32(lo, hi);
            o += " pos=" + std::to_string(s->GetPos32()) + " range=" + std::to_string(lo) + ".." + std::to_string(hi);
        } else if (auto* st = dynamic_cast<CStatic*>(&c); st && st->GetBitmap()) {
            o += " bitmap=" + std::to_string(st->GetBitmap()->id);
        } else {
            o += " " + quoted(c.windowText());
        }
    }
    // Only deviations are marked: disabled, hidden, and the control holding the focus.
    if (!c.IsWindowEnabled())
        o += " disabled";
    if (!c.IsWindowVisible())
        o += " hidden";
    if (CWnd::GetFocus() == &c)
        o += " focus";
    o += "\n";
}

void controlsText(CWnd& w, std::string& o, const std::string& indent) {
    for (CWnd* c : controlsOf(w))
        controlText(*c, o, indent);
}

}  // namespace

CString controlLabel(const CWnd& control) {
    if (auto* b = dynamic_cast<const CButton*>(&control))
        return plainLabel(b->windowText());
    const res::ControlTemplate* t = control.controlTemplate();
    CWnd* parent = control.GetParent();
    auto* dialog = dynamic_cast<const CDialog*>(parent);
    // Without a control template, a dialog parent, or a dialog template there is no label.
    if (!t || !dialog || !dialog->dialogTemplate())
        return CString();
    auto controls = dialog->dialogTemplate()->controls;
    // The loop starts at 1 because the first entry has no entry before it.
    for (size_t i = 1; i < controls.size(); ++i) {
        if (&controls[i] != t)
            continue;
        const res::ControlTemplate& before = controls[i - 1];
        // Only a static of text style, left, centered or right (SS_TYPEMASK value up to SS_RIGHT),
        // serves as a label; icons, frames and other statics give none.
        bool text = CString(before.className).CompareNoCase(L"static") == 0 && (before.style & SS_TYPEMASK) <= SS_RIGHT;
        return text ? plainLabel(before.caption) : CString();
    }
    return CString();
}

void dumpJson(CDialog& d, JsonWriter& j) {
    j.beginObject();
    j.key("kind").value(kindOf(d));
    // A template id of 0 leaves out the "template" key.
    if (d.templateId())
        j.key("template").value(d.templateId());
    j.key("caption").value(d.windowText().str());
    if (auto* box = dynamic_cast<CMessageBox*>(&d)) {
        j.key("text").value(box->text().str());
        j.key("icon").value(box->iconName());
    }
    if (auto* f = dynamic_cast<CFileDialog*>(&d)) {
        j.key("open").value(f->isOpenDialog());
        j.key("filters").beginArray();
        for (const auto& filter : f->filters())
            j.beginObject().key("label").value(filter.label.str()).key("patterns").value(filter.patterns.str()).endObject();
        j.endArray();
    }
    // Tab titles come from the tab control when the sheet has one, else from the page; "shown"
    // tells whether the page's window exists.
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&d)) {
        j.key("tabs").beginArray();
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            CPropertyPage* p = sheet->GetPage(i);
            CTabCtrl* tab = sheet->GetTabControl();
            j.beginObject();
            j.key("title").value((tab ? tab->itemText(i) : p->title()).str());
            j.key("template").value(p->templateId());
            j.key("shown").value(p->IsWindow());
            j.endObject();
        }
        j.endArray();
        j.key("activeTab").value(sheet->GetActiveIndex());
        j.key("bars").beginArray();
        for (CDialog* bar : childDialogs(d))
            childDialogJson(*bar, j);
        j.endArray();
        controlsJson(d, j);
        j.key("page");
        // "page" is null when the active page has no window yet.
        if (CPropertyPage* page = sheet->GetActivePage(); page && page->IsWindow()) {
            j.beginObject();
            j.key("template").value(page->templateId());
            j.key("title").value(page->title().str());
            controlsJson(*page, j);
            j.endObject();
        } else {
            j.null();
        }
    } else {
        controlsJson(d, j);
        // "children" is written only when there is at least one child dialog.
        auto children = childDialogs(d);
        if (!children.empty()) {
            j.key("children").beginArray();
            for (CDialog* c : children)
                childDialogJson(*c, j);
            j.endArray();
        }
    }
    j.endObject();
}

std::string dumpJson(CDialog& dialog) {
    JsonWriter j;
    dumpJson(dialog, j);
    // The string form adds a final newline after the object.
    return j.str() + "\n";
}

std::string dumpText(CDialog& d) {
    // The first line reads as kind, template id when non-zero, and quoted caption, as in: dialog
    // 100 "Options".
    std::string o = std::string(kindOf(d));
    if (d.templateId())
        o += " " + std::to_string(d.templateId());
    o += " " + quoted(d.windowText()) + "\n";
    if (auto* box = dynamic_cast<CMessageBox*>(&d))
        o += "  " + quoted(box->text()) + "\n";
    if (auto* sheet = dynamic_cast<CPropertySheet*>(&d)) {
        o += "  tabs:";
        for (int i = 0; i < sheet->GetPageCount(); ++i) {
            CTabCtrl* tab = sheet->GetTabControl();
            CString title = tab ? tab->itemText(i) : sheet->GetPage(i)->title();
            // The active tab is marked with a star, as in " *[General] [Advanced]".
            o += std::string(" ") + (i == sheet->GetActiveIndex() ? "*" : "") + "[" + title.toUtf8() + "]";
        }
        o += "\n";
        for (CDialog* bar : childDialogs(d)) {
            o += "  bar " + std::to_string(bar->templateId()) + (bar->IsWindowVisible() ? "" : " hidden") + "\n";
            controlsText(*bar, o, "    ");
        }
        if (CPropertyPage* page = sheet->GetActivePage(); page && page->IsWindow()) {
            o += "  page " + std::to_string(page->templateId()) + " " + quoted(page->title()) + "\n";
            controlsText(*page, o, "    ");
        }
        // The sheet's own controls are listed last under "buttons", and the early return keeps the
        // plain dialog layout below from running.
        o += "  buttons\n";
        controlsText(d, o, "    ");
        return o;
    }
    // Other dialogs list their controls at two spaces, then each child dialog with its controls at
    // four.
    controlsText(d, o, "  ");
    for (CDialog* c : childDialogs(d)) {
        o += "  child " + std::to_string(c->templateId()) + "\n";
        controlsText(*c, o, "    ");
    }
    return o;
}

}  // namespace zel
