#pragma once
// What the link pages ask about a link element beyond its attributes.

#include "platform/domutil/BookUtil.h"

class CZelDomUtSiteMenu {
public:
    /// Whether link belongs to a link menu the site manager keeps (such
    /// links are rewritten by the site manager, so they take no password).
    static bool isLinkMenuLink(const Element* link);
};

class RollOverUtility {
public:
    /// An image that changes when the pointer is over its link.
    static bool isRollover(const Element* el) { return BookUtil::isRolloverElement(el); }
    /// The element that starts a rollover: the link (or image) whose
    /// ONMOUSEOVER swaps the picture.
    static bool isRolloverSource(const Element* el) { return BookUtil::isRolloverSourceElement(el); }
};
