/*
 * Gathers the elements of the selection line from the target outward, makes one logical page per
 * element, and runs a single property sheet over all of them, committing every page on OK. The
 * body and frame subclasses differ in how the line is collected, and the frame book makes its
 * pages through makeFrameLinePage keyed by the element's ID instead of the general dispatch.
 * collectPages runs from the subclass constructors once the servant exists, because a virtual
 * collectLine called from the base constructor would not reach the override.
 */
#include "framework/eLineBook.h"

#include <algorithm>

#include "framework/CZelObjPropDlg.h"
#include "framework/FramePages.h"
#include "framework/LineCollection.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "resources/ids/framework.h"
#include "toolkit/MessageBox.h"

namespace eAttr::Ai {

eLineBook::eLineBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames)
    : eBookBase(adapter, range, frames) {
    init_pvc(true);
}

void eLineBook::collectPages() {
    std::vector<Element*> line;
    collectLine(line, range_.getTargetElement());
    std::vector<Element*> excluded;
    if (adapter_)
        adapter_->fillExcludedElements(excluded);
    for (Element* el : line) {
        if (!el)
            continue;
        // An excluded element ends the line: neither it nor what encloses it
        // is offered.
        if (std::find(excluded.begin(), excluded.end(), el) != excluded.end())
            return;
        // Each page gets a collapsed range at offset 0 inside its own element, so bind works on
        // that element rather than the original target.
        HTMLRange at(dom::Range(el, 0), dom::Range(el, 0), 0);
        if (auto page = makePage(at, true))
            pages_.push_back(std::move(page));
    }
}

bool eLineBook::run(CWnd* parent) {
    if (pages_.empty()) {
        // No servant, an excluded innermost element, or a line whose elements all yield null pages
        // all leave pages_ empty and end here.
        zel::afxMessageBox(IDS_LINE_NO_TAGS, MB_ICONEXCLAMATION, 0);
        return false;
    }
    CZelObjPropDlg sheet(adapter_, this, parent, IDS_OBJPROP_CAPTION);
    if (sheet.DoModal() != IDOK)
        return false;
    for (auto& page : pages_)
        page->commit();
    return true;
}

eBodyLineBook::eBodyLineBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames)
    : eLineBook(adapter, range, frames) {
    if (getPvc())
        collectPages();
}

void eBodyLineBook::collectLine(std::vector<Element*>& line, Element* target) { collectBodyLine(line, target); }

eFrameLineBook::eFrameLineBook(CZelCoreAdapterIF* adapter, const HTMLRange& range, CFrmManagerIF* frames)
    : eLineBook(adapter, range, frames) {
    if (getPvc())
        collectPages();
}

void eFrameLineBook::collectLine(std::vector<Element*>& line, Element* target) { collectFrameLine(line, target); }

std::unique_ptr<Page> eFrameLineBook::makePage(const HTMLRange& range, bool pvc) {
    Element* el = range.getTargetElement();
    if (!el)
        return nullptr;
    auto page = makeFrameLinePage(PageArgs{adapter_, getPvc(), frames_, pvc}, el->getElementID());
    if (page)
        page->bind(range);
    return page;
}

}  // namespace eAttr::Ai
