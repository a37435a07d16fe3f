/*
 * Walks through the score's sorted notes one frame at a time. For each frame advance_score starts
 * the notes that are due, and mix then sums the voices, the echo and the reverb. At the loop's end
 * only the position goes back to zero, while voices and effects carry on. render_once uses the
 * same engine, but renders the tail in stretches until one is silent.
 */
#include "synth/synthesiser.hpp"

#include <algorithm>

namespace zorvel {
namespace {

using synth::Stereo;
using synth::to_frames;
using synth::Voice;

constexpr std::size_t most_voices = 48;
constexpr double longest_tail = 30;  // Seconds.
constexpr int faintest_sample = 24;  // About -63 dB.

std::int16_t to_sample(float level) { return static_cast<std::int16_t>(synth::soft_clip(level) * 32767); }

bool is_audible(std::int16_t sample) { return std::abs(sample) >= faintest_sample; }

/// Renders some more onto the end of `samples`, and tells whether any of it can be heard.
bool extend(std::vector<std::int16_t>& samples, Synthesiser& synthesiser, double seconds) {
  const std::size_t count = synth::samples_in(seconds);
  samples.resize(samples.size() + count);
  const std::span<std::int16_t> added = std::span(samples).last(count);
  synthesiser.render(added);
  return std::ranges::any_of(added, is_audible);
}

void trim_silence(std::vector<std::int16_t>& samples) {
  // Looks at whole frames from the end, so left and right stay paired.
  while (!samples.empty() && std::ranges::none_of(std::span(samples).last(channels), is_audible)) {
    samples.resize(samples.size() - channels);
  }
}

}  // namespace

Synthesiser::Synthesiser(const Score& score)
    : score_(score),
      loop_frames_(to_frames(score.duration)),
      echo_(score.echo_delay, score.echo_feedback),
      reverb_(score.reverb_time) {
  // With this room and the limit in start_note, emplace_back never has to grow the vector while
  // audio runs.
  voices_.reserve(most_voices);
}

void Synthesiser::render(std::span<std::int16_t> interleaved_stereo) noexcept {
  for (std::size_t i = 0; i + channels <= interleaved_stereo.size(); i += channels) {
    advance_score();
    const Stereo frame = mix();
    interleaved_stereo[i] = to_sample(frame.left);
    interleaved_stereo[i + 1] = to_sample(frame.right);
  }
}

void Synthesiser::advance_score() {
  if (frame_ >= loop_frames_) {
    frame_ = 0;
    next_note_ = 0;
  }
  // Relies on the notes being sorted by start; several due on one frame all start on it.
  while (next_note_ < score_.notes.size() && to_frames(score_.notes[next_note_].start) <= frame_) {
    start_note(score_.notes[next_note_++]);
  }
  ++frame_;
}

void Synthesiser::start_note(const Score::Note& note) {
  const synth::Instrument& instrument = score_.instruments[note.instrument];
  ducker_.trigger(instrument.pump * note.velocity);
  // At the limit the least prominent voice gives way, cut off where it stands.
  if (voices_.size() < most_voices) {
    voices_.emplace_back(instrument, note);
  } else {
    *std::ranges::min_element(voices_, {}, &Voice::prominence) = Voice(instrument, note);
  }
}

Stereo Synthesiser::mix() {
  const float ducking = ducker_.next();
  Stereo dry, to_echo, to_reverb;
  for (Voice& voice : voices_) {
    const synth::Instrument& instrument = voice.instrument();
    const Stereo sound = voice.next() * (1 - ducking * instrument.duck);
    dry += sound;
    to_echo += sound * instrument.echo;
    to_reverb += sound * instrument.reverb;
  }
  // Erased only after the loop, so a voice's last frame is still heard, and the vector keeps its
  // room.
  std::erase_if(voices_, [](const Voice& voice) { return voice.finished(); });
  return offset_remover_.high_pass(dry + echo_.next(to_echo) + reverb_.next(to_reverb)) * score_.gain;
}

std::vector<std::int16_t> render_once(const Score& score) {
  Score with_room_for_tail = score;
  // Longer than anything rendered below, so the score does not start over under its own tail.
  with_room_for_tail.duration += longest_tail;
  Synthesiser synthesiser(with_room_for_tail);

  std::vector<std::int16_t> samples;
  extend(samples, synthesiser, score.duration);
  // A silence is only the end once it has lasted longer than the wait for an echo.
  const double stretch = score.echo_delay + 0.1;
  for (double tail = stretch; tail < longest_tail; tail += stretch) {
    if (!extend(samples, synthesiser, stretch)) break;
  }
  trim_silence(samples);
  return samples;
}

}  // namespace zorvel
