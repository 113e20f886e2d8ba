// The developer option --play-level W L: hands level L of world W over and opens its scene.
#include <charconv>
#include <string>

#include "content/scenes/level/LevelHandOver.h"
#include "framework/app/Scenes.h"
#include "platform/app/Options.h"
#include "platform/app/Runner.h"

namespace content {
namespace {

// Gives the number only if all of s is one; a leading minus passes, but a leading space or plus
// does not.
std::optional<int> Whole(const std::string& s) {
    int v = 0;
    auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), v);
    // "3x" reads as 3 but stops at the x, so the end check refuses it; an empty string or a number
    // too big for int sets ec.
    if (ec != std::errc() || p != s.data() + s.size())
        return std::nullopt;
    return v;
}

// Answers an error text, or nullopt both when the option is absent and when the level was handed
// over; scene changes only in the second case.
std::optional<std::string> PlayLevel(const platform::Options& options, std::string& scene) {
    if (!options.Has("play-level"))
        return std::nullopt;
    const auto& args = options.Args("play-level");
    auto world = Whole(args[0]);
    auto level = Whole(args[1]);
    if (!world || !level)
        return "--play-level needs two whole numbers: the world and the level (from 0)";
    if (auto error = HandOverLevel(*world, *level))
        return "--play-level: " + *error;
    scene = framework::Scenes::GetLevelSceneName(*world);
    return std::nullopt;
}

platform::OptionRegistration option({"play-level",
                                     {"W", "L"},
                                     "play level L of world W, both from 0 (developer option)"});
platform::StartHookRegistration hook(&PlayLevel);

}  // namespace
}  // namespace content
