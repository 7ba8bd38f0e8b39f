#pragma once

#include <string>
#include <vector>

#include "helpers/matchers.hpp"
#include "installer/launch/arguments.hpp"

namespace corvela::installer {

/// The argument file with which the machine's JVM runs TestGame.java.
inline std::string test_game_file(std::vector<std::string> arguments) {
    arguments.insert(arguments.begin(), {"-XX:TieredStopAtLevel=1", "-XX:-UsePerfData",
                                         CORVELA_SOURCE_DIR "/tests/unit/installer/TestGame.java"});
    return must(argument_file(arguments));
}

}  // namespace corvela::installer
