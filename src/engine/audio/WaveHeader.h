/*
 * Mirrors the bytes ahead of the samples in a WAV file, so that the struct can be copied from or
 * to a file in one piece. For derives a full header from three numbers, and comparing with its
 * result tells whether a header that was read is consistent.
 */
#pragma once

#include <array>
#include <bit>
#include <cstdint>

namespace velmora {

/// The start of a WAV file of 16-bit samples, as the content build writes it and the game reads it.
struct WaveHeader {
    using Tag = std::array<char, 4>;

    Tag riff{'R', 'I', 'F', 'F'};
    // Counts everything after these first eight bytes: 1000 bytes of samples give 36 + 1000 =
    // 1036.
    std::uint32_t sizeOfRest = 0;
    Tag wave{'W', 'A', 'V', 'E'};
    Tag format{'f', 'm', 't', ' '};
    std::uint32_t formatSize = 16;
    std::uint16_t encoding = 1;
    std::uint16_t channelCount = 0;
    std::uint32_t sampleRate = 0;
    std::uint32_t bytesPerSecond = 0;
    std::uint16_t bytesPerFrame = 0;
    std::uint16_t bitsPerSample = 16;
    Tag data{'d', 'a', 't', 'a'};
    std::uint32_t dataSize = 0;

    static WaveHeader For(std::uint16_t channelCount, std::uint32_t sampleRate, std::uint32_t dataSize) {
        // Stereo takes 2 * 2 = 4 bytes per frame, so 44100 frames per second make 176400 bytes per
        // second.
        const auto bytesPerFrame = static_cast<std::uint16_t>(channelCount * sizeof(std::int16_t));
        return {.sizeOfRest = static_cast<std::uint32_t>(sizeof(WaveHeader) - 8 + dataSize),
                .channelCount = channelCount,
                .sampleRate = sampleRate,
                .bytesPerSecond = sampleRate * bytesPerFrame,
                .bytesPerFrame = bytesPerFrame,
                .dataSize = dataSize};
    }

    bool operator==(const WaveHeader&) const = default;
};

// Padding or another byte order would break the match between memory and file.
static_assert(sizeof(WaveHeader) == 44 && std::endian::native == std::endian::little);

} // namespace velmora
