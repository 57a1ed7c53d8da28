#pragma once

#include "engine/core/DataNode.h"

namespace velmora {

/// Reads YAML into nodes that name `file` as their source. Throws a `ContentError`, also for a repeated key.
DataNode ParseYaml(const std::string& text, std::string file);

} // namespace velmora
