#pragma once
// The host adapter's operations on files that the field buttons call: the
// document's locations, its site, the path conversion of the alternate mode
// and the file chooser. A host adapter offers them by implementing this
// interface as well; getAdapterFiles finds them for an adapter.

#include "toolkit/CString.h"

class CWnd;
class CZelCoreAdapterIF;
class SiteIF;

/// File kinds of the file chooser.
enum ChooserKind : int {
    kChoosePage = 0,
    kChooseImage = 2,
    kChooseInclude = 8,  ///< a file a server-side include names
};

class CZelAdapterFileIF {
public:
    virtual ~CZelAdapterFileIF() = default;

    /// The document's two locations: 0 its address (a file URL), 1 its
    /// local path, the base of choosers and site lookups. Empty for a page
    /// that was never saved.
    virtual CString getDocumentLocation(int which) = 0;
    /// The site of the document, or null.
    virtual SiteIF* getSite() = 0;
    /// The alternate mode's form of an address of a page in the site; empty
    /// when there is none (the address stays as it is).
    virtual CString convertPath(const CString& path) = 0;
    /// Runs the file chooser for a file of kind near location; parent owns it.
    /// True with the chosen address in result; false (result emptied) when
    /// the user cancelled. filter and title may be empty (defaults by kind).
    virtual bool chooseFile(CString& result, int kind, SiteIF* site, const CString& location,
                            const CString& filter, const CString& title, CWnd* parent) = 0;
};

/// The file operations of adapter: the adapter itself when it implements
/// them, else those the host keeps for the adapter's document. Null
/// without an adapter.
CZelAdapterFileIF* getAdapterFiles(CZelCoreAdapterIF* adapter);
