#include "files/rooms.hpp"

#include <algorithm>
#include <array>
#include <future>
#include <map>
#include <unordered_set>

#include "files/bounds.hpp"
#include "files/error.hpp"
#include "files/json.hpp"
#include "files/map.hpp"
#include "files/text.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

namespace fs = std::filesystem;

/// While one map is counted the next is read: each costs its text and what it places while it is read, so
/// a list of any length costs no more than two of them at once, besides what its rooms hold.
constexpr std::size_t maps_read_at_once = 2;

/// By RoomRole; a loose room is never listed.
constexpr std::array<std::string_view, 3> role_names{"screen", "level", "practice"};

/// The saved game names the room on a line, where a line break is written as the '/' that another name
/// may hold; and a message shows the name on one line, where every control shows as '?'. Either way a
/// name with a control could come out as another's.
std::string room_name(const Fields& entry) {
  std::string name = bounded_text(entry.text("name"), "name", longest_room_name);
  if (holds_control(name)) throw Fault(quote("name") + " holds a control character");
  return name;
}

ListedRoom read_entry(const Fields& entry) {
  const std::string role_name = entry.text("role");
  const auto* role = std::ranges::find(role_names, role_name);
  if (role == role_names.end()) throw Fault("unknown role " + quote(role_name));
  return {.name = room_name(entry),
          .role = static_cast<RoomRole>(role - role_names.begin()),
          .file = bounded_text(entry.text("file"), "file", longest_path),
          .run = bounded_text(entry.text("run", ""), "run", longest_path)};
}

std::vector<ListedRoom> read_entries(const JsonValue& entries) {
  if (!entries.is_array() || Elements(entries).empty()) throw Fault("must be an array of rooms");
  std::vector<ListedRoom> list;
  // A list may be as long as its file allows, so it is not searched for each name.
  std::unordered_set<std::string> names;
  for (const JsonValue& entry : Elements(entries)) {
    const auto name = [&] { return "entry " + std::to_string(list.size() + 1); };
    ListedRoom room = in_place(name, [&] { return read_entry(Fields(entry)); });
    if (!names.insert(room.name).second) throw Fault(quote(room.name) + " is listed twice");
    list.push_back(std::move(room));
  }
  // Buttons lead only to listed rooms, which the map reader sees to; the rules lead to this one by name.
  if (!names.contains(std::string(R_MENU_PRINCIPAL))) {
    throw Fault("lacks " + quote(R_MENU_PRINCIPAL) + ", to which Escape and the end of every level lead");
  }
  return list;
}

template <typename Named>
std::vector<std::string> names_of(const std::vector<Named>& rooms) {
  std::vector<std::string> names;
  names.reserve(rooms.size());
  for (const Named& room : rooms) names.push_back(room.name);
  return names;
}

std::vector<std::string> sorted(std::vector<std::string> names) {
  std::ranges::sort(names);
  return names;
}

bool is_music(const Placement& placement) { return music_kinds.contains(placement.kind); }

/// Reads maps side by side, and each map and tileset file only once: a level's map is its practice
/// room's base, too.
class MapShelf {
 public:
  explicit MapShelf(std::vector<std::string> room_names) : room_names_(sorted(std::move(room_names))) {}

  /// However the path is spelt; but a map's tilesets and base are found from the folder it is named in.
  const std::shared_future<Map>& start_reading(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : ".";
    std::shared_future<Map>& map = maps_[identity_of(folder) + ' ' + identity_of(file)];
    if (!map.valid()) map = std::async([this, file] { return read(file); });
    return map;
  }

  /// In the room of this map, its base's included.
  std::size_t placements_in(const fs::path& file) {
    const Map& map = start_reading(file).get();
    return map.placements.size() + (map.base.empty() ? 0 : base_of(map, file).placements.size());
  }

  Room make_room(std::string name, RoomRole role, const fs::path& file) {
    if (placements_in(file) > most_placements)
      throw FileError(file, "places too many instances, with its base");
    const Map& map = start_reading(file).get();
    Room room{.name = std::move(name), .role = role, .size = map.size};
    if (!map.base.empty()) {
      const Map& base = base_of(map, file);
      room.size = base.size;
      room.background = base.background.value_or(room.background);
      room.placements = base.placements;
      if (std::ranges::any_of(map.placements, is_music)) std::erase_if(room.placements, is_music);
    }
    room.background = map.background.value_or(room.background);
    room.placements.insert(room.placements.end(), map.placements.begin(), map.placements.end());
    return room;
  }

 private:
  Map read(const fs::path& file) {
    return parse_file(file, [&](std::string_view text) {
      return parse_map(text, file.parent_path(), room_names_, tilesets_);
    });
  }

  const Map& base_of(const Map& map, const fs::path& file) {
    const fs::path base_file = file.parent_path() / map.base;
    try {
      const Map& base = start_reading(base_file).get();
      if (!base.base.empty()) throw FileError(base_file, "has a base of its own");
      return base;
    } catch (const FileError& error) {
      throw FileError(file, std::string("base ") + error.what());
    }
  }

  const std::vector<std::string> room_names_;
  tiled::TilesetShelf tilesets_;
  std::map<std::string, std::shared_future<Map>> maps_;  ///< Last, because its end waits for the readers.
};

}  // namespace

std::string_view name_of(RoomRole role) { return role_names.at(static_cast<std::size_t>(role)); }

std::vector<ListedRoom> read_room_list(const fs::path& root) {
  const fs::path file = root / room_list_file;
  return parse_file(file, [](std::string_view text) { return read_entries(read_json(text)); });
}

Rooms load_rooms(const fs::path& root) {
  const std::vector<ListedRoom> list = read_room_list(root);
  MapShelf shelf(names_of(list));
  // Each room has its own copy of what it places, so a list could otherwise name a map until the memory
  // fills.
  std::size_t placed = 0;
  for (std::size_t i = 0; i < list.size(); ++i) {
    for (std::size_t ahead = i; ahead < std::min(list.size(), i + maps_read_at_once); ++ahead)
      shelf.start_reading(root / list[ahead].file);
    placed += shelf.placements_in(root / list[i].file);
    if (placed > most_placements_in_all_rooms)
      throw FileError(root / room_list_file, "its rooms place too many instances between them");
  }
  Rooms rooms;
  for (const ListedRoom& listed : list)
    rooms.push_back(shelf.make_room(listed.name, listed.role, root / listed.file));
  return rooms;
}

std::size_t choose_room(Rooms& rooms, const std::string& name_or_file) {
  if (const std::optional<std::size_t> named = find_room(rooms, name_or_file)) return *named;
  const fs::path file = name_or_file;
  if (!file.has_extension() && !file.has_parent_path()) {
    throw FileError(room_list_file, "unknown room " + quote(name_or_file));
  }
  std::vector<std::string> names = names_of(rooms);
  names.push_back(file.stem());
  rooms.push_back(MapShelf(std::move(names)).make_room(file.stem(), RoomRole::loose, file));
  return rooms.size() - 1;
}

}  // namespace zorvel
