#include "platform/particles.hpp"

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
  double fall;
  Step<double> width;
  double life;
  double alpha = 1;
  bool white = false;
};

namespace {

using enum Particles::Shape;

// clang-format off
constexpr Particles::Spray sprays[] = {
    // burst           shape  count reach  fall  width       life alpha white
    {Burst::firework,  glow,     1,    0,    0,  {200, 320},   9, 0.8},
    {Burst::firework,  dot,     44,  230,   70,  { 20,   4},  26},
    {Burst::firework,  sparkle, 14,  190,   50,  { 38,   8},  22, 1,    true},
    {Burst::flare,     glow,     1,    0,    0,  {120, 280},  12, 0.8},
    {Burst::flare,     sparkle,  1,    0,    0,  {260,  40},  12},
    {Burst::flare,     sparkle,  1,    0,    0,  {130,  10},  10, 1,    true},
    {Burst::explosion, puff,    16,  120,  -20,  { 60, 130},  18, 0.8},
    {Burst::explosion, ring,     1,    0,    0,  { 60, 380},  12},
    {Burst::explosion, dot,     18,  220,   40,  { 16,   4},  18},
    {Burst::explosion, glow,     1,    0,    0,  {260, 120},   8, 1,    true},
    {Burst::ellipse,   oval,     1,    0,    0,  { 40, 340},  14},
    {Burst::ellipse,   oval,     1,    0,    0,  { 20, 220},  14, 0.6},
    {Burst::smoke,     puff,     9,   60,  -60,  { 40, 110},  24, 0.45},
};
// clang-format on

/// By EffectSize.
constexpr double magnitudes[] = {0.35, 0.65, 1};

/// By Shape; white, within 64 units of the origin.
constexpr std::string_view outlines[] = {
    "<circle r='60' fill='#fff'/>",
    "<circle r='64' fill='url(#haze)'/>",
    "<circle r='64' fill='url(#haze)'/><circle r='46' fill='#fff' opacity='0.7'/>",
    "<path d='M0-63Q6-6 63 0Q6 6 0 63Q-6 6-63 0Q-6-6 0-63Z' fill='#fff'/>",
    "<circle r='59' fill='none' stroke='#fff' stroke-width='5'/>",
    "<ellipse rx='59' ry='30' fill='none' stroke='#fff' stroke-width='5'/>",
};
constexpr std::string_view haze =
    "<defs><radialGradient id='haze' cx='0' cy='0' r='64' gradientUnits='userSpaceOnUse'>"
    "<stop offset='0' stop-color='#fff'/><stop offset='0.4' stop-color='#fff' stop-opacity='0.45'/>"
    "<stop offset='1' stop-color='#fff' stop-opacity='0'/></radialGradient></defs>";

}  // namespace

Particles::Particles(Canvas& canvas) : canvas_(canvas) {
  for (const std::string_view outline : outlines) {
    const Surface shape = rasterise(std::string(haze).append(outline), Box::around({}, {128, 128}), {2, 2});
    shapes_.push_back(canvas_.upload(*needed_to("draw a particle", shape.get())));
  }
}

void Particles::add(const event::ShowEffect& event) {
  for (const Spray& spray : sprays) {
    if (spray.burst != event.effect.burst) continue;
    for (int i = 0; i < spray.count; ++i) {
      const double heading = (i + random_.below(1)) * 360 / spray.count;
      const Vec flight = velocity(heading, spray.reach * (1 - random_.below(0.65)));
      const double life = spray.life * (spray.count > 1 ? 1 - random_.below(0.35) : 1);
      particles_.push_back({&spray, event.effect, event.at, flight, life});
    }
  }
}

void Particles::advance() {
  for (Particle& particle : particles_) ++particle.age;
  std::erase_if(particles_, [](const Particle& particle) { return particle.age > particle.life; });
}

void Particles::draw(Layer layer, double progress) {
  for (const Particle& particle : particles_) {
    if (particle.effect.layer != layer) continue;
    const Spray& spray = *particle.spray;
    const double magnitude = magnitudes[static_cast<std::size_t>(particle.effect.size)];
    const double spent = std::clamp((particle.age + progress - 1) / particle.life, 0.0, 1.0);
    const double flown = 1 - std::pow(1 - spent, 3);
    const Vec way = particle.flight * flown + Vec{0, spray.fall * spent * spent};
    const double width = spray.width.at(spray.width.to > spray.width.from ? flown : spent) * magnitude;
    canvas_.draw(shapes_[static_cast<std::size_t>(spray.shape)].get(),
                 Box::around(particle.start + way * magnitude, {width, width}),
                 {.tint = spray.white ? colour::white : particle.effect.colour,
                  .alpha = spray.alpha * (1 - spent * spent),
                  .snaps = false});
  }
}

}  // namespace zorvel
