// The rules that the code relies on in every hotel.

#include "draw_order/IsometricObject.h"
#include "engine/path/PathGrid.h"
#include "engine/physics/Colliders.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Template.h"
#include "game/hotel/facilities/FacilityRoom.h"
#include "game/hotel/facilities/HotelCounter.h"
#include "game/hotel/facilities/InteractableZone.h"
#include "game/hotel/facilities/OrderableFacilityRoom.h"
#include "game/hotel/facilities/StockFacility.h"
#include "game/hotel/facilities/StockItemRack.h"
#include "game/hotel/facilities/StockItemTrashBin.h"
#include "game/hotel/money/UnlockFoothold.h"
#include "game/hotel/rooms/CleanableObject.h"
#include "game/hotel/rooms/GuestRoom.h"
#include "game/hotel/staff/PorterUnit.h"
#include "game/hotel/units/PlayerUnit.h"
#include "game/hotel/units/WaitingUnitQueue.h"
#include "game/save/UserData.h"
#include "game/stage/Stage.h"
#include "game/stage/StageUnlockPoint.h"
#include "game/tables/AllTables.h"
#include "game/widgets/PopupBase.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

// Each rule is run once for each hotel, with the stage's id as the parameter. The helpers work on
// the stage that is currently loaded and on its save record.
class HotelRulesTest : public GameTest, public testing::WithParamInterface<std::string> {
protected:
    const std::string& stageId = GetParam();

    // Has to run before the other helpers that use the stage, because they go through
    // Stage::Instance().
    void Enter() {
        BootGame();
        EnterHotel(stageId);
    }

    /// Pays, lets the pad take effect, and gives a guest room that has risen its plainest design.
    void Pay(const UnlockFoothold& pad) {
        auto& record = Stage::Instance()->Record().GetUnlockFootholdDataById(pad.IdTag().Name);
        // Pays the full price first and unlocks afterwards, both in the save record; the frames
        // below let the scene follow.
        record.PayToFoothold(record.Price());
        record.UnlockFoothold();
        // Gives the hotel 1.5 seconds of game time in steps of 0.1.
        for (int step = 0; step < 15; ++step) {
            GetWorld().Step(0.1);
            // The rooms are asked for anew in each step, since one may appear or begin to rise in
            // the middle of the wait.
            for (const auto& room : All<GuestRoom>())
                if (room->UserRoomData().IsInLevelUpProgress())
                    room->UserRoomData().SetRoomDesignType(GuestRoomDesignType::NormalA);
            // Popups that open on the way are closed in the same step, so none is left over for
            // the next pad.
            for (const auto& popup : PopupManager::Instance()->GetComponentsInChildren<PopupBase>())
                PopupManager::Release(*popup);
        }
    }

    template <class T>
    static std::vector<Ref<T>> All() {
        return Stage::Instance()->GetComponentsInChildren<T>();
    }

    // A place counts as reachable if walkable ground lies close to it and a path leads there from
    // the hotel's entrance.
    static void ExpectReachable(const SceneObject& place) {
        constexpr float Slack = 0.3F;
        const PathGrid& grid = *PathGrid::Active();
        const Vec2 point = place.GetTransform().Position2D();
        // A place may lie slightly off the walkable ground, so the path is sought to the nearest
        // walkable point. The distance is checked as well; otherwise a place deep inside an
        // obstacle would pass on the strength of some far point.
        const Vec2 nearest = grid.NearestWalkablePoint(point);
        const Vec2 entrance = Stage::Instance()->TryGetStageDriven<HotelCounter>()->Entrance().Position2D();
        EXPECT_TRUE(glm::distance(point, nearest) < Slack && grid.IsReachable(entrance, nearest)) << place.Path();
    }

    static void ExpectEveryPlaceInUseReachable() {
        for (const auto& zone : All<InteractableZone>()) {
            // At furniture the unit stands at the place holder and not in the middle of the zone,
            // so that is the point that has to be reachable.
            const auto furniture = zone->GetComponentInParent<CleanableObject>();
            ExpectReachable(furniture ? furniture->UnitPlaceHolder().Object() : zone->Object());
        }
        for (const auto& queue : All<WaitingUnitQueue>()) {
            const auto room = queue->GetComponentInParent<RoomBase>();
            // A queue in a room that is still locked is not in use yet. A queue outside any room
            // is always checked.
            if (room && !room->IsUnlocked()) continue;
            // Only children whose names begin with "Place" are spots to stand on.
            for (const SceneObject& place : queue->Object().Children())
                if (place.Name().starts_with("Place")) ExpectReachable(place);
        }
    }

    // Supplies depend on the order in which pads are paid, so this has to hold after each pad and
    // not just at the end.
    static void ExpectRacksAndBinsWhereNeeded() {
        const auto isOpen = [](const auto& each) { return each->IsUnlocked(); };
        const auto racks = Stage::Instance()->GetAllStageDrivenList<StockItemRack>();
        for (const auto& facility : All<StockFacility>()) {
            // A rack helps only if it is open and holds the very item that the facility uses.
            const auto supplies = [&](const auto& rack) {
                return rack->IsUnlocked() && rack->ItemType() == facility->GetStockItemType();
            };
            EXPECT_TRUE(std::ranges::any_of(racks, supplies)) << "No rack for " << facility->Object().Path();
        }
        // Stock can be carried as soon as there is a facility for it or a porter at work, and from
        // then on there has to be an open bin.
        if (!All<StockFacility>().empty() || std::ranges::any_of(All<PorterUnit>(), isOpen))
            EXPECT_TRUE(std::ranges::any_of(All<StockItemTrashBin>(), isOpen));
    }

    // The type of the pad decides which table its LinkedId belongs to. What that row describes is
    // then looked up in the save record.
    void ExpectLinkedThingOpen(const std::string& padId) const {
        const auto& row = *FootholdTable::Instance().GetDataByStageIdAndFootholdId(stageId, padId);
        UserStageData& record = Stage::Instance()->Record();
        if (row.FootholdType == FootholdType::Room) {
            const auto& room = RoomTable::Instance().GetDataById(row.LinkedId);
            // The level has to be exactly that of the row, so a pad that skips a level fails as
            // well as one that does nothing.
            EXPECT_EQ(record.TryGetRoomData(room.RoomId)->Level(), room.Level) << padId;
            EXPECT_EQ(record.TryGetRoomData(room.RoomId)->RoomCategory(), room.RoomCategory) << padId;
        } else if (row.FootholdType == FootholdType::Unit) {
            const auto& unit = UnitTable::Instance().GetDataById(row.LinkedId);
            EXPECT_EQ(record.TryGetUnitLevel(unit.UnitId), unit.Level) << padId;
        } else if (row.FootholdType == FootholdType::Area) {
            EXPECT_TRUE(record.IsAreaUnlocked(AreaTable::Instance().GetDataById(row.LinkedId).AreaId)) << padId;
        } else {
            // Any other type of pad is taken to link to a stage, which has to be unlocked by now.
            EXPECT_TRUE(UserData::Main().IsStageUnlock(row.LinkedId)) << padId;
        }
    }

    /// The experience for reaching that row's room level.
    int ExpOf(const RoomTable::Data& room, GuestRoomDesignType design) const {
        // A guest room has a row for each level and design.
        if (room.RoomCategory == GuestRoomCategory)
            return Required(RoomInfoTable::Instance().GetDataByIdLevelAndRoomType(stageId, room.Level, design), room.Id)
                .Exp;
        const auto* row = FacilityRoomInfoTable::Instance().GetDataByStageAndRoomCategory(stageId, room.RoomCategory);
        // A facility room gives experience only at its first level. Its row is demanded only
        // there, so a higher level gives 0 even without one.
        return room.Level > 1 ? 0 : Required(row, room.Id).Exp;
    }

    template <class Row>
    static const Row& Required(const Row* row, const std::string& neededBy) {
        // Turns a missing row into a failure that names what needed it, instead of following a
        // null pointer.
        if (!row) throw std::out_of_range("A row is missing for " + neededBy);
        return *row;
    }
};

// The last argument names each test after its stage, so a report shows which hotel failed.
INSTANTIATE_TEST_SUITE_P(, HotelRulesTest, testing::Values("Stage_001", "Stage_002", "Stage_003", "Stage_004"),
                         [](const auto& info) { return info.param; });

TEST_P(HotelRulesTest, EveryPadComesOnOfferOpensItsThingAndLeavesTheHotelInWorkingOrder) {
    Enter();
    const auto rows = FootholdTable::Instance().GetDatasByStageId(stageId);
    // The scene has to hold one pad for each row of the table, or the loop below would count
    // wrongly.
    ASSERT_EQ(All<UnlockFoothold>().size(), rows.size());
    EXPECT_EQ(All<OrderableFacilityRoom>().size(), 1U);

    // Stops at the first pad that breaks a rule, because the later ones would mostly repeat the
    // same failure.
    for (std::size_t paid = 0; paid < rows.size() && !HasFailure(); ++paid) {
        const auto offered = Stage::Instance()->GetUnlockableFootholds();
        // At least one pad on offer before each payment means that no order of paying can get
        // stuck here, and three is the most shown at once.
        ASSERT_THAT(offered.size(), testing::AllOf(testing::Ge(1U), testing::Le(3U))) << "after " << paid << " pads";
        // The latest pad first, which strays furthest from the planned order.
        Pay(*offered.back());
        // The list was taken before the payment, so its last entry is still the pad that was just
        // paid.
        ExpectLinkedThingOpen(offered.back()->IdTag().Name);
        ExpectEveryPlaceInUseReachable();
        ExpectRacksAndBinsWhereNeeded();
    }
}

/// The least distance between two outlines, which is that from a corner of one to the other.
float Gap(const Shape& one, const Shape& other) {
    float gap = std::numeric_limits<float>::max();
    // Both directions are needed. For a small box in front of the middle of a long wall, the
    // wall's corners are far away, and only the corners of the box give the true distance.
    for (const auto& [from, to] : {std::pair(&one, &other), std::pair(&other, &one)})
        for (const Vec2 corner : from->points) gap = std::min(gap, to->DistanceTo(corner) - from->radius);
    return gap;
}

/// The solid scenery of the lobby, the furniture of every guest room, facility room and warehouse, and the ride, with
/// every pad paid. A room's own walls are what the rest stands against.
std::vector<Ref<FootprintCollider>> SolidsOfTheHotel() {
    std::vector<Ref<FootprintCollider>> solids;
    for (const Ref<FootprintCollider>& solid : Stage::Instance()->GetComponentsInChildren<FootprintCollider>()) {
        // The four tests below tell by place in the hierarchy and by name what a collider belongs
        // to, so renaming an object can take it out of the check.
        const SceneObject& object = solid->Object();
        // Lobby scenery lies directly under the stage. Anything deeper has to match one of the
        // other kinds.
        const bool isLobbyScenery =
            object.Parent() == &Stage::Instance()->Object() && object.GetComponent<IsometricObject>();
        const bool isFurniture = object.GetComponentInParent<GuestRoom>() && object.Name() == "Solid";
        const bool isFacility =
            (object.GetComponentInParent<FacilityRoom>() || object.GetComponentInParent<Warehouse>()) &&
            object.Name() != "Bounds";
        const bool isRide = object.GetComponentInParent<StageUnlockPoint>() != nullptr;
        // Colliders that do not block the way are left out, since nobody can get stuck at them.
        if (solid->IsObstacle() && (isLobbyScenery || isFurniture || isFacility || isRide)) solids.push_back(solid);
    }
    return solids;
}

// A narrower gap looks like a way through, and the cat sticks in it. A wall that the scenery stands against may go on
// in a piece of its own, which is no gap.
TEST_P(HotelRulesTest, SolidsStandAgainstTheWallsOrLeaveThePlayerRoomToPass) {
    Enter();
    // Asks anew after each payment, because paying a pad can bring others on offer. The loop ends
    // when none is left.
    while (!Stage::Instance()->GetUnlockableFootholds().empty())
        Pay(*Stage::Instance()->GetUnlockableFootholds().front());
    constexpr float Touching = 0.02F;
    const Rect body = Stage::Instance()->TryGetStageDriven<PlayerUnit>()->GetComponent<CapsuleCollider>()->Bounds();
    // The longer side is used, so that the result holds in whichever direction the player passes.
    const float bodyWidth = std::max(body.Width(), body.Height());
    // A gap just wider than the cat lets it through only slowly, rubbing both sides.
    const float roomToPass = bodyWidth * 1.5F;
    for (const Ref<FootprintCollider>& solid : SolidsOfTheHotel()) {
        const Shape own = solid->Shapes().front();
        // The search area reaches roomToPass beyond the solid on each side. Anything outside it is
        // too far away to leave a forbidden gap.
        std::vector<Shape> around =
            Physics::Current().ObstaclesIn({own.Bounds().min - roomToPass, own.Bounds().max + roomToPass});
        // The search also finds the solid itself, which is recognized by its points and dropped.
        std::erase_if(around, [&](const Shape& other) { return other.points == own.points; });
        // Collected in a pass of its own, because the next loop has to compare each neighbour with
        // every touched piece.
        std::vector<Shape> touched;
        for (const Shape& other : around)
            if (Gap(own, other) < Touching) touched.push_back(other);
        for (const Shape& other : around) {
            // Suppose the solid touches one piece of wall, and the next piece begins where that
            // one ends, a little way off from the solid. The gap to the second piece is then in
            // the forbidden band, but it leads nowhere.
            const auto isJoined = [&](const Shape& wall) { return Gap(wall, other) < Touching; };
            const float gap = Gap(own, other);
            EXPECT_TRUE(gap < Touching || gap > roomToPass || std::ranges::any_of(touched, isJoined))
                << solid->Object().Path() << " leaves a gap of " << gap;
        }
    }
}

TEST_P(HotelRulesTest, WhatTheStageDrivesIsNeverHidden) {
    const auto scene = Assets().Load<Template>("Scenes/" + stageId);
    // By default the search passes over hidden objects, so comparing it with the one that includes
    // them counts what was hidden in the scene as written.
    const std::size_t authored = scene->Prototype().GetComponentsInChildren<StageDrivenBehavior>().size();
    // The VIP's pad holds one hidden model of the VIP.
    EXPECT_EQ(scene->Prototype().GetComponentsInChildren<StageDrivenBehavior>(Inactive::Include).size(), authored + 1);

    Enter();
    for (const auto& object : Stage::Instance()->GetAllStageDrivenListIncludeSubclass<StageDrivenBehavior>()) {
        const auto& condition = object->GetUnlockConditionBehaviour();
        // A condition that is switched off could never open its object, so one that exists has to
        // be active and enabled.
        EXPECT_TRUE(!condition || !condition->GetUnlockCondition() || condition->IsActiveAndEnabled())
            << object->Object().Path();
        // Workers have to be active from the start, even those that have not been unlocked.
        EXPECT_TRUE(!object.As<WorkerUnit>() || object->Object().IsActive()) << object->Object().Path();
    }
}

TEST_P(HotelRulesTest, TheTablesCoverEveryLevelThatCanBeReached) {
    // Each level of a unit needs its values and a costume in "White", whichever stage is being
    // tested.
    for (const auto& unit : UnitTable::Instance()) {
        EXPECT_TRUE(UnitInfoTable::Instance().GetDataByUnitNameAndLevel(unit.UnitCategory, unit.Level)) << unit.Id;
        EXPECT_TRUE(UnitCostumeTable::Instance().GetDataByTypeAndLevel(unit.UnitCategory, unit.Level, "White"))
            << unit.Id;
    }

    // Adds up the experience from every room of this stage with the plainest design, which is the
    // least a finished hotel can have if the other designs give no less. The largest single gain
    // is kept beside it for the spacing of the levels.
    int plainExp = 0;
    int largestGain = 0;
    for (const auto& room : RoomTable::Instance()) {
        // Rooms of other stages do not count, and neither does the first level of the default
        // room.
        if (room.StageId != stageId || (room.RoomId == Consts::DefaultRoomId && room.Level == 1)) continue;
        plainExp += ExpOf(room, GuestRoomDesignType::NormalA);
        if (room.Level > 1)
            largestGain = std::max(
                {largestGain, ExpOf(room, GuestRoomDesignType::NormalB), ExpOf(room, GuestRoomDesignType::Special)});
    }

    const StageLevelTable& levels = StageLevelTable::Instance();
    // The distance between neighbouring levels has to be at least the largest gain, so that one
    // room cannot carry the hotel past two levels. With ranges of 100 and 150, a gain of 50 takes
    // 99 to 149, which is still only one level up.
    for (int level = 2; level <= levels.GetMaxLevel(stageId); ++level)
        EXPECT_GE(levels.GetDataByStageIdAndLevel(stageId, level)->ExpRange -
                      levels.GetDataByStageIdAndLevel(stageId, level - 1)->ExpRange,
                  largestGain);

    // The last count is included, because it needs a row too, though one that is checked
    // differently below.
    for (int prestige = 0; prestige <= Consts::MaxPrestigeCount; ++prestige) {
        const auto& row = Required(PrestigeTable::Instance().GetDataByStageIdAndLevel(stageId, prestige), stageId);
        // The experience grows with each prestige: at a count of 2 the plain sum is taken three
        // times.
        const int finishedLevel = levels.GetLevelByExp(stageId, prestige, plainExp * (prestige + 1));
        // Even the plainest hotel has to reach the level that the next prestige asks for. At the
        // last count the required level lies above the highest one, so it can never be met.
        if (prestige < Consts::MaxPrestigeCount)
            EXPECT_GE(finishedLevel, row.RequiredLevel);
        else
            EXPECT_GT(row.RequiredLevel, levels.GetMaxLevel(stageId));
        // The rewards of a prestige may hold nothing but these two items.
        for (const Reward& reward : RewardBundleTable::Instance().GetRewardsByGroup(row.Reward))
            EXPECT_THAT(reward.ItemId, testing::AnyOf("Cash", "FishToken"));
    }
}

} // namespace
} // namespace velmora
