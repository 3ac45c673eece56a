/*
 * Binds hidden FORM inputs to list rows in four modes, in which a name or a value may be a
 * bean-property name. ParamsQuartetBase owns one RowTag per entry and stores its address as the
 * row's item data, so a row's mode and element survive the trip through the list. load makes the
 * tags, fillList attaches them and takeList reads them back. rememberNewElements, which needs
 * takeList to have run first, gives rows the inputs made for them later. DynFormParams maps each
 * mode onto NAME/VALUE or NAMEPROPERTY/VALUEPROPERTY.
 */
#include "content/DynFormParams.h"

#include "content/HiddenInputs.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/CZelObjListCtrl.h"

namespace Zelopp::eDom {

void ParamsQuartetBase::load() {
    ParamsBase2::load();
    // Tags are rebuilt in entry order, so rowTags_[i] belongs to entries_[i].
    rowTags_.clear();
    for (const ParamType::Quartet& entry : entries_)
        rowTags_.push_back(std::make_unique<RowTag>(RowTag{entry.mode, entry.element}));
}

void ParamsQuartetBase::fillList(CZelObjListCtrl& list) {
    list.DeleteAllItems();
    for (size_t i = 0; i < entries_.size(); ++i) {
        int row = list.addItem(CString(entries_[i].name), CString(entries_[i].value), -1);
        // The size check skips entries that have no tag.
        if (row >= 0 && i < rowTags_.size())
            list.SetItemData(row, reinterpret_cast<DWORD_PTR>(rowTags_[i].get()));
    }
    if (list.GetItemCount() > 0)
        list.SetItemState(0, LVIS_SELECTED | LVIS_FOCUSED, LVIS_SELECTED | LVIS_FOCUSED);
}

void ParamsQuartetBase::takeList(CZelObjListCtrl& list) {
    entries_.clear();
    takenFrom_ = &list;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        const auto* tag = reinterpret_cast<const RowTag*>(list.GetItemData(row));
        // A row without a tag starts as a plain entry with no element.
        ParamType::Quartet entry{list.GetItemText(row, 0), list.GetItemText(row, 1), nullptr, PlainNameValue};
        if (tag) {
            entry.element = tag->element;
            entry.mode = tag->mode;
        }
        entries_.push_back(std::move(entry));
    }
}

void ParamsQuartetBase::rememberNewElements() {
    if (!takenFrom_)
        return;
    // Row i is taken to be entry i, as takeList built them. The loop stops at the shorter of the
    // entries and the rows.
    for (size_t i = 0; i < entries_.size() && static_cast<int>(i) < takenFrom_->GetItemCount(); ++i) {
        const ParamType::Quartet& entry = entries_[i];
        if (!entry.element)
            continue;
        int row = static_cast<int>(i);
        auto* tag = reinterpret_cast<RowTag*>(takenFrom_->GetItemData(row));
        // A tagged row only takes the element. An untagged row gets a new tag owned by rowTags_,
        // whose address the list then holds.
        if (tag) {
            tag->element = entry.element;
            continue;
        }
        rowTags_.push_back(std::make_unique<RowTag>(RowTag{entry.mode, entry.element}));
        takenFrom_->SetItemData(row, reinterpret_cast<DWORD_PTR>(rowTags_.back().get()));
    }
}

// --- DynFormParams ---

void DynFormParams::createNewElements() { HiddenInputs::createFor(targetElement(), entries_); }

void DynFormParams::reorderElements() { HiddenInputs::reorder(targetElement(), entryElements()); }

std::vector<Element*> DynFormParams::collectChildren(Element* parent) { return HiddenInputs::collect(parent); }

Element* DynFormParams::createChild(Element* parent) { return HiddenInputs::create(parent); }

ParamType::Quartet DynFormParams::readEntry(Element* child) {
    std::wstring n = GetAttrValue(child, L"NAME");
    std::wstring v = GetAttrValue(child, L"VALUE");
    std::wstring np = GetAttrValue(child, L"NAMEPROPERTY");
    std::wstring vp = GetAttrValue(child, L"VALUEPROPERTY");
    // Example: NAMEPROPERTY "id" with VALUE "x" gives NameIsProperty, with name "id" and value
    // "x".
    int mode = np.empty() ? (vp.empty() ? PlainNameValue : ValueIsProperty)
                          : (vp.empty() ? NameIsProperty : BothAreProperties);
    bool nameIsProperty = mode == NameIsProperty || mode == BothAreProperties;
    bool valueIsProperty = mode == ValueIsProperty || mode == BothAreProperties;
    return {nameIsProperty ? np : n, valueIsProperty ? vp : v, child, mode};
}

void DynFormParams::writeEntry(Element* child, const ParamType::Quartet& entry) {
    // Where the name and the value go in each mode, and what they replace.
    struct Target {
        const wchar_t* nameAttr;
        const wchar_t* valueAttr;
        std::initializer_list<const wchar_t*> removed;
    };
    // Rows are indexed directly by mode: plain, name property, value property, then both.
    static const Target kTargets[] = {
        {L"NAME", L"VALUE", {L"NAMEPROPERTY", L"VALUEPROPERTY"}},  // plain
        {L"NAMEPROPERTY", L"VALUE", {L"NAME"}},                    // name is a property
        {L"NAME", L"VALUEPROPERTY", {L"VALUE"}},                   // value is a property
        {L"NAMEPROPERTY", L"VALUEPROPERTY", {L"NAME", L"VALUE"}},  // both
    };
    // A mode outside the four is written as plain.
    int mode = entry.mode >= PlainNameValue && entry.mode <= BothAreProperties ? entry.mode : PlainNameValue;
    const Target& t = kTargets[mode];
    // Removing the replaced attributes first means that switching from plain to value-property
    // drops VALUE, so the input does not keep both VALUE and VALUEPROPERTY.
    for (const wchar_t* name : t.removed)
        RemoveAttr(child, name);
    if (mode == PlainNameValue)
        UnsetDynamic(child);
    else
        SetDynamic(child);
    SetOrRemoveAttr(child, t.nameAttr, entry.name);
    SetOrRemoveAttr(child, t.valueAttr, entry.value);
}

int DynFormParams::childKind() { return ElementKind::INPUT; }

bool DynFormParams::canReorder() { return HiddenInputs::canReorder(element_); }

}  // namespace Zelopp::eDom
