#include "files/paths.hpp"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <system_error>

#include "files/error.hpp"

namespace zorvel {
namespace {

namespace fs = std::filesystem;

fs::path find_data_root() {
  std::error_code ignored;
  fs::path folder = fs::read_symlink("/proc/self/exe", ignored);
  while (folder.has_relative_path()) {
    folder = folder.parent_path();
    if (fs::exists(folder / room_list_file, ignored)) return folder;
  }
  return ZORVEL_SOURCE_DIR;
}

/// By the XDG rules, under which a relative path counts as unset.
fs::path user_folder(const char* variable, const char* below_home) {
  const char* chosen = std::getenv(variable);
  if (chosen && fs::path(chosen).is_absolute()) return fs::path(chosen) / "zorvel";
  const char* home = std::getenv("HOME");
  return fs::path(home ? home : ".") / below_home / "zorvel";
}

/// Gives a system call's result, unless that says it failed.
template <typename Result>
Result checked(Result result) {
  if (result < 0) throw std::system_error(errno, std::generic_category());
  return result;
}

class OpenFile {
 public:
  OpenFile(const fs::path& file, int flags)
      : descriptor_(checked(::open(file.c_str(), flags | O_CLOEXEC, 0666))) {}
  OpenFile(const OpenFile&) = delete;
  OpenFile& operator=(const OpenFile&) = delete;
  ~OpenFile() { ::close(descriptor_); }

  struct stat status() const {
    struct stat status {};
    checked(::fstat(descriptor_, &status));
    return status;
  }

  std::string read(std::size_t limit) const {
    std::string content(limit, '\0');
    std::size_t filled = 0;
    while (const ssize_t count = checked(::read(descriptor_, content.data() + filled, limit - filled))) {
      filled += static_cast<std::size_t>(count);
    }
    content.resize(filled);
    return content;
  }

  void write(std::string_view rest) const {
    while (!rest.empty()) {
      rest.remove_prefix(static_cast<std::size_t>(checked(::write(descriptor_, rest.data(), rest.size()))));
    }
  }

  void sync() const { checked(::fsync(descriptor_)); }
  /// Until it is closed. A file system without locks is used without.
  void lock() const { ::flock(descriptor_, LOCK_EX); }

 private:
  int descriptor_;
};

/// The draft's name may hold anything: a link, which opening would follow to overwrite the file it
/// points to, or a draft that a crash left behind. So the name is cleared, and the draft made anew.
void write_and_rename(const fs::path& file, std::string_view content) {
  const fs::path draft = fs::path(file) += ".new";
  try {
    ::unlink(draft.c_str());
    const OpenFile opened(draft, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW);
    opened.write(content);
    opened.sync();
    fs::rename(draft, file);
  } catch (const std::system_error&) {
    ::unlink(draft.c_str());
    throw;
  }
}

}  // namespace

const fs::path& data_root() {
  static const fs::path root = find_data_root();
  return root;
}

fs::path user_data_folder() { return user_folder("XDG_DATA_HOME", ".local/share"); }
fs::path user_config_folder() { return user_folder("XDG_CONFIG_HOME", ".config"); }

std::string identity_of(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return "path " + file.string();
  return "file " + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

std::string read_file(const fs::path& file) {
  try {
    // Opening a pipe would otherwise wait for a writer.
    const OpenFile opened(file, O_RDONLY | O_NONBLOCK);
    const struct stat status = opened.status();
    const auto size = static_cast<std::size_t>(status.st_size);
    if (!S_ISREG(status.st_mode)) throw FileError(file, "is not a regular file");
    if (size > largest_file) throw FileError(file, "is too large");
    return opened.read(size);
  } catch (const std::system_error& error) {
    throw FileError(file, "cannot be read: " + error.code().message());
  }
}

void replace_file(const fs::path& file, std::string_view content) {
  try {
    const fs::path folder = fs::absolute(file).parent_path();
    fs::create_directories(folder);
    // Two games that share the folder take turns, or one would rename the other's half-written draft.
    const OpenFile opened_folder(folder, O_RDONLY | O_DIRECTORY);
    opened_folder.lock();
    write_and_rename(file, content);
    opened_folder.sync();
  } catch (const std::system_error& error) {
    throw FileError(file, "cannot be written: " + error.code().message());
  }
}

}  // namespace zorvel
