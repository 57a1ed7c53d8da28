#pragma once

#include <map>
#include <string>

namespace velmora {

/// What of a save this version does not understand, as a later version or another device wrote it, so that it is
/// written back as it was read: nothing that passes through this build is lost. Kept by the key path of the object
/// that holds it, the same path that the warnings of the mends name.
struct ForeignContent {
    /// A choice of an enumeration that this version does not know, and the default that the field is played as.
    struct Choice {
        std::string text;
        int playedAs = 0;
    };

    /// The members of an object (a record, or a map by a choice) that this version does not know, as the JSON text of
    /// `"key":value` pairs joined by commas, in the order read.
    std::map<std::string, std::string, std::less<>> membersByPath;
    /// Written back as read only while the field still holds the default it was played as.
    std::map<std::string, Choice, std::less<>> choicesByPath;

    bool IsEmpty() const { return membersByPath.empty() && choicesByPath.empty(); }
};

} // namespace velmora
