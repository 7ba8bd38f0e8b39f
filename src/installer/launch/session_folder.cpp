#include "installer/launch/session_folder.hpp"

#include "installer/files/safe_join.hpp"
#include "support/clock.hpp"
#include "support/file_system.hpp"

namespace corvela::installer {
namespace {

/// The console alone: in a log file of the game's own, nothing would blank out the access token.
constexpr std::string_view LOGGING_CONFIGURATION = R"(<Configuration status="ERROR"><Appenders><Console name="out">
      <PatternLayout pattern="[%d{HH:mm:ss} %level] %msg%n%throwable"/>
      </Console></Appenders><Loggers><Root level="info"><AppenderRef ref="out"/></Root></Loggers></Configuration>)";

}  // namespace

Result<SessionFolder> SessionFolder::create(const Path& root) {
    const Path path = TRY(safe_join(root, "logs/game-" + unique_stamp()));
    TRY(create_folders(path, 0700));
    SessionFolder folder{path};
    TRY(create_folder(folder.natives()));
    TRY(write_file(folder.logging_configuration(), LOGGING_CONFIGURATION));
    return folder;
}

}  // namespace corvela::installer
