/*
 * Reads whole files, replaces files in one step and joins untrusted names to a folder. Failed
 * system calls become errors through FileErrorText, and Descriptor closes files on every way out.
 * WriteFileAtomic depends on its order: write, sync, close, rename, then sync the folder.
 */
#include "engine/io/file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <cstring>

#include <fmt/format.h>

namespace engine {
namespace {

/// Closes a descriptor when it goes out of scope.
class Descriptor {
 public:
  explicit Descriptor(int fd) : fd_(fd) {}
  Descriptor(const Descriptor&) = delete;
  ~Descriptor() {
    if (fd_ >= 0) ::close(fd_);
  }
  int get() const { return fd_; }
  // Hands over the descriptor and leaves -1 behind, so the destructor does not close it a second
  // time.
  int Release() { return std::exchange(fd_, -1); }

 private:
  int fd_;
};

// write may take fewer bytes than it was given, so this goes on from where it stopped. A call
// interrupted by a signal before it wrote anything is simply repeated.
Status WriteAll(int fd, std::span<const uint8_t> bytes, const std::string& what) {
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t written = ::write(fd, bytes.data() + done, bytes.size() - done);
    if (written < 0) {
      if (errno == EINTR) continue;
      return Error{FileErrorText(what, errno)};
    }
    done += static_cast<size_t>(written);
  }
  return {};
}

}  // namespace

std::string FileErrorText(const std::string& what, int error_number) {
  if (error_number == ENOSPC || error_number == EDQUOT) return fmt::format("{}: disk full", what);
  return fmt::format("{}: {}", what, std::strerror(error_number));
}

Result<std::vector<uint8_t>> ReadFile(const std::filesystem::path& path, size_t most_bytes) {
  const std::string what = path.string();
  Descriptor fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) return Error{FileErrorText(what, errno)};
  struct stat info {};
  // Asks about the open descriptor rather than the path, so the type and size belong to the very
  // file that is read, even if the path is replaced meanwhile.
  if (::fstat(fd.get(), &info) != 0) return Error{FileErrorText(what, errno)};
  if (!S_ISREG(info.st_mode)) return Error{what + ": not a file"};
  if (static_cast<uint64_t>(info.st_size) > most_bytes) {
    return Error{fmt::format("{}: {} bytes is more than the {} allowed", what, info.st_size, most_bytes)};
  }
  std::vector<uint8_t> bytes(static_cast<size_t>(info.st_size));
  size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t got = ::read(fd.get(), bytes.data() + done, bytes.size() - done);
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return Error{FileErrorText(what, errno)};
    if (got == 0) break;  // The file shrank while we read it.
    done += static_cast<size_t>(got);
  }
  bytes.resize(done);
  return bytes;
}

Result<std::string> ReadTextFile(const std::filesystem::path& path, size_t most_bytes) {
  auto bytes = ReadFile(path, most_bytes);
  if (!bytes) return bytes.error();
  return std::string(bytes->begin(), bytes->end());
}

Status WriteFileAtomic(const std::filesystem::path& path, std::span<const uint8_t> bytes) {
  // Together with the process id this keeps temporary names apart between threads and processes:
  // the first write of "a.txt" in process 70 uses ".a.txt.70.0.tmp".
  static std::atomic<uint64_t> next{0};
  const std::string what = path.string();
  // A bare file name has an empty parent path, which could not be opened for the sync at the end.
  const std::filesystem::path folder = path.has_parent_path() ? path.parent_path() : std::filesystem::path(".");
  const std::filesystem::path temporary =
      folder / fmt::format(".{}.{}.{}.tmp", path.filename().string(), ::getpid(), next++);
  Descriptor fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
  if (fd.get() < 0) return Error{FileErrorText(what, errno)};
  Status written = WriteAll(fd.get(), bytes, what);
  // The data must be on disk before the rename, or a crash could leave the new name on an
  // incomplete file. Each step runs only if those before it succeeded, and errors name the target,
  // not the temporary file.
  if (written && ::fsync(fd.get()) != 0) written = Error{FileErrorText(what, errno)};
  if (written && ::close(fd.Release()) != 0) written = Error{FileErrorText(what, errno)};
  if (written && ::rename(temporary.c_str(), path.c_str()) != 0) written = Error{FileErrorText(what, errno)};
  if (!written) {
    ::unlink(temporary.c_str());
    return written;
  }
  // The new name must reach the disk too, or a crash could bring back the old file.
  Descriptor directory(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
  if (directory.get() >= 0) ::fsync(directory.get());
  return {};
}

Status WriteFileAtomic(const std::filesystem::path& path, std::string_view text) {
  return WriteFileAtomic(path, std::span(reinterpret_cast<const uint8_t*>(text.data()), text.size()));
}

Result<std::filesystem::path> SafeJoin(const std::filesystem::path& base, std::string_view name) {
  const std::string shown(name.substr(0, 80));
  if (name.empty()) return Error{"an empty file name"};
  if (name.find('\0') != std::string_view::npos) return Error{"file name '" + shown + "' holds a NUL"};
  const std::filesystem::path relative(name);
  // Joining an absolute path with `/` would drop `base` altogether.
  if (relative.is_absolute() || relative.has_root_name() || relative.has_root_directory()) {
    return Error{"file name '" + shown + "' is absolute"};
  }
  for (const auto& part : relative) {
    // Compares whole parts, so "a/../b" is refused, though it would stay inside, while "a..b" is
    // an ordinary name.
    if (part == "..") return Error{"file name '" + shown + "' leaves its folder"};
  }
  return base / relative;
}

}  // namespace engine
