#pragma once
// Builds the node tree from a page's bytes without losing any of them:
// every byte ends up in exactly one node's source, in document order.
//
// HTML is read tolerantly: HTML, HEAD and BODY are implied where the page
// leaves them out, optional end tags are implied, a stray end tag is kept
// as text. JSP, server-side includes, tag-library tags and the dynamic
// elements are recognised everywhere except in plain XML.

#include <cstdint>

namespace host {

class HostDocument;
class NodeCore;

/// Parses the whole of the document's original bytes into it.
void parseDocument(HostDocument& doc);

/// Parses bytes of the document's extra store [begin, end) and appends the
/// nodes under parent. With `implied`, an empty document gets HTML, HEAD and
/// BODY as a page would. Returns the first node appended, or null.
NodeCore* parseFragment(HostDocument& doc, uint32_t begin, uint32_t end, NodeCore* parent, bool implied);

}  // namespace host
