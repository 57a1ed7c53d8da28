/*
 * Boots the game for tests that spend currency, and gives them access to the purse, the popups and
 * the texts on screen. A test usually fills the purse, opens a popup, scrolls to an item, taps it
 * and finally checks that nothing is held back.
 */
#pragma once

#include "engine/canvas/RectTransform.h"
#include "engine/canvas/ScrollView.h"
#include "engine/canvas/Text.h"
#include "game/foundation/Translation.h"
#include "game/progression/FreezeContainer.h"
#include "game/save/UserData.h"
#include "game/widgets/PopupManager.h"
#include "support/game/GameTest.h"

namespace velmora {

/// The booted game, for the screens on which the player spends.
class ShoppingTest : public GameTest {
protected:
    // The check is an EXPECT because a fatal ASSERT returns from its function, which a constructor
    // does not allow.
    ShoppingTest() {
        BootGame();
        EXPECT_TRUE(RunUntil([&] { return !FindShown("LoadingPanel"); }));
    }

    static UserGrowthData& Growth() { return UserData::GetFromMain<UserGrowthData>(); }
    static std::int64_t Owned(CurrencyType type) { return UserData::GetCurrencyProvider(type).GetAmount(); }
    static void Give(CurrencyType type, std::int64_t amount) { UserData::GetCurrencyProvider(type).Earn(amount); }

    template <class Popup>
    Popup& Open() {
        Popup& popup = PopupManager::Open<Popup>();
        RunFor(0.5);
        return popup;
    }

    std::string TextAt(std::string_view path) { return FindShown(path)->GetComponent<Text>()->String(); }

    /// Brings the object to the middle of the list that it is in.
    void ScrollTo(std::string_view path) {
        const Ref<SceneObject> target = FindShown(path);
        const Ref<ScrollView> list = target->GetComponentInParent<ScrollView>();
        const Rect content = list->Content().WorldRect();
        // The share is measured in world units and then scaled to the list's own, so canvas
        // scaling cancels out. For content 2000 high, a target 600 below the top gives 0.3; in a
        // list 800 high the offset is 600 - 400 = 200.
        const float share = (content.max.y - RectTransform::Of(*target).WorldRect().Center().y) / content.Height();
        list->SetOffset(share * list->Content().Height() - RectTransform::Of(*list).Height() / 2);
    }

    void ExpectNothingHeldBack() {
        RunFor(4);
        for (const char* id : {"Cash", "Gem", "FishToken", "AdTicket"}) {
            // The keys belong to the default stage, so amounts held back under another stage are
            // not seen here.
            const std::string key = FreezeContainer::GetKey(ItemType::Currency, id, Consts::DefaultStageId);
            EXPECT_EQ(FreezeContainer::GetFrozenAmount(key), 0) << id;
        }
    }

    /// `show` opens the screen at that path, and may be called any number of times.
    void ExpectTextsFitInEveryLanguage(std::string_view path, const std::function<void()>& show) {
        // Relies on the codes running from 0 to DEU without gaps; one placed after DEU would not
        // be checked.
        for (int language = 0; language <= static_cast<int>(Translation::ISOCode::DEU); ++language) {
            Translation::SetLocale(static_cast<Translation::ISOCode>(language));
            show();
            for (const auto& text : FindShown(path)->GetComponentsInChildren<Text>())
                EXPECT_TRUE(text->Fits()) << text->String();
            // Closes the screen so that the next round builds it anew in the next language.
            PressKey(Key::Back);
            RunFor(0.5);
        }
    }
};

} // namespace velmora
