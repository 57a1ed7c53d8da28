#pragma once

namespace velmora {

class ContentBuilder;

/// Copies what the game reads as it is written: the settings, the pages and the local services' data.
void AddCopyJobs(ContentBuilder& builder);

} // namespace velmora
