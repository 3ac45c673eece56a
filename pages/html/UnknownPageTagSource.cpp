#include "pages/html/UnknownPageTagSource.h"

#include "framework/CZelObjPropDlg.h"
#include "framework/SheetServices.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/ContentModel.h"
#include "platform/domutil/DomUtBase.h"
#include "resources/ids/framework-pages.h"
#include "toolkit/MessageBox.h"

CZelObjPropPageUnknown::CZelObjPropPageUnknown(Element* el) : CZelPropPage(IDD_OBJPROP_UNKNOWN), element_(el) {}

BOOL CZelObjPropPageUnknown::initPage() {
    CZelPropPage::initPage();
    editor_.SubclassDlgItem(IDC_UNKNOWN_SOURCE, this);
    std::wstring text = DomUtBaseCore::getTagString(element_, false);
    if (text.empty())
        text = DomUtBaseCore::getTagString(element_, true);
    shownText_ = text;
    editor_.SetWindowText(text.c_str());
    editor_.updateColor(true);
    editor_.SetSel(0, -1);
    editor_.SetModify(FALSE);
    editor_.SetFocus();
    if (CZelObjPropDlg* sheet = getSheet())
        sheet->enableCommonButtons(this, element_);
    initialised_ = true;
    return FALSE;  // the editor has the focus
}

const MessageMap* CZelObjPropPageUnknown::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_ADVANCED_BUTTON, &CZelObjPropPageUnknown::OnAdvanced},
        {BN_CLICKED, IDC_ELEMENT_BUTTON, &CZelObjPropPageUnknown::OnElementDialog},
    });
    return &map;
}

void CZelObjPropPageUnknown::OnAdvanced() { runCommonButton(0); }

void CZelObjPropPageUnknown::OnElementDialog() { runCommonButton(1); }

void CZelObjPropPageUnknown::runCommonButton(int which) {
    CZelObjPropDlg* sheet = getSheet();
    if (!initialised_ || !sheet)
        return;
    if (zel::sheet::runElementButton(element_, sheet->getAdapter(), this, which) == IDOK)
        SetModified();
}

BOOL CZelObjPropPageUnknown::refuse(const CString& tag) {
    CString message;
    message.Format(IDS_UNKNOWN_CANNOT_CONTAIN, tag);
    zel::afxMessageBox(message, MB_OK);
    GotoDlgCtrl(&editor_);
    return FALSE;
}

namespace {

/// The tag string of a parsed node for the message: the start tag of an
/// element, the node's name otherwise.
CString tagOf(Node* node) {
    if (node->getNodeType() == Node::ELEMENT_NODE)
        return CString(DomUtBaseCore::getTagString(static_cast<Element*>(node), true));
    return CString(node->getNodeName());
}

}  // namespace

BOOL CZelObjPropPageUnknown::OnApply() {
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (!element_ || !textChanged() || !util)
        return CZelPropPage::OnApply();
    CString text;
    editor_.GetWindowText(text);

    if (text.IsEmpty()) {
        util->deleteOnlySpecifiedNode(element_, false);
        element_ = nullptr;
        shownText_.Empty();
        editor_.SetModify(FALSE);
        return CZelPropPage::OnApply();
    }

    Node* parent = element_->getParentNode();
    if (!parent)
        return CZelPropPage::OnApply();
    // Parse into a scratch copy of the parent, so that the text is read in
    // the context it goes into and nothing reaches the page before it is checked.
    Node* scratch = util->copyNode(parent, false);
    if (!scratch)
        scratch = util->createElementbyId(ElementKind::DIV);
    if (!scratch)
        return CZelPropPage::OnApply();
    Node* first = DomUtBase::getElementFirstNode(util->createNodesUt(text, text.GetLength(), scratch),
                                                 ElementKind::BODY);
    if (!first) {
        util->deleteNodes(scratch);
        return CZelPropPage::OnApply();
    }
    Node* last = first;
    int count = 0;
    for (Node* node = first; node; node = node->getNextSibling()) {
        if (!Zelopp::eDom::canContainNode(parent, node)) {
            CString tag = tagOf(node);
            util->deleteNodes(scratch);
            return refuse(tag);
        }
        last = node;
        ++count;
    }

    util->moveNodeAfter(element_, first, last, false);
    // A single new tag takes over the old one's content, if it can hold it;
    // otherwise the content stays where it is when the old tag goes.
    if (count == 1 && element_->hasChildNodes() && first->getNodeType() == Node::ELEMENT_NODE &&
        Zelopp::eDom::canContainNode(first, element_->getFirstChild()))
        util->moveNodeParent(first, element_->getFirstChild(), element_->getLastChild(), false);
    util->deleteOnlySpecifiedNode(element_, false);
    element_ = first->getNodeType() == Node::ELEMENT_NODE ? static_cast<Element*>(first) : nullptr;
    util->deleteNodes(scratch);

    shownText_ = element_ ? DomUtBaseCore::getTagString(element_, true) : std::wstring();
    editor_.SetWindowText(shownText_);
    editor_.SetModify(FALSE);
    return CZelPropPage::OnApply();
}

bool CZelObjPropPageUnknown::textChanged() const {
    if (editor_.GetModify())
        return true;
    CString text;
    editor_.GetWindowText(text);
    return text != shownText_;
}
