#pragma once

namespace velmora {

class ContentBuilder;

/// Turns each tables/<Name>.csv into its table's file. A table without a sheet and a sheet without a table are errors.
void AddTableJobs(ContentBuilder& builder);

} // namespace velmora
