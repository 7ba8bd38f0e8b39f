/*
 * Flattens the findings of a verification into one JSON record for the diagnostics. The record is
 * an ordered one, so its keys keep the order written here, and no field is left out when it is
 * empty or zero.
 */
#include "installer/plan/launch_plan.hpp"

#include "support/json.hpp"

namespace corvela::installer {

void to_json(JsonRecord& record, const LaunchCheck& check) {
    record = {
        {"minecraft", check.minecraft},
        {"fabric", check.fabric},
        {"mainClass", check.main_class},
        {"ramMb", check.ram_mb},
        {"javaVersion", check.java_version},
        {"classpathEntries", check.classpath_entries},
        {"arm64NativeJars", check.arm64_native_jars},
        {"checkedAssets", check.checked_assets},
        {"jvmArgumentCount", check.jvm_argument_count},
        {"gameArgumentCount", check.game_argument_count},
        {"authenticationRequired", check.authentication_required},
    };
}

}  // namespace corvela::installer
