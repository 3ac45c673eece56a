/*
 * Runs the attribute property sheet. Each constructor turns its book's logical pages into rows of
 * owned dialog pages and installs the current row's pages as tabs. The object-list bar drives
 * switchRow, which adds the new row's pages, keeps each leaving page's control states and removes
 * it; restoreControls puts them back once the returning page has initialised. When a page replaces
 * its element, elementReplaced rebinds the pages and logical pages that can follow, and applyOrder
 * and appliesPage then shape OK. A row switcher is registered with zel::user.
 */
#include "framework/CZelObjPropDlg.h"

#include <algorithm>

#include "framework/eBook.h"
#include "framework/eLineBook.h"
#include "framework/eNewElementBooks.h"
#include "framework/eNewJspIncBook.h"
#include "platform/adapter/CZelTktDialogEngineer.h"
#include "platform/adapter/ElementBoundPage.h"
#include "resources/Resources.h"
#include "toolkit/CButton.h"
#include "toolkit/CComboBox.h"
#include "toolkit/CListBox.h"
#include "toolkit/UserActions.h"

using eAttr::Ai::Page;

namespace {

// A null page gives an empty list, so a null book or page yields a sheet with no rows.
std::vector<Page*> single(Page* page) { return page ? std::vector<Page*>{page} : std::vector<Page*>{}; }

// Collects the line book's owned pages in order; book must not be null, which the caller checks.
std::vector<Page*> linePages(eAttr::Ai::eLineBook* book) {
    std::vector<Page*> pages;
    for (const auto& p : book->getPages())
        pages.push_back(p.get());
    return pages;
}

/// The user switches rows as a person would: by picking the row in the
/// object-list bar.
std::string switchRowAsUser(CDialog& dialog, int row) {
    auto* sheet = dynamic_cast<CZelObjPropDlg*>(&dialog);
    if (!sheet)
        return "this dialog has no rows to switch";
    if (row < 0 || row >= static_cast<int>(sheet->rows().size()))
        return "the sheet has no row " + std::to_string(row) + " (it has " + std::to_string(sheet->rows().size()) +
               ")";
    // The combo exists only after OnInitDialog made the bar, so rows cannot be switched this way
    // before then.
    CWnd* combo = sheet->objectBar().combo();
    if (!combo)
        return "the sheet has no object list";
    // An empty reason from checkUsable means the combo may be used; any other text is returned as
    // the reason.
    if (std::string why = zel::user::checkUsable(combo, combo->GetDlgCtrlID()); !why.empty())
        return why;
    return zel::user::choose(*combo, row);
}

// The comma expression registers the switcher during static initialisation and leaves the constant
// true.
const bool kRowSwitcherInstalled = (zel::user::setRowSwitcher(switchRowAsUser), true);

}  // namespace

// --- Construction ---

CZelObjPropDlg::CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eBook* book, CWnd* parent, UINT caption)
    : CPropertySheet(caption, parent, 0), adapter_(adapter), eBook_(book) {
    // Each constructor records its book in the matching member and builds from it; a single-page
    // book gives at most one row.
    buildRows(single(book ? book->getPage() : nullptr), false);
}

CZelObjPropDlg::CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eNewElementBook* book, CWnd* parent,
                               UINT caption)
    : CPropertySheet(caption, parent, 0), adapter_(adapter), newElementBook_(book) {
    buildRows(single(book ? book->getPage() : nullptr), false);
}

CZelObjPropDlg::CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eNewJspIncBook* book, CWnd* parent,
                               UINT caption)
    : CPropertySheet(caption, parent, 0), adapter_(adapter), includeBook_(book) {
    buildRows(single(book ? book->getPage() : nullptr), false);
}

CZelObjPropDlg::CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eLineBook* book, CWnd* parent, UINT caption)
    : CPropertySheet(caption, parent, 0), adapter_(adapter), lineBook_(book) {
    // A line book gives one row per page, and true makes those pages start inactive.
    buildRows(book ? linePages(book) : std::vector<Page*>{}, true);
}

CZelObjPropDlg::~CZelObjPropDlg() {
    // Pairs with the setAttrSheetOpen(true) that buildRows ran during construction.
    CZelTktDialogEngineer::getInstance()->setAttrSheetOpen(false);
    // The toolkit sheet lets go of the pages before the rows delete them.
    if (IsWindow())
        DestroyWindow();
    // The pages are only removed from the sheet here; the unique_ptrs in rows_ delete them when
    // the member is destroyed after this body.
    for (tagZelObjInfo& row : rows_)
        for (tagZelPageInfo& info : row.pages)
            RemovePage(info.page.get());
}

void CZelObjPropDlg::buildRows(const std::vector<Page*>& pages, bool lineBook) {
    // PSH_NOAPPLYNOW drops the Apply button, so pages apply only on OK.
    m_psh.dwFlags |= PSH_NOAPPLYNOW;
    for (Page* page : pages) {
        if (!page)
            continue;
        // A line's pages start inactive; installing the rows sets the one on show.
        if (lineBook)
            page->active = false;
        eAttr::Ai::DialogPageList list;
        // The logical page puts its dialog pages into list; null entries are skipped below.
        page->appendDialogPages(list);
        tagZelObjInfo row;
        row.titleId = page->titleId;
        row.titleDetail = page->titleDetail;
        row.startIndex = page->startIndex;
        row.logicalPage = page;
        for (auto& dialogPage : list) {
            if (!dialogPage)
                continue;
            // PSP_HASHELP gives each dialog page a Help button.
            dialogPage->m_psp.dwFlags |= PSP_HASHELP;
            tagZelPageInfo info;
            info.page = std::move(dialogPage);
            row.pages.push_back(std::move(info));
        }
        if (!row.pages.empty())
            row.rememberedPage = row.pages.front().page.get();
        rows_.push_back(std::move(row));
    }

    // Rows without dialog pages are not shown at all.
    std::erase_if(rows_, [](const tagZelObjInfo& row) { return row.pages.empty(); });
    // Only rows that kept a dialog page count. For example, two logical pages where one makes no
    // dialog pages give one row, and hasRows_ is true.
    hasRows_ = !rows_.empty();
    if (hasRows_) {
        // currentRow_ is still 0 here, so only the first surviving row's pages go into the sheet;
        // the others wait for switchRow.
        setActiveFlags();
        for (tagZelPageInfo& info : rows_[currentRow_].pages)
            AddPage(info.page.get());
    }
    // This is set even when no row was made, so the destructor's false always has a partner.
    CZelTktDialogEngineer::getInstance()->setAttrSheetOpen(true);
}

// For example, a title string T with the detail a.gif gives "T (a.gif)"; an empty detail gives T
// alone.
CString rowTitle(const tagZelObjInfo& row) {
    CString title;
    title.LoadString(row.titleId);
    if (!row.titleDetail.empty())
        title += CString(L" (" + row.titleDetail + L")");
    return title;
}

// --- Replaced elements ---

void CZelObjPropDlg::elementReplaced(Element* el, Element* replacement) {
    // A null el, or a replacement equal to el, changes nothing.
    if (!el || el == replacement)
        return;
    // The list starts from the pages now in the sheet, then gains every row's pages not yet in it,
    // so pages of hidden rows follow too.
    std::vector<CPropertyPage*> pages;
    for (int i = 0; i < GetPageCount(); ++i)
        pages.push_back(GetPage(i));
    for (tagZelObjInfo& row : rows_) {
        // The logical page of el's row tries to rebind first; if it cannot, it is made inactive.
        bool rowOfEl = row.logicalPage && row.logicalPage->getElement() == el;
        if (rowOfEl && !row.logicalPage->rebindElement(replacement))
            row.logicalPage->active = false;  // its commit would write into el
        for (tagZelPageInfo& info : row.pages) {
            if (std::find(pages.begin(), pages.end(), info.page.get()) == pages.end())
                pages.push_back(info.page.get());
            // A page of el's row that cannot say what it edits cannot follow.
            if (rowOfEl && !dynamic_cast<ElementBoundPage*>(info.page.get()))
                leftBehind_.push_back(info.page.get());
        }
    }
    // Each element-bound page of el rebinds. When el was removed (replacement null), that page is
    // also kept out of applying.
    for (CPropertyPage* page : pages) {
        auto* bound = dynamic_cast<ElementBoundPage*>(page);
        if (!bound || bound->boundElement() != el)
            continue;
        bound->rebindElement(replacement);
        if (!replacement)
            leftBehind_.push_back(page);
    }
    // A derived sheet moves its own pointers last.
    onElementReplaced(el, replacement);
}

std::vector<int> CZelObjPropDlg::applyOrder() const {
    // The partition is stable, so the tab order holds within each group. For example, order
    // 0,1,2,3 with only page 2 replacing its element becomes 2,0,1,3.
    std::vector<int> order = CPropertySheet::applyOrder();
    std::stable_partition(order.begin(), order.end(), [this](int i) {
        auto* bound = dynamic_cast<const ElementBoundPage*>(GetPage(i));
        return bound && bound->replacesElement();
    });
    return order;
}

bool CZelObjPropDlg::appliesPage(const CPropertyPage* page) const {
    return std::find(leftBehind_.begin(), leftBehind_.end(), page) == leftBehind_.end();
}

void CZelObjPropDlg::setActiveFlags() {
    // Every row needs a logical page; buildRows keeps only rows made from non-null pages. For
    // example, three rows with currentRow_ 1 give false, true, false.
    for (size_t i = 0; i < rows_.size(); ++i)
        rows_[i].logicalPage->active = static_cast<int>(i) == currentRow_;
}

// --- Initialisation and layout ---

BOOL CZelObjPropDlg::OnInitDialog() {
    // A sheet of other pages (the layer sheet) opens without element rows.
    if (GetPageCount() == 0) {
        // The test counts pages, not rows. A sheet holding only the layer pages gets past it and
        // returns below, after the base initialisation and without a bar.
        EndDialog(IDCANCEL);
        return FALSE;
    }
    BOOL result = CPropertySheet::OnInitDialog();
    if (!hasRows_)
        return result;
    // The bar can be made only now, as a child of the sheet's window; adjustLayout then makes room
    // for it.
    objectBar_.createFor(this);
    adjustLayout();
    const tagZelObjInfo& row = rows_[currentRow_];
    // An out-of-range startIndex leaves the sheet's default page on show.
    if (row.startIndex >= 0 && row.startIndex < static_cast<int>(row.pages.size()))
        SetActivePage(row.pages[row.startIndex].page.get());
    return result;
}

void CZelObjPropDlg::getLargestPageSize(CSize& size) {
    // Every row's pages are measured, not just those on show, so the sheet never needs to grow
    // when the rows switch.
    size = CSize(0, 0);
    CPropertyPage* active = GetActivePage();
    for (const tagZelObjInfo& row : rows_) {
        for (const tagZelPageInfo& info : row.pages) {
            const zel::res::DialogTemplate* t = info.page->dialogTemplate();
            if (!t)
                continue;
            CRect r(0, 0, t->cx, t->cy);
            // When the active page has a window, its dialog units convert the size; otherwise
            // zel::dialogUnitsToPixels does.
            if (active && active->IsWindow())
                active->MapDialogRect(&r);
            else
                r = zel::dialogUnitsToPixels(0, 0, t->cx, t->cy);
            size.cx = std::max<LONG>(size.cx, r.Width());
            size.cy = std::max<LONG>(size.cy, r.Height());
        }
    }
}

void CZelObjPropDlg::adjustLayout() {
    // Without the bar window this rect stays empty and adds no height.
    CRect bar;
    if (objectBar_.IsWindow())
        objectBar_.GetWindowRect(&bar);
    layoutAround(bar);
}

void CZelObjPropDlg::layoutAround(const CRect& bar) {
    CPropertyPage* active = GetActivePage();
    CRect page;
    if (active && active->IsWindow())
        active->GetWindowRect(&page);
    CSize size;
    getLargestPageSize(size);

    // For example, with a largest page of 400x300, an active page of 350x280 and a bar 30 high, dx
    // is 50 and dy is 50. Other children shift by (50, 50), and the tab moves down 30, widens by
    // 50 and grows 20 taller.
    int dx = size.cx - page.Width();
    int dy = size.cy + bar.Height() - page.Height();
    CRect sheet;
    GetWindowRect(&sheet);
    MoveWindow(sheet.left, sheet.top, sheet.Width() + dx, sheet.Height() + dy);

    CWnd* tab = GetTabControl();
    // Everything but the bar and the tabs moves with the bottom right corner
    // (the buttons stay there).
    for (CWnd* child : std::vector<CWnd*>(children())) {
        if (child == &objectBar_ || child == tab)
            continue;
        CRect r;
        child->GetWindowRect(&r);
        ScreenToClient(&r);
        r.OffsetRect(dx, dy);
        child->MoveWindow(&r);
    }
    if (tab) {
        CRect r;
        tab->GetWindowRect(&r);
        ScreenToClient(&r);
        r.OffsetRect(0, bar.Height());
        r.right += dx;
        r.bottom += size.cy - page.Height();
        tab->MoveWindow(&r);
    }
    if (objectBar_.IsWindow()) {
        CRect client;
        GetClientRect(&client);
        CRect r;
        objectBar_.GetWindowRect(&r);
        ScreenToClient(&r);
        // The bar spans the client width. The combo keeps its left margin on the right too: with a
        // client width of 500 and a combo left of 8, the combo is 484 wide.
        objectBar_.MoveWindow(r.left, r.top, client.Width(), r.Height());
        if (CWnd* box = objectBar_.combo()) {
            CRect c;
            box->GetWindowRect(&c);
            objectBar_.ScreenToClient(&c);
            box->MoveWindow(c.left, c.top, client.Width() - 2 * c.left, c.Height());
        }
    }
    // The sheet is re-centred after its size changed.
    CenterWindow();
}

// --- Switching rows ---

tagZelPageInfo* CZelObjPropDlg::findPage(int row, const CPropertyPage* page) {
    // Returns null for an out-of-range row or for a page that is not in that row.
    if (row < 0 || row >= static_cast<int>(rows_.size()))
        return nullptr;
    for (tagZelPageInfo& info : rows_[row].pages)
        if (info.page.get() == page)
            return &info;
    return nullptr;
}

void CZelObjPropDlg::switchRow(int r) {
    // Switching to the row on show, or to an invalid row, does nothing.
    if (r == currentRow_ || r < 0 || r >= static_cast<int>(rows_.size()))
        return;
    // The active page's control values are pulled into the page before it may leave.
    if (CPropertyPage* active = GetActivePage(); active && active->IsWindow())
        active->UpdateData(TRUE);
    // Window updates are locked so the tab changes are drawn once, at the end.
    LockWindowUpdate();
    tagZelObjInfo& old = rows_[currentRow_];
    old.rememberedPage = GetActivePage();
    // The new pages go in before the old ones leave, so the sheet is never without pages during
    // the switch.
    for (tagZelPageInfo& info : rows_[r].pages)
        AddPage(info.page.get());
    // Each old page's states are kept while its window still exists, then the page is removed,
    // last page first.
    for (auto it = old.pages.rbegin(); it != old.pages.rend(); ++it) {
        saveControls(old, *it);
        RemovePage(it->page.get());
    }
    // currentRow_ changes only after the old pages are gone, and the active flags follow it.
    currentRow_ = r;
    setActiveFlags();
    // rememberedPage is the row's first page from buildRows, or the page that was active when the
    // row was left.
    SetActivePage(rows_[r].rememberedPage);
    UnlockWindowUpdate();
}

namespace {

bool isCheckBox(DWORD style) {
    switch (style & BS_TYPEMASK) {
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_3STATE:
    case BS_AUTO3STATE: return true;
    default: return false;
    }
}

bool isRadioButton(DWORD style) {
    DWORD type = style & BS_TYPEMASK;
    return type == BS_RADIOBUTTON || type == BS_AUTORADIOBUTTON;
}

/// Unchecks the other radio buttons of radio's group (from the control with
/// WS_GROUP to the next one): only the checked one was kept, and the page's
/// initialisation may have checked another.
void uncheckRadioGroup(CWnd* page, CWnd* radio) {
    const std::vector<CWnd*>& controls = page->children();
    auto at = std::find(controls.begin(), controls.end(), radio);
    if (at == controls.end())
        return;
    // The walk back stops on a control with WS_GROUP, and the walk forward stops before the next
    // one. For example, with controls A(group), B, C, D(group) and radio C, the range is A to C.
    auto first = at;
    while (first != controls.begin() && !((*first)->GetStyle() & WS_GROUP))
        --first;
    auto last = at + 1;
    while (last != controls.end() && !((*last)->GetStyle() & WS_GROUP))
        ++last;
    for (auto it = first; it != last; ++it)
        if (auto* button = dynamic_cast<CButton*>(*it); button && *it != radio && isRadioButton((*it)->GetStyle()))
            button->SetCheck(BST_UNCHECKED);
}

}  // namespace

void CZelObjPropDlg::saveControls(tagZelObjInfo&, tagZelPageInfo& info) {
    CPropertyPage* page = info.page.get();
    // A page without a window has nothing to read, so its earlier kept states and flag stay as
    // they were.
    if (!page->IsWindow())
        return;
    info.saved.clear();
    for (CWnd* control : page->children()) {
        tagZelCtrlInfo kept;
        kept.id = control->GetDlgCtrlID();
        const CString& cls = control->windowClass();
        // Only edit, button, list box and combo box controls are kept; any other class is skipped.
        if (cls.CompareNoCase(L"edit") == 0) {
            kept.type = tagZelCtrlInfo::kText;
            control->GetWindowText(kept.text);
        } else if (cls.CompareNoCase(L"button") == 0) {
            auto* button = dynamic_cast<CButton*>(control);
            if (!button)
                continue;
            DWORD style = control->GetStyle();
            int check = button->GetCheck();
            // A radio group is restored from its checked button alone.
            if (!isCheckBox(style) && !(isRadioButton(style) && check == BST_CHECKED))
                continue;
            // Check boxes keep their state of 0, 1 or 2; radio buttons reach here only when
            // checked.
            kept.type = tagZelCtrlInfo::kCheck;
            kept.value = check;
        } else if (cls.CompareNoCase(L"listbox") == 0) {
            auto* list = dynamic_cast<CListBox*>(control);
            if (!list)
                continue;
            // A list box still waiting for its list keeps the data it waits to select, in place of
            // an index.
            if (list->waitingData(kept.data)) {
                kept.type = tagZelCtrlInfo::kListWaiting;
            } else {
                kept.type = tagZelCtrlInfo::kListSelection;
                kept.value = list->GetCurSel();
            }
        } else if (cls.CompareNoCase(L"combobox") == 0) {
            auto* combo = dynamic_cast<CComboBox*>(control);
            if (!combo)
                continue;
            bool exactOnly = false;
            // Likewise, a combo waiting for its list keeps the text and whether only an exact
            // match may be chosen.
            if (combo->waitingChoice(kept.text, exactOnly)) {
                kept.type = tagZelCtrlInfo::kComboWaiting;
                kept.value = exactOnly;
            } else {
                kept.type = tagZelCtrlInfo::kComboSelection;
                kept.value = combo->GetCurSel();
                // With no selection, the typed text is kept instead.
                if (kept.value < 0)
                    combo->GetWindowText(kept.text);
            }
        } else {
            continue;
        }
        info.saved.push_back(std::move(kept));
    }
    // The flag lets restoreControls act on this page; it is set even when no control was kept.
    info.state |= tagZelPageInfo::kStatesKept;
}

void CZelObjPropDlg::restoreControls(CPropertyPage* page) {
    // The row comes from the bar's selection, or is 0 without a bar, so only pages of the row
    // shown there are restored.
    int row = objectBar_.IsWindow() ? objectBar_.selectedRow() : 0;
    tagZelPageInfo* info = findPage(row, page);
    if (!info || !(info->state & tagZelPageInfo::kStatesKept) || !page->IsWindow())
        return;
    // Only what differs from the page's fresh state is put back: setting a
    // field to the text it already has still tells the page it changed,
    // and a page told so writes its attribute on OK.
    for (const tagZelCtrlInfo& kept : info->saved) {
        // A kept ID that the page no longer has is skipped.
        CWnd* control = page->GetDlgItem(kept.id);
        if (!control)
            continue;
        switch (kept.type) {
        case tagZelCtrlInfo::kText: {
            CString now;
            control->GetWindowText(now);
            if (now != kept.text)
                control->SetWindowText(kept.text);
            break;
        }
        case tagZelCtrlInfo::kCheck:
            if (auto* button = dynamic_cast<CButton*>(control); button && button->GetCheck() != kept.value) {
                if (isRadioButton(control->GetStyle()))
                    uncheckRadioGroup(page, control);
                button->SetCheck(kept.value);
            }
            break;
        case tagZelCtrlInfo::kListSelection:
            if (auto* list = dynamic_cast<CListBox*>(control); list && list->GetCurSel() != kept.value)
                list->SetCurSel(kept.value);
            break;
        case tagZelCtrlInfo::kListWaiting:
            if (auto* list = dynamic_cast<CListBox*>(control)) {
                DWORD_PTR now = 0;
                // A waiting list is reselected unless it already waits for the same data.
                if (!list->waitingData(now) || now != kept.data)
                    list->selectData(kept.data);
            }
            break;
        case tagZelCtrlInfo::kComboWaiting:
            if (auto* combo = dynamic_cast<CComboBox*>(control)) {
                CString now;
                bool exactOnly = false;
                // The combo is reselected unless it already waits for the same text with the same
                // exactness.
                if (!combo->waitingChoice(now, exactOnly) || now != kept.text || exactOnly != (kept.value != 0))
                    combo->selectMatching(kept.text, kept.value != 0);
            }
            break;
        case tagZelCtrlInfo::kComboSelection:
            if (auto* combo = dynamic_cast<CComboBox*>(control)) {
                if (combo->GetCurSel() != kept.value)
                    combo->SetCurSel(kept.value);
                CString now;
                combo->GetWindowText(now);
                // Typed text is put back only when no entry was selected.
                if (kept.value == -1 && now != kept.text)
                    combo->SetWindowText(kept.text);
            }
            break;
        }
    }
    // The list is cleared so a later call puts nothing back; the kept flag stays set.
    info->saved.clear();
    // Pulls the restored values into the page's data, as switchRow does for a page that leaves.
    page->UpdateData(TRUE);
}
