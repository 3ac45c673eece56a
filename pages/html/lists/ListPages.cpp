/*
 * Maps a selected list element to the values its dialog pages edit, picks those pages, and writes
 * the edited values back. ListPage::bind finds the list and LI from the range target, reads kind,
 * TYPE, START, VALUE and the dynamic-loop attributes into public fields, and snapshots them. The
 * UL/OL and LI pages change those fields, and commit compares them with the snapshot, writing only
 * what differs and swapping UL for OL or back when the kind changed. DefListPage only locates the
 * DL and its DT or DD and hands them to their own pages, which write on apply.
 */
#include "pages/html/lists/ListPages.h"

#include <cwchar>

#include "pages/dynamic/DynListPage.h"
#include "pages/html/lists/ListTypes.h"
#include "pages/html/lists/ObjPropPageDL.h"
#include "pages/html/lists/ObjPropPageUlOl.h"
#include "pages/html/text/ObjPropPageBigSmall.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/lists.h"

namespace eAttr::Ai {

using namespace ElementKind;
using namespace lists;
namespace eDom = Zelopp::eDom;

namespace {

bool isListKind(int kind) { return kind == UL || kind == OL || kind == DIR || kind == MENU; }

/// The list an LI belongs to: its nearest list-like ancestor, unless an LI
/// comes first (an item nested in an item without a list of its own).
Element* listOfItem(const Element* item) {
    // Walks up the parents. For example, LI > LI > UL gives null at the outer LI, so the inner
    // item is edited without a list.
    for (Element* p = eDom::GetParentElement(item); p; p = eDom::GetParentElement(p)) {
        int kind = p->getElementID();
        if (isListKind(kind))
            return p;
        if (kind == LI)
            return nullptr;
    }
    return nullptr;
}

/// "%d" reads a number at the start of text (after white space, with a sign).
bool startsWithInteger(const CString& text) {
    // Only the count of converted fields matters: " -3x" gives 1 (true), "x3" gives 0 (false), and
    // an empty text gives EOF (false).
    int value = 0;
    return std::swscanf(text.GetString(), L"%d", &value) == 1;
}

// The alternative-content attributes that commitLoop removes when the loop property is cleared.
const wchar_t* const kAltAttributes[] = {L"FONTCOLOR", L"FONTTEXT", L"IMGSRC", L"IMGWIDTH", L"IMGHEIGHT"};

}  // namespace

ListPage::ListPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : DynPvcPage(adapter, pvc) {}

ListPage::~ListPage() = default;

bool ListPage::isJspEnabled() const {
    const JspVersion* jsp = getJspVersion();
    return jsp && jsp->IsJspEnabled();
}

void ListPage::bind(const HTMLRange& range) {
    // The base binds first. A target that is neither a list nor an LI returns below, before any
    // field or snapshot is touched.
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    if (!target)
        return;
    int kind = target->getElementID();
    if (isListKind(kind)) {
        list = target;
        item = nullptr;
    } else if (kind == LI) {
        item = target;
        list = listOfItem(target);
    } else {
        return;
    }
    if (list) {
        int listKind = list->getElementID();
        // DIR and MENU map to kPlainList. START is read only for OL, so a UL starts with an empty
        // startText.
        listType = listKind == UL ? kUnordered : listKind == OL ? kOrdered : kPlainList;
        startText = listKind == OL ? list->getAttribute(L"START") : L"";
        // For a plain list, typeKindOf gives kOtherType whatever TYPE holds.
        listTypeKind = typeKindOf(list->getAttribute(L"TYPE"), listType);
    }
    if (item) {
        valueText = item->getAttribute(L"VALUE");
        // The item's type kind needs the list type, so without a list itemTypeKind is not read.
        if (list)
            itemTypeKind = typeKindOf(item->getAttribute(L"TYPE"), listType);
    }
    if (isJspEnabled() && list) {
        // AltContent is handed the addresses of this page's own fields and the list, so what it
        // loads and saves goes through those fields.
        altContent = std::make_unique<Zelopp::Impl::AltContent>();
        *altContent = {&isImage, &fontColor, &fontText, &imgSrc, &imgWidth, &imgHeight, list};
        loopProperty = list->getAttribute(L"LOOPPROPERTY");
        // Only a list with LOOPPROPERTY is treated as dynamic: its alternative content and
        // VARPREFIX are read. Otherwise the alternative content is cleared.
        if (!loopProperty.IsEmpty()) {
            altContent->load();
            varPrefix = list->getAttribute(L"VARPREFIX");
            useVarPrefix = !varPrefix.IsEmpty();
        } else {
            altContent->clearAll();
        }
        loopVariables.load(list);
    }
    // The snapshot is taken after every read; commitList and commitItem compare against it to tell
    // edits from untouched values.
    readListType_ = listType;
    readListTypeKind_ = listTypeKind;
    readItemTypeKind_ = itemTypeKind;
    readStartText_ = startText;
    readValueText_ = valueText;
}

void ListPage::appendDialogPages(DialogPageList& pages) {
    // With no pvc_, every element counts as undefined, so no pages are added at all.
    auto defined = [&](const Element* el) { return pvc_ && pvc_->isTagDefined(el); };
    titleId = IDS_TITLE_LIST;
    if (list && defined(list)) {
        switch (list->getElementID()) {
        case DIR:
            titleId = IDS_TITLE_DIR;
            pages.push_back(std::make_unique<CZelObjPropPageSimpleTag>(IDD_OBJPROP_DIR, list));
            break;
        case MENU:
            titleId = IDS_TITLE_MENU;
            pages.push_back(std::make_unique<CZelObjPropPageSimpleTag>(IDD_OBJPROP_MENU, list));
            break;
        default:
            pages.push_back(std::make_unique<CZelObjPropPageUlOl>(*this));
            if (isJspEnabled())
                pages.push_back(std::make_unique<Zelopp::CDynListPage>(*this));
            break;
        }
    }
    // startIndex picks the page the dialog opens on. For example, a JSP-enabled UL with an LI gets
    // UlOl, DynList and Li pages, so startIndex is 2.
    startIndex = 0;
    if (item && defined(item)) {
        // An LI of a DIR or MENU gets the plain tag page. Any other LI, including one whose list
        // is undefined or missing, gets the TYPE/VALUE page.
        if (titleId == IDS_TITLE_MENU || titleId == IDS_TITLE_DIR)
            pages.push_back(std::make_unique<CZelObjPropPageSimpleTag>(IDD_OBJPROP_LI_SIMPLE, item));
        else
            pages.push_back(std::make_unique<CZelObjPropPageLi>(*this));
        startIndex = static_cast<int>(pages.size()) - 1;
    }
}

bool ListPage::commit() {
    // An inactive page writes nothing.
    if (!active)
        return false;
    bool changed = false;
    if (list) {
        int kind = list->getElementID();
        // DIR and MENU (and their items) have nothing the pages write.
        if (kind != UL && kind != OL)
            return false;
        changed |= commitList();
    }
    // An LI with no list still commits its own values here.
    if (item)
        changed |= commitItem();
    return changed;
}

bool ListPage::commitList() {
    bool changed = false;
    // A kind switch counts as a change to TYPE and START as well, so both are rewritten in the new
    // kind's terms.
    bool typeChanged = listType != readListType_;
    int kind = list->getElementID();
    // Only UL<->OL swaps a tag; a plain list never gets here because commit has already returned.
    if ((listType == kUnordered && kind == OL) || (listType == kOrdered && kind == UL)) {
        int to = listType == kUnordered ? UL : OL;
        Document* doc = list->getOwnerDocument();
        CZelCoreAdapterIF* a = getAdapter();
        // A failed change leaves the list as it was; the other writes go to it.
        if (Element* fresh = DomUtBase(doc).replaceTag(kind, to, list, false, true)) {
            // The replacement is checked with the CSS data manager when an adapter exists, and all
            // later writes target the new element.
            DomUtil(doc, a ? a->getCssDataManager() : nullptr).listCheck(fresh, to);
            list = fresh;
            changed = true;
        }
    }
    if (pvc_ && (typeChanged || listTypeKind != readListTypeKind_))
        changed |= pvc_->setOrRemoveAttr(list, L"TYPE", typeTextOf(listTypeKind, listType));
    if (typeChanged || startText != readStartText_) {
        // START is dropped for UL. For OL it is written only where the PVC defines it (or there is
        // no PVC): "-2" or "3 items" is written as typed, while "abc" or empty removes it.
        if (listType == kUnordered) {
            changed |= eDom::RemoveAttr(list, L"START");
        } else if (!pvc_ || pvc_->isAttrDefined(list, L"START")) {
            if (!startsWithInteger(startText))
                changed |= eDom::RemoveAttr(list, L"START");
            else
                changed |= eDom::SetAttrValue(list, L"START", startText.str());
        }
    }
    if (isJspEnabled() && altContent)
        changed |= commitLoop();
    return changed;
}

bool ListPage::commitLoop() {
    bool changed = false;
    // list may have been replaced in commitList, so AltContent is pointed at the current element
    // before it saves.
    altContent->element = list;
    if (!loopProperty.IsEmpty()) {
        changed |= eDom::SetDynamic(list);
        changed |= eDom::SetAttrValue(list, L"LOOPPROPERTY", loopProperty.str());
        altContent->save();
        // With the prefix option off, VARPREFIX is removed even when varPrefix still holds text.
        changed |= useVarPrefix ? eDom::SetOrRemoveAttr(list, L"VARPREFIX", varPrefix.str())
                                : eDom::RemoveAttr(list, L"VARPREFIX");
    } else {
        changed |= eDom::UnsetDynamic(list);
        changed |= eDom::RemoveAttr(list, L"DYNAMICELEMENT");
        changed |= eDom::RemoveAttr(list, L"LOOPPROPERTY");
        for (const wchar_t* name : kAltAttributes)
            changed |= eDom::RemoveAttr(list, name);
        changed |= eDom::RemoveAttr(list, L"VARPREFIX");
    }
    // The loop variables are saved in both branches.
    changed |= loopVariables.save(list);
    return changed;
}

bool ListPage::commitItem() {
    bool changed = false;
    bool typeChanged = listType != readListType_;
    if (pvc_ && (typeChanged || itemTypeKind != readItemTypeKind_))
        changed |= pvc_->setOrRemoveAttr(item, L"TYPE", typeTextOf(itemTypeKind, listType));
    if (typeChanged || valueText != readValueText_) {
        if (listType != kOrdered) {
            changed |= eDom::RemoveAttr(item, L"VALUE");
        } else if (!pvc_ || pvc_->isAttrDefined(item, L"VALUE")) {
            // VALUE takes positive numbers only, unlike START.
            if (std::wcstol(valueText.GetString(), nullptr, 10) <= 0)
                changed |= eDom::RemoveAttr(item, L"VALUE");
            else
                changed |= eDom::SetAttrValue(item, L"VALUE", valueText.str());
        }
    }
    return changed;
}

void DefListPage::bind(const HTMLRange& range) {
    Element* target = range.getTargetElement();
    // A null target takes the last branch and unbinds all three pointers.
    int kind = target ? target->getElementID() : -1;
    if (kind == DL) {
        element_ = dl = target;
        item = nullptr;
    } else if (kind == DT || kind == DD) {
        element_ = item = target;
        dl = eDom::FindAncestorByIds(item, {DL}, true);
    } else {
        element_ = dl = item = nullptr;
    }
}

void DefListPage::appendDialogPages(DialogPageList& pages) {
    // Pages are offered only with a PVC that defines all of DL, DT and DD.
    if (!element_ || !pvc_)
        return;
    if (!pvc_->isTagDefined(DL) || !pvc_->isTagDefined(DT) || !pvc_->isTagDefined(DD))
        return;
    titleId = IDS_TITLE_DEFLIST;
    startIndex = 0;
    if (dl)
        pages.push_back(std::make_unique<CZelObjPropPageDL>(dl));
    if (item) {
        UINT templateId = item->getElementID() == DT ? IDD_OBJPROP_DT : IDD_OBJPROP_DD;
        pages.push_back(std::make_unique<CZelObjPropPageSimpleTag>(templateId, item));
        // The item page follows the DL page when there is one, so it sits at index 1.
        startIndex = dl ? 1 : 0;
    }
}

}  // namespace eAttr::Ai
