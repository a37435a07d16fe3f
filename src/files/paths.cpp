#include "files/paths.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <system_error>
#include <vector>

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

/// A relative path would depend on where the game was started, so it counts as unset.
std::optional<fs::path> absolute_variable(const char* variable) {
  const char* value = std::getenv(variable);
  if (value == nullptr || !fs::path(value).is_absolute()) return std::nullopt;
  return value;
}

/// From HOME, or else from the user's entry in the password database, as a login shell has it.
std::optional<fs::path> home_folder() {
  if (std::optional<fs::path> home = absolute_variable("HOME")) return home;
  passwd entry{};
  passwd* found = nullptr;
  std::vector<char> buffer(1024);
  while (::getpwuid_r(::geteuid(), &entry, buffer.data(), buffer.size(), &found) == ERANGE) {
    buffer.resize(buffer.size() * 2);
  }
  if (found == nullptr || !fs::path(found->pw_dir).is_absolute()) return std::nullopt;
  return found->pw_dir;
}

/// By the XDG rules, and then below the home folder.
std::optional<fs::path> user_folder(const char* variable, const char* below_home) {
  if (const std::optional<fs::path> chosen = absolute_variable(variable)) return *chosen / "zorvel";
  if (const std::optional<fs::path> home = home_folder()) return *home / below_home / "zorvel";
  return std::nullopt;
}

/// A link whose end is missing, which opening takes for no file at all.
bool is_link_to_nowhere(const fs::path& path) {
  struct stat status {};
  return ::lstat(path.c_str(), &status) == 0 && S_ISLNK(status.st_mode) &&
         ::stat(path.c_str(), &status) != 0 && errno == ENOENT;
}

/// Another path than the file's keeps it from being written, and the line must name that one.
class InTheWay : public std::runtime_error {
 public:
  /// `error` is that of the step on `path` that failed.
  InTheWay(const fs::path& path, int error)
      : std::runtime_error(path.string() + (is_link_to_nowhere(path)
                                                ? " is a link to nowhere"
                                                : ": " + std::generic_category().message(error))) {}
};

/// 0 if `folder` is one, else why not.
int folder_error(const fs::path& folder) {
  struct stat status {};
  if (::stat(folder.c_str(), &status) != 0) return errno;
  return S_ISDIR(status.st_mode) ? 0 : ENOTDIR;
}

/// Makes the folder and those above it that are missing. Throws InTheWay for the first that cannot be.
void make_folder(const fs::path& folder) {
  const int error = folder_error(folder);
  if (error == 0) return;
  if (error != ENOENT && error != ENOTDIR) throw InTheWay(folder, error);
  // Either may also mean that something above is missing or no folder.
  if (folder.has_parent_path()) make_folder(folder.parent_path());
  // The name may be taken all the same: by a file, by a link to nowhere, or by the folder that another
  // game has just made.
  if (::mkdir(folder.c_str(), 0777) != 0) {
    if (const int taken = errno == EEXIST ? folder_error(folder) : errno) throw InTheWay(folder, taken);
  }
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
    if (::unlink(draft.c_str()) != 0 && errno != ENOENT) throw InTheWay(draft, errno);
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

std::optional<fs::path> user_data_folder() { return user_folder("XDG_DATA_HOME", ".local/share"); }
std::optional<fs::path> user_config_folder() { return user_folder("XDG_CONFIG_HOME", ".config"); }

std::string identity_of(const fs::path& file) {
  struct stat status {};
  if (::stat(file.c_str(), &status) != 0) return "path " + file.string();
  return "file " + std::to_string(status.st_dev) + ':' + std::to_string(status.st_ino);
}

std::string read_file(const fs::path& file, std::size_t limit) {
  try {
    // Opening a pipe would otherwise wait for a writer.
    const OpenFile opened(file, O_RDONLY | O_NONBLOCK);
    const struct stat status = opened.status();
    const auto size = static_cast<std::size_t>(status.st_size);
    if (!S_ISREG(status.st_mode)) throw FileError(file, "is not a regular file");
    if (size > limit) throw FileError(file, "is too large");
    return opened.read(size);
  } catch (const std::system_error& error) {
    if (is_link_to_nowhere(file)) throw FileError(file, "is a link to nowhere");
    throw FileError(file, "cannot be read: " + error.code().message());
  }
}

void replace_file(const fs::path& file, std::string_view content) {
  try {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    make_folder(folder);
    // Two games that share the folder take turns, or one would rename the other's half-written draft.
    const OpenFile opened_folder(folder, O_RDONLY | O_DIRECTORY);
    opened_folder.lock();
    write_and_rename(file, content);
    opened_folder.sync();
  } catch (const std::system_error& error) {
    throw FileError(file, "cannot be written: " + error.code().message());
  } catch (const InTheWay& in_the_way) {
    throw FileError(file, std::string("cannot be written: ") + in_the_way.what());
  }
}

}  // namespace zorvel
