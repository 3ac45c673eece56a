/*
 * Property page for the phrase elements around its element. initPage ticks a box for each EM to
 * CITE, ABBR or ACRONYM that getAllParentElementEx lists for the element, reads the TITLE of ABBR
 * and ACRONYM, and disables boxes whose kind has no place there. checks_ is indexed in kBoxes
 * order, and DoDataExchange moves it to and from the boxes. OnApply compares each box with the
 * surrounding nest: unticked kinds are collected and unwrapped last, missing ticked phrase kinds
 * are inserted under or around the element, and ABBR and ACRONYM become a parent that carries the
 * typed TITLE.
 */
#include "pages/html/text/ObjPropPageEmph.h"

#include <algorithm>

#include "framework/CZelObjPropDlg.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/ContentModel.h"
#include "platform/domutil/DomUtBase.h"
#include "resources/ids/text.h"
#include "toolkit/DataExchange.h"

namespace {

using namespace ElementKind;

struct PhraseBox {
    int id;
    int kind;
    int titleId;  // 0: no TITLE field
};
// The phrase boxes in apply order; ABBR and ACRONYM last, with their TITLE.
constexpr PhraseBox kBoxes[] = {
    {IDC_EMPH_EM, EM, 0},     {IDC_EMPH_STRONG, STRONG, 0}, {IDC_EMPH_CODE, CODE, 0},
    {IDC_EMPH_SAMP, SAMP, 0}, {IDC_EMPH_KBD, KBD, 0},       {IDC_EMPH_VAR, VAR, 0},
    {IDC_EMPH_DFN, DFN, 0},   {IDC_EMPH_CITE, CITE, 0},
    {IDC_EMPH_ABBR, ABBR, IDC_EMPH_ABBR_TITLE}, {IDC_EMPH_ACRONYM, ACRONYM, IDC_EMPH_ACRONYM_TITLE},
};
// Entries of kBoxes before this index are plain phrase kinds; ABBR and ACRONYM, which have a TITLE
// field, come from here on.
constexpr size_t kPhraseCount = 8;

}  // namespace

CZelObjPropPageEmph::CZelObjPropPageEmph(Element* el) : CZelElementPropPage(IDD_OBJPROP_EMPH, el) {}

void CZelObjPropPageEmph::DoDataExchange(CDataExchange* pDX) {
    for (size_t i = 0; i < std::size(kBoxes); ++i)
        DDX_Check(pDX, kBoxes[i].id, checks_[i]);
    DDX_Text(pDX, IDC_EMPH_ABBR_TITLE, abbrTitle_);
    DDX_Text(pDX, IDC_EMPH_ACRONYM_TITLE, acronymTitle_);
}

const MessageMap* CZelObjPropPageEmph::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_EMPH_EM, IDC_EMPH_CITE, &CZelObjPropPageEmph::OnBox},
        {BN_CLICKED, IDC_EMPH_ABBR, IDC_EMPH_ACRONYM, &CZelObjPropPageEmph::OnBox},
        {EN_CHANGE, IDC_EMPH_ABBR_TITLE, IDC_EMPH_ACRONYM_TITLE, &CZelObjPropPageEmph::OnTitle},
    });
    return &map;
}

BOOL CZelObjPropPageEmph::initPage() {
    CZelPropPage::initPage();
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (element_ && util) {
        std::vector<int> kinds;
        for (const PhraseBox& box : kBoxes)
            kinds.push_back(box.kind);
        std::vector<Element*> nest;
        util->getAllParentElementEx(nest, element_, kinds, true);
        for (Element* el : nest) {
            for (size_t i = 0; i < std::size(kBoxes); ++i) {
                if (kBoxes[i].kind != el->getElementID())
                    continue;
                checks_[i] = BST_CHECKED;
                if (kBoxes[i].kind == ABBR)
                    abbrTitle_ = el->getAttribute(L"TITLE");
                else if (kBoxes[i].kind == ACRONYM)
                    acronymTitle_ = el->getAttribute(L"TITLE");
            }
        }
        // A box for a defined tag stays enabled only when getCanContainNode finds a place for that
        // kind.
        for (const PhraseBox& box : kBoxes)
            if (enableIfDefined(box.id, box.kind, L"") && !util->getCanContainNode(element_, box.kind, false, true))
                enableControl(box.id, false);
    }
    enableIfDefined(IDC_EMPH_ABBR_TITLE, ABBR, L"TITLE");
    enableIfDefined(IDC_EMPH_ACRONYM_TITLE, ACRONYM, L"TITLE");
    UpdateData(FALSE);
    // Runs after UpdateData(FALSE) because it reads the box states from the controls, not from
    // checks_.
    enableTitles();
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageEmph::enableTitles() {
    for (const PhraseBox& box : kBoxes)
        if (box.titleId)
            enableControl(box.titleId,
                          IsDlgButtonChecked(box.id) == BST_CHECKED && isAttrDefined(box.kind, L"TITLE"));
}

void CZelObjPropPageEmph::OnBox(UINT id) {
    if (!initialised_)
        return;
    SetModified();
    changed_ = true;
    // Only the ABBR and ACRONYM boxes govern a TITLE field.
    if (id == IDC_EMPH_ABBR || id == IDC_EMPH_ACRONYM)
        enableTitles();
}

void CZelObjPropPageEmph::OnTitle(UINT) {
    if (!initialised_)
        return;
    SetModified();
    changed_ = true;
}

BOOL CZelObjPropPageEmph::OnApply() {
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    // Nothing is written unless a box or title changed since the last apply and the sheet's DOM
    // helper is available.
    if (!element_ || !changed_ || !util)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    std::vector<Element*> unwrap;
    // Elements are collected instead of unwrapped at once, so later kinds still see the nest
    // unchanged; each element is added once.
    auto unwrapLater = [&](Element* el) {
        if (std::find(unwrap.begin(), unwrap.end(), el) == unwrap.end())
            unwrap.push_back(el);
    };

    for (size_t i = 0; i < std::size(kBoxes); ++i) {
        int kind = kBoxes[i].kind;
        std::vector<Element*> listed;
        util->getAllParentElementEx(listed, element_, {kind}, true);
        if (checks_[i] != BST_CHECKED) {
            for (Element* el : listed)
                unwrapLater(el);
            continue;
        }
        Element* target = listed.empty() ? nullptr : listed.front();
        if (listed.size() > 1)
            util->deleteElement(listed[1], kind, true);  // the inner one stays
        // A plain phrase kind that exists needs nothing. A new one goes under the element when the
        // element may hold it, else around the element, and is deleted when neither works.
        if (i < kPhraseCount) {
            if (!listed.empty())
                continue;
            Element* added = util->createElementbyId(kind);
            if (!added)
                continue;
            bool placed = false;
            if (Zelopp::eDom::canContainNode(element_, added))
                placed = util->insertUnder(element_, added);
            else if (Zelopp::eDom::canContainNode(added, element_))
                placed = util->insertParent(element_, added) != nullptr;
            if (!placed)
                util->deleteNodes(added);
            continue;
        }
        // When ABBR or ACRONYM is missing, one is inserted as the element's parent, and its TITLE
        // is then written from the field.
        if (!target)
            target = util->insertParent(element_, kind, false);
        if (!target)
            continue;
        CString title;
        GetDlgItemText(kBoxes[i].titleId, title);
        writeAttr(target, L"TITLE", title.str());
    }

    for (Element* el : unwrap) {
        util->deleteOnlySpecifiedNode(el, false);
        // Once the page's own element is unwrapped the page no longer has one, so element_ is
        // cleared and the sheet is told.
        if (el == element_) {
            element_ = nullptr;
            sheet->elementReplaced(el, nullptr);
        }
    }
    changed_ = false;
    return CZelPropPage::OnApply();
}
