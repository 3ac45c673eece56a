#pragma once
// The logical pages of the three dynamic elements: dynamic text (147),
// dynamic loop (148) and dynamic property (149). Each reads its element at
// bind; its one dialog page edits the page's fields, and commit writes them.

#include "framework/DynPage.h"
#include "pages/dynamic/LoopVariables.h"

namespace eAttr::Ai {

/// What dynamic texts and loops share: the collection they repeat over,
/// the item variable's prefix and the loop range.
class DynLoopBase : public DynPage {
public:
    using DynPage::DynPage;

    Element* getElement() override { return element_; }

    CString loopProperty;
    CString varPrefix;
    bool useVarPrefix = false;
    Zelopp::LoopVariables loopVariables;

protected:
    /// Binds the target when it has kind and reads the loop attributes.
    bool bindLoop(const HTMLRange& range, int kind);
    /// Writes the loop attributes; extra are removed with them when the
    /// loop property is empty. True when anything changed.
    bool commitLoop(std::initializer_list<const wchar_t*> extra);

    Element* element_ = nullptr;
};

class DynTextPage : public DynLoopBase {
public:
    using DynLoopBase::DynLoopBase;

    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;

    CString delimiter, lastDelimiter, delimiterForTwo;
};

class DynLoopPage : public DynLoopBase {
public:
    using DynLoopBase::DynLoopBase;

    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;
};

class DynPropPage : public DynPage {
public:
    using DynPage::DynPage;

    Element* getElement() override { return element_; }
    void bind(const HTMLRange& range) override;
    void appendDialogPages(DialogPageList& list) override;
    bool commit() override;

    CString property;
    CString authorTimeText;

private:
    Element* element_ = nullptr;
};

}  // namespace eAttr::Ai
