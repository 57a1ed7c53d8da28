/*
 * Turns the YAML sources into finished documents by copying each placed template to where it is
 * named. The constructor parses all sources once and compiling only reads them, which lets
 * WriteDocuments compile in parallel. Place looks up a source, Expand fills in its parameters, and
 * Resolve deals with children, template and overrides, going back to Place for a further template.
 * Parameters are therefore filled in before the templates that a document uses are looked up.
 */
#include "content_build/documents/DocumentCompiler.h"

#include "content_build/ContentBuilder.h"
#include "content_build/documents/Parameters.h"
#include "content_build/documents/Yaml.h"
#include "engine/core/Files.h"
#include "engine/core/Jobs.h"

#include <fmt/format.h>

#include <deque>
#include <optional>

namespace velmora {
namespace {

namespace fs = std::filesystem;

// Counts placements inside one another, not levels of children: the document itself is at 0, so 24
// nested placements pass and the next fails.
constexpr int MaxNesting = 24;

std::optional<DataNode> Extract(DataNode& map, std::string_view key) {
    DataNode* found = map.Find(key);
    if (!found) return std::nullopt;
    DataNode entry = std::move(*found);
    map.items.erase(map.items.begin() + (found - map.items.data()));
    return entry;
}

/// Maps are merged entry by entry and children are added; anything else is replaced.
void Merge(DataNode& base, DataNode changes) {
    // Changing {size: {x: 1, y: 2}} by {size: {y: 5}} keeps x at 1 and sets y to 5.
    for (DataNode& change : changes.items) {
        DataNode* existing = base.Find(change.key);
        if (!existing)
            base.items.push_back(std::move(change));
        else if (change.key == "children")
            std::ranges::move(change.items, std::back_inserter(existing->items));
        else if (existing->IsMap() && change.IsMap())
            Merge(*existing, std::move(change));
        else
            *existing = std::move(change);
    }
}

/// The nearest object of that name below `top`.
DataNode* FindBelow(DataNode& top, std::string_view name) {
    // Searches level by level, so that an object higher up wins over a deeper namesake. `top`
    // itself is not compared.
    for (std::deque queue{&top}; !queue.empty(); queue.pop_front()) {
        DataNode* children = queue.front()->Find("children");
        if (!children) continue;
        for (DataNode& child : children->items) {
            const DataNode* childName = child.Find("name");
            if (childName && childName->text == name) return &child;
            queue.push_back(&child);
        }
    }
    return nullptr;
}

DataNode& FindOverridden(DataNode& top, const DataNode& change) {
    DataNode* object = &top;
    // Each part may lie at any depth below the one before: "Body/Hand" finds the nearest Body,
    // then the nearest Hand under it, even with an arm between them.
    for (const fs::path& name : fs::path(change.key)) {
        object = FindBelow(*object, name.string());
        if (!object) change.Fail("there is no such object to override");
    }
    return *object;
}

std::vector<fs::path> WriteDocuments(const fs::path& content, const fs::path& assets) {
    const DocumentCompiler compiler(content);
    std::vector<std::string> addresses;
    std::map<std::string, std::string> labelled;
    for (const auto& [address, file] : DocumentCompiler::FindSources(content)) {
        if (compiler.IsFragment(address)) continue;
        addresses.push_back(address);
        for (const std::string& label : compiler.LabelsOf(address)) labelled[label] += address + '\n';
    }

    // Sized up front, so that each turn fills its own slot without a lock. The label files are
    // appended after the threads are done, because growing the vector may move the slots.
    std::vector<fs::path> written(addresses.size());
    ParallelFor(addresses.size(), 1, [&](std::size_t begin, std::size_t end) {
        for (std::size_t i = begin; i < end; ++i) {
            written[i] = assets / "documents" / (addresses[i] + ".doc");
            Files::Write(written[i], compiler.Compile(addresses[i]).Encode());
        }
    });
    for (const auto& [label, list] : labelled) Files::Write(written.emplace_back(assets / "labels" / label), list);
    return written;
}

} // namespace

std::map<std::string, fs::path> DocumentCompiler::FindSources(const fs::path& content) {
    std::map<std::string, fs::path> sources;
    // templates/props/Lamp.yaml gets the address "props/Lamp", and scenes/Harbour.yaml gets
    // "Scenes/Harbour".
    for (const auto& [folder, prefix] : {std::pair("templates", ""), {"scenes", "Scenes/"}})
        for (const fs::path& file : Files::Find(content / folder, ".yaml"))
            sources[prefix + file.lexically_relative(content / folder).replace_extension().string()] = file;
    return sources;
}

DocumentCompiler::DocumentCompiler(const fs::path& content) {
    for (const auto& [address, file] : FindSources(content))
        _sources[address] = ParseYaml(Files::Read(file), "content" / file.lexically_relative(content));
}

DataNode DocumentCompiler::Compile(const std::string& address) const {
    return Place({.kind = DataNode::Kind::Scalar, .text = address}, nullptr, 0);
}

bool DocumentCompiler::IsFragment(const std::string& address) const {
    const DataNode* flag = _sources.at(address).Find("fragment");
    return flag && flag->AsBool();
}

std::vector<std::string> DocumentCompiler::LabelsOf(const std::string& address) const {
    std::vector<std::string> labels;
    // Labels are read from the source as written, without filling in parameters.
    if (const DataNode* list = _sources.at(address).Find("labels"))
        for (const DataNode& label : list->AsList()) labels.push_back(label.AsText());
    return labels;
}

DataNode DocumentCompiler::Place(const DataNode& address, const DataNode* arguments, int depth) const {
    const auto source = _sources.find(address.AsText());
    if (source == _sources.end()) address.Fail(fmt::format("there is no template \"{}\"", address.text));
    if (depth > MaxNesting) address.Fail("the template places itself");

    DataNode placed = Expand(source->second, arguments, depth + 1);
    // Otherwise the name of an inner template would stay: props/Lamp, built on props/Light without
    // a name of its own, must become "Lamp". The placing object can still rename it, as its
    // entries are merged on top later.
    if (!placed.Find("asset") && !source->second.Find("name")) {
        Extract(placed, "name");
        placed.items.push_back({DataNode::Kind::Scalar, 1, placed.file, "name", fs::path(address.text).filename()});
    }
    return placed;
}

DataNode DocumentCompiler::Expand(const DataNode& document, const DataNode* arguments, int depth) const {
    if (!document.IsMap()) document.Fail("expected names with values");
    DataNode body = document;
    Extract(body, "fragment");
    Extract(body, "labels");
    const DataNode declared = Extract(body, "params").value_or(DataNode());

    if (arguments)
        for (const DataNode& argument : arguments->AsMap())
            if (!declared.Find(argument.key)) argument.Fail(fmt::format("{} has no such parameter", *document.file));

    Parameters parameters;
    // Defaults may use parameters declared before them: with width: 4 and half: $(width / 2), half
    // is 2, or 3 if the argument width is 6. Arguments are stored unchanged, because the placing
    // document has already filled them in with its own parameters.
    for (const DataNode& parameter : declared.AsMap()) {
        const DataNode* argument = arguments ? arguments->Find(parameter.key) : nullptr;
        parameters.Set(parameter.key, argument ? *argument : parameters.Fill(parameter));
    }
    return Resolve(parameters.Fill(body), depth);
}

DataNode DocumentCompiler::Resolve(DataNode object, int depth) const {
    if (!object.IsMap()) object.Fail("expected an object");
    const auto address = Extract(object, "template");
    const auto arguments = Extract(object, "with");
    auto overrides = Extract(object, "overrides").value_or(DataNode());
    // Comes before the merge, so that this handles just the object's own children; those of the
    // template leave Place already resolved.
    ResolveChildren(object, depth);

    if (address) {
        DataNode placed = Place(*address, arguments ? &*arguments : nullptr, depth);
        Merge(placed, std::move(object));
        object = std::move(placed);
    } else if (arguments) {
        arguments->Fail("there is no template to pass these to");
    }

    // Comes last, so that overrides reach the template's objects as well as the added ones. They
    // apply in order, and a later one may name an object that an earlier one added.
    for (const DataNode& change : overrides.AsMap()) Merge(FindOverridden(object, change), Resolve(change, depth));
    return object;
}

void DocumentCompiler::ResolveChildren(DataNode& object, int depth) const {
    DataNode* children = object.Find("children");
    if (!children) return;

    // A parameter may stand for a whole list of children, or for none.
    std::vector<DataNode> resolved;
    // Flattens nested lists at any depth and keeps their order: [A, [B, C]] gives A, B, C.
    const std::function<void(const DataNode&)> add = [&](const DataNode& entry) {
        if (entry.IsMap())
            resolved.push_back(Resolve(entry, depth));
        else
            std::ranges::for_each(entry.AsList(), add);
    };
    std::ranges::for_each(children->AsList(), add);
    children->kind = DataNode::Kind::List;
    children->items = std::move(resolved);
}

void AddDocumentJobs(ContentBuilder& builder) {
    // One job covers all documents, since they may place templates from one another's files. It
    // refers to the builder, which must outlive it.
    BuildJob job{"documents"};
    for (const auto& [address, file] : DocumentCompiler::FindSources(builder.Content())) job.inputs.push_back(file);
    job.run = [&builder] { return WriteDocuments(builder.Content(), builder.Assets()); };
    builder.Add(std::move(job));
}

} // namespace velmora
