#pragma once

#include <vector>

// What the speed measurements read off the process and make of their samples.
namespace velmora::Figures {

/// `share` 0.5 is the median. Reorders the values.
double Percentile(std::vector<double>& values, double share);

/// The memory that the process holds now, and the most it has ever held.
double ResidentMegabytes();
double PeakResidentMegabytes();

/// Since the kernel started the process, to a hundredth of a second.
double SecondsSinceProcessStart();

} // namespace velmora::Figures
