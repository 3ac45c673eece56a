#pragma once
// CZelObjPropDlg: the modal property sheet of the attribute dialog. It holds
// one row per logical page of its book (the row's label and its dialog
// pages); the object-list bar above the tabs picks the row on show.
// Switching rows replaces the tabs and keeps the control states of the pages
// that go, so that they come back as the user left them. Only the pages of
// the row on show are applied on OK, and only its logical page is active.
//
// The sheet also offers the dialog pages the services they share: the
// document-type checks, the attribute writers, the mode queries, the two
// common buttons and the host notification. When the sheet was made for an
// element book without document-type checks, every definition test answers
// true and every availability test false.

#include <memory>
#include <string>
#include <vector>

#include "framework/CZelObjListDlg.h"
#include "toolkit/CPropertySheet.h"

class CZelCoreAdapterIF;
class DomUtBase;
class Element;

namespace eAttr::Ai {
class Page;
class eBook;
class eLineBook;
class eNewElementBook;
class eNewJspIncBook;
}  // namespace eAttr::Ai

/// A kept control state.
struct tagZelCtrlInfo {
    /// The waiting kinds keep a selection that waits for a list still to be
    /// made, so that switching rows does not make it.
    enum Type : int {
        kText = 0,
        kCheck = 1,
        kListSelection = 2,
        kComboSelection = 3,
        kComboWaiting = 4,  ///< text, value: exact only
        kListWaiting = 5    ///< data
    };
    int id = 0;
    int type = kText;
    int value = 0;
    CString text;
    DWORD_PTR data = 0;
};

/// A dialog page of a row, owned by the sheet.
struct tagZelPageInfo {
    /// Bit 0 of state: the page's control states have been kept.
    static constexpr int kStatesKept = 1;
    std::unique_ptr<CPropertyPage> page;
    int state = 0;
    std::vector<tagZelCtrlInfo> saved;
};

/// A row: one logical page and its dialog pages.
struct tagZelObjInfo {
    int titleId = 0;
    std::wstring titleDetail;
    int startIndex = 0;
    /// The dialog page to activate when the row is shown again.
    CPropertyPage* rememberedPage = nullptr;
    std::vector<tagZelPageInfo> pages;
    eAttr::Ai::Page* logicalPage = nullptr;  ///< not owned
};

/// A row's label in the object list: its title and, in parentheses, its
/// detail when it has one.
CString rowTitle(const tagZelObjInfo& row);

class CZelObjPropDlg : public CPropertySheet {
public:
    // One form per book kind; the books pass caption 1600.
    CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eBook* book, CWnd* parent, UINT caption);
    CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eNewElementBook* book, CWnd* parent, UINT caption);
    CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eNewJspIncBook* book, CWnd* parent, UINT caption);
    CZelObjPropDlg(CZelCoreAdapterIF* adapter, eAttr::Ai::eLineBook* book, CWnd* parent, UINT caption);
    /// Tells the host the sheet is closed and deletes every dialog page.
    ~CZelObjPropDlg() override;

    /// Without rows the sheet ends at once with IDCANCEL; otherwise it makes
    /// the object-list bar, lays itself out and shows the current row's
    /// first page.
    BOOL OnInitDialog() override;
    /// Grows the sheet so that the largest page and the bar fit.
    virtual void adjustLayout();
    /// The largest width and height of every dialog page of every row, in pixels.
    virtual void getLargestPageSize(CSize& size);

    /// Shows row r in place of the current one, keeping the control states
    /// of the pages that go.
    void switchRow(int r);
    /// Restores the kept states of page when it belongs to the row on show;
    /// CZelPropPage calls this after its initialisation.
    void restoreControls(CPropertyPage* page);

    // What the sheet holds.
    bool hasRows() const { return hasRows_; }
    int currentRow() const { return currentRow_; }
    const std::vector<tagZelObjInfo>& rows() const { return rows_; }
    CZelObjListDlg& objectBar() { return objectBar_; }

    // --- Sheet services for the dialog pages ---
    CZelCoreAdapterIF* getAdapter() const { return adapter_; }
    DomUtBase* getDomUtBase() const;
    bool isTagDefined(int kind) const;
    bool isTagDefined(const Element* el) const;
    bool isAttrDefined(int kind, const std::wstring& name) const;
    bool isAttrDefined(const Element* el, const std::wstring& name) const;
    /// When defined: sets a non-empty value, removes for an empty one.
    /// Returns the definition answer.
    bool writeAttr(Element* el, const std::wstring& name, const std::wstring& value);
    /// When defined: sets the value, also an empty one.
    bool setAttr(Element* el, const std::wstring& name, const std::wstring& value);
    /// When defined: the name alone when flag is 1, else removed.
    bool setBoolAttr(Element* el, const std::wstring& name, int flag);
    /// When defined: the number the user typed (DomUtBase::setIntAttrValue);
    /// an OBJECT's WIDTH and HEIGHT go to its first EMBED child too.
    bool setIntAttr(Element* el, const std::wstring& name, const std::wstring& text, int unit);
    /// Removes the attribute; no definition test.
    void removeAttr(Element* el, const std::wstring& name);
    /// Enables control exactly when the tag (empty name) or the attribute is
    /// defined; returns that answer. A null control is only asked about.
    bool enableIfDefined(CWnd* control, int kind, const std::wstring& name);
    bool enableIfDefined(CWnd* control, const Element* el, const std::wstring& name);
    bool isTargetModeA() const;
    bool isTargetModeB() const;
    bool isTargetModeC() const;
    bool isTargetModeD() const;
    bool isEzwebMode() const;
    bool isElementDialogAvailable(Element* el) const;
    bool isAdvancedAvailable(Element* el) const;
    /// Enables the page's common buttons (20911 element dialog, 20910
    /// advanced page) for el; a missing button is ignored.
    void enableCommonButtons(CWnd* page, Element* el) const;
    bool isStyleAvailable() const;
    /// Passes code to the host (0x10000001 after frame changes, 0x10000004
    /// after button changes).
    void notifyHost(unsigned code);

    /// Whether the definition tests apply (false for an element book made
    /// without them).
    bool checksApply() const;

    /// A page replaced el by replacement (null: el was removed). Every page
    /// bound to el follows it (ElementBoundPage), and so do the logical
    /// pages; a page of el that cannot follow is not applied any more.
    void elementReplaced(Element* el, Element* replacement);

protected:
    /// Pages that may replace their element first, then the others in tab order.
    std::vector<int> applyOrder() const override;
    /// Not the pages left behind by a replaced element.
    bool appliesPage(const CPropertyPage* page) const override;
    /// Lets what the sheet itself holds follow a replaced element.
    virtual void onElementReplaced(Element*, Element*) {}

    /// Builds the rows from the book's logical pages and installs them.
    void buildRows(const std::vector<eAttr::Ai::Page*>& pages, bool lineBook);
    /// The layout of adjustLayout with the bar's place given.
    void layoutAround(const CRect& bar);
    /// Keeps the control states of a page that leaves the sheet.
    void saveControls(tagZelObjInfo& row, tagZelPageInfo& page);
    /// Sets each row's logical page active exactly when it is the current row.
    void setActiveFlags();
    tagZelPageInfo* findPage(int row, const CPropertyPage* page);

    bool hasRows_ = false;
    int currentRow_ = 0;
    CZelObjListDlg objectBar_;
    std::vector<tagZelObjInfo> rows_;
    CZelCoreAdapterIF* adapter_;
    eAttr::Ai::eBook* eBook_ = nullptr;
    eAttr::Ai::eNewElementBook* newElementBook_ = nullptr;
    eAttr::Ai::eNewJspIncBook* includeBook_ = nullptr;
    eAttr::Ai::eLineBook* lineBook_ = nullptr;
    /// Pages whose element went while the sheet applied.
    std::vector<const CPropertyPage*> leftBehind_;
};
