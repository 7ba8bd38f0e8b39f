#include "support/http/client.hpp"

#include <fmt/format.h>

#include <mutex>
#include <vector>

#include "support/http/status.hpp"
#include "support/http/transfer.hpp"

namespace corvela {

namespace embedded {
extern const std::string_view public_roots;
}

namespace {

std::string_view trusted_roots(const HttpOptions& options) {
    if (options.detour) return options.detour->root_certificate;
    return options.root_certificates ? *options.root_certificates : embedded::public_roots;
}

}  // namespace

/// Each transfer has connections of its own, so a host sees no more of them than there are threads at work.
class HttpClient::Pool : public std::enable_shared_from_this<Pool> {
public:
    explicit Pool(HttpOptions options) : options_{std::move(options)} {}

    const HttpOptions& options() const { return options_; }

    HttpLease lease() {
        return {take().release(), [pool = shared_from_this()](HttpTransfer* transfer) {
                    pool->give_back(std::unique_ptr<HttpTransfer>{transfer});
                }};
    }

private:
    std::unique_ptr<HttpTransfer> take() {
        const std::lock_guard lock{mutex_};
        if (idle_.empty()) return std::make_unique<HttpTransfer>(options_, trust_);
        auto transfer = std::move(idle_.back());
        idle_.pop_back();
        return transfer;
    }

    void give_back(std::unique_ptr<HttpTransfer> transfer) {
        transfer->stop();
        const std::lock_guard lock{mutex_};
        idle_.push_back(std::move(transfer));
    }

    const HttpOptions options_;
    TrustStore trust_{trusted_roots(options_)};
    std::mutex mutex_;
    std::vector<std::unique_ptr<HttpTransfer>> idle_;
};

HttpClient::HttpClient(HttpOptions options) : pool_{std::make_shared<Pool>(std::move(options))} {}

Result<HttpResponse> HttpClient::send(HttpRequest request) const {
    const HttpOptions& options = pool_->options();
    const Instant start = now();
    HttpLease transfer = pool_->lease();
    for (std::size_t requested = 1;; ++requested) {
        TRY(transfer->start(request, options.timeout - elapsed_since(start)));
        const auto location = transfer->redirect_location();
        if (!location || !options.redirects) return HttpResponse{std::move(transfer)};
        request.url = TRY(request.url.join(*location));
        TRY(options.redirects(request.url, requested));
    }
}

int HttpResponse::status() const {
    return transfer_->status();
}

std::string HttpResponse::status_text() const {
    return http_status_text(status());
}

Result<> HttpResponse::error_for_status() const {
    if (status() < 400 || status() > 599) return {};
    return fail(fmt::format("HTTP {} ({})", status_text(), transfer_->place()));
}

Result<std::string_view> HttpResponse::read() {
    return transfer_->read();
}

Result<std::string> HttpResponse::read_up_to(std::uint64_t limit) {
    std::string body;
    while (body.size() < limit) {
        const std::string_view piece = TRY(read());
        if (piece.empty()) break;
        body += piece.substr(0, limit - body.size());
    }
    return body;
}

Result<std::string> HttpResponse::read_whole(std::uint64_t limit, std::string_view when_too_large) {
    std::string body = TRY(read_up_to(limit + 1));
    if (body.size() > limit) return fail(when_too_large);
    return body;
}

}  // namespace corvela
