#include "shell/bridge.hpp"

#include <fmt/format.h>

#include <algorithm>

namespace corvela::shell {
namespace {

std::string write_answer(const Json& id, const Answer& outcome) {
    JsonRecord record{{"id", id}};
    if (outcome) {
        record["ok"] = *outcome;
    } else {
        record["error"] = outcome.error();
    }
    return compact_json(record);
}

Failure malformed(std::string_view reason) {
    return fail(fmt::format("Malformed call: {}", reason));
}

Failure breakdown(const Handler& handler, std::string_view reason) {
    return fail(handler.breakdown_message.value_or(fmt::format("`{}` failed unexpectedly: {}", handler.name, reason)));
}

Answer run_body(const Handler& handler, const Json& call) {
    try {
        return handler.body(Arguments{handler.name, member(call, "args")});
    } catch (const std::exception& error) {
        return breakdown(handler, err(error));
    } catch (...) {
        return breakdown(handler, "unknown cause");
    }
}

Result<std::string_view> command_of(const Json& call) {
    const auto command = as_text(member(call, "command"));
    if (!command) return malformed("`command` is not a string");
    if (const Json& args = member(call, "args"); !args.is_null() && !args.is_object())
        return malformed("`args` is not an object");
    return *command;
}

}  // namespace

void Bridge::receive(std::string_view message, const Responder& respond) {
    auto call = parse_json(message);
    const auto settle = [id = call ? member(*call, "id") : Json{}, respond](const Answer& outcome) {
        respond(write_answer(id, outcome));
    };
    const Result<> dispatched = call ? dispatch_command(*std::move(call), settle) : malformed(call.error());
    if (!dispatched) settle(fail(dispatched.error()));
}

Result<> Bridge::dispatch_command(Json call, const std::function<void(const Answer&)>& settle) {
    const std::string_view command = TRY(command_of(call));
    const auto handler = std::ranges::find(handlers_, command, &Handler::name);
    if (handler == handlers_.end()) return fail(fmt::format("Unknown command `{}`", command));

    auto task = [handler, settle, call = std::move(call)] { settle(run_body(*handler, call)); };
    if (handler->runs == Runs::OnMainThread) {
        task();
    } else if (const auto submitted = pool_.submit(std::move(task)); !submitted) {
        return breakdown(*handler, submitted.error());
    }
    return {};
}

}  // namespace corvela::shell
