/*
 * Hashing and equality for the pointer set inside UrlEntryIndex. The hash adds up per-parameter
 * hashes, so parameter order does not change it. Equality sorts both parameter lists into one
 * fixed order before comparing them, so entries whose parameters differ only in order share a
 * bucket and compare equal.
 */
#include "urlfiles/UrlEntryIndex.h"

#include <algorithm>
#include <functional>
#include <tuple>

namespace Zelopp {
namespace {

size_t paramHash(const CVPURL::Param& p) {
    std::hash<std::wstring> text;
    // Each of the three flags takes its own bit, 0 to 2.
    size_t flags = (p.nameIsProperty ? 1u : 0u) | (p.valueIsProperty ? 2u : 0u) | (p.readonly ? 4u : 0u);
    return text(p.name) * 1000003u ^ text(p.value) * 31u ^ flags;
}

auto paramFields(const CVPURL::Param* p) {
    return std::tie(p->name, p->value, p->nameIsProperty, p->valueIsProperty, p->readonly);
}

/// The parameters in a fixed order, so that two lists in different orders
/// compare equal.
std::vector<const CVPURL::Param*> sortedParams(const std::vector<CVPURL::Param>& params) {
    std::vector<const CVPURL::Param*> out;
    out.reserve(params.size());
    for (const CVPURL::Param& p : params)
        out.push_back(&p);
    std::sort(out.begin(), out.end(), [](auto* a, auto* b) { return paramFields(a) < paramFields(b); });
    return out;
}

}  // namespace

// Each pointer added refers to an element of list, so list must not be resized or destroyed while
// the index is in use.
UrlEntryIndex::UrlEntryIndex(const std::vector<UrlEntry>& list) {
    entries_.reserve(list.size());
    for (const UrlEntry& e : list)
        add(e);
}

size_t UrlEntryIndex::Hash::operator()(const UrlEntry* e) const {
    std::hash<std::wstring> text;
    size_t h = text(e->name) * 31u ^ text(e->prefix);
    // A sum does not depend on the order of the parameters.
    size_t params = e->params.size();
    for (const CVPURL::Param& p : e->params)
        params += paramHash(p);
    return h ^ (params * 0x9E3779B97F4A7C15ull);
}

bool UrlEntryIndex::Same::operator()(const UrlEntry* a, const UrlEntry* b) const {
    if (a->name != b->name || a->prefix != b->prefix || a->params.size() != b->params.size())
        return false;
    // A match in the same order skips building and sorting the two pointer vectors.
    if (a->params == b->params)
        return true;
    std::vector<const CVPURL::Param*> x = sortedParams(a->params), y = sortedParams(b->params);
    return std::equal(x.begin(), x.end(), y.begin(), [](auto* p, auto* q) { return *p == *q; });
}

}  // namespace Zelopp
