#pragma once
// CZelHttp: the host's HTTP client, as the style sheet page fetches a style
// sheet given by its address. The host installs it; without one nothing can
// be fetched. getHttpData runs on a worker thread and must return soon after
// cancel becomes true.

#include <atomic>
#include <string>

class CZelHttp {
public:
    enum class Status {
        Ok,          ///< fetched (and kept in the host's cache)
        Timeout,     ///< no answer in time
        HttpError,   ///< the server answered with an error (httpCode)
        Redirected,  ///< sent on to another host (detail: that host); not followed
        NotCss,      ///< the answer is no style sheet (detail: its content type)
        Cancelled,   ///< cancel was set
        Failed,      ///< anything else (detail: what went wrong)
    };
    struct Result {
        Status status = Status::Failed;
        int httpCode = 0;
        std::wstring detail;
    };

    virtual ~CZelHttp() = default;

    static CZelHttp* getInstance() { return instance(); }
    /// Installs (or removes with null) the host's client; not owned.
    static void setInstance(CZelHttp* http) { instance() = http; }

    /// Fetches the style sheet at url (http or https only).
    virtual Result getHttpData(const std::wstring& url, const std::atomic<bool>& cancel) = 0;

private:
    static CZelHttp*& instance() {
        static CZelHttp* current = nullptr;
        return current;
    }
};
