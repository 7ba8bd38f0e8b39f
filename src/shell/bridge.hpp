#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "shell/handler.hpp"
#include "shell/task_pool.hpp"

namespace corvela::shell {

/// Takes the answer to one call, on whichever thread has made it.
using Responder = std::function<void(std::string answer)>;

/// Turns calls into answers, both of them one line of JSON:
///
///     {"id":1,"command":"runtime_save_ram","args":{"ramMb":2048}}
///     {"id":1,"ok":{...}}    or    {"id":1,"error":"..."}
class Bridge {
public:
    explicit Bridge(std::vector<Handler> handlers) : handlers_{std::move(handlers)} {}

    /// Called on the main thread. Whatever `message` holds, it is answered exactly once.
    void receive(std::string_view message, const Responder& respond);

private:
    /// A failure leaves the answering to the caller.
    Result<> dispatch_command(Json call, const std::function<void(const Answer&)>& settle);

    std::vector<Handler> handlers_;
    TaskPool pool_;
};

}  // namespace corvela::shell
