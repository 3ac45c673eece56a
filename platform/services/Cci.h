#pragma once
// Cci: asks running web browsers (by their query topics, see
// CParamEngineer::getDDEBrowserTopic) what they show.

#include <vector>

#include "toolkit/CString.h"

class Cci {
public:
    explicit Cci(const std::vector<CString>& topics) : topics_(topics) {}

    /// The address and title of the page a browser shows: the one of topic
    /// index, or with -1 the first that answers. Non-zero when one answered.
    int GetWindowInfo(CString& url, CString& title, int index);

private:
    std::vector<CString> topics_;
};
