#pragma once
// CZelOppIF: the service object through which the host asks everything of
// the library. It holds no state; each operation creates what it needs and
// frees it before returning, except the objects it returns. No operation
// throws; failures are reported by the result.

#include <memory>

#include "platform/dom/Node.h"
#include "platform/domutil/HTMLRange.h"
#include "toolkit/CString.h"

class CWnd;
class CZelCoreAdapterIF;

namespace Zelopp {
class AiAtvIF;
namespace Impl {
class AtvButtonBaseIF;
}
}  // namespace Zelopp

namespace eAttr::Ai {
class Bookshop;
class BookshopIF;
}  // namespace eAttr::Ai

class CZelOppIF {
public:
    virtual ~CZelOppIF() = default;

    /// Runs the new-include sheet for the source view and writes the new
    /// include's source text into source (emptied first). False when the
    /// user cancelled or nothing could be made; the document is unchanged.
    virtual bool buildJspIncludeSource(CZelCoreAdapterIF* adapter, CString& source, CWnd* parent) = 0;
    /// A new Bookshop bound to adapter; with ownsAdapter it deletes adapter.
    virtual std::unique_ptr<eAttr::Ai::BookshopIF> createBookshop(CZelCoreAdapterIF* adapter, bool ownsAdapter) = 0;
    /// Runs the sheet of a just-inserted IFRAME. When it is not accepted
    /// (or cannot run) newNode is taken out of the document again.
    virtual bool editNewInlineFrame(eAttr::Ai::Bookshop* shop, const eAttr::HTMLRange& range, Node* newNode,
                                    CWnd* parent) = 0;
    /// Runs the JSP expression form dialog; on OK stores the choice (0-2).
    /// Returns the modal result.
    virtual int runJspExpressionFrameDialog(CWnd* parent, int* choice) = 0;
    /// Writes back what changed in the named-URL lists and forgets them.
    /// Always non-zero.
    virtual int releaseUrlLists() = 0;
    /// A new, empty attribute view.
    virtual std::unique_ptr<Zelopp::AiAtvIF> createAttributeView() = 0;
    /// A new runner of the attribute view dialog over the three values.
    virtual std::unique_ptr<Zelopp::Impl::AtvButtonBaseIF> createAttributeViewButton(CZelCoreAdapterIF* adapter,
                                                                                     Zelopp::AiAtvIF* view,
                                                                                     CWnd* parent) = 0;
    /// Lets the user choose a user-defined named URL; on OK sets both texts.
    virtual bool chooseUserUrl(CString& prefix, CString& name) = 0;
};

namespace ZelOppUtil {
/// A new service object; null only when it cannot be allocated.
std::unique_ptr<CZelOppIF> getOppIF();
}  // namespace ZelOppUtil
