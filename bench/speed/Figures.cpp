/*
 * Reads memory and start time from Linux's own records of the process, and picks percentiles out
 * of samples.
 */
#include "speed/Figures.h"

#include <fstream>
#include <sstream>

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

namespace velmora::Figures {
namespace {

constexpr double BytesPerMegabyte = 1 << 20;
/// In /proc/self/stat, counted from the field after the program's name.
constexpr int StartTimeField = 20;

} // namespace

// Takes a value at a rounded-down position, without interpolating: the median of 4 values is at
// 0.5 * 3 = 1.5, so index 1 of the sorted order. No values give 0. `share` must lie between 0 and
// 1.
double Percentile(std::vector<double>& values, double share) {
    if (values.empty()) return 0;
    const auto at = values.begin() + static_cast<std::ptrdiff_t>(share * static_cast<double>(values.size() - 1));
    std::ranges::nth_element(values, at);
    return *at;
}

double ResidentMegabytes() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    statm >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / BytesPerMegabyte;
}

double PeakResidentMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    // Linux gives this figure in kilobytes.
    return static_cast<double>(usage.ru_maxrss) * 1024 / BytesPerMegabyte;
}

double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    const std::string stat{std::istreambuf_iterator<char>(file), {}};
    // The name may hold spaces, but it ends with the last parenthesis.
    std::istringstream fields(stat.substr(stat.rfind(')') + 1));
    std::string field;
    for (int index = 0; index < StartTimeField; ++index) fields >> field;
    const double started = std::stod(field) / static_cast<double>(sysconf(_SC_CLK_TCK));

    // The start time counts from boot, with time spent suspended included, so the clock it is
    // compared with must do the same.
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9 - started;
}

} // namespace velmora::Figures
