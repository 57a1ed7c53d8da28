/*
 * Adds a build job for each recipe file, which reads the shared instruments, turns every entry of
 * the file into a `Recipe`, renders it and writes a WAV file. Faults travel outwards: the readers
 * throw them with a place in the YAML, `At` adds a place to those of the score and the renderer,
 * and `InFile` puts the file and line in front.
 */
#include "content_build/sound/SoundStage.h"

#include "content_build/ContentBuilder.h"
#include "content_build/sound/Recipe.h"
#include "engine/audio/WaveHeader.h"
#include "engine/core/Files.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace velmora {
namespace {

namespace fs = std::filesystem;
using Instruments = std::map<std::string, Instrument>;

/// Runs `read` and gives its fault the node's line.
auto At(const YAML::Node& node, const auto& read) {
    // Only logic errors are caught, which include the `std::invalid_argument` of `Score` and
    // `Render`. A `YAML::Exception` is a runtime error and passes through with its own, closer
    // mark.
    try {
        return read();
    } catch (const std::logic_error& error) {
        throw YAML::Exception(node.Mark(), error.what());
    }
}

/// Runs `read` on the file's root and gives its fault the file's name.
auto InFile(const fs::path& file, const auto& read) {
    try {
        return read(YAML::LoadFile(file.string()));
    } catch (const YAML::Exception& error) {
        // The mark counts lines from 0 and editors count from 1.
        throw std::runtime_error(fmt::format("{}:{}: {}", file.string(), error.mark.line + 1, error.msg));
    }
}

// Without this a misspelt field would go unnoticed, because an absent field simply keeps its
// default.
void CheckKeys(const YAML::Node& node, std::initializer_list<std::string_view> known) {
    for (const auto& entry : node)
        if (std::ranges::find(known, entry.first.Scalar()) == known.end())
            throw YAML::Exception(entry.first.Mark(), fmt::format("unknown field \"{}\"", entry.first.Scalar()));
}

// An absent field leaves the value as it was, so the defaults stand in the structs alone.
template <class T>
void ReadIfGiven(const YAML::Node& node, T& value) {
    if (node) value = node.as<T>();
}

// Takes a list of exactly three numbers in the order of the members: ratio, gain, decay. A list of
// another size fails to convert.
void ReadIfGiven(const YAML::Node& node, Instrument::Partial& partial) {
    if (node)
        partial = std::apply([](auto... n) { return Instrument::Partial{n...}; }, node.as<std::array<float, 3>>());
}

// Takes exactly two numbers, the rate and then the depth.
void ReadIfGiven(const YAML::Node& node, Instrument::Wobble& wobble) {
    if (node) wobble = std::apply([](auto... n) { return Instrument::Wobble{n...}; }, node.as<std::array<float, 2>>());
}

/// An instrument is named, or written out in place.
Instrument ReadInstrument(const YAML::Node& node, const Instruments& named) {
    if (node.IsScalar()) {
        if (named.contains(node.Scalar())) return named.at(node.Scalar());
        throw YAML::Exception(node.Mark(), fmt::format("there is no instrument \"{}\"", node.Scalar()));
    }
    CheckKeys(node,
              {"partials", "noise", "resonance", "attack", "release", "glide", "glideTime", "vibrato", "tremolo"});
    Instrument instrument;
    // Each partial is added with its defaults and then filled in place. Without the field the loop
    // runs zero times, which leaves room for an instrument of noise alone.
    for (const auto& partial : node["partials"]) ReadIfGiven(partial, instrument.partials.emplace_back());
    ReadIfGiven(node["noise"], instrument.noise);
    ReadIfGiven(node["resonance"], instrument.resonance);
    ReadIfGiven(node["attack"], instrument.attack);
    ReadIfGiven(node["release"], instrument.release);
    ReadIfGiven(node["glide"], instrument.glide);
    ReadIfGiven(node["glideTime"], instrument.glideTime);
    ReadIfGiven(node["vibrato"], instrument.vibrato);
    ReadIfGiven(node["tremolo"], instrument.tremolo);
    // The defaults are all above zero, so only a value given in the file can fail here.
    if (std::min({instrument.resonance, instrument.attack, instrument.release, instrument.glideTime}) <= 0)
        throw YAML::Exception(node.Mark(), "resonance, attack, release and glideTime are above zero");
    return instrument;
}

Recipe::Track ReadTrack(const YAML::Node& node, const Score& score, const Instruments& instruments) {
    CheckKeys(node, {"instrument", "notes", "gain", "pan", "transpose", "strum"});
    if (!node["instrument"] || !node["notes"])
        throw YAML::Exception(node.Mark(), "a track has an instrument and notes");

    Recipe::Track track{ReadInstrument(node["instrument"], instruments)};
    // The score must have its chords by now, since the line's digits and its repeats depend on
    // them. A fault in the notation gets the line on which the notes' node begins.
    track.notes = At(node["notes"], [&] { return score.ReadLine(node["notes"].Scalar()); });
    ReadIfGiven(node["gain"], track.gain);
    ReadIfGiven(node["pan"], track.pan);
    ReadIfGiven(node["transpose"], track.transpose);
    ReadIfGiven(node["strum"], track.strum);
    return track;
}

Recipe ReadRecipe(const YAML::Node& node, const Instruments& instruments) {
    CheckKeys(node, {"tracks", "tempo", "beatsPerBar", "voicings", "chords", "peak", "reverb"});
    // Four beats to the bar unless the recipe says otherwise.
    Score score(node["beatsPerBar"].as<double>(4));
    for (const auto& voicing : node["voicings"])
        At(voicing.second, [&] { score.AddVoicing(voicing.first.Scalar(), voicing.second.Scalar()); });
    if (const auto chords = node["chords"]) At(chords, [&] { score.SetChords(chords.Scalar()); });

    // Chords are what make a tune: they give the score a length, and with it the recipe loops in
    // stereo. Without them the length is 0 and the recipe is an effect.
    Recipe recipe{.loopBeats = score.Length()};
    for (const auto& track : node["tracks"]) recipe.tracks.push_back(ReadTrack(track, score, instruments));
    ReadIfGiven(node["tempo"], recipe.tempo);
    ReadIfGiven(node["peak"], recipe.peak);
    ReadIfGiven(node["reverb"], recipe.reverb);
    // `Render` divides by the tempo.
    if (recipe.tempo <= 0) throw YAML::Exception(node.Mark(), "the tempo is above zero");
    return recipe;
}

Instruments ReadInstruments(const fs::path& file) {
    return InFile(file, [](const YAML::Node& root) {
        Instruments instruments;
        // No names are passed on, so an instrument in this file must be written out and cannot
        // refer to another.
        for (const auto& entry : root) instruments[entry.first.Scalar()] = ReadInstrument(entry.second, {});
        return instruments;
    });
}

void WriteWave(const fs::path& file, const RenderedSound& sound) {
    // In bytes, not samples.
    const std::size_t size = sound.samples.size() * sizeof(std::int16_t);
    const auto header = WaveHeader::For(sound.channelCount, SoundSampleRate, size);
    std::string bytes(reinterpret_cast<const char*>(&header), sizeof header);
    // The samples go out as they lie in memory, which is the byte order of WAV on a little-endian
    // machine.
    bytes.append(reinterpret_cast<const char*>(sound.samples.data()), size);
    Files::Write(file, bytes);
}

std::vector<fs::path> BuildSounds(const fs::path& file, const Instruments& instruments, const fs::path& folder) {
    return InFile(file, [&](const YAML::Node& root) {
        std::vector<fs::path> written;
        for (const auto& entry : root) {
            const Recipe recipe = ReadRecipe(entry.second, instruments);
            // The entry's key names the output, so "jump" becomes jump.wav. All recipe files share
            // one folder, and their keys must differ across files too.
            written.push_back(folder / (entry.first.Scalar() + ".wav"));
            // The render is an argument, so it ends before anything is written, and a silent sound
            // throws without leaving a file of its own.
            WriteWave(written.back(), At(entry.first, [&] { return recipe.Render(); }));
        }
        return written;
    });
}

} // namespace

void AddSoundJobs(ContentBuilder& builder) {
    const fs::path instruments = builder.Content() / "sound/instruments.yaml";
    const fs::path folder = builder.Assets() / "sound";
    for (const fs::path& file : Files::Find(builder.Content() / "sound", ".yaml")) {
        // This file holds instruments and no recipes.
        if (file == instruments) continue;
        // The job reads both files and so names both. It copies the paths, as the locals here are
        // gone once this function returns, and a fault in the instruments shows up when a job
        // runs.
        builder.Add({file.lexically_relative(builder.Content()).string(), {file, instruments}, [=] {
                         return BuildSounds(file, ReadInstruments(instruments), folder);
                     }});
    }
}

} // namespace velmora
