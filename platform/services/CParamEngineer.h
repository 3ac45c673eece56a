#pragma once
// CParamEngineer: the host's parameters and places. The host installs it;
// without one the library does without.

#include <vector>

#include "toolkit/CString.h"

class CParamEngineer {
public:
    virtual ~CParamEngineer() = default;

    static CParamEngineer* getInstance() { return instance(); }
    /// Installs (or removes with null) the host's engineer; not owned.
    static void setInstance(CParamEngineer* engineer) { instance() = engineer; }

    /// Fills topics with the query topics of the running web browsers, at
    /// most max of them; returns how many.
    virtual int getDDEBrowserTopic(std::vector<CString>& topics, int max) = 0;
    /// The folder the product is installed in (its read-only data files);
    /// empty when unknown.
    virtual CString getInstallPath() { return {}; }
    /// The folder of the user's own data files; forWriting asks for it to
    /// exist. Empty when unknown.
    virtual CString getAppDataDirectory(bool forWriting) { return {}; }

private:
    static CParamEngineer*& instance() {
        static CParamEngineer* current = nullptr;
        return current;
    }
};
