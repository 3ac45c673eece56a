#include "content/SelectOptionParams.h"

#include <algorithm>
#include <cwchar>
#include <set>

#include "platform/dom/CharacterData.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/Document.h"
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
    filledGroups_.clear();
    reorderable_ = true;
    plain_ = true;
    if (!element_)
        return;
    walk(element_, nullptr, 0);
    // The options can always exchange places with each other while they
    // stand in one run and no group has to be rebuilt; a rebuild (the
    // groups change) is made only over a SELECT of nothing but options,
    // groups and white space, so that nothing else is lost.
    if (reorderable_ && !plain_)
        reorderable_ = groups_.empty() && StandInOneRun(element_, foundOptions_);
}

int SelectOptionParams::walk(Element* n, Element* group, int number) {
    if (n->hasUnexpectedChild())
        reorderable_ = false;
    int found = 0;
    for (Node* node = n->getFirstChild(); node; node = node->getNextSibling()) {
        Element* c = asElement(node);
        if (!c) {
            if (node->getNodeType() != Node::TEXT_NODE || !IsLayoutOnly(node))
                plain_ = false;  // a comment, a script block, an include
            continue;
        }
        int kind = c->getElementID();
        if (kind != ElementKind::OPTION && kind != ElementKind::OPTGROUP)
            plain_ = false;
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
    if (number > 0)
        filledGroups_.insert(number);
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
    std::vector<Piece> pieces = plan();
    if (alreadyBuilt(pieces))
        return;
    if (exchangeInSlots())
        return;
    if (plain_)
        rebuild(pieces);
}

int SelectOptionParams::groupOf(const Element* option) const {
    const Node* parent = option->getParentNode();
    for (const auto& [number, box] : groups_)
        if (parent == box)
            return number;
    return 0;
}

bool SelectOptionParams::exchangeInSlots() {
    // The options in document order are the slots; the i-th entry takes the
    // i-th slot. That keeps every other node where it is, and works when
    // each slot stands in the group the entry taking it belongs to.
    std::vector<Element*> ordered = entryElements();
    std::vector<Element*> slots;
    for (Element* option : foundOptions_)
        if (std::find(ordered.begin(), ordered.end(), option) != ordered.end())
            slots.push_back(option);
    if (slots.size() != ordered.size())
        return false;
    std::vector<int> wanted;
    for (const ParamType::Sextet& entry : entries_)
        if (entry.element)
            wanted.push_back(entry.group > 0 ? entry.group : 0);
    for (size_t i = 0; i < slots.size(); ++i)
        if (groupOf(slots[i]) != wanted[i])
            return false;
    // A group whose options all went is removed by a rebuild.
    for (int number : filledGroups_)
        if (std::find(wanted.begin(), wanted.end(), number) == wanted.end())
            return false;
    // The group labels: a group keeps its OPTGROUP and takes the label of its rows.
    for (const ParamType::Sextet& entry : entries_) {
        if (!entry.element || entry.group <= 0)
            continue;
        auto box = groups_.find(entry.group);
        if (box == groups_.end())
            continue;
        if (entry.groupLabel.empty())
            RemoveAttr(box->second, L"LABEL");
        else
            SetAttrValue(box->second, L"LABEL", entry.groupLabel);
    }
    SwapIntoSlots(slots, ordered);
    foundOptions_ = ordered;
    return true;
}

namespace {
/// The line break and indentation before the first element child of
/// parent, and the white text that ends its content; empty when the
/// content is written on one line.
void layoutOf(const Element* parent, std::wstring& indent, std::wstring& closing) {
    indent.clear();
    closing.clear();
    for (Node* n = parent->getFirstChild(); n; n = n->getNextSibling()) {
        if (n->getNodeType() == Node::ELEMENT_NODE) {
            Node* before = n->getPreviousSibling();
            if (before && before->getNodeType() == Node::TEXT_NODE) {
                std::wstring data = static_cast<Text*>(before)->getData();
                size_t lf = data.rfind(L'\n');
                if (lf != std::wstring::npos)
                    indent = data.substr(lf > 0 && data[lf - 1] == L'\r' ? lf - 1 : lf);
            }
            break;
        }
    }
    Node* last = parent->getLastChild();
    if (last && last->getNodeType() == Node::TEXT_NODE && IsLayoutOnly(last))
        closing = static_cast<Text*>(last)->getData();
}
}  // namespace

void SelectOptionParams::rebuild(const std::vector<Piece>& pieces) {
    Document* doc = element_->getOwnerDocument();
    // The layout to write again: the SELECT's own, and that inside its groups.
    std::wstring indent, closing, groupIndent, groupClosing;
    layoutOf(element_, indent, closing);
    for (const auto& [number, box] : groups_) {
        layoutOf(box, groupIndent, groupClosing);
        break;
    }
    if (groupIndent.empty() && !indent.empty()) {
        groupIndent = indent + (indent.find(L'\t') != std::wstring::npos ? L"\t" : L"  ");
        groupClosing = indent;
    }
    auto white = [&](Node* parent, const std::wstring& text) {
        if (text.empty() || !doc)
            return;
        if (Text* t = doc->createTextNode(text))
            parent->appendChild(t);
    };

    // Take out what stays (the options, the OPTGROUPs to reuse); what is
    // left is white space only (plain_), which the layout above replaces.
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
        white(element_, indent);
        if (p.option) {
            element_->appendChild(p.option);
            continue;
        }
        Element* box = p.box ? p.box : CreateElement(doc, ElementKind::OPTGROUP);
        if (!box) {
            // Without a group the options still stay in the list.
            for (size_t i = 0; i < p.options.size(); ++i) {
                if (i > 0)
                    white(element_, indent);
                element_->appendChild(p.options[i]);
            }
            continue;
        }
        if (!p.label.empty())
            SetAttrValue(box, L"LABEL", p.label);
        else
            RemoveAttr(box, L"LABEL");
        element_->appendChild(box);
        for (Element* o : p.options) {
            white(box, groupIndent);
            box->appendChild(o);
        }
        white(box, groupClosing);
        groups_.emplace(p.group, box);
    }
    if (!pieces.empty())
        white(element_, closing);
    foundOptions_ = entryElements();
    filledGroups_.clear();
    for (const Piece& p : pieces)
        if (p.group > 0)
            filledGroups_.insert(p.group);
}

}  // namespace Zelopp::eDom
