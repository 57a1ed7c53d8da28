#pragma once

#include "game/stage/MainCamera.h"
#include "game/widgets/FullScreenPopup.h"

namespace velmora {

class GuestRoom;
class RoomDesignCardButton;
class TranslationText;
struct RoomInfoRow;

/// Lets the player try the designs of a guest room's new level on the room itself. Only a choice closes it.
class RoomLevelUpPopup final : public FullScreenPopup {
public:
    static constexpr PathAttribute::Of<RoomLevelUpPopup> Path{PopupFolder};

    void Init(int level, GuestRoom& room);

    void OnPressedBackKey() override {}

private:
    void OnWake() override;
    void OnDisable() override;

    RoomDesignCardButton& CardOf(GuestRoomDesignType design) const;
    const RoomInfoRow& RowOf(GuestRoomDesignType design) const;
    void BindCard(GuestRoomDesignType design);
    Routine FirstPreviewRoutine();
    void OnClickRoomCard(GuestRoomDesignType design);
    void SelectRoomDesign(GuestRoomDesignType design);
    bool CompletesFirstArea() const;

    /// In the order NormalA, NormalB, Special.
    std::vector<Ref<RoomDesignCardButton>> roomButtons;
    Ref<TranslationText> chargeIncreasedText;

    int _targetLevel = 0;
    Ref<GuestRoom> _targetRoom;
    FocusInfo _focusInfo;

    BOOST_DESCRIBE_CLASS(RoomLevelUpPopup, (FullScreenPopup), (), (), (roomButtons, chargeIncreasedText))
};

} // namespace velmora
