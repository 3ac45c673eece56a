/*
 * Keeps the selection and the document utility of each open document in one process-wide map keyed
 * by the document's address. Setters create the entry on demand. Getters return defaults for an
 * unknown document without adding an entry. forgetDocument drops the entry, so a later document at
 * the same address does not inherit old state.
 */
#include "host/domutil/DocumentContext.h"

#include <map>

#include "host/doctypes/HtmlDocUtil.h"

namespace host {
namespace {

struct Context {
    dom::Range selection;
    const CHisHTMLDocUtil* docUtil = nullptr;
};

// The user-interface thread is the only one that edits documents.
std::map<const Document*, Context>& contexts() {
    static std::map<const Document*, Context> all;
    return all;
}

}  // namespace

void setSelection(const Document* doc, const dom::Range& selection) {
    if (doc)
        contexts()[doc].selection = selection;
}

dom::Range getSelection(const Document* doc) {
    auto it = contexts().find(doc);
    return it == contexts().end() ? dom::Range() : it->second.selection;
}

void setDocUtil(const Document* doc, const CHisHTMLDocUtil* docUtil) {
    if (doc)
        contexts()[doc].docUtil = docUtil;
}

const CHisHTMLDocUtil* getDocUtil(const Document* doc) {
    auto it = contexts().find(doc);
    return it == contexts().end() ? nullptr : it->second.docUtil;
}

void forgetDocument(const Document* doc) { contexts().erase(doc); }

const DocTypeTable& docTypeTableFor(const Document* doc) {
    // A null utility, or one that is not an HtmlDocUtil, fails the dynamic_cast and falls back to
    // chooseDocType.
    if (auto* util = dynamic_cast<const HtmlDocUtil*>(getDocUtil(doc)))
        return util->table();
    return docTypeTable(chooseDocType(doc, nullptr));
}

}  // namespace host
