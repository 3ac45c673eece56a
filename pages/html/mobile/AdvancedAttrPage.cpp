/*
 * Provides an element's advanced attributes page in one of two modes, fixed at construction. In
 * list mode every attribute is a name/value row that can be added, modified or deleted, and
 * OnApply diffs the rows against the attributes loaded at start; runAdvancedAttrDialog shows this
 * mode in a sheet of its own. In keyboard mode one shared combo edits ACCESSKEY or DIRECTKEY,
 * beside TABINDEX and ISTYLE. setAdapter runs before initPage; only edits made after initPage mark
 * the page, and wrote() reports whether apply changed the element.
 */
#include "pages/html/mobile/AdvancedAttrPage.h"

#include <cwchar>
#include <cwctype>
#include <set>

#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/domutil/CHisHTMLDocUtil.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "resources/ids/content.h"
#include "resources/ids/forms.h"
#include "resources/ids/mobile.h"
#include "toolkit/CPropertySheet.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

constexpr const wchar_t* kAccessKey = L"ACCESSKEY";
constexpr const wchar_t* kTabIndex = L"TABINDEX";
constexpr const wchar_t* kDirectKey = L"DIRECTKEY";
constexpr const wchar_t* kInputStyle = L"ISTYLE";
/// The host's command that the keyboard attributes changed.
constexpr unsigned kKeyboardChanged = 0x10000004;

// Mobile targets offer only the keypad keys; other targets also offer letters, comma and plus.
constexpr const wchar_t* kMobileKeys = L"*#0123456789";
constexpr const wchar_t* kAllKeys = L"*#,+0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";

// Item data of the list's rows: a loaded row carries its index plus one,
// with kChangedRow added once it was changed here; rows added here count
// up from kAddedRow. The keyboard attributes' checks judge only rows that
// were added or changed.
constexpr DWORD_PTR kAddedRow = 0x100000;
// With three loaded attributes, the second loads with data 2 and becomes 0x200002 once modified,
// and the first two added rows get 0x100000 and 0x100001. Any data up to loaded_.size() therefore
// marks an untouched loaded row.
constexpr DWORD_PTR kChangedRow = 0x200000;

/// A name that cannot end the tag or the attribute early.
bool isPlainName(const CString& name) {
    // Accepts letters, digits, '-', '_', ':' and '.': "data-x" passes, while "a b" or a name
    // holding a quote or '>' fails.
    if (name.IsEmpty())
        return false;
    for (wchar_t c : name.str())
        if (!(std::iswalnum(c) || c == L'-' || c == L'_' || c == L':' || c == L'.'))
            return false;
    return true;
}

/// "0", or a decimal integer of at least 1 read completely.
bool isTabIndex(const CString& text) {
    // "0" is handled on its own because the general path requires at least 1; "007" passes, while
    // "00", "+5", "-1" and "12a" fail.
    if (text == L"0")
        return true;
    const wchar_t* s = text.GetString();
    if (!*s || !std::iswdigit(*s))
        return false;
    wchar_t* end = nullptr;
    long n = std::wcstol(s, &end, 10);
    return end && *end == 0 && n >= 1;
}

// Names are compared ignoring case, so "Title" and "title" count as one name.
bool sameName(const std::wstring& a, const std::wstring& b) { return zel::equalsNoCase(a, b); }

}  // namespace

CAdvancedAttrPage::CAdvancedAttrPage(Element* el, bool attributeList)
    : CZelPropPage(IDD_ADVANCED_ATTR), element_(el), attributeList_(attributeList), nextAdded_(kAddedRow) {}

CAdvancedAttrPage::~CAdvancedAttrPage() = default;

void CAdvancedAttrPage::setAdapter(CZelCoreAdapterIF* adapter) {
    // A null adapter leaves document_ and mobileUtil_ as they were; without mobileUtil_, initKeys
    // stops after hiding the list controls, validate passes and applyKeys is skipped.
    adapter_ = adapter;
    if (!adapter)
        return;
    document_ = adapter->getDocument();
    mobileUtil_ = std::make_unique<DomUtBase>(document_);
}

bool CAdvancedAttrPage::offered(const wchar_t* name) const {
    // Offered only when the element's definition has the attribute and, when the adapter supplies
    // a doc util, that util allows it too; without a util the core check alone decides.
    if (!element_ || !DomUtBaseCore::isAttributeDefined(element_, name))
        return false;
    CHisHTMLDocUtil* util = adapter_ ? adapter_->getDocUtil() : nullptr;
    return !util || util->isAttrDefined(element_, name);
}

bool CAdvancedAttrPage::inputStyleOffered() const {
    // Requires the option to be on, target mode A and the attribute to be offered.
    if (!COptionEngineer::getInstance() || !COptionEngineer::flag(OptionKey::kInputStyle, false))
        return false;
    return element_ && adapter_ && adapter_->isTargetModeA(0) && offered(kInputStyle);
}

bool CAdvancedAttrPage::hasContent() const {
    // Decides whether makeAdvancedAttrPage returns a page at all.
    return offered(kAccessKey) || offered(kTabIndex) || offered(kDirectKey) || inputStyleOffered();
}

bool CAdvancedAttrPage::mobileMode() const {
    return adapter_ && (adapter_->isEzwebMode(0) || adapter_->isTargetModeB(0) || adapter_->isTargetModeA(0));
}

void CAdvancedAttrPage::DoDataExchange(CDataExchange* pDX) {
    // Each mode binds only its own controls; the other mode's controls are hidden and never
    // exchanged.
    if (attributeList_) {
        DDX_Control(pDX, IDC_ADV_ATTR_LIST, list_);
        DDX_Text(pDX, IDC_ADV_ATTR_NAME, nameText_);
        DDX_Text(pDX, IDC_ADV_ATTR_VALUE, valueText_);
        return;
    }
    DDX_Control(pDX, IDC_ADV_KEY, keyCombo_);
    DDX_Control(pDX, IDC_ADV_ISTYLE, inputStyleCombo_);
    DDX_Control(pDX, IDC_ADV_TABINDEX_SPIN, tabIndexSpin_);
    DDX_Control(pDX, IDC_ADV_TABINDEX, tabIndexEdit_);
    DDX_Text(pDX, IDC_ADV_TABINDEX, tabIndexText_);
}

BOOL CAdvancedAttrPage::initPage() {
    CZelPropPage::initPage();
    // Cleared while filling so that notifications from programmatic changes do not mark the page.
    initialised_ = false;
    if (attributeList_)
        initList();
    else
        initKeys();
    initialised_ = true;
    return TRUE;
}

// --- The keyboard attributes ---

void CAdvancedAttrPage::fillKeyList() {
    // keys_ keeps the offered keys so that onKeyEdit can check typed text; with no adapter the
    // list stays empty.
    keys_.clear();
    if (!adapter_)
        return;
    const wchar_t* keys = mobileMode() ? kMobileKeys : kAllKeys;
    for (const wchar_t* k = keys; *k; ++k) {
        keys_.push_back(CString(std::wstring(1, *k)));
        keyCombo_.AddString(keys_.back());
    }
}

void CAdvancedAttrPage::showKey(const CString& text) {
    // An empty value leaves the combo blank instead of adding an empty item.
    if (text.IsEmpty())
        return;
    int index = keyCombo_.findExact(text);
    if (index < 0)
        index = keyCombo_.AddString(text);
    keyCombo_.SetCurSel(index);
    keyCombo_.SetWindowText(text);
}

void CAdvancedAttrPage::initKeys() {
    UpdateData(FALSE);  // binds the controls
    for (int id : {IDC_ADV_ATTR_LIST, IDC_ADV_ATTR_NAME_LABEL, IDC_ADV_ATTR_NAME, IDC_ADV_ATTR_VALUE_LABEL,
                   IDC_ADV_ATTR_VALUE, IDC_ADV_ATTR_ADD, IDC_ADV_ATTR_MODIFY, IDC_ADV_ATTR_DELETE})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_HIDE);
    if (!mobileUtil_)
        return;
    CHisHTMLDocUtil* util = adapter_ ? adapter_->getDocUtil() : nullptr;
    auto enableKey = [&](bool on) {
        keyCombo_.EnableWindow(on);
        if (CWnd* label = GetDlgItem(IDC_ADV_KEY_LABEL))
            label->EnableWindow(on);
    };

    // ACCESSKEY and DIRECTKEY share the one combo. The access key takes precedence, and the direct
    // key is looked at only when accessKeyOn_ ends false.
    accessKeyOn_ = DomUtBaseCore::isAttributeDefined(element_, kAccessKey);
    fillKeyList();
    if (accessKeyOn_) {
        keyCombo_.LimitText(1);
        accessKeyText_ = element_->getAttribute(kAccessKey);
        showKey(accessKeyText_);
        // When the core allows the attribute but the util does not, the value stays visible and
        // the combo is disabled. The flag is cleared so the value is not written, and the direct
        // key branch below then runs.
        if (util && !util->isAttrDefined(element_, kAccessKey)) {
            accessKeyOn_ = false;
            enableKey(false);
        }
    } else {
        enableKey(false);
    }

    tabIndexOn_ = DomUtBaseCore::isAttributeDefined(element_, kTabIndex);
    if (tabIndexOn_) {
        tabIndexEdit_.LimitText(4);
        tabIndexSpin_.SetRange32(0, 9999);
        tabIndexText_ = element_->getAttribute(kTabIndex);
    }
    // tabIndexOn_ stays true when only the util rejects the attribute; its controls are disabled
    // and the loaded text is kept.
    if (!tabIndexOn_ || (util && !util->isAttrDefined(element_, kTabIndex)))
        for (int id : {IDC_ADV_TABINDEX, IDC_ADV_TABINDEX_LABEL, IDC_ADV_TABINDEX_SPIN})
            if (CWnd* w = GetDlgItem(id))
                w->EnableWindow(FALSE);

    bool inputStyle = inputStyleOffered();
    for (int id : {IDC_ADV_ISTYLE, IDC_ADV_ISTYLE_LABEL})
        if (CWnd* w = GetDlgItem(id)) {
            w->ShowWindow(inputStyle ? SW_SHOW : SW_HIDE);
            w->EnableWindow(inputStyle);
        }
    if (inputStyle) {
        for (UINT id : {IDS_ISTYLE_HIRAGANA, IDS_ISTYLE_KATAKANA, IDS_ISTYLE_ALPHABET, IDS_ISTYLE_NUMERIC}) {
            CString item;
            item.LoadString(id);
            inputStyleCombo_.AddString(item);
        }
        // Stored values 1 to 4 map to rows 0 to 3 in the order the strings were added, so "3"
        // selects the third. Any other or missing value leaves no selection, and applyKeys then
        // writes nothing for the style.
        int n = std::wcstol(element_->getAttribute(kInputStyle).c_str(), nullptr, 10);
        if (n >= 1 && n <= 4)
            inputStyleCombo_.SetCurSel(n - 1);
    }

    if (!accessKeyOn_) {
        directKeyOn_ = DomUtBaseCore::isAttributeDefined(element_, kDirectKey);
        if (directKeyOn_) {
            directKeyText_ = element_->getAttribute(kDirectKey);
            showKey(directKeyText_);
            enableKey(!util || util->isAttrDefined(element_, kDirectKey));
        } else {
            enableKey(false);
        }
    }
    UpdateData(FALSE);
}

void CAdvancedAttrPage::markChanged() {
    if (!initialised_)
        return;
    changed_ = true;
    SetModified();
}

void CAdvancedAttrPage::onKeyEdit() {
    if (!initialised_)
        return;
    // The page is marked before the check, so a rejected keystroke still counts as an edit;
    // keysDiffer later decides whether anything is written.
    markChanged();
    CString text;
    keyCombo_.GetWindowText(text);
    if (text.IsEmpty() || !mobileMode())
        return;
    // A mobile terminal has only the keys of its keypad.
    for (const CString& key : keys_)
        if (key == text)
            return;
    // In mobile mode, text that is not one of keys_, such as "A", is cleared; in other modes any
    // text stays, and validate limits its length.
    keyCombo_.SetWindowText(L"");
}

bool CAdvancedAttrPage::confirmUnique(const wchar_t* name, const CString& value, UINT question, int focusId) {
    // When validateAttribute returns false, nothing is asked. When it returns true, the user gets
    // the question formatted with the attribute name, and Yes accepts the value anyway.
    if (!mobileUtil_->validateAttribute(element_, name, value.str()))
        return true;
    CString text;
    text.Format(question, name);
    if (zel::afxMessageBox(text, MB_YESNO | MB_ICONQUESTION) == IDYES)
        return true;
    // On No, focus moves to the offending control and apply is refused.
    if (CWnd* w = GetDlgItem(focusId))
        GotoDlgCtrl(w);
    return false;
}

bool CAdvancedAttrPage::validate() {
    if (!mobileUtil_)
        return true;
    if (accessKeyOn_) {
        keyCombo_.GetWindowText(accessKeyText_);
        // An access key of two or more characters is refused outright; one character is checked
        // with confirmUnique, and an empty one passes.
        if (accessKeyText_.GetLength() >= 2) {
            zel::afxMessageBox(IDS_ADV_KEY_TOO_LONG, MB_OK | MB_ICONEXCLAMATION);
            GotoDlgCtrl(&keyCombo_);
            return false;
        }
        if (accessKeyText_.GetLength() == 1 && !confirmUnique(kAccessKey, accessKeyText_, IDS_ADV_KEY_USED, IDC_ADV_KEY))
            return false;
    }
    // An empty tab index skips both checks.
    if (tabIndexOn_ && !tabIndexText_.IsEmpty()) {
        if (!isTabIndex(tabIndexText_)) {
            zel::afxMessageBox(IDS_INVALID_COUNT, MB_OK | MB_ICONEXCLAMATION);
            GotoDlgCtrl(&tabIndexEdit_);
            return false;
        }
        if (!confirmUnique(kTabIndex, tabIndexText_, IDS_ADV_TABINDEX_USED, IDC_ADV_TABINDEX))
            return false;
    }
    return true;
}

void CAdvancedAttrPage::applyKeys() {
    if (accessKeyOn_) {
        keyCombo_.GetWindowText(accessKeyText_);
        // wrote_ is OR'd, so any single write reported by a setter leaves it set.
        wrote_ |= DomUtBaseCore::setOrRemoveAttr(element_, kAccessKey, accessKeyText_.str());
    }
    if (directKeyOn_) {
        keyCombo_.GetWindowText(directKeyText_);
        wrote_ |= DomUtBaseCore::setOrRemoveAttr(element_, kDirectKey, directKeyText_.str());
    }
    if (tabIndexOn_)
        wrote_ |= DomUtBaseCore::setOrRemoveAttr(element_, kTabIndex, tabIndexText_.str());
    // The input style is written only when its combo is enabled and a row is chosen; with no
    // selection the attribute is left as it is.
    int style = inputStyleCombo_.GetCurSel();
    if (inputStyleCombo_.IsWindowEnabled() && style >= 0) {
        inputStyleText_.Format(L"%d", style + 1);
        wrote_ |= DomUtBaseCore::setOrRemoveAttr(element_, kInputStyle, inputStyleText_.str());
    }
    // The command is posted after every key apply, whether or not a setter reported a write.
    if (adapter_)
        adapter_->postCommand(0, kKeyboardChanged, 0);
}

bool CAdvancedAttrPage::keysDiffer() {
    // Control states the sheet puts back when a row returns count as edits;
    // values as loaded are no change.
    CString key;
    keyCombo_.GetWindowText(key);
    // The combo is compared with the attribute it edits: the access key when that is on, otherwise
    // the direct key.
    if ((accessKeyOn_ || directKeyOn_) && key != CString(element_->getAttribute(accessKeyOn_ ? kAccessKey : kDirectKey)))
        return true;
    if (tabIndexOn_ && tabIndexText_ != CString(element_->getAttribute(kTabIndex)))
        return true;
    int style = inputStyleCombo_.IsWindowEnabled() ? inputStyleCombo_.GetCurSel() : -1;
    // An unreadable stored style reads as 0, so any selection then counts as a difference.
    if (style >= 0 && style + 1 != std::wcstol(element_->getAttribute(kInputStyle).c_str(), nullptr, 10))
        return true;
    return false;
}

// --- The attribute list ---

void CAdvancedAttrPage::initList() {
    UpdateData(FALSE);  // binds the list
    for (int id : {IDC_ADV_KEY_LABEL, IDC_ADV_KEY, IDC_ADV_TABINDEX_LABEL, IDC_ADV_TABINDEX, IDC_ADV_TABINDEX_SPIN,
                   IDC_ADV_ISTYLE_LABEL, IDC_ADV_ISTYLE})
        if (CWnd* w = GetDlgItem(id)) {
            w->ShowWindow(SW_HIDE);
            w->EnableWindow(FALSE);
        }
    for (int id : {IDC_ADV_ATTR_LIST, IDC_ADV_ATTR_NAME_LABEL, IDC_ADV_ATTR_NAME, IDC_ADV_ATTR_VALUE_LABEL,
                   IDC_ADV_ATTR_VALUE, IDC_ADV_ATTR_ADD, IDC_ADV_ATTR_MODIFY, IDC_ADV_ATTR_DELETE})
        if (CWnd* w = GetDlgItem(id))
            w->ShowWindow(SW_SHOW);
    const UINT headers[] = {IDS_PARAM_COL_NAME, IDS_PARAM_COL_VALUE};
    const int widths[] = {150, 170};
    list_.initListCtrl(headers, widths, 2, 2);
    loaded_ = element_ ? Zelopp::eDom::GetAllAttrNamesValues(element_) : std::vector<Zelopp::eDom::AttrNameValue>{};
    for (size_t i = 0; i < loaded_.size(); ++i) {
        int row = list_.addItem(CString(loaded_[i].name), CString(loaded_[i].value));
        // Data i+1 marks the row as loaded attribute i, untouched; added rows start at kAddedRow,
        // far above any loaded index.
        list_.SetItemData(row, i + 1);
    }
    // Without an element there is nothing to add to, and loaded_ is empty.
    if (!element_)
        GetDlgItem(IDC_ADV_ATTR_ADD)->EnableWindow(FALSE);
    UpdateData(FALSE);
    refreshButtons();
}

// Returns the first selected row, or -1 when there is none.
int CAdvancedAttrPage::selectedRow() const { return list_.GetNextItem(-1, LVNI_SELECTED); }

void CAdvancedAttrPage::refreshButtons() {
    bool selected = selectedRow() >= 0;
    GetDlgItem(IDC_ADV_ATTR_MODIFY)->EnableWindow(selected);
    GetDlgItem(IDC_ADV_ATTR_DELETE)->EnableWindow(selected);
}

void CAdvancedAttrPage::showRow(int row) {
    if (row < 0)
        return;
    nameText_ = list_.GetItemText(row, 0);
    valueText_ = list_.GetItemText(row, 1);
    UpdateData(FALSE);
}

int CAdvancedAttrPage::rowNamed(const CString& name, int except) const {
    // except skips one row, so a row being modified does not clash with its own name.
    for (int row = 0; row < list_.GetItemCount(); ++row)
        if (row != except && sameName(list_.GetItemText(row, 0).str(), name.str()))
            return row;
    return -1;
}

bool CAdvancedAttrPage::checkName(const CString& name, int except) {
    CString message;
    // A bad name is reported before a duplicate; either message is shown and focus returns to the
    // name edit.
    if (!isPlainName(name))
        message.Format(IDS_ADV_BAD_NAME, name);
    else if (rowNamed(name, except) >= 0)
        message.Format(IDS_ADV_NAME_EXISTS, name);
    if (message.IsEmpty())
        return true;
    zel::afxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
    GotoDlgCtrl(GetDlgItem(IDC_ADV_ATTR_NAME));
    return false;
}

void CAdvancedAttrPage::onAdd() {
    UpdateData(TRUE);
    // Only the name is trimmed; spaces in the value are kept.
    nameText_.Trim();
    if (nameText_.IsEmpty() || !element_ || !checkName(nameText_, -1))
        return;
    int row = list_.addItem(nameText_, valueText_);
    // nextAdded_ gives each added row distinct data above every loaded index.
    list_.SetItemData(row, nextAdded_++);
    nameText_.Empty();
    valueText_.Empty();
    UpdateData(FALSE);
    markChanged();
    refreshButtons();
}

void CAdvancedAttrPage::onModify() {
    UpdateData(TRUE);
    nameText_.Trim();
    int row = selectedRow();
    if (row < 0 || nameText_.IsEmpty() || !checkName(nameText_, row))
        return;
    // Identical text neither marks the page nor touches the row data.
    if (list_.GetItemText(row, 0) == nameText_ && list_.GetItemText(row, 1) == valueText_)
        return;
    list_.replaceItem(row, nameText_, valueText_);
    DWORD_PTR key = list_.GetItemData(row);
    // Only an untouched loaded row gains the changed bit; a row already changed keeps its data,
    // and an added row stays an added row.
    if (key <= loaded_.size())
        list_.SetItemData(row, key | kChangedRow);
    markChanged();
}

void CAdvancedAttrPage::onDelete() {
    int row = selectedRow();
    if (row < 0)
        return;
    // A deleted loaded row never reaches kept in applyList, so its attribute is removed.
    list_.DeleteItem(row);
    nameText_.Empty();
    valueText_.Empty();
    UpdateData(FALSE);
    markChanged();
    refreshButtons();
}

bool CAdvancedAttrPage::checkRows() {
    for (int row = 0; row < list_.GetItemCount(); ++row) {
        if (list_.GetItemData(row) <= loaded_.size())
            continue;  // as loaded: a page's own values are not judged here
        CString name = list_.GetItemText(row, 0);
        CString value = list_.GetItemText(row, 1);
        bool bad = false;
        UINT message = 0;
        // Only ACCESSKEY and TABINDEX values are judged, with the name matched ignoring case.
        if (sameName(name.str(), kAccessKey) && value.GetLength() > 1)
            bad = true, message = IDS_ADV_KEY_TOO_LONG;
        else if (sameName(name.str(), kTabIndex) && !value.IsEmpty() && !isTabIndex(value))
            bad = true, message = IDS_INVALID_COUNT;
        if (!bad)
            continue;
        // The offending row is selected and loaded into the edits before the message, and focus
        // then goes to the value.
        list_.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
        showRow(row);
        zel::afxMessageBox(message, MB_OK | MB_ICONEXCLAMATION);
        GotoDlgCtrl(GetDlgItem(IDC_ADV_ATTR_VALUE));
        return false;
    }
    return true;
}

void CAdvancedAttrPage::applyList() {
    // Which loaded attributes survive, and under which row.
    std::set<size_t> kept;
    struct Write {
        std::wstring name, value;
    };
    std::vector<Write> writes;
    std::vector<std::wstring> removals;
    for (int row = 0; row < list_.GetItemCount(); ++row) {
        DWORD_PTR key = list_.GetItemData(row);
        std::wstring name = list_.GetItemText(row, 0).str();
        std::wstring value = list_.GetItemText(row, 1).str();
        // An untouched loaded row already matches the element, so nothing is written for it.
        if (key <= loaded_.size()) {
            kept.insert(key - 1);
            continue;
        }
        // Stripping the changed bit recovers the loaded index plus one. For an added row the bit
        // is absent and the index lands above loaded_.size(), so the row is simply written.
        size_t index = key & ~kChangedRow;
        if ((key & kChangedRow) && index >= 1 && index <= loaded_.size()) {
            const auto& was = loaded_[index - 1];
            kept.insert(index - 1);
            // An attribute loaded without a value matches only an empty value text.
            bool sameValue = was.hasValue ? was.value == value : value.empty();
            if (was.name == name && sameValue)
                continue;
            // When the name changed, the old attribute is removed; a change only in case keeps it,
            // and setAttribute receives the new spelling.
            if (!sameName(was.name, name))
                removals.push_back(was.name);
        }
        writes.push_back({name, value});
    }
    for (size_t i = 0; i < loaded_.size(); ++i)
        if (!kept.count(i))
            removals.push_back(loaded_[i].name);
    // Removals run before writes, so a loaded attribute deleted and then added again under the
    // same name ends with its new value instead of being removed after it was set.
    for (const std::wstring& name : removals) {
        element_->removeAttribute(name);
        wrote_ = true;
    }
    for (const Write& w : writes) {
        element_->setAttribute(w.name, w.value);
        wrote_ = true;
    }
}

// --- Messages and apply ---

bool CAdvancedAttrPage::OnUnhandledMessage(const Message& m) {
    if (attributeList_) {
        // Selection notifications are consumed even during initialisation, but the edits and
        // buttons are updated only afterwards.
        if (m.message == WM_NOTIFY && m.id == IDC_ADV_ATTR_LIST && (m.code == LVN_ITEMCHANGED || m.code == NM_CLICK)) {
            if (initialised_) {
                showRow(selectedRow());
                refreshButtons();
            }
            return true;
        }
        if (m.message == WM_COMMAND && m.code == BN_CLICKED) {
            if (m.id == IDC_ADV_ATTR_ADD)
                return onAdd(), true;
            if (m.id == IDC_ADV_ATTR_MODIFY)
                return onModify(), true;
            if (m.id == IDC_ADV_ATTR_DELETE)
                return onDelete(), true;
        }
        return CZelPropPage::OnUnhandledMessage(m);
    }
    if (m.message == WM_COMMAND && m.id == IDC_ADV_KEY && m.code == CBN_EDITCHANGE)
        return onKeyEdit(), true;
    if (m.message == WM_COMMAND && m.id == IDC_ADV_KEY && m.code == CBN_SELCHANGE)
        return markChanged(), true;
    if (m.message == WM_COMMAND && m.id == IDC_ADV_TABINDEX && m.code == EN_CHANGE)
        return markChanged(), true;
    // Choosing an input style is a change of its own.
    if (m.message == WM_COMMAND && m.id == IDC_ADV_ISTYLE && m.code == CBN_SELCHANGE)
        return markChanged(), true;
    return CZelPropPage::OnUnhandledMessage(m);
}

BOOL CAdvancedAttrPage::OnApply() {
    // When nothing was edited, only the base apply runs and nothing is written.
    if (!initialised_ || !changed_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    if (attributeList_) {
        // A failed check returns FALSE with changed_ still set, so a later apply checks again.
        if (!checkRows())
            return FALSE;
        applyList();
    } else if (keysDiffer()) {
        if (!validate())
            return FALSE;
        if (mobileUtil_)
            applyKeys();
    }
    changed_ = false;
    return CZelPropPage::OnApply();
}

int runAdvancedAttrDialog(CZelCoreAdapterIF* adapter, Element* el, CWnd* parent) {
    if (!el)
        return IDCANCEL;
    CPropertySheet sheet(IDS_ADV_CAPTION, parent);
    // PSH_NOAPPLYNOW removes the Apply button, so the page applies its rows when OK closes the
    // sheet.
    sheet.m_psh.dwFlags |= PSH_NOAPPLYNOW;
    CAdvancedAttrPage page(el, true);
    page.setAdapter(adapter);
    sheet.AddPage(&page);
    if (sheet.DoModal() != IDOK)
        return IDCANCEL;
    // The result is IDOK only when the sheet was confirmed and some attribute was removed or set;
    // OK with no effective change gives IDCANCEL.
    return page.wrote() ? IDOK : IDCANCEL;
}

std::unique_ptr<CPropertyPage> makeAdvancedAttrPage(CZelCoreAdapterIF* adapter, Element* el) {
    auto page = std::make_unique<CAdvancedAttrPage>(el);
    page->setAdapter(adapter);
    // Returns null when none of the keyboard attributes is offered, so no empty page joins the
    // sheet.
    if (!page->hasContent())
        return nullptr;
    return page;
}
