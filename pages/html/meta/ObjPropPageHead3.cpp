/*
 * Shows the head's META elements that carry HTTP-EQUIV or NAME as list rows of type, name and
 * content, with each row's item data pointing at its element. The list editor is handed the two
 * text objects wrapping name_ and content_. Add, modify and delete touch only the list, and
 * deleted rows that have an element are queued in deleted_. OnApply creates elements for rows
 * without one after the last META and rewrites the attributes of rows that differ from their
 * element. It then hands the queue and the row order to finishList. initialised_ keeps row, spin,
 * radio and name-list notifications out while initPage builds the page.
 */
#include "pages/html/meta/ObjPropPageHead3.h"

#include "framework/CZelObjPropDlg.h"
#include "pages/html/meta/HeadLists.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZekCommon.h"
#include "resources/ids/content.h"
#include "resources/ids/meta.h"
#include "toolkit/CButton.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

constexpr const wchar_t* kName = L"NAME";
constexpr const wchar_t* kHttpEquiv = L"HTTP-EQUIV";
constexpr const wchar_t* kContent = L"CONTENT";

/// The META children of head, in document order.
std::vector<Element*> metasOf(Element* head) {
    std::vector<Element*> out;
    if (!head)
        return out;
    for (Node* n : head->getChildElementsByName(L"META"))
        if (auto* el = dynamic_cast<Element*>(n))
            out.push_back(el);
    return out;
}

/// Whether el, listed, gives the row (type, name, content).
bool rowAsListed(const Element* el, const wchar_t* type, const std::wstring& name, const std::wstring& content) {
    std::wstring equiv = el->getAttribute(kHttpEquiv);
    // A META carrying both HTTP-EQUIV and NAME is listed as HTTP-EQUIV, the same choice initPage
    // makes.
    const wchar_t* listedType = !equiv.empty() ? kHttpEquiv : kName;
    std::wstring listedName = !equiv.empty() ? equiv : el->getAttribute(kName);
    // type is compared as a pointer, so callers must pass kName or kHttpEquiv themselves, not an
    // equal string.
    return listedType == type && listedName == name && el->getAttribute(kContent) == content;
}

// The item data holds the row's element; a row that never had one gives null, which OnApply takes
// as a row to create.
Element* rowElement(const CZelObjListCtrl& list, int row) {
    return reinterpret_cast<Element*>(list.GetItemData(row));
}

}  // namespace

// The text objects take the addresses of name_ and content_, so the editor and the data exchange
// work on the same strings.
CZelObjPropPageHead3::CZelObjPropPageHead3(Element* head)
    : CZelElementPropPage(IDD_OBJPROP_HEAD3, head), nameText_(&name_), contentText_(&content_) {}

CZelObjPropPageHead3::~CZelObjPropPageHead3() = default;

// Both lists are built once and shared by every page; true gives the HTTP-EQUIV names.
const std::vector<const wchar_t*>& CZelObjPropPageHead3::nameSuggestions(bool httpEquiv) {
    static const std::vector<const wchar_t*> names = {
        L"Keywords",  L"author",     L"Description", L"GENERATOR",       L"Robots",
        L"GOOGLEBOT", L"Googlebot-Image", L"psbot",  L"Yahoo-MMCrawler", L"Pragma",
        L"Copyright", L"Classification",  L"Rating", L"Reply-to",        L"Date",
        L"Creation_Date", L"application-name", L"application-url", L"slice", L"SCORM_VERSION"};
    static const std::vector<const wchar_t*> equivs = {
        L"Content-Type", L"Content-Style-Type", L"Content-Script-Type", L"X-UA-Compatible", L"MSThemeCompatible",
        L"Refresh",      L"Expires",            L"Set-Cookie",          L"Page-Enter",      L"Page-Exit",
        L"Site-Enter",   L"Site-Exit",          L"pics-label",          L"cache-control",   L"Content-Language"};
    return httpEquiv ? equivs : names;
}

bool CZelObjPropPageHead3::contentSuggestions(const CString& name, std::vector<CString>& out) {
    struct Row {
        std::vector<const wchar_t*> names;
        std::vector<const wchar_t*> contents;
    };
    static const std::vector<const wchar_t*> robots = {L"all",     L"index,follow",   L"index,nofollow",
                                                       L"noindex,follow", L"noindex,nofollow", L"none",
                                                       L"noarchive", L"nosnippet", L"NOODP", L"NOYDIR"};
    static const Row rows[] = {
        {{L"Content-Type"},
         {L"text/html; charset=Shift_JIS", L"text/html; charset=ISO-2022-JP", L"text/html; charset=EUC-JP",
          L"text/html; charset=UTF8"}},
        {{L"Content-Style-Type"}, {L"text/css"}},
        {{L"Content-Script-Type"}, {L"text/javascript"}},
        {{L"Pragma", L"cache-control"}, {L"no-cache"}},
        {{L"Refresh"}, {L"5", L"5; url=http://"}},
        {{L"pics-label"}, {L"(pics-1.1 \"\" l gen true for \"\" r ())"}},
        {{L"Robots", L"GOOGLEBOT", L"Googlebot-Image", L"psbot", L"Yahoo-MMCrawler"}, robots},
        {{L"Content-Language"}, {L"Ja", L"En"}},
        {{L"X-UA-Compatible"}, {L"IE=edge", L"IE=emulateIE8", L"IE=emulateIE7", L"IE=8", L"IE=7", L"IE=5"}},
        {{L"slice"}, {L"off"}},
        {{L"MSThemeCompatible"}, {L"Yes"}},
        {{L"SCORM_VERSION"}, {L"1.2"}},
        {{L"Keywords", L"Author", L"Description", L"Set-Cookie", L"Page-Enter", L"Page-Exit", L"Site-Enter",
          L"Site-Exit"},
         {}},
    };
    out.clear();
    // GENERATOR, matched without case, is answered with the host's generator string rather than a
    // table row.
    if (zel::equalsNoCase(name.str(), L"GENERATOR")) {
        out.push_back(CZekCommon::getGeneratorString());
        return true;
    }
    // Names match without case, so "robots" gets the ten robots values. The last row knows its
    // names but offers nothing: it returns true with an empty out, so loadContents still clears
    // the old suggestions.
    for (const Row& row : rows)
        for (const wchar_t* n : row.names)
            if (zel::equalsNoCase(name.str(), n)) {
                for (const wchar_t* c : row.contents)
                    out.emplace_back(c);
                return true;
            }
    return false;
}

void CZelObjPropPageHead3::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_PARAM_LIST, list_);
    DDX_Control(pDX, IDC_META_SPIN, spin_);
    DDX_Control(pDX, IDC_META_NAME, nameCombo_);
    DDX_Control(pDX, IDC_META_CONTENT, contentCombo_);
    // The radio group starting at the NAME button maps to type_: 0 for NAME, 1 for HTTP-EQUIV.
    DDX_Radio(pDX, IDC_META_TYPE_NAME, type_);
    DDX_Text(pDX, IDC_META_NAME, name_);
    DDX_Text(pDX, IDC_META_CONTENT, content_);
}

BOOL CZelObjPropPageHead3::initPage() {
    CZelPropPage::initPage();
    // Held false until the end, so the list notifications raised while rows are filled and
    // selected are ignored.
    initialised_ = false;
    UpdateData(FALSE);  // binds the controls
    auto button = [&](int id) { return dynamic_cast<CButton*>(GetDlgItem(id)); };
    // Made only after UpdateData has bound list_ and the spin, since both are handed to the editor
    // and the up-down.
    editor_ = std::make_unique<Zelopp::Impl::HeadMetaParamList>(&list_, &nameText_, &contentText_);
    buttons_ = std::make_unique<Zelopp::Impl::ParamButtons>(button(IDC_PARAM_ADD), button(IDC_PARAM_MODIFY),
                                                             button(IDC_PARAM_DELETE), button(IDC_META_CLEAR));
    upDown_ = std::make_unique<Zelopp::Impl::ParamUpDown>(&spin_);
    editor_->setUpDown(upDown_.get());
    editor_->initColumns();

    for (Element* meta : metasOf(element_)) {
        std::wstring equiv = meta->getAttribute(kHttpEquiv);
        std::wstring name = meta->getAttribute(kName);
        const wchar_t* type = !equiv.empty() ? kHttpEquiv : !name.empty() ? kName : nullptr;
        if (!type)
            continue;  // neither: not listed, left as it is
        // Column 0 holds the type, column 1 the name and column 2 the content; the element's
        // pointer goes in the item data for OnApply.
        int row = list_.addItem(type, !equiv.empty() ? equiv.c_str() : name.c_str());
        list_.SetItemText(row, 2, meta->getAttribute(kContent).c_str());
        list_.SetItemData(row, reinterpret_cast<DWORD_PTR>(meta));
    }

    bool metaDefined = isTagDefined(ElementKind::META);
    enableIfDefined(IDC_META_TYPE_NAME, ElementKind::META, kName);
    enableIfDefined(IDC_META_TYPE_HTTPEQUIV, ElementKind::META, kHttpEquiv);
    // Without META defined for the document, every control of the page is disabled.
    if (!metaDefined)
        for (CWnd* child : children())
            child->EnableWindow(FALSE);
    // Reordering is offered only when META is defined and eDom reports the head's META children as
    // continuous; finishList checks this flag before swapping anything.
    reorderable_ = metaDefined && element_ &&
                   Zelopp::eDom::IsElementContinuous(element_->getFirstChild(), ElementKind::META, nullptr, nullptr);
    editor_->enableReorder(reorderable_);
    if (list_.GetItemCount() > 0)
        list_.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    // The first row, when there is one, is shown in the fields, and the radio and name list follow
    // it.
    editor_->showSelected();
    syncRadio();
    loadNames();
    UpdateData(FALSE);
    refreshButtons();
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

// --- Suggestions ---

void CZelObjPropPageHead3::loadNames() {
    // The current name goes first, at index 0, and the type's suggestions follow without an
    // exact-case duplicate of it. The edit text is set back to current after ResetContent.
    CString current = name_;
    nameCombo_.ResetContent();
    if (!current.IsEmpty())
        nameCombo_.AddString(current);
    for (const wchar_t* n : nameSuggestions(httpEquiv()))
        if (current != n)
            nameCombo_.AddString(n);
    if (!current.IsEmpty())
        nameCombo_.SetCurSel(0);
    nameCombo_.SetWindowText(current);
}

void CZelObjPropPageHead3::loadContents(const CString& name) {
    std::vector<CString> items;
    // An unknown name leaves the content list as it is; a known one rebuilds it with the current
    // content first.
    if (!contentSuggestions(name, items))
        return;
    CString current = content_;
    contentCombo_.ResetContent();
    if (!current.IsEmpty())
        contentCombo_.AddString(current);
    for (const CString& c : items)
        if (c != current)
            contentCombo_.AddString(c);
    contentCombo_.SetWindowText(current);
}

// --- Commands ---

void CZelObjPropPageHead3::syncRadio() {
    int row = editor_->selectedRow();
    if (row < 0)
        return;
    // With no row selected, type_ is kept; the type text in column 0 is compared without case.
    type_ = zel::equalsNoCase(list_.GetItemText(row, 0).str(), kHttpEquiv) ? 1 : 0;
}

void CZelObjPropPageHead3::refreshButtons() {
    if (editor_->selectedRow() == -1)
        buttons_->disableSelectionButtons();
    else
        buttons_->enableSelectionButtons();
}

bool CZelObjPropPageHead3::checkFields() {
    // An empty name refuses silently. An empty content asks only when the option is set, and No
    // moves the focus to the content and refuses.
    if (name_.IsEmpty())
        return false;
    if (content_.IsEmpty() && COptionEngineer::flag(OptionKey::kConfirmEmptyContent, false)) {
        CString question;
        question.LoadString(IDS_META_EMPTY_CONTENT);
        if (zel::afxMessageBox(question, MB_YESNO | MB_ICONEXCLAMATION) != IDYES) {
            GotoDlgCtrl(&contentCombo_);
            return false;
        }
    }
    return true;
}

void CZelObjPropPageHead3::onAdd() {
    UpdateData(TRUE);
    if (!checkFields())
        return;
    const wchar_t* type = httpEquiv() ? kHttpEquiv : kName;
    // Copied before the list changes, because selection changes run onRowChanged, whose
    // UpdateData(TRUE) can rewrite name_ and content_.
    CString name = name_, content = content_;
    // The new row has no element; OnApply creates one for it.
    int row = list_.addItem(type, name);
    list_.SetItemText(row, 2, content);
    // Every row is deselected first, so only the new row ends up selected.
    for (int r = 0; r < list_.GetItemCount(); ++r)
        list_.SetItemState(r, 0, LVIS_SELECTED | LVIS_FOCUSED);
    list_.SetItemState(row, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
    editor_->clearFields();
    editor_->updateUpDown();
    SetModified();
    syncRadio();
    UpdateData(FALSE);
    refreshButtons();
}

void CZelObjPropPageHead3::onModify() {
    UpdateData(TRUE);
    int row = editor_->selectedRow();
    if (row < 0 || !checkFields())
        return;
    // The row now differs from its element, so OnApply rewrites that element's attributes.
    list_.replaceItem(row, {httpEquiv() ? CString(kHttpEquiv) : CString(kName), name_, content_});
    editor_->clearFields();
    SetModified();
    syncRadio();
    UpdateData(FALSE);
    refreshButtons();
}

void CZelObjPropPageHead3::onDelete() {
    UpdateData(TRUE);
    int row = editor_->selectedRow();
    if (row < 0)
        return;
    // Only rows with an element queue it for deletion; a row added since the page opened has
    // nothing in the document.
    if (Element* el = rowElement(list_, row))
        deleted_.push_back(el);
    editor_->deleteSelected();
    SetModified();
    UpdateData(FALSE);
    refreshButtons();
}

void CZelObjPropPageHead3::onClear() {
    editor_->clearFields();
    // Back to NAME, with its name suggestions.
    type_ = 0;
    loadNames();
    UpdateData(FALSE);
}

void CZelObjPropPageHead3::onRowChanged(NMHDR* nm, LRESULT* result, bool click) {
    // Notifications raised while initPage fills the list are ignored.
    if (!initialised_)
        return;
    UpdateData(TRUE);
    if (click)
        editor_->onClick(nm, result);
    else
        editor_->onItemChanged(nm, result);
    // After the editor handles the change, the radio, name list and content list follow the newly
    // selected row's values.
    syncRadio();
    loadNames();
    loadContents(name_);
    UpdateData(FALSE);
    refreshButtons();
}

bool CZelObjPropPageHead3::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_NOTIFY && m.id == IDC_PARAM_LIST && (m.code == LVN_ITEMCHANGED || m.code == NM_CLICK)) {
        onRowChanged(m.nm, m.result, m.code == NM_CLICK);
        return true;
    }
    if (m.message == WM_NOTIFY && m.id == IDC_META_SPIN && m.code == UDN_DELTAPOS) {
        // The editor moves the row; the page is marked changed only when onDeltaPos returns true.
        if (initialised_ && editor_->onDeltaPos(reinterpret_cast<NMUPDOWN*>(m.nm), m.result))
            SetModified();
        return true;
    }
    if (m.message == WM_COMMAND && m.code == BN_CLICKED) {
        switch (m.id) {
        case IDC_PARAM_ADD: return onAdd(), true;
        case IDC_PARAM_MODIFY: return onModify(), true;
        case IDC_PARAM_DELETE: return onDelete(), true;
        case IDC_META_CLEAR: return onClear(), true;
        case IDC_META_TYPE_NAME:
        case IDC_META_TYPE_HTTPEQUIV:
            // The radio clicks read the new type_ and reload the names for it.
            if (initialised_) {
                UpdateData(TRUE);
                loadNames();
            }
            return true;
        default: break;
        }
    }
    if (m.message == WM_COMMAND && m.id == IDC_META_NAME && m.code == CBN_SELCHANGE) {
        if (initialised_) {
            UpdateData(TRUE);
            CString name;
            // During CBN_SELCHANGE the edit text still holds the old name, so the chosen entry is
            // read from the list instead.
            int index = nameCombo_.GetCurSel();
            if (index >= 0)
                nameCombo_.GetLBText(index, name);
            loadContents(name);
        }
        return true;
    }
    return CZelElementPropPage::OnUnhandledMessage(m);
}

// --- Apply ---

BOOL CZelObjPropPageHead3::OnApply() {
    // When nothing was edited or the page never initialised, only the base apply runs.
    if (!initialised_ || !element_ || !isModified())
        return CZelPropPage::OnApply();
    CZelObjPropDlg* sheet = getSheet();
    Document* doc = element_->getOwnerDocument();
    DomUtBase util(doc);
    std::vector<Element*> metas = metasOf(element_);
    // New METAs go after the last existing META, or at the end of head when there is none, and
    // each new one goes after the previous one.
    Node* last = metas.empty() ? nullptr : metas.back();
    bool wrote = false;
    std::vector<Element*> order;
    for (int row = 0; row < list_.GetItemCount(); ++row) {
        Element* el = rowElement(list_, row);
        bool created = !el;
        if (!el) {
            el = zel::head::addAfterLast(util, ElementKind::META, element_, last);
            if (!el)
                continue;
            // The row keeps its new element, so a second apply does not create another.
            list_.SetItemData(row, reinterpret_cast<DWORD_PTR>(el));
            wrote = true;
        }
        bool equiv = zel::equalsNoCase(list_.GetItemText(row, 0).str(), kHttpEquiv);
        const wchar_t* type = equiv ? kHttpEquiv : kName;
        const wchar_t* other = equiv ? kName : kHttpEquiv;
        std::wstring name = list_.GetItemText(row, 1).str();
        std::wstring content = list_.GetItemText(row, 2).str();
        order.push_back(el);
        // A row as it was listed is not rewritten: a META with both names
        // keeps them until its row is changed.
        if (!created && rowAsListed(el, type, name, content))
            continue;
        // Turning a NAME row into HTTP-EQUIV, or back, removes the other attribute.
        if (el->getAttributeNode(other)) {
            removeAttr(el, other);
            wrote = true;
        }
        if (el->getAttribute(type) != name)
            wrote |= writeAttr(el, type, name);
        // CONTENT is set whenever it is missing, even for an empty content.
        if (!el->getAttributeNode(kContent) || el->getAttribute(kContent) != content)
            wrote |= sheet && sheet->setAttr(el, kContent, content);
    }
    // Queued deletions run here and deleted_ is emptied; rows whose element could not be made are
    // absent from order.
    zel::head::finishList(util, deleted_, order, reorderable_, wrote);
    return CZelPropPage::OnApply();
}
