#pragma once

namespace velmora {

class ContentBuilder;

/// Synthesises each recipe under content/sound into sound/<name>.wav.
void AddSoundJobs(ContentBuilder& builder);

} // namespace velmora
