#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

/// Whether there is anything at `path`.
bool FileExists(const std::filesystem::path& path);

/// The bytes of a file; none when it can't be read, or is far larger than anything the game writes.
std::optional<std::string> ReadFile(const std::filesystem::path& path);

/// Replaces a file whole, making its folder if need be. Whatever happens meanwhile, the file is the old one or the
/// new one. A failure is logged as an error.
bool ReplaceFile(const std::filesystem::path& path, std::string_view bytes);

/// A failure is logged as an error.
bool DeleteFile(const std::filesystem::path& path);

/// Renames a file that can't be read to NAME.damaged (never over an earlier one), with a warning that gives `why`.
/// If even that fails, ReplaceFile refuses the path until the file is out of the way.
void SetAsideDamaged(const std::filesystem::path& path, std::string_view why);

/// The disk's side of ReplaceFile, for rehearsing its failures.
enum class DiskStep { MakeFolder, Open, Write, Sync, Rename, SyncFolder };
/// `fault` is asked before each step, and answers the error number to fail it with, or 0. An empty one ends that.
void InjectDiskFault(std::function<int(DiskStep)> fault);
