#pragma once

#include <curl/curl.h>

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "support/handle.hpp"
#include "support/http/options.hpp"
#include "support/http/trust_store.hpp"

namespace corvela {

/// One request at a time over libcurl, which advances only while the caller waits for something.
class HttpTransfer {
public:
    /// Both must outlive the transfer.
    HttpTransfer(const HttpOptions& options, TrustStore& trust);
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
    Result<> set_trust();
    Result<> set_receivers();

    Result<> advance();
    Result<bool> wait_for_socket(Milliseconds limit);
    Result<> resume();
    Result<> fill_buffer();
    Failure failure(std::string_view reason) const;
    Result<> outcome() const;

    static CURLcode on_tls_setup(CURL* request, void* connection, void* trust);
    static CURLcode on_tls_setup_for_decider(CURL* request, void* connection, void* self);
    static int decide_chain(X509_STORE_CTX* chain, void* self);
    static std::size_t on_header(char* line, std::size_t unit, std::size_t size, void* self);
    static std::size_t on_body(char* bytes, std::size_t unit, std::size_t size, void* self);

    const HttpOptions& options_;
    TrustStore& trust_;
    Handle<CURLM, curl_multi_cleanup> connections_;
    Handle<CURL, curl_easy_cleanup> request_;
    Lines headers_;
    Lines detour_;
    std::array<char, CURL_ERROR_SIZE> detail_{};

    std::string place_;
    std::string host_;
    /// Why `options_.server_trust` refused the server of this request.
    std::optional<std::string> refusal_;
    bool head_complete_ = false;
    bool paused_ = false;
    std::optional<CURLcode> ended_;
    std::string buffer_;
    std::size_t consumed_ = 0;
};

}  // namespace corvela
