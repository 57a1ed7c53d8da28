#pragma once

#include "game/hotel/units/GuestUnit.h"

namespace velmora {

class CostumeChanger;

/// The guest who claims a room of its own, showers the floor with tips, sleeps and leaves.
class VipUnit final : public GuestUnit {
public:
    static constexpr int TipAmountPerBill = 10;
    static constexpr float TipBurstInterval = 0.45F;

    CostumeChanger& GetCostumeChanger() const { return *costumeChanger; }
    const SOTag& RoomId() const { return roomId; }

    /// Takes the VIP room, whoever is in it and however dirty it is.
    void CheckIn();

    void AssignToRoom(GuestRoom& targetGuestRoom) override;
    void ChooseNextFacility() override;

private:
    void OnEnable() override;

    Routine ScatterTipsRoutine();

    Ref<CostumeChanger> costumeChanger;
    /// Only the VIP pad's model names it, because every hotel shares the visitor's template.
    SOTag roomId;

    bool _isSleeping = false;

    BOOST_DESCRIBE_CLASS(VipUnit, (GuestUnit), (), (), (costumeChanger, roomId))
};

} // namespace velmora
