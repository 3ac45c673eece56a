/*
 * Defines the logical pages of the text-level elements. Each page lists the element kinds it
 * accepts, names its title and makes its dialog page for element_, and
 * TextLevelPage::appendDialogPages ties these three together. Some pages pick their title or their
 * dialog page from the actual kind of element_.
 */
#include "pages/html/TextLevelPages.h"

#include "pages/html/ObjPropPageBDO.h"
#include "pages/html/ObjPropPageBaseFont.h"
#include "pages/html/ObjPropPageBigSmall.h"
#include "pages/html/ObjPropPageBr.h"
#include "pages/html/ObjPropPageEmph.h"
#include "pages/html/ObjPropPageFont.h"
#include "pages/html/ObjPropPageInsDel.h"
#include "pages/html/ObjPropPageQ.h"
#include "pages/html/ObjPropPageSpan.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "resources/ids/text.h"

namespace eAttr::Ai {

using namespace ElementKind;

void TextLevelPage::appendDialogPages(DialogPageList& list) {
    // Stops when beginAppend declines; otherwise the page is added only if makeDialogPage returned
    // one.
    if (!beginAppend(title()))
        return;
    // An empty pointer from makeDialogPage adds nothing to the list.
    if (auto page = makeDialogPage())
        list.push_back(std::move(page));
}

// clang-format off
void FontPage::addAcceptedKinds(std::vector<int>& k) { k.insert(k.end(), {SUB, SUP, FONT, B, I, U, STRIKE, S, BLINK, TT}); }
int FontPage::title() const { return IDS_TITLE_FONT; }
// The dialog page receives the element pointer of this logical page.
std::unique_ptr<CPropertyPage> FontPage::makeDialogPage() { return std::make_unique<CZelObjPropPageFont>(element_); }

// Ten phrase kinds share one emphasis title and dialog page.
void EmphasisPage::addAcceptedKinds(std::vector<int>& k) {
    k.insert(k.end(), {EM, STRONG, CODE, SAMP, KBD, VAR, DFN, CITE, ABBR, ACRONYM});
}
int EmphasisPage::title() const { return IDS_TITLE_EMPHASIS; }
std::unique_ptr<CPropertyPage> EmphasisPage::makeDialogPage() { return std::make_unique<CZelObjPropPageEmph>(element_); }

void BigSmallPage::addAcceptedKinds(std::vector<int>& k) { k.insert(k.end(), {BIG, SMALL}); }
// Only BIG gets the big title; any other accepted kind, here SMALL, gets the small one.
int BigSmallPage::title() const { return element_->getElementID() == BIG ? IDS_TITLE_BIG : IDS_TITLE_SMALL; }
std::unique_ptr<CPropertyPage> BigSmallPage::makeDialogPage() { return std::make_unique<CZelObjPropPageBigSmall>(element_); }

void BasefontPage::addAcceptedKinds(std::vector<int>& k) { k.push_back(BASEFONT); }
int BasefontPage::title() const { return IDS_TITLE_BASEFONT; }
std::unique_ptr<CPropertyPage> BasefontPage::makeDialogPage() { return std::make_unique<CZelObjPropPageBaseFont>(element_); }

void BdoPage::addAcceptedKinds(std::vector<int>& k) { k.push_back(BDO); }
int BdoPage::title() const { return IDS_TITLE_BDO; }
std::unique_ptr<CPropertyPage> BdoPage::makeDialogPage() { return std::make_unique<CZelObjPropPageBDO>(element_); }

void BreakPage::addAcceptedKinds(std::vector<int>& k) { k.push_back(BR); }
int BreakPage::title() const { return IDS_TITLE_BR; }
std::unique_ptr<CPropertyPage> BreakPage::makeDialogPage() { return std::make_unique<CZelObjPropPageBr>(element_); }

void QPage::addAcceptedKinds(std::vector<int>& k) { k.push_back(Q); }
int QPage::title() const { return IDS_TITLE_Q; }
std::unique_ptr<CPropertyPage> QPage::makeDialogPage() { return std::make_unique<CZelObjPropPageQ>(element_); }

void InsDelPage::addAcceptedKinds(std::vector<int>& k) { k.insert(k.end(), {INS, DEL}); }
// INS gets its own title and any other accepted kind, here DEL, the other.
int InsDelPage::title() const { return element_->getElementID() == INS ? IDS_TITLE_INS : IDS_TITLE_DEL; }
std::unique_ptr<CPropertyPage> InsDelPage::makeDialogPage() { return std::make_unique<CZelObjPropPageInsDel>(element_); }

void SpanPage::addAcceptedKinds(std::vector<int>& k) { k.insert(k.end(), {SPAN, NOSCRIPT}); }
// A NOSCRIPT element, for example, is not SPAN and so gets IDS_TITLE_NOSCRIPT.
int SpanPage::title() const { return element_->getElementID() == SPAN ? IDS_TITLE_SPAN : IDS_TITLE_NOSCRIPT; }
std::unique_ptr<CPropertyPage> SpanPage::makeDialogPage() {
    // SPAN gets its own dialog page; NOSCRIPT gets CZelObjPropPageSimpleTag.
    if (element_->getElementID() == SPAN)
        return std::make_unique<CZelObjPropPageSpan>(element_);
    return std::make_unique<CZelObjPropPageSimpleTag>(element_);
}
// clang-format on

}  // namespace eAttr::Ai
