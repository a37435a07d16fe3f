/*
 * Checks that a State comes back unchanged from text and from disk, or is refused with a message
 * that names the fault. encode_slot and decode_slot first meet hand-made states and edited text,
 * then every frame of a running game in SlotInPlay. SlotFile goes through DiskSlot in a scratch
 * folder, where a lock, signals, a file size limit and a folder under the draft's name imitate a
 * disk that stalls, fills up or refuses. An edit meant to reach the checks of values gets a fresh
 * checksum first. DiskSlot writes while its caller goes on, so its file is read after the slot's
 * destruction or its news.
 */
#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <limits>
#include <optional>
#include <sstream>
#include <string>
#include <thread>

#include "files/disk_slot.hpp"
#include "files/paths.hpp"
#include "files/rooms.hpp"
#include "files/slot_format.hpp"
#include "files/text.hpp"
#include "support/scene.hpp"
#include "support/scratch.hpp"

namespace zorvel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

// Both rooms have the same name, so a slot must also tell a level from another room: sample() is
// in room 1, and coming back in room 0 would fail the comparison. Room 1 has one placement, which
// makes 0 the only index an instance can refer to.
const Rooms rooms{{.name = "R_ONE", .role = RoomRole::level},
                  {.name = "R_ONE", .placements = {{.kind = O_BALL}}}};

/// No field has its default, and no two have the same value.
State sample(int deaths = -12, std::uint32_t instances = 2) {
  // With two instances the ids are 3 and 4, and next_id is 11. Other tests build on this: with
  // next_id 4 the id 4 is no longer below it, and turning id 4 into 3 makes a duplicate.
  State state{.room = 1,
              .instances = {},
              .next_id = instances + 9,
              .globals = {.player = {1, 2},
                          .coin = {3},
                          .pacman = {4},
                          .lvl = {5, 6},
                          .deaths = deaths,
                          .interLoading = true},
              .view_angle = 725,
              .background = 11,
              .random = {0xfedcba9876543210U}};
  for (std::uint32_t i = 0; i < instances; ++i) {
    // 0.1 + 0.2 is 0.30000000000000004 as a double, so a writer that dropped digits would give
    // back another number.
    state.instances.push_back({.position = {0.1 + 0.2, -1e-300},
                               .speed = {-15, 1.0 / 3},
                               .gravity = 4.2,
                               .scale = {30, 0.5},
                               .kind = O_WAVE,
                               .sprite = S_EYES_ABAJO_01,
                               .id = i + 3,
                               .image = 1.5,
                               .image_speed = 0.25,
                               .tint = 255,
                               .alpha = 0.7F,
                               .angle = 90,
                               .placement = 0});
  }
  return state;
}

std::shared_ptr<const State> shared(State state) { return std::make_shared<const State>(std::move(state)); }

template <typename Item>
Item longest_named(std::span<const Item> items) {
  // Of several names of equal length the first is taken. The span must not be empty, because the
  // result of the search is dereferenced unchecked.
  return *std::ranges::max_element(items, {}, [](Item item) { return name_of(item).size(); });
}

/// Numbers with the most characters that the Writer gives a double or a float: every digit that tells one
/// from the next, a sign, and an exponent of three digits or two.
constexpr double longest_double = -1.2345678901234567e-300;
constexpr float longest_float = -1.00000075e-36F;

/// Of every field the longest that the Writer may write, or if `loads`, the longest that also loads.
Instance longest_instance(std::uint32_t id, bool loads = false) {
  // Scale, image, image_speed and alpha are refused when negative, so the loadable variant gives
  // up the minus sign there, at one character a number. Position, speed and gravity keep theirs.
  const double real = loads ? -longest_double : longest_double;
  return {
      .position = {longest_double, longest_double},
      .speed = {longest_double, longest_double},
      .gravity = longest_double,
      .scale = {real, real},
      .kind = longest_named(all_kinds()),
      .sprite = longest_named(all_sprites()),
      .id = id,
      .image = real,
      .image_speed = real,
      .tint = loads ? colour::white : std::numeric_limits<Colour>::max(),
      .alpha = loads ? -longest_float : longest_float,
      .angle = loads ? static_cast<std::int32_t>(-largest_number) : std::numeric_limits<std::int32_t>::min(),
      .placement = loads ? Instance::not_placed : std::numeric_limits<std::int32_t>::min()};
}

// Yields the text of the error, or "(accepted)" if decoding succeeds, so a test can look for the
// wording of a fault or for the lack of one.
std::string refusal_of(std::string_view text, const Rooms& in = rooms) {
  return error_from([&] { decode_slot(text, in); });
}

TEST(SlotFormat, KeepsEveryFieldExactly) {
  EXPECT_EQ(decode_slot(encode_slot(sample(), rooms), rooms), sample());
}

// Flipping the lowest bit changes a byte whatever its value, and the prefixes run from the empty
// text to the one that lacks only its last character. A surplus line break after the end must be
// refused too.
TEST(SlotFormat, NoticesEveryCutAndEveryAlteredByte) {
  const std::string text = encode_slot(sample(), rooms);
  for (std::size_t i = 0; i < text.size(); ++i) {
    std::string altered = text;
    altered[i] ^= 1;
    EXPECT_NE(refusal_of(altered), "(accepted)") << i;
    EXPECT_NE(refusal_of(text.substr(0, i)), "(accepted)") << i;
  }
  EXPECT_NE(refusal_of(text + '\n'), "(accepted)");
}

// A fresh checksum is put on each edited text, so the refusal has to come from the check of the
// value itself. The spaces around a number make it match a whole word and not a part of a longer
// one.
TEST(SlotFormat, RefusesWhatCannotBePlayedDespiteARightChecksum) {
  // Some of these are well-formed numbers and still too large for a slot: 2147483647 fits an int,
  // and 1e308 is a finite double. Placement 1 is one past the only placement of room 1.
  const std::array<std::string, 3> cases[] = {
      {"slot 1", "slot 2", "another version"},
      {"R_ONE", "R_TWO", R"(unknown room "R_TWO")"},
      {"O_WAVE", "O_NOPE", R"(unknown kind "O_NOPE")"},
      {"S_EYES_ABAJO_01", "S_NOPE", R"(unknown sprite "S_NOPE")"},
      {"background 11", "background 13", "background"},
      {"deaths -12", "deaths 2147483647", "impossible number"},
      {"coin 3", "coin 3 3", "too many"},
      {"interLoading 1", "interLoading 2", "impossible flag"},
      {"coin 3\n", "", R"(expected "coin")"},
      {" 4.2 ", " nan ", "impossible number"},
      {" 4.2 ", " 1e308 ", "impossible number"},
      {"instance 4", "instance 3", "id"},
      {"next_id 11", "next_id 4", "id"},
      {" 30 ", " -30 ", "scale"},
      {" 1.5 ", " 99 ", "image"},
      {" 0.25 ", " -1 ", "image"},
      {" 0.7 ", " 2 ", "alpha"},
      {" 90 0\n", " 90 1\n", "placement"},
      {" 90 0\n", " 90 -2\n", "placement"},
  };
  for (const auto& [sound, unsound, fault] : cases) {
    std::string lines = encode_slot(sample(), rooms);
    lines.erase(lines.rfind("checksum"));
    // If the piece were not in the text, find would return npos and replace would throw, so no
    // case can pass without its edit.
    lines.replace(lines.find(sound), sound.size(), unsound);
    EXPECT_THAT(refusal_of(with_checksum(lines)), HasSubstr(fault)) << unsound;
  }
}

TEST(SlotFormat, ARoomLineNamesOneRoomOnly) {
  // The room list refuses a line break in a name, but rooms made otherwise may hold one; a loose room is
  // named by a file's stem, which holds no '/'.
  const Rooms alike{{.name = "X/Y", .role = RoomRole::level},
                    {.name = "X\nY", .role = RoomRole::level},
                    {.name = "X\nY"},
                    {.name = "X Y", .role = RoomRole::level}};
  // There are no instances, because these rooms have no placements and those of sample() refer to
  // placement 0.
  const auto in_room = [](std::size_t room) {
    State state = sample(-12, 0);
    state.room = room;
    return state;
  };
  // The line break in the name of room 1 cannot stand in a one-line entry, and what would be
  // written instead leads to another room, so that slot is refused. Room 2 has the same name but
  // is no level, and loads as itself.
  for (const auto& [room, loads_into] :
       {std::pair{0, "0"}, {1, "would load into another room"}, {2, "2"}, {3, "3"}}) {
    std::string loaded;
    const std::string fault = error_from(
        [&] { loaded = std::to_string(decode_slot(encode_slot(in_room(room), alike), alike).room); });
    // `loaded` stays empty if either encoding or decoding throws, so one comparison covers both
    // outcomes: the index of the room, or the text of the error.
    EXPECT_EQ(loaded.empty() ? fault : loaded, loads_into);
  }
  // A slot saved until now in a room whose name the list refuses loads where a room has the name that
  // it was written as, and else nowhere.
  EXPECT_THAT(refusal_of(encode_slot(in_room(0), alike), {alike[2], alike[3]}),
              HasSubstr(R"(line 2: unknown room "X/Y")"));
}

TEST(SlotFormat, TheLargestSlotHoldsTheMostInstancesOfTheLongestLines) {
  // The size limit depends on the rooms, since the room's name is part of the text. A name of 300
  // characters would exceed a limit that left it out.
  const Rooms named{rooms[0], {.name = std::string(300, 'N')}};
  constexpr int lowest = std::numeric_limits<int>::min();
  State state{.room = 1,
              .instances = {longest_instance(4'000'000'000)},
              .next_id = std::numeric_limits<std::uint32_t>::max(),
              .globals = {.deaths = lowest, .interLoading = true},
              .view_angle = lowest,
              .background = lowest,
              .random = {std::numeric_limits<std::uint64_t>::max()}};
  state.globals.player.fill(lowest);
  state.globals.coin.fill(lowest);
  state.globals.pacman.fill(lowest);
  state.globals.lvl.fill(lowest);
  const std::size_t with_one = encode_slot(state, named).size();
  state.instances.push_back(longest_instance(4'000'000'001));
  // The growth is the length of one instance line, from which the size of a full slot follows
  // without building it. With 1000 bytes for the first slot and 300 for a line, five instances
  // would take 1000 + 4 * 300 = 2200.
  const std::size_t line = encode_slot(state, named).size() - with_one;
  const std::size_t longest = with_one + (most_instances - 1) * line;
  // largest_file alone would be too low a limit for a slot, which is why slots have their own.
  EXPECT_GT(longest, largest_file);
  EXPECT_LE(longest, largest_slot(named));
  // Only the checksum may have fewer digits than it could.
  EXPECT_LT(largest_slot(named) - longest, std::numeric_limits<std::uint64_t>::digits10);
}

/// The shipped rooms, with a slot and a game in them.
class SlotInPlay : public testing::Test {
 protected:
  /// Plays on from `state`, or from the start of the first level, through a death and its restart.
  /// A save in any frame on the way would load again: as it was, unless play has carried a number past
  /// what a slot may hold, and then as the same save again.
  State play_on(const std::optional<State>& state = std::nullopt, bool exact = true) {
    SaveSlot slot;
    Game game(rulebook(), shipped, slot, 0, find_room(shipped, "R_NIVEL_01"));
    if (state) game.world().restore(*state);
    // Read after the restore, since a restored state brings its own count of deaths.
    const int deaths = game.world().globals().deaths;
    for (int frame = 0; frame < 300; ++frame) {
      game.run_frame({});
      const State& now = game.world().state();
      // Encoding and decoding may both throw. The message is then reported with its frame and play
      // goes on, so one run shows every frame that fails.
      const std::string refusal = error_from([&] {
        const std::string written = encode_slot(now, shipped);
        const State loaded = decode_slot(written, shipped);
        if (exact) {
          EXPECT_EQ(loaded, now);
        }
        // Required even when the comparison above is skipped: a loaded state must write the same
        // text again, or a number would drift with every save and load.
        EXPECT_EQ(encode_slot(loaded, shipped), written);
      });
      if (refusal != "(accepted)") ADD_FAILURE() << "frame " << frame << ": " << refusal;
    }
    // Without a death the frames would not have covered a restart.
    EXPECT_GT(game.world().globals().deaths, deaths);
    return game.world().state();
  }

  /// A slot the game wrote, with word `word` of the first line of `key` changed, and the right checksum.
  std::string altered(const std::string& key, std::size_t word, const std::string& value) const {
    // Takes the text apart into words and joins them with single spaces. The old checksum line
    // ends the loop and is left out, because with_checksum adds a new one.
    std::istringstream written(encode_slot(saved, shipped));
    std::string lines;
    bool changed = false;
    for (std::string line; std::getline(written, line) && !line.starts_with("checksum");) {
      std::istringstream old_words(line);
      std::vector<std::string> words{std::istream_iterator<std::string>(old_words), {}};
      // Word 0 is the key. On an instance line, 1 is the id, 2 the kind, 3 and 4 the position, 5
      // and 6 the speed, 7 the gravity, 8 and 9 the scale, 10 the sprite, 11 the image and 12 the
      // image_speed. A number past the end of the line makes at() throw.
      if (!changed && words.at(0) == key) words.at(word) = value, changed = true;
      // The last word is known by its address and not by its text, because the same word may occur
      // twice in a line.
      for (const std::string& each : words) lines += each + (&each == &words.back() ? '\n' : ' ');
    }
    EXPECT_TRUE(changed) << key;
    return with_checksum(lines);
  }

  // Loaded once for the whole program, while `saved` is played anew for each test, as each test
  // gets its own fixture.
  static inline const Rooms shipped = load_rooms();
  // play_on may run while the fixture is still under construction because it uses only its locals
  // and the static `shipped`.
  const State saved = play_on();
};

TEST_F(SlotInPlay, ASlotIsRefusedOrPlaysOnToOneThatLoadsAgain) {
  struct Case {
    std::string key;
    std::size_t word;
    std::string value;
    const char* fault = nullptr;  ///< Null where the slot is to be accepted.
    bool at_the_edge = false;     ///< Where play soon carries a number past what a slot may hold.
  };
  const std::string most_ids = std::to_string(std::numeric_limits<std::uint32_t>::max());
  // Limits are tried from both sides: 1000000000 deaths load and 1000000001 do not. next_id may be
  // the largest 32-bit number, but an id may not, since it has to stay below next_id.
  const Case cases[] = {
      {"next_id", 1, most_ids},
      {"next_id", 1, std::to_string(1U << 31U)},
      {"next_id", 1, "4294967296", "impossible number"},
      {"next_id", 1, "0", "impossible next_id"},
      {"instance", 1, most_ids, "impossible id"},
      {"deaths", 1, "999999000"},
      {"deaths", 1, "1000000000", nullptr, true},
      {"deaths", 1, "1000000001", "impossible number"},
      {"view_angle", 1, "-999999000"},
      {"instance", 3, "-1e18"},
      {"instance", 3, "-1.0000001e18", "impossible number"},
      {"instance", 3, "inf", "impossible number"},
      {"instance", 5, "-1e9"},
      {"instance", 5, "-1.0000001e9", "impossible speed"},
      {"instance", 7, "1.0000001e9", "impossible speed or gravity"},
      {"instance", 8, "1e9"},
      {"instance", 8, "1.0000001e9", "impossible scale"},
      {"instance", 8, "0", "impossible scale"},
      {"instance", 12, "1.0000001e9", "impossible image"},
  };
  for (const auto& [key, word, value, fault, at_the_edge] : cases) {
    SCOPED_TRACE(key + ' ' + value);
    const std::string text = altered(key, word, value);
    if (fault) {
      EXPECT_THAT(refusal_of(text, shipped), HasSubstr(fault));
      continue;
    }
    // From 1000000000 deaths the next death leads to a count that no slot holds, so the exact
    // comparison is dropped there. 999999000 leaves room for 1000 more.
    play_on(decode_slot(text, shipped), !at_the_edge);
  }
}

TEST_F(SlotInPlay, ASlotHoldsAsManyInstancesAsPlayMakesOfAFullRoom) {
  // The ids below run from 1 to most_instances + 1. With next_id far above them, the number of
  // instances is the only fault left.
  std::string lines = altered("next_id", 1, "9999999");
  // Keeps the line break before the first instance and drops everything after it, the checksum
  // included.
  lines.erase(lines.find("\ninstance ") + 1);
  // A line takes 51 characters besides its id, so 60 leaves nine digits for that.
  lines.reserve(lines.size() + (most_instances + 1) * 60);
  for (std::size_t id = 1; id <= most_instances + 1; ++id)
    append(lines, "instance ", id, " O_BALL 0 0 0 0 0 1 1 S_BALL 0 0 0 1 0 -1\n");
  EXPECT_THAT(refusal_of(with_checksum(lines), shipped), HasSubstr("too many instances"));
}

class SlotFile : public testing::Test {
 protected:
  // The temporary DiskSlot is destroyed at the end of the statement and completes its write then,
  // so the file is in place when this returns.
  void save(const State& state) { DiskSlot(scratch.folder(), rooms).save(shared(state)); }
  // Reads the file without a DiskSlot, so the result cannot come from a state kept in memory.
  State on_disk() const { return decode_slot(read_file(scratch.folder() / "a.slot"), rooms); }

  Scratch scratch;
};

TEST_F(SlotFile, AStalledDiskHoldsUpNeitherSaveNorLoadAndGetsTheNewestState) {
  // The lock on the folder holds up the writer. An flock belongs to one opening of the folder, so
  // it also keeps out a second opening by the same process.
  const int folder = open(scratch.folder().c_str(), O_RDONLY);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  {
    DiskSlot slot(scratch.folder(), rooms);
    for (int deaths = 1; deaths <= 100; ++deaths) slot.save(shared(sample(deaths)));
    // Nothing has reached the folder yet, so this state comes from memory.
    EXPECT_EQ(*slot.load(), sample(100));
    EXPECT_TRUE(is_empty(scratch.folder()));
    // Closing the only descriptor gives up the lock. It has to happen inside the block, because
    // the slot's destructor at its end waits for the last write.
    close(folder);
  }
  EXPECT_EQ(on_disk(), sample(100));
}

TEST_F(SlotFile, AKillWhileSavingLeavesTheOldSlotOrTheNew) {
  // The two states differ in deaths and in size, so a mixture of both files would equal neither.
  const std::array states{shared(sample(1, 3000)), shared(sample(2, 2000))};
  save(*states[0]);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    // This must end the test: kill() with the -1 of a failed fork would signal every process that
    // this one is allowed to signal.
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Without the encoding, nearly all of the time goes into the writing.
      const std::array texts{encode_slot(*states[0], rooms), encode_slot(*states[1], rooms)};
      // The child stops here until the parent has seen it stop, so the delay below counts from the
      // start of the writing.
      raise(SIGSTOP);
      // Begins with the second text, as the first is already on disk, and runs until the kill, so
      // the child never reaches the rest of the test.
      for (std::size_t turn = 1;; ++turn) replace_file(scratch.folder() / "a.slot", texts[turn % 2]);
    }
    waitpid(child, nullptr, WUNTRACED);
    kill(child, SIGCONT);
    // From 0 to 39 * 130 = 5070 microseconds, so that the kill hits a different point of the
    // writing in each round.
    std::this_thread::sleep_for(round * 130us);
    kill(child, SIGKILL);
    // Waits until the child is gone, so nothing changes the file while it is read.
    waitpid(child, nullptr, 0);
    const State found = on_disk();
    ASSERT_TRUE(found == *states[0] || found == *states[1]);
  }
}

TEST_F(SlotFile, WhateverHasTheDraftsNameASaveWritesOnlyTheSlot) {
  namespace fs = std::filesystem;
  const fs::path draft = scratch.folder() / "a.slot.new";
  const fs::path other = scratch.write("other", "precious");
  const fs::path nowhere = scratch.folder() / "nowhere";
  // Each step needs the draft's name to be free, as create_symlink fails on a name in use. The
  // save of the previous turn has to clear it.
  const std::pair<const char*, std::function<void()>> drafts[] = {
      {"a link to another file", [&] { create_symlink(other, draft); }},
      {"a link to nowhere", [&] { create_symlink(nowhere, draft); }},
      {"a draft left by a crash", [&] { std::ofstream(draft) << "zorvel-slot 1\nroom R_O"; }},
  };
  for (int deaths = 1; const auto& [name, leave] : drafts) {
    leave();
    save(sample(++deaths));
    EXPECT_EQ(on_disk(), sample(deaths)) << name;
    EXPECT_FALSE(is_symlink(scratch.folder() / "a.slot")) << name;
    // symlink_status looks at the link itself. Following a link to nowhere would report that
    // nothing exists, although the link is still there.
    EXPECT_FALSE(fs::exists(symlink_status(draft))) << name;
    EXPECT_EQ(read_file(other), "precious") << name;
    // Opening the draft through the dangling link would have created this file.
    EXPECT_FALSE(fs::exists(nowhere)) << name;
  }
}

TEST_F(SlotFile, AFullOrReadOnlyDiskKeepsTheOldFileAndCostsOneLine) {
  // refuse_writes is called in the child process of EXPECT_EXIT, so a lowered limit does not reach
  // the tests that follow.
  struct Disk {
    const char* name;
    void (*refuse_writes)(const std::filesystem::path& folder);
  };
  // The full disk comes first, because the folder made for the second case stays after its process
  // has ended and would block the draft there too.
  const Disk disks[] = {
      {"full",
       [](const std::filesystem::path&) {
         // The hundred instances of sample(2, 100) take more than 4096 bytes. Going past the limit
         // raises SIGXFSZ, which ends a process by default, so the expected exit code also shows
         // that the signal is survived.
         const rlimit limit{4096, 4096};
         setrlimit(RLIMIT_FSIZE, &limit);
       }},
      // The draft cannot be opened, as on a read-only disk, and even for root: a folder has its name.
      {"read-only", [](const std::filesystem::path& folder) { create_directory(folder / "a.slot.new"); }},
  };
  save(sample(1));
  for (const Disk& disk : disks) {
    const auto save_and_load = [&] {
      disk.refuse_writes(scratch.folder());
      DiskSlot slot(scratch.folder(), rooms);
      for (int frame = 0; frame < 20; ++frame) {
        slot.save(shared(sample(2, 100)));
        std::this_thread::sleep_for(2ms);
      }
      return slot.load()->globals.deaths;
    };
    // The exit code is the number of deaths: 2 is the state kept in memory, 1 would be the old
    // file. The slot is destroyed before _exit, so its last attempt counts too. The anchors allow
    // one line of output for all twenty saves.
    EXPECT_EXIT(_exit(save_and_load()), testing::ExitedWithCode(2),
                "^[^\n]*a.slot: cannot be written[^\n]*\n$")
        << disk.name;
    EXPECT_EQ(on_disk(), sample(1)) << disk.name;
    // Asks for a regular file, since the folder of the second case still has this name.
    EXPECT_FALSE(is_regular_file(scratch.folder() / "a.slot.new")) << disk.name;
  }
}

TEST_F(SlotFile, ASlotIsReadUpToTheLargestThatTheGameWrites) {
  // The first size exceeds largest_file and is read all the same, for it is refused by its
  // content. The second is refused by its size.
  const std::pair<std::size_t, const char*> cases[] = {
      {largest_file + 1, "a.slot: is not a saved game"},
      {largest_slot(rooms) + 1, "a.slot: is too large"},
  };
  for (const auto& [size, refusal] : cases) {
    // Growing an empty file fills it with zero bytes.
    resize_file(scratch.write("a.slot", ""), size);
    // Runs in a child so that the message on standard error can be matched. Exit code 0 means that
    // nothing was loaded.
    EXPECT_EXIT(_exit(DiskSlot(scratch.folder(), rooms).load() == nullptr ? 0 : 1),
                testing::ExitedWithCode(0), refusal)
        << size;
  }
}

/// Megabytes that `act` takes at its peak, beyond what the process held before.
double peak_megabytes_of(const std::function<void()>& act) {
  // From a line such as "VmRSS:   1234 kB" stod skips the blanks and stops at the unit. A field
  // that is not found counts as 0.
  const auto kilobytes = [](std::string_view field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);) {
      if (line.starts_with(field)) return std::stod(line.substr(field.size()));
    }
    return 0.0;
  };
  // On Linux this resets the peak, VmHWM, to the present size; without it an earlier, higher peak
  // would be reported. The stream is a temporary, so the write is flushed before the next line
  // runs.
  std::ofstream("/proc/self/clear_refs") << '5';
  const double before = kilobytes("VmRSS:");
  act();
  // With 102400 kB before and a peak of 307200 kB the result is 200.
  return (kilobytes("VmHWM:") - before) / 1024;
}

/// Takes gigabytes and a minute, so it runs only by hand:
/// files_tests --gtest_also_run_disabled_tests --gtest_filter='*TheLongestSlot*'
TEST_F(SlotFile, DISABLED_TheLongestSlotThatLoadsIsWrittenAndReadInAFewTimesItsSize) {
  State state = sample(-12, 0);
  // The most ids that loads as it is: any more would be renumbered.
  state.next_id = (1U << 31U) - 1;
  state.instances.reserve(most_instances);
  Instance each = longest_instance(0, true);
  // Gives exactly most_instances different ids, the last of them one below next_id.
  for (each.id = static_cast<std::uint32_t>(state.next_id - most_instances); each.id < state.next_id;
       ++each.id)
    state.instances.push_back(each);
  // Made before the measurement, so the state itself is not counted as memory for writing.
  const auto kept = shared(std::move(state));
  // The DiskSlot is destroyed within the measured call, which therefore includes the whole write.
  const double writing = peak_megabytes_of([&] { DiskSlot(scratch.folder(), rooms).save(kept); });
  const double file = static_cast<double>(file_size(scratch.folder() / "a.slot")) / (1 << 20);
  std::shared_ptr<const State> loaded;
  const double reading = peak_megabytes_of([&] { loaded = DiskSlot(scratch.folder(), rooms).load(); });
  std::cout << "a slot of " << file << " MiB, written in " << writing << " MiB more, read in " << reading
            << '\n';
  ASSERT_NE(loaded, nullptr);
  EXPECT_EQ(*loaded, *kept);
  EXPECT_GT(file, static_cast<double>(largest_file >> 20U));
  EXPECT_LT(writing, file * 1.5);
  EXPECT_LT(reading, file * 2);
}

/// The news of the write that `slot` has under way.
std::optional<std::string> next_news(DiskSlot& slot) {
  // If no news comes within a minute the result is empty, and the caller's matcher fails instead
  // of the test hanging.
  const auto limit = std::chrono::steady_clock::now() + 1min;
  std::optional<std::string> news;
  while (!(news = slot.news()) && std::chrono::steady_clock::now() < limit) std::this_thread::sleep_for(1ms);
  return news;
}

TEST_F(SlotFile, ThePlayerHearsOnceOfEverySaveThatTheDiskRefuses) {
  // A folder with the draft's name makes every write fail.
  create_directory(scratch.folder() / "a.slot.new");
  DiskSlot slot(scratch.folder(), rooms);
  // Unlike the lines on standard error, a second failure in a row is news again.
  for (int attempt = 1; attempt <= 2; ++attempt) {
    slot.save(shared(sample(attempt)));
    // Waiting here also separates the two saves: a newer state may replace one that is not yet
    // written, and then one message would stand for both.
    EXPECT_THAT(next_news(slot), testing::Optional(HasSubstr("Saved only until you quit"))) << attempt;
    EXPECT_EQ(slot.news(), std::nullopt) << attempt;
    EXPECT_EQ(*slot.load(), sample(attempt)) << "it is kept in memory";
  }
}

TEST_F(SlotFile, ASaveThatWouldNotLoadAgainKeepsTheOldFileAndThePlayerHearsOfIt) {
  save(sample(1));
  State crowded = sample(2, 0);
  // The ids run from 1 to most_instances + 1, all different and below next_id, so only their
  // number is at fault.
  crowded.next_id = most_instances + 2;
  crowded.instances.reserve(most_instances + 1);
  Instance each = sample(2, 1).instances[0];
  for (each.id = 1; each.id < crowded.next_id; ++each.id) crowded.instances.push_back(each);
  DiskSlot slot(scratch.folder(), rooms);
  slot.save(shared(std::move(crowded)));
  EXPECT_THAT(next_news(slot), testing::Optional(HasSubstr("too large to load again")));
  EXPECT_EQ(on_disk(), sample(1));
}

TEST_F(SlotFile, ThePlayerHearsOnceThatADamagedSlotLoadsNothing) {
  // The text breaks off after the room line, without the other fields and the checksum.
  scratch.write("a.slot", "zorvel-slot 1\nroom R_ONE\n");
  DiskSlot slot(scratch.folder(), rooms);
  EXPECT_EQ(slot.news(), std::nullopt) << "before the load";
  EXPECT_EQ(slot.load(), nullptr);
  EXPECT_THAT(slot.news(), testing::Optional(HasSubstr("Nothing loaded")));
  // The second load fails like the first, but brings no further news.
  EXPECT_EQ(slot.load(), nullptr);
  EXPECT_EQ(slot.news(), std::nullopt);
}

}  // namespace
}  // namespace zorvel
