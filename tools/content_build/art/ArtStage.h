#pragma once

namespace velmora {

class ContentBuilder;

/// Adds a job for each group of drawings under `art/`, which packs it on atlas pages and writes their index.
void AddArtJobs(ContentBuilder& builder);

} // namespace velmora
