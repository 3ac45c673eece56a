#pragma once
// SelectOptionParams: the OPTIONs of a SELECT (the element), with the number
// and label of the OPTGROUP each stands in. Saving rebuilds the groups from
// the rows: consecutive rows of one group number share an OPTGROUP.

#include <map>
#include <set>

#include "content/ParamsBase2.h"

namespace Zelopp::eDom {

class SelectOptionParams : public ParamsBase2<ParamType::Sextet> {
public:
    using ParamsBase2::ParamsBase2;

    /// Walks the SELECT for its options; nested SELECTs are not searched.
    /// Content the document type does not allow makes the list not
    /// reorderable, and so does other content (comments, script blocks,
    /// includes) beside groups or between the options.
    void load() override;
    void save() override;
    /// Rows (text, value, group number, group label; item data = the
    /// OPTION); a row is selected when its option is. The focus goes to the
    /// last selected row (row 0 when none is) and that row is made visible.
    void fillList(CZelObjListCtrl& list) override;
    void takeList(CZelObjListCtrl& list) override;
    bool canReorder() override { return reorderable_; }

    /// The options found by load (and, after save, those of the entries).
    std::vector<Element*> collectChildren(Element* parent) override { return foundOptions_; }
    Element* createChild(Element* parent) override;
    ParamType::Sextet readEntry(Element* option) override;
    /// The text (only of an option without markup inside), VALUE and SELECTED.
    void writeEntry(Element* option, const ParamType::Sextet& entry) override;
    /// The options come into list order. When each stays in its group they
    /// exchange places, and every other node of the SELECT (white space,
    /// comments, script blocks, includes) stays where it is. Otherwise (the
    /// groups change) the content is rebuilt: the options in list order,
    /// grouped in OPTGROUPs (an OPTGROUP the SELECT had for a group number
    /// is reused, keeping its other attributes), laid out with the line
    /// breaks and indentation it had; that happens only over a SELECT that
    /// holds nothing but options, groups and white space. Nothing is touched
    /// when the content already has the wanted form.
    void reorderElements() override;
    int childKind() override;

    const std::vector<Element*>& foundOptions() const { return foundOptions_; }

private:
    /// One piece of the rebuilt content: an ungrouped option, or a group.
    struct Piece {
        Element* option = nullptr;
        int group = 0;
        std::wstring label;
        std::vector<Element*> options;
        Element* box = nullptr;  ///< the OPTGROUP to reuse, or null
    };

    int walk(Element* n, Element* group, int number);
    void addOption(Element* option, Element* group, int number);
    std::vector<Piece> plan();
    bool alreadyBuilt(const std::vector<Piece>& pieces) const;
    /// The group number of the OPTGROUP option stands in (0: none).
    int groupOf(const Element* option) const;
    /// Reorders by exchanging places; false (nothing touched) when an
    /// option would change its group that way.
    bool exchangeInSlots();
    void rebuild(const std::vector<Piece>& pieces);

    bool reorderable_ = true;
    /// The SELECT holds only options, groups and white space.
    bool plain_ = true;
    std::vector<Element*> foundOptions_;
    /// The OPTGROUP that load numbered (or the last rebuild made) for each group number.
    std::map<int, Element*> groups_;
    /// The group numbers that hold options.
    std::set<int> filledGroups_;
};

}  // namespace Zelopp::eDom
