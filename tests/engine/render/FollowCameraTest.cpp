/*
 * Checks that a camera starts on its first target, glides to a new one without a jump, and stays
 * put once its last target is destroyed.
 */
#include "engine/render/FollowCamera.h"

#include "support/WorldTest.h"

namespace velmora {
namespace {

using FollowCameraTest = WorldTest;

TEST_F(FollowCameraTest, GlidesToANewTargetAndArrivesThoughItKeepsMoving) {
    SceneObject& scene = Place(R"(children:
        - {name: Player, position: [1, 2]}
        - {name: Guest, position: [12, 2]}
        - {name: Camera, position: [0, 0, -10], FollowCamera: {target: Player}})");
    FollowCamera& camera = *scene.GetComponentInChildren<FollowCamera>();
    Transform& guest = scene.Find("Guest")->GetTransform();
    const auto here = [&] { return camera.GetTransform().Position2D(); };
    Step();
    EXPECT_EQ(camera.GetTransform().Position(), Vec3(1, 2, -10));

    camera.AddTarget(guest, Vec2(1), 0.3F);
    camera.RemoveTarget(scene.Find("Player")->GetTransform(), 0.3F);
    // The target position switches at once; only the camera takes time to get there.
    EXPECT_EQ(camera.TargetPosition(), Vec2(12, 2));
    Vec2 last = here();
    EXPECT_TRUE(RunUntil(
        [&] {
            guest.SetPosition(guest.Position2D() + Vec2(0, 0.03F));
            // The guest is 11 units away, so a limit of 0.7 a frame rules out a jump, while the
            // 1.5 seconds below rule out trailing behind for good.
            EXPECT_LT(glm::distance(std::exchange(last, here()), here()), 0.7F);
            return glm::distance(here(), camera.TargetPosition()) < 0.05F;
        },
        1.5));
    EXPECT_EQ(camera.Targets().size(), 1U);

    guest.Object().Destroy();
    Step(30);
    EXPECT_LT(glm::distance(here(), last), 0.1F);
}

} // namespace
} // namespace velmora
