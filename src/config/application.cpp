/*
 * Parses the JSON document linked into the executable on the first call of `application()`, and
 * keeps the result for the life of the process.
 */
#include "config/application.hpp"

#include "support/json.hpp"

namespace corvela {

namespace embedded {
extern const std::string_view application_json;
}

namespace config {
namespace {

// `at` throws on a missing key and the conversions throw on a wrong type, so a field never
// silently keeps its default.
Application read_application(const Json& document) {
    const Json& window = document.at("window");
    return {
        .product_name = document.at("productName"),
        .version = document.at("version"),
        .identifier = document.at("identifier"),
        .window =
            {
                .label = window.at("label"),
                .page = window.at("page"),
                .title = window.at("title"),
                .width = window.at("width"),
                .height = window.at("height"),
                .min_width = window.at("minWidth"),
                .min_height = window.at("minHeight"),
            },
    };
}

}  // namespace

const Application& application() {
    // Concurrent first calls still parse once. If the parse throws, the static stays uninitialised
    // and the next call tries again.
    static const Application value = read_application(Json::parse(embedded::application_json));
    return value;
}

}  // namespace config
}  // namespace corvela
