#pragma once
// Simple selectors naming an element of a page: "table tr:nth(2) td".
//
// A selector is a path of steps separated by spaces. Each step is a tag
// name (any case for HTML) with an optional ":nth(k)": the k-th child of
// that name, counting from 1. The first step is a child of BODY (of the
// document when there is none); a path may also begin with "html", "head"
// or "body" for those elements, or with "/" for children of the document
// itself. Each further step is a child of the one before. A child of BODY
// named "html", "head" or "body" is written after "body " ("body head"), not
// to be read as the page's own.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class Document;
class Element;
class Node;

namespace host {

/// The selector of an element that names it alone; empty for other nodes
/// and for elements not linked into their document.
std::wstring selectorOf(const Node* element);

/// Calls `visit` for every node in document order with the selector of the
/// node (of its parent element for other nodes; empty at the top). One pass:
/// cheaper than selectorOf for each node of a large page. A selector longer
/// than `longest` characters is given as empty, and so are those of the
/// nodes under it: on a deeply nested page the selectors would otherwise
/// grow with the depth and their total with its square.
void forEachNodeWithSelector(const Document& doc,
                             const std::function<void(const Node* node, const std::wstring& selector)>& visit,
                             std::size_t longest = std::wstring::npos);

/// Elements the selector names, in document order (several when a step
/// without ":nth" matches several children). Empty for a malformed selector.
std::vector<Element*> selectElements(const Document& doc, std::wstring_view selector);

}  // namespace host
