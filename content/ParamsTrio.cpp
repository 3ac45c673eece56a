/*
 * Name/value lists whose entries are child elements carrying NAME and VALUE attributes. fillList
 * shows each entry as a row whose item data is its child, and takeList rebuilds the entries from
 * the rows top to bottom and remembers the list. readEntry and writeEntry convert between a child
 * and its entry. Params lists the PARAMs its element owns. PluginParams works on the JSP params
 * container, which it adds as the plugin's first child when asked for a target and none exists.
 */
#include "content/ParamsTrio.h"

#include "content/ChildElements.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/CZelObjListCtrl.h"

namespace Zelopp::eDom {

void ParamsTrioBase2::fillList(CZelObjListCtrl& list) {
    list.DeleteAllItems();
    for (const ParamType::TrioE& entry : entries_) {
        int row = list.addItem(CString(entry.name), CString(entry.value), -1);
        // A row that could not be added is skipped, so it gets no item data.
        if (row >= 0)
            list.SetItemData(row, reinterpret_cast<DWORD_PTR>(entry.element));
    }
    if (list.GetItemCount() > 0)
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ParamsTrioBase2::takeList(CZelObjListCtrl& list) {
    entries_.clear();
    takenFrom_ = &list;
    // Rows are read in display order, so the list order becomes the entry order, and each row's
    // item data returns the child that fillList stored.
    for (int row = 0; row < list.GetItemCount(); ++row)
        entries_.push_back({list.GetItemText(row, 0), list.GetItemText(row, 1),
                            reinterpret_cast<Element*>(list.GetItemData(row))});
}

ParamType::TrioE ParamsTrioBase2::readEntry(Element* child) {
    return {GetAttrValue(child, L"NAME"), GetAttrValue(child, L"VALUE"), child};
}

void ParamsTrioBase2::writeEntry(Element* child, const ParamType::TrioE& entry) {
    SetOrRemoveAttr(child, L"NAME", entry.name);
    SetOrRemoveAttr(child, L"VALUE", entry.value);
}

// --- PARAM children ---

namespace {
/// Elements whose PARAM children are their own list.
constexpr std::initializer_list<int> kParamOwners = {ElementKind::APPLET, ElementKind::OBJECT, ElementKind::SERVLET,
                                                     ElementKind::BEAN};
}  // namespace

std::vector<Element*> Params::collectChildren(Element* parent) {
    return OwnDescendants(parent, ElementKind::PARAM, kParamOwners);
}

int Params::childKind() { return ElementKind::PARAM; }

bool Params::canReorder() {
    // Without an element, or with content the document type does not allow, the order is left as
    // it is.
    if (!element_ || element_->hasUnexpectedChild())
        return false;
    // A PARAM wrapped in other markup, or standing apart from the others
    // (in a branch of a script block), would be moved out of its place.
    return StandInOneRun(element_, collectChildren(element_));
}

// --- JSP plugin parameters ---

void PluginParams::save() {
    // Returning here keeps save from asking targetElement for a container that would stay empty.
    if (!sourceElement() && entries_.empty())
        return;
    ParamsTrioBase2::save();
}

Element* PluginParams::sourceElement() {
    std::vector<Element*> containers = DirectChildren(element_, ElementKind::JSP_PARAMS);
    return containers.empty() ? nullptr : containers.front();
}

Element* PluginParams::targetElement() {
    if (Element* container = sourceElement())
        return container;
    if (!element_)
        return nullptr;
    Element* container = CreateElement(element_->getOwnerDocument(), ElementKind::JSP_PARAMS);
    // A container that cannot be inserted is destroyed, so no detached element is left behind; a
    // failed CreateElement also ends in null.
    if (container && !AddElementAsFirstChild(element_, container)) {
        DestroyElement(container);
        return nullptr;
    }
    return container;
}

std::vector<Element*> PluginParams::collectChildren(Element* parent) {
    return OwnDescendants(parent, ElementKind::JSP_PARAM, {ElementKind::JSP_PLUGIN});
}

int PluginParams::childKind() { return ElementKind::JSP_PARAM; }

bool PluginParams::canReorder() {
    Element* container = sourceElement();
    // Without a container there are no children yet, so any list order can be saved.
    return !container || (!container->hasUnexpectedChild() && StandInOneRun(container, collectChildren(container)));
}

}  // namespace Zelopp::eDom
