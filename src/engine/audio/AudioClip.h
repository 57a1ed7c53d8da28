#pragma once

#include "engine/audio/WaveHeader.h"
#include "engine/scene/Asset.h"

#include <filesystem>
#include <string>

namespace velmora {

class AssetStore;

/// A sound on disk. Only its header is read until a device plays it.
class AudioClip {
public:
    /// A sound's address is the name of its recipe.
    static Asset<AudioClip> LoadAsset(AssetStore& store, std::string_view address);

    /// Throws when the file is missing, or is not what the content build writes.
    explicit AudioClip(std::filesystem::path file);

    const std::filesystem::path& File() const { return _file; }
    int ChannelCount() const { return _header.channelCount; }
    int SampleRate() const { return static_cast<int>(_header.sampleRate); }

    /// In seconds.
    float Length() const { return static_cast<float>(_header.dataSize) / static_cast<float>(_header.bytesPerSecond); }

    /// The bytes of the 16-bit samples.
    std::string ReadSamples() const;

private:
    std::filesystem::path _file;
    WaveHeader _header;
};

} // namespace velmora
