/*
 * Checks by example how `core_url` joins the configured origin to a path, and which addresses
 * `allowed` accepts. Both tests walk through a table and name the address when a case fails. The
 * first also edits the shared build settings, which TestSettings clears when the test ends.
 */
#include "helpers/matchers.hpp"
#include "helpers/settings.hpp"
#include "installer/net/core_api.hpp"
#include "installer/net/hosts.hpp"

namespace corvela::installer {
namespace {

// A blank origin falls back to the local default, and white space around an origin is dropped. The
// path's %2B has to arrive still escaped. Even an empty query or fragment, as in "/?" and "/#",
// makes an origin more than bare.
TEST(CoreUrl, NeedsABareOriginOnHttpsOrLoopback) {
    const std::string refused = "Core API vyžaduje HTTPS nebo lokální HTTP";
    const std::vector<std::pair<std::string, std::string>> cases{
        {" \n", "http://127.0.0.1:3000/api/v1/a%2Bb"},
        {" https://core.example:8443/ ", "https://core.example:8443/api/v1/a%2Bb"},
        {"http://localhost:1", "http://localhost:1/api/v1/a%2Bb"},
        {"http://[::1]:1", "http://[::1]:1/api/v1/a%2Bb"},
        {"core.example", "Neplatná adresa Core API"},
        {"http://core.example", refused},
        {"http://127.0.0.2", refused},
        {"http://localhost.example", refused},
        {"ftp://localhost", refused},
        {"https://user@core.example", refused},
        {"https://core.example/api", refused},
        {"https://core.example/?", refused},
        {"https://core.example/#", refused},
    };
    // The const covers only this object; its arrow operator still gives settings that can be
    // changed.
    const TestSettings settings;
    for (const auto& [origin, expected] : cases) {
        settings->core_api_origin = origin;
        const auto url = core_url("/api/v1/a%2Bb");
        // The expected column holds either the resulting address or the error message.
        EXPECT_EQ(url ? url->text : url.error(), expected) << origin;
    }
}

TEST(AllowList, ComparesTheWholeHostOfAPlainHttpsAddress) {
    for (const auto* address : {"https://github.com/a?b#c", "HTTPS://GitHub.com:443/a"})
        EXPECT_TRUE(allowed(must(Url::parse(address)))) << address;
    for (const auto* address :
         {"http://github.com/", "http://github.com:443/", "https://github.com:8443/", "https://user@github.com/",
          "https://:secret@github.com/", "https://github.com@evil.example/", "https://gist.github.com/",
          "https://github.com.evil.example/", "https://evil.example/github.com", "https://cdn.modrinth.com/"})
        EXPECT_FALSE(allowed(must(Url::parse(address)))) << address;
}

}  // namespace
}  // namespace corvela::installer
