#pragma once

#include "engine/core/Ref.h"
#include "platform/ConsentService.h"

#include <filesystem>

namespace velmora {

/// Asks once and keeps the answer in a file. House ads use no data, so they are shown either way.
class ConsentForm : public ConsentService, public Referable {
public:
    explicit ConsentForm(std::filesystem::path file);

    void UpdateInformation(bool isUnderAgeOfConsent, Answer<ServiceError> answer) override;
    bool IsFormAvailable() const override { return true; }
    bool CanRequestAds() const override { return _hasConsented.has_value(); }
    std::string Status() const override;
    void ShowFormIfRequired(Answer<ServiceError> answer) override;
    void ShowPrivacyOptionsForm(Answer<ServiceError> answer) override;

    void KeepAnswer(bool hasConsented);

private:
    std::filesystem::path _file;
    std::optional<bool> _hasConsented;
};

} // namespace velmora
