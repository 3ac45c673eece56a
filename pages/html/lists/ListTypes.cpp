/*
 * Translates between TYPE texts, type kinds and TYPE combo positions. kTypeTexts is indexed by
 * type kind, and the two entry tables list the kinds each list type offers, in combo order.
 */
#include "pages/html/lists/ListTypes.h"

#include "resources/ids/frames.h"
#include "resources/ids/lists.h"
#include "toolkit/CString.h"

namespace eAttr::Ai::lists {

namespace {
// The "no TYPE" entry shares its string with the frame pages' default entries.
constexpr unsigned kNoTypeLabel = IDS_SCROLLING_AUTO;
// clang-format off
constexpr const wchar_t* kTypeTexts[] = {L"", L"disc", L"square", L"circle", L"1", L"a", L"A", L"i", L"I"};
constexpr TypeEntry kUnorderedEntries[] = {
    {kNoTypeLabel, 0}, {IDS_LIST_TYPE_DISC, 1}, {IDS_LIST_TYPE_SQUARE, 2}, {IDS_LIST_TYPE_CIRCLE, 3},
};
constexpr TypeEntry kOrderedEntries[] = {
    {kNoTypeLabel, 0},         {IDS_LIST_TYPE_DECIMAL, 4},     {IDS_LIST_TYPE_LOWER_ALPHA, 5},
    {IDS_LIST_TYPE_UPPER_ALPHA, 6},  {IDS_LIST_TYPE_LOWER_ROMAN, 7}, {IDS_LIST_TYPE_UPPER_ROMAN, 8},
};
// clang-format on

bool belongsTo(int kind, int listType) {
    // Kinds 1-3 belong to UL and 4-8 to OL; kNoType and kOtherType belong to neither.
    return (listType == kUnordered && kind >= 1 && kind <= 3) || (listType == kOrdered && kind >= 4 && kind <= 8);
}
}  // namespace

int typeKindOf(const std::wstring& text, int listType) {
    if (listType != kUnordered && listType != kOrdered)
        return kOtherType;
    if (text.empty())
        return kNoType;
    int first = listType == kUnordered ? 1 : 4;
    int last = listType == kUnordered ? 3 : 8;
    for (int kind = first; kind <= last; ++kind) {
        // For example, "SQUARE" under UL gives 2. Under OL, "a" gives 5, "A" gives 6, and "Circle"
        // falls through to kOtherType.
        bool same = listType == kUnordered ? zel::equalsNoCase(text, kTypeTexts[kind]) : text == kTypeTexts[kind];
        if (same)
            return kind;
    }
    return kOtherType;
}

std::wstring typeTextOf(int kind, int listType) { return belongsTo(kind, listType) ? kTypeTexts[kind] : L""; }

std::span<const TypeEntry> typeEntries(int listType) {
    if (listType == kUnordered)
        return kUnorderedEntries;
    if (listType == kOrdered)
        return kOrderedEntries;
    return {};
}

int positionOf(int kind, int listType) {
    auto entries = typeEntries(listType);
    // For example, kind 6 under OL sits at position 3. Kind 9, or a kind of the other list, is
    // absent and yields 0.
    for (size_t i = 0; i < entries.size(); ++i)
        if (entries[i].kind == kind)
            return static_cast<int>(i);
    return 0;
}

}  // namespace eAttr::Ai::lists
