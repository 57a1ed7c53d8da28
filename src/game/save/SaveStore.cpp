#include "game/save/SaveStore.h"

#include <fmt/format.h>

namespace velmora {
namespace {

std::string FileName(SaveSlot slot) {
    return slot == SaveSlot::Save ? "UserData.json" : "UserData.json.bak";
}

void WriteFile(SaveDisk& disk, SaveSlot slot, std::string_view text) {
    const bool mustLast = slot == SaveSlot::Backup;
    const std::string temporary = FileName(slot) + ".tmp";

    disk.Write(temporary, text);
    if (mustLast) disk.Flush(temporary);
    disk.Rename(temporary, FileName(slot));
    if (mustLast) disk.Flush(".");
}

} // namespace

SaveStore::SaveStore(std::unique_ptr<SaveDisk> disk, SaveWrites writes)
    : _disk(std::move(disk)), _writer(std::make_unique<SaveWriter>(
                                  [&disk = *_disk](const SaveSnapshot& snapshot) {
                                      WriteFile(disk, SaveSlot::Save, snapshot.text);
                                      if (snapshot.isBackupDue) WriteFile(disk, SaveSlot::Backup, snapshot.text);
                                  },
                                  writes)) {}

bool SaveStore::Exists(SaveSlot slot) const {
    Finish();
    return _disk->Exists(FileName(slot));
}

std::optional<std::string> SaveStore::Read(SaveSlot slot) const {
    if (!Exists(slot)) return std::nullopt;
    return _disk->Read(FileName(slot));
}

void SaveStore::Write(SaveSlot slot, std::string_view text) {
    Finish();
    WriteFile(*_disk, slot, text);
}

void SaveStore::WriteLater(SaveSnapshot snapshot) {
    _writer->Submit(std::move(snapshot));
}

void SaveStore::Finish() const {
    _writer->Finish();
}

std::vector<SaveOutcome> SaveStore::TakeOutcomes() {
    return _writer->TakeOutcomes();
}

void SaveStore::SetAside(SaveSlot slot) {
    if (!Exists(slot)) return;
    for (int number = 1;; ++number) {
        const std::string name = fmt::format("{}.unreadable-{}", FileName(slot), number);
        if (!_disk->Exists(name)) return _disk->Rename(FileName(slot), name);
    }
}

} // namespace velmora
