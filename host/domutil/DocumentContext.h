#pragma once
// What the host knows about an open document beyond its tree: the editor's
// current selection and the document utility in use. The document
// utilities look these up by the document; the host (the adapter, the
// command-line tool) sets them when it opens a page and forgets them when
// it closes it.

#include "host/doctypes/DocTypeTable.h"
#include "platform/dom/Document.h"
#include "platform/dom/Range.h"
#include "platform/domutil/CHisHTMLDocUtil.h"

namespace host {

void setSelection(const Document* doc, const dom::Range& selection);
/// The selection; a null range when none was set.
dom::Range getSelection(const Document* doc);
/// docUtil is not owned and must stay alive until it is replaced or the
/// document is forgotten.
void setDocUtil(const Document* doc, const CHisHTMLDocUtil* docUtil);
/// The registered utility, or null.
const CHisHTMLDocUtil* getDocUtil(const Document* doc);
void forgetDocument(const Document* doc);

/// The document-type table that applies to the document: that of its
/// registered utility when it is the host's, else the one its DOCTYPE names.
const DocTypeTable& docTypeTableFor(const Document* doc);

}  // namespace host
