/*
 * Checks the message of a failed replace_file and the folders that user_data_folder and
 * user_config_folder choose. The first test puts one obstacle in a new scratch folder for each
 * case and compares the whole message. The second forks a child for each case, because environment
 * and user id belong to the whole process, and gets the child's answer back through a pipe.
 */
#include "files/paths.hpp"

#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "support/scratch.hpp"

namespace zorvel {
namespace {

namespace fs = std::filesystem;

TEST(Paths, AFailedWriteNamesWhatStandsInItsWay) {
  // `in_the_way` is both where `make` puts the obstacle and the path that the message must name.
  // For saves/deeper/a.slot that is saves, not the missing folder below it. The draft a.slot.new
  // stands beside the file itself.
  const struct {
    const char* name;
    const char* file;
    const char* in_the_way;
    std::function<void(const fs::path& in_the_way)> make;
    const char* fault;
  } cases[] = {
      {"a folder with the draft's name", "a.slot", "a.slot.new",
       [](const fs::path& way) { create_directory(way); }, ": Is a directory"},
      {"a link to nowhere for the folder", "saves/a.slot", "saves",
       [](const fs::path& way) { create_symlink("gone", way); }, " is a link to nowhere"},
      {"a link to nowhere above the folder", "saves/deeper/a.slot", "saves",
       [](const fs::path& way) { create_symlink("gone", way); }, " is a link to nowhere"},
      {"a link loop for the folder", "saves/a.slot", "saves",
       [](const fs::path& way) { create_symlink("saves", way); }, ": Too many levels of symbolic links"},
      {"a file for the folder", "saves/a.slot", "saves",
       [](const fs::path& way) { std::ofstream(way) << "x"; }, ": Not a directory"},
      {"a file above the folder", "saves/deeper/a.slot", "saves",
       [](const fs::path& way) { std::ofstream(way) << "x"; }, ": Not a directory"},
  };
  for (const auto& [name, file, in_the_way, make, fault] : cases) {
    // Several cases put something at "saves", so each needs an empty folder.
    const Scratch scratch;
    make(scratch.folder() / in_the_way);
    const fs::path written = scratch.folder() / file;
    EXPECT_EQ(error_from<FileError>([&] { replace_file(written, "zorvel-slot"); }),
              written.string() + ": cannot be written: " + (scratch.folder() / in_the_way).string() + fault)
        << name;
  }
}

// A missing folder gets a word of its own, so that it cannot be mistaken for an empty path.
std::string shown(const std::optional<fs::path>& folder) { return folder ? folder->string() : "nothing"; }

/// The folders for the saved game and the settings, as a child finds them with only `variables` in its
/// environment, running as `user`.
std::string folders_in_child(const std::vector<std::string>& variables, uid_t user) {
  int pipe_ends[2];
  if (pipe(pipe_ends) != 0) throw std::runtime_error("no pipe");
  const pid_t child = fork();
  if (child == 0) {
    clearenv();
    // putenv keeps the pointer and makes no copy. The strings stay alive because the child leaves
    // through _exit while `variables` still exists.
    for (const std::string& variable : variables) putenv(const_cast<char*>(variable.c_str()));
    if (user != geteuid() && seteuid(user) != 0) _exit(1);
    const std::string folders = shown(user_data_folder()) + ' ' + shown(user_config_folder());
    // _exit skips the exit handlers and the buffered output that the child inherited from the test
    // program. A short write counts as failure.
    _exit(write(pipe_ends[1], folders.data(), folders.size()) == static_cast<ssize_t>(folders.size()) ? 0
                                                                                                      : 1);
  }
  // While the parent holds a writing end, read never reports the end of the pipe and the loop
  // below would hang.
  close(pipe_ends[1]);
  std::string folders;
  char part[256];
  for (ssize_t count = 0; (count = read(pipe_ends[0], part, sizeof part)) > 0;)
    folders.append(part, static_cast<std::size_t>(count));
  close(pipe_ends[0]);
  int status = 0;
  // Waiting comes after reading, so a child with a full pipe is not left blocked, and it gives the
  // status that tells a failed child from a short answer.
  waitpid(child, &status, 0);
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? folders : "(the child failed)";
}

TEST(Paths, TheHomeFolderIsTheEnvironmentsOrElseThePasswordDatabases) {
  const passwd* entry = getpwuid(geteuid());
  ASSERT_NE(entry, nullptr);
  // Copied at once, since the getpwuid calls below may overwrite the entry.
  const std::string home = entry->pw_dir;
  // The search goes up from here to the first user id without an entry in the password database.
  uid_t stranger = 54321;
  while (getpwuid(stranger) != nullptr) ++stranger;

  // Empty and relative values count as unset. Each folder falls back by itself: its XDG variable,
  // then HOME, then the password database. So a user without an entry who sets just XDG_DATA_HOME
  // has a data folder but no config folder.
  const struct {
    std::vector<std::string> variables;
    bool as_stranger;
    std::string folders;
  } cases[] = {
      {{"XDG_DATA_HOME=/d", "XDG_CONFIG_HOME=/c", "HOME=/h"}, false, "/d/zorvel /c/zorvel"},
      // A relative path would depend on where the game was started.
      {{"XDG_DATA_HOME=d", "XDG_CONFIG_HOME=", "HOME=/h"}, false, "/h/.local/share/zorvel /h/.config/zorvel"},
      {{}, false, home + "/.local/share/zorvel " + home + "/.config/zorvel"},
      {{"HOME=.", "XDG_DATA_HOME=d"}, false, home + "/.local/share/zorvel " + home + "/.config/zorvel"},
      {{"HOME=/h"}, true, "/h/.local/share/zorvel /h/.config/zorvel"},
      {{"XDG_DATA_HOME=/d"}, true, "/d/zorvel nothing"},
      {{}, true, "nothing nothing"},
  };
  for (const auto& [variables, as_stranger, folders] : cases) {
    if (as_stranger && geteuid() != 0) {
      std::cout << "[   SKIP   ] a user without an entry: only root can become one\n";
      continue;
    }
    EXPECT_EQ(folders_in_child(variables, as_stranger ? stranger : geteuid()), folders)
        << testing::PrintToString(variables) << (as_stranger ? " as a user without an entry" : "");
  }
}

}  // namespace
}  // namespace zorvel
