/*
 * Shows the HEAD content as markup in a source editor and writes it back through DomUtil on apply.
 * shown_ holds the text last read or written, so textChanged can tell a real edit from text put
 * back unchanged. The script button runs the host's script dialog, which changes the head itself,
 * after which the editor is reloaded from the document. A refused write shows the reason and keeps
 * the page open.
 */
#include "pages/html/head/ObjPropPageHead4.h"

#include "framework/CZelObjPropDlg.h"
#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"
#include "platform/adapter/HostEntryPoints.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtil.h"
#include "resources/ids/head.h"
#include "toolkit/MessageBox.h"

CZelObjPropPageHead4::CZelObjPropPageHead4(Document* doc) : CZelPropPage(IDD_OBJPROP_HEAD4), doc_(doc) {}

const MessageMap* CZelObjPropPageHead4::GetMessageMap() const {
    static const MessageMap map(CZelPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_HEAD_SCRIPT, &CZelObjPropPageHead4::OnScript},
    });
    return &map;
}

BOOL CZelObjPropPageHead4::initPage() {
    CZelPropPage::initPage();
    editor_.SubclassDlgItem(IDC_HEAD_SOURCE, this);
    // The whole text is selected and the modify mark cleared, so only the user's typing counts as
    // a change.
    shown_ = DomUtil(doc_, nullptr).readHtmlFromHead();
    editor_.SetWindowText(shown_);
    editor_.updateColor(true);
    editor_.SetSel(0, -1);
    editor_.SetModify(FALSE);
    CZelObjPropDlg* sheet = getSheet();
    // Without a sheet the editor stays enabled; with one, it is disabled when the document type
    // has no SCRIPT.
    bool defined = !sheet || sheet->isTagDefined(ElementKind::SCRIPT);
    editor_.EnableWindow(defined ? TRUE : FALSE);
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageHead4::OnScript() {
    CZelObjPropDlg* sheet = getSheet();
    CZelCoreAdapterIF* adapter = sheet ? sheet->getAdapter() : nullptr;
    CZelDllFunctionEngineer* engineer = CZelDllFunctionEngineer::getInstance();
    // The script dialog comes from an entry the function engineer looks up; without that entry, or
    // before initPage, the button does nothing.
    auto* entry = engineer ? engineer->GetDialogAddr<HostEntry::ScriptDialog>(HostEntry::kScriptDialog) : nullptr;
    if (!initialised_ || !entry)
        return;
    std::unique_ptr<CDialog> dialog = (*entry)(adapter, nullptr, 0, 0, ElementKind::SCRIPT, nullptr);
    if (!dialog || dialog->DoModal() != IDOK)
        return;
    if (CZelAdapterDocIF* host = getAdapterDoc(adapter))
        host->notifyDocumentChanged(1);
    SetModified();
    // The host changed the head: show it as it is now.
    shown_ = DomUtil(doc_, nullptr).readHtmlFromHead();
    editor_.SetWindowText(shown_);
    editor_.SetModify(FALSE);
}

bool CZelObjPropPageHead4::textChanged() const {
    if (editor_.GetModify())
        return true;
    CString text;
    editor_.GetWindowText(text);
    return text != shown_;
}

BOOL CZelObjPropPageHead4::OnApply() {
    if (!doc_ || !textChanged())
        return CZelPropPage::OnApply();
    CString text;
    editor_.GetWindowText(text);
    std::wstring error = DomUtil(doc_, nullptr).writeHtmlToHead(text.str(), false);
    // A non-empty error string means the head was refused; returning FALSE keeps the sheet open
    // with focus in the editor.
    if (!error.empty()) {
        CString format, message;
        format.LoadString(IDS_HEAD_SOURCE_ERROR);
        message.Format(format.GetString(), error.c_str());
        zel::afxMessageBox(message.GetString(), MB_OK | MB_ICONEXCLAMATION);
        editor_.SetFocus();
        return FALSE;
    }
    shown_ = text;
    editor_.SetModify(FALSE);
    // After a successful write, specifyTag is called on HTML and HEAD elements whose start tag is
    // not in the source.
    for (Element* el : {doc_->getHTMLElement(), doc_->getHEADElement()})
        if (el && el->getStartSource().empty())
            el->specifyTag();
    return CZelPropPage::OnApply();
}
