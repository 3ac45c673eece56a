/*
 * Builds and commits the logical pages of TEXTAREA, SELECT and BUTTON. bind reads the target's
 * attributes into the public fields the dialog pages edit, appendDialogPages adds those dialog
 * pages, and commit writes the fields back. bind must run first: with no element bound, the other
 * two do nothing. A name or value can be held as a property name (the …PROPERTY attribute) or as
 * plain text, and a non-empty property in use makes commit mark the element dynamic. With a
 * PvcServant, only tags and attributes it defines are offered or written.
 */
#include "pages/html/forms/ControlPages.h"

#include "pages/html/forms/ElearningButtons.h"
#include "pages/html/forms/ObjPropPageButton.h"
#include "pages/html/forms/ObjPropPageMtext.h"
#include "pages/html/forms/ObjPropPageOptions.h"
#include "pages/html/mobile/EzwebPages.h"
#include "platform/adapter/CZelCoreAdapterIF.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/forms.h"

namespace eAttr::Ai {

using namespace Zelopp::eDom;

namespace {
/// Reads a property/plain pair of el.
void loadPair(const Element* el, const wchar_t* property, const wchar_t* plain, CString& text, int& isProperty) {
    // The property attribute wins when it is non-empty: NAMEPROPERTY="user" gives text "user" and
    // isProperty 1; otherwise text is the plain attribute's value and isProperty is 0.
    CString prop(GetAttrValue(el, property).c_str());
    isProperty = prop.IsEmpty() ? 0 : 1;
    text = isProperty ? prop : CString(GetAttrValue(el, plain).c_str());
}

// Sends the write through pvc when there is one, otherwise straight to eDom.
void setOrRemove(PvcServant* pvc, Element* el, const wchar_t* name, const CString& text) {
    if (pvc)
        pvc->setOrRemoveAttr(el, name, text.str());
    else
        SetOrRemoveAttr(el, name, text.str());
}

// Without a servant every attribute counts as defined, so commit writes it.
bool defined(PvcServant* pvc, int kind, const wchar_t* name) { return !pvc || pvc->isAttrDefined(kind, name); }
}  // namespace

// --- TextareaPage ------------------------------------------------------------

void TextareaPage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    // Any other target leaves textarea null, so appendDialogPages and commit return at once.
    if (!target || target->getElementID() != ElementKind::TEXTAREA)
        return;
    textarea = target;
    contentText = target->getTextSource().c_str();
    rowsText = GetAttrValue(target, L"ROWS").c_str();
    colsText = GetAttrValue(target, L"COLS").c_str();
    disabled = IsAttrExist(target, L"DISABLED") ? 1 : 0;
    readOnly = IsAttrExist(target, L"READONLY") ? 1 : 0;
    loadPair(target, L"NAMEPROPERTY", L"NAME", nameText, nameIsProperty);
    // The content is not read through loadPair: contentText always gets the element's text, and
    // contentProperty and contentIsProperty are set only when VALUEPROPERTY is non-empty;
    // otherwise they keep their earlier values.
    CString property(GetAttrValue(target, L"VALUEPROPERTY").c_str());
    if (!property.IsEmpty()) {
        contentProperty = property;
        contentIsProperty = 1;
    }
}

bool TextareaPage::hasMarkup() const { return textarea && textarea->hasNonTextChild(); }

void TextareaPage::appendDialogPages(DialogPageList& list) {
    // Pages are added only for a bound TEXTAREA whose tag the servant, if any, defines.
    if (!textarea || (pvc_ && !pvc_->isTagDefined(ElementKind::TEXTAREA)))
        return;
    startIndex = 0;
    titleId = IDS_TITLE_TEXTAREA;
    list.push_back(std::make_unique<CZelObjPropPageMtext>(this, pvc_));
    // The EZweb format page is added only when the adapter reports EZweb mode.
    if (getAdapter() && getAdapter()->isEzwebMode(0))
        list.push_back(std::make_unique<CZelEzwebMTextFormatDlg>(this, pvc_));
    appendAdvancedPage(list, textarea);
}

bool TextareaPage::commit() {
    if (!textarea || !active)
        return false;
    constexpr int kind = ElementKind::TEXTAREA;
    if (defined(pvc_, kind, L"ROWS"))
        SetOrRemoveAttr(textarea, L"ROWS", rowsText.str());
    if (defined(pvc_, kind, L"COLS"))
        SetOrRemoveAttr(textarea, L"COLS", colsText.str());
    // Each flag is written as a boolean attribute or removed, but only if it is defined for
    // TEXTAREA.
    for (auto [name, flag] : {std::pair{L"DISABLED", disabled}, std::pair{L"READONLY", readOnly}}) {
        if (!defined(pvc_, kind, name))
            continue;
        if (flag)
            SetBoolAttr(textarea, name);
        else
            RemoveAttr(textarea, name);
    }
    // dynamic becomes true when a non-empty property is written; the element's dynamic mark is
    // brought into line with it at the end.
    bool dynamic = false;
    // A property chosen but left empty falls back to plain NAME and drops NAMEPROPERTY.
    if (nameIsProperty && !nameText.IsEmpty()) {
        SetAttrValue(textarea, L"NAMEPROPERTY", nameText.str());
        dynamic = true;
    } else {
        setOrRemove(pvc_, textarea, L"NAME", nameText);
        RemoveAttr(textarea, L"NAMEPROPERTY");
    }
    if (contentIsProperty && !contentProperty.IsEmpty()) {
        SetAttrValue(textarea, L"VALUEPROPERTY", contentProperty.str());
        dynamic = true;
    } else {
        // The content field holds source text: it is written back as it stands.
        if (!hasMarkup() && textarea->getTextSource() != contentText.str())
            ReplaceChildText(textarea, contentText.str());
        RemoveAttr(textarea, L"VALUEPROPERTY");
    }
    if (textarea->isDynamicElement() != dynamic)
        textarea->setDynamicElement(dynamic);
    // Answers true whenever it got this far, even when nothing changed.
    return true;
}

// --- SelectPage --------------------------------------------------------------

namespace {
// Parallel to kPairPlain and indexed by SelectPage::Pair: index 2 (kValue) pairs VALUEPROPERTY
// with CONSTVALUE.
constexpr const wchar_t* kPairProperty[] = {L"NAMEPROPERTY", L"ITEMPROPERTY", L"VALUEPROPERTY", L"DEFAULTPROPERTY"};
constexpr const wchar_t* kPairPlain[] = {L"NAME", L"CONSTITEM", L"CONSTVALUE", L"CONSTDEFAULTPROPERTY"};
}  // namespace

SelectPage::SelectPage(CZelCoreAdapterIF* adapter, PvcServant* pvc) : DynPvcPage(adapter, pvc) {}

SelectPage::~SelectPage() = default;

void SelectPage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    // An option or group is edited through its list.
    while (target && (target->getElementID() == ElementKind::OPTION || target->getElementID() == ElementKind::OPTGROUP))
        target = GetParentElement(target);
    if (!target || target->getElementID() != ElementKind::SELECT)
        return;
    select = target;
    sizeText = GetAttrValue(target, L"SIZE").c_str();
    disabled = IsAttrExist(target, L"DISABLED") ? 1 : 0;
    multiple = IsAttrExist(target, L"MULTIPLE") ? 1 : 0;
    // All four pairs are read, whether or not LOOPPROPERTY is set.
    for (int i = 0; i < 4; ++i)
        loadPair(target, kPairProperty[i], kPairPlain[i], pairText[i], pairIsProperty[i]);
    loopProperty = GetAttrValue(target, L"LOOPPROPERTY").c_str();
    authorTimeText = GetAttrValue(target, L"AUTHORTIMETEXT").c_str();
    varPrefix = GetAttrValue(target, L"VARPREFIX").c_str();
    hasVarPrefix = varPrefix.IsEmpty() ? 0 : 1;
    // The options are loaded here from the SELECT, and commit saves them before any attribute is
    // written.
    options = std::make_unique<SelectOptionParams>(target);
    options->load();
}

void SelectPage::appendDialogPages(DialogPageList& list) {
    if (!select || (pvc_ && !pvc_->isTagDefined(ElementKind::SELECT)))
        return;
    startIndex = 0;
    // Any SIZE attribute, whatever its value, picks the list box page; without SIZE the option
    // menu page is used.
    if (IsAttrExist(select, L"SIZE")) {
        titleId = IDS_TITLE_LISTBOX;
        list.push_back(std::make_unique<CZelObjPropPageListbox>(this, pvc_));
    } else {
        titleId = IDS_TITLE_OPTMENU;
        list.push_back(std::make_unique<CZelObjPropPageOptmenu>(this, pvc_));
    }
    appendAdvancedPage(list, select);
}

void SelectPage::fillOptions(CZelObjListCtrl& list) {
    if (options)
        options->fillList(list);
}

void SelectPage::takeOptions(CZelObjListCtrl& list) {
    if (options)
        options->takeList(list);
}

bool SelectPage::canReorderOptions() const { return options && options->canReorder(); }

bool SelectPage::commit() {
    // Without the option params built in bind there is nothing to commit.
    if (!select || !active || !options)
        return false;
    options->save();
    constexpr int kind = ElementKind::SELECT;
    // A flag already written keeps its form (disabled, disabled="disabled").
    for (auto [name, flag] : {std::pair{L"DISABLED", disabled}, std::pair{L"MULTIPLE", multiple}}) {
        if (!defined(pvc_, kind, name))
            continue;
        // An unchecked flag is removed; a checked one is written only when absent.
        if (!flag)
            RemoveAttr(select, name);
        else if (!IsAttrExist(select, name))
            SetBoolAttr(select, name);
    }
    // changed does not cover the options, the flags or SIZE written so far; it starts with
    // LOOPPROPERTY.
    setOrRemove(pvc_, select, L"SIZE", sizeText);
    bool changed = false;
    // The loop property governs the other pairs: without it, both forms of item, value and default
    // are removed whatever the fields hold.
    bool hasLoop = !loopProperty.IsEmpty();
    changed |= SetOrRemoveAttr(select, L"LOOPPROPERTY", loopProperty.str());
    // A loop alone makes the element dynamic, even with a plain name.
    bool dynamic = hasLoop;
    if (pairIsProperty[kName] && !pairText[kName].IsEmpty()) {
        changed |= SetAttrValue(select, L"NAMEPROPERTY", pairText[kName].str());
        dynamic = true;
    } else {
        setOrRemove(pvc_, select, L"NAME", pairText[kName]);
        changed |= RemoveAttr(select, L"NAMEPROPERTY");
    }
    // Runs over kItem (1) to kDefault (3); the name pair was handled above.
    for (int i = kItem; i <= kDefault; ++i) {
        if (!hasLoop) {
            changed |= RemoveAttr(select, kPairProperty[i]);
            changed |= RemoveAttr(select, kPairPlain[i]);
        } else if (pairIsProperty[i]) {
            changed |= SetOrRemoveAttr(select, kPairProperty[i], pairText[i].str());
            changed |= RemoveAttr(select, kPairPlain[i]);
        } else {
            changed |= RemoveAttr(select, kPairProperty[i]);
            changed |= SetOrRemoveAttr(select, kPairPlain[i], pairText[i].str());
        }
    }
    // AUTHORTIMETEXT and VARPREFIX are kept only with a loop, and VARPREFIX only when hasVarPrefix
    // is set.
    if (hasLoop) {
        changed |= SetOrRemoveAttr(select, L"AUTHORTIMETEXT", authorTimeText.str());
        if (hasVarPrefix)
            changed |= SetOrRemoveAttr(select, L"VARPREFIX", varPrefix.str());
        else
            changed |= RemoveAttr(select, L"VARPREFIX");
    } else {
        changed |= RemoveAttr(select, L"AUTHORTIMETEXT");
        changed |= RemoveAttr(select, L"VARPREFIX");
    }
    if (select->isDynamicElement() != dynamic) {
        select->setDynamicElement(dynamic);
        changed = true;
    }
    // False when no counted attribute and no dynamic mark changed.
    return changed;
}

// --- ButtonPage --------------------------------------------------------------

void ButtonPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(ElementKind::BUTTON); }

void ButtonPage::appendDialogPages(DialogPageList& list) {
    if (!element_ || (pvc_ && !pvc_->isTagDefined(ElementKind::BUTTON)))
        return;
    startIndex = 0;
    // The kind picks the title and is passed to the dialog page, which writes the element itself.
    zel::forms::ButtonKind kind = zel::forms::buttonKind(element_, getAdapter());
    titleId = kind == zel::forms::ButtonKind::Sco    ? IDS_TITLE_SCO_BUTTON
              : kind == zel::forms::ButtonKind::Test ? IDS_TITLE_TEST_BUTTON
                                                     : IDS_TITLE_BUTTON;
    list.push_back(std::make_unique<CZelObjPropPageButton>(element_, kind));
    appendAdvancedPage(list, element_);
}

}  // namespace eAttr::Ai
