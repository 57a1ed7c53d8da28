/*
 * Stores saved games as JSON files, one for each slot name, and does the file work within the call
 * while the answer is queued. Failures reach the caller as the error in the answer. Open reads
 * only the metadata, Read only the data, and Commit writes both together.
 */
#include "platform/desktop/services/FolderSavedGames.h"

#include "engine/core/Base64.h"
#include "platform/desktop/services/Answers.h"
#include "platform/desktop/services/LocalFiles.h"

#include <nlohmann/json.hpp>

namespace velmora {

void FolderSavedGames::SignIn(Answer<SignedInUser, ServiceError> answer) {
    const ServiceError error = ErrorOf([&] { std::filesystem::create_directories(_folder); });
    // Follows the latest attempt, so a failed sign-in after a good one makes the service
    // unavailable again.
    _isSignedIn = !error;
    Answers::Post(std::move(answer), SignedInUser{"local", _folder.string()}, error);
}

void FolderSavedGames::Open(const std::string& slotName, Answer<SavedGameMetadata, ServiceError> answer) {
    SavedGameMetadata slot{slotName};
    const ServiceError error = ErrorOf([&] {
        // A slot without a file is a new one: it is answered with its name alone and no error.
        if (!std::filesystem::exists(FileOf(slotName))) return;
        const auto stored = LocalFiles::ReadJson(FileOf(slotName));
        slot.playedSeconds = stored.at("playedSeconds");
        slot.description = stored.at("description");
    });
    Answers::Post(std::move(answer), slot, error);
}

void FolderSavedGames::Read(const SavedGameMetadata& slot, Answer<std::string, ServiceError> answer) {
    std::string bytes;
    const ServiceError error = ErrorOf([&] {
        // As in Open, a missing file is no error; the caller gets empty bytes.
        if (std::filesystem::exists(FileOf(slot.slotName)))
            bytes = Base64::Decode(LocalFiles::ReadJson(FileOf(slot.slotName)).at("data").get<std::string>());
    });
    Answers::Post(std::move(answer), bytes, error);
}

void FolderSavedGames::Commit(const SavedGameMetadata& slot, const std::string& bytes, Answer<ServiceError> answer) {
    // The bytes are encoded because a JSON string has to be valid UTF-8, which saved data need not
    // be. This makes them a third larger: 3000 bytes take 4000 characters.
    const nlohmann::json stored{
        {"playedSeconds", slot.playedSeconds}, {"description", slot.description}, {"data", Base64::Encode(bytes)}};
    Answers::Post(std::move(answer), ErrorOf([&] { LocalFiles::WriteJson(FileOf(slot.slotName), stored); }));
}

// Open, Read and Commit all find a slot through this name, so changing how it is made would lose
// sight of the existing saves.
std::filesystem::path FolderSavedGames::FileOf(const std::string& slotName) const {
    return _folder / LocalFiles::NameFor(slotName, ".json");
}

} // namespace velmora
