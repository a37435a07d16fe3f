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
constexpr const char* fake_sudo = R"(#!/bin/sh
[ "$1" != -n ] || shift
exec "$@"
)";

class InstallPackages : public testing::Test {
 protected:
  struct Outcome {
    int status = 0;
    std::string output;
    std::string asked;  ///< Of apt-get, a line a call.
  };

  InstallPackages() {
    scratch.write("packages.txt", package_list);
    create_directory(scratch.folder() / "tools");
    std::filesystem::copy(ZORVEL_ROOT "/tools/install-packages", scratch.folder() / "tools");
    for (const auto& [name, script] : {std::pair{"apt-get", fake_apt_get}, {"sudo", fake_sudo}}) {
      permissions(scratch.write(std::string("bin/") + name, script), std::filesystem::perms::owner_all);
    }
  }

  Outcome run(const std::string& sections, bool in_ci = false) {
    std::filesystem::remove(scratch.folder() / "bin/asked");
    const std::string folder = scratch.folder().string();
    const std::string command = "cd '" + folder + "' && PATH='" + folder +
                                "/bin':\"$PATH\" CI=" + (in_ci ? "true" : "") +
                                " sh tools/install-packages " + sections + " >out 2>&1 </dev/null";
    const int status = std::system(command.c_str());
    const std::filesystem::path asked = scratch.folder() / "bin/asked";
    return {WEXITSTATUS(status), read_file(scratch.folder() / "out"), exists(asked) ? read_file(asked) : ""};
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
