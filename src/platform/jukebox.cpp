#include "platform/jukebox.hpp"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "files/error.hpp"
#include "files/paths.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

/// The tracks of SOUND_01, SOUND_02 and on. The kinds after SOUND_09 take them again from the start, and
/// SOUND_PRACTICE has the last one to itself.
constexpr std::string_view track_names[] = {"level_01", "level_02", "level_03", "level_04", "level_05",
                                            "level_06", "level_07", "level_08", "menu",     "practice"};

constexpr int frames_per_buffer = 1024;

/// A sound is rendered whole at start, so a long one would cost time and memory for nothing.
constexpr int longest_sound = 10;  // Seconds, before its echoes die away.

std::filesystem::path score_file(const std::filesystem::path& folder, std::string_view name) {
  return folder / (std::string(name) + ".score");
}

Score read_score(const std::filesystem::path& file) {
  const std::string text = read_file(file);
  try {
    return parse_score(text);
  } catch (const std::runtime_error& fault) {
    throw FileError(file, fault.what());
  }
}

/// Where there is no device, ALSA fills standard error with a page about its search for one.
bool open_device_quietly() {
  const int loud = dup(STDERR_FILENO);
  const int quiet = open("/dev/null", O_WRONLY | O_CLOEXEC);
  dup2(quiet, STDERR_FILENO);
  const bool opened =
      Mix_OpenAudioDevice(sample_rate, AUDIO_S16SYS, channels, frames_per_buffer, nullptr, 0) == 0;
  dup2(loud, STDERR_FILENO);
  close(quiet);
  close(loud);
  return opened;
}

/// Runs on the audio thread, which holds the device's lock meanwhile.
void fill_buffer(void* synthesiser, Uint8* buffer, int bytes) noexcept {
  static_cast<Synthesiser*>(synthesiser)
      ->render(
          {reinterpret_cast<std::int16_t*>(buffer), static_cast<std::size_t>(bytes) / sizeof(std::int16_t)});
}

}  // namespace

Jukebox::Jukebox(const std::filesystem::path& assets) {
  for (const std::string_view name : track_names)
    tracks_.push_back(read_score(score_file(assets / "music", name)));
  for (const Sound sound : {Sound::MUERTE, Sound::OMG_SOUNDS}) {
    const std::filesystem::path file = score_file(assets / "sounds", name_of(sound));
    const Score score = read_score(file);
    if (score.duration > longest_sound) {
      throw FileError(file, "plays for more than " + std::to_string(longest_sound) + " seconds");
    }
    sounds_[sound].samples = render_once(score);
  }
  audible_ = open_device_quietly();
  if (!audible_) {
    // The game is as playable without sound, but the player should know that it is meant to have some.
    complain(std::string("plays without sound: no audio device opens: ") + Mix_GetError());
    return;
  }
  for (auto& [sound, recording] : sounds_) {
    recording.chunk.reset(Mix_QuickLoad_RAW(reinterpret_cast<Uint8*>(recording.samples.data()),
                                            static_cast<Uint32>(std::span(recording.samples).size_bytes())));
  }
}

Jukebox::~Jukebox() {
  if (!audible_) return;
  hook(nullptr);
  sounds_.clear();
  Mix_CloseAudio();
}

void Jukebox::listen(const World& world) {
  if (!audible_) return;
  bool may_change = false;
  bool starts_anew = false;
  for (const Event& event : world.events()) {
    std::visit(Overloaded{
                   [&](event::PlaySound once) { Mix_PlayChannel(-1, sounds_.at(once.sound).chunk.get(), 0); },
                   [&](event::StopSound) { may_change = true; },
                   [&](event::Loaded) { may_change = true; },
                   [&](event::RoomStarted) {
                     may_change = true;
                     // From one screen to the next, their music plays on.
                     starts_anew = world.room().role != RoomRole::screen;
                   },
                   [](const auto&) {},
               },
               event);
  }
  if (!may_change) return;
  const Score* track = track_for(world);
  if (track != playing_ || starts_anew) play(track);
}

void Jukebox::pause(bool paused) {
  if (!audible_ || paused == paused_) return;
  paused_ = paused;
  hook(synthesiser_.get());
}

/// Of several music kinds the one placed last plays, so a practice room's own overrides its level's.
const Score* Jukebox::track_for(const World& world) const {
  const std::vector<Instance>& instances = world.state().instances;
  const auto carrier = std::find_if(instances.rbegin(), instances.rend(),
                                    [](const Instance& each) { return music_kinds.contains(each.kind); });
  if (carrier == instances.rend()) return nullptr;
  if (carrier->kind == SOUND_PRACTICE) return &tracks_.back();
  return &tracks_[static_cast<std::size_t>(carrier->kind - SOUND_01) % (tracks_.size() - 1)];
}

void Jukebox::play(const Score* track) {
  auto next = track ? std::make_unique<Synthesiser>(*track) : nullptr;
  // Hooking takes the device's lock, so once it returns the audio thread has let go of the old one.
  hook(next.get());
  synthesiser_ = std::move(next);
  playing_ = track;
}

void Jukebox::hook(Synthesiser* synthesiser) const {
  Mix_HookMusic(synthesiser && !paused_ ? fill_buffer : nullptr, synthesiser);
}

}  // namespace zorvel
