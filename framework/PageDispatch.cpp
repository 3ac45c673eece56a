#include "framework/PageDispatch.h"

#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "toolkit/CString.h"

namespace eAttr::Ai {
namespace {

using zel::equalsNoCase;

const PageClass& inputPage(const PageRegistry& registry, const std::wstring& type) {
    for (const InputRow& row : registry.inputPages)
        if (equalsNoCase(type, row.type))
            return row.page;
    return registry.textField;
}

const PageClass& pageFor(int kind, const std::wstring& inputType, bool ezwebMode) {
    const PageRegistry& registry = pageRegistry();
    if (ezwebMode && kind == ElementKind::BGSOUND)
        return registry.ezwebBgsound;
    if (kind == ElementKind::INPUT)
        return inputPage(registry, inputType);
    if (kind <= 0 || kind > registry.lastDispatchedKind)
        return registry.generic;
    for (const DispatchRow& row : registry.dispatch)
        for (int k : row.kinds)
            if (k == kind)
                return row.page;
    return registry.generic;
}

std::unique_ptr<Page> makeBound(const PageClass& page, const PageArgs& args, const HTMLRange& range) {
    PageFactory make = page.make ? page.make : pageRegistry().generic.make;
    std::unique_ptr<Page> made = make ? make(args) : nullptr;
    if (made)
        made->bind(range);
    return made;
}

}  // namespace

std::unique_ptr<Page> makeDispatchedPage(const PageArgs& args, const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (!el)
        return nullptr;
    bool ezweb = args.adapter && args.adapter->isEzwebMode(0);
    int kind = el->getElementID();
    std::wstring type = kind == ElementKind::INPUT ? el->getAttribute(L"TYPE") : std::wstring();
    PageArgs plain = args;
    plain.form = nullptr;  // only the new-control book hands a radio button its form
    return makeBound(pageFor(kind, type, ezweb), plain, range);
}

std::unique_ptr<Page> makeNewElementPage(NewElementBook book, const PageArgs& args, const HTMLRange& range) {
    Element* el = range.getTargetElement();
    if (!el)
        return nullptr;
    const PageRegistry& registry = pageRegistry();
    int kind = el->getElementID();
    const PageClass* page = nullptr;
    if (book == NewElementBook::Form && kind == ElementKind::INPUT)
        page = &inputPage(registry, el->getAttribute(L"TYPE"));
    for (const NewElementRow& row : registry.newElementPages)
        if (row.book == book && row.kind == kind)
            page = &row.page;
    // A new element is never shown as tag source: without its page there is
    // nothing to edit it with.
    if (!page || !page->make)
        return nullptr;
    std::unique_ptr<Page> made = page->make(args);
    if (made)
        made->bind(range);
    return made;
}

const char* dispatchedPageName(int kind, const std::wstring& inputType, bool ezwebMode) {
    const PageClass& page = pageFor(kind, inputType, ezwebMode);
    return page.make ? page.name : pageRegistry().generic.name;
}

}  // namespace eAttr::Ai
