/*
 * Edits the anchor's own label and lists the labels of the whole page, each list item carrying its
 * element pointer. initPage reads NAME and ID as the loaded values and fills the list lazily from
 * a per-version cache. The selection drives the jump and delete buttons. Jump moves the source
 * cursor at once, while delete only marks anchors; OnApply then strips their NAME and ID together
 * with any rename of this anchor. OnApply acts whenever modified_ is set, whichever address page
 * is active.
 */
#include "pages/html/links/ObjPropPageA5.h"

#include <cstdint>
#include <utility>
#include <vector>

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "pages/html/links/LinkPage.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/DocumentVersion.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"
#include "platform/services/links/LinkElements.h"
#include "platform/services/links/LinkOptions.h"
#include "platform/services/links/LinkServices.h"
#include "resources/ids/framework-pages.h"
#include "resources/ids/links.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace {

/// The view updates the host makes after its source cursor moved.
constexpr unsigned kUpdateSourceView = 4;
constexpr unsigned kUpdateDesignView = 8;

// Empty text and a lone "#" are never taken as an anchor's label.
bool isUsableLabel(const std::wstring& text) { return !text.empty() && text != L"#"; }

/// A rollover link: taking its label away would break the script that
/// swaps its picture.
bool isRolloverLink(const Element* el) { return el->isRollOver() || RollOverUtility::isRolloverSource(el); }

}  // namespace

CZelObjPropPageA5::CZelObjPropPageA5(eAttr::Ai::LinkPage* link) : CZelPropPage(IDD_LINK_NAME), link_(link) {}

void CZelObjPropPageA5::DoDataExchange(CDataExchange* pDX) { DDX_Text(pDX, IDC_LINK_NAME, label_); }

const MessageMap* CZelObjPropPageA5::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LINK_NAME, &CZelObjPropPageA5::OnLabelChange},
        {LBN_SELCHANGE, IDC_LINK_NAME_LIST, &CZelObjPropPageA5::OnSelChange},
        {LBN_DBLCLK, IDC_LINK_NAME_LIST, &CZelObjPropPageA5::OnJump},
        {BN_CLICKED, IDC_LINK_JUMP, &CZelObjPropPageA5::OnJump},
        {BN_CLICKED, IDC_LINK_DELETE, &CZelObjPropPageA5::OnDelete},
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelObjPropPageA5::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelObjPropPageA5::OnElementDialog},
    });
    return &map;
}

// list_ is subclassed before fillList adds its pending items. updateButtons runs while the list is
// still unread, so it relies on selfListed_.
BOOL CZelObjPropPageA5::initPage() {
    labelEdit_.SubclassDlgItem(IDC_LINK_NAME, this);
    list_.SubclassDlgItem(IDC_LINK_NAME_LIST, this);
    Element* el = link_->getElement();
    loadedName_ = Zelopp::eDom::GetAttrValue(el, L"NAME");
    loadedId_ = Zelopp::eDom::GetAttrValue(el, L"ID");
    label_ = loadedName_;
    fillList();
    CZelPropPage::initPage();
    if (CZelObjPropDlg* sheet = getSheet()) {
        for (int id : {IDC_LINK_NAME, IDC_LINK_NAME_LIST, IDC_LINK_JUMP, IDC_LINK_DELETE})
            sheet->enableIfDefined(GetDlgItem(id), el, L"NAME");
        sheet->enableCommonButtons(this, el);
    }
    updateButtons();
    initialised_ = true;
    return TRUE;
}

namespace {

// The labels of the page (named anchors, and with the option the IDs of
// other elements) with their elements, kept for one version of one page:
// a page of many links is read once, not at every opening of this tab.
struct KeptLabels {
    std::uint64_t version = 0;
    bool idsAsLabels = false;
    std::vector<std::pair<std::wstring, Element*>> labels;
};

// The static cache is reused only for the same nonzero version and the same option; a change of
// option or a version of 0 rereads. Each anchor gives at most one label, NAME before ID. With the
// option, each non-A element with a non-empty ID adds its ID. Example: <a name="top" id="t"> lists
// "top" only, <a name="#" id="t"> lists "t", and <div id="x"> is listed only with idsAsLabels.
const std::vector<std::pair<std::wstring, Element*>>& labelsOf(DomUtBase* util, bool idsAsLabels) {
    static KeptLabels kept;
    std::uint64_t version = documentVersion(util->getDocument());
    if (version != 0 && kept.version == version && kept.idsAsLabels == idsAsLabels)
        return kept.labels;
    std::vector<std::pair<std::wstring, Element*>> labels;
    std::vector<Element*> anchors;
    util->getElementByTagId(anchors, ElementKind::A, false, nullptr);
    for (Element* a : anchors) {
        std::wstring name = a->getAttribute(L"NAME");
        if (isUsableLabel(name)) {
            labels.emplace_back(std::move(name), a);
            continue;
        }
        std::wstring id = a->getAttribute(L"ID");
        if (isUsableLabel(id))
            labels.emplace_back(std::move(id), a);
    }
    if (idsAsLabels) {
        std::vector<Element*> withId;
        util->getElementByAttributrName(withId, L"ID", nullptr);
        for (Element* e : withId)
            if (e->getElementID() != ElementKind::A)
                if (std::wstring id = e->getAttribute(L"ID"); !id.empty())
                    labels.emplace_back(std::move(id), e);
    }
    kept = {version, idsAsLabels, std::move(labels)};
    return kept.labels;
}

}  // namespace

// Without a DomUtBase the list stays empty and selfListed_ stays false.
void CZelObjPropPageA5::fillList() {
    list_.ResetContent();
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (!util)
        return;
    Element* self = link_->getElement();
    bool idsAsLabels = COptionEngineer::flag(OptionKey::kIdsAsLabels, false);
    // The page's labels are read when the list is first looked at, from the
    // page as it is then. util belongs to the host adapter, which outlives
    // the dialog.
    bool sorted = (list_.GetStyle() & LBS_SORT) != 0;
    list_.addItems(zel::ItemList::pending([util, idsAsLabels, sorted] {
        zel::ItemList list;
        for (const auto& [text, el] : labelsOf(util, idsAsLabels)) {
            int index = list.add(CString(text), sorted);
            list.edit(index).data = reinterpret_cast<DWORD_PTR>(el);
        }
        return list;
    }));
    // The selection is requested while the items are still pending. selfListed_ is worked out from
    // the element alone so that selectedElement can answer without reading the list.
    list_.selectData(reinterpret_cast<DWORD_PTR>(self));
    selfListed_ = isListed(self, idsAsLabels);
}

// Applies labelsOf's rules to one element. An anchor is listed when NAME or ID is a usable label;
// any other element only with the option and a non-empty ID.
bool CZelObjPropPageA5::isListed(const Element* el, bool idsAsLabels) {
    if (!el)
        return false;
    if (el->getElementID() == ElementKind::A)
        return isUsableLabel(el->getAttribute(L"NAME")) || isUsableLabel(el->getAttribute(L"ID"));
    return idsAsLabels && !el->getAttribute(L"ID").empty();
}

Element* CZelObjPropPageA5::selectedElement() const {
    // While the list is unread its selection is the link itself, if listed.
    if (list_.items().isPending())
        return selfListed_ ? link_->getElement() : nullptr;
    // Item data holds the Element pointer stored by fillList; no selection gives null.
    int index = list_.GetCurSel();
    return index < 0 ? nullptr : static_cast<Element*>(list_.GetItemDataPtr(index));
}

// Example: the link itself selected enables Jump only; another anchor enables both buttons; a
// non-anchor found by its ID enables only Jump.
void CZelObjPropPageA5::updateButtons() {
    // Without the document-type check the jump and delete stay off.
    if (!link_->getPvcFlag()) {
        for (int id : {IDC_LINK_JUMP, IDC_LINK_DELETE})
            if (CWnd* button = GetDlgItem(id))
                button->EnableWindow(FALSE);
        return;
    }
    Element* selected = selectedElement();
    if (CWnd* jump = GetDlgItem(IDC_LINK_JUMP))
        jump->EnableWindow(selected != nullptr);
    bool otherAnchor =
        selected && selected->getElementID() == ElementKind::A && selected != link_->getElement();
    if (CWnd* del = GetDlgItem(IDC_LINK_DELETE))
        del->EnableWindow(otherAnchor);
}

BOOL CZelObjPropPageA5::OnSetActive() {
    showing_ = true;
    BOOL shown = CZelPropPage::OnSetActive();
    showing_ = false;
    return shown;
}

void CZelObjPropPageA5::OnLabelChange() {
    if (initialised_ && !showing_)
        modified_ = true;
}

void CZelObjPropPageA5::OnSelChange() {
    if (initialised_)
        updateButtons();
}

// The cursor moves in the target's own document. The two posted commands then ask for the source
// and design view updates, and the sheet window, this page's parent, is passed to takeSheetWindow.
void CZelObjPropPageA5::OnJump() {
    Element* target = selectedElement();
    if (!initialised_ || !target || !link_->getPvcFlag())
        return;
    if (Document* doc = target->getOwnerDocument())
        doc->setSourceCursor(target, 0);
    CZelCoreAdapterIF* adapter = link_->getAdapter();
    if (!adapter)
        return;
    adapter->postCommand(0, kUpdateSourceView, 0);
    adapter->postCommand(0, kUpdateDesignView, 0);
    if (CZelLinkServicesIF* services = getLinkServices(adapter))
        services->takeSheetWindow(GetParent());
}

// This only marks the anchor, which stays in the document until OnApply. A pending list selects
// only the link itself, which is refused here, so DeleteString is reached only with a read list
// and a current selection.
void CZelObjPropPageA5::OnDelete() {
    Element* target = selectedElement();
    if (!initialised_ || !target || target->getElementID() != ElementKind::A || target == link_->getElement())
        return;
    deletions_.push_back(target);
    list_.DeleteString(static_cast<UINT>(list_.GetCurSel()));
    list_.SetCurSel(-1);
    modified_ = true;
    updateButtons();
}

void CZelObjPropPageA5::OnAdvanced() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 0) == IDOK)
        modified_ = true;
}

void CZelObjPropPageA5::OnElementDialog() {
    if (initialised_ && zel::sheet::runElementButton(link_->getElement(), link_->getAdapter(), this, 1) == IDOK)
        modified_ = true;
}

// The gate is modified_, not the active address page, so label changes are written whichever
// address tab was open.
BOOL CZelObjPropPageA5::OnApply() {
    Element* el = link_->getElement();
    CZelObjPropDlg* sheet = getSheet();
    if (!modified_ || !el || !sheet)
        return CZelPropPage::OnApply();
    if (!UpdateData(TRUE))
        return FALSE;
    // Example: NAME "a" with ID "a" renamed to "b" writes both; NAME "a" with ID "x" writes NAME
    // only; with no ID, ID "b" is added.
    if (label_.str() != loadedName_) {
        sheet->writeAttr(el, L"NAME", label_.str());
        // NAME and ID stay in step when they were, or when there was no ID.
        if (loadedName_ == loadedId_ || loadedId_.empty())
            sheet->writeAttr(el, L"ID", label_.str());
    }

    bool skippedRollover = false;
    DomUtBase* util = sheet->getDomUtBase();
    // Each marked element is checked again, and a non-anchor or the link itself is passed over.
    // Rollover anchors keep their labels and bring one notice after the loop. An anchor left with
    // no attributes goes to deleteOnlySpecifiedNode, but only when a DomUtBase exists.
    for (Element* other : deletions_) {
        if (other->getElementID() != ElementKind::A || other == el)
            continue;
        if (isRolloverLink(other)) {
            skippedRollover = true;
            continue;
        }
        other->removeAttribute(L"NAME");
        other->removeAttribute(L"ID");
        if (!DomUtBaseCore::hasAttributes(other) && util)
            util->deleteOnlySpecifiedNode(other, false);
    }
    deletions_.clear();
    if (skippedRollover)
        zel::afxMessageBox(IDS_LINK_ROLLOVER_KEPT, MB_OK | MB_ICONINFORMATION, 0);
    // The values are reread from the element, so the next comparison starts from what it now
    // holds.
    loadedName_ = Zelopp::eDom::GetAttrValue(el, L"NAME");
    loadedId_ = Zelopp::eDom::GetAttrValue(el, L"ID");
    modified_ = false;
    return CZelPropPage::OnApply();
}
