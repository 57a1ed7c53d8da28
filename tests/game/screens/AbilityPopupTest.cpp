/*
 * Raises the ability level by taps on the popup's button and checks the level, the tokens and the
 * height of the bar that follow. The bar climbs in simulated time, so a test lets some pass before
 * it reads the height.
 */
#include "game/screens/ability/AbilityPopup.h"

#include "game/screens/ShoppingTest.h"
#include "game/tables/AbilityUpgradeTable.h"

namespace velmora {
namespace {

constexpr char LevelUp[] = "AbilityLevelUpButton";

class Abilities : public ShoppingTest {
protected:
    static int PriceOf(int level) { return AbilityUpgradeTable::Instance().GetDataByLevel(level).Price; }
    float ProgressHeight() { return RectTransform::Of(*FindShown("AbilityPopup/Progress")).Height(); }
};

TEST_F(Abilities, ALevelCostsItsPriceOnceAndFillsItsRung) {
    // The tokens cover both levels, so a double tap that bought twice would show up as level 3
    // below.
    Give(CurrencyType::FishToken, PriceOf(2) + PriceOf(3));
    Open<AbilityPopup>();
    EXPECT_EQ(ProgressHeight(), 0);

    DoubleTapOn(LevelUp);
    RunFor(1);
    EXPECT_EQ(Growth().AbilityLevel(), 2);
    EXPECT_FLOAT_EQ(ProgressHeight(), 460);

    // Closing in the middle of the climb must not leave the button dead.
    TapOn(LevelUp);
    PressKey(Key::Back);
    RunFor(1);
    Open<AbilityPopup>();
    EXPECT_FLOAT_EQ(ProgressHeight(), 620);
    EXPECT_EQ(Owned(CurrencyType::FishToken), 0);
    EXPECT_TRUE(TextAt("Tokens/Text").starts_with("<color="));
    // No tokens are left, so this tap must leave the level at 3.
    TapOn(LevelUp);
    EXPECT_EQ(Growth().AbilityLevel(), 3);

    // The popup stays open here, so its text has to follow the wallet without being reopened.
    Give(CurrencyType::FishToken, PriceOf(4));
    EXPECT_EQ(TextAt("Tokens/Text"), Format("{0}/{0}", PriceOf(4)));
    TapOn(LevelUp);
    EXPECT_EQ(Growth().AbilityLevel(), 4);
}

TEST_F(Abilities, TheTopOfTheLadderEndsTheSale) {
    Give(CurrencyType::FishToken, 100'000);
    Open<AbilityPopup>();
    // The loop ends only at the top level, so the tokens given above must cover the whole ladder.
    while (!Growth().IsAbilityMaxLevel()) {
        TapOn(LevelUp);
        RunFor(0.4);
    }
    EXPECT_FALSE(FindShown(LevelUp));
    EXPECT_FALSE(FindShown("AbilityPopup/Tokens"));
    EXPECT_TRUE(FindShown("AbilityPopup/Max"));
    EXPECT_FLOAT_EQ(ProgressHeight(), RectTransform::Of(*FindShown("Rungs")).Height());
}

TEST_F(Abilities, TextsFit) {
    ExpectTextsFitInEveryLanguage("AbilityPopup", [&] { Open<AbilityPopup>(); });
}

} // namespace
} // namespace velmora
