/*
 * Checks how an icon path becomes a sprite name: the stage id fills its placeholder, and an
 * outline adds a suffix.
 */
#include "game/save/InterfaceExtends.h"

#include "engine/render/Sprite.h"
#include "game/save/UserData.h"
#include "game/tables/CurrencyTable.h"
#include "support/WorldTest.h"

namespace velmora {
namespace {

using InterfaceExtendsTest = WorldTest;
using InterfaceExtends::LoadIconSprite;

TEST_F(InterfaceExtendsTest, AnIconFollowsTheStageAndTheOutline) {
    const CurrencyTable::Data cash{.IconPath = "UIAtlas[icon_cash_{0}]"};
    UserData::Main().EnterStage("Stage_002");

    EXPECT_EQ(LoadIconSprite(cash)->name, "icon_cash_Stage_002");
    EXPECT_EQ(LoadIconSprite(cash, IconOutlineType::OutlineA)->name, "icon_cash_Stage_002_Outline1");
    // A stage that is named wins over the current one.
    EXPECT_EQ(LoadIconSprite(cash, IconOutlineType::OutlineB, "Stage_001")->name, "icon_cash_Stage_001_Outline2");
    // There is no second argument to fill this placeholder, so formatting throws.
    EXPECT_THROW(LoadIconSprite("UIAtlas[icon_cash_{1}]"), FormatError);
}

} // namespace
} // namespace velmora
