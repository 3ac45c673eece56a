/*
 * Keeps the wrapped utility's JSP level against the HostDocument's kinds stamp and asks again only
 * when that stamp moves. Documents of any other model are asked directly every time.
 */
#include "host/adapter/CachingDocUtil.h"

#include "host/dom/HostDocument.h"

namespace host {

bool CachingDocUtil::stampOf(uint64_t& stamp) const {
    auto* doc = dynamic_cast<const HostDocument*>(doc_);
    if (!doc)
        return false;
    stamp = doc->kindsStamp();
    return true;
}

CHisHTMLDocUtil::JspLevel CachingDocUtil::getJspLevel() const {
    uint64_t now = 0;
    if (!stampOf(now))
        return util_->getJspLevel();
    if (!cached_ || now != stamp_) {
        level_ = util_->getJspLevel();
        stamp_ = now;
        cached_ = true;
    }
    return level_;
}

}  // namespace host
