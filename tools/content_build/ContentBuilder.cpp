/*
 * Runs the content jobs whose work is out of date and keeps the assets folder in step with them. A
 * job's inputs and the tool itself are hashed and compared with the stamp of the last run; due
 * jobs run in parallel and fill a new set of stamps under a mutex. Once all have ended, the old
 * and new stamps together decide which files to delete, and the new ones are saved along with the
 * manifest.
 */
#include "content_build/ContentBuilder.h"

#include "engine/core/Files.h"
#include "engine/core/Jobs.h"
#include "engine/scene/AssetStore.h"

#include <boost/container_hash/hash.hpp>

#include <fstream>
#include <iomanip>
#include <map>
#include <mutex>
#include <set>
#include <sstream>

namespace velmora {
namespace {

namespace fs = std::filesystem;

/// What a job read and wrote when it last succeeded. Outputs are relative to the assets folder.
struct Stamp {
    std::size_t inputsHash = 0;
    std::vector<std::string> outputs;
};
using Stamps = std::map<std::string, Stamp>;

// A file that does not exist yields no stamps, which makes every job due.
Stamps ReadStamps(const fs::path& file) {
    Stamps stamps;
    std::ifstream stream(file);
    std::string name;
    // Must match WriteStamps: quoted name, hash, number of outputs, then that many quoted paths.
    for (std::size_t hash = 0, count = 0; stream >> std::quoted(name) >> hash >> count;) {
        Stamp& stamp = stamps[name] = {hash};
        for (std::string output; count-- > 0 && stream >> std::quoted(output);) stamp.outputs.push_back(output);
    }
    return stamps;
}

void WriteStamps(const fs::path& file, const Stamps& stamps) {
    std::ostringstream stream;
    for (const auto& [name, stamp] : stamps) {
        stream << std::quoted(name) << ' ' << stamp.inputsHash << ' ' << stamp.outputs.size();
        for (const auto& output : stamp.outputs) stream << ' ' << std::quoted(output);
        stream << '\n';
    }
    Files::Write(file, stream.str());
}

std::size_t HashOf(const std::vector<fs::path>& files, std::size_t hash = 0) {
    for (const auto& file : files) {
        // The path counts as well as the content, so a renamed input also makes its job due.
        boost::hash_combine(hash, file.string());
        boost::hash_combine(hash, Files::Read(file));
    }
    return hash;
}

void RemoveStaleOutputs(const fs::path& assets, const Stamps& before, const Stamps& after) {
    std::set<std::string> wanted;
    // Gathered over all jobs first, so a file that has passed from one job to another is kept.
    for (const auto& [name, stamp] : after) wanted.insert(stamp.outputs.begin(), stamp.outputs.end());
    for (const auto& [name, stamp] : before)
        for (const auto& output : stamp.outputs)
            if (!wanted.contains(output)) fs::remove(assets / output);
}

/// The size of every file that the build made, with which the game tells a damaged or partial copy of its assets.
void WriteManifest(const fs::path& assets, const Stamps& stamps) {
    std::set<std::string> outputs;
    for (const auto& [name, stamp] : stamps) outputs.insert(stamp.outputs.begin(), stamp.outputs.end());
    std::ostringstream stream;
    for (const auto& output : outputs)
        if (fs::is_regular_file(assets / output))
            stream << std::quoted(output) << ' ' << fs::file_size(assets / output) << '\n';
    Files::Write(assets / AssetStore::ManifestName, stream.str());
}

} // namespace

ContentBuilder::Report ContentBuilder::Run() {
    const fs::path stampFile = _assets / ".stamps";
    const Stamps before = ReadStamps(stampFile);
    // On Linux this path is the running program. Its hash seeds that of every job, so a rebuilt
    // tool redoes everything.
    const std::size_t toolHash = HashOf({"/proc/self/exe"});
    const auto exists = [&](const std::string& output) { return fs::exists(_assets / output); };

    Stamps after;
    Report report;
    std::mutex mutex;
    const auto runIfDue = [&](const BuildJob& job) {
        Stamp stamp{HashOf(job.inputs, toolHash)};
        const auto last = before.find(job.name);
        // Due if the job has no stamp, its inputs or the tool changed, or an output has since been
        // deleted.
        const bool isDue = last == before.end() || last->second.inputsHash != stamp.inputsHash ||
                           !std::ranges::all_of(last->second.outputs, exists);
        if (isDue)
            for (const auto& output : job.run()) stamp.outputs.push_back(output.lexically_relative(_assets));

        // Hashing and the job itself run outside the lock; only the shared results need it.
        const std::lock_guard lock(mutex);
        after[job.name] = isDue ? stamp : last->second;
        report.jobsRun += isDue;
    };

    ParallelFor(_jobs.size(), 1, [&](std::size_t begin, std::size_t end) {
        // The try is inside the loop, so a job that throws does not stop those after it. It gets
        // no stamp, so it is due again next time and its earlier outputs count as stale.
        for (std::size_t i = begin; i < end; ++i) try {
                runIfDue(_jobs[i]);
            } catch (const std::exception& error) {
                const std::lock_guard lock(mutex);
                report.errors.emplace_back(error.what());
            }
    });

    RemoveStaleOutputs(_assets, before, after);
    // Written after the removal: if that throws, the old stamps remain and still list the files
    // left to delete.
    WriteStamps(stampFile, after);
    WriteManifest(_assets, after);
    return report;
}

} // namespace velmora
