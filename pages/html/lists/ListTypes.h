#pragma once
// The TYPE vocabularies of lists: which TYPE values an unordered and an
// ordered list take, as "type kinds", and the combo entries that offer them.

#include <span>
#include <string>

#include "toolkit/CString.h"

namespace eAttr::Ai::lists {

/// List types: DIR and MENU, UL, OL.
enum ListType : int { kPlainList = 0, kUnordered = 1, kOrdered = 2 };

/// Type kind 0 is "no TYPE"; 1-3 the bullets of UL, 4-8 the numberings of
/// OL; 9 anything else (and every value of a DIR or MENU).
inline constexpr int kNoType = 0;
inline constexpr int kOtherType = 9;

/// The type kind of a TYPE text under a list type. Bullets compare without
/// case; numberings with case ("a" and "A" differ).
int typeKindOf(const std::wstring& text, int listType);
/// The TYPE text of a type kind under a list type; empty when the kind does
/// not belong to the list type.
std::wstring typeTextOf(int kind, int listType);

/// One entry of the TYPE combo: its string and the type kind it stands for.
struct TypeEntry {
    unsigned label;
    int kind;
};
/// The combo entries of a list type, in combo order; none for plain lists.
std::span<const TypeEntry> typeEntries(int listType);
/// The combo position of kind under listType; 0 (no TYPE) when it has none.
int positionOf(int kind, int listType);

}  // namespace eAttr::Ai::lists
