#include "content/FormParams.h"

#include "content/HiddenInputs.h"
#include "platform/dom/ElementKind.h"

namespace Zelopp::eDom {

void FormParams::createNewElements() {
    Element* form = targetElement();
    if (!form)
        return;
    std::vector<Element*> created;
    std::vector<ParamType::TrioE*> owners;
    for (ParamType::TrioE& entry : entries_) {
        if (entry.element)
            continue;
        created.push_back(HiddenInputs::create(form));
        owners.push_back(&entry);
    }
    HiddenInputs::link(form, created);
    for (size_t i = 0; i < created.size(); ++i)
        owners[i]->element = created[i];
}

void FormParams::reorderElements() { HiddenInputs::reorder(targetElement(), entryElements()); }

std::vector<Element*> FormParams::collectChildren(Element* parent) { return HiddenInputs::collect(parent); }

Element* FormParams::createChild(Element* parent) { return HiddenInputs::create(parent); }

int FormParams::childKind() { return ElementKind::INPUT; }

bool FormParams::canReorder() { return HiddenInputs::canReorder(element_); }

}  // namespace Zelopp::eDom
