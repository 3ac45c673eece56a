#pragma once
// The JSP version a page is written for, as the page features ask it.
// IsJsp10 means the 1.0 syntax, which 1.1 keeps: it holds for 1.0 and 1.1.
// IsJsp11 holds for 1.1 only, IsJsp091 for the 0.91 syntax only. All are
// false when JSP is not enabled for the page.

#include "platform/domutil/CHisHTMLDocUtil.h"

namespace eAttr {

class JspVersion {
public:
    explicit JspVersion(const CHisHTMLDocUtil* docUtil)
        : level_(docUtil ? docUtil->getJspLevel() : CHisHTMLDocUtil::JSP_NONE) {}

    bool IsJspEnabled() const { return level_ != CHisHTMLDocUtil::JSP_NONE; }
    bool IsJsp091() const { return level_ == CHisHTMLDocUtil::JSP_091; }
    bool IsJsp10() const { return level_ >= CHisHTMLDocUtil::JSP_10; }
    bool IsJsp11() const { return level_ == CHisHTMLDocUtil::JSP_11; }

private:
    CHisHTMLDocUtil::JspLevel level_;
};

}  // namespace eAttr
