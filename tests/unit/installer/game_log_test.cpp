#include "installer/launch/game_log.hpp"

#include <thread>

#include "helpers/temp_folder.hpp"
#include "support/text.hpp"
#include "support/units.hpp"

namespace corvela::installer {
namespace {

const std::string TOKEN = "secret.0123456789-token";
/// Where a line without an end is first cut: at the end of the read that takes it past 1 MiB.
constexpr std::size_t FIRST_CUT = MIB + 8 * KIB;

/// The log after these outputs have been copied into it side by side. They are read from files, because those arrive
/// in pieces of a known size.
std::string logged(const std::vector<std::string>& outputs) {
    const TempFolder folder;
    const auto log = must(GameLog::create(folder / "log", TOKEN));
    std::vector<std::thread> copies;
    for (const auto& output : outputs)
        copies.emplace_back(
            [&, path = folder.write(unique_stamp(), output)] { log->copy_from(must(File::open(path))); });
    for (auto& copy : copies) copy.join();
    return folder.read("log");
}

TEST(GameLog, BlanksOutTheTokenAndMendsTheEncoding) {
    const std::string across_two_reads = std::string(8 * KIB - 5, '.');
    EXPECT_EQ(logged({across_two_reads + TOKEN + "\n" + TOKEN + TOKEN + " \xff\n\nlast " + TOKEN}),
              across_two_reads + "[redacted]\n[redacted][redacted] \uFFFD\n\nlast [redacted]");
}

TEST(GameLog, CutsNeitherTheTokenNorACharacterOfAnOverlongLine) {
    const std::string rest = TOKEN + "\U0001F600\U0001F600";
    const std::size_t size = TOKEN.size();
    // The first three end a read within or after the token; the others put a character where the line is held back.
    for (const std::size_t before_cut : {std::size_t{1}, size - 1, size, 2 * size + 1, 2 * size + 3}) {
        const std::string start(FIRST_CUT - before_cut, '.');
        const std::string end(100, '.');
        const std::string log = logged({start + rest + end});
        ASSERT_EQ(log.substr(start.size()), "[redacted]\U0001F600\U0001F600" + end) << before_cut;
    }
}

TEST(GameLog, TakesNoLineOnceItHoldsEightMebibytes) {
    std::string output;
    while (output.size() < 8 * MIB) output += std::string(KIB - 1, '.') + '\n';
    EXPECT_EQ(logged({output + "dropped\n"}).size(), 8 * MIB);
    EXPECT_EQ(logged({output.substr(1) + "whole\ndropped\n"}).substr(8 * MIB - 1), "whole\n");
}

TEST(GameLog, KeepsItsLimitWhenNoLineEverEnds) {
    EXPECT_THAT(logged({std::string(12 * MIB, '.')}).size(),
                testing::AllOf(testing::Ge(8 * MIB), testing::Lt(10 * MIB)));
}

TEST(GameLog, NeverMixesTheLinesOfTwoOutputs) {
    const std::string out(3000, 'o');
    const std::string error(5000, 'e');
    std::vector<std::string> outputs(2);
    for (int count = 0; count < 200; ++count) {
        outputs[0] += out + '\n';
        outputs[1] += error + '\n';
    }
    const std::string log = logged(outputs);
    EXPECT_EQ(std::ranges::count(lines(log), out), 200);
    EXPECT_EQ(std::ranges::count(lines(log), error), 200);
}

}  // namespace
}  // namespace corvela::installer
