// zorvel: the game in a window.

#include <fstream>
#include <memory>
#include <optional>

#include "apps/options.hpp"
#include "files/disk_slot.hpp"
#include "files/error.hpp"
#include "files/replay_output.hpp"
#include "platform/theatre.hpp"
#include "rulebook/rulebook.hpp"

namespace zorvel {
namespace {

void play(const Options& options, bool fullscreen, const std::string& trace_file) {
  const Setup setup(options);
  PlayPlan plan{.settings = load_settings(), .fullscreen = fullscreen, .last_frame = options.frames};
  // Recorded input stops after 300 frames by default; without it, no last frame is set unless
  // --frames gives one.
  if (options.input) {
    plan.script = &setup.script;
    plan.last_frame = options.frames.value_or(default_frames);
  }
  const std::optional<std::filesystem::path> saves =
      options.saves ? std::filesystem::path(*options.saves) : user_data_folder();
  std::unique_ptr<SaveSlot> slot = std::make_unique<SaveSlot>();
  if (saves) {
    auto on_disk = std::make_unique<DiskSlot>(*saves, setup.rooms);
    // The outer `slot` is only a SaveSlot pointer, so the news are taken from the DiskSlot itself.
    // Moving the unique_ptr leaves the object where it is, so this reference stays good while the
    // outer `slot` owns it.
    plan.news = [&slot = *on_disk] { return slot.news(); };
    slot = std::move(on_disk);
  } else {
    complain("no home folder is known, so a saved game lasts only until you quit");
  }
  Game game(rulebook(), setup.rooms, *slot, options.seed.value_or(0), setup.first_room);

  std::ofstream trace;
  if (!trace_file.empty()) {
    trace.open(trace_file);
    plan.on_frame = [&](std::int64_t frame) {
      std::string line;
      append_frame(line, frame, game.world(), range(all_kinds().front(), all_kinds().back()));
      // The flush makes a refused write show in its own frame, and hands over the lines so far
      // should the program die. A trace file that could not be opened fails here too, at the first
      // frame traced.
      if (!(trace << line << std::flush)) throw FileError(trace_file, "cannot be written");
    };
  }
  play_in_window(game, plan);
}

}  // namespace
}  // namespace zorvel

int main(int argc, char** argv) {
  using namespace zorvel;
  CLI::App app("Zorvel: one button, 47 forms.", "zorvel");
  Options options;
  bool fullscreen = false;
  std::string trace_file;
  add_options(app, options);
  app.add_flag("--fullscreen", fullscreen, "Fill the screen");
  app.add_option("--trace", trace_file, "Write each frame to this file, as zorvel-replay prints it")
      ->type_name("FILE");
  return run_program(app, argc, argv, [&] { play(options, fullscreen, trace_file); });
}
