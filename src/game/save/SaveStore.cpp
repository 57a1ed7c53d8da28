/*
 * Maps the two slots to files and replaces each through a temporary file, so that a failed write
 * leaves the old text under its name. Snapshots go through the writer, which may work on a thread
 * of its own; the other calls wait for it and then use the disk themselves.
 */
#include "game/save/SaveStore.h"

#include <fmt/format.h>

namespace velmora {
namespace {

std::string FileName(SaveSlot slot) {
    return slot == SaveSlot::Save ? "UserData.json" : "UserData.json.bak";
}

enum class Lasting { UntilPowerCut, AcrossPowerCut };

void WriteFile(SaveDisk& disk, const std::string& name, std::string_view text, Lasting lasting) {
    const bool mustLast = lasting == Lasting::AcrossPowerCut;
    const std::string temporary = name + ".tmp";

    disk.Write(temporary, text);
    // Flushed before the rename, or a power cut could leave the final name on a file whose bytes
    // never arrived.
    if (mustLast) disk.Flush(temporary);
    disk.Rename(temporary, name);
    if (mustLast) disk.Flush(".");
}

void WriteFile(SaveDisk& disk, SaveSlot slot, std::string_view text) {
    WriteFile(disk, FileName(slot), text, slot == SaveSlot::Backup ? Lasting::AcrossPowerCut : Lasting::UntilPowerCut);
}

} // namespace

SaveStore::SaveStore(std::unique_ptr<SaveDisk> disk, SaveWrites writes)
    : _disk(std::move(disk)), _writer(std::make_unique<SaveWriter>(
                                  [&disk = *_disk](const SaveSnapshot& snapshot) {
                                      // The save goes first: when it throws, the backup is not
                                      // touched and keeps its older text.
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
    // `Exists` has waited for the writer, so the rename cannot cross a write that is still under
    // way.
    if (Exists(slot)) _disk->Rename(FileName(slot), FreeName(slot, "unreadable"));
}

void SaveStore::SetAside(SaveSlot slot, std::string_view asRead) {
    Finish();
    WriteFile(*_disk, FreeName(slot, "unreadable"), asRead, Lasting::AcrossPowerCut);
}

std::string SaveStore::KeepAsRead(std::string_view text) {
    Finish();
    const std::string name = FreeName(SaveSlot::Save, "as-read");
    WriteFile(*_disk, name, text, Lasting::AcrossPowerCut);
    return _disk->PathOf(name);
}

std::string SaveStore::FreeName(SaveSlot slot, std::string_view kind) const {
    // Counts up to the first free name: with 1 and 2 taken, "as-read" gives
    // "UserData.json.as-read-3". It asks the disk directly, so callers wait for the writer first.
    for (int number = 1;; ++number)
        if (std::string name = fmt::format("{}.{}-{}", FileName(slot), kind, number); !_disk->Exists(name)) return name;
}

} // namespace velmora
