/*
 * Checks a WAV file by its header when the clip is made, and goes back to the disk for the samples
 * each time they are asked for.
 */
#include "engine/audio/AudioClip.h"

#include "engine/core/Files.h"
#include "engine/scene/AssetStore.h"

#include <fstream>

namespace velmora {

Asset<AudioClip> AudioClip::LoadAsset(AssetStore& store, std::string_view address) {
    return std::make_shared<AudioClip>(store.PathOf("sound/" + std::string(address) + ".wav"));
}

AudioClip::AudioClip(std::filesystem::path file) : _file(std::move(file)) {
    std::ifstream stream(_file, std::ios::binary);
    stream.read(reinterpret_cast<char*>(&_header), sizeof _header);
    // Rebuilding the header from three of its own fields checks all the others at once. After a
    // short read the result means nothing, but the stream test below throws anyway.
    const bool isKnownFormat = (_header.channelCount == 1 || _header.channelCount == 2) && _header.sampleRate > 0 &&
                               _header == WaveHeader::For(_header.channelCount, _header.sampleRate, _header.dataSize);
    if (!stream || !isKnownFormat) throw std::runtime_error("Cannot read the sound " + _file.string());
}

std::string AudioClip::ReadSamples() const {
    return Files::Read(_file).substr(sizeof _header, _header.dataSize);
}

} // namespace velmora
