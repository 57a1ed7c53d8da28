#pragma once

#include "engine/core/Color.h"
#include "engine/scene/Asset.h"

#include <boost/describe/class.hpp>

#include <string>
#include <vector>

namespace velmora {

/// The colours of the layers of a button, as a settings asset.
struct SOButtonTheme {
    std::string themeId;
    Color background;
    Color innerLine;
    Color highlight;
    Color outline;
    Color text;
};
BOOST_DESCRIBE_STRUCT(SOButtonTheme, (), (themeId, background, innerLine, highlight, outline, text))

/// Every button theme, for buttons that look theirs up by id.
struct SOButtonThemeSettings {
    std::vector<Asset<SOButtonTheme>> soButtonThemes;
};
BOOST_DESCRIBE_STRUCT(SOButtonThemeSettings, (), (soButtonThemes))

} // namespace velmora
