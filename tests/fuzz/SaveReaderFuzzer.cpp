#include "game/save/UserDataConverter.h"
#include "game/save/UserMainData.h"

#include <cstdlib>

/// A document is either refused with a `SaveFormatError`, or gives a tree whose own document reads back unchanged.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace velmora;

    std::unique_ptr<UserMainData> tree;
    try {
        tree = UserDataConverter::ReadJson({reinterpret_cast<const char*>(data), size});
    } catch (const SaveFormatError&) {
        return 0;
    }
    const std::string written = UserDataConverter::WriteJson(*tree);
    if (UserDataConverter::WriteJson(*UserDataConverter::ReadJson(written)) != written) std::abort();
    return 0;
}
