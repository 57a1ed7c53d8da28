#pragma once

#include "platform/Answer.h"

namespace velmora {

struct SavedGameMetadata {
    std::string slotName;
    double playedSeconds = 0;
    std::string description;
};

struct SignedInUser {
    std::string id;
    std::string name;
};

/// The player's account and its saves in the cloud.
class SavedGamesService {
public:
    virtual ~SavedGamesService() = default;

    virtual void SignIn(Answer<SignedInUser, ServiceError> answer) = 0;

    /// False until a sign-in has succeeded; the calls below need it.
    virtual bool IsAvailable() const = 0;

    /// A slot that was never written opens empty. Of conflicting versions, the one played longest is kept.
    virtual void Open(const std::string& slotName, Answer<SavedGameMetadata, ServiceError> answer) = 0;
    virtual void Read(const SavedGameMetadata& slot, Answer<std::string /*bytes*/, ServiceError> answer) = 0;
    virtual void Commit(const SavedGameMetadata& slot, const std::string& bytes, Answer<ServiceError> answer) = 0;
};

} // namespace velmora
