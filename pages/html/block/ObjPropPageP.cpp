/*
 * Edits a block's element kind (paragraph, heading, address, quotation or preformatted) and its
 * ALIGN. initPage lists only the kinds the document type defines, each storing its kind as item
 * data, and fills the alignment list. Selections set bits in changes_. The alignment list is
 * enabled only when alignAllowed finds that the selected kind carries ALIGN, which it checks on a
 * scratch element. OnApply first asks the host to change the kind, which can replace element_ and
 * fire replaced_, and then writes ALIGN to whichever element now stands.
 */
#include "pages/html/block/ObjPropPageP.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "resources/ids/block.h"
#include "resources/ids/images.h"
#include "toolkit/CListBox.h"

using namespace ElementKind;

namespace {

// Pairs a kind with the label shown for it in the list.
struct KindEntry {
    int kind;
    UINT label;
};
// clang-format off
constexpr KindEntry kKinds[] = {
    {P, IDS_KIND_P},   {H1, IDS_KIND_H1}, {H2, IDS_KIND_H2}, {H3, IDS_KIND_H3}, {H4, IDS_KIND_H4},
    {H5, IDS_KIND_H5}, {H6, IDS_KIND_H6}, {ADDRESS, IDS_KIND_ADDRESS}, {BLOCKQUOTE, IDS_KIND_BLOCKQUOTE},
    {PRE, IDS_KIND_PRE},
};
// Has the same kinds in the same order as kKinds, and is what kinds() exposes.
constexpr int kKindList[] = {P, H1, H2, H3, H4, H5, H6, ADDRESS, BLOCKQUOTE, PRE};
// The alignment entries, by the index alignIndex gives.
constexpr UINT kAlignLabels[] = {IDS_HALIGN_NONE, IDS_HALIGN_LEFT, IDS_HALIGN_CENTER, IDS_HALIGN_RIGHT};
constexpr const wchar_t* kAlignValues[] = {L"", L"left", L"center", L"right"};
// clang-format on

CString loadString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}

}  // namespace

CZelObjPropPageP::CZelObjPropPageP(Element* el, std::function<void(Element*)> replaced)
    : CZelElementPropPage(IDD_OBJPROP_P, el), replaced_(std::move(replaced)) {}

// count receives the number of entries (10 here).
const int* CZelObjPropPageP::kinds(size_t& count) {
    count = std::size(kKindList);
    return kKindList;
}

const MessageMap* CZelObjPropPageP::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {LBN_SELCHANGE, IDC_P_KIND, &CZelObjPropPageP::OnSelectKind},
        {LBN_SELCHANGE, IDC_P_ALIGN, &CZelObjPropPageP::OnSelectAlign},
    });
    return &map;
}

BOOL CZelObjPropPageP::initPage() {
    CZelPropPage::initPage();
    int current = element_ ? element_->getElementID() : 0;
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_P_KIND))) {
        for (const KindEntry& k : kKinds) {
            // A kind the document type lacks cannot be chosen.
            if (!isTagDefined(k.kind))
                continue;
            // The item data holds the kind because skipped kinds shift positions, so a position
            // alone would not identify it.
            int at = list->AddString(loadString(k.label));
            list->SetItemData(at, static_cast<DWORD_PTR>(k.kind));
            // If the current kind is not offered, nothing is selected, and selectedKind then falls
            // back to the element's own kind.
            if (k.kind == current)
                list->SetCurSel(at);
        }
    }
    if (auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_P_ALIGN))) {
        for (UINT label : kAlignLabels)
            list->AddString(loadString(label));
        int index = zel::sheet::alignIndex(element_, 1);
        // A negative alignIndex result shows "none".
        list->SetCurSel(index < 0 ? 0 : index);
    }
    enableAlign();
    enableCommonButtons();
    bindStyleIndicator(alignStyle_, IDC_P_STYLE_ALIGN, L"ALIGN", element_);
    initialised_ = true;
    return TRUE;
}

// With no selection this returns the element's kind, or 0 when there is no element.
int CZelObjPropPageP::selectedKind() const {
    auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_P_KIND));
    int at = list ? list->GetCurSel() : -1;
    if (at < 0)
        return element_ ? element_->getElementID() : 0;
    return static_cast<int>(list->GetItemData(at));
}

// Both checks must pass: the scratch element must carry ALIGN and the document type must define
// ALIGN for the kind. Kind 0 or below, or no DOM utility, gives false.
bool CZelObjPropPageP::alignAllowed(int kind) const {
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (!util || kind <= 0)
        return false;
    // The content model answers for an element, so ask a scratch one.
    Element* probe = util->createElementbyId(kind);
    if (!probe)
        return false;
    bool carries = DomUtBaseCore::isAttributeDefined(probe, L"ALIGN");
    // The scratch element is deleted before returning, so the check leaves the document untouched.
    util->deleteNodes(probe);
    return carries && isAttrDefined(kind, L"ALIGN");
}

void CZelObjPropPageP::enableAlign() { enableControl(IDC_P_ALIGN, alignAllowed(selectedKind())); }

void CZelObjPropPageP::OnSelectKind() {
    if (!initialised_)
        return;
    // Bits accumulate across selections until OnApply clears them.
    changes_ |= kKindChanged;
    SetModified();
    enableAlign();
}

void CZelObjPropPageP::OnSelectAlign() {
    if (!initialised_)
        return;
    changes_ |= kAlignChanged;
    SetModified();
}

BOOL CZelObjPropPageP::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    bool kindChanged = false;
    // The kind bit is cleared before the attempt, so a refused or failed change is not retried on
    // the next apply.
    if (changes_ & kKindChanged) {
        changes_ &= ~kKindChanged;
        int kind = selectedKind();
        CZelAdapterDocIF* host = getAdapterDoc(adapter());
        // Nothing happens when the kind is unchanged, the tag is undefined or no host document is
        // available.
        if (kind != element_->getElementID() && isTagDefined(kind) && host) {
            if (Element* changed = host->changeElementKind(element_, kind, 0)) {
                // The host returned a new element; ALIGN and later applies must target it.
                element_ = changed;
                kindChanged = true;
                if (replaced_)
                    replaced_(changed);
            }
        }
    }
    // After a kind change ALIGN is written again even if the list was not touched, because the new
    // element must get the alignment the list shows.
    if ((changes_ & kAlignChanged) || kindChanged) {
        // The align bit is cleared only when ALIGN was written. Where the kind cannot carry ALIGN,
        // the attribute is removed and the bit stays set.
        if (alignAllowed(element_->getElementID())) {
            changes_ &= ~kAlignChanged;
            auto* list = dynamic_cast<CListBox*>(GetDlgItem(IDC_P_ALIGN));
            int index = list ? list->GetCurSel() : 0;
            if (index <= 0 || index >= static_cast<int>(std::size(kAlignValues)))
                removeAttr(L"ALIGN");
            else
                setAttr(L"ALIGN", kAlignValues[index]);
        } else {
            removeAttr(L"ALIGN");
        }
    }
    return CZelPropPage::OnApply();
}
