#pragma once
// The source text of nodes: what saving writes for a node, a subtree or
// the whole page, and where a node stands in the page as loaded.

#include <cstddef>
#include <optional>
#include <string>

class Node;

namespace host {

class HostDocument;
class NodeCore;

/// Appends the bytes of the subtree at root, as saving writes them.
void writeNode(const NodeCore* root, std::string& out);
/// Appends the whole page's bytes.
void writeDocument(const HostDocument& doc, std::string& out);

/// The source text of a node and everything under it, as saving would
/// write it (a new include directive: `<%@ include file="x.jsp" %>`).
/// Empty for a null node or a node of another model.
std::wstring sourceOf(const Node* node);
/// The same in the page's encoding.
std::string sourceBytesOf(const Node* node);

/// The byte offset of the node's start in the page as loaded; none for
/// nodes made later and for implied elements.
std::optional<std::size_t> sourceOffset(const Node* node);

/// A short description of a node for messages and the change record:
/// its selector for elements ("body table tr:nth(2) td"), else "#text"...
std::wstring describeNode(const NodeCore* n);

}  // namespace host
