#pragma once

namespace velmora {

class ContentBuilder;

/// Copies the installed fonts that content/fonts.yaml names, so that the assets folder needs nothing beside it.
void AddFontJobs(ContentBuilder& builder);

} // namespace velmora
