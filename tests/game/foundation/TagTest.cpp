/*
 * Checks that a room category tag can be read from YAML either as a bare name, which then serves
 * as its display key too, or as a mapping with both fields.
 */
#include "game/foundation/Tag.h"
#include "content_build/documents/Yaml.h"
#include "engine/scene/DataReader.h"
#include "support/Test.h"

namespace velmora {
namespace {

using TagTest = Test;

TEST_F(TagTest, ARoomCategoryNamesItsDisplayKeyOrIsItself) {
    AssetStore assets(AssetsFolder());
    const DataReader reader(assets);
    const auto read = [&](const std::string& yaml) { return reader.Read<SORoomCategoryTag>(ParseYaml(yaml, "test")); };

    EXPECT_EQ(read("Toilet").NameCode, "Toilet");
    const SORoomCategoryTag named = read("{ Name: Toilet, NameCode: Toilet_Restroom }");
    // Tags compare by Name, so a differing NameCode doesn't matter.
    EXPECT_EQ(named, SORoomCategoryTag("Toilet"));
    EXPECT_EQ(named.NameCode, "Toilet_Restroom");
    // A mapping with an unknown field or without NameCode is refused.
    EXPECT_THROW(read("{ Name: Toilet, NameKey: Toilet_Restroom }"), ContentError);
    EXPECT_THROW(read("{ Name: Toilet }"), ContentError);
}

} // namespace
} // namespace velmora
