#pragma once
// CZelObjPropPageHeadCss: the style sheet page of the head book: the
// head's style sheet LINKs as a list of addresses, added from a file or
// from an address (fetched in the background first when it is an http or
// https one), swapped for another file, removed and reordered; written back
// on apply touching only what changed.
//
// CZelObjPropPageHeadCssThread: the page's one download. The worker fetches
// through the host's HTTP client while the loading dialog runs modally; the
// dialog's Cancel stops it, and the record stops and joins a worker before a
// new download starts and when the page goes.

#include <atomic>
#include <string_view>
#include <thread>
#include <vector>

#include "pages/html/ElementPropPage.h"
#include "platform/services/CZelHttp.h"
#include "toolkit/CDialog.h"
#include "toolkit/CListBox.h"
#include "toolkit/CSpinButtonCtrl.h"

namespace OptionKey {
/// Whether an address given for a style sheet is fetched: "1" yes, "2" no,
/// anything else asks.
inline constexpr std::string_view kCssDownload = "css.download";
}  // namespace OptionKey

class CZelCSSLoadingDlg;

class CZelObjPropPageHeadCssThread {
public:
    CZelObjPropPageHeadCssThread() = default;
    ~CZelObjPropPageHeadCssThread();
    CZelObjPropPageHeadCssThread(const CZelObjPropPageHeadCssThread&) = delete;
    CZelObjPropPageHeadCssThread& operator=(const CZelObjPropPageHeadCssThread&) = delete;

    /// Fetches url while the loading dialog shows over parent; the result
    /// (Cancelled when the user cancelled, Failed without an HTTP client).
    CZelHttp::Result download(const CString& url, CWnd* parent);
    /// Stops a running worker and waits for it.
    void stop();

    /// The worker has finished (the loading dialog polls it).
    bool done() const { return done_.load(); }

private:
    std::thread thread_;
    std::atomic<bool> cancel_{false};
    std::atomic<bool> done_{false};
    CString url_;
    CZelHttp::Result result_;
};

/// The modal dialog shown while a style sheet downloads.
class CZelCSSLoadingDlg : public CDialog {
public:
    CZelCSSLoadingDlg(CZelObjPropPageHeadCssThread& record, const CString& url, CWnd* parent);
    BOOL OnInitDialog() override;

protected:
    void OnTimer(UINT_PTR id) override;

private:
    CZelObjPropPageHeadCssThread& record_;
    CString url_;
};

class CZelObjPropPageHeadCss : public CZelElementPropPage {
public:
    /// head is the document's HEAD; not owned.
    explicit CZelObjPropPageHeadCss(Element* head);
    ~CZelObjPropPageHeadCss() override;

    BOOL initPage() override;
    BOOL OnApply() override;

    /// A LINK that brings in a style sheet.
    static bool isStyleSheetLink(const Element* el);

protected:
    void DoDataExchange(CDataExchange* pDX) override;
    bool OnUnhandledMessage(const Message& m) override;

private:
    void onAddFile();
    void onAddUrl();
    void onSwap();
    void onRemove();
    void onSpin(NMHDR* nm);
    void append(const CString& address);
    void refreshButtons();
    /// Asks whether to fetch an http(s) address, by the option or the user.
    bool wantsDownload();
    /// The local file of an address, empty when it has none.
    CString localFile(const CString& address);

    CListBox list_;
    CSpinButtonCtrl spin_;
    std::vector<Element*> deleted_;
    bool reorderable_ = false;
    CZelObjPropPageHeadCssThread download_;
};
