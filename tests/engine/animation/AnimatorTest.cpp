/*
 * Checks an `Animator` whose controller is written into the scene text. Three tests place a scene,
 * advance the world and then read what the tracks did to sprites and canvas objects, or whether
 * routines waiting on a state have ended. The last one expects `Place` itself to throw. The
 * scene's own values matter as much as the tracks, since some tracks add to them or multiply them.
 */
#include "engine/animation/Animator.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RectTransform.h"
#include "engine/render/SpriteRenderer.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using AnimatorTest = WorldTest;

TEST_F(AnimatorTest, PosesItsObjectsAndPutsThemBackWhenDisabled) {
    SceneObject& root = Place(R"(
        Animator:
          controller:
            states:
              - name: Busy
                when: IsBusy
                fade: 0
                tracks: {Lamp.y: 1, Lamp.angle: 30, Lamp.scale: 2, Lamp.color: "#FF0000", Lamp.alpha: 0.5, Lamp.order: 2,
                         Lamp.sprite: "IngameAtlas[fx_star]", Spark.active: 1 0, event: Flash Dim}
        children:
          - name: Lamp
            position: [3, 4]
            scale: [-1, 1]
            SpriteRenderer: {sprite: "IngameAtlas[fx_dot]", order: 5}
            children: [{name: Spark, active: false}]
    )");
    Animator& animator = *root.GetComponent<Animator>();
    const SpriteRenderer& lamp = *root.GetComponentInChildren<SpriteRenderer>();
    std::string event;
    animator.OnEvent.Connect(root, [&](const std::string& name) { event = name; });

    animator.SetBool("IsBusy", true);
    Step();
    // Position and order are added to the scene's values: 4 + 1 = 5 here, and 5 + 2 = 7 for the
    // order below. Scale is multiplied, so -1 becomes -2 and the lamp stays mirrored. Colour,
    // alpha and sprite replace what was there.
    EXPECT_EQ(lamp.GetTransform().LocalPosition(), Vec3(3, 5, 0));
    EXPECT_EQ(lamp.GetTransform().LocalEulerAngles().z, 30);
    EXPECT_EQ(lamp.GetTransform().LocalScale(), Vec3(-2, 2, 1));
    EXPECT_EQ(lamp.GetColor(), (Color{1, 0, 0, 0.5F}));
    EXPECT_EQ(lamp.SortingOrder(), 7);
    EXPECT_EQ(lamp.GetSprite()->name, "fx_star");
    EXPECT_TRUE(root.Find("Lamp/Spark")->IsActive());
    EXPECT_EQ(event, "Flash");
    // `Spark.active` and the event track have two values each; by now the second of each has taken
    // over.
    RunFor(0.6);
    EXPECT_FALSE(root.Find("Lamp/Spark")->IsActive());
    EXPECT_EQ(event, "Dim");

    // Disabling must undo the pose without another `Step` and also clear the parameter that was
    // set above.
    root.SetActive(false);
    EXPECT_EQ(lamp.GetTransform().LocalPosition(), Vec3(3, 4, 0));
    EXPECT_EQ(lamp.GetSprite()->name, "fx_dot");
    EXPECT_EQ(event, "");
    EXPECT_FALSE(animator.GetBool("IsBusy"));
}

TEST_F(AnimatorTest, DrivesTheObjectsOfACanvas) {
    SceneObject& canvas = Place(R"(
        Canvas:
        Animator:
          controller:
            states:
              - tracks: {Card.y: -40, Card.alpha: 0.25, Card.fill: 0.5, Card.color: "#0000FF", Card.scale: 2,
                         Card.sprite: "UIAtlas[icon_cook]"}
        children: [{name: Card, Rect: {anchor: Top, size: [100, 100]}, CanvasGroup: , Image: }]
    )");
    // The state has neither a condition nor a trigger, so it plays without any parameter being
    // set.
    Step(2);
    const Image& card = *canvas.GetComponentInChildren<Image>();
    EXPECT_EQ(RectTransform::Of(card).AnchoredPosition(), Vec2(0, -40));
    EXPECT_EQ(card.GetTransform().LocalScale().x, 2);
    // With a `CanvasGroup` on the object, the alpha track goes there, and the image's own colour
    // keeps an alpha of 1. The lamp, without one, takes it into its colour.
    EXPECT_EQ(card.GetComponent<CanvasGroup>()->Alpha(), 0.25F);
    EXPECT_EQ(card.FillAmount(), 0.5F);
    EXPECT_EQ(card.GetColor(), (Color{0, 0, 1, 1}));
    EXPECT_EQ(card.GetSprite()->name, "icon_cook");
}

TEST_F(AnimatorTest, WaitsEndWithTheirStateOrWhenItNeverComes) {
    Animator& animator =
        *Place("Animator: {controller: {states: [{name: Hop, trigger: Hop, length: 2}]}}").GetComponent<Animator>();
    animator.SetTrigger("Hop");
    const RoutineHandle untilEnd = animator.StartRoutine(animator.WaitForEnd());
    const RoutineHandle untilComplete = animator.StartRoutine(animator.WaitForCompletion("Hop"));
    // The controller has no state `Skip`, and this wait must not run on forever.
    const RoutineHandle inVain = animator.StartRoutine(animator.WaitForCompletion("Skip"));
    // The state lasts 2 seconds, so the checks at 1.9 and 2.1 seconds lie just on either side of
    // its end.
    RunFor(1.9);
    EXPECT_TRUE(untilEnd.IsRunning() && untilComplete.IsRunning());
    RunFor(0.2);
    EXPECT_FALSE(untilEnd.IsRunning() || untilComplete.IsRunning() || inVain.IsRunning());
}

TEST_F(AnimatorTest, AMistakeInATrackFailsTheLoad) {
    // Each track has one mistake: a missing object, an unknown property, a word among numbers, a
    // colour that cannot be read and a missing sprite. The rest of the scene is valid and has a
    // `SpriteRenderer`, so the error can come only from the track.
    for (const std::string track :
         {"Missing.x: 1", "size: 1", "x: 1 two", "color: red", "sprite: 'IngameAtlas[missing]'"})
        EXPECT_THROW(Place("{SpriteRenderer: , Animator: {controller: {states: [{tracks: {" + track + "}}]}}}"),
                     ContentError)
            << track;
}

} // namespace
} // namespace velmora
