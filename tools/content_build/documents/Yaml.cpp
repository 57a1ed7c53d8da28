/*
 * Walks the tree that yaml-cpp has parsed and copies it into DataNodes, each with its line and a
 * shared file name for later error messages. A null value keeps a node's default kind. Parser
 * errors are rethrown as ContentError, with file and line in front.
 */
#include "content_build/documents/Yaml.h"

#include <fmt/format.h>
#include <yaml-cpp/yaml.h>

namespace velmora {
namespace {

DataNode Convert(const YAML::Node& yaml, const std::shared_ptr<const std::string>& file) {
    DataNode node{.line = yaml.Mark().line + 1, .file = file};
    if (yaml.IsScalar()) {
        node.kind = DataNode::Kind::Scalar;
        node.text = yaml.Scalar();
    } else if (yaml.IsSequence()) {
        node.kind = DataNode::Kind::List;
        for (const YAML::Node& item : yaml) node.items.push_back(Convert(item, file));
    } else if (yaml.IsMap()) {
        node.kind = DataNode::Kind::Map;
        for (const auto& entry : yaml) {
            DataNode item = Convert(entry.second, file);
            item.key = entry.first.Scalar();
            // A value may begin on a later line than its key, which is the better place to report.
            // yaml-cpp counts lines from 0.
            item.line = entry.first.Mark().line + 1;
            if (node.Find(item.key)) item.Fail("is given twice");
            node.items.push_back(std::move(item));
        }
    }
    return node;
}

} // namespace

DataNode ParseYaml(const std::string& text, std::string file) {
    try {
        return Convert(YAML::Load(text), std::make_shared<std::string>(file));
    } catch (const YAML::Exception& error) {
        throw ContentError(fmt::format("{}:{}: {}", file, error.mark.line + 1, error.msg));
    }
}

} // namespace velmora
