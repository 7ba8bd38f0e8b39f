/*
 * Backs `config::settings()` with one mutable object that tests edit through TestSettings. Its
 * destructor resets every field, so two of them must not overlap.
 */
#include "helpers/settings.hpp"

namespace corvela {
namespace {

config::BuildSettings current;

}  // namespace

const config::BuildSettings& config::settings() {
    return current;
}

TestSettings::~TestSettings() {
    current = {};
}

config::BuildSettings* TestSettings::operator->() const {
    return &current;
}

}  // namespace corvela
