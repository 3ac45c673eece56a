/*
 * FormParams routes the list steps of ParamsTrioBase2 to HiddenInputs, so a form's hidden inputs
 * are collected, created, linked and reordered in place among the form's other content.
 */
#include "content/FormParams.h"

#include "content/HiddenInputs.h"
#include "platform/dom/ElementKind.h"

namespace Zelopp::eDom {

void FormParams::createNewElements() { HiddenInputs::createFor(targetElement(), entries_); }

void FormParams::reorderElements() { HiddenInputs::reorder(targetElement(), entryElements()); }

std::vector<Element*> FormParams::collectChildren(Element* parent) { return HiddenInputs::collect(parent); }

Element* FormParams::createChild(Element* parent) { return HiddenInputs::create(parent); }

int FormParams::childKind() { return ElementKind::INPUT; }

bool FormParams::canReorder() { return HiddenInputs::canReorder(element_); }

}  // namespace Zelopp::eDom
