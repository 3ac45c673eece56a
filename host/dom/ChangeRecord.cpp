/*
 * Turns one recorded DocumentChange into a single readable line, worded by its kind; attribute
 * values and changed data are quoted, while the places of inserted or removed nodes and format
 * values appear bare.
 */
#include "host/dom/ChangeRecord.h"

namespace host {

namespace {

std::wstring quoted(const std::wstring& v) { return L"\"" + v + L"\""; }

}  // namespace

std::wstring describe(const DocumentChange& c) {
    switch (c.kind) {
    case DocumentChange::SetAttribute: {
        // A name-only attribute has no value to show, and an attribute that was absent shows as
        // (absent) instead of empty quotes.
        std::wstring now = c.nameOnly ? L"(name only)" : quoted(c.newValue);
        std::wstring was = c.hadOld ? quoted(c.oldValue) : L"(absent)";
        return L"set " + c.name + L" on " + c.node + L": " + was + L" -> " + now;
    }
    case DocumentChange::RemoveAttribute:
        return L"remove " + c.name + L" from " + c.node + L" (was " + quoted(c.oldValue) + L")";
    case DocumentChange::InsertNode:
        return L"insert " + c.node + L" into " + c.newValue;
    case DocumentChange::RemoveNode:
        return L"remove " + c.node + L" from " + c.oldValue;
    case DocumentChange::SetData:
        return L"change " + c.name + L" of " + c.node + L": " + quoted(c.oldValue) + L" -> " + quoted(c.newValue);
    case DocumentChange::SetDynamic:
        // Only the exact string true counts as setting the mark; any other newValue is read as
        // clearing it.
        return (c.newValue == L"true" ? L"mark dynamic: " : L"unmark dynamic: ") + c.node;
    case DocumentChange::SpecifyTag:
        return L"write the implied tag of " + c.node;
    case DocumentChange::SetFormat:
        return L"set " + c.name + L" of " + c.node + L": " + c.oldValue + L" -> " + c.newValue;
    }
    // Reached only for a kind value outside the enum, which gives an empty line.
    return {};
}

}  // namespace host
