#include "support/http/transfer.hpp"

#include <fmt/format.h>
#include <openssl/ssl.h>
#include <openssl/x509.h>

#include <algorithm>
#include <new>
#include <stdexcept>

#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela {

namespace {

using namespace std::chrono_literals;

/// Enough for every host that one install talks to.
constexpr long MAX_IDLE_CONNECTIONS = 16;
constexpr std::size_t BUFFER_LIMIT = 4 * PIECE_SIZE;
/// libcurl wakes up earlier for its own timers.
constexpr Milliseconds LONGEST_WAIT = 1s;

// Before anything else touches OpenSSL, which would otherwise read the machine's openssl.cnf (or OPENSSL_CONF's) and
// let it change how this program speaks TLS. libcurl asks for the file too, but the first start decides.
[[maybe_unused]] const bool OPENSSL_STARTED = OPENSSL_init_ssl(OPENSSL_INIT_NO_LOAD_CONFIG, nullptr) == 1;

void initialise_once() {
    static const CURLcode code = curl_global_init(CURL_GLOBAL_DEFAULT);
    if (code != CURLE_OK) throw std::runtime_error{curl_easy_strerror(code)};
}

curl_slist* to_list(const std::vector<std::string>& lines) {
    curl_slist* list = nullptr;
    for (const auto& line : lines) list = curl_slist_append(list, line.c_str());
    return list;
}

std::string der_of(X509* certificate) {
    unsigned char* bytes = nullptr;
    const int size = i2d_X509(certificate, &bytes);
    if (size <= 0) return {};
    std::string der(reinterpret_cast<const char*>(bytes), static_cast<std::size_t>(size));
    OPENSSL_free(bytes);
    return der;
}

/// As the server sent it, its own certificate first.
std::vector<std::string> der_chain(X509_STORE_CTX* chain) {
    std::vector<std::string> certificates;
    STACK_OF(X509)* sent = X509_STORE_CTX_get0_untrusted(chain);
    for (int at = 0; sent != nullptr && at < sk_X509_num(sent); ++at)
        certificates.push_back(der_of(sk_X509_value(sent, at)));
    if (certificates.empty()) certificates.push_back(der_of(X509_STORE_CTX_get0_cert(chain)));
    return certificates;
}

bool is_redirect(int status) {
    return status == 301 || status == 302 || status == 303 || status == 307 || status == 308;
}

}  // namespace

HttpTransfer::HttpTransfer(const HttpOptions& options, TrustStore& trust) : options_{options}, trust_{trust} {
    initialise_once();
    connections_.reset(curl_multi_init());
    request_.reset(curl_easy_init());
    if (!connections_ || !request_) throw std::bad_alloc{};
    curl_multi_setopt(connections_.get(), CURLMOPT_MAXCONNECTS, MAX_IDLE_CONNECTIONS);
}

Result<> HttpTransfer::start(const HttpRequest& request, Milliseconds time_left) {
    stop();
    place_ = request.url.host + request.url.path;
    host_ = request.url.host;
    TRY(set_request(request));
    TRY(set_limits(time_left));
    TRY(set_route(request.url));
    TRY(set_trust());
    TRY(set_receivers());
    if (const CURLMcode code = curl_multi_add_handle(connections_.get(), request_.get()); code != CURLM_OK)
        return failure(curl_multi_strerror(code));

    TRY(advance());
    while (!head_complete_ && !ended_) {
        TRY(wait_for_socket(LONGEST_WAIT));
        TRY(advance());
    }
    if (head_complete_) return {};
    TRY(outcome());
    return failure("The answer broke off");
}

void HttpTransfer::stop() {
    curl_multi_remove_handle(connections_.get(), request_.get());
    curl_easy_reset(request_.get());
    detail_.front() = '\0';
    refusal_.reset();
    head_complete_ = false;
    paused_ = false;
    ended_.reset();
    buffer_.clear();
    consumed_ = 0;
}

int HttpTransfer::status() const {
    long status = 0;
    curl_easy_getinfo(request_.get(), CURLINFO_RESPONSE_CODE, &status);
    return static_cast<int>(status);
}

std::optional<std::string> HttpTransfer::redirect_location() const {
    curl_header* header = nullptr;
    if (!is_redirect(status()) ||
        curl_easy_header(request_.get(), "Location", 0, CURLH_HEADER, -1, &header) != CURLHE_OK)
        return std::nullopt;
    return header->value;
}

Result<std::string_view> HttpTransfer::read() {
    if (consumed_ == buffer_.size()) TRY(fill_buffer());
    const auto piece = std::string_view{buffer_}.substr(consumed_, PIECE_SIZE);
    if (piece.empty()) TRY(outcome());
    consumed_ += piece.size();
    return piece;
}

template <class Value>
Result<> HttpTransfer::set(CURLoption option, Value value) {
    const CURLcode code = curl_easy_setopt(request_.get(), option, value);
    if (code != CURLE_OK) return failure(curl_easy_strerror(code));
    return {};
}

Result<> HttpTransfer::set_request(const HttpRequest& request) {
    headers_.reset(to_list(request.headers));
    TRY(set(CURLOPT_URL, request.url.text.c_str()));
    TRY(set(CURLOPT_PROTOCOLS_STR, "http,https"));
    // A connection carries one request at a time, so multiplexing would only add framing.
    TRY(set(CURLOPT_HTTP_VERSION, long{CURL_HTTP_VERSION_1_1}));
    TRY(set(CURLOPT_HTTPHEADER, headers_.get()));
    if (!options_.user_agent.empty()) TRY(set(CURLOPT_USERAGENT, options_.user_agent.c_str()));
    if (!request.body) return {};
    TRY(set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request.body->size())));
    return set(CURLOPT_COPYPOSTFIELDS, request.body->data());
}

Result<> HttpTransfer::set_limits(Milliseconds time_left) {
    TRY(set(CURLOPT_NOSIGNAL, 1L));
    TRY(set(CURLOPT_CONNECTTIMEOUT_MS, static_cast<long>(options_.connect_timeout.value_or(0ms).count())));
    return set(CURLOPT_TIMEOUT_MS, static_cast<long>(std::max(time_left, 1ms).count()));  // zero would mean never
}

Result<> HttpTransfer::set_route(const Url& url) {
    const auto& detour = options_.detour;
    // Left unset, both would be taken from the environment.
    const HttpProxy proxy = detour ? HttpProxy{} : options_.proxy.value_or(HttpProxy{});
    TRY(set(CURLOPT_PROXY, proxy.address.c_str()));
    TRY(set(CURLOPT_NOPROXY, proxy.exceptions.c_str()));
    if (!detour || url.scheme != "https") return {};
    detour_.reset(to_list({fmt::format("::127.0.0.1:{}", detour->port)}));
    return set(CURLOPT_CONNECT_TO, detour_.get());
}

Result<> HttpTransfer::set_trust() {
    if (options_.server_trust && !options_.detour) {
        // The decider sees every chain, so no roots are needed.
        TRY(set(CURLOPT_CAINFO, static_cast<const char*>(nullptr)));
        TRY(set(CURLOPT_CAPATH, static_cast<const char*>(nullptr)));
        TRY(set(CURLOPT_SSL_CTX_FUNCTION, &on_tls_setup_for_decider));
        return set(CURLOPT_SSL_CTX_DATA, this);
    }
    // Given no root at all, libcurl would fall back on the system's.
    const std::string_view root = trust_.first_root();
    curl_blob blob{const_cast<char*>(root.data()), root.size(), CURL_BLOB_NOCOPY};
    TRY(set(CURLOPT_CAINFO, static_cast<const char*>(nullptr)));
    TRY(set(CURLOPT_CAPATH, static_cast<const char*>(nullptr)));
    TRY(set(CURLOPT_CAINFO_BLOB, &blob));
    TRY(set(CURLOPT_SSL_CTX_FUNCTION, &on_tls_setup));
    return set(CURLOPT_SSL_CTX_DATA, &trust_);
}

Result<> HttpTransfer::set_receivers() {
    TRY(set(CURLOPT_ERRORBUFFER, detail_.data()));
    TRY(set(CURLOPT_BUFFERSIZE, long{PIECE_SIZE}));
    TRY(set(CURLOPT_SUPPRESS_CONNECT_HEADERS, 1L));
    TRY(set(CURLOPT_HEADERFUNCTION, &on_header));
    TRY(set(CURLOPT_HEADERDATA, this));
    TRY(set(CURLOPT_WRITEFUNCTION, &on_body));
    return set(CURLOPT_WRITEDATA, this);
}

Result<> HttpTransfer::advance() {
    int count = 0;
    if (const CURLMcode code = curl_multi_perform(connections_.get(), &count); code != CURLM_OK)
        return failure(curl_multi_strerror(code));
    if (const CURLMsg* end = curl_multi_info_read(connections_.get(), &count)) ended_ = end->data.result;
    return {};
}

Result<bool> HttpTransfer::wait_for_socket(Milliseconds limit) {
    int ready = 0;
    const CURLMcode code = curl_multi_poll(connections_.get(), nullptr, 0, static_cast<int>(limit.count()), &ready);
    if (code != CURLM_OK) return failure(curl_multi_strerror(code));
    return ready > 0;
}

Result<> HttpTransfer::resume() {
    if (!std::exchange(paused_, false)) return {};
    const CURLcode code = curl_easy_pause(request_.get(), CURLPAUSE_CONT);
    if (code != CURLE_OK) return failure(curl_easy_strerror(code));
    return advance();
}

/// Waits for some of the body, then takes what else is ready: whole pieces cost the caller fewer writes.
Result<> HttpTransfer::fill_buffer() {
    buffer_.clear();
    consumed_ = 0;
    TRY(resume());
    while (!ended_ && buffer_.size() < PIECE_SIZE) {
        const bool ready = TRY(wait_for_socket(buffer_.empty() ? LONGEST_WAIT : 0ms));
        if (!ready && !buffer_.empty()) break;
        TRY(advance());
    }
    return {};
}

Failure HttpTransfer::failure(std::string_view reason) const {
    return fail(lossy_utf8(fmt::format("{} ({})", reason, place_)));
}

Result<> HttpTransfer::outcome() const {
    const CURLcode code = ended_.value_or(CURLE_OK);
    if (code == CURLE_OK) return {};
    if (refusal_) return failure(*refusal_);
    return failure(detail_.front() != '\0' ? detail_.data() : curl_easy_strerror(code));
}

CURLcode HttpTransfer::on_tls_setup(CURL* /*request*/, void* connection, void* trust) {
    const bool applied = static_cast<TrustStore*>(trust)->apply_to(static_cast<SSL_CTX*>(connection));
    return applied ? CURLE_OK : CURLE_SSL_CACERT_BADFILE;
}

CURLcode HttpTransfer::on_tls_setup_for_decider(CURL* /*request*/, void* connection, void* self) {
    SSL_CTX_set_cert_verify_callback(static_cast<SSL_CTX*>(connection), &decide_chain, self);
    return CURLE_OK;
}

/// Takes the place of OpenSSL's own verification. libcurl still checks the host name against the certificate.
int HttpTransfer::decide_chain(X509_STORE_CTX* chain, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    const Result<> decided = transfer.options_.server_trust(der_chain(chain), transfer.host_);
    if (!decided) {
        transfer.refusal_ = decided.error();
        X509_STORE_CTX_set_error(chain, X509_V_ERR_CERT_UNTRUSTED);
        return 0;
    }
    X509_STORE_CTX_set_error(chain, X509_V_OK);
    return 1;
}

std::size_t HttpTransfer::on_header(char* line, std::size_t /*unit*/, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // An interim (1xx) answer has a head too.
    if (trim({line, size}, "\r\n").empty() && transfer.status() >= 200) transfer.head_complete_ = true;
    return size;
}

std::size_t HttpTransfer::on_body(char* bytes, std::size_t /*unit*/, std::size_t size, void* self) {
    auto& transfer = *static_cast<HttpTransfer*>(self);
    // From a fast server libcurl would hand over megabytes in one go.
    transfer.paused_ = transfer.buffer_.size() >= BUFFER_LIMIT;
    if (transfer.paused_) return CURL_WRITEFUNC_PAUSE;
    transfer.buffer_.append(bytes, size);
    return size;
}

}  // namespace corvela
