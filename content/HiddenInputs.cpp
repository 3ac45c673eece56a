#include "content/HiddenInputs.h"

#include <cwctype>

#include "content/ChildOrder.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"

namespace Zelopp::eDom::HiddenInputs {

namespace {
bool isHidden(const Element* input) {
    std::wstring type = CGetAttrValue(input, L"TYPE");
    if (type.size() != 6)
        return false;
    for (size_t i = 0; i < 6; ++i)
        if (static_cast<wchar_t>(std::towlower(type[i])) != L"hidden"[i])
            return false;
    return true;
}
}  // namespace

std::vector<Element*> collect(Element* form) {
    std::vector<Element*> inputs;
    if (!form)
        return inputs;
    FindElementsInChildren(inputs, form, ElementKind::INPUT);
    std::erase_if(inputs, [](const Element* e) { return !isHidden(e); });
    return inputs;
}

Element* create(Element* form) {
    if (!form)
        return nullptr;
    Element* input = CreateElement(form->getOwnerDocument(), ElementKind::INPUT);
    if (input)
        SetAttrValue(input, L"TYPE", L"hidden");
    return input;
}

void link(Element* form, std::vector<Element*>& created) {
    std::vector<Element*> existing = collect(form);
    Element* reference = existing.empty() ? nullptr : existing.back();
    for (Element*& input : created) {
        if (!input)
            continue;
        bool linked = false;
        // The last hidden input may sit deeper in the form (in a table
        // cell): the new one goes next to it, under the same parent.
        Node* parent = reference ? reference->getParentNode() : nullptr;
        if (parent && parent->getNodeType() == Node::ELEMENT_NODE)
            linked = LinkOnOwnLine(static_cast<Element*>(parent), input, reference);
        else if (!reference)
            linked = LinkOnOwnLine(form, input, nullptr);
        if (!linked) {
            DestroyElement(input);
            input = nullptr;
            continue;
        }
        reference = input;
    }
}

bool canReorder(Element* form) {
    if (!form)
        return false;
    // Exchanging places is safe only within one run of hidden inputs: one
    // deeper in the form (a table cell, a script block's branch) would be
    // moved into another place of the form's content.
    std::vector<Element*> inputs = collect(form);
    if (inputs.empty())
        return true;
    Node* parent = inputs.front()->getParentNode();
    if (!parent || parent->getNodeType() != Node::ELEMENT_NODE)
        return false;
    return StandInOneRun(static_cast<Element*>(parent), inputs);
}

void reorder(Element* form, const std::vector<Element*>& ordered) {
    if (!canReorder(form))
        return;
    SwapIntoSlots(collect(form), ordered);
}

}  // namespace Zelopp::eDom::HiddenInputs
