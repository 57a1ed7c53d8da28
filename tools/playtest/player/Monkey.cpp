#include "playtest/player/Monkey.h"

#include "engine/core/WallClock.h"
#include "engine/scene/World.h"
#include "game/foundation/ServerTime.h"
#include "game/save/UserData.h"
#include "playtest/Hotel.h"

#include <array>

namespace velmora {
namespace {

/// On average one prank in so many frames.
constexpr int FramesPerPrank = 150;
constexpr int LongestDragSteps = 20;
constexpr int MostWheelNotches = 5;
/// A jump of the calendar lands this far past a midnight, at most.
constexpr int MostSecondsPastMidnight = 120;
constexpr int MostDaysSkipped = 3;

/// Portrait and landscape, from a small phone to a tablet.
constexpr std::array<Vec2Int, 7> ScreenSizes{{
    {720, 1280},
    {1080, 1920},
    {480, 800},
    {390, 844},
    {768, 1024},
    {1280, 720},
    {1920, 1080},
}};

} // namespace

Monkey::Monkey(std::uint64_t seed) : _random(seed) {}

bool Monkey::Act() {
    _hand.Update();
    if (_hand.IsBusy()) return true;
    if (Between(1, FramesPerPrank) != 1) return false;
    PlayPrank();
    return true;
}

void Monkey::PlayPrank() {
    using Prank = std::string (Monkey::*)();
    // Taps and drags come most often, as they would from a child at the phone.
    static constexpr std::array<Prank, 12> pranks{
        &Monkey::TapSomewhere,  &Monkey::TapSomewhere,   &Monkey::TapSomewhere,    &Monkey::TapSomewhere,
        &Monkey::DragSomewhere, &Monkey::DragSomewhere,  &Monkey::ScrollSomewhere, &Monkey::PressBack,
        &Monkey::Resize,        &Monkey::ChangeLanguage, &Monkey::SkipToLaterDay,  &Monkey::ToggleServices,
    };
    const std::string prank = (this->*pranks.at(Between(0, pranks.size() - 1)))();
    if (onPrank) onPrank(prank);
}

std::string Monkey::TapSomewhere() {
    const Vec2 pixel = AnyPixel();
    _hand.Tap(pixel);
    return fmt::format("tap at {:.0f}, {:.0f}", pixel.x, pixel.y);
}

std::string Monkey::DragSomewhere() {
    const Vec2 from = AnyPixel();
    const Vec2 to = AnyPixel();
    _hand.Drag(from, to, Between(1, LongestDragSteps));
    return fmt::format("drag from {:.0f}, {:.0f} to {:.0f}, {:.0f}", from.x, from.y, to.x, to.y);
}

std::string Monkey::ScrollSomewhere() {
    const Vec2 pixel = AnyPixel();
    const int notches = Between(-MostWheelNotches, MostWheelNotches);
    _hand.Scroll(pixel, static_cast<float>(notches));
    return fmt::format("scroll {} at {:.0f}, {:.0f}", notches, pixel.x, pixel.y);
}

std::string Monkey::PressBack() {
    _hand.Press(Key::Back);
    return "back";
}

std::string Monkey::Resize() {
    const Vec2Int size = ScreenSizes.at(Between(0, ScreenSizes.size() - 1));
    World::Current().SetScreenSize(size);
    return fmt::format("resize to {} x {}", size.x, size.y);
}

std::string Monkey::ChangeLanguage() {
    std::vector<Translation::ISOCode> languages;
    boost::mp11::mp_for_each<boost::describe::describe_enumerators<Translation::ISOCode>>(
        [&](auto language) { languages.push_back(language.value); });
    const Translation::ISOCode language = languages.at(Between(0, static_cast<int>(languages.size()) - 1));
    UserData::GetFromMain<UserSettingData>().SetLanguage(language);
    return fmt::format("language {}", boost::describe::enum_to_string(language, "?"));
}

std::string Monkey::SkipToLaterDay() {
    const TimeSpan skip = ServerTime::GetTimeUntilNextUtcMidnight() +
                          TimeSpan::FromDays(Between(0, MostDaysSkipped - 1)) +
                          TimeSpan::FromSeconds(Between(1, MostSecondsPastMidnight));
    // The device's calendar and the server's move together, as they would for a player who comes back later.
    WallClock::Set(WallClock::UtcNow() + skip, WallClock::UtcOffset());
    ServerTime::Sync(ServerTime::Now() + skip);
    return fmt::format("skip {:.0f} hours", skip.TotalHours());
}

std::string Monkey::ToggleServices() {
    // Without the network the boot stops for good, with a notice, as it must. The boot's own tests see to that.
    if (!Hotel::IsReady() && !_services.IsFailing()) return TapSomewhere();
    _services.SetFailing(!_services.IsFailing());
    return _services.IsFailing() ? "the online services fail" : "the online services work again";
}

Vec2 Monkey::AnyPixel() {
    const Vec2Int size = World::Current().ScreenSize();
    return {static_cast<float>(Between(0, size.x - 1)), static_cast<float>(Between(0, size.y - 1))};
}

int Monkey::Between(int lowest, int highest) {
    return std::uniform_int_distribution(lowest, highest)(_random);
}

} // namespace velmora
