#pragma once

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "world/looks.hpp"

namespace zorvel {

/// What an instance is. Rules belong to kinds, never to single instances.
enum Kind : std::uint16_t {
#define KIND(number, name, look) name = (number),
#include "world/kinds.inc"
#undef KIND
  /// What a removed instance is until the frame ends. It has no rules and is in no set.
  no_kind,
};

/// The size of a table with an entry for every value of Kind.
inline constexpr std::size_t kind_limit = no_kind + 1;

/// A picture with its animation. The numbers below `no_sprite` are the kinds' own sprites.
enum Sprite : std::uint16_t {
  no_sprite = no_kind,
#define SPRITE(name, look) name,
#include "world/sprites.inc"
#undef SPRITE
  sprite_limit,
};

constexpr Sprite sprite_of(Kind kind) { return static_cast<Sprite>(kind); }

namespace detail {
inline constexpr auto looks_by_sprite = [] {
  std::array<Look, sprite_limit> table{};
#define KIND(number, name, look) table[number] = looks::look;
#define SPRITE(name, look) table[name] = looks::look;
#include "world/kinds.inc"
#include "world/sprites.inc"
#undef SPRITE
#undef KIND
  return table;
}();
}  // namespace detail

constexpr const Look& look_of(Sprite sprite) { return detail::looks_by_sprite[sprite]; }
constexpr const Look& look_of(Kind kind) { return look_of(sprite_of(kind)); }

/// The catalogue, in number order.
std::span<const Kind> all_kinds();
std::span<const Sprite> all_sprites();

std::string_view name_of(Kind kind);
std::string_view name_of(Sprite sprite);
std::optional<Kind> kind_named(std::string_view name);
std::optional<Sprite> sprite_named(std::string_view name);

/// A set of kinds. A single kind converts to one, so `hazards - O_ENEMIGO_02` reads as it should.
class KindSet {
 public:
  constexpr KindSet() = default;
  constexpr KindSet(Kind kind) { add(kind); }
  constexpr KindSet(std::initializer_list<Kind> kinds) {
    for (const Kind kind : kinds) add(kind);
  }

  constexpr void add(Kind kind) { words_[kind / word_bits] |= bit(kind); }
  constexpr bool contains(Kind kind) const { return (words_[kind / word_bits] & bit(kind)) != 0; }

  constexpr int size() const {
    int count = 0;
    for (const std::uint64_t word : words_) count += std::popcount(word);
    return count;
  }

  /// In number order.
  std::vector<Kind> members() const;

  friend constexpr KindSet operator|(KindSet a, const KindSet& b) {
    for (std::size_t i = 0; i < a.words_.size(); ++i) a.words_[i] |= b.words_[i];
    return a;
  }
  friend constexpr KindSet operator-(KindSet a, const KindSet& b) {
    for (std::size_t i = 0; i < a.words_.size(); ++i) a.words_[i] &= ~b.words_[i];
    return a;
  }
  bool operator==(const KindSet&) const = default;

 private:
  static constexpr std::size_t word_bits = 64;
  static constexpr std::uint64_t bit(Kind kind) { return std::uint64_t{1} << (kind % word_bits); }

  std::array<std::uint64_t, kind_limit / word_bits + 1> words_{};
};

/// The kinds from `first` to `last` in the catalogue, both included.
constexpr KindSet range(Kind first, Kind last) {
  KindSet set;
  for (int number = first; number <= last; ++number) set.add(static_cast<Kind>(number));
  return set;
}

}  // namespace zorvel
