/*
 * Runs small scenes, written as YAML text, through single frames and compares what the engine did
 * with what was expected. Objects carry a Probe, which notes the events that reach it in a diary
 * kept for the run. TakeDiary empties that diary, so each comparison covers just the events since
 * the last one, and its place between the steps matters. Other checks read the clock, the logged
 * errors, the placement of objects, or whether a Ref has become empty.
 */
#include "Probe.h"
#include "engine/core/Time.h"
#include "engine/scene/ComponentRegistry.h"
#include "engine/scene/Pool.h"
#include "engine/scene/Template.h"
#include "support/WorldTest.h"

namespace velmora {

VELMORA_COMPONENT(Probe);

// An entry is the object's name and the handler, such as "Old destroy", so one shared diary shows
// the order across objects.
void Probe::Note(const char* handler) const {
    PerRun<ProbeDiary>().push_back(Object().Name() + " " + handler);
}

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SceneTest : public WorldTest {
protected:
    // The exchange leaves an empty diary behind, so no event is reported twice.
    static std::vector<std::string> TakeDiary() { return std::exchange(PerRun<ProbeDiary>(), {}); }
};

// Priority outranks the hierarchy: C at -1 comes before its earlier sibling B, and the root A at 1
// comes after its own children. Each object is enabled straight after it wakes, before the next
// one wakes.
TEST_F(SceneTest, ComponentsWakeByPriorityThenHierarchyAndHiddenOnesWait) {
    SceneObject& root = Place(R"(
name: A
Probe: { priority: 1 }
children:
  - { name: B, Probe: }
  - { name: Hidden, active: false, Probe: }
  - { name: C, Probe: { priority: -1 } }
)");
    EXPECT_THAT(TakeDiary(), ElementsAre("C wake", "C enable", "B wake", "B enable", "A wake", "A enable"));
    // Two frames, so that a start repeated in the second one would show up.
    Step(2);
    EXPECT_THAT(TakeDiary(), ElementsAre("C start", "B start", "A start"));

    const Ref<SceneObject> hidden = root.Find("Hidden");
    // The first round gives wake, enable, start and disable, the second only enable and disable,
    // since waking and starting happen once.
    for (int i = 0; i < 2; ++i) {
        hidden->SetActive(true);
        Step();
        hidden->SetActive(false);
    }
    // The object is inactive by now, so its end brings a destroy without another disable.
    hidden->Destroy();
    EXPECT_THAT(TakeDiary(), ElementsAre("Hidden wake", "Hidden enable", "Hidden start", "Hidden disable",
                                         "Hidden enable", "Hidden disable", "Hidden destroy"));
    EXPECT_FALSE(hidden);
}

TEST_F(SceneTest, AFailingUpdateIsLoggedAndTheFrameGoesOn) {
    int updates = 0;
    const Ref<Probe> first = Place("{ name: First, Probe: }").GetComponent<Probe>();
    // The YAML sets no target, so following the reference fails inside the update.
    first->whenUpdated = [&] { first->target->Position(); };
    // This probe is placed after the failing one, and its count shows that the frame went on to
    // it.
    Place("{ Probe: }").GetComponent<Probe>()->whenUpdated = [&] { ++updates; };
    Step();
    EXPECT_EQ(updates, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("empty reference to a Transform (in Probe of First)")));
}

TEST_F(SceneTest, AStallIsCappedInGameTimeButNotOnTheRealClock) {
    // A single frame of 5 seconds: the game clock moves by Time::MaxDelta, the real clock by the
    // full 5.
    GetWorld().Step(5);
    EXPECT_FLOAT_EQ(Time::Now(), Time::MaxDelta);
    EXPECT_EQ(Time::RealtimeSinceStartup(), 5);
}

TEST_F(SceneTest, LoadingASceneEndsTheOldOneFirstAndSparesKeptObjects) {
    const Ref<SceneObject> old = Place("{ name: Old, Probe:, children: [{ name: Kept }] }");
    const Ref<SceneObject> kept = old->Find("Kept");
    // Kept is a child of Old, so it has to outlive its own parent.
    kept->KeepAcrossScenes();
    // Drops the entries from waking, so that the next comparison sees only how Old ends.
    TakeDiary();

    // A scene that cannot be loaded has to fail before the old one is touched, or the player would
    // be left with neither.
    EXPECT_THROW(GetWorld().LoadScene("Scenes/Nowhere"), std::runtime_error);
    EXPECT_TRUE(old);

    GetWorld().LoadScene("Prefabs/Common/Empty");
    EXPECT_THAT(TakeDiary(), ElementsAre("Old disable", "Old destroy"));
    EXPECT_FALSE(old);
    EXPECT_TRUE(kept->IsActive());
}

TEST_F(SceneTest, ReparentingKeepsThePlaceEvenUnderAFlatOrMirroredParent) {
    // The z scale of 0 makes the parent's matrix impossible to invert, and the negative x scale
    // mirrors it.
    SceneObject& parent = Place("{ position: [1, 2], rotation: 90, scale: [-2, 1, 0] }");
    SceneObject& child = Place("{ position: [4, 5], scale: 3 }");
    child.SetParent(&parent);
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), Vec3(4, 5, 0)), 0, 1e-5);

    child.SetParent(nullptr);
    EXPECT_NEAR(glm::distance(child.GetTransform().Position(), Vec3(4, 5, 0)), 0, 1e-5);
    // Only x and y are compared, because the parent is flat in z.
    EXPECT_EQ(Vec2(child.GetTransform().LocalScale()), Vec2(3));
    // An object that is its own parent would make the hierarchy a loop.
    EXPECT_THROW(parent.SetParent(&parent), std::logic_error);
}

TEST_F(SceneTest, ThePoolReusesACopyAtItsTemplatesPlacement) {
    const auto source = Compile("{ position: [1, 0], scale: 2 }");
    SceneObject& copy = Pool::Spawn(source, nullptr);
    // Spoils the scale, so that the check for 2 below proves that the pool puts the template's
    // placement back.
    copy.GetTransform().SetLocalScale(0);
    Pool::Despawn(copy, 0.5F);
    // 0.4 of the 0.5 seconds have passed, so the copy is still in use and its delay still pending.
    RunFor(0.4);
    EXPECT_TRUE(copy.IsActive());

    // The earlier delay must not take the next user's object away.
    Pool::Despawn(copy);
    // The second call must not put the copy into the pool twice. Otherwise the two spawns below
    // would both hand out the same object.
    Pool::Despawn(copy);
    EXPECT_EQ(&Pool::Spawn(source, nullptr), &copy);
    EXPECT_NE(&Pool::Spawn(source, nullptr), &copy);
    RunFor(1);
    EXPECT_TRUE(copy.IsActive());
    EXPECT_EQ(copy.GetTransform().LocalScale(), Vec3(2));

    // A new delay still works after the earlier one was dropped.
    Pool::Despawn(copy, 0.5F);
    RunFor(0.6);
    EXPECT_FALSE(copy.IsActive());
}

TEST_F(SceneTest, AReferenceFindsTheNearestObjectOfItsName) {
    // The template repeats for $index 0 and 1, giving Room0 and Room1 with a Bed and a Guest each.
    // The name Bed therefore exists twice, and each guest has to get the one beside it. The
    // pattern of the root's probe collects the two guests but not the root itself.
    SceneObject& root = Place(R"(
Probe: { others: ./** }
children:
  - each: 2
    name: Room$index
    children: [{ name: Bed, cell: [$index, 0] }, { name: Guest, Probe: { target: Bed } }]
)");
    const auto guests = root.GetComponent<Probe>()->others;
    ASSERT_EQ(guests.size(), 2U);
    EXPECT_EQ(guests[1]->target, &root.Find("Room1/Bed")->GetTransform());
    EXPECT_EQ(guests[1]->target->Position2D(), CellToPlane({1, 0}));
}

TEST_F(SceneTest, AFaultInContentNamesItsLine) {
    const std::pair<const char*, const char*> cases[]{
        {"Prob:", "Prob: there is no such component"},
        {"Probe: { priorty: 1 }", "Probe has no such field"},
        {"Probe: { priority: 1.5 }", "is not a whole number"},
        {"Probe: { target: Nobody }", "there is no object \"Nobody\""},
        {"Probe: { picture: \"UIAtlas[nothing]\" }", "There is no sprite"},
        {"positon: [1, 2]", "no such property"},
        {"template: Nowhere", "there is no template"},
        {"scale: $size", "there is no parameter"},
        {"name: Again", "is given twice"},
        {"scale: ]", ""},
    };
    for (const auto& [line, message] : cases) {
        const std::string yaml = std::string("name: Object\n") + line;
        EXPECT_THAT([&] { Place(yaml); },
                    ThrowsMessage<ContentError>(testing::AllOf(testing::StartsWith("test:2: "), HasSubstr(message))));
    }
}

} // namespace
} // namespace velmora
