#pragma once

#include "engine/scene/Component.h"

namespace velmora {

class TutorialTool;

/// One lesson. It never changes the game's rules: it shows the way, and ends when the player has done the thing.
///
/// A lesson that was interrupted runs again from its beginning, and the player is free to do things early, so none may
/// wait for something that has already happened.
struct TutorialSequence {
    /// Its name in the save.
    std::string_view Key;
    Routine (*RunSequence)(TutorialTool& tool);
};

// In the hotel (HotelSequences.cpp).
extern const TutorialSequence TutoSequenceFirstRoomReception;
extern const TutorialSequence TutoSequenceFirstClean;
extern const TutorialSequence TutoSequenceUnlockSecondRoom;
extern const TutorialSequence TutoSequenceContinueReception;
extern const TutorialSequence TutoSequenceFirstArea;
extern const TutorialSequence TutoSequenceFirstToilet;
extern const TutorialSequence TutoSequenceFirstNewArea;

// In the menus (MenuSequences.cpp).
extern const TutorialSequence TutoSequenceShop;
extern const TutorialSequence TutoSequenceDailyMission;
extern const TutorialSequence TutoSequenceAbility;

} // namespace velmora
