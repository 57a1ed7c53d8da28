#pragma once

#include <map>
#include <string>
#include <string_view>

namespace velmora {

/// Whether the disk work of a save is done on a thread of its own, so that no frame waits for it, or at once by the
/// caller.
enum class SaveWrites { InBackground, InPlace };

/// The file operations that the save is built on, within one folder. Each throws when it fails.
class SaveDisk {
public:
    virtual ~SaveDisk() = default;

    virtual bool Exists(const std::string& name) = 0;
    virtual std::string Read(const std::string& name) = 0;

    /// Rewrites the file in place, so a failure may leave part of the bytes behind.
    virtual void Write(const std::string& name, std::string_view bytes) = 0;

    /// Replaces `to` in one step.
    virtual void Rename(const std::string& from, const std::string& to) = 0;

    /// Returns once the file's bytes would survive a power cut. The name "." does the same for the renames.
    virtual void Flush(const std::string& name) = 0;

    /// Where the file is, for the log.
    virtual std::string PathOf(const std::string& name) { return name; }
};

/// A disk that ends with the run, for tests and for runs without a data directory.
class MemoryDisk : public SaveDisk {
public:
    bool Exists(const std::string& name) override { return _files.contains(name); }
    std::string Read(const std::string& name) override { return _files.at(name); }
    void Write(const std::string& name, std::string_view bytes) override { _files[name] = bytes; }
    void Flush(const std::string&) override {}

    void Rename(const std::string& from, const std::string& to) override {
        _files[to] = std::move(_files.at(from));
        _files.erase(from);
    }

private:
    std::map<std::string, std::string> _files;
};

} // namespace velmora
