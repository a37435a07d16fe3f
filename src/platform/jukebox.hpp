#pragma once

#include <SDL_mixer.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <memory>
#include <vector>

#include "platform/sdl.hpp"
#include "synth/synthesiser.hpp"
#include "world/world.hpp"

namespace zorvel {

/// Music and sounds. Without an audio device it is silent, and says so once on standard error.
class Jukebox {
 public:
  /// Throws FileError if a score is missing or damaged, device or no device.
  explicit Jukebox(const std::filesystem::path& assets);
  Jukebox(const Jukebox&) = delete;
  Jukebox& operator=(const Jukebox&) = delete;
  ~Jukebox();

  /// Plays what the events of the world's last frame call for.
  void listen(const World& world);
  /// The music goes on from where it was.
  void pause(bool paused);

 private:
  /// A sound, rendered at start. Its chunk plays the samples in place, so it is freed before them.
  struct Recording {
    std::vector<std::int16_t> samples;
    Owned<Mix_Chunk, Mix_FreeChunk> chunk;
  };

  const Score* track_for(const World& world) const;
  void play(const Score* track);
  void hook(Synthesiser* synthesiser) const;

  std::vector<Score> tracks_;
  std::map<Sound, Recording> sounds_;
  bool audible_ = false;  ///< A device was opened.
  bool paused_ = false;
  const Score* playing_ = nullptr;  ///< One of `tracks_`, or none.
  std::unique_ptr<Synthesiser> synthesiser_;
};

}  // namespace zorvel
