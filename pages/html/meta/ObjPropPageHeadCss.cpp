/*
 * Lists the head's LINK style sheets by HREF in a list box whose item data points at each LINK, or
 * is zero for addresses added on the page. Addresses come from the file chooser or are typed in.
 * An http or https address may first be fetched on a worker thread while a modal dialog polls it
 * every 50 ms, and a failed fetch keeps the address out. Rows can be replaced, removed and, when
 * the style sheets stand together, moved with the spin. OnApply offers to create missing local
 * files, creates LINKs for new rows, rewrites changed HREFs and lets finishList delete removed
 * LINKs and apply the order.
 */
#include "pages/html/meta/ObjPropPageHeadCss.h"

#include <chrono>
#include <filesystem>
#include <fstream>

#include "framework/CZelObjPropDlg.h"
#include "pages/html/meta/HeadLists.h"
#include "platform/adapter/COptionEngineer.h"
#include "platform/dom/Document.h"
#include "platform/dom/Element.h"
#include "platform/dom/ElementKind.h"
#include "platform/domutil/DomUtBase.h"
#include "platform/domutil/eDom.h"
#include "platform/services/CZelAdapterFileIF.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"
#include "resources/ids/meta.h"
#include "toolkit/DataExchange.h"
#include "toolkit/MessageBox.h"

namespace fs = std::filesystem;

namespace {

constexpr const wchar_t* kRel = L"REL";
constexpr const wchar_t* kHref = L"HREF";
constexpr const wchar_t* kType = L"TYPE";
/// The file chooser's kind for style sheets.
constexpr int kChooseStyleSheet = 7;
constexpr const wchar_t* kCssFilter = L"スタイルシート (*.css)|*.css|すべてのファイル (*.*)|*.*||";
/// How often the loading dialog looks at the worker, in milliseconds.
constexpr UINT_PTR kPollTimer = 1;
constexpr UINT kPollMs = 50;

// The LINK children of head that isStyleSheetLink accepts.
std::vector<Element*> styleSheetsOf(Element* head) {
    std::vector<Element*> out;
    if (!head)
        return out;
    for (Node* n : head->getChildElementsByName(L"LINK"))
        if (auto* el = dynamic_cast<Element*>(n); el && CZelObjPropPageHeadCss::isStyleSheetLink(el))
            out.push_back(el);
    return out;
}

bool isWebAddress(const CString& address) {
    std::wstring a = address.str();
    auto starts = [&](const wchar_t* scheme) {
        size_t n = std::wcslen(scheme);
        return a.size() >= n && zel::equalsNoCase(a.substr(0, n), scheme);
    };
    return starts(L"http:") || starts(L"https:");
}

/// The text of a failed fetch.
CString fetchMessage(const CZelHttp::Result& r) {
    CString reason;
    switch (r.status) {
    case CZelHttp::Status::Timeout: reason.LoadString(IDS_CSS_FETCH_TIMEOUT); break;
    case CZelHttp::Status::HttpError: reason.Format(IDS_CSS_FETCH_HTTP, r.httpCode); break;
    case CZelHttp::Status::Redirected: reason.Format(IDS_CSS_FETCH_REDIRECT, r.detail.c_str()); break;
    case CZelHttp::Status::NotCss: reason.Format(IDS_CSS_FETCH_NOT_CSS, r.detail.c_str()); break;
    case CZelHttp::Status::Cancelled: reason.LoadString(IDS_CSS_FETCH_CANCELLED); break;
    // Any other status uses the fetch's own detail text as the reason.
    default: reason = r.detail.c_str(); break;
    }
    CString text;
    text.Format(IDS_CSS_FETCH_FAILED, reason);
    return text;
}

/// The address of a style sheet to add.
class CZelInsertTitleDialog : public CDialog {
public:
    explicit CZelInsertTitleDialog(CWnd* parent) : CDialog(IDD_CSS_URL, parent) {}
    CString text;

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Text(pDX, IDC_CSS_URL, text); }
};

/// Whether to fetch, with a box for not asking again.
class CZelConfirmDlg2 : public CDialog {
public:
    explicit CZelConfirmDlg2(CWnd* parent) : CDialog(IDD_CSS_DOWNLOAD_CONFIRM, parent) {}
    int remember = 0;
    BOOL OnInitDialog() override {
        CDialog::OnInitDialog();
        CString text;
        text.LoadString(IDS_CSS_DOWNLOAD_ASK);
        SetDlgItemText(IDC_CSS_DOWNLOAD_TEXT, text);
        return TRUE;
    }
    // Cancel does not run the data exchange, so the box is read here; OK fills remember through
    // DoDataExchange.
    void OnCancel() override {
        remember = IsDlgButtonChecked(IDC_CSS_DOWNLOAD_REMEMBER);
        CDialog::OnCancel();
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override { DDX_Check(pDX, IDC_CSS_DOWNLOAD_REMEMBER, remember); }
};

}  // namespace

// --- The download ---

CZelObjPropPageHeadCssThread::~CZelObjPropPageHeadCssThread() { stop(); }

void CZelObjPropPageHeadCssThread::stop() {
    // With nothing running there is no wait; otherwise the flag asks the fetch to stop and join
    // waits for it.
    if (!thread_.joinable())
        return;
    cancel_ = true;
    thread_.join();
}

CZelHttp::Result CZelObjPropPageHeadCssThread::download(const CString& url, CWnd* parent) {
    // Any fetch still running from before is stopped first, since thread_ holds only one worker.
    stop();
    CZelHttp* http = CZelHttp::getInstance();
    // Without the HTTP service, a default-built result comes back and no dialog is shown.
    if (!http)
        return {};
    cancel_ = false;
    done_ = false;
    url_ = url;
    result_ = {};
    // The worker reads its own copy of the address and writes only the
    // result and the done mark, which the dialog reads after it is set.
    thread_ = std::thread([this, http, address = url.str()] {
        result_ = http->getHttpData(address, cancel_);
        done_ = true;
    });
    // The timer ends this dialog with IDOK once done_ is set.
    CZelCSSLoadingDlg dialog(*this, url, parent);
    INT_PTR answer = dialog.DoModal();
    // Closing the dialog early sets the cancel flag, and join then waits until the fetch returns.
    if (answer != IDOK || !done_.load())
        cancel_ = true;
    thread_.join();
    // When the user closes the dialog, the result is Cancelled whether the fetch failed or
    // succeeded, so nothing is added. Once the cancel flag is set, any failure also reads as
    // Cancelled.
    if (answer != IDOK && result_.status == CZelHttp::Status::Ok)
        result_.status = CZelHttp::Status::Cancelled;
    if (cancel_.load() && result_.status != CZelHttp::Status::Ok)
        result_.status = CZelHttp::Status::Cancelled;
    return result_;
}

CZelCSSLoadingDlg::CZelCSSLoadingDlg(CZelObjPropPageHeadCssThread& record, const CString& url, CWnd* parent)
    : CDialog(IDD_CSS_LOADING, parent), record_(record), url_(url) {}

BOOL CZelCSSLoadingDlg::OnInitDialog() {
    CDialog::OnInitDialog();
    CString text;
    text.LoadString(IDS_CSS_LOADING);
    SetDlgItemText(IDC_CSS_LOADING_TEXT, text + L"\n" + url_);
    SetTimer(kPollTimer, kPollMs);
    return TRUE;
}

void CZelCSSLoadingDlg::OnTimer(UINT_PTR id) {
    // Ticks from other timer ids, and ticks before the worker is done, are ignored.
    if (id == kPollTimer && record_.done()) {
        KillTimer(kPollTimer);
        EndDialog(IDOK);
    }
}

// --- The page ---

CZelObjPropPageHeadCss::CZelObjPropPageHeadCss(Element* head) : CZelElementPropPage(IDD_OBJPROP_HEADCSS, head) {}

CZelObjPropPageHeadCss::~CZelObjPropPageHeadCss() { download_.stop(); }

bool CZelObjPropPageHeadCss::isStyleSheetLink(const Element* el) {
    if (!el || el->getElementID() != ElementKind::LINK || el->getAttribute(kHref).empty())
        return false;
    // A LINK without TYPE is a style sheet by its REL alone.
    std::wstring type = el->getAttribute(kType);
    if (!type.empty() && !zel::equalsNoCase(type, L"text/css"))
        return false;
    std::wstring rel = el->getAttribute(kRel);
    // REL must be exactly one of the two words, ignoring case: "StyleSheet" counts, but "alternate
    // stylesheet" with two spaces does not.
    return zel::equalsNoCase(rel, L"stylesheet") || zel::equalsNoCase(rel, L"alternate stylesheet");
}

void CZelObjPropPageHeadCss::DoDataExchange(CDataExchange* pDX) {
    DDX_Control(pDX, IDC_CSS_LIST, list_);
    DDX_Control(pDX, IDC_CSS_SPIN, spin_);
}

BOOL CZelObjPropPageHeadCss::initPage() {
    CZelPropPage::initPage();
    initialised_ = false;
    UpdateData(FALSE);  // binds the controls
    // Each row shows the HREF and keeps its LINK as item data.
    for (Element* link : styleSheetsOf(element_)) {
        int index = list_.AddString(link->getAttribute(kHref).c_str());
        list_.SetItemDataPtr(index, link);
    }
    if (list_.GetCount() > 0)
        list_.SetCurSel(0);
    // The spin's range follows the row count; its own position stays 0, since moves are read from
    // the delta.
    spin_.SetRange32(0, list_.GetCount());
    spin_.SetPos32(0);
    // Moving rows is offered only when LINK is defined and eDom reports the stylesheet LINKs as
    // continuous among head's children.
    reorderable_ = isTagDefined(ElementKind::LINK) && element_ &&
                   Zelopp::eDom::IsElementContinuous(element_->getFirstChild(), ElementKind::LINK, kRel,
                                                     L"stylesheet");
    // Without HREF defined for LINK, every control is disabled and the buttons are not refreshed.
    if (!isAttrDefined(ElementKind::LINK, kHref))
        for (CWnd* child : children())
            child->EnableWindow(FALSE);
    else
        refreshButtons();
    initialised_ = true;
    return TRUE;
}

void CZelObjPropPageHeadCss::refreshButtons() {
    int count = list_.GetCount();
    // Moving needs a continuous run and at least two rows; replacing and removing need at least
    // one row.
    spin_.EnableWindow(reorderable_ && count > 1);
    GetDlgItem(IDC_CSS_SWAP)->EnableWindow(count > 0);
    GetDlgItem(IDC_CSS_REMOVE)->EnableWindow(count > 0);
    // The material collection is the host's; this host has none.
    GetDlgItem(IDC_CSS_ADD_MATERIAL)->EnableWindow(FALSE);
}

void CZelObjPropPageHeadCss::append(const CString& address) {
    int index = list_.AddString(address);
    // Zero item data marks a row with no LINK yet, which OnApply then creates.
    list_.SetItemData(index, 0);
    list_.SetCurSel(index);
    spin_.SetRange32(0, list_.GetCount());
    SetModified();
    refreshButtons();
}

void CZelObjPropPageHeadCss::onAddFile() {
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    CString chosen;
    // A cancelled chooser or a missing file interface adds nothing, and an empty choice is dropped
    // too.
    if (!files || !files->chooseFile(chosen, kChooseStyleSheet, files->getSite(), files->getDocumentLocation(1),
                                     kCssFilter, CString(), this))
        return;
    if (!chosen.IsEmpty())
        append(chosen);
}

bool CZelObjPropPageHeadCss::wantsDownload() {
    COptionEngineer* options = COptionEngineer::getInstance();
    // Option values: "1" always fetches, "2" never does, and anything else, including the default
    // "0", asks. The remembered answer is stored as 1 or 2, and only when the option engine
    // exists.
    std::wstring setting = options ? options->getText(OptionKey::kCssDownload, L"0") : L"0";
    if (setting == L"1")
        return true;
    if (setting == L"2")
        return false;
    CZelConfirmDlg2 confirm(this);
    bool fetch = confirm.DoModal() == IDOK;
    if (confirm.remember && options)
        options->setText(OptionKey::kCssDownload, fetch ? L"1" : L"2");
    return fetch;
}

void CZelObjPropPageHeadCss::onAddUrl() {
    CZelInsertTitleDialog ask(this);
    if (ask.DoModal() != IDOK)
        return;
    CString address = ask.text;
    address.Trim();
    if (address.IsEmpty())
        return;
    // Only web addresses may be fetched. The fetch serves as a check and its data is not kept:
    // only the address is added.
    if (isWebAddress(address) && wantsDownload()) {
        CZelHttp::Result result = download_.download(address, this);
        if (result.status == CZelHttp::Status::Cancelled)
            return;  // the user stopped it: nothing is added
        if (result.status != CZelHttp::Status::Ok) {
            zel::afxMessageBox(fetchMessage(result), MB_OK | MB_ICONEXCLAMATION);
            return;
        }
    }
    append(address);
}

void CZelObjPropPageHeadCss::onSwap() {
    int index = list_.GetCurSel();
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    CString chosen;
    if (index < 0 || !files ||
        !files->chooseFile(chosen, kChooseStyleSheet, files->getSite(), files->getDocumentLocation(1), kCssFilter,
                           CString(), this) ||
        chosen.IsEmpty())
        return;
    // The row keeps its item data, so on apply an existing LINK has its HREF rewritten instead of
    // a new LINK being made.
    DWORD_PTR data = list_.GetItemData(index);
    list_.DeleteString(index);
    list_.InsertString(index, chosen);
    list_.SetItemData(index, data);
    list_.SetCurSel(index);
    SetModified();
}

void CZelObjPropPageHeadCss::onRemove() {
    int index = list_.GetCurSel();
    if (index < 0)
        return;
    if (auto* el = static_cast<Element*>(list_.GetItemDataPtr(index)))
        deleted_.push_back(el);
    list_.DeleteString(index);
    int count = list_.GetCount();
    // The selection stays at the same index, or moves to the new last row when the removed row was
    // last.
    if (count > 0)
        list_.SetCurSel(index < count ? index : count - 1);
    spin_.SetRange32(0, count);
    SetModified();
    refreshButtons();
}

void CZelObjPropPageHeadCss::onSpin(NMHDR* nm) {
    auto* ud = reinterpret_cast<NMUPDOWN*>(nm);
    int from = list_.GetCurSel();
    // The up arrow (a positive delta) moves the row towards the top.
    int to = from - (ud ? ud->iDelta : 0);
    int count = list_.GetCount();
    if (from < 0 || to < 0 || to >= count || to == from)
        return;
    CString text;
    list_.GetText(from, text);
    DWORD_PTR data = list_.GetItemData(from);
    list_.DeleteString(from);
    // The text and the item data move together, so the row keeps its LINK.
    list_.InsertString(to, text);
    list_.SetItemData(to, data);
    list_.SetCurSel(to);
    SetModified();
}

bool CZelObjPropPageHeadCss::OnUnhandledMessage(const Message& m) {
    if (m.message == WM_NOTIFY && m.id == IDC_CSS_SPIN && m.code == UDN_DELTAPOS) {
        if (initialised_)
            onSpin(m.nm);
        if (m.result)
            *m.result = 1;  // the rows moved; the spin's own position stays
        return true;
    }
    // Button clicks that arrive before initPage finishes fall through to the base page.
    if (m.message == WM_COMMAND && m.code == BN_CLICKED && initialised_) {
        switch (m.id) {
        case IDC_CSS_ADD_FILE: return onAddFile(), true;
        case IDC_CSS_ADD_URL: return onAddUrl(), true;
        case IDC_CSS_SWAP: return onSwap(), true;
        case IDC_CSS_REMOVE: return onRemove(), true;
        default: break;
        }
    }
    return CZelElementPropPage::OnUnhandledMessage(m);
}

// --- Apply ---

CString CZelObjPropPageHeadCss::localFile(const CString& address) {
    // Web addresses have no local file to check, and absolute paths are used as they are.
    if (isWebAddress(address))
        return CString();
    fs::path full = toFsPath(address.str());
    if (full.is_absolute())
        return address;
    CZelAdapterFileIF* files = getAdapterFiles(adapter());
    if (files) {
        // A relative address is resolved through the site's property object, which is released
        // once its path is read. Without that object, the address is converted as a URL to a local
        // path.
        if (BasePropertyIF* property = SIFUtil::getPropertyIF(files->getSite(), address, files->getDocumentLocation(1),
                                                              files->getDocumentLocation(0), this)) {
            CString path = property->getPath();
            property->release();
            return path;
        }
    }
    return SIFUtil::URLtoPCPath(address);
}

BOOL CZelObjPropPageHeadCss::OnApply() {
    if (!initialised_ || !element_ || !isModified())
        return CZelPropPage::OnApply();
    CZelObjPropDlg* sheet = getSheet();
    Document* doc = element_->getOwnerDocument();
    DomUtBase util(doc);
    std::vector<Element*> links = styleSheetsOf(element_);
    Node* last = links.empty() ? nullptr : links.back();
    bool wrote = false;
    std::vector<Element*> order;
    for (int index = 0; index < list_.GetCount(); ++index) {
        CString address;
        list_.GetText(index, address);
        // Empty addresses are skipped, and their LINK stays out of the order.
        if (address.IsEmpty())
            continue;
        auto* el = static_cast<Element*>(list_.GetItemDataPtr(index));
        CString path = localFile(address);
        std::error_code ec;
        // exists with an error code does not throw; an error counts as missing and leads to the
        // question.
        if (!path.IsEmpty() && !fs::exists(toFsPath(path.str()), ec)) {
            CString question;
            question.Format(IDS_CSS_CREATE_FILE, path);
            if (zel::afxMessageBox(question, MB_YESNO | MB_ICONQUESTION) != IDYES)
                continue;  // not written
            // A new, empty file: an existing one is never truncated.
            std::ofstream(toFsPath(path.str()), std::ios::binary | std::ios::app);
        }
        // A new row gets a LINK after the last style sheet or the previous new one, with REL
        // stylesheet, its HREF and TYPE text/css; the item data then holds that LINK.
        if (!el) {
            el = zel::head::addAfterLast(util, ElementKind::LINK, element_, last);
            if (!el)
                continue;
            list_.SetItemDataPtr(index, el);
            if (sheet) {
                sheet->setAttr(el, kRel, L"stylesheet");
                sheet->setAttr(el, kHref, address.str());
                sheet->setAttr(el, kType, L"text/css");
            }
            wrote = true;
        } else if (el->getAttribute(kHref) != address.str()) {
            wrote |= sheet && sheet->setAttr(el, kHref, address.str());
        }
        order.push_back(el);
    }
    // deleted_ is emptied here, and only the rows that reached order take part in the reordering.
    zel::head::finishList(util, deleted_, order, reorderable_, wrote);
    return CZelPropPage::OnApply();
}
