#pragma once
// The selectors of the command line, close to CSS:
//
//   selector   := ["/" [">"]] compound (combinator compound)*
//   combinator := whitespace (a descendant) | ">" (a child)
//   compound   := [tag | "*"] ( "#" id | "." class | "[" attr "]" | ":not(" compound ")" | ":nth(" N ")" )*
//   attr       := name | name op value [" i"]     op: = ^= $= *=
//
// Tags and attribute names compare without regard to ASCII case, ids,
// classes (a word of the class attribute) and values with it (" i": without).
// A value is quoted ("..." or '...') or bare (up to the "]"). :nth(N) keeps
// the N-th match of its step (from 1, in page order) under each element the
// step before matched; with ">" that is the N-th such child. A leading "/"
// makes the first step a child of the document itself. A backslash takes
// the character after it as it stands ("\#include", "jsp:directive\.page"),
// and ":" is part of a name unless ":nth(" or ":not(" begins there.

#include <string>
#include <string_view>
#include <vector>

class Document;
class Element;
class Node;

namespace zelattr {

/// The elements selector matches under root, in page order. False with a
/// message when the selector is malformed.
bool matchSelector(Node* root, std::string_view selector, std::vector<Element*>& out, std::string& error);

/// The elements --select names in doc, in page order. A selector that reads
/// as a path printed by earlier versions of `elements` (tags separated by
/// spaces, each a child of the one before, from BODY) and names exactly one
/// element that way is read as that path, unless all (every match of the
/// grammar) is asked for; one the grammar matches nothing with is read as
/// such a path too. False with a message when the selector is malformed.
bool selectElements(Document& doc, std::string_view selector, bool all, std::vector<Element*>& out,
                    std::string& error);

/// A selector path as host::forEachNodeWithSelector gives it ("table tr:nth(2)
/// td", children from BODY) written in this grammar ("body > table >
/// tr:nth(2) > td"), naming the same element; UTF-8. Empty for empty.
std::string printableSelector(const Document& doc, std::wstring_view path);

}  // namespace zelattr
