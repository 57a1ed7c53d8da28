/*
 * Steps a physics world and checks how bodies, walls and trigger zones meet. Solid shapes are
 * judged by where a moving player ends up, and triggers by what a Recorder on the zone has noted.
 * A zone hears something only after frames have run, so the tests place or change a collider, run
 * for a moment and then read the notes. The kinematic Walker on layer Unit is the usual visitor,
 * since the zones are set to meet that layer.
 */
#include "engine/physics/Colliders.h"
#include "engine/physics/Rigidbody.h"
#include "engine/scene/Pool.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

struct Recorder : Component, TriggerListener {
    void OnTriggerEnter(Collider& other) override {
        heard.push_back("enter " + other.Object().Name());
        // Runs after the enter is noted, so when the handler removes the collider, its exit still
        // lands behind the enter in `heard`.
        if (onEnter) onEnter(other);
    }
    void OnTriggerStay(Collider& /*other*/) override { ++stays; }
    void OnTriggerExit(Collider& other) override { heard.push_back("exit " + other.Object().Name()); }

    std::vector<std::string> heard;
    int stays = 0;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public WorldTest {
protected:
    static constexpr const char* Walker =
        "{name: Cat, layer: Unit, Rigidbody: {isKinematic: true}, BoxCollider: {size: 0.2}}";

    Recorder& PlaceZone() {
        return Place("FootprintCollider: {size: 2, isTrigger: true, meets: [Unit]}").AddComponent<Recorder>();
    }
};

TEST_F(PhysicsTest, ABodySlidesAlongAWallOfPiecesWithoutSnagging) {
    Place("children: [{each: 30, cell: [$index, 1], FootprintCollider: {from: [0, 0], size: [1, 0.16]}}]");
    SceneObject& player = Place("{cell: [1, 0.5], Rigidbody: , CapsuleCollider: {size: [0.3, 0.2]}}");
    player.GetComponent<Rigidbody>()->SetVelocity({0, 3});
    RunFor(0.5);

    // Pushing straight up against a wall that rises at 30 degrees leaves half of the speed.
    for (int frame = 0; frame < 500; ++frame) {
        const Vec2 before = player.GetTransform().Position2D();
        Step();
        const Vec2 after = player.GetTransform().Position2D();
        // Speed is checked frame by frame, because an average over the whole slide would hide a
        // short stop at the joint between two pieces.
        ASSERT_NEAR(glm::distance(before, after) / FrameTime, 1.5, 0.3) << "frame " << frame;
        ASSERT_LT(PlaneToCell(after).y, 1);
    }

    player.GetTransform().SetPosition(Vec2(-20, 0));
    Step(2);
    // Setting the transform has to move the body too, or the simulation would put the player back
    // at the wall. Only x is compared, as the velocity still points up and changes y.
    EXPECT_FLOAT_EQ(player.GetTransform().Position().x, -20);
}

TEST_F(PhysicsTest, TilesStopABodyButTriggersAndWalkersDoNot) {
    Place(R"({Tilemap: {tile: "IngameAtlas[tile_clear]", cells: [[4, -9, 1, 18], [3, -9, 1, 3]]}, TilemapCollider: })");
    PlaceZone();
    Place(Walker);
    SceneObject& player = Place("{cell: [-3, 0], Rigidbody: , CapsuleCollider: {size: 0.2}}");
    player.GetComponent<Rigidbody>()->SetVelocity(CellToPlane({8, 0}));
    RunFor(1.2);
    // Unhindered, 1.2 seconds at 8 cells a second would take the player from x = -3 to 6.6,
    // through the zone and the walker at the origin. The tiles begin at x = 4, and the player's
    // own half width keeps its centre about 0.2 short of that.
    EXPECT_NEAR(PlaneToCell(player.GetTransform().Position2D()).x, 3.8, 0.05);
}

TEST_F(PhysicsTest, AZoneHearsEnterStayAndExitOfTheLayersItMeets) {
    Recorder& zone = PlaceZone();
    Place("{name: Bill, layer: Item, Rigidbody: {isKinematic: true}, BoxCollider: }");
    SceneObject& cat = Place(Walker);
    RunFor(0.2);
    EXPECT_THAT(zone.heard, ElementsAre("enter Cat"));
    EXPECT_NEAR(zone.stays, 9, 1);

    cat.GetTransform().SetPosition(Vec2(0.8F, 0.45F));
    RunFor(0.1);
    EXPECT_THAT(zone.heard, ElementsAre("enter Cat", "exit Cat"));
    // The cat stays where it is and only its box grows: the corner nearest the zone goes from
    // (0.7, 0.35) to (0.4, 0.25), which is inside again.
    cat.GetComponent<BoxCollider>()->SetSize({0.8F, 0.4F});
    RunFor(0.1);
    EXPECT_EQ(zone.heard.back(), "enter Cat");

    // A trigger switched on under a collider that stands there hears it enter, as a bill that lands under the player.
    Collider& trigger = *zone.GetComponent<Collider>();
    trigger.SetEnabled(false);
    RunFor(0.1);
    trigger.SetEnabled(true);
    RunFor(0.1);
    EXPECT_THAT(std::vector(zone.heard.end() - 2, zone.heard.end()), ElementsAre("exit Cat", "enter Cat"));
}

// A box 0.8 tall on two by two cells hides what stands just behind it, and a zone round it must hear that too.
TEST_F(PhysicsTest, ARisenZoneCoversTheBoxAsItIsDrawn) {
    Recorder& risen =
        Place("FootprintCollider: {size: 2, rise: 0.8, isTrigger: true, meets: [Unit]}").AddComponent<Recorder>();
    Recorder& flat = PlaceZone();
    SceneObject& cat = Place(Walker);
    // The cat's box reaches 0.1 below its centre. At 0.5 over the top corner its lower edge is 0.4
    // up, within the rise of 0.8, while at 1 over the corner it is 0.9 up and clear of the box.
    const struct {
        Vec2 place;
        bool isInRisen;
        bool isInFlat;
    } cases[] = {
        {{0, 0}, true, true},
        {{0, TileSize.y + 0.5F}, true, false},     // over the top corner
        {{TileSize.x - 0.15F, 0.5F}, true, false}, // up the right side
        {{0, TileSize.y + 1}, false, false},       // above the top of the box
        {{TileSize.x + 0.2F, 0.4F}, false, false},
    };
    for (const auto& [place, isInRisen, isInFlat] : cases) {
        cat.GetTransform().SetPosition(place);
        // Stays are counted instead of enters, because a cat that goes from one place inside a
        // zone to another inside it need not enter again.
        risen.stays = flat.stays = 0;
        RunFor(0.1);
        EXPECT_EQ(risen.stays > 0, isInRisen) << place.x << ", " << place.y;
        EXPECT_EQ(flat.stays > 0, isInFlat) << place.x << ", " << place.y;
    }
}

TEST_F(PhysicsTest, AColliderThatGoesLeavesItsTriggersExactlyOnce) {
    const std::function<void(Collider&)> ways[] = {
        [](Collider& cat) { cat.SetEnabled(false); },
        [](Collider& cat) { Pool::Despawn(cat.Object()); },
        [](Collider& cat) { cat.Object().Destroy(); },
    };
    Recorder& zone = PlaceZone();
    for (const auto& go : ways) {
        for (const bool duringEnter : {false, true}) {
            zone.onEnter = duringEnter ? go : nullptr;
            const auto cat = Pool::Spawn(Compile(Walker), nullptr).GetComponent<Collider>();
            RunFor(0.1);
            // No frame runs between this and the check below, so the exit has to be heard at once.
            // When the cat goes during its enter, it may no longer exist here, so it is not
            // touched.
            if (!duringEnter) go(*cat);
            EXPECT_THAT(std::exchange(zone.heard, {}), ElementsAre("enter Cat", "exit Cat"));
            RunFor(0.1);
            // The notes were emptied above, so a second exit that came late would show here.
            EXPECT_THAT(zone.heard, IsEmpty());
        }
    }
}

TEST_F(PhysicsTest, AShapeScaledToNothingIsHarmless) {
    SceneObject& wall =
        Place("{scale: [0, 1], PolygonCollider: {points: [[0, 0], [1, 0], [0, 1]]}, CapsuleCollider: }");
    // The first scale flattens the shapes to a line and the next one to a point. There is nothing
    // to compare: the test is that both can be stepped without an error.
    RunFor(0.1);
    wall.GetTransform().SetLocalScale(0);
    RunFor(0.1);
    // The point (0.2, 0.2) lies inside the triangle of the other three, which dents the polygon,
    // and content with such a shape is refused.
    EXPECT_THROW(Place("PolygonCollider: {points: [[0, 0], [2, 0], [0.2, 0.2], [0, 2]]}"), ContentError);
}

} // namespace
} // namespace velmora
