// Runs the real install script, from a copy beside a package list of its own, with an apt-get and a sudo
// that only note what they were asked: nothing is installed, whoever runs the test.

#include <sys/wait.h>

#include "files/paths.hpp"
#include "support/scratch.hpp"

namespace zorvel {
namespace {

using testing::HasSubstr;
using testing::Not;

constexpr const char* package_list = R"([here]
shell               command     sh

[needed]
shell               command     sh
no-such-compiler    command     zorvel-test-no-such-compiler

[optional] without them, nothing is drawn
no-such-screen      file        /nonexistent/zorvel-test-*
)";

// The update goes through and the install fails, as when a package cannot be had.
constexpr const char* fake_apt_get = R"(#!/bin/sh
echo "apt-get $*" >>"$(dirname "$0")/asked"
[ "$1" = update ]
)";
// Lets in as the file "rule" beside it says: "free" (as without the file), "password", or "refused". A
// password it asks for is always given.
constexpr const char* fake_sudo = R"(#!/bin/sh
rule=$(cat "$(dirname "$0")/rule" 2>/dev/null) || rule=free
if [ "$1" = -n ]; then
  shift
  [ "$rule" = free ] || { echo "sudo: a password is required" >&2; exit 1; }
elif [ "$rule" != free ]; then
  echo password >>"$(dirname "$0")/prompted"
  [ "$rule" = password ] || { echo "sudo: you may not" >&2; exit 1; }
fi
exec "$@"
)";
// A user who is not root, in no group that admins are often in.
constexpr const char* fake_id = R"(#!/bin/sh
case $1 in -u) echo 1000 ;; *) echo users ;; esac
)";

class InstallPackages : public testing::Test {
 protected:
  struct Outcome {
    int status = 0;
    std::string output;
    std::string asked;      ///< Of apt-get, a line a call.
    bool prompted = false;  ///< Whether sudo asked for a password.
  };
  /// What the script may ask a password on: whatever terminal the test has, none, or one of its own.
  enum class Terminal { inherited, none, own };

  InstallPackages() {
    scratch.write("packages.txt", package_list);
    create_directory(scratch.folder() / "tools");
    std::filesystem::copy(ZORVEL_ROOT "/tools/install-packages", scratch.folder() / "tools");
    for (const auto& [name, script] : {std::pair{"apt-get", fake_apt_get}, {"sudo", fake_sudo}}) {
      permissions(scratch.write(std::string("bin/") + name, script), std::filesystem::perms::owner_all);
    }
  }

  Outcome run(const std::string& sections, bool in_ci = false, Terminal terminal = Terminal::inherited) {
    std::filesystem::remove(scratch.folder() / "bin/asked");
    std::filesystem::remove(scratch.folder() / "bin/prompted");
    const std::string folder = scratch.folder().string();
    scratch.write("run", "PATH='" + folder + "/bin':\"$PATH\" CI=" + (in_ci ? "true" : "") +
                             " sh tools/install-packages " + sections + " >out 2>&1 </dev/null\n");
    const std::string around = terminal == Terminal::none ? "setsid -w sh run"
                               : terminal == Terminal::own
                                   ? "script -qec 'sh run' /dev/null >/dev/null </dev/null"
                                   : "sh run";
    const int status = std::system(("cd '" + folder + "' && " + around).c_str());
    const std::filesystem::path asked = scratch.folder() / "bin/asked";
    return {WEXITSTATUS(status), read_file(scratch.folder() / "out"), exists(asked) ? read_file(asked) : "",
            exists(scratch.folder() / "bin/prompted")};
  }

  Scratch scratch;
};

TEST_F(InstallPackages, StopsOnlyWhereWhatIsMissingCannotBeDoneWithout) {
  const struct {
    const char* sections;
    bool in_ci;
    int status;
    const char* missing;
    const char* last_line;
  } cases[] = {
      {"needed", false, 1, "no-such-compiler", "Cannot go on without: no-such-compiler\n"},
      {"optional", false, 0, "no-such-screen", "Going on: without them, nothing is drawn.\n"},
      {"needed optional", false, 1, "no-such-compiler no-such-screen",
       "Cannot go on without: no-such-compiler\n"},
      {"optional", true, 1, "no-such-screen", "Cannot go on without: no-such-screen\n"},
  };
  for (const auto& each : cases) {
    const Outcome outcome = run(each.sections, each.in_ci);
    const std::string install = std::string("apt-get install -y --no-install-recommends ") + each.missing;
    EXPECT_EQ(outcome.status, each.status) << each.sections;
    EXPECT_THAT(outcome.output, HasSubstr(std::string("\nMissing: ") + each.missing + "\n")) << each.sections;
    EXPECT_TRUE(outcome.output.ends_with(each.last_line)) << outcome.output;
    // What it tells root to run is what it tried itself.
    EXPECT_EQ(outcome.asked, "apt-get update\n" + install + "\n") << each.sections;
    EXPECT_THAT(outcome.output, HasSubstr("  As root: apt-get update && " + install + "\n")) << each.sections;
  }
}

TEST_F(InstallPackages, AsAnotherUserLetsSudoDecide) {
  permissions(scratch.write("bin/id", fake_id), std::filesystem::perms::owner_all);
  const struct {
    const char* user;
    const char* rule;
    Terminal terminal;
    bool prompted;
    bool tries;
    const char* why_not;
  } cases[] = {
      {"whom sudo lets in", "free", Terminal::none, false, true, "apt-get failed"},
      {"whom sudo lets in with a password", "password", Terminal::own, true, true, "apt-get failed"},
      {"whom sudo would ask, with no terminal", "password", Terminal::none, false, false, "no terminal"},
      {"whom sudo refuses", "refused", Terminal::own, true, false, "sudo did not let you"},
  };
  const std::string install = "apt-get install -y --no-install-recommends no-such-compiler";
  for (const auto& [user, rule, terminal, prompted, tries, why_not] : cases) {
    scratch.write("bin/rule", rule);
    const Outcome outcome = run("needed", false, terminal);
    EXPECT_EQ(outcome.status, 1) << user;
    EXPECT_EQ(outcome.prompted, prompted) << user;
    EXPECT_EQ(outcome.asked, tries ? "apt-get update\n" + install + "\n" : "") << user;
    EXPECT_THAT(outcome.output,
                testing::MatchesRegex("(.*\n)?  \\([^\n]*" + std::string(why_not) + "[^\n]*\\)\n.*"))
        << user;
    EXPECT_THAT(outcome.output, HasSubstr("  As root: apt-get update && " + install + "\n")) << user;
  }
}

TEST_F(InstallPackages, NeitherAsksNorSaysAnythingWhenAllIsThere) {
  const Outcome outcome = run("here");
  EXPECT_EQ(outcome.status, 0);
  EXPECT_EQ(outcome.output, "");
  EXPECT_EQ(outcome.asked, "");
}

TEST_F(InstallPackages, RefusesASectionThatIsNotThere) {
  const Outcome outcome = run("need");
  EXPECT_EQ(outcome.status, 2);
  EXPECT_THAT(outcome.output, HasSubstr("has no section [need]"));
  EXPECT_THAT(outcome.output, Not(HasSubstr("Missing")));
}

}  // namespace
}  // namespace zorvel
