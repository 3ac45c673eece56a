#pragma once
// CZelFileSelectUtil: the host's file selection for one adapter; the image
// menu lets the user pick a picture for an image source.

#include "toolkit/CString.h"

class CWnd;
class CZelCoreAdapterIF;

class CZelFileSelectUtil {
public:
    /// adapter is not owned and may be null.
    explicit CZelFileSelectUtil(CZelCoreAdapterIF* adapter) : adapter_(adapter) {}

    /// Runs the image menu under button: the user picks a picture (current
    /// is the local file of the present source, may be empty). True with
    /// the chosen address (relative to the page, a path or an URL) in
    /// result; false with result empty when the user declined.
    bool selectImageMenu(CWnd* button, CString& result, const CString& current, int flags, CWnd* page);

private:
    CZelCoreAdapterIF* adapter_;
};
