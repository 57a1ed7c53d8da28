#pragma once

#include "game/widgets/PopupBase.h"

namespace velmora {

class CheckDataPopupElement;
struct UserDataSummary;

/// Lets the player choose between the device's save and the cloud's. Either choice reloads the stage.
class CheckDataPopup final : public PopupBase {
public:
    static constexpr PathAttribute::Of<CheckDataPopup> Path{PopupFolder};

    /// `cloudSave` is the save text of the cloud's copy.
    void Init(std::string cloudSave, const UserDataSummary& deviceDataSummary, const UserDataSummary& cloudDataSummary);

    void OnPressedBackKey() override {}

private:
    using Choice = void (CheckDataPopup::*)() const;

    void Confirm(const std::string& question, Choice choice);
    void RestoreCloudData() const;
    void KeepDeviceData() const;

    Ref<CheckDataPopupElement> deviceDataElement;
    Ref<CheckDataPopupElement> cloudDataElement;

    std::string _cloudSave;

    BOOST_DESCRIBE_CLASS(CheckDataPopup, (PopupBase), (), (), (deviceDataElement, cloudDataElement))
};

} // namespace velmora
