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

BOOL CZelObjPropPageUnknown::refuseMalformed() {
    CString message;
    message.LoadString(IDS_UNKNOWN_NOT_ONE_TAG);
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

bool isSpace(wchar_t c) { return c == L' ' || c == L'\t' || c == L'\r' || c == L'\n' || c == 0x3000; }

/// text without the white space around it.
std::wstring trimmed(const std::wstring& text) {
    size_t begin = 0, end = text.size();
    while (begin < end && isSpace(text[begin]))
        ++begin;
    while (end > begin && isSpace(text[end - 1]))
        --end;
    return text.substr(begin, end - begin);
}

/// Whether text reads as one tag and nothing after it: it opens with "<",
/// every quote and every server-side piece ("<% ... %>") in it is closed,
/// and its only ">" outside them is its last character. A tag cut short
/// would swallow what follows it in the page.
bool isOneClosedTag(const std::wstring& text) {
    if (text.size() < 3 || text[0] != L'<')
        return false;
    // Server-side constructs carry their own closing mark.
    if (text.compare(0, 2, L"<%") == 0)
        return text.size() >= 4 && text.compare(text.size() - 2, 2, L"%>") == 0 &&
               text.find(L"%>") == text.size() - 2;
    wchar_t quote = 0;
    for (size_t i = 1; i < text.size(); ++i) {
        wchar_t c = text[i];
        if (quote) {
            if (c == quote)
                quote = 0;
            continue;
        }
        if (c == L'<' && i + 1 < text.size() && text[i + 1] == L'%') {
            size_t close = text.find(L"%>", i + 2);
            if (close == std::wstring::npos)
                return false;
            i = close + 1;
            continue;
        }
        if (c == L'"' || c == L'\'')
            quote = c;
        else if (c == L'>')
            return i == text.size() - 1;
        else if (c == L'<')
            return false;
    }
    return false;
}

}  // namespace

BOOL CZelObjPropPageUnknown::OnApply() {
    CZelObjPropDlg* sheet = getSheet();
    DomUtBase* util = sheet ? sheet->getDomUtBase() : nullptr;
    if (!element_ || !textChanged() || !util)
        return CZelPropPage::OnApply();
    CString typed;
    editor_.GetWindowText(typed);
    std::wstring text = trimmed(typed.str());
    Element* old = element_;

    if (text.empty()) {
        util->deleteOnlySpecifiedNode(old, false);
        element_ = nullptr;
        sheet->elementReplaced(old, nullptr);
        shownText_.Empty();
        editor_.SetModify(FALSE);
        return CZelPropPage::OnApply();
    }

    Node* parent = old->getParentNode();
    if (!parent)
        return CZelPropPage::OnApply();
    if (!isOneClosedTag(text))
        return refuseMalformed();
    // Parse into a scratch copy of the parent, so that the text is read in
    // the context it goes into and nothing reaches the page before it is checked.
    Node* scratch = util->copyNode(parent, false);
    if (!scratch)
        scratch = util->createElementbyId(ElementKind::DIV);
    if (!scratch)
        return refuseMalformed();
    Node* made = util->createNodesUt(text.c_str(), static_cast<int>(text.size()), scratch);
    // Outside BODY's own tag, a BODY the parse wraps around the text is not part of it.
    if (made && old->getElementID() != ElementKind::BODY)
        made = DomUtBase::getElementFirstNode(made, ElementKind::BODY);
    bool oneStartTag = made && !made->getNextSibling() && made->getNodeType() == Node::ELEMENT_NODE &&
                       !made->hasChildNodes();
    if (!oneStartTag) {
        util->deleteNodes(scratch);
        return refuseMalformed();
    }
    auto* fresh = static_cast<Element*>(made);
    if (!Zelopp::eDom::canContainNode(parent, fresh)) {
        CString tag = tagOf(fresh);
        util->deleteNodes(scratch);
        return refuse(tag);
    }

    util->moveNodeAfter(old, fresh, fresh, false);
    // The new tag takes over the old one's content, if it can hold it;
    // otherwise the content stays where it is when the old tag goes.
    if (old->hasChildNodes() && Zelopp::eDom::canContainNode(fresh, old->getFirstChild()))
        util->moveNodeParent(fresh, old->getFirstChild(), old->getLastChild(), false);
    util->takePlaceOf(fresh, old);
    util->deleteOnlySpecifiedNode(old, false);
    util->deleteNodes(scratch);
    element_ = fresh;
    sheet->elementReplaced(old, fresh);

    shownText_ = DomUtBaseCore::getTagString(element_, true);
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
