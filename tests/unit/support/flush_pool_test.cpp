/*
 * Tests FlushPool, which flushes written temporary files on several workers and then gives them
 * their final names in the order they were handed over. Renames and callbacks take turns, so a
 * callback that is held up stops the naming while other workers go on flushing. The tests use a
 * Gate for this, which puts events such as a late failure or a full pool in a fixed order. A
 * failure keeps later files from being named, and `drain` reports it.
 */
#include "support/flush_pool.hpp"

#include <fmt/format.h>

#include <atomic>
#include <chrono>
#include <future>
#include <mutex>
#include <numeric>
#include <vector>

#include "helpers/temp_folder.hpp"
#include "helpers/wait.hpp"

namespace corvela {
namespace {

using testing::Each;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// A bound on the wait for a producer, so that one that never wakes is reported instead of waited
// for without end.
constexpr auto HOPELESS = std::chrono::seconds{30};

Path name_of(const TempFolder& folder, std::size_t index) {
    return folder / fmt::format("file-{:03}", index);
}

std::string bytes_of(std::size_t index) {
    return fmt::format("bytes of {}", index);
}

// A temporary file that has its bytes but not yet its final name, ready to be handed over.
PendingFile written(const TempFolder& folder, std::size_t index) {
    auto file = must(PendingFile::beside(name_of(folder, index), ".part-"));
    must(file.write(bytes_of(index)));
    return file;
}

// Finds them by the prefix that `written` gives them; a final name starts with `file-`.
std::vector<std::string> temporaries_in(const TempFolder& folder) {
    std::vector<std::string> found;
    for (const auto& name : must(list_folder(folder.path())))
        if (name.starts_with(".part-")) found.push_back(name);
    return found;
}

/// Holds up the namer in a callback, which is what a slow rename or callback does, until it is opened.
class Gate {
public:
    // Lets the callback go even if a test ends early. The tests declare the gate after the pool,
    // so it is destroyed, and thereby opened, before the pool is.
    ~Gate() { open(); }

    /// The callback that waits. It runs once.
    FlushPool::Done hold() {
        return [this] {
            // A promise takes only one value, so a second run of the callback would throw here.
            reached_.set_value();
            on_open_.wait();
        };
    }
    void wait_until_reached() const { on_reached_.wait(); }
    void open() {
        // A test's own call and the destructor's both come here, and the exchange lets only the
        // first of them set the promise.
        if (!is_open_.exchange(true)) opened_.set_value();
    }

private:
    std::promise<void> reached_;
    std::promise<void> opened_;
    // Members are initialised in the order of their declaration, so the promises have to stand
    // above the futures taken from them.
    std::shared_future<void> on_reached_ = reached_.get_future().share();
    std::shared_future<void> on_open_ = opened_.get_future().share();
    std::atomic<bool> is_open_ = false;
};

TEST(FlushPool, NamesFilesInTheOrderHandedOverEachWithItsBytes) {
    const TempFolder folder;
    std::mutex mutex;
    std::vector<std::size_t> named;
    auto pool = must(FlushPool::start(6, 4));  // few places, so that handing over often waits
    for (std::size_t index = 0; index < 300; ++index) {
        // `index` is captured by value, since the callback can run after the loop has moved on.
        const auto done = [&, index] {
            const std::scoped_lock lock{mutex};
            // Every file before this one has its name and its bytes by now.
            for (std::size_t earlier = named.size(); earlier <= index; ++earlier)
                EXPECT_EQ(must(read_file(name_of(folder, earlier))), bytes_of(earlier));
            named.push_back(index);
        };
        must(pool.rename_after_flush(written(folder, index), done));
        // A callback without a file takes its turn among the files.
        if (index % 50 == 0) must(pool.then([] {}));
    }
    // Once this returns, no callback is left to run, so `named` is read below without the mutex.
    must(pool.drain());

    std::vector<std::size_t> expected(300);
    std::iota(expected.begin(), expected.end(), 0);
    EXPECT_EQ(named, expected);
    EXPECT_EQ(must(list_folder(folder.path())).size(), 300U);  // no temporary file is left
}

TEST(FlushPool, NamesNothingAfterAFailedFlushAndRemovesWhatItHeld) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(4, 48));
    for (std::size_t index = 0; index < 10; ++index) must(pool.rename_after_flush(written(folder, index)));
    must(pool.flush(File{}));  // a descriptor that no flush accepts
    // Whether these are still accepted depends on how soon the failed flush is noticed, so their
    // results are ignored.
    for (std::size_t index = 10; index < 20; ++index) std::ignore = pool.rename_after_flush(written(folder, index));

    EXPECT_THAT(pool.drain(), FailsWith("Bad file descriptor"));
    // The failure outlasts `drain`: a later call gets it as well, and its callback does not run.
    EXPECT_THAT(pool.then([] { ADD_FAILURE() << "ran after a failure"; }), FailsWith("Bad file descriptor"));
    for (std::size_t index = 10; index < 20; ++index) EXPECT_FALSE(path_exists(name_of(folder, index))) << index;
    EXPECT_THAT(temporaries_in(folder), IsEmpty());
}

TEST(FlushPool, KnowsWhatWaitsForItsNameUntilItHasIt) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(1, 48));
    Gate gate;
    // File 0 cannot get its name before the gate opens, so the checks of `holds` below cannot come
    // too late.
    must(pool.then(gate.hold()));
    must(pool.rename_after_flush(written(folder, 0)));
    EXPECT_TRUE(pool.holds(name_of(folder, 0)));
    EXPECT_FALSE(pool.holds(name_of(folder, 1)));
    gate.open();
    // `finish` gives back the failure it was handed, yet still names the files accepted before.
    EXPECT_THAT(pool.finish(fail("a later download failed")), FailsWith("a later download failed"));
    EXPECT_FALSE(pool.holds(name_of(folder, 0)));
    EXPECT_THAT(list_folder(folder.path()), Gives(ElementsAre("file-000")));  // an earlier file still gets its name
}

TEST(FlushPool, AFailureNamesItsFile) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(2, 48));
    Gate gate;
    must(pool.then(gate.hold()));
    must(pool.rename_after_flush(written(folder, 0), {}, "file-000 · "));
    // `beside` creates the folder `gone`, which is removed below while the gate still holds off
    // the rename.
    must(pool.rename_after_flush(must(PendingFile::beside(folder / "gone/file", ".part-")), {}, "gone/file · "));
    std::ignore = remove_tree(folder / "gone");  // so that its rename fails
    gate.open();
    // The prefix belongs to the file that failed, not to file-000, which was handed over before
    // it.
    EXPECT_THAT(pool.drain(), FailsWith("gone/file · No such file or directory"));
    EXPECT_TRUE(pool.has_failed());
}

TEST(FlushPool, ProducersThatWaitForRoomHearOfAFailure) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(2, 2));
    std::vector<std::future<Result<>>> producers;
    Gate gate;                     // opened before the producers are waited for on the way out, whatever happens
    must(pool.then(gate.hold()));  // keeps its place, since the namer cannot move on
    must(pool.flush(File{}));      // fills the pool, and its flush fails
    // With no room in the pool, these either wait or arrive after the failure. Both kinds have to
    // return with it.
    for (std::size_t index = 0; index < 12; ++index)
        producers.push_back(
            std::async(std::launch::async, [&, index] { return pool.rename_after_flush(written(folder, index)); }));

    // The gate is still shut, so no place can come free through naming; the failure alone can let
    // the producers go.
    for (auto& producer : producers) {
        ASSERT_EQ(producer.wait_for(HOPELESS), std::future_status::ready) << "a producer still waits for room";
        EXPECT_THAT(producer.get(), FailsWith("Bad file descriptor"));
    }
    gate.open();
    EXPECT_THAT(pool.drain(), FailsWith("Bad file descriptor"));
    EXPECT_THAT(temporaries_in(folder), IsEmpty());
}

TEST(FlushPool, OfFailuresSideBySideTheEarlierFileCounts) {
    const TempFolder folder;
    auto pool = must(FlushPool::start(2, 48));
    Gate gate;
    // Waits at the gate and then throws, so that file 0 fails after the flush that was handed over
    // behind it.
    const auto fails_late = [hold = gate.hold()] {
        hold();
        throw std::runtime_error{"a late fault"};
    };
    must(pool.rename_after_flush(written(folder, 0), fails_late, "file-000 · "));
    gate.wait_until_reached();
    must(pool.flush(File{}));  // handed over later, it fails first
    // The gate may open only when the later failure is on record, or chance would decide which
    // came first.
    wait_for([&] { return pool.has_failed(); });
    gate.open();
    // The earlier file's failure takes the place of the one already recorded, and the exception's
    // own text is not passed on.
    EXPECT_THAT(pool.drain(), FailsWith("file-000 · A flush worker stopped unexpectedly"));
}

TEST(FlushPool, TakesFilesFromManyProducersAtOnce) {
    constexpr std::size_t PRODUCERS = 12;
    constexpr std::size_t EACH = 40;
    const TempFolder folder;
    auto pool = must(FlushPool::start());
    std::mutex mutex;
    std::vector<std::vector<std::size_t>> named(PRODUCERS);
    // Each producer has its own run of 40 indexes, so producer 2 hands over 80 to 119. Files of
    // different producers may mix freely; only the order within each producer is checked.
    const auto produce = [&](std::size_t producer) {
        for (std::size_t index = producer * EACH; index < (producer + 1) * EACH; ++index) {
            const auto done = [&, producer, index] {
                EXPECT_EQ(must(read_file(name_of(folder, index))), bytes_of(index));
                const std::scoped_lock lock{mutex};
                named[producer].push_back(index);
            };
            must(pool.rename_after_flush(written(folder, index), done));
        }
    };
    std::vector<std::future<void>> producers;
    for (std::size_t producer = 0; producer < PRODUCERS; ++producer)
        producers.push_back(std::async(std::launch::async, produce, producer));
    // `get` passes on what a producer threw, and after the loop nothing more is handed over, so
    // `drain` covers every file.
    for (auto& producer : producers) producer.get();
    must(pool.drain());

    for (std::size_t producer = 0; producer < PRODUCERS; ++producer) {
        std::vector<std::size_t> in_order(EACH);
        std::iota(in_order.begin(), in_order.end(), producer * EACH);
        EXPECT_EQ(named[producer], in_order) << "producer " << producer;
    }
    EXPECT_THAT(must(list_folder(folder.path())), SizeIs(PRODUCERS * EACH));
}

TEST(FlushPool, ACallbackThatWouldWaitForItsOwnPoolFailsAtOnce) {
    const TempFolder folder;
    // The only place belongs to the file whose callback is running, so each of the three calls in
    // it would wait for that callback to return.
    auto pool = must(FlushPool::start(2, 1));  // full while the callback runs
    std::vector<Result<>> answers;
    bool held = false;
    must(pool.rename_after_flush(written(folder, 0), [&] {
        answers.push_back(pool.drain());
        answers.push_back(pool.then([] {}));
        answers.push_back(pool.rename_after_flush(written(folder, 1)));
        held = pool.holds(name_of(folder, 0));
    }));
    must(pool.drain());

    EXPECT_THAT(answers, SizeIs(3));
    EXPECT_THAT(answers, Each(FailsWith("A flush's callback cannot wait for its own pool")));
    EXPECT_TRUE(held);  // a file keeps its place until its callback is done
    // File 1 was refused, and its temporary file is gone as well.
    EXPECT_THAT(list_folder(folder.path()), Gives(ElementsAre("file-000")));
}

}  // namespace
}  // namespace corvela
