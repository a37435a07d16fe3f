#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <variant>

#include "world/colours.hpp"
#include "world/geometry.hpp"

namespace zorvel {

enum class Burst : std::uint8_t { firework, flare, explosion, ellipse, smoke };
enum class EffectSize : std::uint8_t { small, medium, large };
enum class Layer : std::uint8_t { above, below };

/// A particle effect. It is only a picture, and no part of the game's state.
struct Effect {
  Burst burst = Burst::firework;
  EffectSize size = EffectSize::large;
  Colour colour = colour::white;
  Layer layer = Layer::above;

  bool operator==(const Effect&) const = default;
};

enum class Page : std::uint8_t { facebook, twitter, youtube };
enum class Sound : std::uint8_t { MUERTE = 2, OMG_SOUNDS = 3 };
enum class Slot : std::uint8_t { a, practice };

constexpr std::string_view name_of(Sound sound) { return sound == Sound::MUERTE ? "MUERTE" : "OMG_SOUNDS"; }
constexpr std::string_view name_of(Slot slot) { return slot == Slot::a ? "a" : "PRA"; }

/// What a frame leaves for the world outside to show, play or open.
namespace event {

struct ShowEffect {
  Effect effect;
  Vec at;
};
struct PlaySound {
  Sound sound;
};
struct StopSound {
  int number;
};
struct Message {
  std::string_view text;
};
struct OpenPage {
  Page page;
};
struct LoadAdvert {};
struct ShowAdvert {};
struct RoomStarted {
  std::size_t room;
};
struct Saved {
  Slot slot;
};
struct Loaded {
  Slot slot;
};
struct Ended {};

}  // namespace event

using Event = std::variant<event::ShowEffect, event::PlaySound, event::StopSound, event::Message,
                           event::OpenPage, event::LoadAdvert, event::ShowAdvert, event::RoomStarted,
                           event::Saved, event::Loaded, event::Ended>;

/// What a rule may ask for but not do, because it would pull the room from under the running frame.
namespace request {

struct GoToRoom {
  std::size_t room;
};
struct Load {
  Slot slot;
};
struct RestartGame {};
struct EndGame {};
struct Save {};  ///< To slot "a".

}  // namespace request

/// Of all but saves, a frame grants only one: the later an alternative stands here, the higher its rank.
using Request =
    std::variant<request::Save, request::GoToRoom, request::Load, request::RestartGame, request::EndGame>;

/// Whether a frame's events or requests hold any of these alternatives.
template <typename... Alternatives, typename Variant>
bool any_of_type(std::span<const Variant> list) {
  return std::ranges::any_of(
      list, [](const Variant& each) { return (std::holds_alternative<Alternatives>(each) || ...); });
}

/// Joins lambdas into one visitor for std::visit.
template <typename... Cases>
struct Overloaded : Cases... {
  using Cases::operator()...;
};
template <typename... Cases>
Overloaded(Cases...) -> Overloaded<Cases...>;

}  // namespace zorvel
