#pragma once
// The element-kind dispatch: which logical page edits an element. The table
// in PageDispatch.cpp is also the index of which page family owns each kind.
// A kind whose page family is not built yet gets UnknownPage, the tag
// source page.

#include <memory>
#include <string>

#include "framework/Page.h"

class CFrmManagerIF;
class PvcServant;

namespace eAttr::Ai {

/// What a logical page may be constructed with.
struct PageArgs {
    CZelCoreAdapterIF* adapter = nullptr;
    PvcServant* servant = nullptr;   ///< the book's servant
    CFrmManagerIF* frames = nullptr;
    bool pvc = true;                 ///< the book tests definitions
    Element* form = nullptr;         ///< a new radio button's FORM (new-control books only)
};

/// A new logical page for range's target, bound to range (whether or not
/// the binding took the element); null when range designates no element.
std::unique_ptr<Page> makeDispatchedPage(const PageArgs& args, const HTMLRange& range);

/// The books for freshly inserted elements.
enum class NewElementBook { Form, Ruby, InlineFrame };
/// The logical page a new-element book edits its element with, bound to
/// range; null for a kind the book does not edit or whose page is not built.
std::unique_ptr<Page> makeNewElementPage(NewElementBook book, const PageArgs& args, const HTMLRange& range);

/// The name of the logical page class that makePage gives an element of
/// the kind (with its TYPE when the kind is INPUT).
const char* dispatchedPageName(int kind, const std::wstring& inputType, bool ezwebMode);

}  // namespace eAttr::Ai
