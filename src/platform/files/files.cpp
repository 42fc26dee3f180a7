#include "platform/files.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <utility>

#include "platform/log.h"

namespace fs = std::filesystem;

namespace {

/// Ends the name of the file that is written beside the one it replaces, before its random letters.
constexpr std::string_view kNewSuffix = ".new-";

std::function<int(DiskStep)> injectedFault;
std::function<std::uint32_t()> injectedNameChance;
/// Damaged files that could not be moved out of the way.
std::set<fs::path> untouchable;

/// Where the last write of a file failed and why, until one succeeds: a file that is written every frame on a full
/// disk would otherwise fill the log with the same line.
struct Failure {
    int step;    ///< A DiskStep, or -1 for a write refused before the first.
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

    /// Makes a file beside `path` under a name nobody can guess, failing rather than open anything already there.
    bool CreateBeside(const fs::path& path, fs::path& name) {
        constexpr int kTries = 8;
        constexpr std::string_view kDigits = "0123456789abcdefghijklmnopqrstuvwxyz";
        std::random_device entropy;
        const auto chance = [&] { return injectedNameChance ? injectedNameChance() : entropy(); };
        for (int attempt = 0; attempt < kTries; ++attempt) {
            name = path.string() + std::string(kNewSuffix);
            for (int i = 0; i < 12; ++i) name += kDigits[chance() % kDigits.size()];
            if (Open(name, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW)) return true;
            if (errno != EEXIST) return false;
        }
        return false;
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

    /// Some file systems tell of a failed write only here.
    bool Close() { return close(std::exchange(number_, -1)) == 0; }

private:
    int number_ = -1;
};

/// Like the system's calls, it leaves the reason for a refusal in errno.
bool MayTake(DiskStep step) {
    stepTaken = step;
    errno = injectedFault ? injectedFault(step) : 0;
    return errno == 0;
}

/// Removes the new files that a copy of the game killed while writing `path` left beside it, once a run. Only this
/// copy writes in the folder, and a link is removed, not followed.
void SweepLeftovers(const fs::path& folder, const fs::path& path) {
    static std::set<fs::path> swept;
    if (!swept.insert(path).second) return;
    const std::string prefix = path.filename().string() + std::string(kNewSuffix);
    std::error_code error;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder, error)) {
        if (!entry.path().filename().string().starts_with(prefix)) continue;
        if (entry.symlink_status(error).type() != fs::file_type::directory) unlink(entry.path().c_str());
    }
}

bool MakeFolder(const fs::path& folder) {
    std::error_code error;
    fs::create_directories(folder, error);
    errno = error.value();
    return !error;
}

void SetAside(const fs::path& path, std::string_view why, int reason) {
    fs::path aside = path.string() + ".damaged";
    for (int number = 2; FileExists(aside); ++number) aside = fmt::format("{}.damaged-{}", path.string(), number);

    if (MayTake(DiskStep::Rename) && rename(path.c_str(), aside.c_str()) == 0) {
        LogWarning("{} can't be read ({}). It was set aside as {}", path.string(), why, aside.filename().string());
        The<FileTroubles>().Report({FileTrouble::Kind::SetAside, path, aside, reason});
    } else {
        LogError("{} can't be read ({}), nor set aside: {}", path.string(), why, std::strerror(errno));
        untouchable.insert(path);
        The<FileTroubles>().Report({FileTrouble::Kind::SetAside, path, {}, reason});
    }
}

}  // namespace

bool FileExists(const fs::path& path) {
    std::error_code ignored;
    return fs::exists(fs::symlink_status(path, ignored));
}

std::optional<std::string> ReadFile(const fs::path& path, int* reason) {
    const auto fail = [reason](int why) {
        if (reason) *reason = why;
        return std::nullopt;
    };
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    if (error) return fail(error.value());
    if (size > kLargestFile) return fail(EFBIG);
    std::string bytes(size, '\0');
    errno = 0;
    if (!std::ifstream(path, std::ios::binary).read(bytes.data(), static_cast<std::streamsize>(size))) {
        return fail(errno != 0 ? errno : EIO);
    }
    return bytes;
}

bool ReplaceFile(const fs::path& path, std::string_view bytes) {
    if (untouchable.contains(path) && FileExists(path)) {
        if (IsNews(path, {-1, 0})) LogError("Could not write {}: a damaged file is in the way", path.string());
        The<FileTroubles>().Report({FileTrouble::Kind::NotWritten, path});
        return false;
    }
    untouchable.erase(path);
    if (bytes.size() > kLargestFile) {
        if (IsNews(path, {-1, EFBIG})) {
            LogError("Could not write {}: {} bytes would be more than the {} that are read back", path.string(),
                     bytes.size(), kLargestFile);
        }
        The<FileTroubles>().Report({FileTrouble::Kind::NotWritten, path, {}, EFBIG});
        return false;
    }

    const fs::path folder = path.has_parent_path() ? path.parent_path() : ".";
    fs::path fresh;
    Descriptor file;
    const bool replaced = MayTake(DiskStep::MakeFolder) && MakeFolder(folder) &&        //
                          MayTake(DiskStep::Open) && file.CreateBeside(path, fresh) &&  //
                          MayTake(DiskStep::Write) && file.Write(bytes) &&              //
                          MayTake(DiskStep::Sync) && file.Sync() &&                     //
                          MayTake(DiskStep::Rename) && rename(fresh.c_str(), path.c_str()) == 0;
    if (!replaced) {
        const int reason = errno;
        if (IsNews(path, {static_cast<int>(stepTaken), reason})) {
            // Only the rename acts on the file itself; the steps before it, on its folder or on the new file.
            if (stepTaken == DiskStep::Rename) {
                LogError("Could not write {}: {}", path.string(), std::strerror(reason));
            } else {
                const fs::path& where = fresh.empty() ? folder : fresh;
                LogError("Could not write {}: {}: {}", path.string(), where.string(), std::strerror(reason));
            }
        }
        if (!fresh.empty() && stepTaken != DiskStep::Open) unlink(fresh.c_str());
        The<FileTroubles>().Report({FileTrouble::Kind::NotWritten, path, {}, reason});
        return false;
    }
    failedWrites.erase(path);
    The<FileTroubles>().Written(path);
    SweepLeftovers(folder, path);

    Descriptor listing;
    if (!MayTake(DiskStep::SyncFolder) || !listing.Open(folder, O_RDONLY | O_DIRECTORY) || !listing.Sync()) {
        LogWarning("{} was written, but might not survive a power cut: {}", path.string(), std::strerror(errno));
    }
    return true;
}

std::error_code WriteFileInPlace(const fs::path& path, std::string_view bytes) {
    Descriptor file;
    const bool written = file.Open(path, O_WRONLY | O_CREAT | O_TRUNC) && file.Write(bytes) && file.Close();
    return written ? std::error_code() : std::error_code(errno, std::generic_category());
}

bool DeleteFile(const fs::path& path) {
    std::error_code error;
    fs::remove(path, error);
    if (error) LogError("Could not delete {}: {}", path.string(), error.message());
    return !error;
}

void SetAsideDamaged(const fs::path& path, std::string_view why) { SetAside(path, why, 0); }

void SetAsideUnread(const fs::path& path, int reason) {
    if (reason != EFBIG) return SetAside(path, fmt::format("it can't be opened: {}", std::strerror(reason)), reason);
    std::error_code error;
    const std::uintmax_t size = fs::file_size(path, error);
    SetAside(path, fmt::format("it is too large: {} bytes, more than the {} that are read", size, kLargestFile),
             reason);
}

void InjectDiskFault(std::function<int(DiskStep)> fault) { injectedFault = std::move(fault); }

void InjectNameChance(std::function<std::uint32_t()> chance) { injectedNameChance = std::move(chance); }

void FileTroubles::Report(FileTrouble trouble) {
    if (trouble.kind == FileTrouble::Kind::NotWritten) ++failedWrites_[trouble.file];
    auto waiting = std::ranges::find(untold_, trouble);
    if (waiting == untold_.end()) {
        // A write that fails now goes before older news, lest the player take the save for done meanwhile.
        const bool now = trouble.kind == FileTrouble::Kind::NotWritten;
        waiting = untold_.insert(now ? untold_.begin() : untold_.end(), std::move(trouble));
    }
    if (waiting == untold_.begin()) shown_ = 0;
}

void FileTroubles::Written(const fs::path& file) {
    const bool toldNow =
        !untold_.empty() && untold_.front().kind == FileTrouble::Kind::NotWritten && untold_.front().file == file;
    std::erase_if(untold_, [&](const FileTrouble& trouble) {
        return trouble.kind == FileTrouble::Kind::NotWritten && trouble.file == file;
    });
    if (toldNow) shown_ = 0;
}

int FileTroubles::FailedWrites(const fs::path& file) const {
    const auto found = failedWrites_.find(file);
    return found == failedWrites_.end() ? 0 : found->second;
}

const FileTrouble* FileTroubles::Current() {
    // Long enough for a frame at the lowest rate, short enough that a loading screen does not count.
    constexpr double kLongestFrame = 0.25;
    const double now = World::Current().Time();
    if (lastAsked_ >= 0) shown_ += std::min(now - lastAsked_, kLongestFrame);
    lastAsked_ = now;
    if (!untold_.empty() && shown_ > kShownSeconds) {
        untold_.erase(untold_.begin());
        shown_ = 0;
    }
    return untold_.empty() ? nullptr : &untold_.front();
}

FolderHold::FolderHold(const fs::path& folder) {
    // The lock goes with the open file, so a copy that ends in any way lets go of it.
    const fs::path file = folder / "lock";
    descriptor_ = open(file.c_str(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
    if (descriptor_ >= 0 && flock(descriptor_, LOCK_EX | LOCK_NB) == 0) return;
    const int reason = errno;
    if (descriptor_ >= 0) close(descriptor_);
    if (reason == EWOULDBLOCK) {
        throw std::runtime_error(fmt::format("another copy of the game is using {}; close it first", folder.string()));
    }
    throw std::runtime_error(fmt::format("can't hold {}: {}", file.string(), std::strerror(reason)));
}

FolderHold::~FolderHold() { close(descriptor_); }
