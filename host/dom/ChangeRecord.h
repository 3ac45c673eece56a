#pragma once
// The undo record of a document: one entry per change made through the
// model while recording is enabled.

#include <string>
#include <vector>

class Document;

namespace host {

struct DocumentChange {
    enum Kind {
        SetAttribute,     ///< name, old value (absent: hadOld false), new value
        RemoveAttribute,  ///< name, old value
        InsertNode,       ///< node linked under its parent
        RemoveNode,       ///< node unlinked from its parent
        SetData,          ///< text, comment, script data or start tag changed
        SetDynamic,       ///< the dynamic mark set or cleared
        SpecifyTag,       ///< an implied tag made explicit
        SetFormat,        ///< comment format or well-formed flag changed
    };
    Kind kind;
    std::wstring node;      ///< where: the node's selector or kind
    std::wstring name;      ///< attribute name (SetAttribute, RemoveAttribute)
    std::wstring oldValue;  ///< as it was (source form)
    std::wstring newValue;  ///< as it is now
    bool hadOld = true;     ///< false when the attribute was absent
    bool nameOnly = false;  ///< the new attribute is a name alone
};

/// The changes recorded in a document of this model, oldest first; empty
/// for any other document.
const std::vector<DocumentChange>& documentChanges(const Document& doc);
/// Forgets the recorded changes (the host saved or started a new edit).
void clearDocumentChanges(Document& doc);

/// The entry as one line ("set HREF on body a:nth(2): \"x\" -> \"y\"").
std::wstring describe(const DocumentChange& c);

}  // namespace host
