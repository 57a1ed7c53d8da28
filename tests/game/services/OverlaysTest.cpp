/*
 * Opens the desktop's windows for reviews, notifications, web pages, ads, consent and the store
 * through the Platform services, then works them by taps and keys. A window is found by its object
 * name, and results are read from callbacks, data files or the window itself. The last test uses
 * the same fixture under a second name and measures the texts of six windows in several languages.
 */
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "engine/core/Files.h"
#include "engine/core/Time.h"
#include "game/foundation/Translation.h"
#include "platform/AdService.h"
#include "platform/ConsentService.h"
#include "platform/NotificationService.h"
#include "platform/Platform.h"
#include "platform/ReviewService.h"
#include "platform/StoreService.h"
#include "platform/WebViewService.h"
#include "platform/desktop/overlays/BrowserWindow.h"
#include "support/game/GameTest.h"

namespace velmora {
namespace {

using testing::HasSubstr;

/// What the desktop draws over the game, driven by the pointer.
class Overlays : public GameTest {
protected:
    Overlays() { BootWithoutHotel(); }

    static Platform& Services() { return Platform::Current(); }

    std::string Address() { return FindShown("BrowserWindow")->GetComponent<BrowserWindow>()->Address(); }

    /// Scrolls to the end of the page, where its links are, and taps the last such word.
    void TapWord(const std::string& word) {
        // The page needs these steps to be laid out, since MaxOffset depends on the height of its
        // content.
        Step(2);
        const auto view = FindShown("BrowserWindow/View")->GetComponent<ScrollView>();
        view->SetOffset(view->MaxOffset());
        Ref<Text> last;
        // Later matches overwrite earlier ones, so a heading with the same word loses to the link
        // below it. The word must be on the page.
        for (const auto& text : view->GetComponentsInChildren<Text>())
            if (text->String() == word) last = text;
        Tap(PixelOf(last->Object()));
    }
};

TEST_F(Overlays, ADialogPausesTheGameAndKeepsTheBackKeyFromIt) {
    int pauses = 0;
    // A pause adds one and a resume takes one away, so 1 means paused once and 0 means that each
    // pause was undone.
    GetWorld().OnPause.Connect(GetWorld().Root(), [&](bool isPaused) { pauses += isPaused ? 1 : -1; });
    Services().review->LaunchFlow([](const ServiceError&) {});
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(pauses, 1);

    PressKey(Key::Back);
    // The dialog uses up the key, so the game does not also act on it, for instance by closing a
    // popup of its own.
    EXPECT_FALSE(Input::WasKeyReleased(Key::Back));
    EXPECT_FALSE(FindShown("RatingCard"));
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_EQ(pauses, 0);
}

TEST_F(Overlays, TheRatingAndTheReminderSwitchAreKept) {
    Services().review->LaunchFlow([](const ServiceError&) {});
    TapOn("RatingCard/Star3");
    TapOn("RatingCard/Accept");
    EXPECT_THAT(Files::Read(options.dataDirectory / "rating.json"), HasSubstr("3"));

    ASSERT_TRUE(Services().notifications->HasPermission());
    Services().notifications->OpenSettings();
    TapOn("NotificationSettings/Accept");
    // Only a stored choice can outlive the restart, so this tells saving from merely remembering.
    RestartGame();
    EXPECT_FALSE(Services().notifications->HasPermission());
}

TEST_F(Overlays, TheBrowserFollowsLinksAndGoesBackAndForward) {
    int closings = 0;
    Services().webView->Show({.url = "page:support?pid=1", .onClosed = [&](const ServiceError&) { ++closings; }});
    TapWord("Privacy");
    EXPECT_EQ(Address(), "page:privacy");
    TapOn("BrowserWindow/Back");
    // The first Back returns from privacy to support. The second finds no earlier page and must
    // neither close the window nor lose the way forward.
    TapOn("BrowserWindow/Back");
    EXPECT_EQ(Address(), "page:support?pid=1");
    TapOn("BrowserWindow/Forward");
    EXPECT_EQ(Address(), "page:privacy");

    TapOn("BrowserWindow/Close");
    // Closing a window that is already closed must not report a second time. The steps after it
    // give a late callback the chance to show up.
    Services().webView->Close();
    Step(2);
    EXPECT_EQ(closings, 1);
}

TEST_F(Overlays, TheBrowserOpensNoFileAndSaysWhenAPageIsMissing) {
    ServiceError error;
    // A refused address is reported through onOpened and leaves no window, whereas the missing
    // page below opens one that shows the failure.
    Services().webView->Show({.url = "file:///etc/passwd", .onOpened = [&](const ServiceError& why) { error = why; }});
    Step();
    EXPECT_TRUE(error);
    EXPECT_FALSE(FindShown("BrowserWindow"));

    Services().webView->Show({.url = "page:nowhere"});
    EXPECT_TRUE(FindShown("BrowserWindow/Failure"));
}

using OverlaysPicture = Overlays;

TEST_F(OverlaysPicture, EveryTextFitsInEveryLanguage) {
    // Each name is both the object to look for and part of the picture's file name, so it must
    // match the window that its function opens.
    const std::pair<std::string, std::function<void()>> overlays[] = {
        {"ConsentForm", [] { Services().consent->ShowPrivacyOptionsForm({}); }},
        {"SandboxStore", [] { Services().store->Purchase("Package_Premium"); }},
        {"RatingCard", [] { Services().review->LaunchFlow({}); }},
        {"NotificationSettings", [] { Services().notifications->OpenSettings(); }},
        {"RewardedAd",
         [] { Services().ads->Load(AdFormat::Rewarded, "", [](const auto& ad, const auto&) { ad->Show({}); }); }},
        {"BrowserWindow",
         [] {
             Services().webView->Show({"page:privacy", "Support Page", {50, 150, 50, 30}});
         }},
    };
    for (const auto& [name, show] : overlays) {
        show();
        RunFor(2);
        // Counting down ends at the language with the value 0, so the picture is taken in it and
        // the next window opens in it. A language placed after DEU in the enum would not be
        // covered.
        for (int language = static_cast<int>(Translation::ISOCode::DEU); language >= 0; --language) {
            Translation::SetLocale(static_cast<Translation::ISOCode>(language));
            // Lets the texts take on the new language before they are measured.
            Step();
            for (const auto& text : FindShown(name)->GetComponentsInChildren<Text>())
                EXPECT_TRUE(text->Fits()) << text->String();
        }
        Screenshot("overlay-" + name);
        // Removed by hand, so that the next window does not open on top of this one.
        FindShown(name)->Destroy();
    }
}

} // namespace
} // namespace velmora
