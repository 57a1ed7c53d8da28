#pragma once

/// The milestones of the first hotel that open the game's features. A prestige empties the hotel but closes none.
namespace velmora::Features {

bool HadPrestigeFirstStage();

/// The shop, the abilities and the wardrobe.
bool AreFirstFeaturesOpen();

/// The daily missions and the login rewards.
bool AreSecondFeaturesOpen();

} // namespace velmora::Features
