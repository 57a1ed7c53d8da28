/*
 * Checks that an asset store compares the built files with what the build recorded. Two small
 * files are built, then one is cut short and the other removed, and the store must refuse to open
 * with a message that names the file.
 */
#include "content_build/ContentBuilder.h"
#include "engine/core/Files.h"
#include "engine/scene/AssetStore.h"
#include "support/Test.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;
using testing::AllOf;
using testing::HasSubstr;

class Manifest : public Test {
protected:
    const fs::path assets = TempFolder() / "assets";

    void Build() {
        ContentBuilder builder(TempFolder() / "content", assets);
        for (const char* name : {"tables/Rooms", "documents/Scenes/Lobby.doc"})
            builder.Add({name, {}, [this, name] {
                             // The 100 bytes are the size that the error below has to quote.
                             Files::Write(assets / name, std::string(100, 'x'));
                             return std::vector{assets / name};
                         }});
        ASSERT_TRUE(builder.Run().errors.empty());
    }

    // Opening the store is the whole check. An empty result means that it opened.
    std::string OpeningError() try {
        AssetStore store(assets);
        return "";
    } catch (const std::runtime_error& error) {
        return error.what();
    }
};

TEST_F(Manifest, TheStoreStopsAtAFileThatIsCutShortOrMissing) {
    Build();
    EXPECT_EQ(OpeningError(), "");

    fs::resize_file(assets / "tables/Rooms", 60);
    EXPECT_THAT(OpeningError(), AllOf(HasSubstr("tables/Rooms has 60 bytes in place of 100"), HasSubstr("install")));

    // The other file is still short here, and the message must name the missing one nonetheless.
    fs::remove(assets / "documents/Scenes/Lobby.doc");
    EXPECT_THAT(OpeningError(), HasSubstr("documents/Scenes/Lobby.doc is missing"));
}

} // namespace
} // namespace velmora
