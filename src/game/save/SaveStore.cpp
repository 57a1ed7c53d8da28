#include "game/save/SaveStore.h"

#include <fmt/format.h>

namespace velmora {
namespace {

std::string FileName(SaveSlot slot) {
    return slot == SaveSlot::Save ? "UserData.json" : "UserData.json.bak";
}

} // namespace

bool SaveStore::Exists(SaveSlot slot) const {
    return _disk->Exists(FileName(slot));
}

std::optional<std::string> SaveStore::Read(SaveSlot slot) const {
    if (!Exists(slot)) return std::nullopt;
    return _disk->Read(FileName(slot));
}

void SaveStore::Write(SaveSlot slot, std::string_view text) {
    const bool mustLast = slot == SaveSlot::Backup;
    const std::string temporary = FileName(slot) + ".tmp";

    _disk->Write(temporary, text);
    if (mustLast) _disk->Flush(temporary);
    _disk->Rename(temporary, FileName(slot));
    if (mustLast) _disk->Flush(".");
}

void SaveStore::SetAside(SaveSlot slot) {
    if (!Exists(slot)) return;
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.unreadable-{}", FileName(slot), number);
        if (!_disk->Exists(name)) return _disk->Rename(FileName(slot), name);
    }
}

} // namespace velmora
