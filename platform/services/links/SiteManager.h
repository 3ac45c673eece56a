#pragma once
// The host's site manager: whether a site is open, what it offers, and its
// shared components (pages kept in one place of the site for many pages to
// link to), which the component chooser lists by id.

#include <vector>

#include "toolkit/CDialog.h"
#include "toolkit/CString.h"

/// The id of a shared component in the site manager.
using UrlID50 = int;

/// One record of the site manager.
struct SiteRecCell {
    UrlID50 id = 0;
    CString name;  ///< as the chooser lists it
    CString path;  ///< the component's local file
};

/// What the current site is.
struct ZelSiteInfo {
    CString rootPath;
    bool hasSharedComponents = false;
};

class SiteMgr50 {
public:
    virtual ~SiteMgr50() = default;
    /// The shared components, in the order the chooser lists them.
    virtual std::vector<SiteRecCell> getComponents() = 0;
    /// The record of component id; false when there is none.
    virtual bool GetRecCellByUrlID(UrlID50 id, SiteRecCell& cell) = 0;
};

class ZelSiteMgr {
public:
    /// Whether the host has a site open.
    static bool isSiteOpened();
    /// The open site; false when none is open.
    static bool getCurrentSiteInfo(ZelSiteInfo& info);
    /// The site manager of the open site; null when none is open.
    static SiteMgr50* getSiteMgr();
};

/// The host's chooser of a shared component. Run modally; after IDOK
/// getUrlID gives the chosen component.
class CZelOpenComLinkDlg : public CDialog {
public:
    explicit CZelOpenComLinkDlg(CWnd* parent);
    ~CZelOpenComLinkDlg() override;

    UrlID50 getUrlID() const { return chosen_; }

    BOOL OnInitDialog() override;
    void OnOK() override;

private:
    std::vector<SiteRecCell> components_;
    UrlID50 chosen_ = 0;
};
