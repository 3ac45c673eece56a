#include "host/adapter/CachingDocUtil.h"

#include "host/dom/HostDocument.h"

namespace host {

bool CachingDocUtil::stampOf(Stamp& stamp) const {
    auto* doc = dynamic_cast<const HostDocument*>(doc_);
    // Without recording, a change leaves no trace to compare: nothing is kept.
    if (!doc || !doc->isRecordEnabled())
        return false;
    stamp = Stamp{doc->generation(), doc->changes().size()};
    return true;
}

CHisHTMLDocUtil::JspLevel CachingDocUtil::getJspLevel() const {
    Stamp now;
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
