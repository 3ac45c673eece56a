#pragma once
// Other pages of the site as documents: the label page of a link reads the
// labels of the page it links to. The page's bytes come from its site
// property; the host parses them with its document model.

#include <string>

#include "toolkit/CString.h"

class BasePropertyIF;
class CWnd;
class Document;
class SiteIF;

/// Resolves the tag libraries a parsed page declares against its site.
class TagLibsMania {
public:
    explicit TagLibsMania(SiteIF* site) : site_(site) {}
    SiteIF* getSite() const { return site_; }

private:
    SiteIF* site_;
};

class CZelDomUtDoc {
public:
    /// A new document parsed from a page's bytes (in any encoding the page
    /// declares); null when they make no page. Free it with deleteDocument.
    static Document* getDocument(const char* buffer, std::size_t length, TagLibsMania* libs);
    static void deleteDocument(Document* doc);
};

/// Site helpers of the link pages.
class SIFLinkUtil {
public:
    /// The absolute address (a file URL for a local file) of file, an address
    /// relative to the page at location (location2 when not empty); file
    /// itself when it is no local file. flags is 0.
    static CString getAbsUrl(SiteIF* site, const CString& file, const CString& location, const CString& location2,
                             int flags, CWnd* page);
    /// The bytes of the file prop designates. False when it cannot be read
    /// or is larger than the largest page the host opens.
    static bool getContent(BasePropertyIF* prop, std::string& buffer);
};
