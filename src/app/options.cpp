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

/// What a value that begins with a dash is taken for; a negative number is left to the check of its range.
bool LooksLikeAnOption(std::string_view value) {
    return value.size() > 1 && value[0] == '-' && (value[1] < '0' || value[1] > '9');
}

/// Refuses a value that is empty, with which a data folder would quietly fall back to the user's and a picture be
/// skipped, or another option: the parser gives an option its next word, whatever that is, so `--data-dir --verbose`
/// would keep the saves in a folder named "--verbose". `what` names what was wanted.
CLI::Validator PlainValue(std::string what, bool isPath = false) {
    return {[what = std::move(what), isPath](const std::string& value) {
                if (value.empty()) return std::string("the value is empty");
                if (!LooksLikeAnOption(value)) return std::string();
                std::string reason = fmt::format("{} is an option, not {}", value, what);
                return isPath ? reason + fmt::format("; write ./{} for {} of that name", value, what) : reason;
            },
            ""};
}

/// `--data-dir=` with nothing after the sign would take the next word for its value. A flag takes none at all.
void RefuseEmptyAfterTheSign(const CLI::App& app, int argc, const char* const* argv) {
    for (int i = 1; i < argc; ++i) {
        const std::string_view word = argv[i];
        if (word.starts_with("--") && word.size() > 3 && word.ends_with('=') && word.find('=') == word.size() - 1) {
            const std::string name(word.substr(0, word.size() - 1));
            const CLI::Option* option = app.get_option_no_throw(name);
            if (!option) continue;
            const bool flag = option->get_expected_max() == 0;
            throw std::runtime_error(name + (flag ? ": the option takes no value" : ": the value is empty"));
        }
    }
}

}  // namespace

std::optional<Options> ReadOptions(int argc, const char* const* argv) {
    Options options;
    std::optional<std::string> window;
    CLI::App app("Build a car from loose parts, paint it, fuel it and drive it.", "car-workshop");
    app.add_option("--scene", options.game.firstScene, "Go on to this scene instead of the menu")
        ->check(PlainValue("a scene"))
        ->check(CLI::IsMember({"Menu", "Game", "Game_Vandrel", "Constructor"}));
    app.add_flag("--touch", options.game.touch, "Play with on-screen controls; the mouse acts as one finger");
    app.add_option("--window", window, "Stay in a window of this size")->type_name("WxH")->check(PlainValue("a size"));
    app.add_option("--data-dir", options.dataFolder, "Keep saves and settings here")
        ->type_name("DIR")
        ->check(PlainValue("a folder", true));
    app.add_option("--frames", options.frames, "Run this many frames of 1/60 s, print the median frame time and quit")
        ->check(PlainValue("a number"))
        ->check(CLI::Range(1, std::numeric_limits<int>::max()).description(""));
    app.add_option("--screenshot", options.screenshot, "Write the last frame as a PNG")
        ->type_name("FILE")
        ->check(PlainValue("a file", true));
    app.add_flag("--verbose", options.verbose, "Show the debug log");
    RefuseEmptyAfterTheSign(app, argc, argv);
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp&) {
        fmt::print("{}", app.help());
        return std::nullopt;
    }
    if (window) options.windowSize = WindowSizeIn(*window);
    return options;
}
