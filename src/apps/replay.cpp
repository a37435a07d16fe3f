// zorvel-replay: the game without a window, as a line of JSON for each frame.

#include <cstdio>
#include <memory>
#include <system_error>

#include "apps/options.hpp"
#include "files/disk_slot.hpp"
#include "files/error.hpp"
#include "files/replay_output.hpp"
#include "files/text.hpp"
#include "rulebook/rulebook.hpp"

namespace zorvel {
namespace {

/// One number, or two with a dash between them. Numbers that are no kind's select nothing.
KindSet parse_kind_range(std::string_view text) {
  // For 28-92 the dash is at 2, which leaves 28 and 92; 370 has no dash, so its one number serves
  // as both ends.
  const std::size_t dash = text.find('-');
  const auto first = parse_number<unsigned>(text.substr(0, dash));
  const auto last = dash == std::string_view::npos ? first : parse_number<unsigned>(text.substr(dash + 1));
  if (!first || !last || *first > *last) {
    throw CLI::ValidationError("--show", quote(text) + " is not all, none, a kind number or a range of them");
  }
  // Walking the kinds rather than the numbers keeps even a range as wide as 0-4000000000 cheap.
  KindSet kinds;
  for (const Kind kind : all_kinds()) {
    if (*first <= kind && kind <= *last) kinds.add(kind);
  }
  return kinds;
}

KindSet parse_shown(std::string_view text) {
  if (text == "all") return range(all_kinds().front(), all_kinds().back());
  if (text == "none") return {};
  // The last piece is parsed apart, so that a comma at the very end leaves an empty piece to parse
  // instead of vanishing. In 28-92,370 it is 370, and the loop takes 28-92. Without a comma, npos
  // + 1 wraps to 0: the whole text is the last piece, and the loop has nothing to do.
  const std::size_t comma = text.rfind(',');
  KindSet kinds = parse_kind_range(text.substr(comma + 1));
  for (text = text.substr(0, comma + 1); !text.empty();)
    kinds = kinds | parse_kind_range(take_until(text, ","));
  return kinds;
}

void check_output(bool written) {
  if (!written) throw std::system_error(errno, std::generic_category(), "cannot write the output");
}

void print(std::string_view text) {
  check_output(std::fwrite(text.data(), 1, text.size(), stdout) == text.size());
}

void replay(const Options& options, const KindSet& shown) {
  // A DiskSlot keeps a reference to these rooms, so the setup is made first and destroyed last.
  const Setup setup(options);
  std::unique_ptr<SaveSlot> slot = std::make_unique<SaveSlot>();
  if (options.saves) slot = std::make_unique<DiskSlot>(*options.saves, setup.rooms);
  Game game(rulebook(), setup.rooms, *slot, options.seed.value_or(0), setup.first_room);

  std::string line;
  // Frame 0 is printed before any input is applied, and the script is first asked for frame 1, so
  // the default of 300 frames gives 301 lines unless the game ends sooner.
  for (std::int64_t frame = 0;; game.run_frame(setup.script.at(++frame))) {
    line.clear();
    append_frame(line, frame, game.world(), shown);
    print(line);
    if (game.has_ended() || frame == options.frames.value_or(default_frames)) return;
  }
}

}  // namespace
}  // namespace zorvel

int main(int argc, char** argv) {
  using namespace zorvel;
  CLI::App app("Plays Zorvel without a window, and prints a line of JSON for each frame.", "zorvel-replay");
  Options options;
  std::string shown = "all";
  add_options(app, options);
  app.add_option("--show", shown, "The instances to list: all, none, or kind numbers as in 28-92,370")
      ->type_name("KINDS");
  CLI::Option* kinds = app.add_flag("--kinds")->description("Print the kinds and sprites instead");
  const CLI::Option* rooms =
      app.add_flag("--rooms")->description("Print the room order instead")->excludes(kinds);

  return run_program(app, argc, argv, [&] {
    if (*kinds) {
      print(format_catalogue());
    } else if (*rooms) {
      print(format_room_list(read_room_list()));
    } else {
      replay(options, parse_shown(shown));
    }
    // Output may still sit in stdio's buffer, so a full disk may show only here; unchecked, the
    // status would be 0.
    check_output(std::fflush(stdout) == 0);
  });
}
