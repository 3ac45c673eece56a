#pragma once
// eAttr::Ai::Page: the logical page, which stands between one element of
// the document and the dialog pages that edit it. A book makes one per
// element (PageDispatch.h chooses the class), binds it, and the property
// sheet asks it once for its dialog pages; after an accepted sheet the book
// calls commit, which writes what the dialog pages left to write.
//
// Life: construct → bind(range) → requestedStart set → appendDialogPages
// (once, by the sheet) → active set by the sheet → commit (only when
// accepted) → destroyed by the book. The logical page outlives the sheet.

#include <memory>
#include <vector>

#include "platform/domutil/HTMLRange.h"
#include "platform/domutil/JspVersion.h"

class CPropertyPage;
class CZelCoreAdapterIF;
class Element;

namespace eAttr::Ai {

/// The dialog pages a logical page contributes to its row; the sheet owns
/// them once appended.
using DialogPageList = std::vector<std::unique_ptr<CPropertyPage>>;

class Page {
public:
    /// adapter is not owned.
    explicit Page(CZelCoreAdapterIF* adapter);
    virtual ~Page();
    Page(const Page&) = delete;
    Page& operator=(const Page&) = delete;

    /// Appends newly created dialog pages to list; sets titleId and startIndex.
    virtual void appendDialogPages(DialogPageList& list) = 0;
    /// The element the page edits; null when it is not bound.
    virtual Element* getElement() = 0;
    /// Binds the page to the target of range.
    virtual void bind(const HTMLRange& range) = 0;
    /// A dialog page replaced the element by replacement (null: removed it).
    /// Returns whether the page follows; one that does not is made inactive,
    /// so that its commit writes nothing.
    virtual bool rebindElement(Element*) { return false; }
    /// Called once after the sheet was accepted. Pages that write here do so
    /// only when active is set.
    virtual bool commit() = 0;

    CZelCoreAdapterIF* getAdapter() const { return adapter_; }
    /// Null only when it could not be made.
    const JspVersion* getJspVersion() const { return jspVersion_.get(); }

    /// The page's row is the one the sheet shows; the sheet clears and sets it.
    bool active = true;
    /// String resource of the page's label in the sheet's object list.
    int titleId = 0;
    /// Said after the label, in parentheses, where the label alone does not
    /// tell rows apart (the tag of a generic row: "その他のタグ (P)").
    std::wstring titleDetail;
    /// The start index the book asks for, set before the sheet is built.
    int requestedStart = 0;
    /// Index, among this page's dialog pages, of the one shown first.
    int startIndex = 0;

private:
    CZelCoreAdapterIF* adapter_;
    std::unique_ptr<JspVersion> jspVersion_;
};

}  // namespace eAttr::Ai
