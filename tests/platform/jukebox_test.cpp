/*
 * Checks what a Jukebox reports as it is built: a FileError that names the bad score, or a line on
 * stderr when no audio device opens. The score cases each work on a scratch copy of the shipped
 * music and sounds with one file changed, while the device cases use the shipped files and switch
 * SDL's driver through the environment.
 */
#include "platform/jukebox.hpp"

#include <optional>
#include <string>
#include <tuple>

#include "files/paths.hpp"
#include "support/scratch.hpp"

namespace zorvel {
namespace {

/// What the game says at start if one of the shipped scores is replaced by `text`, or missing without it.
std::string complaint_with(const std::string& file, const std::optional<std::string>& text) {
  const Scratch assets;
  // Both folders are copied whole, so the one changed file is the only cause for a complaint.
  for (const char* folder : {"music", "sounds"})
    copy(data_root() / "assets" / folder, assets.folder() / folder);
  if (text) {
    assets.write(file, *text);
  } else {
    remove(assets.folder() / file);
  }
  const std::string complaint = error_from<FileError>([&] { const Jukebox jukebox(assets.folder()); });
  const std::string folder = assets.folder().string() + "/";
  // Cut off so that the cases need not know where the scratch folder lies; a message that starts
  // otherwise stays whole and fails to match.
  return complaint.starts_with(folder) ? complaint.substr(folder.size()) : complaint;
}

TEST(Jukebox, ABadScoreIsNamedWithItsFault) {
  const std::tuple<std::string, std::optional<std::string>, std::string> cases[] = {
      {"music/menu.score", "tempo 90 100", "music/menu.score: line 1: unexpected '100'"},
      {"sounds/OMG_SOUNDS.score", "tempo 90\nplay",
       "sounds/OMG_SOUNDS.score: line 2: something is missing after 'play'"},
      {"music/practice.score", std::nullopt,
       "music/practice.score: cannot be read: No such file or directory"},
      {"sounds/MUERTE.score", "tempo 40\nnotes n bell C4:108\nplay n",
       "sounds/MUERTE.score: plays for more than 10 seconds"},
  };
  for (const auto& [file, text, complaint] : cases) EXPECT_EQ(complaint_with(file, text), complaint);
}

// SDL's dummy driver opens without hardware, so its empty pattern demands no output. No driver is
// called none, so opening fails there.
TEST(Jukebox, SaysInOneLineThatItPlaysSilentOnlyWithoutADevice) {
  const struct {
    const char* driver;
    const char* complaint;
  } cases[] = {
      {"dummy", ""},
      {"none", "plays without sound: no audio device opens: [^\n]*\n"},
  };
  for (const auto& [driver, complaint] : cases) {
    setenv("SDL_AUDIODRIVER", driver, 1);
    testing::internal::CaptureStderr();
    { const Jukebox jukebox(data_root() / "assets"); }
    EXPECT_THAT(testing::internal::GetCapturedStderr(), testing::MatchesRegex(complaint)) << driver;
    // Audio picks its driver as it starts, so the next case starts it anew.
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  // The environment belongs to the whole process, and later tests would otherwise inherit the last
  // driver.
  unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace zorvel
