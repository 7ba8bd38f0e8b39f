/*
 * Sends commands to a Bridge as JSON and checks the JSON that comes back. A command's body runs
 * either on the thread that called `receive` or in a pool, and `call` turns the answering callback
 * into a future, so that the tests can wait for either kind alike.
 */
#include "shell/bridge.hpp"

#include <gmock/gmock.h>

#include <future>
#include <stdexcept>

namespace corvela::shell {
namespace {

/// A second answer would throw.
std::future<std::string> call(Bridge& bridge, std::string_view command) {
    // Shared, because the callback may run after this function has returned, and a promise
    // captured directly would make the lambda impossible to copy.
    const auto answered = std::make_shared<std::promise<std::string>>();
    bridge.receive(compact_json(Json{{"id", 1}, {"command", command}}),
                   [answered](std::string text) { answered->set_value(std::move(text)); });
    return answered->get_future();
}

TEST(Bridge, AnswersABodyThatThrowsWithAnError) {
    // The byte \xff is not UTF-8 and could not stand in JSON, so the answer carries the
    // replacement character.
    const auto throws = [](const Arguments&) -> Answer { throw std::runtime_error{"bad \xff luck"}; };
    // The fourth field of `discreet` replaces the whole error, so the exception's text does not
    // reach the caller.
    Bridge bridge{{
        {"here", Runs::OnMainThread, throws},
        {"odd", Runs::InPool, [](const Arguments&) -> Answer { throw 7; }},
        {"discreet", Runs::InPool, throws, "Not now."},
    }};
    EXPECT_EQ(call(bridge, "here").get(), R"({"id":1,"error":"`here` failed unexpectedly: bad � luck"})");
    EXPECT_EQ(call(bridge, "odd").get(), R"({"id":1,"error":"`odd` failed unexpectedly: unknown cause"})");
    EXPECT_EQ(call(bridge, "discreet").get(), R"({"id":1,"error":"Not now."})");
}

TEST(Bridge, KeepsAnsweringWhileTasksBlockAndLosesNoneOfAFlood) {
    std::promise<void> release;
    // One release has to wake hundreds of bodies, which takes a shared future.
    const auto blocks = [released = release.get_future().share()](const Arguments&) {
        released.wait();
        return answer(nullptr);
    };
    const auto on_caller = [caller = std::this_thread::get_id()](const Arguments&) {
        return answer(std::this_thread::get_id() == caller);
    };
    Bridge bridge{
        {{"slow", Runs::InPool, blocks}, {"pool", Runs::InPool, on_caller}, {"main", Runs::OnMainThread, on_caller}}};

    std::vector<std::future<std::string>> slow;
    while (slow.size() < 10) slow.push_back(call(bridge, "slow"));
    // Ten blocked tasks must leave a thread for this one; `false` shows that it ran away from the
    // caller.
    EXPECT_EQ(call(bridge, "pool").get(), R"({"id":1,"ok":false})");
    while (slow.size() < 500) slow.push_back(call(bridge, "slow"));
    // Answered while all 500 slow tasks are still waiting, since it needs no thread of the pool.
    EXPECT_EQ(call(bridge, "main").get(), R"({"id":1,"ok":true})");

    release.set_value();
    for (auto& pending : slow) EXPECT_EQ(pending.get(), R"({"id":1,"ok":null})");
}

}  // namespace
}  // namespace corvela::shell
