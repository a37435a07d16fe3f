/*
 * Expands the catalogue files several times, each time with other macro definitions, into the
 * lists of kinds and sprites and a table of names. Lookups by number and by name both rest on that
 * table. Sprite names and the reverse maps are built on first use and then kept.
 */
#include "world/kinds.hpp"

#include <string>
#include <unordered_map>

namespace zorvel {
namespace {

constexpr Kind kinds[] = {
#define KIND(number, name, look) name,
#include "world/kinds.inc"
#undef KIND
};

constexpr Sprite sprites[] = {
#define KIND(number, name, look) sprite_of(name),
#define SPRITE(name, look) name,
#include "world/kinds.inc"
#include "world/sprites.inc"
#undef SPRITE
#undef KIND
};

/// The names in the two catalogue files, by number.
constexpr auto listed_names = [] {
  std::array<std::string_view, sprite_limit> table{};
#define KIND(number, name, look) table[number] = #name;
#define SPRITE(name, look) table[name] = #name;
#include "world/kinds.inc"
#include "world/sprites.inc"
#undef SPRITE
#undef KIND
  return table;
}();

/// A kind's own sprite is named after it: S_BALL for O_BALL, S_ICON_LIMITE for the hidden O_LIMITE.
std::string make_name(Sprite sprite) {
  std::string_view name = listed_names[sprite];
  // Sprites past `no_sprite` belong to no kind and keep their catalogue name unchanged.
  if (sprite > no_sprite) return std::string(name);
  if (name.starts_with("O_") || name.starts_with("S_")) name.remove_prefix(2);
  return std::string(look_of(sprite).depth == Depth::hidden ? "S_ICON_" : "S_").append(name);
}

template <typename Item>
std::optional<Item> find_by_name(std::span<const Item> items, std::string_view name) {
  // There is one map for each Item type, filled from the first call's `items` and blind to later
  // ones, so a type must always pass the same list. The keys are views, so the names must outlive
  // the map. If two items share a name, the first stays.
  static const auto by_name = [items] {
    std::unordered_map<std::string_view, Item> map;
    for (const Item item : items) map.emplace(name_of(item), item);
    return map;
  }();
  const auto found = by_name.find(name);
  return found == by_name.end() ? std::nullopt : std::optional(found->second);
}

}  // namespace

std::span<const Kind> all_kinds() { return kinds; }
std::span<const Sprite> all_sprites() { return sprites; }

std::string_view name_of(Kind kind) { return listed_names[kind]; }

std::string_view name_of(Sprite sprite) {
  static const auto names = [] {
    std::array<std::string, sprite_limit> table;
    for (const Sprite each : sprites) table[each] = make_name(each);
    return table;
  }();
  return names[sprite];
}

std::optional<Kind> kind_named(std::string_view name) { return find_by_name(all_kinds(), name); }
std::optional<Sprite> sprite_named(std::string_view name) { return find_by_name(all_sprites(), name); }

// Walking the catalogue gives its order, and leaves out `no_kind` even if it was added.
std::vector<Kind> KindSet::members() const {
  std::vector<Kind> found;
  for (const Kind kind : kinds) {
    if (contains(kind)) found.push_back(kind);
  }
  return found;
}

}  // namespace zorvel
