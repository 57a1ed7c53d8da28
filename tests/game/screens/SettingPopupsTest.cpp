/*
 * Plays the settings screen by taps in a booted game: the mailbox and its mails, the language
 * list, and the switches for effects and vibration. The fixture boots to the hotel and clears the
 * popups before a test body runs, so the taps start from the main screen. Mails are reached either
 * through the mailbox, by opening the settings and then the first mail, or by opening the mail
 * popup directly with made-up data. Claims and choices are compared with the saved data and, where
 * they must last, looked at again after a restart. The support address is checked as plain text.
 */
#include "engine/audio/AudioMixer.h"
#include "engine/canvas/Text.h"
#include "game/effects/AudioManager.h"
#include "game/foundation/CommonUtils.h"
#include "game/foundation/ServerTime.h"
#include "game/foundation/Translation.h"
#include "game/screens/ScreenTest.h"
#include "game/screens/mail/Mail.h"
#include "game/screens/mail/MailBoxPopup.h"
#include "game/screens/mail/MailViewPopup.h"
#include "game/screens/rewards/RewardsPopup.h"
#include "game/screens/settings/LanguagePopup.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/screens/settings/SupportPage.h"
#include "game/services/FakeHttp.h"
#include "game/services/MailManager.h"
#include "game/services/Packets.h"

namespace velmora {
namespace {

using enum CurrencyType;

class SettingPopups : public ScreenTest {
protected:
    // No pads are paid before the boot, unlike in tests that call StartAfterPad. The popups go
    // last, as one left open would cover the button that OpenSettings taps.
    SettingPopups() {
        BootToHotel();
        DismissPopups();
    }

    void OpenSettings() {
        TapOn("SettingButton");
        ASSERT_TRUE(RunUntil([&] { return IsOpen<SettingPopup>(); }));
    }

    /// Opens the first mail of the mailbox from the settings; throws when there is none.
    void OpenFirstMail() {
        OpenSettings();
        TapOn("SettingPopup/Mail");
        TapOn("MailBoxPopup/Open");
        ASSERT_TRUE(RunUntil([&] { return IsOpen<MailViewPopup>(); }));
    }

    /// `beforeClaim` runs once the mail is open.
    void ClaimFirstMail(const std::function<void()>& beforeClaim = {}) {
        OpenFirstMail();
        // The hook sits between opening and claiming, so a test can break the disk or the network
        // for the claim while the mail itself still opens normally.
        if (beforeClaim) beforeClaim();
        TapOn("MailViewPopup/Remove");
        // Gives the claim time to go through. The rewards popup is not waited for or closed here,
        // so callers should restart or read balances next, not tap on.
        RunFor(1);
    }

    void Reboot() {
        // StartGame and the boot are separate steps, which lets a test change files on disk
        // between them. This helper is for the cases that need nothing in between.
        StartGame();
        BootToHotel();
        DismissPopups();
    }

    std::string TextAt(std::string_view path) { return FindShown(path)->GetComponent<Text>()->String(); }

    static MailData MailWith(std::string rewards) {
        // An expiry of -1 does not count as a time gone by: the test of bad attachments opens such
        // a mail and still finds it on screen half a second later.
        return {.MailId = "7",
                .Title = "WelcomeMailTitle",
                .Message = "WelcomeMailMessage",
                .Rewards = std::move(rewards),
                .ExpirationTimeMs = -1};
    }
};

TEST_F(SettingPopups, TheWelcomeMailIsClaimedOnceAndLeavesAnEmptyMailbox) {
    OpenSettings();
    TapOn("SettingPopup/Mail");
    ASSERT_TRUE(RunUntil([&] { return static_cast<bool>(FindShown("MailBoxPopup/Open")); }));
    TapOn("MailBoxPopup/Open");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<MailViewPopup>(); }));
    // The same button serves both kinds of mail: it reads Claim when there are attachments and
    // Remove when there are none.
    EXPECT_EQ(TextAt("MailViewPopup/Remove/Text"), Translation::GetText("Claim"));
    EXPECT_FALSE(FindShown("MailViewPopup/TimeLeft"));

    // Read after the start's popups were answered, since those may pay out too, and before the
    // tap, so the differences below come from the claim alone.
    const std::int64_t gems = Owned(Gem);
    const std::int64_t tickets = Owned(AdTicket);
    // The second tap must not claim again: the gems have to rise by 20, not by 40.
    DoubleTapOn("MailViewPopup/Remove");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<RewardsPopup>(); }));
    // The balances are already full while the rewards popup is open, so they do not wait for the
    // icons.
    EXPECT_EQ(Owned(Gem), gems + 20);
    EXPECT_EQ(Owned(AdTicket), tickets + 2);
    // Each round takes about 3 seconds and closes or advances the popup by a tap away from its
    // middle. The limit of 20 turns a popup that never closes into a failure below instead of an
    // endless loop.
    for (int taps = 0; taps < 20 && IsOpen<RewardsPopup>(); ++taps) {
        RunFor(2.5);
        Tap({20, 100});
        RunFor(0.5);
    }
    ASSERT_FALSE(IsOpen<RewardsPopup>());
    EXPECT_FALSE(IsOpen<MailViewPopup>());
    ExpectSettled();
    EXPECT_TRUE(FindShown("MailBoxPopup/Empty"));
    EXPECT_FALSE(FindShown("MailBoxPopup/Open"));
}

TEST_F(SettingPopups, AGiftThatNoSaveHeldIsStillInTheMailboxAtTheNextStart) {
    const std::int64_t gems = Owned(Gem);
    // No write succeeds before the game ends, so whatever the claim did reached the mailbox alone.
    const std::filesystem::path obstacle = options.dataDirectory / "UserData.json.tmp";
    // A directory with the temporary file's name keeps that file from being written. It appears
    // only once the mail is open, so earlier saves are unaffected.
    ClaimFirstMail([&] { std::filesystem::create_directory(obstacle); });
    // The obstacle stays until the old game is gone, or a late save could still store the claim.
    // The errors of the failed writes are expected and taken before the next boot.
    StartGame();
    TakeErrors();
    std::filesystem::remove(obstacle);
    BootToHotel();
    DismissPopups();
    EXPECT_EQ(Owned(Gem), gems);

    // This needs the mail to be back, as OpenFirstMail throws on an empty mailbox. The total of 20
    // then shows that the lost claim paid nothing lasting.
    ClaimFirstMail();
    EXPECT_EQ(Owned(Gem), gems + 20);
}

TEST_F(SettingPopups, AGiftThatTheSaveHoldsIsNotGivenAgainByAMailboxThatKeptItsMail) {
    // How the mailbox may fail to drop the mail, as when the game ends right after the save: it is never reached, or
    // it refuses without a list.
    const std::vector<HttpReply> failedRemovals{{HttpResult::ConnectionError},
                                                {HttpResult::Success, R"({"IsSuccess": false})"}};
    for (const HttpReply& reply : failedRemovals) {
        SCOPED_TRACE(reply.body);
        // Read anew in each round, because the gift of the first round stays in the save: from 0
        // gems, the rounds would end at 20 and 40.
        const std::int64_t gems = Owned(Gem);
        ClaimFirstMail([&] { FakeHttp::Install(reply); });
        Reboot();
        EXPECT_EQ(Owned(Gem), gems + 20);

        OpenSettings();
        TapOn("SettingPopup/Mail");
        RunFor(1);
        EXPECT_TRUE(FindShown("MailBoxPopup/Empty"));
        // The mailbox has dropped the mail, so the save forgets the claim, and a later load finds no mail either.
        EXPECT_FALSE(UserData::GetFromMain<UserProfileData>().IsMailClaimed("1"));
        // Waits out the reload limit, so that the load below is not held back by it.
        RunFor(MailManager::ReloadLimitIntervalSec);
        MailManager::Instance().TryLoadMails();
        RunFor(1);
        EXPECT_TRUE(MailManager::Instance().Mails().empty());
        EXPECT_EQ(Owned(Gem), gems + 20);

        // The next round starts from a new player's mailbox.
        std::filesystem::remove_all(options.dataDirectory / "mail");
        // Only the mail directory was emptied, so the gems carry over. The welcome mail can be
        // claimed again because the save has forgotten its claim.
        Reboot();
    }
}

TEST_F(SettingPopups, AMailWithBadAttachmentsShowsWithoutThemAndCanBeRemoved) {
    // The attachments of a mail, as the back end sends them, and those that the mail shows.
    const std::vector<std::pair<std::string, std::size_t>> cases = {
        {R"([{"ItemType":0,"ItemId":"Gem","ItemAmount":5}])", 1},
        {R"([{"ItemType":0,"ItemId":"Gem",)", 0},
        {"not a list", 0},
        {R"({"ItemType":0})", 0},
        {R"([{"ItemType":0,"ItemId":"Diamond","ItemAmount":5},{"ItemType":0,"ItemId":"Gem","ItemAmount":5}])", 1},
        {R"([{"ItemType":1,"ItemId":"Skin_Nowhere","ItemAmount":1}])", 0},
    };
    // Text that cannot be parsed as a list gives nothing, even if its first entry is whole. In a
    // readable list only the unknown entry drops out: Diamond beside Gem leaves 1.
    for (const auto& [rewards, shown] : cases) EXPECT_EQ(Mail::Attachments(MailWith(rewards)).size(), shown) << rewards;

    PopupManager::Open<MailViewPopup>().Init(MailWith(R"([{"ItemType":0,"ItemId":"Gem",)"));
    RunFor(0.5);
    EXPECT_EQ(TextAt("MailViewPopup/Remove/Text"), Translation::GetText("Remove"));
    EXPECT_FALSE(FindShown("MailViewPopup/RewardRow"));
}

TEST_F(SettingPopups, AMailThatExpiresWhileOpenClosesWithANotice) {
    MailData mail = MailWith(R"([{"ItemType":0,"ItemId":"Gem","ItemAmount":5}])");
    // The mail has 3 seconds to live: after 1 second it must still be open, and after 4 it must be
    // gone.
    mail.ExpirationTimeMs = TimeUtil::DateTimeToJSMilliSeconds(ServerTime::Now()) + 3'000;
    PopupManager::Open<MailViewPopup>().Init(mail);
    RunFor(1);
    EXPECT_TRUE(FindShown("MailViewPopup/TimeLeft"));
    EXPECT_TRUE(IsOpen<MailViewPopup>());

    RunFor(3);
    EXPECT_FALSE(IsOpen<MailViewPopup>());
    EXPECT_TRUE(IsTextShown("MailExpired"));
    // Taken after the expiry, so the last check shows that answering the notice does not hand out
    // the attachments.
    const std::int64_t gems = Owned(Gem);
    TapOn("MessagePopup/Ok");
    RunFor(1);
    EXPECT_FALSE(PopupManager::IsAnyOpenPopup());
    EXPECT_EQ(Owned(Gem), gems);
}

TEST_F(SettingPopups, TheLanguageChangesAtOnceOnEveryScreenAndIsKept) {
    OpenSettings();
    TapOn("SettingPopup/Language/Button");
    ASSERT_TRUE(RunUntil([&] { return IsOpen<LanguagePopup>(); }));
    TapOn("LanguagePopup/DEU");
    RunFor(0.5);

    EXPECT_EQ(Translation::Locale(), Translation::ISOCode::DEU);
    EXPECT_EQ(UserData::GetFromMain<UserSettingData>().Language(), Translation::ISOCode::DEU);
    EXPECT_EQ(TextAt("SettingPopup/Language/Button/Text"),
              Translation::GetLocalLanguageTextByISOCode(Translation::ISOCode::DEU));
    // Both popups and the screen below them speak German now.
    EXPECT_TRUE(IsTextShown("SettingsTitle"));
    EXPECT_TRUE(IsTextShown("SettingsLanguage"));

    RestartGame();
    EXPECT_EQ(Translation::Locale(), Translation::ISOCode::DEU);
}

TEST_F(SettingPopups, TheSwitchesAreKeptAndTakeEffectAtOnce) {
    // Asks for the manager at every call instead of keeping a reference, since it is used again
    // after the restart.
    const auto gain = [](AudioType type) { return AudioManager::Instance()->MixerOf(type).Gain(); };
    OpenSettings();
    TapOn("SettingPopup/Effects/Toggle");
    RunFor(0.5);
    EXPECT_FALSE(UserData::GetFromMain<UserSettingData>().IsSfxOn());
    // The one switch mutes both effect mixers and must leave the music audible.
    EXPECT_EQ(gain(AudioType::SfxDefault), 0);
    EXPECT_EQ(gain(AudioType::SfxUI), 0);
    EXPECT_GT(gain(AudioType::Bgm), 0);

    TapOn("SettingPopup/Vibration/Toggle");
    RunFor(0.5);
    EXPECT_FALSE(UserData::GetFromMain<UserSettingData>().IsHapticOn());
    // Counted while vibration is off, so the one extra vibration comes from switching it back on.
    const int vibrations = TheDevice().vibrationCount;
    TapOn("SettingPopup/Vibration/Toggle");
    RunFor(0.5);
    EXPECT_TRUE(UserData::GetFromMain<UserSettingData>().IsHapticOn());
    EXPECT_EQ(TheDevice().vibrationCount, vibrations + 1);

    RestartGame();
    EXPECT_FALSE(UserData::GetFromMain<UserSettingData>().IsSfxOn());
    // No tap came before this, so the silence must have been restored from the save.
    EXPECT_EQ(gain(AudioType::SfxUI), 0);
}

TEST_F(SettingPopups, TheSupportAddressEncodesItsValues) {
    const std::string address = SupportPage::Address("1.2 (34)", "a&b=c/d", "doc#1");
    // Unencoded, the & and = in the second value would split it into further parameters. The value
    // after os= is left out of the comparison, and an empty last argument drops the data parameter
    // altogether.
    EXPECT_NE(address.find("?app_version=1.2%20%2834%29&pid=a%26b%3Dc%2Fd&os="), std::string::npos) << address;
    EXPECT_TRUE(address.ends_with("&data=doc%231")) << address;
    EXPECT_EQ(SupportPage::Address("1", "p", "").find("&data="), std::string::npos);
}

} // namespace
} // namespace velmora
