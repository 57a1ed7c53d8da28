/*
 * Shoots the settings with the popups and pages reached from them, the mailbox before and after
 * its first mail is removed, and the choice between two saves. The mail is shown from a copy,
 * which lets the section delete the original in between.
 */
#include "game/foundation/CommonUtils.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "game/save/UserDataSummary.h"
#include "game/screens/mail/MailBoxPopup.h"
#include "game/screens/mail/MailViewPopup.h"
#include "game/screens/settings/CheckDataPopup.h"
#include "game/screens/settings/LanguagePopup.h"
#include "game/screens/settings/SettingPopup.h"
#include "game/screens/settings/TermsAndPrivacyPopup.h"
#include "game/services/MailManager.h"
#include "game/services/WebViewManager.h"
#include "playtest/gallery/Gallery.h"

namespace velmora {

VELMORA_GALLERY(Settings) {
    gallery.ShootPopup<SettingPopup>();
    gallery.ShootPopup<LanguagePopup>();
    gallery.ShootPopup<TermsAndPrivacyPopup>();
    gallery.ShootPopup<MailBoxPopup>();

    // A copy, so the new expiry date stays out of the mailbox and the id is still there for the
    // removal. `at` throws if there is no mail.
    MailData mail = MailManager::Instance().Mails().at(0);
    mail.ExpirationTimeMs = TimeUtil::DateTimeToJSMilliSeconds(ServerTime::Now().AddDays(3));
    gallery.ShootPopup<MailViewPopup>([&](MailViewPopup& popup) { popup.Init(mail); });

    MailManager::Instance().RemoveMail(mail.MailId, [](bool, const auto&) {});
    gallery.ShootPopup<MailBoxPopup>({}, "-empty");

    // A copy in the cloud from another phone, played a little longer two days ago.
    UserDataSummary device = UserData::GetUserDataSummary();
    UserDataSummary cloud = device;
    // Further on in level, ability and gems yet saved two days earlier, so neither side is ahead
    // in everything.
    cloud.HighestStageLevel += 3;
    cloud.AbilityLevel += 2;
    cloud.GemAmount += 120;
    cloud.LastSavedTime = ServerTime::Now().AddDays(-2).Ticks();
    gallery.ShootPopup<CheckDataPopup>([&](CheckDataPopup& popup) { popup.Init({}, device, cloud); });

    // The support page, as the settings open it, in the web view over its panel.
    WebViewManager::Instance().ShowUrl("page:support", "Support Page");
    // The page is opened by the manager and not by `ShootPopup`, so it is shot and closed by hand.
    gallery.Shoot("WebViewPanelPopup");
    Gallery::ClosePopups();
}

} // namespace velmora
