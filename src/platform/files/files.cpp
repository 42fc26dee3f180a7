#include "platform/files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <set>
#include <utility>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

constexpr std::uintmax_t kLargestFile = 1 << 20;  // A save of a full car takes a few kilobytes.

std::function<int(DiskStep)> injectedFault;
/// Damaged files that could not be moved out of the way.
std::set<fs::path> untouchable;

/// Where the last write of a file failed and why, until one succeeds: a file that is written every frame on a full
/// disk would otherwise fill the log with the same line.
struct Failure {
    int step;    ///< A DiskStep, or -1 for a damaged file in the way.
    int reason;  ///< errno.
    bool operator==(const Failure&) const = default;
};
DiskStep stepTaken = DiskStep::MakeFolder;
std::map<fs::path, Failure> failedWrites;

/// Whether this failure to write `path` is news: the first since the last write that worked, or another than the last.
bool IsNews(const fs::path& path, Failure failure) {
    const auto [last, isNew] = failedWrites.try_emplace(path, failure);
    return isNew || std::exchange(last->second, failure) != failure;
}

class Descriptor {
public:
    Descriptor() = default;
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    ~Descriptor() {
        if (number_ >= 0) close(number_);
    }

    bool Open(const fs::path& path, int flags) {
        number_ = open(path.c_str(), flags | O_CLOEXEC, 0644);
        return number_ >= 0;
    }

    bool Write(std::string_view bytes) const {
        while (!bytes.empty()) {
            const ssize_t written = write(number_, bytes.data(), bytes.size());
            if (written < 0 && errno != EINTR) return false;
            bytes.remove_prefix(std::max<ssize_t>(written, 0));
        }
        return true;
    }

    bool Sync() const { return fsync(number_) == 0; }

private:
    int number_ = -1;
};

/// Like the system's calls, it leaves the reason for a refusal in errno.
bool MayTake(DiskStep step) {
    stepTaken = step;
    errno = injectedFault ? injectedFault(step) : 0;
    return errno == 0;
}

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    errno = error.value();
    return !error;
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> ReadFile(const fs::path& path) {
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error || size > kLargestFile) return {};
    std::string bytes(size, '\0');
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) return {};
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    if (untouchable.contains(path) && FileExists(path)) {
        if (IsNews(path, {-1, 0})) LogError("Could not write {}: a damaged file is in the way", path.string());
        return false;
    }
    untouchable.erase(path);

    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    const fs::path fresh = path.string() + ".new";
    Descriptor file;
    const bool replaced = MayTake(DiskStep::MakeFolder) && MakeFolder(folder) &&                        //
                          MayTake(DiskStep::Open) && file.Open(fresh, O_WRONLY | O_CREAT | O_TRUNC) &&  //
                          MayTake(DiskStep::Write) && file.Write(bytes) &&                              //
                          MayTake(DiskStep::Sync) && file.Sync() &&                                     //
                          MayTake(DiskStep::Rename) && rename(fresh.c_str(), path.c_str()) == 0;
    if (!replaced) {
        const int reason = errno;
        if (IsNews(path, {static_cast<int>(stepTaken), reason})) {
            LogError("Could not write {}: {}", path.string(), std::strerror(reason));
        }
        unlink(fresh.c_str());
        return false;
    }
    failedWrites.erase(path);

    Descriptor listing;
    if (!MayTake(DiskStep::SyncFolder) || !listing.Open(folder, O_RDONLY | O_DIRECTORY) || !listing.Sync()) {
        LogWarning("{} was written, but might not survive a power cut: {}", path.string(), std::strerror(errno));
    }
    return true;
}

bool DeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) LogError("Could not delete {}: {}", path.string(), error.message());
    return !error;
}

void SetAsideDamaged(const fs::path& path, std::string_view why) {
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);

    if (MayTake(DiskStep::Rename) && rename(path.c_str(), aside.c_str()) == 0) {
        LogWarning("{} can't be read ({}). It was set aside as {}", path.string(), why, aside.filename().string());
    } else {
        LogError("{} can't be read ({}), nor set aside: {}", path.string(), why, std::strerror(errno));
        untouchable.insert(path);
    }
}

void InjectDiskFault(std::function<int(DiskStep)> fault) { injectedFault = std::move(fault); }
