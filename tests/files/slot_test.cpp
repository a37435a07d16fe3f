#include <fcntl.h>
#include <sys/file.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <functional>

#include "files/disk_slot.hpp"
#include "files/paths.hpp"
#include "files/slot_format.hpp"
#include "support/scene.hpp"
#include "support/scratch.hpp"

namespace zorvel {
namespace {

using namespace std::chrono_literals;
using testing::HasSubstr;

const Rooms rooms{{.name = "R_ONE", .role = RoomRole::level},
                  {.name = "R_ONE", .placements = {{.kind = O_BALL}}}};

/// No field has its default, and no two have the same value.
State sample(int deaths = -12, std::uint32_t instances = 2) {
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

std::string refusal_of(std::string_view text) {
  return error_from([&] { decode_slot(text, rooms); });
}

TEST(SlotFormat, KeepsEveryFieldExactly) {
  EXPECT_EQ(decode_slot(encode_slot(sample(), rooms), rooms), sample());
}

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

TEST(SlotFormat, RefusesWhatCannotBePlayedDespiteARightChecksum) {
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
    lines.replace(lines.find(sound), sound.size(), unsound);
    EXPECT_THAT(refusal_of(with_checksum(lines)), HasSubstr(fault)) << unsound;
  }
}

class SlotFile : public testing::Test {
 protected:
  void save(const State& state) { DiskSlot(scratch.folder(), rooms).save(shared(state)); }
  State on_disk() const { return decode_slot(read_file(scratch.folder() / "a.slot"), rooms); }

  Scratch scratch;
};

TEST_F(SlotFile, AStalledDiskHoldsUpNeitherSaveNorLoadAndGetsTheNewestState) {
  const int folder = open(scratch.folder().c_str(), O_RDONLY);
  ASSERT_EQ(flock(folder, LOCK_EX), 0);
  {
    DiskSlot slot(scratch.folder(), rooms);
    for (int deaths = 1; deaths <= 100; ++deaths) slot.save(shared(sample(deaths)));
    EXPECT_EQ(*slot.load(), sample(100));
    EXPECT_TRUE(is_empty(scratch.folder()));
    close(folder);
  }
  EXPECT_EQ(on_disk(), sample(100));
}

TEST_F(SlotFile, AKillWhileSavingLeavesTheOldSlotOrTheNew) {
  const std::array states{shared(sample(1, 3000)), shared(sample(2, 2000))};
  save(*states[0]);
  for (int round = 0; round < 40; ++round) {
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
      // Without the encoding, nearly all of the time goes into the writing.
      const std::array texts{encode_slot(*states[0], rooms), encode_slot(*states[1], rooms)};
      raise(SIGSTOP);
      for (std::size_t turn = 1;; ++turn) replace_file(scratch.folder() / "a.slot", texts[turn % 2]);
    }
    waitpid(child, nullptr, WUNTRACED);
    kill(child, SIGCONT);
    std::this_thread::sleep_for(round * 130us);
    kill(child, SIGKILL);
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
    EXPECT_FALSE(fs::exists(symlink_status(draft))) << name;
    EXPECT_EQ(read_file(other), "precious") << name;
    EXPECT_FALSE(fs::exists(nowhere)) << name;
  }
}

TEST_F(SlotFile, AFullOrReadOnlyDiskKeepsTheOldFileAndCostsOneLine) {
  struct Disk {
    const char* name;
    void (*refuse_writes)(const std::filesystem::path& folder);
  };
  const Disk disks[] = {
      {"full",
       [](const std::filesystem::path&) {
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
    EXPECT_EXIT(_exit(save_and_load()), testing::ExitedWithCode(2),
                "^[^\n]*a.slot: cannot be written[^\n]*\n$")
        << disk.name;
    EXPECT_EQ(on_disk(), sample(1)) << disk.name;
    EXPECT_FALSE(is_regular_file(scratch.folder() / "a.slot.new")) << disk.name;
  }
}

}  // namespace
}  // namespace zorvel
