#pragma once

#include <fmt/format.h>

#include <string>
#include <string_view>
#include <vector>

enum class LogLevel { Debug, Warning, Error };

/// Warnings and errors are always shown; the debug log only on request.
void ShowDebugLog(bool show);
bool IsLogged(LogLevel level);
void WriteLog(LogLevel level, std::string_view line);

template <class... Args>
void LogDebug(fmt::format_string<Args...> format, Args&&... args) {
    if (IsLogged(LogLevel::Debug)) WriteLog(LogLevel::Debug, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogWarning(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Warning, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogError(fmt::format_string<Args...> format, Args&&... args) {
    WriteLog(LogLevel::Error, fmt::format(format, std::forward<Args>(args)...));
}

/// While one exists, the log goes to it instead of the terminal, the debug log included.
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<std::string> debug, warnings, errors;

private:
    LogCapture* outer_;
};
