#include "files/slot_format.hpp"

#include <algorithm>
#include <limits>
#include <optional>
#include <type_traits>

#include "files/bounds.hpp"
#include "files/error.hpp"
#include "files/text.hpp"

namespace zorvel {
namespace {

constexpr std::string_view signature = "zorvel-slot ";
constexpr std::string_view version = "1";

/// Ids only order the instances. Where fewer than this many are left, the next ones would soon wrap
/// round to 0: five million restarts of the largest level.
constexpr std::uint32_t fewest_ids_left = 1U << 31U;

/// A loose room may have a listed one's name, or a line break in its own, which is written as the '/'
/// that no file's stem holds. The room list refuses a line break in a name.
std::string room_line(const Room& room) {
  std::string name = room.name;
  std::ranges::replace(name, '\n', '/');
  return (room.role == RoomRole::loose ? "map " : "room ") + name;
}

/// The room that the reader takes for the line: the first of those that write it.
std::optional<std::size_t> room_of(const Rooms& rooms, std::string_view line) {
  const auto room = std::ranges::find(rooms, line, room_line);
  if (room == rooms.end()) return std::nullopt;
  return static_cast<std::size_t>(room - rooms.begin());
}

/// The one list of the fields that follow the room's line, for the Writer and the Reader alike.
template <typename Stream, typename AnyState>
void transfer_globals(Stream& stream, AnyState& state) {
  stream.line("next_id", state.next_id);
  stream.line("view_angle", state.view_angle);
  stream.line("background", state.background);
  stream.line("random", state.random.state);
  stream.line("player", state.globals.player);
  stream.line("coin", state.globals.coin);
  stream.line("pacman", state.globals.pacman);
  stream.line("lvl", state.globals.lvl);
  stream.line("deaths", state.globals.deaths);
  stream.line("interLoading", state.globals.interLoading);
}

template <typename Stream, typename AnyInstance>
void transfer_instance(Stream& stream, AnyInstance& it) {
  stream.line("instance", it.id, it.kind, it.position.x, it.position.y, it.speed.x, it.speed.y, it.gravity,
              it.scale.x, it.scale.y, it.sprite, it.image, it.image_speed, it.tint, it.alpha, it.angle,
              it.placement);
}

/// What a slot may hold of a signed number, beyond the few fields that have bounds of their own.
template <typename Number>
constexpr Number largest_of() {
  return static_cast<Number>(std::is_integral_v<Number> ? largest_number : largest_measure);
}

/// Play carries a number past what a slot may hold only from a slot at its edge, over one more death or
/// one more frame of falling. The game writes the nearest number that it reads, so that its own save
/// always loads again.
template <typename Value>
Value as_written(Value value) {
  if constexpr (std::is_signed_v<Value>) return std::clamp(value, -largest_of<Value>(), largest_of<Value>());
  return value;
}

struct Writer {
  template <typename... Values>
  void line(std::string_view key, const Values&... values) {
    text += key;
    (put(values), ...);
    text += '\n';
  }

  void put(Kind kind) { put(name_of(kind)); }
  void put(Sprite sprite) { put(name_of(sprite)); }
  void put(bool flag) { put(flag ? 1 : 0); }
  template <std::size_t size>
  void put(const std::array<int, size>& table) {
    for (const int entry : table) put(entry);
  }
  template <typename Value>
  void put(const Value& value) {
    append(text, " ", as_written(value));
  }

  std::string text;
};

/// FNV-1a, which notices every change of a single byte.
std::string checksum_line(std::string_view lines) {
  std::uint64_t sum = 0xcbf29ce484222325U;
  for (const char each : lines) sum = (sum ^ static_cast<unsigned char>(each)) * 0x100000001b3U;
  Writer writer;
  writer.line("checksum", sum);
  return std::move(writer.text);
}

/// The digits of a whole number.
constexpr std::size_t digit_count(int number) { return number < 10 ? 1 : 1 + digit_count(number / 10); }

/// The longest that the Writer makes a line of the same fields, whatever their values. It goes through
/// the same lists of fields, so a field added to a line cannot be missed here.
struct LongestLines {
  template <typename... Values>
  void line(std::string_view key, const Values&... values) {
    size += key.size() + (std::size_t{0} + ... + (1 + widest(values))) + 1;
  }

  static std::size_t widest(Kind) { return longest_name(all_kinds()); }
  static std::size_t widest(Sprite) { return longest_name(all_sprites()); }
  static std::size_t widest(bool) { return 1; }
  template <std::size_t size>
  static std::size_t widest(const std::array<int, size>&) {
    return size * (1 + widest(0)) - 1;
  }
  template <typename Value>
  static std::size_t widest(const Value&) {
    using limits = std::numeric_limits<Value>;
    if constexpr (std::is_floating_point_v<Value>) {
      // The fewest digits that read back the same are never more than max_digits10, and never longer
      // than in the scientific form: a sign, those digits with their point, and an exponent with its
      // sign. Denormal numbers reach below the least normal exponent by up to as many digits.
      const int exponent = std::max(limits::max_exponent10, limits::max_digits10 - limits::min_exponent10);
      return 1 + limits::max_digits10 + 1 + 2 + digit_count(exponent);
    } else {
      // The Writer clamps signed numbers, so their extremes are what it writes at the most.
      std::string lowest;
      append(lowest, as_written(limits::lowest()));
      std::string highest;
      append(highest, as_written(limits::max()));
      return std::max(lowest.size(), highest.size());
    }
  }

  template <typename Names>
  static std::size_t longest_name(const Names& items) {
    std::size_t longest = 0;
    for (const auto item : items) longest = std::max(longest, name_of(item).size());
    return longest;
  }

  std::size_t size = 0;
};

class Reader {
 public:
  explicit Reader(std::string_view text) : rest_(text) {}

  bool at_end() const { return rest_.empty(); }
  int line_number() const { return line_number_; }

  std::string_view take_line() {
    ++line_number_;
    return take_until(rest_, "\n");
  }

  template <typename... Values>
  void line(std::string_view key, Values&... values) {
    words_ = take_line();
    if (take_word() != key) throw Fault("expected " + quote(key));
    (get(values), ...);
    if (!words_.empty()) throw Fault("too many values");
  }

 private:
  std::string_view take_word() { return take_until(words_, " "); }

  template <typename Parse>
  auto take(const char* fault, Parse parse) {
    const std::string_view word = take_word();
    const auto value = parse(word);
    if (!value) throw Fault(fault + quote(word));
    return *value;
  }

  void get(Kind& kind) { kind = take("unknown kind ", kind_named); }
  void get(Sprite& sprite) { sprite = take("unknown sprite ", sprite_named); }
  void get(bool& flag) {
    flag = take("impossible flag ", [](std::string_view word) -> std::optional<bool> {
      if (word == "0" || word == "1") return word == "1";
      return std::nullopt;
    });
  }
  template <std::size_t size>
  void get(std::array<int, size>& table) {
    for (int& entry : table) get(entry);
  }
  template <typename Number>
  void get(Number& number) {
    number = take("impossible number ", [](std::string_view word) {
      const std::optional<Number> value = parse_number<Number>(word);
      const bool too_large =
          value && std::is_signed_v<Number> &&
          std::abs(static_cast<double>(*value)) > static_cast<double>(largest_of<Number>());
      return too_large ? std::nullopt : value;
    });
  }

  std::string_view rest_;
  std::string_view words_;
  int line_number_ = 0;
};

/// All but the checksum's line.
std::string_view verified_lines(std::string_view text) {
  if (!text.starts_with(signature)) throw Fault("is not a saved game, or is damaged");
  std::string_view rest = text.substr(signature.size());
  if (const std::string_view found = take_until(rest, "\n"); found != version) {
    throw Fault("is of another version, " + quote(found));
  }
  const std::string_view lines = text.substr(0, text.rfind('\n', text.size() - 2) + 1);
  if (text.substr(lines.size()) != checksum_line(lines))
    throw Fault("is cut short or altered: wrong checksum");
  return lines;
}

std::size_t read_room(Reader& reader, const Rooms& rooms) {
  std::string_view line = reader.take_line();
  if (const std::optional<std::size_t> room = room_of(rooms, line)) return *room;
  take_until(line, " ");
  throw Fault("unknown room " + quote(line));
}

void require(bool possible, const char* field) {
  if (!possible) throw Fault(std::string("impossible ") + field);
}

bool is_rate(double value) { return std::abs(value) <= largest_rate; }

/// As the Writer does for other numbers.
Instance within_rates(Instance it) {
  for (double* rate : {&it.speed.x, &it.speed.y, &it.gravity, &it.scale.x, &it.scale.y, &it.image_speed}) {
    *rate = std::clamp(*rate, -largest_rate, largest_rate);
  }
  return it;
}

void read_instance(Reader& reader, State& state, const Room& room) {
  const std::uint32_t last_id = state.instances.empty() ? 0 : state.instances.back().id;
  Instance& it = state.instances.emplace_back();
  transfer_instance(reader, it);
  require(last_id < it.id && it.id < state.next_id, "id");
  require(is_rate(it.speed.x) && is_rate(it.speed.y) && is_rate(it.gravity), "speed or gravity");
  require(it.scale.x > 0 && it.scale.y > 0 && is_rate(it.scale.x) && is_rate(it.scale.y), "scale");
  require(
      it.image >= 0 && it.image < look_of(it.sprite).images && it.image_speed >= 0 && is_rate(it.image_speed),
      "image");
  require(it.tint <= colour::white && it.alpha >= 0 && it.alpha <= 1, "tint or alpha");
  require(it.placement >= Instance::not_placed && it.placement < std::ssize(room.placements), "placement");
}

/// The game plays on with the same order under new ids.
void leave_ids_for_play(State& state) {
  if (std::numeric_limits<std::uint32_t>::max() - state.next_id >= fewest_ids_left) return;
  state.next_id = 1;
  for (Instance& each : state.instances) each.id = state.next_id++;
}

/// Counted ahead, so that a slot of too many is refused before it fills the memory, and the instances
/// of one that is not are never copied as their list grows.
std::size_t counted_instances(std::string_view lines) {
  std::size_t count = 0;
  for (std::size_t at = lines.find("\ninstance "); at != std::string_view::npos;
       at = lines.find("\ninstance ", at + 1)) {
    if (++count > most_instances) throw Fault("holds too many instances");
  }
  return count;
}

/// The longest slot that the Writer makes of so many instances in these rooms.
std::size_t longest_slot(const Rooms& rooms, std::size_t instances) {
  std::size_t longest_room_line = 0;
  for (const Room& room : rooms) longest_room_line = std::max(longest_room_line, room_line(room).size());
  LongestLines slot{.size = signature.size() + version.size() + 1 + longest_room_line + 1};
  const State any_state;
  transfer_globals(slot, any_state);
  LongestLines instance;
  const Instance any_instance;
  transfer_instance(instance, any_instance);
  slot.size += instances * instance.size;
  slot.line("checksum", std::uint64_t{});
  return slot.size;
}

State read_state(Reader& reader, const Rooms& rooms, std::size_t instances) {
  State state;
  state.instances.reserve(instances);
  reader.take_line();  // The version, which is verified.
  state.room = read_room(reader, rooms);
  transfer_globals(reader, state);
  require(state.next_id > 0, "next_id");
  require(state.background >= 1 && state.background <= background_count, "background");
  while (!reader.at_end()) read_instance(reader, state, rooms[state.room]);
  leave_ids_for_play(state);
  return state;
}

}  // namespace

std::string with_checksum(std::string lines) {
  lines += checksum_line(lines);
  return lines;
}

std::size_t largest_slot(const Rooms& rooms) { return longest_slot(rooms, most_instances); }

std::string encode_slot(const State& state, const Rooms& rooms) {
  if (state.instances.size() > most_instances) throw Fault("holds too many instances to load again");
  Writer writer;
  // Room for the longest text, so that it is never copied as it grows: what is left unwritten is never
  // touched, and takes no memory.
  writer.text.reserve(longest_slot(rooms, state.instances.size()));
  const std::string room = room_line(rooms[state.room]);
  if (room_of(rooms, room) != state.room) throw Fault("would load into another room");
  append(writer.text, signature, version, "\n", room, "\n");
  transfer_globals(writer, state);
  for (const Instance& instance : state.instances) {
    const Instance written = within_rates(instance);
    transfer_instance(writer, written);
  }
  std::string text = with_checksum(std::move(writer.text));
  if (text.size() > largest_slot(rooms)) throw Fault("would be too large to load again");
  return text;
}

State decode_slot(std::string_view text, const Rooms& rooms) {
  const std::string_view lines = verified_lines(text);
  const std::size_t instances = counted_instances(lines);
  Reader reader(lines);
  return in_place([&] { return "line " + std::to_string(reader.line_number()); },
                  [&] { return read_state(reader, rooms, instances); });
}

}  // namespace zorvel
