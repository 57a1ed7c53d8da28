#pragma once

#include "engine/core/DataNode.h"

#include <filesystem>
#include <map>

namespace velmora {

/// Turns an authored document into the form that the game loads: parameters filled in, and placed templates copied in.
class DocumentCompiler {
public:
    /// The files under `templates/` and `scenes/`, by address.
    static std::map<std::string, std::filesystem::path> FindSources(const std::filesystem::path& content);

    explicit DocumentCompiler(const std::filesystem::path& content);

    /// Both may be called from several threads, and throw a `ContentError`.
    DataNode Compile(const std::string& address) const;
    DataNode Compile(const DataNode& document) const { return Expand(document, nullptr, 0); }

    /// A fragment is only ever placed in other documents.
    bool IsFragment(const std::string& address) const;
    std::vector<std::string> LabelsOf(const std::string& address) const;

private:
    DataNode Expand(const DataNode& document, const DataNode* arguments, int depth) const;
    DataNode Resolve(DataNode object, int depth) const;
    DataNode Place(const DataNode& address, const DataNode* arguments, int depth) const;
    void ResolveChildren(DataNode& object, int depth) const;

    std::map<std::string, DataNode> _sources;
};

/// Adds the stage that compiles every template, scene and settings asset.
void AddDocumentJobs(class ContentBuilder& builder);

} // namespace velmora
