/*
 * Fetches a style sheet over HTTP or HTTPS through libcurl, which is looked up at run time so
 * nothing is paid until the first fetch. Each request is made by hand with redirects off, so every
 * hop's host can be checked against the first URL's host, and at most five same-host redirects are
 * followed. The body is gathered in memory up to a size limit, and the cancel flag is polled from
 * libcurl's progress callback. An answer that passes the style sheet test is written to the cache
 * rather than placed in the result.
 */
#include "host/services/HostHttp.h"

#include <curl/curl.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "host/services/SystemLibrary.h"
#include "toolkit/CString.h"

namespace host {
namespace fs = std::filesystem;
namespace {

constexpr int kMaxRedirects = 5;
// 8 MiB, 8388608 bytes; onData stops the transfer once the body would grow past it.
constexpr size_t kMaxBytes = 8 * 1024 * 1024;

/// libcurl, loaded the first time a style sheet is fetched: it brings some
/// twenty libraries of its own, which every other command would pay for at
/// start.
struct Curl {
    decltype(&curl_global_init) global_init = nullptr;
    decltype(&curl_easy_init) easy_init = nullptr;
    decltype(&curl_easy_cleanup) easy_cleanup = nullptr;
    decltype(&curl_easy_setopt) easy_setopt = nullptr;
    decltype(&curl_easy_perform) easy_perform = nullptr;
    decltype(&curl_easy_strerror) easy_strerror = nullptr;
    decltype(&curl_easy_getinfo) easy_getinfo = nullptr;
    decltype(&curl_url) url = nullptr;
    decltype(&curl_url_cleanup) url_cleanup = nullptr;
    decltype(&curl_url_set) url_set = nullptr;
    decltype(&curl_url_get) url_get = nullptr;
    decltype(&curl_free) free = nullptr;
};

/// The loaded library, or null when it is not on the system.
const Curl* curlLibrary() {
    // Function-local statics are set up once, even when several threads fetch at once. A failed
    // lookup is remembered too, so a missing library is never searched for again and every later
    // fetch reports it.
    static const Curl* loaded = [] () -> const Curl* {
        static const SystemLibrary lib("libcurl.so.4");
        static Curl c;
        bool all = lib.find(c.global_init, "curl_global_init") && lib.find(c.easy_init, "curl_easy_init") &&
                   lib.find(c.easy_cleanup, "curl_easy_cleanup") && lib.find(c.easy_setopt, "curl_easy_setopt") &&
                   lib.find(c.easy_perform, "curl_easy_perform") &&
                   lib.find(c.easy_strerror, "curl_easy_strerror") &&
                   lib.find(c.easy_getinfo, "curl_easy_getinfo") && lib.find(c.url, "curl_url") &&
                   lib.find(c.url_cleanup, "curl_url_cleanup") && lib.find(c.url_set, "curl_url_set") &&
                   lib.find(c.url_get, "curl_url_get") && lib.find(c.free, "curl_free");
        if (!all)
            return nullptr;
        c.global_init(CURL_GLOBAL_DEFAULT);
        return &c;
    }();
    return loaded;
}

struct Transfer {
    const std::atomic<bool>* cancel = nullptr;
    std::string body;
    bool tooLarge = false;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
    auto* t = static_cast<Transfer*>(user);
    // Returning fewer bytes than were offered makes libcurl end the transfer with a write error.
    // Example: with 8388000 bytes held, a further 1000 would pass the limit, so nothing more is
    // kept and 0 is returned.
    size_t n = size * count;
    if (t->body.size() + n > kMaxBytes) {
        t->tooLarge = true;
        return 0;
    }
    t->body.append(data, n);
    return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
    // A nonzero return aborts the transfer, which easy_perform then reports as
    // CURLE_ABORTED_BY_CALLBACK.
    return static_cast<Transfer*>(user)->cancel->load() ? 1 : 0;
}

/// The host part of url, lower case; empty when it has none.
std::string hostOf(const Curl& curl, const std::string& url) {
    // Parsing goes through libcurl's URL API: a string it cannot parse, or one without a host,
    // yields empty. Lower case makes the host comparison in getHttpData ignore case, so
    // Cdn.Site.test matches cdn.site.test.
    std::unique_ptr<CURLU, void (*)(CURLU*)> u(curl.url(), curl.url_cleanup);
    char* host = nullptr;
    if (!u || curl.url_set(u.get(), CURLUPART_URL, url.c_str(), 0) != CURLUE_OK ||
        curl.url_get(u.get(), CURLUPART_HOST, &host, 0) != CURLUE_OK)
        return {};
    std::string out = host;
    curl.free(host);
    for (char& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

bool isCss(const char* contentType, const std::string& url) {
    if (!contentType || !*contentType) {
        // No type given: a name ending in .css passes.
        std::string path = url.substr(0, url.find_first_of("?#"));
        // Query and fragment are cut off first, so a.css?v=2 is judged as a.css; the length must
        // exceed four, so a bare .css is refused.
        return path.size() > 4 && path.compare(path.size() - 4, 4, ".css") == 0;
    }
    // Parameters, trailing spaces and case are dropped: "Text/CSS ; charset=utf-8" becomes
    // text/css.
    std::string type = contentType;
    type = type.substr(0, type.find(';'));
    while (!type.empty() && type.back() == ' ')
        type.pop_back();
    for (char& c : type)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return type == "text/css";
}

fs::path cacheFolder() {
    if (const char* xdg = std::getenv("XDG_CACHE_HOME"); xdg && *xdg)
        return fs::path(xdg) / "zelattr" / "css";
    if (const char* home = std::getenv("HOME"); home && *home)
        return fs::path(home) / ".cache" / "zelattr" / "css";
    return {};
}

/// Keeps the style sheet in the cache: written beside, then renamed.
void keep(const std::string& url, const std::string& body) {
    fs::path folder = cacheFolder();
    std::error_code ec;
    // The comma expression creates the folder, then tests its error code; any failure skips
    // caching without a report.
    if (folder.empty() || (fs::create_directories(folder, ec), ec))
        return;
    // The name is a hash of the requested URL, so fetching the same URL again replaces its earlier
    // copy.
    fs::path file = folder / (std::to_string(std::hash<std::string>{}(url)) + ".css");
    fs::path part = file;
    part += ".part";
    {
        std::ofstream out(part, std::ios::binary | std::ios::trunc);
        out.write(body.data(), static_cast<std::streamsize>(body.size()));
        if (!out)
            return fs::remove(part, ec), void();
    }
    // Renaming within one folder replaces the old copy in one step, so a reader sees either the
    // old file or the complete new one.
    fs::rename(part, file, ec);
}

}  // namespace

CZelHttp::Result HostHttp::getHttpData(const std::wstring& wurl, const std::atomic<bool>& cancel) {
    Result result;
    const Curl* lib = curlLibrary();
    if (!lib) {
        result.detail = L"libcurl.so.4";
        return result;
    }
    const Curl& api = *lib;
    // url moves along with each same-host redirect, while wurl still names the cache entry.
    std::string url = CString(wurl).toUtf8();
    std::string firstHost = hostOf(api, url);
    if (firstHost.empty()) {
        result.detail = L"URL";
        return result;
    }
    // hop runs from 0 to 5: the first request plus up to five redirects. A sixth redirect leaves
    // the loop and is reported as a redirect error.
    for (int hop = 0; hop <= kMaxRedirects; ++hop) {
        std::unique_ptr<CURL, void (*)(CURL*)> curl(api.easy_init(), api.easy_cleanup);
        if (!curl)
            return result;
        Transfer t;
        t.cancel = &cancel;
        char error[CURL_ERROR_SIZE] = {};
        api.easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
        api.easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "http,https");
        // The loop follows redirects itself, so each target's host is checked before it is
        // requested.
        api.easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 0L);
        api.easy_setopt(curl.get(), CURLOPT_TIMEOUT_MS, timeoutMs_);
        api.easy_setopt(curl.get(), CURLOPT_CONNECTTIMEOUT_MS, timeoutMs_);
        api.easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
        api.easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, onData);
        api.easy_setopt(curl.get(), CURLOPT_WRITEDATA, &t);
        // The progress callback only runs with progress switched on, and it is where cancel is
        // seen during a transfer.
        api.easy_setopt(curl.get(), CURLOPT_NOPROGRESS, 0L);
        api.easy_setopt(curl.get(), CURLOPT_XFERINFOFUNCTION, onProgress);
        api.easy_setopt(curl.get(), CURLOPT_XFERINFODATA, &t);
        api.easy_setopt(curl.get(), CURLOPT_ERRORBUFFER, error);
        api.easy_setopt(curl.get(), CURLOPT_USERAGENT, "zelattr");
        CURLcode code = api.easy_perform(curl.get());
        // Cancel is tested before the timeout and error cases, so a fetch cancelled while failing
        // still reports Cancelled.
        if (cancel.load() || code == CURLE_ABORTED_BY_CALLBACK) {
            result.status = Status::Cancelled;
            return result;
        }
        if (code == CURLE_OPERATION_TIMEDOUT) {
            result.status = Status::Timeout;
            return result;
        }
        if (code != CURLE_OK) {
            // The error buffer, when libcurl filled it, usually says more than the generic text
            // for the code.
            result.detail = CString::fromUtf8(*error ? error : api.easy_strerror(code)).str();
            return result;
        }
        long status = 0;
        api.easy_getinfo(curl.get(), CURLINFO_RESPONSE_CODE, &status);
        if (status >= 300 && status < 400) {
            char* next = nullptr;
            api.easy_getinfo(curl.get(), CURLINFO_REDIRECT_URL, &next);
            if (!next) {
                result.status = Status::HttpError;
                result.httpCode = static_cast<int>(status);
                return result;
            }
            std::string nextHost = hostOf(api, next);
            if (nextHost != firstHost) {
                result.status = Status::Redirected;
                result.detail = CString::fromUtf8(nextHost).str();
                return result;
            }
            // next belongs to the handle, which is freed at the end of this pass, so it is copied
            // into url first.
            url = next;
            continue;
        }
        if (status < 200 || status >= 300) {
            result.status = Status::HttpError;
            result.httpCode = static_cast<int>(status);
            return result;
        }
        char* type = nullptr;
        api.easy_getinfo(curl.get(), CURLINFO_CONTENT_TYPE, &type);
        // With no Content-Type, the test uses the final URL after any redirects.
        if (!isCss(type, url)) {
            result.status = Status::NotCss;
            result.detail = CString::fromUtf8(type ? type : "").str();
            return result;
        }
        // The cache is keyed by the URL first asked for, not the final one after redirects.
        keep(CString(wurl).toUtf8(), t.body);
        result.status = Status::Ok;
        return result;
    }
    result.status = Status::HttpError;
    result.detail = L"redirect";
    return result;
}

}  // namespace host
