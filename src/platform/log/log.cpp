/*
 * Lines go to the newest capture if there is one, else to a terminal logger made on first use.
 */
#include "platform/log.h"

#include <spdlog/sinks/stdout_color_sinks.h>
#include <spdlog/spdlog.h>

namespace {

bool showDebug = false;
LogCapture* capture = nullptr;

spdlog::logger& Terminal() {
    static const auto logger = [] {
        auto made = spdlog::stderr_color_st("terminal");
        made->set_pattern("%^%l%$: %v");
        // The library's default level, info, would drop debug lines.
        made->set_level(spdlog::level::debug);
        return made;
    }();
    return *logger;
}

}  // namespace

void ShowDebugLog(bool show) { showDebug = show; }

bool IsLogged(LogLevel level) { return level != LogLevel::Debug || showDebug || capture; }

void WriteLog(LogLevel level, std::string_view line) {
    const auto index = static_cast<std::size_t>(level);
    if (capture) {
        // The level's number is the index, so both arrays must keep the order of LogLevel.
        std::array{&capture->debug, &capture->warnings, &capture->errors}[index]->emplace_back(line);
    } else if (IsLogged(level)) {
        Terminal().log(std::array{spdlog::level::debug, spdlog::level::warn, spdlog::level::err}[index], line);
    }
}

LogCapture::LogCapture() : outer_(capture) { capture = this; }

// Captures nest, so they must end in the reverse order of their making, or this would bring back
// one already gone.
LogCapture::~LogCapture() { capture = outer_; }
