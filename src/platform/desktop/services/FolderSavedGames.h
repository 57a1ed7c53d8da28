#pragma once

#include "platform/SavedGamesService.h"

#include <filesystem>

namespace velmora {

/// Keeps each slot, with its metadata, in one file of a folder. Installations that share the folder share the saves.
class FolderSavedGames : public SavedGamesService {
public:
    explicit FolderSavedGames(std::filesystem::path folder) : _folder(std::move(folder)) {}

    /// Succeeds when the folder exists or can be made.
    void SignIn(Answer<SignedInUser, ServiceError> answer) override;
    bool IsAvailable() const override { return _isSignedIn; }
    void Open(const std::string& slotName, Answer<SavedGameMetadata, ServiceError> answer) override;
    void Read(const SavedGameMetadata& slot, Answer<std::string, ServiceError> answer) override;
    void Commit(const SavedGameMetadata& slot, const std::string& bytes, Answer<ServiceError> answer) override;

private:
    std::filesystem::path FileOf(const std::string& slotName) const;

    std::filesystem::path _folder;
    bool _isSignedIn = false;
};

} // namespace velmora
