#pragma once

#include <curl/curl.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "support/handle.hpp"
#include "support/http/options.hpp"

namespace corvela {

/// One request at a time over libcurl, which advances only while the caller waits for something.
class HttpTransfer {
public:
    /// `options` must outlive the transfer.
    explicit HttpTransfer(const HttpOptions& options);
    HttpTransfer(const HttpTransfer&) = delete;
    HttpTransfer& operator=(const HttpTransfer&) = delete;
    ~HttpTransfer() { stop(); }

    /// Sends a request in place of the current one, and waits for the head of its answer.
    Result<> start(const HttpRequest& request, Milliseconds time_left);
    /// Gives the request up. Its connection stays open if the answer had arrived whole.
    void stop();

    int status() const;
    std::optional<std::string> redirect_location() const;
    /// Host and path for messages, without the query, which may be a credential.
    const std::string& place() const { return place_; }

    Result<std::string_view> read();

private:
    using Lines = Handle<curl_slist, curl_slist_free_all>;

    template <class Value>
    Result<> set(CURLoption option, Value value);
    Result<> set_request(const HttpRequest& request);
    Result<> set_limits(Milliseconds time_left);
    Result<> set_route(const Url& url);
    Result<> set_trust(std::string_view roots);
    Result<> set_receivers();

    Result<> advance();
    Result<bool> wait_for_socket(Milliseconds limit);
    Result<> fill_buffer();
    Failure failure(std::string_view reason) const;
    Result<> outcome() const;

    static std::size_t on_header(char* line, std::size_t unit, std::size_t size, void* self);
    static std::size_t on_body(char* bytes, std::size_t unit, std::size_t size, void* self);

    const HttpOptions& options_;
    Handle<CURLM, curl_multi_cleanup> connections_;
    Handle<CURL, curl_easy_cleanup> request_;
    Lines headers_;
    Lines detour_;
    std::array<char, CURL_ERROR_SIZE> detail_{};

    std::string place_;
    bool head_complete_ = false;
    std::optional<CURLcode> ended_;
    std::string buffer_;
    std::size_t consumed_ = 0;
};

}  // namespace corvela
