#pragma once

// The real program, run in an X server of its own and played through that server's keyboard and mouse.

#include <sys/types.h>

#include <csignal>

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

using Timeout = std::chrono::duration<double>;

/// What was on the screen at one moment.
struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;  ///< Three bytes a pixel, rows from the top.

    /// From 0 to 255.
    float Brightness(int x, int y) const;
    /// How many pixels of the rectangle from (x, y) differ from `other`'s by more than a little.
    int ChangedPixels(const Picture& other, int x, int y, int width, int height) const;
};

/// A virtual X server on the first free display. Ending it ends the connections of what still runs in it.
class XServer {
public:
    static constexpr int kWidth = 1280, kHeight = 720;

    XServer();
    ~XServer();
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;

    const std::string& Name() const { return name_; }  ///< Like ":3".
    Picture Grab() const;

    // Input, as a user's hands give it. Pixels count from the top left.
    void MoveMouseBy(int dx, int dy) const;
    void MoveMouseTo(int x, int y) const;
    void Click(int x, int y) const;
    void ClickHere() const;
    void PressKey(const std::string& key) const;  ///< Down, a short while, and up.
    void HoldKey(const std::string& key, bool down) const;

private:
    void Xdotool(std::vector<std::string> arguments) const;

    pid_t pid_ = 0;
    std::string name_;
    void* connection_ = nullptr;
};

/// The program on `display` (none if empty), run in `folder`, with its output going to a file there. Outside a
/// user's session it has no XDG_RUNTIME_DIR, as in a shell that was not started from a desktop.
class Program {
public:
    Program(const std::string& display, const std::vector<std::string>& arguments, const std::filesystem::path& folder,
            bool inSession = true);
    ~Program();  ///< Ends it if it still runs.
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    /// Its exit code, or -1 if it is still running after `limit`, or died of a signal.
    int WaitForExit(Timeout limit);
    /// Asks it to quit with `signal`, as a user's interrupt or a closing terminal would, and waits for its exit code.
    int Quit(Timeout limit = Timeout(30), int signal = SIGTERM);
    bool IsRunning();
    std::string Output() const;

private:
    pid_t pid_ = 0;
    int status_ = -1;
    std::filesystem::path output_;
};

/// Checks `done` until it holds or `limit` has passed, and tells whether it held.
bool WaitUntil(const std::function<bool()>& done, Timeout limit);

/// The path of the program under test.
inline const char* const kProgram = PROGRAM_FILE;
