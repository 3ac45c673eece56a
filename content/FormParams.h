#pragma once
// FormParams: the hidden INPUT children of a FORM (the element) as
// name/value entries.

#include "content/ParamsTrio.h"

namespace Zelopp::eDom {

class FormParams : public ParamsTrioBase2 {
public:
    using ParamsTrioBase2::ParamsTrioBase2;

    /// New inputs go right after the last existing hidden input.
    void createNewElements() override;
    /// The hidden inputs exchange places so that the i-th in document order
    /// is the i-th entry's.
    void reorderElements() override;
    std::vector<Element*> collectChildren(Element* parent) override;
    /// An INPUT with TYPE="hidden".
    Element* createChild(Element* parent) override;
    int childKind() override;
    /// Whether the hidden inputs among the form's children stand in one run.
    bool canReorder() override;
};

}  // namespace Zelopp::eDom
