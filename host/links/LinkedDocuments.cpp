/*
 * Reads linked pages for their labels. getContent loads a page's bytes from disk through its site
 * property, getDocument parses those bytes into a Document, and deleteDocument hands that Document
 * back to the DOM, in that order for each page. getAbsUrl is separate: it maps a link's file to a
 * URL through the site's property lookup.
 */
#include "platform/services/links/LinkedDocuments.h"

#include <filesystem>
#include <fstream>

#include "host/dom/PageIO.h"
#include "platform/dom/DOMImpl.h"
#include "platform/services/PathUtil.h"
#include "platform/services/Site.h"

namespace {

namespace fs = std::filesystem;

/// Pages larger than this are not read for their labels.
constexpr std::uintmax_t kLargestPage = 32u << 20;

}  // namespace

// Ownership passes to the caller, who frees the result with deleteDocument. A null buffer gives
// null.
Document* CZelDomUtDoc::getDocument(const char* buffer, std::size_t length, TagLibsMania*) {
    if (!buffer)
        return nullptr;
    // The page's own taglib directives give its custom tags; nothing of the
    // site is needed to read its labels.
    return host::parsePage(std::string_view(buffer, length)).release();
}

void CZelDomUtDoc::deleteDocument(Document* doc) {
    if (doc)
        DOM::getDOM()->deleteDocument(doc);
}

CString SIFLinkUtil::getAbsUrl(SiteIF* site, const CString& file, const CString& location, const CString& location2,
                               int, CWnd* page) {
    BasePropertyIF* prop = SIFUtil::getPropertyIF(site, file, location, location2, page);
    if (!prop)
        return file;
    CString url = SIFUtil::PCPathtoURL(prop->getPath());
    prop->release();
    return url.IsEmpty() ? file : url;
}

bool SIFLinkUtil::getContent(BasePropertyIF* prop, std::string& buffer) {
    buffer.clear();
    if (!prop)
        return false;
    fs::path path = toFsPath(prop->getPath());
    std::error_code ec;
    // A file over kLargestPage, or any filesystem error, fails and leaves buffer empty.
    if (!fs::is_regular_file(path, ec) || fs::file_size(path, ec) > kLargestPage || ec)
        return false;
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return false;
    buffer.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return !in.bad();
}
