#pragma once

#include "config/settings.hpp"

namespace corvela {

/// Lets one test edit what `config::settings()` answers. Outside such a test every setting is empty.
class TestSettings {
public:
    TestSettings() = default;
    TestSettings(const TestSettings&) = delete;
    TestSettings& operator=(const TestSettings&) = delete;
    ~TestSettings();

    config::BuildSettings* operator->() const;
};

}  // namespace corvela
