#include "platform/particles.hpp"

#include <numbers>
#include <string>

#include "platform/drawing.hpp"
#include "platform/snapshot.hpp"

namespace zorvel {

/// One kind of particle in an effect, at the large size.
struct Particles::Spray {
  Burst burst;
  Shape shape;
  int count;
  double reach;  ///< Of the farthest.
  double fall;   ///< Over its life; below nothing, it rises.
  Step<double> width;
  double life;  ///< Frames.
  double alpha = 1;
  double pale = 0;  ///< The share of white in its colour.
  double flat = 1;  ///< Its height and the height of its flight, in shares of their width.
  int trail = 0;    ///< Fainter copies that follow it, a frame apart.
  int delay = 0;    ///< Frames before it shows.
};

namespace {

using enum Particles::Shape;

/// Some hundreds of effects at once, far more than play ever shows. A room may set off any number in a
/// frame; past this many particles the rest are not shown, so that neither memory nor the frame grows
/// with them.
constexpr std::size_t most_particles = 20'000;

// A flash of light and colour comes first; what flies out eases to a stop, and all fades as it ends.
// clang-format off
constexpr Particles::Spray sprays[] = {
    // burst           shape   count reach fall  width      life alpha pale  flat trail delay
    {Burst::firework,  glow,       1,   0,    0, {150, 320},  10, 0.7,  0.3},
    {Burst::firework,  glow,       1,   0,    0, {130,  40},   6, 0.9,  1},
    {Burst::firework,  spark,     40, 230,   80, { 28,   8},  26, 1,    0.2,  1,   2},
    {Burst::firework,  sparkle,   12, 180,   50, { 44,  10},  24, 1,    1},
    {Burst::flare,     glow,       1,   0,    0, {110, 260},  12, 0.7,  0.2},
    {Burst::flare,     glow,       1,   0,    0, { 90, 460},  11, 0.8,  0.5, 0.08},
    {Burst::flare,     glow,       1,   0,    0, { 24,  44},  11, 0.8,  0.5, 6},
    {Burst::flare,     sparkle,    1,   0,    0, {150,  30},  10, 1,    1},
    {Burst::flare,     spark,      8, 130,   30, { 18,   5},  14, 1,    0.3,  1,   1},
    {Burst::explosion, glow,       1,   0,    0, {260,  90},   7, 1,    1},
    {Burst::explosion, ring,       1,   0,    0, { 80, 420},  13, 0.9,  0.3},
    {Burst::explosion, puff,      14, 130,  -40, { 50, 150},  22, 0.65, 0.2},
    {Burst::explosion, puff,       6,  45,  -20, { 40,  90},  12, 0.8,  0.7},
    {Burst::explosion, spark,     18, 240,   50, { 22,   6},  18, 1,    0.3,  1,   2},
    {Burst::ellipse,   glow,       1,   0,    0, {140, 320},  12, 0.6,  0.3,  0.4},
    {Burst::ellipse,   ring,       1,   0,    0, { 60, 380},  16, 1,    0.2,  0.38},
    {Burst::ellipse,   ring,       1,   0,    0, { 40, 260},  16, 0.6,  0.5,  0.38, 0,   4},
    {Burst::ellipse,   spark,     14, 200,  -30, { 22,   6},  18, 1,    0.5,  0.4,  1},
    {Burst::smoke,     puff,       8,  90, -110, { 30, 140},  28, 0.5,  0.3},
    {Burst::smoke,     puff,       5,  60, -130, { 20,  80},  22, 0.5,  0.65, 1,    0,   2},
    {Burst::smoke,     glow,       3, 110, -140, { 40, 130},  32, 0.22, 0.6,  1,    0,   5},
};
// clang-format on

/// By EffectSize.
constexpr double magnitudes[] = {0.35, 0.65, 1};

/// By Shape; white, within 64 units of the origin, and soft at the edge.
constexpr std::string_view outlines[] = {
    "<circle r='64' fill='url(#spark)'/>",
    "<circle r='64' fill='url(#haze)'/>",
    R"(<circle cx='-20' cy='12' r='40' fill='url(#shade)'/>
       <circle cx='18' cy='14' r='42' fill='url(#shade)'/>
       <circle cy='-12' r='48' fill='url(#billow)'/>)",
    R"(<circle r='44' fill='url(#haze)' opacity='0.6'/>
       <path d='M0-63Q5-5 63 0Q5 5 0 63Q-5 5-63 0Q-5-5 0-63Z' fill='#fff'/>)",
    "<circle r='64' fill='url(#ring)'/>",
};
/// Stops by offset and opacity.
constexpr std::string_view gradients =
    "<defs>"
    "<radialGradient id='spark'><stop offset='0.15' stop-color='#fff'/>"
    "<stop offset='0.4' stop-color='#fff' stop-opacity='0.4'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient>"
    "<radialGradient id='haze'><stop offset='0' stop-color='#fff'/>"
    "<stop offset='0.3' stop-color='#fff' stop-opacity='0.55'/>"
    "<stop offset='0.65' stop-color='#fff' stop-opacity='0.16'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient>"
    "<radialGradient id='billow'><stop offset='0' stop-color='#fff' stop-opacity='0.8'/>"
    "<stop offset='0.35' stop-color='#fff' stop-opacity='0.5'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient>"
    "<radialGradient id='shade'><stop offset='0' stop-color='#c4c4c4' stop-opacity='0.8'/>"
    "<stop offset='0.35' stop-color='#c4c4c4' stop-opacity='0.5'/>"
    "<stop offset='1' stop-color='#c4c4c4' stop-opacity='0'/></radialGradient>"
    "<radialGradient id='ring'><stop offset='0.6' stop-color='#fff' stop-opacity='0'/>"
    "<stop offset='0.83' stop-color='#fff' stop-opacity='0.2'/>"
    "<stop offset='0.92' stop-color='#fff'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient>"
    "</defs>";

/// Sparkles glint about twice a second.
constexpr double twinkles_per_frame = 0.07;

Colour paled(Colour colour, double pale) {
  const auto channel = [&](unsigned shift) {
    const double own = (colour >> shift) & 0xffU;
    return static_cast<Colour>(std::lround(own + (255 - own) * pale)) << shift;
  };
  return channel(0) | channel(8) | channel(16);
}

}  // namespace

Particles::Particles(Canvas& canvas) : canvas_(canvas) {
  for (const std::string_view outline : outlines) {
    const Surface shape =
        rasterise(std::string(gradients).append(outline), Box::around({}, {128, 128}), {2, 2});
    shapes_.push_back(canvas_.upload(*needed_to("draw a particle", shape.get())));
  }
}

void Particles::add(const event::ShowEffect& event) {
  if (particles_.size() >= most_particles) return;
  for (const Spray& spray : sprays) {
    if (spray.burst != event.effect.burst) continue;
    const bool alone = spray.count == 1;
    for (int i = 0; i < spray.count; ++i) {
      const double heading = (i + random_.below(1)) * 360 / spray.count;
      const Vec flight = velocity(heading, spray.reach * (1 - random_.below(0.65)));
      const double life = spray.life * (alone ? 1 : 1 - random_.below(0.35));
      const double size = alone ? 1 : 1 - random_.below(0.3);
      particles_.push_back(
          {&spray, event.effect, event.at, {flight.x, flight.y * spray.flat}, life, size, random_.below(1)});
    }
  }
}

void Particles::advance() {
  for (Particle& particle : particles_) ++particle.age;
  std::erase_if(particles_, [](const Particle& particle) {
    const Spray& spray = *particle.spray;
    return particle.age > spray.delay + particle.life + spray.trail;
  });
}

void Particles::draw(Layer layer, double progress) {
  for (const Particle& particle : particles_) {
    if (particle.effect.layer != layer) continue;
    const Spray& spray = *particle.spray;
    for (int behind = spray.trail; behind >= 0; --behind) {
      draw(particle, particle.age + progress - 1 - spray.delay - behind, 1 - behind / (spray.trail + 1.0));
    }
  }
}

void Particles::draw(const Particle& particle, double age, double strength) {
  const double spent = age / particle.life;
  if (spent < 0 || spent > 1) return;
  const Spray& spray = *particle.spray;
  const double magnitude = magnitudes[static_cast<std::size_t>(particle.effect.size)];
  const double flown = 1 - std::pow(1 - spent, 3);
  const Vec way = particle.flight * flown + Vec{0, spray.fall * spent * spent};
  const bool grows = spray.width.to > spray.width.from;
  const double width =
      spray.width.at(grows ? flown : spent) * magnitude * particle.size * (0.4 + 0.6 * strength);
  const double twinkle =
      spray.shape == sparkle
          ? 0.7 + 0.3 * std::cos(2 * std::numbers::pi * (particle.phase + age * twinkles_per_frame))
          : 1;
  canvas_.draw(shapes_[static_cast<std::size_t>(spray.shape)].get(),
               Box::around(particle.start + way * magnitude, {width, width * spray.flat}),
               {.tint = paled(particle.effect.colour, spray.pale),
                .alpha = spray.alpha * (1 - spent * spent) * strength * twinkle,
                .snaps = false});
}

}  // namespace zorvel
