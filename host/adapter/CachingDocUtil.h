#pragma once
// host::CachingDocUtil: the adapter's document utility. It answers as the
// HtmlDocUtil it wraps, but keeps the page's JSP level: finding it reads the
// whole page, and every logical page asks. The level depends only on which
// kinds of elements the page holds and whether it holds a JSP comment, so it
// is kept until those change, whatever else an edit does.

#include <cstdint>

#include "host/doctypes/HtmlDocUtil.h"

namespace host {

class CachingDocUtil : public CHisHTMLDocUtil {
public:
    /// Neither is owned; both must outlive this utility.
    CachingDocUtil(const HtmlDocUtil* util, const Document* doc) : util_(util), doc_(doc) {}

    bool isTagDefined(int kind) const override { return util_->isTagDefined(kind); }
    bool isAttrDefined(int kind, const std::wstring& name) const override { return util_->isAttrDefined(kind, name); }
    bool isAttrValueDefined(int kind, const std::wstring& name, const std::wstring& value) const override {
        return util_->isAttrValueDefined(kind, name, value);
    }
    using CHisHTMLDocUtil::isAttrDefined;
    using CHisHTMLDocUtil::isTagDefined;
    /// The level as last found, found again once the kinds the page holds
    /// have changed.
    JspLevel getJspLevel() const override;
    bool isPageEffectApplied() const override { return util_->isPageEffectApplied(); }
    std::wstring getDocTypeName() const override { return util_->getDocTypeName(); }
    bool isEzwebDocType() const override { return util_->isEzwebDocType(); }

private:
    /// The page's kinds stamp; false for a document of another model, which
    /// is never cached.
    bool stampOf(uint64_t& stamp) const;

    const HtmlDocUtil* util_;
    const Document* doc_;
    mutable bool cached_ = false;
    mutable uint64_t stamp_ = 0;
    mutable JspLevel level_ = JSP_NONE;
};

}  // namespace host
