#pragma once
// The site of a document and the site properties of addresses: what the
// host knows about a file the page refers to (where it is on disk, its
// address). SIFUtil converts between addresses and local paths relative to
// a document's location.

#include "toolkit/CString.h"

class CWnd;

/// A site: a folder tree published together. Owned by the host.
class SiteIF {
public:
    virtual ~SiteIF() = default;
    /// The local folder at the root of the site ("/home/me/site").
    virtual CString getRootPath() const = 0;
};

/// The site property of one address. Made by SIFUtil::getPropertyIF or
/// CZelElemFunc; the receiver gives it back with release().
class BasePropertyIF {
public:
    /// The local file the address designates.
    virtual CString getPath() const = 0;
    /// The address as the page writes it.
    virtual CString getAddress() const = 0;
    /// Frees the property.
    virtual void release() = 0;

protected:
    virtual ~BasePropertyIF() = default;
};

class SIFUtil {
public:
    /// The site property of address, a path or URL relative to the document
    /// at location (a local path or file URL of the page). Null when the
    /// address designates no local file (an http URL, an empty text). The
    /// file need not exist.
    static BasePropertyIF* getPropertyIF(SiteIF* site, const CString& address, const CString& location, CWnd* page);
    static BasePropertyIF* getPropertyIF(SiteIF* site, const CString& address, const CString& location,
                                         const CString& location2, CWnd* page);
    /// The local path of a file URL (percent escapes decoded); empty for any
    /// other text.
    static CString URLtoPCPath(const CString& url);
    /// The file URL of a local absolute path (characters that cannot stand
    /// in an URL escaped); empty for a relative path.
    static CString PCPathtoURL(const CString& path);
};
