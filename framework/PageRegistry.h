#pragma once
// The page registry: every place where a page family plugs into the books
// and the entry points. The framework reads it; the one definition,
// pages/PageRegistry.cpp, fills it with the families' rows and hooks. A
// family is added there and in its own folder, nowhere else.
//
// A row whose factory is null, or a hook that is null, has no page of its
// own: a dispatched element gets the generic page (the tag source page), a
// new element or an include book gets no sheet, an entry point gives its
// failure result.

#include <array>
#include <memory>
#include <span>

#include "framework/Page.h"
#include "platform/dom/Range.h"
#include "toolkit/CString.h"

class CFrmManagerIF;
class CPropertyPage;
class CWnd;
class CZelCoreAdapterIF;
class Element;
class PvcServant;

namespace Zelopp {
class AiAtvIF;
namespace Impl {
class AtvButtonBaseIF;
}
}  // namespace Zelopp

namespace eAttr::Ai {

class LinkPage;

/// What a logical page may be constructed with.
struct PageArgs {
    CZelCoreAdapterIF* adapter = nullptr;
    PvcServant* servant = nullptr;   ///< the book's servant
    CFrmManagerIF* frames = nullptr;
    bool pvc = true;                 ///< the book tests definitions
    Element* form = nullptr;         ///< a new radio button's FORM (new-control books only)
};

using PageFactory = std::unique_ptr<Page> (*)(const PageArgs&);

/// A logical page class: its name and how to make it (null: the generic page).
struct PageClass {
    const char* name;
    PageFactory make;
};

/// Element kinds and the logical page that edits them.
struct DispatchRow {
    std::array<int, 10> kinds;  // unused places are 0
    PageClass page;
};

/// INPUT, by its TYPE (compared ignoring case).
struct InputRow {
    const wchar_t* type;
    PageClass page;
};

/// The books for freshly inserted elements.
enum class NewElementBook { Form, Ruby, InlineFrame };
struct NewElementRow {
    NewElementBook book;
    int kind;
    PageClass page;
};

/// A row of a frame line (FRAME, FRAMESET).
struct FrameLineRow {
    int kind;
    PageClass page;
};

/// The include-insertion pages of the new-include books.
struct IncludePageHooks {
    /// The include page for the source view.
    std::unique_ptr<Page> (*forSrcWnd)(CZelCoreAdapterIF* adapter) = nullptr;
    /// The include page for the layout view, inserting at at.
    std::unique_ptr<Page> (*forLayWnd)(CZelCoreAdapterIF* adapter, const dom::Range& at) = nullptr;
    /// The form an include page settled on (118, 124), -1 for none.
    int (*chosenKind)(const Page* page) = nullptr;
    /// The path an include page holds.
    CString (*chosenPath)(const Page* page) = nullptr;
};

/// The dialog pages other families add to the link sheet, each in its place
/// among the link's own pages.
struct LinkPageHooks {
    using Make = std::unique_ptr<CPropertyPage> (*)(LinkPage& link);
    Make userUrlPage = nullptr;     ///< after the password page
    Make dynamicUrlPage = nullptr;  ///< after the user-defined URL page, with JSP
    Make titlePage = nullptr;       ///< after the link services
};

/// The user-defined URL list, as the link pages use it.
struct UserUrlHooks {
    /// Registers (name, url); shows its own message when the list already
    /// has them. True when registered.
    bool (*registerUserUrl)(const CString& name, const CString& url) = nullptr;
    /// Runs the list's editor over (name, url), owned by parent.
    void (*editUserUrls)(CWnd* parent, const CString& name, const CString& url) = nullptr;
};

/// The entry points whose dialogs and objects belong to a family.
struct EntryHooks {
    int (*runJspExpressionFrameDialog)(CWnd* parent, int* choice) = nullptr;
    int (*releaseUrlLists)() = nullptr;
    std::unique_ptr<Zelopp::AiAtvIF> (*createAttributeView)() = nullptr;
    std::unique_ptr<Zelopp::Impl::AtvButtonBaseIF> (*createAttributeViewButton)(CZelCoreAdapterIF* adapter,
                                                                                Zelopp::AiAtvIF* view,
                                                                                CWnd* parent) = nullptr;
    bool (*chooseUserUrl)(CString& prefix, CString& name) = nullptr;
};

struct PageRegistry {
    /// The page of an element no family edits: the tag source page.
    PageClass generic;
    std::span<const DispatchRow> dispatch;
    /// Kinds above this one have no page of their own (but ezwebBgsound).
    int lastDispatchedKind;
    /// The page of BGSOUND in the EZweb mode; outside it the kind has no page.
    PageClass ezwebBgsound;
    std::span<const InputRow> inputPages;
    /// INPUT of any other TYPE, or none.
    PageClass textField;
    std::span<const NewElementRow> newElementPages;
    std::span<const FrameLineRow> frameLinePages;
    /// The advanced attribute page a logical page appends: null when it
    /// would have nothing to edit for the element.
    std::unique_ptr<CPropertyPage> (*advancedPage)(CZelCoreAdapterIF* adapter, Element* element) = nullptr;
    /// The advanced-properties button (20910): the library's own editor of
    /// every attribute of element, modally over parent; IDOK when it changed
    /// the element. Null: the host's editor runs.
    int (*advancedDialog)(CZelCoreAdapterIF* adapter, Element* element, CWnd* parent) = nullptr;
    IncludePageHooks includePages;
    LinkPageHooks linkPages;
    UserUrlHooks userUrls;
    EntryHooks entry;
};

/// The registry of this build.
const PageRegistry& pageRegistry();

}  // namespace eAttr::Ai
