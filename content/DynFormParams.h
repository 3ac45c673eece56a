#pragma once
// Hidden form parameters whose names or values may be bean-property names:
//   ParamsQuartetBase   entries of type Quartet, shown with a RowTag
//                       (mode and element) as each row's item data
//   DynFormParams       the hidden INPUT children of a FORM; a property name
//                       goes to NAMEPROPERTY / VALUEPROPERTY and marks the
//                       input dynamic

#include <memory>

#include "content/ParamsBase2.h"

namespace Zelopp::eDom {

class ParamsQuartetBase : public ParamsBase2<ParamType::Quartet> {
public:
    using ParamsBase2::ParamsBase2;

    /// Reads the entries, then makes one RowTag per entry (the old ones go).
    void load() override;
    /// One row per entry; item data = its RowTag. Row 0 selected and focused.
    void fillList(CZelObjListCtrl& list) override;
    /// Rows back to entries; the mode and element come from each row's
    /// RowTag (none: a new plain entry).
    void takeList(CZelObjListCtrl& list) override;

    const std::vector<std::unique_ptr<RowTag>>& rowTags() const { return rowTags_; }

protected:
    /// New rows' tags take the inputs made for them (rows without a tag get one).
    void rememberNewElements() override;

    std::vector<std::unique_ptr<RowTag>> rowTags_;
};

class DynFormParams : public ParamsQuartetBase {
public:
    using ParamsQuartetBase::ParamsQuartetBase;

    /// New inputs go right after the last existing hidden input.
    void createNewElements() override;
    /// As FormParams: the hidden inputs exchange places.
    void reorderElements() override;
    std::vector<Element*> collectChildren(Element* parent) override;
    Element* createChild(Element* parent) override;
    /// The mode follows from which of NAMEPROPERTY and VALUEPROPERTY are set.
    ParamType::Quartet readEntry(Element* child) override;
    /// Writes the name and value into the attributes of the entry's mode,
    /// removes the attributes the mode replaces and sets or clears the
    /// dynamic mark.
    void writeEntry(Element* child, const ParamType::Quartet& entry) override;
    int childKind() override;
    bool canReorder() override;
};

}  // namespace Zelopp::eDom
