#include "app/options.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <charconv>
#include <utility>

namespace {

constexpr int kLeastSide = 200, kGreatestSide = 8192;

/// 0 unless all of `text` is a number that a window's side can have.
int SideIn(std::string_view text) {
    int side = 0;
    const char* end = std::from_chars(text.data(), text.data() + text.size(), side).ptr;
    return end == text.data() + text.size() && side >= kLeastSide && side <= kGreatestSide ? side : 0;
}

Int2 WindowSizeIn(std::string_view text) {
    const std::size_t cross = text.find('x');
    const Int2 size(SideIn(text.substr(0, cross)), cross == text.npos ? 0 : SideIn(text.substr(cross + 1)));
    if (size.x > 0 && size.y > 0) return size;
    throw std::runtime_error(
        fmt::format("--window: {} is not a size like 1280x720, each side {} to {}", text, kLeastSide, kGreatestSide));
}

}  // namespace

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
    Options options;
    std::optional<std::string> window;
    CLI::App app("Build a car from loose parts, paint it, fuel it and drive it.", "car-workshop");
    app.add_option("--scene", options.game.firstScene, "Go on to this scene instead of the menu")
        ->check(CLI::IsMember({"Menu", "Game", "Game_Vandrel", "Constructor"}));
    app.add_flag("--touch", options.game.touch, "Play with on-screen controls; the mouse acts as one finger");
    app.add_option("--window", window, "Stay in a window of this size")->type_name("WxH");
    const CLI::Option* dataFolder =
        app.add_option("--data-dir", options.dataFolder, "Keep saves and settings here")->type_name("DIR");
    app.add_option("--frames", options.frames, "Run this many frames of 1/60 s, print the median frame time and quit")
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    const CLI::Option* screenshot =
        app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")->type_name("FILE");
    app.add_flag("--verbose", options.verbose, "Show the debug log");
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    // Left empty, the one would quietly fall back to the user's folder and the other take no picture.
    for (const auto& [option, path] : {std::pair{dataFolder, &options.dataFolder}, {screenshot, &options.screenshot}}) {
        if (option->count() > 0 && path->empty()) throw std::runtime_error(option->get_name() + ": the path is empty");
    }
    if (window) options.windowSize = WindowSizeIn(*window);
    return options;
}
