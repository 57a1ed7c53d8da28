#include "support/Test.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/PerRun.h"

#include <cstdlib>
#include <optional>

namespace velmora {

namespace fs = std::filesystem;

Test::Test()
    : _errorListener([this](Log::Level level, std::string_view message) {
          if (level >= Log::Level::Error) _errors.emplace_back(message);
      }) {
    std::string pattern = fs::temp_directory_path() / "velmora-test-XXXXXX";
    if (!mkdtemp(pattern.data())) throw std::runtime_error("Cannot create " + pattern);
    _tempFolder = pattern;
}

Test::~Test() {
    EndRun();
    EXPECT_THAT(_errors, testing::IsEmpty()) << "Errors were logged";
    fs::remove_all(_tempFolder);
}

fs::path SourceFolder() {
    return VELMORA_SOURCE_DIR;
}

fs::path AssetsFolder() {
    return Files::ProgramFolder().parent_path() / "assets";
}

namespace {

/// Holds the job workers while the tests run, and fails the program when their threads cannot be waited for at its end:
/// a thread that outlives the tests is one that the leak checker may meet on its way out.
class WorkersThatEnd : public testing::Environment {
public:
    void SetUp() override { _workers.emplace(); }

    void TearDown() override {
        std::vector<std::string> errors;
        const Log::Listener listener([&](Log::Level level, std::string_view message) {
            if (level >= Log::Level::Error) errors.emplace_back(message);
        });
        _workers.reset();
        EXPECT_THAT(errors, testing::IsEmpty()) << "The job workers did not end with the tests";
    }

private:
    std::optional<JobWorkers> _workers;
};

} // namespace
} // namespace velmora

int main(int argc, char** argv) {
    testing::InitGoogleMock(&argc, argv);
    testing::AddGlobalTestEnvironment(new velmora::WorkersThatEnd); // owned by the test framework
    return RUN_ALL_TESTS();
}
