#pragma once

#include "platform/Answer.h"

namespace velmora {

/// Asks for the player's consent to advertising, and keeps the answer.
class ConsentService {
public:
    virtual ~ConsentService() = default;

    virtual void UpdateInformation(bool isUnderAgeOfConsent, Answer<ServiceError> answer) = 0;
    virtual bool IsFormAvailable() const = 0;
    virtual bool CanRequestAds() const = 0;

    /// For the log.
    virtual std::string Status() const = 0;

    /// Answers when the form is dismissed, or without showing one when none is required.
    virtual void ShowFormIfRequired(Answer<ServiceError> answer) = 0;

    /// Lets the player change an earlier answer.
    virtual void ShowPrivacyOptionsForm(Answer<ServiceError> answer) = 0;
};

} // namespace velmora
