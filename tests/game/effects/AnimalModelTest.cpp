/*
 * Tests how a cat model is dressed, animated and made to vibrate. Each test places the CatModel
 * prefab through PlaceCat, drives it through the model or its CostumeChanger, and mostly compares
 * the sprites that Look collects. Costume, skin and expression share those sprites, so the tests
 * change one and check what became of the others. The last test draws a sheet of poses for a
 * screenshot.
 */
#include "game/effects/AnimalModel.h"

#include "engine/animation/Animator.h"
#include "engine/render/SpriteRenderer.h"
#include "game/effects/CostumeChanger.h"
#include "game/effects/Haptic.h"
#include "game/tables/CostumePartsTable.h"
#include "game/tables/SkinTable.h"
#include "platform/HeadlessDevice.h"
#include "platform/Platform.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

class AnimalModelTest : public WorldTest {
protected:
    // `unitFields` go to the parent object and `with` to the template, both as raw text in the
    // scene format. The model is found below the parent, so a test can give that parent a name, a
    // layer or a position.
    AnimalModel& PlaceCat(const std::string& unitFields = "name: Unit", const std::string& with = "") {
        return *Place("{" + unitFields + ", children: [{template: Prefabs/Common/Unit/CatModel, with: {" + with +
                      "}}]}")
                    .GetComponentInChildren<AnimalModel>();
    }

    /// The names of the sprites that show, by the name of their object.
    static std::map<std::string, std::string> Look(const AnimalModel& model) {
        // A renderer without a sprite is left out, so a hidden part is missing from the map
        // instead of empty. Of two objects with one name, the later wins.
        std::map<std::string, std::string> look;
        for (const auto& part : model.GetComponentsInChildren<SpriteRenderer>())
            if (part->GetSprite()) look[part->Object().Name()] = part->GetSprite()->name;
        return look;
    }
};

TEST_F(AnimalModelTest, ACostumeCoversAndHidesPartsUntilItIsTakenOff) {
    CostumePartsTable::Install({{.CostumeName = "Hood", .Tail = "None", .Costume_Tail = "fx_dot", .Ear_L = "None"},
                                {.CostumeName = "Broom", .Head = "fx_star", .Tool = "fx_z"}});
    AnimalModel& cat = PlaceCat();
    CostumeChanger& changer = cat.GetCostumeChanger();
    const auto bare = Look(cat);
    EXPECT_EQ(bare.size(), 11U + 3) << "the body parts, eyes, mouth and shadow";

    changer.ChangeCostume("Broom");
    EXPECT_EQ(Look(cat)["Head"], "fx_star");
    changer.ChangeCostume("Hood");
    auto expected = bare;
    expected.erase("Tail");
    expected.erase("Ear_L");
    // Broom's head is gone, but its tool stays: Hood has no Tool of its own to replace it.
    expected.insert({{"Costume_Tail", "fx_dot"}, {"Tool", "fx_z"}});
    EXPECT_EQ(Look(cat), expected);

    changer.SetExpression(AnimalExpressionType::Happy);
    // Taking the costume off clears the leftover tool and the Happy face too, so the look equals
    // the bare one in full.
    changer.ChangeCostume("");
    EXPECT_EQ(Look(cat), bare);
    EXPECT_THROW(changer.ChangeCostume("Missing"), TableError);
}

TEST_F(AnimalModelTest, EverySkinAndCostumeCanBeWornAndASkinKeepsTheExpression) {
    AnimalModel& cat = PlaceCat();
    for (const auto& row : CostumePartsTable::Instance()) cat.GetCostumeChanger().ChangeCostume(row.CostumeName);
    cat.SetExpression(AnimalExpressionType::Happy);
    for (const auto& skin : SkinTable::Instance()) {
        cat.GetCostumeChanger().ChangeSkin(skin.Id);
        EXPECT_EQ(Look(cat)["Eyes"], "Eyes_Happy_" + skin.Id);
    }
}

TEST_F(AnimalModelTest, CopiesTheLookOfATemplateThatNeverWoke) {
    const std::string look = "skin: Cat_Black, costume: Costume_Frog";
    const auto source = Compile("{template: Prefabs/Common/Unit/CatModel, with: {" + look + "}}");
    // The copy starts in another costume, so a part left over from it would break the comparison.
    AnimalModel& copy = PlaceCat("name: Copy", "costume: Cleaner_White_Lv1");
    copy.GetCostumeChanger().CopyCostume(*source->Prototype().GetComponent<CostumeChanger>());
    EXPECT_EQ(Look(copy), Look(PlaceCat("name: Original", look)));
}

TEST_F(AnimalModelTest, ASmileNeitherCutsATipShortNorWipesTheExpression) {
    Place("Camera:");
    AnimalModel& cat = PlaceCat();
    cat.SetExpression(AnimalExpressionType::Angry);
    cat.SetTriggerSmile();
    cat.SetTriggerBurstTip();
    RunFor(0.2);
    EXPECT_EQ(cat.GetAnimator()->CurrentState().name, AnimalModel::BurstTipState);
    EXPECT_EQ(Look(cat)["Mouth"], "Mouth_Smile_Cat_White");
    RunFor(2);
    EXPECT_EQ(Look(cat)["Mouth"], "Mouth_Angry_Cat_White");
}

TEST_F(AnimalModelTest, OnlyThePlayersModelVibratesAndOnlyForItsFirstTime) {
    const auto& device = Platform::Current().UseDevice<HeadlessDevice>();
    Place("Haptic:");
    PlaceCat().PlayHaptic("guest", 5);
    AnimalModel& player = PlaceCat("layer: Player");
    player.PlayHaptic("work", 0.5F);
    // Half a second gives about 4 pulses. Were this second "work" accepted, the 2 seconds would
    // give about 16.
    player.PlayHaptic("work", 5);
    RunFor(2);
    EXPECT_NEAR(device.vibrationCount, 4, 1);

    const int before = device.vibrationCount;
    player.PlayHaptic("work", 5);
    Haptic::SetIsOn(false);
    player.PlayHapticOnce();
    RunFor(1);
    EXPECT_EQ(device.vibrationCount, before);
}

using AnimalModelPicture = AnimalModelTest;

TEST_F(AnimalModelPicture, EveryParameterChangesThePose) {
    constexpr std::string_view Poses[][2] = {
        {"IsRunning"},    {"IsRunning", "IsCarrying"},
        {"IsWorking"},    {"IsWorking", "IsAngry"},
        {"IsWavingHand"}, {"WaveHand"},
        {"BurstTip"},     {"Smile"},
        {"IsSitting"},    {"IsSitting", "IsEating"},
        {"IsSwingArm"},   {"IsSwingBody"},
        {"IsWiggling"},   {"IsLyingDown"},
        {"IsDead"},
    };
    constexpr const char* Looks[] = {"skin: Cat_Ginger", "skin: Cat_Tuxedo, costume: Cleaner_White_Lv2",
                                     "skin: Cat_Calico, costume: Costume_Bunny"};
    constexpr int Moments = 3;
    GetWorld().SetScreenSize({2400, 1440});
    Place(R"({position: [6.3, -3.3], Camera: {size: 4.2, background: "#E9D8B4"}})");

    for (int moment = 0; moment < Moments; ++moment) {
        for (int pose = 0; pose < std::ssize(Poses); ++pose) {
            for (int look = 0; look < std::ssize(Looks); ++look) {
                // Each pose has a column, and each look three rows, one per moment: look 1 at
                // moment 2 is row 1 * 3 + 2 = 5, so y is -4.5.
                const auto place = fmt::format("position: [{}, {}]", pose * 0.9, -0.9 * (look * Moments + moment));
                Animator& animator = *PlaceCat(place, Looks[look]).GetAnimator();
                for (const std::string_view parameter : Poses[pose]) animator.SetBool(parameter, true);
                // Read before a frame has run, so the parameter must show in the state at once, in
                // layer 0 or layer 2.
                EXPECT_TRUE(animator.CurrentState(0).name != "Idle" || animator.CurrentState(2).name != "Blink");
            }
        }
        // Runs after each moment's cats are placed, so the first have moved for 0.45 seconds at
        // the screenshot, the next for 0.3 and the last for 0.15.
        RunFor(0.15);
    }
    Screenshot("CatPoses");
}

} // namespace
} // namespace velmora
