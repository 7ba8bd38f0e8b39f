#include "installer/launch/game_process.hpp"

namespace corvela::installer {
namespace {

Command game_command(const LaunchPlan& plan) {
    return {
        .program = plan.java,
        .arguments = {"@/dev/fd/0"},
        .environment = std::vector<std::string>{"LANG=en_US.UTF-8"},
        .working_folder = plan.game_folder,
    };
}

}  // namespace

Result<ProbeChild> start_game(const LaunchPlan& plan, std::string_view argument_file,
                              const std::shared_ptr<GameLog>& log) {
    Pipe input = TRY(Pipe::open());
    Pipe output = TRY(Pipe::open());
    Pipe error = TRY(Pipe::open());
    ProbeChild game = TRY(ProbeChild::spawn(game_command(plan), {&input.reader, &output.writer, &error.writer}));
    input.reader.close();  // or a game that closes its own end would leave the write below waiting for ever

    TRY(copy_output(std::move(output.reader), log));
    TRY(copy_output(std::move(error.reader), log));
    TRY(input.writer.write(argument_file));
    return game;
}

}  // namespace corvela::installer
