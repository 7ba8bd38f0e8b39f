/*
 * Collects launch arguments from a JSON document in their listed order, leaving out those whose
 * rules exclude the given macOS.
 */
#include "installer/plan/argument_templates.hpp"

#include "installer/files/metadata.hpp"
#include "installer/game/rules.hpp"

namespace corvela::installer {
namespace {

// A bad item can leave earlier ones appended, which does no harm because launch_arguments then
// discards the whole list.
Result<> append_value(std::vector<std::string>& templates, const Json& value) {
    if (value.is_string()) {
        templates.push_back(value.get<std::string>());
        return {};
    }
    if (!value.is_array()) return fail("Neplatné argumenty");
    for (const Json& argument : value) templates.emplace_back(TRY(or_fail(as_text(argument), "Neplatný argument")));
    return {};
}

}  // namespace

Result<std::vector<std::string>> launch_arguments(const Json& document, std::string_view kind, std::string_view macos) {
    std::vector<std::string> templates;
    const Json* arguments = find_member(document, {"arguments", kind});
    // A document without such a list is valid and gives no arguments; a list of the wrong type is
    // an error.
    if (arguments == nullptr) return templates;
    if (!arguments->is_array()) return fail("Neplatný seznam argumentů");

    for (const Json& argument : *arguments) {
        // Rules come first, so an excluded argument may lack a value without failing the launch.
        if (!TRY(rules(argument, macos))) continue;
        const Json* value = argument.is_string() ? &argument : TRY(required(argument, {"value"}, "Chybí argument"));
        TRY(append_value(templates, *value));
    }
    return templates;
}

}  // namespace corvela::installer
