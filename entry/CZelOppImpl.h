/*
 * Declares the concrete service object behind CZelOppIF, created by ZelOppUtil::getOppIF. It has
 * no fields, so every operation works only from its arguments and the page registry.
 */
#pragma once
// CZelOppImpl: the library's service object.

#include "entry/CZelOppIF.h"

// Stateless, so the single object getOppIF hands out can serve any number of calls in any order.
class CZelOppImpl : public CZelOppIF {
public:
    bool buildJspIncludeSource(CZelCoreAdapterIF* adapter, CString& source, CWnd* parent) override;
    std::unique_ptr<eAttr::Ai::BookshopIF> createBookshop(CZelCoreAdapterIF* adapter, bool ownsAdapter) override;
    bool editNewInlineFrame(eAttr::Ai::Bookshop* shop, const eAttr::HTMLRange& range, Node* newNode,
                            CWnd* parent) override;
    int runJspExpressionFrameDialog(CWnd* parent, int* choice) override;
    int releaseUrlLists() override;
    std::unique_ptr<Zelopp::AiAtvIF> createAttributeView() override;
    std::unique_ptr<Zelopp::Impl::AtvButtonBaseIF> createAttributeViewButton(CZelCoreAdapterIF* adapter,
                                                                             Zelopp::AiAtvIF* view,
                                                                             CWnd* parent) override;
    bool chooseUserUrl(CString& prefix, CString& name) override;
};
