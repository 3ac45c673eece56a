/*
 * Asks CParamEngineer for browser DDE topics, with kMaxBrowsers passed as the limit. It hands them
 * to a Cci and copies the URL that GetWindowInfo reports into the target.
 */
#include "content/GetUrlButton.h"

#include <vector>

#include "content/TextObject.h"
#include "platform/services/CParamEngineer.h"
#include "platform/services/Cci.h"

namespace Zelopp::Impl {

namespace {
constexpr int kMaxBrowsers = 10;
}

bool GetUrlButton::fetchBrowserUrl() {
    CParamEngineer* params = CParamEngineer::getInstance();
    if (!params || !target_)
        return false;
    std::vector<CString> topics;
    params->getDDEBrowserTopic(topics, kMaxBrowsers);
    Cci browsers(topics);
    CString url, title;
    // A zero result from GetWindowInfo returns false before the target is touched.
    if (browsers.GetWindowInfo(url, title, -1) == 0)
        return false;
    target_->setText(url);
    return true;
}

}  // namespace Zelopp::Impl
