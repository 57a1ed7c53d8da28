/*
 * Compiles YAML documents with the real builder and reads them back through an asset store, as a
 * running program would. Sources go below `content/` and results below `assets/` in the temporary
 * folder, so several builds in one test follow on from each other.
 */
#include "content_build/documents/DocumentCompiler.h"

#include "content_build/ContentBuilder.h"
#include "engine/core/Files.h"
#include "engine/scene/AssetStore.h"
#include "support/Test.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class DocumentCompilerTest : public Test {
protected:
    void Write(const std::string& file, std::string_view yaml) { Files::Write(TempFolder() / "content" / file, yaml); }

    ContentBuilder::Report Build() {
        ContentBuilder builder(TempFolder() / "content", TempFolder() / "assets");
        AddDocumentJobs(builder);
        return builder.Run();
    }

    // Opened afresh at each call, so that it shows the latest build.
    AssetStore Store() { return AssetStore(TempFolder() / "assets"); }
};

TEST_F(DocumentCompilerTest, PlacesTemplatesWithParametersAndOverrides) {
    // `beds` is worked out from the `size` that the scene passes, not from the default: 6 // 2
    // gives three beds, where 4 // 2 would give two. `rug` stays false, so no Rug is placed.
    Write("templates/Room.yaml", R"(
fragment: true
params: { size: [4, 2], beds: $(size.0 // 2), rug: false, extras: }
Room: { width: $(size.0), tip: 1 }
children:
  - { each: $beds, name: Bed$index, Bed: { soft: true, price: $(10 * (index + 1)) } }
  - { if: $rug, name: Rug }
  - $extras
)");
    Write("scenes/Inn.yaml", R"(
labels: [hotels]
template: Room
with: { size: [6, 2], extras: [{ name: Lamp }] }
Room: { tip: 5 }
children: [{ name: Door }]
overrides: { Bed2: { Bed: { soft: false } } }
)");
    ASSERT_THAT(Build().errors, ElementsAre());
    // Room is a fragment and gets no address of its own.
    EXPECT_THAT(Store().DocumentAddresses(), ElementsAre("Scenes/Inn"));
    EXPECT_THAT(Store().Locate("hotels"), ElementsAre("Scenes/Inn"));

    const DataNode inn = Store().ReadDocument("Scenes/Inn");
    EXPECT_EQ(inn.At("name").text, "Inn");
    EXPECT_EQ(inn.At("Room").At("width").text, "6");
    EXPECT_EQ(inn.At("Room").At("tip").text, "5");
    std::vector<std::string> names;
    for (const DataNode& child : inn.At("children").items) names.push_back(child.At("name").text);
    // The template's children come first, with the extras in the place of `$extras`, and the
    // scene's own children after them.
    EXPECT_THAT(names, ElementsAre("Bed0", "Bed1", "Bed2", "Lamp", "Door"));
    // Bed2 has index 2 and costs 10 * (2 + 1). The override changes `soft` and must leave the
    // price beside it alone.
    const DataNode& bed = inn.At("children").items[2].At("Bed");
    EXPECT_EQ(bed.At("price").text, "30");
    EXPECT_FALSE(bed.At("soft").AsBool());
}

TEST_F(DocumentCompilerTest, RebuildsOnlyAfterAChangeAndReportsFaults) {
    Write("templates/A.yaml", "name: A");
    Write("templates/B.yaml", "name: B");
    // Both templates are compiled by a single job.
    EXPECT_EQ(Build().jobsRun, 1);
    EXPECT_EQ(Build().jobsRun, 0);

    // A remains unchanged, yet the removed B must vanish from the addresses.
    std::filesystem::remove(TempFolder() / "content/templates/B.yaml");
    Build();
    EXPECT_THAT(Store().DocumentAddresses(), ElementsAre("A"));

    const std::string whole = Store().ReadResource("documents/A.doc");
    // Each cut is shorter than the whole, from nothing up to all but the last byte, and decoding
    // has to throw rather than return part of a document.
    for (std::size_t length = 0; length < whole.size(); ++length)
        EXPECT_THROW(DataNode::Decode(whole.substr(0, length)), std::runtime_error);

    Write("templates/A.yaml", "name: A\nchildren: [{ template: A }]");
    EXPECT_THAT(Build().errors, ElementsAre(HasSubstr("content/templates/A.yaml:2: template: the template places")));
}

} // namespace
} // namespace velmora
