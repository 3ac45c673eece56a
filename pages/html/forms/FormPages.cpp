/*
 * Logical pages for FORM, FIELDSET, LABEL and ISINDEX. bind takes the element (for a FIELDSET also
 * its first LEGEND), and appendDialogPages adds the dialog pages, which write their own changes.
 * FormPage also builds a Targets list from the document and frames so that its dialog page can
 * fill a target combo.
 */
#include "pages/html/forms/FormPages.h"

#include "pages/html/forms/ObjPropPageForm.h"
#include "pages/html/forms/ObjPropPageFormParam.h"
#include "pages/html/forms/SmallFormPages.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/PvcServant.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/forms.h"
#include "toolkit/CComboBox.h"

namespace eAttr::Ai {

FormPage::FormPage(CZelCoreAdapterIF* adapter, CFrmManagerIF* frames, PvcServant* pvc)
    : DynPvcPage(adapter, pvc), frames_(frames) {}

FormPage::~FormPage() = default;

void FormPage::bind(const HTMLRange& range) {
    DynPvcPage::bind(range);
    Element* target = range.getTargetElement();
    if (!target || target->getElementID() != ElementKind::FORM)
        return;
    form_ = target;
    // The target list is rebuilt on each bind of a FORM, from the document that owns it.
    targets_ = std::make_unique<Targets>(target->getOwnerDocument(), frames_, false);
}

void FormPage::appendDialogPages(DialogPageList& list) {
    if (!form_ || (pvc_ && !pvc_->isTagDefined(ElementKind::FORM)))
        return;
    startIndex = 0;
    titleId = IDS_TITLE_FORM;
    // The form URL page and the dynamic parameter page take these places
    // with JSP once the dynamic family exists.
    list.push_back(std::make_unique<CZelObjPropPageForm>(this));
    // The parameter page is handed only the FORM element.
    list.push_back(std::make_unique<CZelObjPropPageFormParam>(form_));
}

void FormPage::fillTargetNames(CComboBox* combo) const {
    if (!combo || !targets_)
        return;
    // Empty names and names already in the combo are skipped, so a name is listed once and a
    // second call adds nothing.
    for (const Twin& name : targets_->getNames())
        if (!name.display.empty() && combo->FindStringExact(-1, name.display.c_str()) == CB_ERR)
            combo->AddString(name.display.c_str());
}

void FieldsetPage::bind(const HTMLRange& range) {
    Element* target = range.getTargetElement();
    // A LEGEND is replaced by its parent, which then has to be a FIELDSET.
    if (target && target->getElementID() == ElementKind::LEGEND)
        target = Zelopp::eDom::GetParentElement(target);
    if (!target || target->getElementID() != ElementKind::FIELDSET)
        return;
    fieldset_ = target;
    std::vector<Element*> legends;
    // Only direct children are scanned and the first LEGEND is kept; without one legend_ stays
    // null.
    for (Node* n = target->getFirstChild(); n; n = n->getNextSibling())
        if (n->getNodeType() == Node::ELEMENT_NODE && static_cast<Element*>(n)->getElementID() == ElementKind::LEGEND) {
            legend_ = static_cast<Element*>(n);
            break;
        }
}

void FieldsetPage::appendDialogPages(DialogPageList& list) {
    if (!fieldset_ || (pvc_ && !pvc_->isTagDefined(ElementKind::FIELDSET)))
        return;
    startIndex = 0;
    titleId = IDS_TITLE_FIELDSET;
    list.push_back(std::make_unique<CZelObjPropPageFieldset>(fieldset_, legend_));
    // The advanced page is for the LEGEND, not the FIELDSET, and is left out when there is no
    // LEGEND.
    if (legend_)
        appendAdvancedPage(list, legend_);
}

void LabelPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(ElementKind::LABEL); }

void LabelPage::appendDialogPages(DialogPageList& list) {
    // Nothing is added when beginAppend refuses.
    if (!beginAppend(IDS_TITLE_LABEL))
        return;
    list.push_back(std::make_unique<CZelObjPropPageLabel>(element_));
    appendAdvancedPage(list, element_);
}

void IsindexPage::addAcceptedKinds(std::vector<int>& kinds) { kinds.push_back(ElementKind::ISINDEX); }

void IsindexPage::appendDialogPages(DialogPageList& list) {
    if (!beginAppend(IDS_TITLE_ISINDEX))
        return;
    // ISINDEX gets no advanced page.
    list.push_back(std::make_unique<CZelObjPropPageIsIndex>(element_));
}

}  // namespace eAttr::Ai
