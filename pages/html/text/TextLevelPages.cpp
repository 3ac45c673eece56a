/*
 * Maps element kinds to property-page dialogs. Each page class is built on a table of rows, where
 * a row holds the kinds it covers, a title string id and a factory function. addAcceptedKinds
 * reports every kind in the table. appendDialogPages finds the row for the current element, asks
 * beginAppend with that row's title, and adds the dialog built by that row's factory.
 */
#include "pages/html/text/TextLevelPages.h"

#include <algorithm>

#include "pages/html/text/ObjPropPageBDO.h"
#include "pages/html/text/ObjPropPageBaseFont.h"
#include "pages/html/text/ObjPropPageBigSmall.h"
#include "pages/html/text/ObjPropPageBr.h"
#include "pages/html/text/ObjPropPageEmph.h"
#include "pages/html/text/ObjPropPageFont.h"
#include "pages/html/text/ObjPropPageInsDel.h"
#include "pages/html/text/ObjPropPageQ.h"
#include "pages/html/text/ObjPropPageSpan.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/text.h"

namespace eAttr::Ai {

using namespace ElementKind;

namespace {

// Each instantiation is a plain function that builds one dialog class for an element, used as a
// row's makeDialogPage.
template <class Dialog>
std::unique_ptr<CPropertyPage> dialog(Element* el) {
    return std::make_unique<Dialog>(el);
}

using Row = TextLevelPage::Row;

// clang-format off
const Row kFontRows[] = {
    {{SUB, SUP, FONT, B, I, U, STRIKE, S, BLINK, TT}, IDS_TITLE_FONT, dialog<CZelObjPropPageFont>},
};
// All ten kinds share one title and one dialog class.
const Row kEmphasisRows[] = {
    {{EM, STRONG, CODE, SAMP, KBD, VAR, DFN, CITE, ABBR, ACRONYM}, IDS_TITLE_EMPHASIS, dialog<CZelObjPropPageEmph>},
};
// Both rows use the same dialog class but get different titles.
const Row kBigSmallRows[] = {
    {{BIG},   IDS_TITLE_BIG,   dialog<CZelObjPropPageBigSmall>},
    {{SMALL}, IDS_TITLE_SMALL, dialog<CZelObjPropPageBigSmall>},
};
const Row kBasefontRows[] = {{{BASEFONT}, IDS_TITLE_BASEFONT, dialog<CZelObjPropPageBaseFont>}};
const Row kBdoRows[]      = {{{BDO},      IDS_TITLE_BDO,      dialog<CZelObjPropPageBDO>}};
const Row kBreakRows[]    = {{{BR},       IDS_TITLE_BR,       dialog<CZelObjPropPageBr>}};
const Row kQRows[]        = {{{Q},        IDS_TITLE_Q,        dialog<CZelObjPropPageQ>}};
const Row kInsDelRows[] = {
    {{INS}, IDS_TITLE_INS, dialog<CZelObjPropPageInsDel>},
    {{DEL}, IDS_TITLE_DEL, dialog<CZelObjPropPageInsDel>},
};
// NOSCRIPT reuses this table but gets the simple tag dialog, not the SPAN page.
const Row kSpanRows[] = {
    {{SPAN},     IDS_TITLE_SPAN,     dialog<CZelObjPropPageSpan>},
    {{NOSCRIPT}, IDS_TITLE_NOSCRIPT, dialog<CZelObjPropPageSimpleTag>},
};
// clang-format on

}  // namespace

void TextLevelPage::addAcceptedKinds(std::vector<int>& kinds) {
    // Kinds are appended in row order, and duplicates are not removed.
    for (const Row& row : rows_)
        kinds.insert(kinds.end(), row.kinds.begin(), row.kinds.end());
}

void TextLevelPage::appendDialogPages(DialogPageList& list) {
    if (!element_)
        return;
    int kind = element_->getElementID();
    // The first row that contains the kind wins; for example, SMALL matches the second row of
    // kBigSmallRows and gets IDS_TITLE_SMALL.
    auto row = std::find_if(rows_.begin(), rows_.end(), [&](const Row& r) {
        return std::find(r.kinds.begin(), r.kinds.end(), kind) != r.kinds.end();
    });
    // An unknown kind, or a false result from beginAppend, adds nothing.
    if (row == rows_.end() || !beginAppend(row->titleId))
        return;
    // A null dialog from the factory is not added.
    if (auto page = row->makeDialogPage(element_))
        list.push_back(std::move(page));
}

// The page classes differ only in the row table they pass to TextLevelPage.
FontPage::FontPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kFontRows) {}
EmphasisPage::EmphasisPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kEmphasisRows) {}
BigSmallPage::BigSmallPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kBigSmallRows) {}
BasefontPage::BasefontPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kBasefontRows) {}
BdoPage::BdoPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kBdoRows) {}
BreakPage::BreakPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kBreakRows) {}
QPage::QPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kQRows) {}
InsDelPage::InsDelPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kInsDelRows) {}
SpanPage::SpanPage(CZelCoreAdapterIF* a, PvcServant* p) : TextLevelPage(a, p, kSpanRows) {}

}  // namespace eAttr::Ai
