#include "WidgetTest.h"
#include "engine/canvas/Canvas.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "game/screens/settings/LanguagePopup.h"
#include "game/stage/MainCamera.h"
#include "game/tutorial/TutorialArrow.h"
#include "game/widgets/HUDCanvas.h"
#include "game/widgets/HUDWaitingIndicator.h"
#include "game/widgets/MessagePopup.h"

namespace velmora {
namespace {

/// What shows of the things that lie under others on the screen, judged from the picture over a backdrop of one
/// colour: the world's badges and labels under the see-through bars of the screen, the lesson's arrow among the
/// badges, and popups under popups.
class CoverPicture : public WidgetTest {
protected:
    CoverPicture() {
        Place(
            R"({Camera: {background: "#3C8C3C"}, FollowCamera: {enabled: false}, MainCamera: {cam: ., followCamera: .}})");
        // As a hotel has them: the main camera draws into the picture of a screen canvas behind the others.
        Place("{Canvas: {order: -100}, RawImage: {blocksPointer: false}, ScreenCanvas: {screenLayer: .}}");
        Place("{scale: 0.01, Canvas: {space: World, sortingLayer: Interface}, Rect: {anchor: Center}, HUDCanvas: }");
    }

    /// Whether anything but the backdrop shows in the square of pixels round the pixel: whether any of it differs from
    /// the pixel at `bare`, where only the backdrop shows.
    static bool ShowsAt(const Bitmap& picture, Vec2 pixel, Vec2 bare) {
        const std::uint8_t* backdrop = At(picture, bare);
        for (int dy = -Reach; dy <= Reach; ++dy)
            for (int dx = -Reach; dx <= Reach; ++dx) {
                const std::uint8_t* seen = At(picture, pixel + Vec2(dx, dy));
                for (int channel = 0; channel < 3; ++channel)
                    if (std::abs(seen[channel] - backdrop[channel]) > Tolerance) return true;
            }
        return false;
    }

    /// Counts from the bottom left.
    static const std::uint8_t* At(const Bitmap& picture, Vec2 pixel) {
        return picture.At(static_cast<int>(pixel.x), picture.size.y - 1 - static_cast<int>(pixel.y));
    }

    static Vec2 PixelOfWorld(const Camera& camera, Vec2 point) {
        return camera.WorldToViewport(point) * Vec2(GetScreenSize());
    }
    static Vec2 PixelOfWorld(Vec2 point) { return PixelOfWorld(MainCamera::Instance()->Cam(), point); }
    static Vec2Int GetScreenSize() { return World::Current().ScreenSize(); }

    static constexpr int Reach = 4;
    static constexpr int Tolerance = 6;
};

TEST_F(CoverPicture, ABadgeAndAPadLabelUnderASeeThroughBarHideUntilTheBarGoes) {
    SceneObject& bar = Named(Place(R"(
Canvas:
children: [{name: Bar, Rect: {anchor: FillTop, size: [0, 200]}, Image: {color: "#2B1B1470"}, ScreenCover: }])"),
                             "Bar");
    // A pad's label lies on a canvas of its own in the world, and fades as a whole.
    Place(R"(
position: [1.4, 4.3]
scale: 0.01
Canvas: {space: World, sortingLayer: Interface}
Rect: {size: [120, 50]}
CanvasGroup:
HiddenUnderScreenCover: {group: .}
children: [{name: Price, Rect: {size: [100, 30]}, Image: {color: "#FF0000"}}])");
    HUDCanvas::SpawnHud<HUDWaitingIndicator>({-1.4, 4, 0})->SetFill(0.5F);
    HUDCanvas::SpawnHud<HUDWaitingIndicator>({0, 0, 0})->SetFill(0.5F);
    Settle();

    // The middles of the high badge, the label and the low badge, each with a place beside it at its height.
    const std::pair<Vec2, Vec2> places[] = {{PixelOfWorld({-1.4, 4.4}), PixelOfWorld({0, 4.4})},
                                            {PixelOfWorld({1.4, 4.3}), PixelOfWorld({0, 4.3})},
                                            {PixelOfWorld({0, 0.4}), PixelOfWorld({-2, 0.4})}};
    const auto shown = [&](const Bitmap& picture) {
        std::vector<bool> shows;
        for (const auto& [place, beside] : places) shows.push_back(ShowsAt(picture, place, beside));
        return shows;
    };
    EXPECT_THAT(shown(Screenshot("UnderTheBar")), testing::ElementsAre(false, false, true));

    bar.SetActive(false);
    Settle();
    EXPECT_THAT(shown(Screenshot("WithoutTheBar")), testing::ElementsAre(true, true, true));
}

TEST_F(CoverPicture, TheLessonsArrowShowsWholeOverTheBadgesOfTheWorld) {
    TutorialArrow& arrow =
        *ResourceService::Instantiate<TutorialArrow>("Prefabs/Common/Tutorial/Arrow", HUDCanvas::Instance());
    arrow.Init(MainCamera::Instance()->Cam());
    arrow.FollowTarget(Vec2(0));
    // Spawned after the arrow, so that it comes after it on their canvas.
    const auto badge = HUDCanvas::SpawnHud<HUDWaitingIndicator>({0, 0.2F, 0});
    badge->SetFill(0.5F);
    RunFor(1.5);
    Time::SetScale(0); // the arrow stops bobbing

    // The arrow's yellow, which nothing else here has.
    const auto yellowPixels = [](const Bitmap& picture) {
        int count = 0;
        for (int y = 0; y < picture.size.y; ++y)
            for (int x = 0; x < picture.size.x; ++x)
                if (const std::uint8_t* pixel = picture.At(x, y);
                    pixel[0] > 235 && pixel[1] > 190 && pixel[1] < 230 && pixel[2] > 50 && pixel[2] < 110)
                    ++count;
        return count;
    };
    Step();
    const int overBadge = yellowPixels(Screenshot("ArrowOverBadge"));
    HUDCanvas::DespawnHud(badge);
    Step();
    const int alone = yellowPixels(Screenshot("ArrowAlone"));
    ASSERT_GT(alone, 500);
    EXPECT_GE(overBadge, alone * 95 / 100);
}

TEST_F(CoverPicture, OfStackedPopupsOnlyTheTopOneShowsAndTakesTapsAndNoneUnderASystemScreen) {
    LanguagePopup& languages = PopupManager::Open<LanguagePopup>();
    MessagePopup& taller = PopupManager::Open<MessagePopup>().SetMessage("1\n2\n3\n4\n5\n6\n7\n8");
    MessagePopup& top = PopupManager::Open<MessagePopup>().SetMessage("9");
    Settle();
    const auto topEdgeOf = [](const PopupBase& popup) {
        const Rect body = RectTransform::Of(*popup.Frame().body).WorldRect();
        return PixelOfWorld(Canvas::ScreenCamera(), {body.min.x, body.max.y}) + Vec2(50, -40);
    };
    // What shows of the language popup, of the taller message and of the top message (which always shows), against
    // a corner of the backdrop.
    const Vec2 places[] = {PixelOf(*languages.Frame().closeButton), PixelOf(Named(languages.Object(), "Ribbon")),
                           topEdgeOf(taller), PixelOf(Named(taller.Object(), "EdgeCat")),
                           PixelOf(Named(top.Object(), "EdgeCat"))};
    ASSERT_GT(topEdgeOf(taller).y, topEdgeOf(top).y + 60) << "The taller message shows round the top one";
    const auto shown = [&](const std::string& name) {
        const Bitmap picture = Screenshot(name);
        std::vector<bool> shows;
        for (const Vec2 place : places) shows.push_back(ShowsAt(picture, place, {10, 10}));
        return shows;
    };
    // A place that a lower popup's panel covers once it is on top is left open.
    using testing::_;
    using testing::ElementsAre;
    EXPECT_THAT(shown("ThreePopups"), ElementsAre(false, false, false, false, true));

    Tap(places[0]); // where the lowest popup's close button would be
    Tap(PixelOf(top.OkButton()));
    EXPECT_THAT(shown("AsTheTopPopupFades"), ElementsAre(false, false, true, true, _));
    Settle();
    EXPECT_THAT(shown("TwoPopups"), ElementsAre(false, false, true, true, _));

    Tap(places[0]);
    Tap(PixelOf(taller.OkButton()));
    Settle();
    EXPECT_THAT(shown("OnePopup"), ElementsAre(true, true, _, _, _));

    // As beneath a form of the platform's, which pauses the game.
    GetWorld().OnPause.Emit(true);
    Step();
    EXPECT_THAT(shown("UnderASystemScreen"), ElementsAre(false, false, false, false, false));
    GetWorld().OnPause.Emit(false);
    Step();

    Tap(places[0]);
    Settle();
    EXPECT_THAT(shown("NoPopup"), ElementsAre(false, false, false, false, false));
}

} // namespace
} // namespace velmora
