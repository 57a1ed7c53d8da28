#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace velmora {

/// A piece of the content build that is done again only when its inputs, or the tool, have changed.
struct BuildJob {
    /// Unique in the build.
    std::string name;
    std::vector<std::filesystem::path> inputs;
    /// Returns the files that it wrote. Throws an error that starts with the faulty file and line.
    std::function<std::vector<std::filesystem::path>()> run;
};

/// Turns the content folder into the assets folder: each stage adds its jobs, and those that are due run in parallel.
class ContentBuilder {
public:
    struct Report {
        int jobsRun = 0;
        std::vector<std::string> errors;
    };

    ContentBuilder(std::filesystem::path content, std::filesystem::path assets)
        : _content(std::move(content)), _assets(std::move(assets)) {}

    const std::filesystem::path& Content() const { return _content; }
    const std::filesystem::path& Assets() const { return _assets; }

    void Add(BuildJob job) { _jobs.push_back(std::move(job)); }

    /// Also deletes what an earlier build made and no job makes any longer.
    Report Run();

private:
    std::filesystem::path _content;
    std::filesystem::path _assets;
    std::vector<BuildJob> _jobs;
};

} // namespace velmora
