#pragma once
// host::HostHttp: the reference host's HTTP client (libcurl). It fetches a
// style sheet without following a redirect to another host, refuses an
// answer that is no style sheet, and keeps what it fetched in the user's
// cache folder ($XDG_CACHE_HOME/zelattr/css, else ~/.cache/zelattr/css).

#include "platform/services/CZelHttp.h"

namespace host {

class HostHttp : public CZelHttp {
public:
    /// timeoutMs: the longest a fetch may take, connecting included.
    explicit HostHttp(long timeoutMs = 15000) : timeoutMs_(timeoutMs) {}
    Result getHttpData(const std::wstring& url, const std::atomic<bool>& cancel) override;

private:
    long timeoutMs_;
};

}  // namespace host
