// The page registry as data: a kind that two rows claim would silently go
// to the first, an INPUT type listed twice likewise; a row with no factory
// must stand for the generic page wherever the framework reads it.

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "framework/PageDispatch.h"
#include "framework/PageRegistry.h"
#include "platform/dom/ElementKind.h"
#include "toolkit/CString.h"

namespace {

using namespace eAttr::Ai;

// Kind 0 entries are skipped. emplace reports fresh as false when an earlier row already owns the
// kind, and the message names both rows. Each kind must also be at most lastDispatchedKind.
TEST(PageRegistry, EveryKindHasOneRow) {
    const PageRegistry& registry = pageRegistry();
    std::map<int, std::string> owner;
    for (const DispatchRow& row : registry.dispatch)
        for (int kind : row.kinds) {
            if (kind == 0)
                continue;
            auto [it, fresh] = owner.emplace(kind, row.page.name);
            EXPECT_TRUE(fresh) << "kind " << kind << " is claimed by " << it->second << " and " << row.page.name;
            EXPECT_LE(kind, registry.lastDispatchedKind) << row.page.name;
        }
    // INPUT must not appear in any dispatch row; its page is chosen through inputPages by TYPE.
    EXPECT_EQ(owner.count(ElementKind::INPUT), 0u) << "INPUT goes by its TYPE";
}

// The checks compare every pair, so a duplicate is reported however far apart the two rows are.
// INPUT types are compared without regard to case. New-element rows clash only when both book and
// kind match.
TEST(PageRegistry, InputTypesAndNewElementRowsAreUnique) {
    const PageRegistry& registry = pageRegistry();
    for (size_t i = 0; i < registry.inputPages.size(); ++i)
        for (size_t j = i + 1; j < registry.inputPages.size(); ++j)
            EXPECT_FALSE(zel::equalsNoCase(registry.inputPages[i].type, registry.inputPages[j].type))
                << zel::toUtf8(registry.inputPages[i].type);
    for (size_t i = 0; i < registry.newElementPages.size(); ++i)
        for (size_t j = i + 1; j < registry.newElementPages.size(); ++j)
            EXPECT_FALSE(registry.newElementPages[i].book == registry.newElementPages[j].book &&
                         registry.newElementPages[i].kind == registry.newElementPages[j].kind)
                << registry.newElementPages[i].page.name;
}

// For every kind, dispatch must yield the row's own name when the row has a factory, and the
// generic page's name otherwise. Unclaimed kinds above lastDispatchedKind also fall to the generic
// page.
TEST(PageRegistry, RowsWithoutFactoryNameTheGenericPage) {
    const PageRegistry& registry = pageRegistry();
    ASSERT_NE(registry.generic.make, nullptr);
    for (const DispatchRow& row : registry.dispatch) {
        for (int kind : row.kinds) {
            if (kind != 0) {
                EXPECT_STREQ(dispatchedPageName(kind, L"", false), row.page.make ? row.page.name : registry.generic.name);
            }
        }
    }
    // This assumes the first inputPages row is the CHECKBOX type.
    EXPECT_STREQ(dispatchedPageName(ElementKind::INPUT, L"CHECKBOX", false),
                 registry.inputPages[0].page.make ? registry.inputPages[0].page.name : registry.generic.name);
    EXPECT_STREQ(dispatchedPageName(registry.lastDispatchedKind + 1, L"", false), registry.generic.name);
}

}  // namespace
