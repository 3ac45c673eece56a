#pragma once
// The tag names of the HTML ElementKinds, for the document-type tables.

#include <string>
#include <string_view>

namespace host {

/// The upper-case tag name of an HTML kind ("A" for 1); empty for kinds
/// that are no HTML tag (server-side, JSP, server, custom, dynamic).
std::wstring_view htmlTagName(int kind);
/// The kind of an upper-case HTML tag name; -1 when it has none.
int htmlKindOf(std::wstring_view upperName);
/// Whether the kind is a tag of the HTML vocabulary (as opposed to the
/// server-side, JSP, server, custom and dynamic kinds, COMMENT and unknown
/// tags). HTML kinds from 160 on have no name here: no table defines them.
bool isHtmlKind(int kind);
/// Text-level (inline) HTML kinds: what a block-only container cannot hold
/// without a P around it.
bool isInlineKind(int kind);

}  // namespace host
