#pragma once

#include "support/file.hpp"
#include "support/http/client.hpp"

namespace corvela::installer {

/// Downloads the latest Temurin 21 for macOS on arm64 into the data root's cache, and makes it "java/temurin-21".
Result<> java(const HttpClient& client, const Path& root);

}  // namespace corvela::installer
