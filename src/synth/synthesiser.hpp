/// Turns a score into 16-bit stereo at `sample_rate`, left sample first.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "synth/effects.hpp"
#include "synth/score.hpp"
#include "synth/signal.hpp"
#include "synth/voice.hpp"

namespace zorvel {

/// Plays a score over and over. Notes and echoes ring on across the join, so the loop has no seam.
class Synthesiser {
 public:
  /// Keeps its own copy of the score, and makes every allocation it will ever need.
  explicit Synthesiser(const Score& score);

  // Moved only: a copy would lose the room reserved for voices.
  Synthesiser(Synthesiser&&) = default;
  Synthesiser& operator=(Synthesiser&&) = default;

  /// Overwrites the buffer with the next whole frames. It neither allocates, locks nor throws, so an audio
  /// callback may call it, and what it plays does not depend on the sizes of the buffers.
  void render(std::span<std::int16_t> interleaved_stereo) noexcept;

 private:
  void advance_score();
  void start_note(const Score::Note& note);
  synth::Stereo mix();

  Score score_;
  int loop_frames_;
  int frame_ = 0;
  std::size_t next_note_ = 0;
  std::vector<synth::Voice> voices_;
  synth::Ducker ducker_;
  synth::Echo echo_;
  synth::Reverb reverb_;
  synth::Filter offset_remover_{15};
};

/// The score played one time, up to where its last note and echo die away.
std::vector<std::int16_t> render_once(const Score& score);

}  // namespace zorvel
