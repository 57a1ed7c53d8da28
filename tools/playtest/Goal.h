#pragma once

#include <optional>
#include <string>

namespace velmora {

/// Where a playtest is to get to: a pad of the stage that it starts in, a stage, or the end of the game.
class Goal {
public:
    /// Every hotel finished, and the first one through all its prestiges.
    static constexpr std::string_view End = "end";

    /// Needs the stage. Throws for a name that is none of the three.
    explicit Goal(std::string name);

    bool IsReached() const;

    /// The hotel in which the way to the end goes on: the first that is not finished, and then the first of all until
    /// its last prestige. Empty at the end.
    static std::optional<std::string> NextStage();

private:
    std::string _name;
    /// Set when the goal is a pad.
    std::string _stageOfPad;
};

} // namespace velmora
