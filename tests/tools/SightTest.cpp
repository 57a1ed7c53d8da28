// Where the frame shows the cat touching a piece of dirty furniture, the cat cleans it.

#include "playtest/player/Sight.h"
#include "engine/path/PathGrid.h"
#include "engine/render/FollowCamera.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/save/UserData.h"
#include "game/screens/level_up/RoomLevelUpPopup.h"
#include "game/stage/MainCamera.h"
#include "game/stage/Stage.h"
#include "game/tables/FootholdTable.h"
#include "game/tutorial/TutorialManager.h"
#include "game/widgets/PopupManager.h"
#include "playtest/player/Chore.h"
#include "playtest/player/WorkSign.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

class SightTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    /// Every pad of the hotel paid before the game boots, so that every room and facility stands open.
    void EnterFinishedHotel() {
        StartGame();
        UserData::GetFromMain<UserProfileData>().SetIsWrittenReview(true);
        UserData::Main().UnlockStage(GetParam());
        UserStageData& hotel = UserData::Main().GetStageDataById(GetParam());
        for (const FootholdRow* pad : FootholdTable::Instance().GetDatasByStageId(GetParam()))
            if (pad->FootholdType != FootholdType::Stage)
                hotel.GetUnlockFootholdDataById(pad->FootholdId).PayToFoothold(pad->Price);
        UserData::Main().EnterStage(GetParam());
        BootGame();
        ASSERT_TRUE(RunUntil([&] { return Stage::Instance() && !FindShown("LoadingPanel"); }));
        if (const auto tutorial = TutorialManager::Instance()) tutorial->ForceCompleteAllTutorials();

        // The rooms take the level that the paid pads earned, in their first design. The level-ups wait for the
        // player, and hold the camera on their rooms meanwhile.
        MainCamera& camera = *MainCamera::Instance();
        for (int tries = 0; tries < 20 && camera.IsFocusing(); ++tries) {
            if (PopupManager::IsAnyOpenPopup() && PopupManager::OpenPopups().back().As<RoomLevelUpPopup>()) {
                RunFor(1);
                TapOn("NormalA/Select");
            }
            for (const FollowCamera::Target& target : camera.GetFollowCamera().Targets())
                if (target.transform && target.transform != &Cat().GetTransform()) camera.Leave(*target.transform);
            RunFor(1);
        }
        ASSERT_FALSE(camera.IsFocusing());
    }

    /// Puts the cat there, with the camera over it.
    static void PutCat(Vec2 place) {
        Cat().GetTransform().SetPosition(place);
        MainCamera::Instance()->GetFollowCamera().Snap();
    }

    static PlayerUnit& Cat() { return *Stage::Instance()->TryGetStageDriven<PlayerUnit>(); }
};

/// The furthest place from a piece of furniture, along a line out from its middle, where the frame still shows the cat
/// touching it, as a player who comes from that side and lets go of the stick there sees it. Only places that the cat
/// can stand on count, up to the first place beyond them that it cannot, such as a wall.
std::optional<Vec2> FurthestTouch(const Chore& chore, Vec2 middle, Vec2 way) {
    constexpr float Step = 0.02F;
    constexpr float Farthest = 2.5F;
    // The picture of a cat this far beyond its last touch shows it touching no more.
    constexpr float Beyond = 0.4F;
    std::optional<Vec2> furthest;
    std::optional<float> lastSeen;
    for (float distance = 0; distance < Farthest && distance < lastSeen.value_or(Farthest) + Beyond; distance += Step) {
        const Vec2 place = middle + way * distance;
        if (!PathGrid::Active()->IsWalkable(place)) {
            if (lastSeen) break;
            continue;
        }
        if (!lastSeen) lastSeen = distance;
        Stage::Instance()->TryGetStageDriven<PlayerUnit>()->GetTransform().SetPosition(place);
        if (Sight::ShowsCatOn(chore)) {
            furthest = place;
            lastSeen = distance;
        }
    }
    return furthest;
}

// From eight sides of every piece of furniture in the hotel, the cat stops where the picture last shows it touching
// the piece, which is where a person lets go of the stick.
TEST_P(SightTest, ACatSeenTouchingAPieceOfDirtyFurnitureCleansIt) {
    EnterFinishedHotel();
    constexpr int Ways = 8;
    int stops = 0;
    for (const Ref<CleanableObject>& piece : Stage::Instance()->GetComponentsInChildren<CleanableObject>()) {
        const Chore chore{.subject = piece, .ground = Chore::Ground::Furniture, .drawn = &piece->Object()};
        const Vec2 middle = piece->GetTransform().Position2D();
        for (int way = 0; way < Ways; ++way) {
            const float angle = 2 * Pi * (static_cast<float>(way) + 0.5F) / Ways;
            PutCat(middle);
            const std::optional<Vec2> place = FurthestTouch(chore, middle, {std::cos(angle), std::sin(angle)});
            if (!place) continue;

            piece->SetDirty(true);
            PutCat(*place);
            const std::function<bool()> hasBegun = WorkSign(chore);
            RunFor(0.25);
            // Where the furniture's body pushes the cat away, the cat is not drawn there.
            if (glm::distance(Cat().GetTransform().Position2D(), *place) < 0.01F) {
                ++stops;
                const Vec2 cell = PlaneToCell(*place - middle);
                EXPECT_TRUE(hasBegun()) << piece->Object().Path() << " from " << angle * 180 / Pi
                                        << " degrees, cells from its middle: " << cell.x << ", " << cell.y;
            }
            piece->Clear();
        }
    }
    EXPECT_GT(stops, 0);
}

INSTANTIATE_TEST_SUITE_P(, SightTest, testing::Values("Stage_001", "Stage_002", "Stage_003", "Stage_004"),
                         [](const auto& info) { return info.param; });

} // namespace
} // namespace velmora
