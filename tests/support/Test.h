#pragma once

#include "engine/core/Log.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace velmora {

/// The base of every fixture: it ends the run after the test, and fails the test on any error that was logged and not
/// taken.
class Test : public testing::Test {
protected:
    Test();
    ~Test() override;

    /// The errors logged so far, which then no longer fail the test.
    std::vector<std::string> TakeErrors() { return std::exchange(_errors, {}); }

    /// An empty folder that goes with the test.
    const std::filesystem::path& TempFolder() const { return _tempFolder; }

private:
    std::vector<std::string> _errors;
    Log::Listener _errorListener;
    std::filesystem::path _tempFolder;
};

/// The project's root, for `content/` and `tests/data/`.
std::filesystem::path SourceFolder();

/// The assets of this build.
std::filesystem::path AssetsFolder();

} // namespace velmora
