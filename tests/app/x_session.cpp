/*
 * Starts Xvfb, the program under test and xdotool as child processes, and reads the screen back
 * over an Xlib connection. All three go through one spawn helper, and their ends are collected by
 * one polling helper, which can deliver a process's status only once; Program therefore stores it.
 * The server must be up before a program is started on its display name. Input is sent by short
 * xdotool runs that are waited for, so it arrives in the order of the calls.
 */
#include "app/x_session.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <system_error>
#include <thread>

// Last, for its macros.
#include <X11/Xlib.h>
#include <X11/Xutil.h>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;

// The pause between two checks, both for a process's end and in WaitUntil.
constexpr auto kPoll = std::chrono::milliseconds(20);
// Long enough for a program that looks at its input once a frame to see the press: about seven
// frames at 60 a second.
constexpr auto kKeyHold = std::chrono::milliseconds(120);

using Variables = std::vector<std::pair<std::string, std::string>>;

/// Starts `arguments` in this environment with `changes` made (an empty value removes the variable), and with `fds`
/// dup'ed in as (from, to) pairs; with `output`, its output goes there and it runs in that file's folder.
pid_t Spawn(const std::vector<std::string>& arguments, const Variables& changes,
            const std::vector<std::pair<int, int>>& fds, const std::filesystem::path& output = {}) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view variable(*entry);
        // The "=" is part of the comparison, so a change to DISPLAY leaves a variable such as
        // DISPLAY_SIZE alone.
        const auto changed = [&](const auto& change) { return variable.starts_with(change.first + "="); };
        if (std::ranges::none_of(changes, changed)) environment.emplace_back(variable);
    }
    for (const auto& [name, value] : changes) {
        // The old entry was already left out above, so skipping the new one removes the variable.
        if (value.empty()) continue;
        std::string setting = name;
        environment.push_back(setting.append("=").append(value));
    }
    std::vector<char*> argv, envp;
    // These pointers reach into the strings of both lists, so neither list may change until the
    // process has been started. That is why the environment is completed first.
    for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
    for (const std::string& entry : environment) envp.push_back(const_cast<char*>(entry.c_str()));
    argv.push_back(nullptr);
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    if (!output.empty()) {
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        // Both streams share one open file, so they append to each other instead of overwriting.
        posix_spawn_file_actions_adddup2(&actions, STDOUT_FILENO, STDERR_FILENO);
        // The actions run in the order they are added: the file is opened before the folder
        // changes, so a relative output path still counts from the caller's folder.
        posix_spawn_file_actions_addchdir_np(&actions, output.parent_path().c_str());
    }
    for (const auto& [from, to] : fds) posix_spawn_file_actions_adddup2(&actions, from, to);
    pid_t pid = 0;
    const int error = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    // posix_spawnp returns its error number instead of setting errno.
    if (error != 0) throw std::system_error(error, std::generic_category(), arguments[0]);
    return pid;
}

/// The exit status, once `pid` has ended within `limit`.
std::optional<int> Reap(pid_t pid, Timeout limit) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    // Checks once before looking at the clock, so a limit of zero is a plain poll; IsRunning
    // relies on this. The result is the raw wait status, still to be taken apart with WIFEXITED
    // and WEXITSTATUS.
    do {
        int status = 0;
        if (waitpid(pid, &status, WNOHANG) == pid) return status;
        std::this_thread::sleep_for(kPoll);
    } while (Clock::now() < end);
    return std::nullopt;
}

void End(pid_t pid) {
    // To kill(), 0 means the whole process group and -1 every process it may signal, so neither
    // may get through.
    if (pid <= 0) return;
    kill(pid, SIGTERM);
    if (Reap(pid, Timeout(10))) return;
    kill(pid, SIGKILL);
    Reap(pid, Timeout(10));
}

::Display* Connection(void* connection) { return static_cast<::Display*>(connection); }

}  // namespace

float Picture::Brightness(int x, int y) const {
    // In a picture 1280 wide, pixel (2, 1) starts at byte 3 * (1280 + 2) = 3846.
    const std::uint8_t* pixel = &rgb[3 * (static_cast<std::size_t>(y) * width + x)];
    // The weights add up to 1, so white gives 255. Green counts most, as it does for the eye.
    return 0.2126f * pixel[0] + 0.7152f * pixel[1] + 0.0722f * pixel[2];
}

int Picture::ChangedPixels(const Picture& other, int x, int y, int w, int h) const {
    int changed = 0;
    for (int row = y; row < y + h; ++row) {
        for (int column = x; column < x + w; ++column) {
            // One offset serves both pictures, so they must have the same width and the rectangle
            // must lie inside both.
            const std::size_t at = 3 * (static_cast<std::size_t>(row) * width + column);
            for (int channel = 0; channel < 3; ++channel) {
                // A difference of 12 in a channel still passes as equal, 13 doesn't. The break
                // counts a pixel once, however many channels differ.
                if (std::abs(rgb[at + channel] - other.rgb[at + channel]) > 12) {
                    ++changed;
                    break;
                }
            }
        }
    }
    return changed;
}

XServer::XServer() {
    int pipe[2];
    if (::pipe(pipe) != 0) throw std::system_error(errno, std::generic_category(), "pipe");
    constexpr int kReportFd = 3;
    pid_ = Spawn({"Xvfb", "-displayfd", std::to_string(kReportFd), "-screen", "0",
                  std::to_string(kWidth) + "x" + std::to_string(kHeight) + "x24", "-nolisten", "tcp", "-noreset"},
                 {}, {{pipe[1], kReportFd}}, "/dev/null");
    // With the writing end still open here, the read below would wait for ever if Xvfb died
    // without reporting.
    close(pipe[1]);
    std::string number;
    char letter = 0;
    while (read(pipe[0], &letter, 1) == 1 && letter != '\n') number += letter;
    close(pipe[0]);
    // The pipe closed before a number came, so the server has ended or given up.
    if (number.empty()) {
        End(pid_);
        throw std::runtime_error("Xvfb did not start");
    }
    name_ = ":" + number;
    connection_ = XOpenDisplay(name_.c_str());
    if (!connection_) {
        // A constructor that throws gets no destructor call, so the server must be ended by hand
        // here.
        End(pid_);
        throw std::runtime_error("cannot connect to " + name_);
    }
}

XServer::~XServer() {
    // The connection goes first: Xlib ends the whole process when it finds its server gone.
    if (connection_) XCloseDisplay(Connection(connection_));
    End(pid_);
}

Picture XServer::Grab() const {
    ::Display* display = Connection(connection_);
    const Window root = DefaultRootWindow(display);
    XImage* image = XGetImage(display, root, 0, 0, kWidth, kHeight, AllPlanes, ZPixmap);
    if (!image) throw std::runtime_error("cannot read the screen");
    Picture picture{.width = kWidth, .height = kHeight};
    picture.rgb.reserve(3 * kWidth * kHeight);
    // The common layout, 32 bits with red on top and blue at the bottom, is read straight from
    // memory, which spares a call for each pixel. There 0xff8000 becomes 255, 128, 0.
    const bool direct = image->bits_per_pixel == 32 && image->red_mask == 0xff0000 && image->blue_mask == 0xff;
    for (int y = 0; y < kHeight; ++y) {
        const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
        for (int x = 0; x < kWidth; ++x) {
            const unsigned long pixel = direct ? row[x] : XGetPixel(image, x, y);
            picture.rgb.push_back(static_cast<std::uint8_t>((pixel & image->red_mask) >> 16));
            picture.rgb.push_back(static_cast<std::uint8_t>((pixel & image->green_mask) >> 8));
            picture.rgb.push_back(static_cast<std::uint8_t>(pixel & image->blue_mask));
        }
    }
    XDestroyImage(image);
    return picture;
}

void XServer::Xdotool(std::vector<std::string> arguments) const {
    arguments.insert(arguments.begin(), "xdotool");
    const pid_t pid = Spawn(arguments, {{"DISPLAY", name_}}, {});
    const std::optional<int> status = Reap(pid, Timeout(30));
    // A run that overstays its 30 seconds is ended before the error is thrown, so that it can't
    // send input later.
    if (!status) End(pid);
    if (!status || !WIFEXITED(*status) || WEXITSTATUS(*status) != 0) {
        throw std::runtime_error("xdotool " + arguments[1] + " failed");
    }
}

void XServer::MoveMouseBy(int dx, int dy) const {
    // The "--" ends the options, so that a negative distance such as -5 isn't taken for one.
    Xdotool({"mousemove_relative", "--", std::to_string(dx), std::to_string(dy)});
}

void XServer::MoveMouseTo(int x, int y) const { Xdotool({"mousemove", std::to_string(x), std::to_string(y)}); }

void XServer::Click(int x, int y) const {
    MoveMouseTo(x, y);
    ClickHere();
}

void XServer::ClickHere() const {
    Xdotool({"mousedown", "1"});
    std::this_thread::sleep_for(kKeyHold);
    Xdotool({"mouseup", "1"});
}

void XServer::PressKey(const std::string& key) const {
    HoldKey(key, true);
    std::this_thread::sleep_for(kKeyHold);
    HoldKey(key, false);
}

// A key put down stays down until a second call lets it go.
void XServer::HoldKey(const std::string& key, bool down) const { Xdotool({down ? "keydown" : "keyup", key}); }

Program::Program(const std::string& display, const std::vector<std::string>& arguments,
                 const std::filesystem::path& folder, bool inSession)
    : output_(folder / "output.txt") {
    // As in a user's session, which has a private folder for the sockets of its services.
    const std::filesystem::path runtime = folder / "run";
    // This also creates `folder` itself, which has to exist before the output file can be opened
    // in it.
    std::filesystem::create_directories(runtime);
    // Sets exactly 0700, whatever the umask left, since a runtime folder must be open to its owner
    // only.
    std::filesystem::permissions(runtime, std::filesystem::perms::owner_all, std::filesystem::perm_options::replace);
    std::vector<std::string> command{kProgram};
    command.insert(command.end(), arguments.begin(), arguments.end());
    // An empty value removes the variable. WAYLAND_DISPLAY goes in any case, so that the window
    // can't open on the desktop the tests are run from.
    pid_ =
        Spawn(command,
              {{"DISPLAY", display}, {"XDG_RUNTIME_DIR", inSession ? runtime.string() : ""}, {"WAYLAND_DISPLAY", ""}},
              {}, output_);
}

Program::~Program() {
    // Once the status is known the process has been collected and its number may belong to
    // another, so it must not be signalled.
    if (status_ < 0 && pid_ > 0) End(pid_);
}

int Program::WaitForExit(Timeout limit) {
    // The raw status is kept on the first success, and later calls answer from it. It isn't
    // negative, so -1 can stand for "not ended yet".
    if (status_ < 0) {
        const std::optional<int> status = Reap(pid_, limit);
        if (!status) return -1;
        status_ = *status;
    }
    return WIFEXITED(status_) ? WEXITSTATUS(status_) : -1;
}

int Program::Quit(Timeout limit, int signal) {
    if (status_ < 0) kill(pid_, signal);
    return WaitForExit(limit);
}

// WaitForExit gives -1 for a death by signal too; only a status that is still unset means the
// program runs.
bool Program::IsRunning() { return WaitForExit(Timeout(0)) == -1 && status_ < 0; }

// May be called while the program runs, and then gives what has been written so far.
std::string Program::Output() const {
    std::ifstream file(output_);
    std::stringstream text;
    text << file.rdbuf();
    return text.str();
}

bool WaitUntil(const std::function<bool()>& done, Timeout limit) {
    const Clock::time_point end = Clock::now() + std::chrono::duration_cast<Clock::duration>(limit);
    // The clock is looked at only after a failed check, so a slow check can overrun the limit and
    // still count if it holds.
    while (!done()) {
        if (Clock::now() >= end) return false;
        std::this_thread::sleep_for(kPoll);
    }
    return true;
}
