/*
 * Implements the logical pages of the dynamic text, dynamic loop and dynamic property elements.
 * Each bind finds an accepted target in the range, keeps it in element_ and copies its attributes
 * into public fields. appendDialogPages adds one dialog page bound to the logical page, but only
 * when bind found an element. commit writes the fields back only when the page is bound and
 * active. Text and loop pages share bindLoop and commitLoop, and their range attributes travel
 * through LoopVariables.
 */
#include "pages/dynamic/DynElementPages.h"

#include "framework/SimplePage.h"
#include "pages/dynamic/DynDialogPages.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/dynamic.h"

namespace eAttr::Ai {

namespace eDom = Zelopp::eDom;

// DynPage::bind runs first, so the base state is set even when the range holds no element of this
// kind and false is returned.
bool DynLoopBase::bindLoop(const HTMLRange& range, int kind) {
    DynPage::bind(range);
    element_ = acceptedTarget(range, {kind});
    if (!element_)
        return false;
    loopProperty = element_->getAttribute(L"LOOPPROPERTY");
    varPrefix = element_->getAttribute(L"VARPREFIX");
    // The prefix counts as in use exactly when the element has a non-empty VARPREFIX.
    useVarPrefix = !varPrefix.IsEmpty();
    loopVariables.load(element_);
    return true;
}

bool DynLoopBase::commitLoop(std::initializer_list<const wchar_t*> extra) {
    // Each write is merged with |=, which, unlike ||, still runs every later write after one has
    // already changed something.
    bool changed = false;
    if (!loopProperty.IsEmpty()) {
        changed |= eDom::SetAttrValue(element_, L"LOOPPROPERTY", loopProperty.str());
        changed |= useVarPrefix ? eDom::SetOrRemoveAttr(element_, L"VARPREFIX", varPrefix.str())
                                : eDom::RemoveAttr(element_, L"VARPREFIX");
    } else {
        // Without a collection the element repeats nothing: every loop
        // setting goes, but the range stays as the user left it.
        changed |= eDom::RemoveAttr(element_, L"LOOPPROPERTY");
        changed |= eDom::RemoveAttr(element_, L"VARPREFIX");
        for (const wchar_t* name : extra)
            changed |= eDom::RemoveAttr(element_, name);
    }
    // The range is saved in both branches, so clearing the loop property keeps the range
    // attributes.
    changed |= loopVariables.save(element_);
    return changed;
}

void DynTextPage::bind(const HTMLRange& range) {
    if (!bindLoop(range, ElementKind::DYN_TEXT))
        return;
    delimiter = element_->getAttribute(L"DELIMITER");
    lastDelimiter = element_->getAttribute(L"LASTDELIMITER");
    delimiterForTwo = element_->getAttribute(L"DELIMITERFORTWO");
}

void DynTextPage::appendDialogPages(DialogPageList& list) {
    if (!element_)
        return;
    startIndex = 0;
    titleId = IDS_TITLE_DYN_TEXT;
    // The dialog page keeps a reference to this logical page and exchanges its values with these
    // fields.
    list.push_back(std::make_unique<Zelopp::CDynTextPage>(*this));
}

bool DynTextPage::commit() {
    // Nothing is written when bind found no element or the page is not active.
    if (!element_ || !active)
        return false;
    bool changed = false;
    // Delimiters are written only while there is a loop property; with an empty one they are
    // skipped here and commitLoop removes them as its extra names.
    if (!loopProperty.IsEmpty()) {
        changed |= eDom::SetOrRemoveAttr(element_, L"DELIMITER", delimiter.str());
        changed |= eDom::SetOrRemoveAttr(element_, L"LASTDELIMITER", lastDelimiter.str());
        changed |= eDom::SetOrRemoveAttr(element_, L"DELIMITERFORTWO", delimiterForTwo.str());
    }
    changed |= commitLoop({L"DELIMITER", L"LASTDELIMITER", L"DELIMITERFORTWO"});
    return changed;
}

void DynLoopPage::bind(const HTMLRange& range) { bindLoop(range, ElementKind::DYN_LOOP); }

void DynLoopPage::appendDialogPages(DialogPageList& list) {
    if (!element_)
        return;
    startIndex = 0;
    titleId = IDS_TITLE_DYN_LOOP;
    list.push_back(std::make_unique<Zelopp::CDynLoopPage>(*this));
}

bool DynLoopPage::commit() {
    if (!element_ || !active)
        return false;
    return commitLoop({});
}

void DynPropPage::bind(const HTMLRange& range) {
    DynPage::bind(range);
    element_ = acceptedTarget(range, {ElementKind::DYN_PROPERTY});
    if (!element_)
        return;
    property = element_->getAttribute(L"PROPERTY");
    authorTimeText = element_->getAttribute(L"AUTHORTIMETEXT");
}

void DynPropPage::appendDialogPages(DialogPageList& list) {
    if (!element_)
        return;
    startIndex = 0;
    titleId = IDS_TITLE_DYN_PROPERTY;
    list.push_back(std::make_unique<Zelopp::CDynPropPage>(*this));
}

bool DynPropPage::commit() {
    if (!element_ || !active)
        return false;
    bool changed = eDom::SetOrRemoveAttr(element_, L"PROPERTY", property.str());
    changed |= eDom::SetOrRemoveAttr(element_, L"AUTHORTIMETEXT", authorTimeText.str());
    return changed;
}

}  // namespace eAttr::Ai
