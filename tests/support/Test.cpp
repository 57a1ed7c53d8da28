#include "support/Test.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/core/PerRun.h"

#include <cstdlib>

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

} // namespace velmora

int main(int argc, char** argv) {
    const velmora::JobWorkers workers;
    testing::InitGoogleMock(&argc, argv);
    return RUN_ALL_TESTS();
}
