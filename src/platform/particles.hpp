#pragma once

#include <cstdint>
#include <vector>

#include "platform/canvas.hpp"
#include "world/events.hpp"
#include "world/state.hpp"

namespace zorvel {

/// The particle effects that are under way.
class Particles {
 public:
  enum class Shape : std::uint8_t { spark, glow, puff, sparkle, ring };
  struct Spray;

  explicit Particles(Canvas& canvas);

  void add(const event::ShowEffect& event);
  /// Moves on by a frame.
  void advance();
  void clear() { particles_.clear(); }

  void draw(Layer layer, double progress);

 private:
  /// Where it is follows from its age, so it can be drawn at any moment between two frames.
  struct Particle {
    const Spray* spray;
    Effect effect;
    Vec start;
    Vec flight;
    double life;   ///< Frames.
    double size;   ///< Its share of the spray's width.
    double phase;  ///< Of its twinkle, in turns.
    int age = 0;
  };

  /// At `age` frames, fading to `strength`.
  void draw(const Particle& particle, double age, double strength);

  Canvas& canvas_;
  std::vector<Texture> shapes_;
  std::vector<Particle> particles_;
  Random random_;  ///< Its own: looks must never change how the game plays.
};

}  // namespace zorvel
