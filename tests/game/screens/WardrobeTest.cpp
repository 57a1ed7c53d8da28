/*
 * Plays through the wardrobe popup: selecting, wearing and taking off skins and costumes, the way
 * to the shop, collections, and the reveal of a received item. Items are mostly granted directly
 * through Growth() or RewardSystem, some of them while a popup is open, and the tests then read
 * which objects are shown. Actions() sums up the buttons at the bottom as one string, so a single
 * comparison catches both a missing and a surplus button.
 */
#include "game/progression/RewardSystem.h"
#include "game/screens/ShoppingTest.h"
#include "game/screens/wardrobe/CostumeSkinPopup.h"

namespace velmora {
namespace {

class Wardrobe : public ShoppingTest {
protected:
    void Select(const std::string& id) {
        // Scrolls first, since a cell outside the visible part of the list could not be tapped.
        ScrollTo("CostumeSkinPopup/" + id);
        TapOn("CostumeSkinPopup/" + id);
    }

    /// What the bottom of the wardrobe shows.
    std::string Actions() {
        // Names of the active children in their order, joined by spaces, such as "Equipped
        // Unequip"; hidden ones are left out.
        std::string shown;
        for (const SceneObject& action : FindShown("CostumeSkinPopup/Actions")->Children())
            if (action.IsActive()) shown += (shown.empty() ? "" : " ") + action.Name();
        return shown;
    }
};

TEST_F(Wardrobe, ASkinIsNewUntilTappedAndCanBeWornAndTakenOff) {
    Growth().AcquireSkin("Cat_Black");
    Open<CostumeSkinPopup>();
    EXPECT_EQ(Actions(), "Equipped");
    EXPECT_TRUE(FindShown("Cat_Black/Dot"));

    Select("Cat_Black");
    EXPECT_FALSE(FindShown("Cat_Black/Dot"));
    DoubleTapOn("Actions/Equip");
    EXPECT_EQ(Growth().EquippingSkinId(), "Cat_Black");
    EXPECT_EQ(Actions(), "Equipped Unequip");

    // Selected but not worn, so after reopening the selection has to be back on the black cat.
    Select("Cat_Ginger");
    PressKey(Key::Back);
    RunFor(0.5);
    Open<CostumeSkinPopup>();
    EXPECT_TRUE(FindShown("Cat_Black/Selected"));
    TapOn("Actions/Unequip");
    // Without a chosen skin the white cat is worn; a costume, by contrast, goes back to "None".
    EXPECT_EQ(Growth().EquippingSkinId(), "Cat_White");
    EXPECT_TRUE(FindShown("Cat_White/Selected"));
}

TEST_F(Wardrobe, AnItemThatIsNotOwnedSaysWhereItComesFrom) {
    Open<CostumeSkinPopup>();
    Select("Cat_Calico");
    EXPECT_EQ(Actions(), "ObtainInfo");
    EXPECT_EQ(TextAt("ObtainInfo/Text"), "Login reward: Day 8");
    TapOn("CostumeTab");
    EXPECT_EQ(Actions(), "Buy");
    // The VIP's outfit is not for sale, so it has no cell, even once owned.
    Growth().AcquireCostume("Guest_Vip");
    EXPECT_TRUE(FindShown("CostumeSkinPopup/Costume_Frog"));
    EXPECT_FALSE(FindShown("CostumeSkinPopup/Guest_Vip"));

    Select("Costume_Frog");
    TapOn("Actions/Buy");
    ASSERT_TRUE(FindShown("ShopPopup"));
    // Granted while the wardrobe is open, which has to change its button and lock without being
    // opened again.
    Growth().AcquireCostume("Costume_Frog");
    EXPECT_EQ(Actions(), "Equip");
    EXPECT_FALSE(FindShown("Costume_Frog/Lock"));
}

TEST_F(Wardrobe, TheLastPieceCompletesACollection) {
    // Three of the four pieces; the fourth follows while the popup is open, so the marks must
    // appear by themselves.
    for (const char* id : {"Costume_Yukata", "Costume_Happi", "Costume_Bathrobe"}) Growth().AcquireCostume(id);
    Open<CostumeSkinPopup>();
    TapOn("CostumeTab");
    Select("Costume_Yukata");
    TapOn("Actions/Equip");
    EXPECT_FALSE(FindShown("Costume_Happi/InSet"));

    Growth().AcquireCostume("Costume_Ninja");
    EXPECT_TRUE(FindShown("Costume_Happi/InSet"));
    EXPECT_EQ(FindShown("Selected/Effects")->GetComponentsInChildren<Text>().size(), 3U);
    TapOn("Actions/Unequip");
    EXPECT_EQ(Growth().EquippingCostumeId(), "None");
}

TEST_F(Wardrobe, TheRevealCannotBeTappedAwayButTheBackKeyHurriesIt) {
    const auto isOver = [&] { return static_cast<bool>(FindShown("GachaResultPopup/TapToContinue")); };
    RewardSystem::Receive(Reward{ItemType::Costume, "Costume_Bee", 1});
    RunFor(0.3);
    PressKey(Key::Back);
    EXPECT_TRUE(RunUntil(isOver, 0.8));
    EXPECT_EQ(TextAt("GachaResultPopup/ItemName"), Translation::GetText("Costume_Bee"));
    PressKey(Key::Back);
    RunFor(0.5);

    // The same popup again, from the pool.
    RewardSystem::Receive(Reward{ItemType::Skin, "Cat_Blue", 1});
    RunFor(0.8);
    // The first reveal ended with the thumbnail shown, so a popup reused from the pool has to hide
    // it again.
    EXPECT_FALSE(FindShown("GachaResultPopup/Thumbnail"));
    // This tap comes during the reveal and must not close the popup; the same tap after the end
    // does.
    Tap({360, 640});
    EXPECT_TRUE(RunUntil(isOver));
    EXPECT_TRUE(FindShown("GachaResultPopup/Thumbnail"));
    Tap({360, 640});
    RunFor(0.5);
    EXPECT_FALSE(FindShown("GachaResultPopup"));
}

TEST_F(Wardrobe, TextsFit) {
    for (const char* id : {"Costume_Ninja", "Costume_Bee", "Costume_Elf"}) Growth().AcquireCostume(id);
    Growth().EquipCostume("Costume_Ninja");
    ExpectTextsFitInEveryLanguage("CostumeSkinPopup", [&] {
        Open<CostumeSkinPopup>();
        TapOn("CostumeTab");
        Select("Costume_Doughnut");
    });
}

} // namespace
} // namespace velmora
