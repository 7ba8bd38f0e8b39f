#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "support/http/options.hpp"

namespace corvela {

class HttpTransfer;

/// A transfer on loan from its client, which gets it back together with its open connections.
using HttpLease = std::unique_ptr<HttpTransfer, std::function<void(HttpTransfer*)>>;

/// An answer whose head has arrived. The body is received only as it is asked for.
class HttpResponse {
public:
    explicit HttpResponse(HttpLease transfer) : transfer_{std::move(transfer)} {}

    int status() const;
    /// The status with its standard phrase: "404 Not Found".
    std::string status_text() const;
    bool is_success() const { return status() >= 200 && status() <= 299; }
    /// A failure for a status from 400 to 599.
    Result<> error_for_status() const;

    /// The next piece of the body, valid until the next call. An empty piece is the end.
    Result<std::string_view> read();
    /// The rest of the body, cut off at `limit`.
    Result<std::string> read_up_to(std::uint64_t limit);
    /// The rest of the body. One that is longer than `limit` fails with `when_too_large`, and is not read to its end.
    Result<std::string> read_whole(std::uint64_t limit, std::string_view when_too_large);

private:
    HttpLease transfer_;
};

/// A blocking client that keeps its connections alive. Any number of threads may share one.
class HttpClient {
public:
    explicit HttpClient(HttpOptions options);

    /// Fails only when no answer came; every status is an answer.
    Result<HttpResponse> send(HttpRequest request) const;
    Result<HttpResponse> get(Url url) const { return send({.url = std::move(url)}); }

private:
    class Pool;
    std::shared_ptr<Pool> pool_;
};

}  // namespace corvela
