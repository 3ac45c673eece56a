#pragma once
// ServletParams: the servlet tag keeps its parameters as attributes of its
// own; every attribute other than NAME, CODE and CODEBASE is one (name,
// value) row.

#include <string>
#include <utility>
#include <vector>

#include "content/ParamsCore.h"

namespace Zelopp::eDom {

class ServletParams : public ParamsCore {
public:
    using Pair = std::pair<std::wstring, std::wstring>;
    using ParamsCore::ParamsCore;

    /// The parameter attributes in the element's order.
    void load() override;
    /// The parameter attributes become the pairs, in order (a pair with an
    /// empty name is dropped; an empty value is written as name=""). Nothing
    /// is touched when the element already carries exactly these.
    void save() override;
    void fillList(CZelObjListCtrl& list) override;
    void takeList(CZelObjListCtrl& list) override;
    /// The rows can always be reordered: attributes have no other content
    /// to keep their places among.
    bool canReorder() override { return true; }

    const std::vector<Pair>& pairs() const { return pairs_; }

private:
    std::vector<Pair> pairs_;
};

}  // namespace Zelopp::eDom
