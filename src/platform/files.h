#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

#include "platform/scene.h"

/// Whether there is anything at `path`.
bool FileExists(const std::filesystem::path& path);

/// The most bytes that ReadFile takes, and so the most that ReplaceFile writes: far more than any file of the game
/// needs, and few enough to hold in memory at once.
inline constexpr std::uintmax_t kLargestFile = 1 << 20;

/// The bytes of a file; none when it can't be read, or is larger than kLargestFile. Then `reason`, if given, is set
/// to the errno, or to EFBIG for a file too large.
std::optional<std::string> ReadFile(const std::filesystem::path& path, int* reason = nullptr);

/// Replaces a file whole, making its folder if need be. Whatever happens meanwhile, the file is the old one or the
/// new one. The new one is first written beside it under a name of its own, made afresh and never through a link.
/// More than kLargestFile bytes, which could not be read back, are not written (reason EFBIG). A failure is logged as
/// an error and reported to FileTroubles.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// Writes a file where it stands, as a picture that was asked for, which may be a device or a pipe that can't be
/// replaced. Unlike ReplaceFile, a failure may leave part of it. Answers why it failed, or no error.
std::error_code WriteFileInPlace(const std::filesystem::path& path, std::string_view bytes);

/// A failure is logged as an error.
bool DeleteFile(const std::filesystem::path& path);

/// Renames a file that can't be read to NAME.damaged (never over an earlier one), with a warning that gives `why`.
/// If even that fails, ReplaceFile refuses the path until the file is out of the way. Either is reported to
/// FileTroubles.
void SetAsideDamaged(const std::filesystem::path& path, std::string_view why);
/// The same for a file that ReadFile could not read, giving the `reason` that it answered.
void SetAsideUnread(const std::filesystem::path& path, int reason);

/// A failure with one of the game's files that the player is to hear of. The log has the detail.
struct FileTrouble {
    enum class Kind {
        NotWritten,  ///< A write failed, and the file is as it was.
        SetAside,    ///< The file could not be read; it was kept, as `keptAs` unless that is empty.
    };
    Kind kind = Kind::NotWritten;
    std::filesystem::path file, keptAs;
    /// Why: an errno (EFBIG for a file too large to be read back, or to be read), or 0 for a damaged file in the way of
    /// a write, or set aside for what it holds.
    int reason = 0;

    bool operator==(const FileTrouble&) const = default;
};

/// The troubles with files that the player has yet to be told of, one at a time, each for a few seconds of being
/// shown.
class FileTroubles : public System {
public:
    static constexpr double kShownSeconds = 8;

    /// A trouble that is already waiting is not added again; if it is the one being told, it is told afresh. A failed
    /// write is told before the others that wait.
    void Report(FileTrouble trouble);
    /// A write of `file` worked, so the failures to write it that wait, or are being told, are no longer true.
    void Written(const std::filesystem::path& file);
    /// The trouble to tell now, if any. The time counts only while someone asks, once a frame.
    const FileTrouble* Current();
    /// How many failed writes of `file` were reported in this run.
    int FailedWrites(const std::filesystem::path& file) const;

private:
    std::vector<FileTrouble> untold_;
    std::map<std::filesystem::path, int> failedWrites_;
    double shown_ = 0, lastAsked_ = -1;
};

/// Keeps other processes from holding the same folder for as long as it lives.
class FolderHold {
public:
    /// Throws std::runtime_error, with a one-line reason, if another process holds the folder or it can't be held.
    explicit FolderHold(const std::filesystem::path& folder);
    ~FolderHold();
    FolderHold(const FolderHold&) = delete;
    FolderHold& operator=(const FolderHold&) = delete;

private:
    int descriptor_ = -1;
};

/// The disk's side of ReplaceFile, for rehearsing its failures.
enum class DiskStep { MakeFolder, Open, Write, Sync, Rename, SyncFolder };
/// `fault` is asked before each step, and answers the error number to fail it with, or 0. An empty one ends that.
void InjectDiskFault(std::function<int(DiskStep)> fault);
/// Draws the letters of the new file's name from `chance` in place of the system's entropy, so that what is planted
/// at that very name can be rehearsed. An empty one ends that.
void InjectNameChance(std::function<std::uint32_t()> chance);
