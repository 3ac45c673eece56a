#pragma once
// The hidden INPUT children of a FORM, as the form parameter lists see them.
// They stay in the places they hold among the form's other content: new
// ones go right after the last existing one, reordering exchanges places.

#include <cstddef>
#include <vector>

class Element;

namespace Zelopp::eDom::HiddenInputs {

/// The INPUTs under form whose TYPE is "hidden" (any case), in document order.
std::vector<Element*> collect(Element* form);
/// A new INPUT with TYPE="hidden", not linked; null on failure.
Element* create(Element* form);
/// Links the new inputs: after the last hidden input of form (each after
/// the one before), or appended to the form when it has none. An input that
/// cannot be linked is destroyed and its slot becomes null.
void link(Element* form, std::vector<Element*>& created);
/// Gives each entry that has no element yet a new hidden input, linked as
/// link() does (an input that cannot be linked leaves its entry without).
template <class Entry>
void createFor(Element* form, std::vector<Entry>& entries) {
    if (!form)
        return;
    std::vector<Element*> created;
    std::vector<Entry*> owners;
    for (Entry& entry : entries) {
        if (entry.element)
            continue;
        created.push_back(create(form));
        owners.push_back(&entry);
    }
    link(form, created);
    for (std::size_t i = 0; i < created.size(); ++i)
        owners[i]->element = created[i];
}
/// Whether the hidden inputs among the form's children stand in one run.
bool canReorder(Element* form);
/// The i-th hidden input in document order becomes ordered[i].
void reorder(Element* form, const std::vector<Element*>& ordered);

}  // namespace Zelopp::eDom::HiddenInputs
