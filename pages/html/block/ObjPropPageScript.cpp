/*
 * Edits a SCRIPT's language and where its code comes from: a source file named in SRC, or code
 * inline in the page. readElement loads the language, file and source choice and clears the two
 * change flags. Each control's handler sets the matching flag, and OnApply writes only what is
 * flagged. The edit button runs the host's script dialog through a looked-up entry point and then
 * reloads the element. The browse button picks a file and remembers which filter suits that kind
 * of file.
 */
#include "pages/html/block/ObjPropPageScript.h"

#include "platform/adapter/CZelAdapterDocIF.h"
#include "platform/adapter/CZelDllFunctionEngineer.h"
#include "platform/adapter/HostEntryPoints.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/CZelScriptLangUtil.h"
#include "resources/ids/block.h"
#include "toolkit/CComboBox.h"
#include "toolkit/DataExchange.h"

namespace {
/// The language a TYPE names, for a SCRIPT without LANGUAGE.
CString languageOfType(const std::wstring& type) {
    // Case-insensitive; any other or empty TYPE gives an empty language.
    if (zel::equalsNoCase(type, L"text/javascript") || zel::equalsNoCase(type, L"application/javascript"))
        return L"JavaScript";
    if (zel::equalsNoCase(type, L"text/vbscript"))
        return L"VBScript";
    return CString();
}

CString loadString(UINT id) {
    CString text;
    text.LoadString(id);
    return text;
}
}  // namespace

// adapter may be null; hostAdapter then falls back to the page's own adapter.
CZelObjPropPageScript::CZelObjPropPageScript(Element* el, CZelCoreAdapterIF* adapter)
    : CZelElementPropPage(IDD_OBJPROP_SCRIPT, el), adapter_(adapter) {}

CZelCoreAdapterIF* CZelObjPropPageScript::hostAdapter() const { return adapter_ ? adapter_ : adapter(); }

// Index 2 lists "all files" first, e.g. "All|*.*|JS|*.js||"; any other index puts the script
// filter first. The extra "|" ends the list.
CString CZelObjPropPageScript::scriptFilter(int index) {
    CString js = loadString(IDS_SCRIPT_FILTER_JS) + L"|*.js|";
    CString all = loadString(IDS_SCRIPT_FILTER_ALL) + L"|*.*|";
    return (index == 2 ? all + js : js + all) + L"|";
}

void CZelObjPropPageScript::DoDataExchange(CDataExchange* pDX) {
    DDX_CBString(pDX, IDC_SCRIPT_LANGUAGE, language_);
    DDX_Radio(pDX, IDC_SCRIPT_FROM_FILE, source_);
    DDX_Text(pDX, IDC_SCRIPT_FILE, file_);
}

const MessageMap* CZelObjPropPageScript::GetMessageMap() const {
    static const MessageMap map(CZelElementPropPage::GetMessageMap(), {
        {BN_CLICKED, IDC_SCRIPT_EDIT, &CZelObjPropPageScript::OnEditScript},
        {BN_CLICKED, IDC_SCRIPT_FROM_FILE, &CZelObjPropPageScript::OnSource},
        {BN_CLICKED, IDC_SCRIPT_INLINE, &CZelObjPropPageScript::OnSource},
        {CBN_SELCHANGE, IDC_SCRIPT_LANGUAGE, &CZelObjPropPageScript::OnLanguage},
        {CBN_EDITCHANGE, IDC_SCRIPT_LANGUAGE, &CZelObjPropPageScript::OnLanguage},
        {EN_CHANGE, IDC_SCRIPT_FILE, &CZelObjPropPageScript::OnFileText},
        {BN_CLICKED, IDC_SCRIPT_BROWSE, &CZelObjPropPageScript::OnBrowse},
    });
    return &map;
}

void CZelObjPropPageScript::readElement() {
    if (!element_)
        return;
    // LANGUAGE wins; TYPE is consulted only when LANGUAGE is empty.
    language_ = element_->getAttribute(L"LANGUAGE");
    if (language_.IsEmpty())
        language_ = languageOfType(element_->getAttribute(L"TYPE"));
    file_ = element_->getAttribute(L"SRC");
    // A script with a source file opens on it; otherwise on the code in the page.
    source_ = element_->getAttributeNode(L"SRC") ? kFromFile : kInline;
    // Clearing the flags makes a reload count as no edit.
    languageChanged_ = sourceChanged_ = false;
}

BOOL CZelObjPropPageScript::initPage() {
    CZelPropPage::initPage();
    auto* languages = dynamic_cast<CComboBox*>(GetDlgItem(IDC_SCRIPT_LANGUAGE));
    CZelScriptLangUtil::zelSedSetScriptLanguage(languages, false);
    readElement();
    // A language the list lacks is added, so the combo box can show the element's own value.
    if (languages && !language_.IsEmpty() && languages->FindStringExact(-1, language_) < 0)
        languages->AddString(language_);
    enableIfDefined(IDC_SCRIPT_LANGUAGE, L"LANGUAGE");
    enableCommonButtons();
    // Values are pushed before initialised_ is set, so the notifications they raise are not taken
    // for edits.
    UpdateData(FALSE);
    enableFile();
    initialised_ = true;
    return TRUE;
}

// The file field and browse button work only for a file source, and only where the document type
// defines SRC.
void CZelObjPropPageScript::enableFile() {
    bool fromFile = source_ == kFromFile;
    bool srcDefined = isAttrDefined(L"SRC");
    enableControl(IDC_SCRIPT_FILE, fromFile && srcDefined);
    enableControl(IDC_SCRIPT_BROWSE, fromFile && srcDefined);
}

void CZelObjPropPageScript::OnEditScript() {
    if (!initialised_ || !element_)
        return;
    CZelDllFunctionEngineer* engineer = CZelDllFunctionEngineer::getInstance();
    // No engineer or no dialog entry point: the button does nothing.
    auto* entry = engineer ? engineer->GetDialogAddr<HostEntry::ScriptDialog>(HostEntry::kScriptDialog) : nullptr;
    if (!entry)
        return;
    // The editor is owned here and destroyed on return.
    std::unique_ptr<CDialog> editor = (*entry)(hostAdapter(), element_, 0, 0, ElementKind::SCRIPT, this);
    if (!editor || editor->DoModal() != IDOK)
        return;
    SetModified();
    // The editor wrote the script: show what it holds now.
    readElement();
    UpdateData(FALSE);
    enableFile();
}

void CZelObjPropPageScript::OnSource() {
    if (!initialised_)
        return;
    // The radio choice is read into source_ before enableFile uses it.
    UpdateData(TRUE);
    sourceChanged_ = true;
    SetModified();
    enableFile();
}

void CZelObjPropPageScript::OnLanguage() {
    if (!initialised_)
        return;
    languageChanged_ = true;
    SetModified();
}

void CZelObjPropPageScript::OnFileText() {
    if (!initialised_)
        return;
    sourceChanged_ = true;
    SetModified();
}

void CZelObjPropPageScript::OnBrowse() {
    if (!initialised_)
        return;
    CZelCoreAdapterIF* a = hostAdapter();
    CZelAdapterFileIF* files = getAdapterFiles(a);
    if (!files)
        return;
    CZelAdapterDocIF* doc = getAdapterDoc(a);
    // Without a host document the chooser starts with the script filter.
    int index = doc ? doc->getScriptFilterIndex() : 1;
    CString chosen;
    if (!files->chooseFile(chosen, kChoosePage, files->getSite(), files->getDocumentLocation(1), scriptFilter(index),
                           loadString(IDS_SCRIPT_CHOOSE_TITLE), this))
        return;
    // The chooser opens on the kind of file chosen last time.
    if (doc)
        doc->setScriptFilterIndex(chosen.Right(3).CompareNoCase(L".js") == 0 ? 1 : 2);
    SetDlgItemText(IDC_SCRIPT_FILE, chosen);
    sourceChanged_ = true;
    SetModified();
}

BOOL CZelObjPropPageScript::OnApply() {
    if (!element_)
        return CZelPropPage::OnApply();
    UpdateData(TRUE);
    // The language is written only when the user changed it.
    if (languageChanged_)
        writeAttr(L"LANGUAGE", language_.str());
    if (sourceChanged_) {
        CString file = file_;
        file.Trim();
        // A file source with a blank path leaves SRC as it is; an inline source removes SRC.
        if (source_ == kFromFile && !file.IsEmpty())
            setAttr(L"SRC", file.str());
        else if (source_ == kInline)
            removeAttr(L"SRC");
    }
    // Both flags are cleared, so the next apply writes only new edits.
    languageChanged_ = sourceChanged_ = false;
    return CZelPropPage::OnApply();
}
