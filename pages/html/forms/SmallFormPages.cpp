/*
 * The three small form pages each fill their controls from the element in initPage, mark
 * themselves modified from control notifications only once initialised, and write back to the
 * document in OnApply before handing over to CZelPropPage::OnApply. The fieldset page edits the
 * FIELDSET's LEGEND. When its box is ticked on apply, a legend is created as the first child if
 * none exists. When the box is cleared, the legend is deleted. The label and isindex pages keep a
 * changed flag per field, so only edited fields are written, and clear the flags after every
 * apply.
 */
#include "pages/html/forms/SmallFormPages.h"

#include "framework/CZelObjPropDlg.h"
#include "platform/dom/DOMImpl.h"
#include "platform/dom/Document.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/CZelDomUtForm.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/DomUtBaseCore.h"
#include "platform/domutil/eDom.h"
#include "resources/ids/forms.h"
#include "resources/ids/images.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"

namespace {

// The legend alignment entries: 0 is no ALIGN.
struct AlignEntry {
    // text is the string resource shown in the combo box; value is the ALIGN word written for it,
    // null for the entry meaning no ALIGN.
    UINT text;
    const wchar_t* value;
};
// An entry's position is its combo box index and the value of align_, because initPage adds the
// strings in table order; a legend with ALIGN="Bottom" gives align_ 2.
constexpr AlignEntry kLegendAlign[] = {
    {IDS_ALIGN_NONE, nullptr}, {IDS_ALIGN_TOP, L"top"},     {IDS_ALIGN_BOTTOM, L"bottom"},
    {IDS_HALIGN_LEFT, L"left"}, {IDS_HALIGN_RIGHT, L"right"},
};

}  // namespace

// --- Fieldset ----------------------------------------------------------------

CZelObjPropPageFieldset::CZelObjPropPageFieldset(Element* fieldset, Element* legend)
    : CZelElementPropPage(IDD_OBJPROP_FIELDSET, fieldset), legend_(legend) {}

const MessageMap* CZelObjPropPageFieldset::GetMessageMap() const {
    // The map is built once, on first call, and chains to the element page's map, so unmatched
    // notifications go to the base handlers.
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_FIELDSET_LEGEND, &CZelObjPropPageFieldset::OnLegendBox},
        {EN_CHANGE, IDC_FIELDSET_TEXT, &CZelObjPropPageFieldset::OnChange},
        {CBN_SELCHANGE, IDC_FIELDSET_ALIGN, &CZelObjPropPageFieldset::OnChangeAlign},
    });
    return &map;
}

void CZelObjPropPageFieldset::DoDataExchange(CDataExchange* pDX) {
    DDX_Check(pDX, IDC_FIELDSET_LEGEND, legendOn_);
    DDX_Text(pDX, IDC_FIELDSET_TEXT, text_);
    DDX_CBIndex(pDX, IDC_FIELDSET_ALIGN, align_);
}

BOOL CZelObjPropPageFieldset::initPage() {
    CZelPropPage::initPage();
    // ResetContent keeps a repeated initPage from appending a second set of entries.
    if (auto* combo = dynamic_cast<CComboBox*>(GetDlgItem(IDC_FIELDSET_ALIGN))) {
        combo->ResetContent();
        for (const AlignEntry& e : kLegendAlign) {
            CString text;
            text.LoadString(e.text);
            combo->AddString(text);
        }
    }
    align_ = 0;
    if (legend_) {
        legendOn_ = BST_CHECKED;
        text_ = DOMStringType::compact(legend_->getTextSource());
        // A legend holding child elements cannot be shown in a plain edit, so the text field stays
        // locked and its content is never rewritten.
        hasMarkup_ = legend_->hasNonTextChild();
        CString align(legend_->getAttribute(L"ALIGN"));
        // The search starts at 1 because entry 0 has no value; an ALIGN the table lacks, such as
        // center, leaves align_ at 0.
        for (int i = 1; i < static_cast<int>(std::size(kLegendAlign)); ++i)
            if (align.CompareNoCase(kLegendAlign[i].value) == 0)
                align_ = i;
    } else {
        legendOn_ = BST_UNCHECKED;
        text_.Empty();
    }
    // Without a sheet the legend box keeps the state the dialog template gave it.
    if (getSheet())
        enableControl(IDC_FIELDSET_LEGEND, isTagDefined(ElementKind::LEGEND));
    enableCommonButtons();
    // The controls must hold the fields before enableLegendFields, which reads the tick from the
    // check box itself, not from legendOn_.
    UpdateData(FALSE);
    enableLegendFields();
    if (legend_)
        bindStyleIndicator(style_, IDC_FIELDSET_STYLE_ALIGN, L"ALIGN", legend_);
    // Set last so that notifications raised while the controls are filled do not mark the page
    // modified.
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageFieldset::enableLegendFields() {
    // Reading the control rather than legendOn_ reflects a tick that has not yet been applied.
    bool on = IsDlgButtonChecked(IDC_FIELDSET_LEGEND) == BST_CHECKED;
    enableControl(IDC_FIELDSET_TEXT, on && !hasMarkup_);
    enableControl(IDC_FIELDSET_ALIGN, on);
}

void CZelObjPropPageFieldset::OnLegendBox() {
    if (!initialised_)
        return;
    enableLegendFields();
    SetModified();
}

void CZelObjPropPageFieldset::OnChange() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageFieldset::OnChangeAlign() {
    if (!initialised_)
        return;
    // Only a choice the user made lets OnApply rewrite or remove ALIGN.
    alignChanged_ = true;
    SetModified();
}

void CZelObjPropPageFieldset::afterCommonButton(int which) {
    if (which == 0 && adapter() && legend_)
        style_.UpdateStatus();
}

BOOL CZelObjPropPageFieldset::OnApply() {
    Document* doc = element_ ? element_->getOwnerDocument() : nullptr;
    if (!doc)
        return CZelPropPage::OnApply();
    // Pulls the tick, text and combo index from the controls into the fields.
    UpdateData(TRUE);
    if (legendOn_ == BST_CHECKED) {
        if (!legend_) {
            // A failed creation or insertion deletes the new node, so no detached legend is left,
            // and nothing else is written.
            Element* made = doc->createDefElement(ElementKind::LEGEND);
            if (!made || !Zelopp::eDom::AddElementAsFirstChild(element_, made)) {
                if (made)
                    doc->deleteNodes(made);
                return CZelPropPage::OnApply();
            }
            legend_ = made;
            // A fresh legend has no markup, so the typed text is always written into it.
            hasMarkup_ = false;
        }
        // The comparison uses the same compaction initPage showed, so untouched text does not
        // rewrite the legend.
        if (!hasMarkup_ && text_.str() != DOMStringType::compact(legend_->getTextSource())) {
            // The legend's content becomes the typed text, written safely.
            Zelopp::eDom::ReplaceChildText(legend_, text_.str());
        }
        // An alignment the list does not know (center) stays unless another is chosen.
        if (alignChanged_) {
            // Index 0, or any index outside the table, removes ALIGN.
            if (align_ > 0 && align_ < static_cast<int>(std::size(kLegendAlign))) {
                // The comparison ignores case, so an existing "TOP" stays as written when top is
                // chosen.
                if (CString(legend_->getAttribute(L"ALIGN")).CompareNoCase(kLegendAlign[align_].value) != 0)
                    Zelopp::eDom::SetAttrValue(legend_, L"ALIGN", kLegendAlign[align_].value);
            } else {
                removeAttr(legend_, L"ALIGN");
            }
        }
        // Cleared so a later apply leaves ALIGN alone unless the user picks again.
        alignChanged_ = false;
    } else if (legend_) {
        // Clearing the box deletes the legend with its content; legend_ is nulled so a later apply
        // creates a new one rather than using the deleted node.
        doc->deleteNodes(legend_);
        legend_ = nullptr;
    }
    return CZelPropPage::OnApply();
}

// --- Label -------------------------------------------------------------------

CZelObjPropPageLabel::CZelObjPropPageLabel(Element* label) : CZelElementPropPage(IDD_OBJPROP_LABEL, label) {}

const MessageMap* CZelObjPropPageLabel::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_LABEL_TEXT, &CZelObjPropPageLabel::OnChangeText},
        {CBN_EDITCHANGE, IDC_LABEL_FOR, &CZelObjPropPageLabel::OnChangeFor},
        {CBN_SELCHANGE, IDC_LABEL_FOR, &CZelObjPropPageLabel::OnChangeFor},
    });
    return &map;
}

BOOL CZelObjPropPageLabel::initPage() {
    CZelPropPage::initPage();
    // The combo box is bound before the null check, so it is attached even on a page without an
    // element.
    for_.SubclassDlgItem(IDC_LABEL_FOR, this);
    if (!element_)
        return TRUE;
    // The offered ids come from the enclosing FORM, or from the label's parent element when there
    // is none.
    Node* scope = DomUtBaseCore::isTagExist(ElementKind::FORM, element_, true);
    if (!scope)
        scope = Zelopp::eDom::GetParentElement(element_);
    std::vector<std::wstring> ids;
    CZelDomUtForm(element_->getOwnerDocument()).getInputId(ids, false, scope);
    for (const std::wstring& id : ids)
        for_.AddString(CString(id.c_str()), 1, 1);
    SetDlgItemText(IDC_LABEL_TEXT, element_->getTextSource().c_str());
    // A label containing child elements keeps its text locked, and OnApply then leaves its content
    // alone.
    enableControl(IDC_LABEL_TEXT, !element_->hasNonTextChild());
    CString target(element_->getAttribute(L"FOR"));
    // The current FOR target is added even when it is not among the collected ids, then selected
    // by the index AddString returns.
    if (!target.IsEmpty()) {
        int at = for_.AddString(target, 1, 1);
        for_.SetCurSel(at);
    }
    enableIfDefined(IDC_LABEL_FOR, L"FOR");
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageLabel::OnChangeText() {
    if (!initialised_)
        return;
    textChanged_ = true;
    SetModified();
}

void CZelObjPropPageLabel::OnChangeFor() {
    if (!initialised_)
        return;
    forChanged_ = true;
    SetModified();
}

BOOL CZelObjPropPageLabel::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    CWnd* textField = GetDlgItem(IDC_LABEL_TEXT);
    // A disabled field means the label has markup, so its content is not replaced even if a change
    // was flagged.
    if (textChanged_ && textField && textField->IsWindowEnabled()) {
        CString text;
        GetDlgItemText(IDC_LABEL_TEXT, text);
        // The typed text is plain text: markup characters are written as references.
        Zelopp::eDom::ReplaceChildText(element_, text.str());
    }
    if (forChanged_) {
        CString target;
        // The combo box's window text covers both a typed id and a picked one.
        for_.GetWindowText(target);
        DomUtBaseCore::setOrRemoveAttr(element_, L"FOR", target.str());
    }
    // Both flags are reset so the next apply writes only fields edited after this one.
    textChanged_ = forChanged_ = false;
    return CZelPropPage::OnApply();
}

// --- Isindex -----------------------------------------------------------------

CZelObjPropPageIsIndex::CZelObjPropPageIsIndex(Element* isindex)
    : CZelElementPropPage(IDD_OBJPROP_ISINDEX, isindex) {}

const MessageMap* CZelObjPropPageIsIndex::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {EN_CHANGE, IDC_ISINDEX_PROMPT, &CZelObjPropPageIsIndex::OnChangePrompt},
        {EN_CHANGE, IDC_ISINDEX_ACTION, &CZelObjPropPageIsIndex::OnChangeAction},
    });
    return &map;
}

BOOL CZelObjPropPageIsIndex::initPage() {
    CZelPropPage::initPage();
    if (!element_)
        return TRUE;
    SetDlgItemText(IDC_ISINDEX_PROMPT, element_->getAttribute(L"PROMPT").c_str());
    SetDlgItemText(IDC_ISINDEX_ACTION, element_->getAttribute(L"ACTION").c_str());
    enableIfDefined(IDC_ISINDEX_PROMPT, L"PROMPT");
    enableIfDefined(IDC_ISINDEX_ACTION, L"ACTION");
    enableCommonButtons();
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageIsIndex::OnChange() {
    if (initialised_)
        SetModified();
}

void CZelObjPropPageIsIndex::OnChangePrompt() {
    if (!initialised_)
        return;
    promptChanged_ = true;
    OnChange();
}

void CZelObjPropPageIsIndex::OnChangeAction() {
    if (!initialised_)
        return;
    actionChanged_ = true;
    OnChange();
}

// Only the attributes whose fields were edited are written; the one buffer is reused for both.
BOOL CZelObjPropPageIsIndex::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    CString text;
    if (promptChanged_) {
        GetDlgItemText(IDC_ISINDEX_PROMPT, text);
        writeAttr(L"PROMPT", text.str());
    }
    if (actionChanged_) {
        GetDlgItemText(IDC_ISINDEX_ACTION, text);
        writeAttr(L"ACTION", text.str());
    }
    promptChanged_ = actionChanged_ = false;
    return CZelPropPage::OnApply();
}
