/*
 * Runs HttpClient against a local openssl server to check how a ServerTrust callback decides about
 * certificates. For each test the fixture makes a new key and a self-signed certificate, keeps the
 * certificate's DER form for comparison and starts the server. The callback gets the chain and the
 * host name; its success lets the request go on, and its failure ends it with the reason given.
 * Whether the certificate fits the host is checked apart from that decision.
 */
#include <fmt/format.h>

#include <string>
#include <vector>

#include "helpers/temp_folder.hpp"
#include "support/http/client.hpp"
#include "support/process.hpp"
#include "support/text.hpp"

namespace corvela {
namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::HasSubstr;

/// A real TLS server on loopback, whose certificate names "localhost" and is signed by nobody.
class DecidedTrust : public testing::Test {
protected:
    // The order matters, since the server is started with the key and certificate files made
    // first.
    DecidedTrust() {
        must(run_openssl({"req", "-x509", "-newkey", "ec", "-pkeyopt", "ec_paramgen_curve:prime256v1", "-nodes",
                          "-keyout", folder_ / "key.pem", "-out", folder_ / "certificate.pem", "-days", "1", "-subj",
                          "/CN=localhost", "-addext", "subjectAltName=DNS:localhost"}));
        // The server takes PEM, but the decider is handed DER, so the comparison needs this second
        // form.
        must(run_openssl({"x509", "-in", folder_ / "certificate.pem", "-outform", "DER", "-out", folder_ / "der"}));
        certificate_ = folder_.read("der");
        port_ = start_server();
    }

    std::string address(std::string_view host) const { return fmt::format("https://{}:{}/", host, port_); }

    Result<HttpResponse> fetch(std::string_view host, ServerTrust trust) const {
        // The timeout turns a server that never answers into a failure of the test.
        const HttpClient client{{.timeout = 20s, .server_trust = std::move(trust)}};
        return client.get(must(Url::parse(address(host))));
    }

    // Declared before `server_` and so destroyed after it: the child ends before its files are
    // removed.
    const TempFolder folder_;
    std::string certificate_;
    std::optional<Child> server_;
    std::string port_;

private:
    static Result<> run_openssl(std::vector<std::string> arguments) {
        const ProcessOutput ran = TRY(run_process({.program = "openssl", .arguments = std::move(arguments)}));
        if (!ran.status.success()) return fail(ran.error);
        return {};
    }

    /// Its port, once it listens.
    std::string start_server() {
        Pipe output = must(Pipe::open());
        // Port 0 lets the system choose a free one, so tests can run side by side. The server
        // prints its choice.
        server_.emplace(must(Child::spawn({.program = "openssl",
                                           .arguments = {"s_server", "-www", "-accept", "127.0.0.1:0", "-cert",
                                                         folder_ / "certificate.pem", "-key", folder_ / "key.pem"}},
                                          {.output = &output.writer})));
        // While this process held a writing end, the loop below would never see the output end if
        // the server quit.
        output.writer.close();
        std::string printed;
        std::array<char, 256> buffer{};
        // Output arrives in pieces of any length, so the line has to be complete, or the port
        // could be cut short.
        while (!printed.contains("ACCEPT") || !printed.substr(printed.find("ACCEPT")).contains('\n')) {
            const std::string_view piece = must(output.reader.read(buffer));
            if (piece.empty()) throw std::runtime_error{"openssl s_server ended: " + printed};
            printed += piece;
        }
        const std::string from_accept = printed.substr(printed.find("ACCEPT"));
        const std::string_view line = lines(from_accept).front();
        return std::string{line.substr(line.rfind(':') + 1)};
    }
};

TEST_F(DecidedTrust, AsksTheDeciderAboutTheChainThatTheServerSent) {
    std::vector<std::string> chain;
    std::string host;
    const auto answer = fetch("localhost", [&](const std::vector<std::string>& sent, const std::string& name) {
        chain = sent;
        host = name;
        return Result<>{};
    });
    ASSERT_THAT(answer, Succeeds());
    EXPECT_EQ(answer->status(), 200);
    // A self-signed certificate has no issuer to send along, so the chain is this one entry.
    EXPECT_THAT(chain, ElementsAre(certificate_));
    EXPECT_EQ(host, "localhost");
}

TEST_F(DecidedTrust, RefusesTheServerWithTheDecidersReason) {
    const auto refuse = [](const std::vector<std::string>&, const std::string&) -> Result<> {
        return fail("Not trusted by this machine");
    };
    EXPECT_THAT(fetch("localhost", refuse), FailsWith(HasSubstr("Not trusted by this machine")));
}

TEST_F(DecidedTrust, StillRefusesACertificateForAnotherName) {
    const auto accept = [](const std::vector<std::string>&, const std::string&) { return Result<>{}; };
    // The certificate names only localhost, so even a decider that accepts everything does not get
    // this address through.
    EXPECT_THAT(fetch("127.0.0.1", accept), FailsWith(HasSubstr("certificate subject name")));
}

}  // namespace
}  // namespace corvela
