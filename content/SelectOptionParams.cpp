#include "content/SelectOptionParams.h"

#include <cwchar>
#include <set>

#include "platform/dom/DOMImpl.h"
#include "platform/dom/ElementKind.h"

namespace Zelopp::eDom {

namespace {
Element* asElement(Node* n) { return n && n->getNodeType() == Node::ELEMENT_NODE ? static_cast<Element*>(n) : nullptr; }

std::vector<Node*> significantChildren(const Node* parent) {
    std::vector<Node*> out;
    for (Node* n = parent->getFirstChild(); n; n = n->getNextSibling())
        if (!IsLayoutOnly(n))
            out.push_back(n);
    return out;
}
}  // namespace

// --- Loading ---

void SelectOptionParams::load() {
    entries_.clear();
    foundOptions_.clear();
    groups_.clear();
    reorderable_ = true;
    if (element_)
        walk(element_, nullptr, 0);
}

int SelectOptionParams::walk(Element* n, Element* group, int number) {
    if (n->hasUnexpectedChild())
        reorderable_ = false;
    int found = 0;
    for (Node* node = n->getFirstChild(); node; node = node->getNextSibling()) {
        Element* c = asElement(node);
        if (!c)
            continue;
        switch (c->getElementID()) {
        case ElementKind::OPTION:
            addOption(c, group, group ? number : 0);
            ++found;
            break;
        case ElementKind::OPTGROUP:
            if (!group) {
                ++number;
                groups_.emplace(number, c);
                found += walk(c, c, number);
            } else {
                found += walk(c, group, number);
            }
            break;
        case ElementKind::SELECT:
            break;  // a SELECT of its own
        default:
            found += walk(c, group, number);
            break;
        }
    }
    return found;
}

void SelectOptionParams::addOption(Element* option, Element* group, int number) {
    foundOptions_.push_back(option);
    ParamType::Sextet entry = readEntry(option);
    entry.group = number;
    entry.groupLabel = group ? GetAttrValue(group, L"LABEL") : std::wstring();
    entries_.push_back(std::move(entry));
}

ParamType::Sextet SelectOptionParams::readEntry(Element* option) {
    ParamType::Sextet entry;
    entry.text = DOMStringType::compact(option->getTextSource());
    entry.value = GetAttrValue(option, L"VALUE");
    entry.selected = option->getAttributeNode(L"SELECTED") != nullptr;
    entry.element = option;
    return entry;
}

// --- The list ---

void SelectOptionParams::fillList(CZelObjListCtrl& list) {
    list.DeleteAllItems();
    int lastSelected = -1;
    for (const ParamType::Sextet& entry : entries_) {
        int row = list.InsertItem(LVIF_TEXT | LVIF_PARAM, list.GetItemCount(), CString(entry.text), 0, 0, 0,
                                  reinterpret_cast<LPARAM>(entry.element));
        if (row < 0)
            continue;
        list.SetItemText(row, 1, CString(entry.value));
        if (entry.group > 0) {
            CString number;
            number.Format(L"%d", entry.group);
            list.SetItemText(row, 2, number);
            list.SetItemText(row, 3, CString(entry.groupLabel));
        }
        if (entry.selected) {
            list.SetItemState(row, LVIS_SELECTED, LVIS_SELECTED);
            lastSelected = row;
        }
    }
    if (list.GetItemCount() == 0)
        return;
    int focus = lastSelected >= 0 ? lastSelected : 0;
    list.SetItemState(focus, LVIS_FOCUSED, LVIS_FOCUSED);
    list.EnsureVisible(focus, FALSE);
}

void SelectOptionParams::takeList(CZelObjListCtrl& list) {
    entries_.clear();
    takenFrom_ = &list;
    for (int row = 0; row < list.GetItemCount(); ++row) {
        ParamType::Sextet entry;
        entry.text = list.GetItemText(row, 0).str();
        entry.value = list.GetItemText(row, 1).str();
        entry.group = static_cast<int>(std::wcstol(list.GetItemText(row, 2), nullptr, 10));
        entry.groupLabel = list.GetItemText(row, 3).str();
        entry.selected = (list.GetItemState(row, LVIS_SELECTED) & LVIS_SELECTED) != 0;
        entry.element = reinterpret_cast<Element*>(list.GetItemData(row));
        entries_.push_back(std::move(entry));
    }
}

// --- Saving ---

void SelectOptionParams::save() {
    ParamsBase2::save();
    // Options removed by this save are gone from the document; the list's
    // options are now exactly those of the entries.
    foundOptions_ = entryElements();
}

Element* SelectOptionParams::createChild(Element* parent) {
    return element_ ? CreateElement(element_->getOwnerDocument(), ElementKind::OPTION) : nullptr;
}

void SelectOptionParams::writeEntry(Element* option, const ParamType::Sextet& entry) {
    // An option with markup inside keeps its content: the row shows only its text.
    if (entry.text != DOMStringType::compact(option->getTextSource()) && !option->hasNonTextChild())
        ReplaceChildText(option, entry.text);
    // An empty value removes VALUE, except from an option that already has
    // VALUE="": the row cannot tell the two apart, and without the attribute
    // the form would send the option's text instead of nothing.
    if (!entry.value.empty())
        SetAttrValue(option, L"VALUE", entry.value);
    else if (!IsAttrExist(option, L"VALUE") || !GetAttrValue(option, L"VALUE").empty())
        RemoveAttr(option, L"VALUE");
    // SELECTED in any form counts; only a missing one is written.
    if (!entry.selected)
        RemoveAttr(option, L"SELECTED");
    else if (!option->getAttributeNode(L"SELECTED"))
        SetNullAttr(option, L"SELECTED");
}

int SelectOptionParams::childKind() { return ElementKind::OPTION; }

std::vector<SelectOptionParams::Piece> SelectOptionParams::plan() {
    std::vector<Piece> pieces;
    std::set<Element*> reused;
    int open = -1;  // the piece of the group being filled
    for (const ParamType::Sextet& entry : entries_) {
        if (!entry.element)
            continue;
        if (entry.group <= 0) {
            Piece single;
            single.option = entry.element;
            pieces.push_back(std::move(single));
            open = -1;  // the same group further down opens a new OPTGROUP
            continue;
        }
        if (open >= 0 && pieces[open].group == entry.group) {
            pieces[open].options.push_back(entry.element);
            continue;
        }
        Piece group;
        group.group = entry.group;
        group.label = entry.groupLabel;
        group.options.push_back(entry.element);
        auto known = groups_.find(entry.group);
        if (known != groups_.end() && reused.insert(known->second).second)
            group.box = known->second;
        pieces.push_back(std::move(group));
        open = static_cast<int>(pieces.size()) - 1;
    }
    return pieces;
}

bool SelectOptionParams::alreadyBuilt(const std::vector<Piece>& pieces) const {
    std::vector<Node*> children = significantChildren(element_);
    if (children.size() != pieces.size())
        return false;
    for (size_t i = 0; i < pieces.size(); ++i) {
        const Piece& p = pieces[i];
        if (p.option) {
            if (children[i] != p.option)
                return false;
            continue;
        }
        if (!p.box || children[i] != p.box)
            return false;
        std::vector<Node*> inside = significantChildren(p.box);
        if (!std::equal(inside.begin(), inside.end(), p.options.begin(), p.options.end()))
            return false;
        bool hasLabel = p.box->getAttributeNode(L"LABEL") != nullptr;
        if (p.label.empty() ? hasLabel : GetAttrValue(p.box, L"LABEL") != p.label)
            return false;
    }
    return true;
}

void SelectOptionParams::reorderElements() {
    if (!reorderable_ || !element_)
        return;
    Document* doc = element_->getOwnerDocument();
    std::vector<Piece> pieces = plan();
    if (alreadyBuilt(pieces))
        return;

    // Take out what stays (the options, the OPTGROUPs to reuse), then drop
    // everything else the SELECT held.
    for (const ParamType::Sextet& entry : entries_)
        if (entry.element && entry.element->getParentNode())
            entry.element->getParentNode()->removeChild(entry.element);
    for (const Piece& p : pieces) {
        if (!p.box)
            continue;
        if (p.box->getParentNode())
            p.box->getParentNode()->removeChild(p.box);
        while (Node* rest = p.box->getFirstChild())
            doc->deleteNodes(rest);
    }
    while (Node* rest = element_->getFirstChild())
        doc->deleteNodes(rest);

    groups_.clear();
    for (const Piece& p : pieces) {
        if (p.option) {
            element_->appendChild(p.option);
            continue;
        }
        Element* box = p.box ? p.box : CreateElement(doc, ElementKind::OPTGROUP);
        if (!box) {
            // Without a group the options still stay in the list.
            for (Element* o : p.options)
                element_->appendChild(o);
            continue;
        }
        if (!p.label.empty())
            SetAttrValue(box, L"LABEL", p.label);
        else
            RemoveAttr(box, L"LABEL");
        element_->appendChild(box);
        for (Element* o : p.options)
            box->appendChild(o);
        groups_.emplace(p.group, box);
    }
}

}  // namespace Zelopp::eDom
