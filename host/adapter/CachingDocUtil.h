#pragma once
// host::CachingDocUtil: the adapter's document utility. It answers as the
// HtmlDocUtil it wraps, but keeps the page's JSP level between changes of
// the page: finding it reads the whole page, and every logical page asks.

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
    /// The level as last found, found again once the page has changed.
    JspLevel getJspLevel() const override;
    bool isPageEffectApplied() const override { return util_->isPageEffectApplied(); }
    std::wstring getDocTypeName() const override { return util_->getDocTypeName(); }
    bool isEzwebDocType() const override { return util_->isEzwebDocType(); }

private:
    /// What identifies the page's state: its shape and its change record.
    struct Stamp {
        uint64_t generation = 0;
        size_t changes = 0;
        bool operator==(const Stamp&) const = default;
    };
    /// False for a document of another model, which is never cached.
    bool stampOf(Stamp& stamp) const;

    const HtmlDocUtil* util_;
    const Document* doc_;
    mutable bool cached_ = false;
    mutable Stamp stamp_;
    mutable JspLevel level_ = JSP_NONE;
};

}  // namespace host
