/*
 * Writes the replay's frames, the catalogue of kinds and sprites, and the list of rooms as JSON
 * text. Each function opens its brackets by hand, calls separate before every element of a list,
 * and closes the brackets itself, so the order of the appends is the syntax of the result. Names
 * from the game's own tables go out between literal quotes, while names and messages that may hold
 * any text pass through escaped, which adds its own quotes.
 */
#include "files/replay_output.hpp"

#include "files/json.hpp"
#include "files/settings.hpp"
#include "files/text.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

// By Burst, EffectSize and Layer.
constexpr std::array burst_names{"firework", "flare", "explosion", "ellipse", "smoke"};
constexpr std::array size_names{"small", "medium", "large"};
constexpr std::array layer_names{"above", "below"};

// The enum's value is the index, without a bounds check, so each table must have a name for every
// enumerator, in the order of their values.
template <typename Names, typename Enum>
std::string_view name_in(const Names& names, Enum value) {
  return names[static_cast<std::size_t>(value)];
}

/// Any text as a JSON string. The catalogue's names need no such care.
std::string escaped(std::string_view text) {
  // An indent of -1 keeps the text on one line. Invalid UTF-8 becomes the replacement character,
  // where the default handler would throw and lose the frame.
  return Json(text).dump(-1, ' ', false, Json::error_handler_t::replace);
}

/// -0 is 0 to the rules, and should not show as a difference between two replays.
double plain(double number) { return number + 0.0; }

/// Puts a comma before every element of an array or object but the first.
void separate(std::string& out) {
  // Judges by the last character alone, so call it just before an element is appended and never on
  // an empty string. After [ it adds nothing; after the } of an earlier element it adds a comma.
  if (out.back() != '[' && out.back() != '{') out += ',';
}

void append_event(std::string& out, const Event& event, const Rooms& rooms) {
  // The type arrives with its JSON quotes already on, as in the direct appends below.
  const auto slot = [&](const char* type, Slot which) {
    append(out, type, R"(,"slot":")", name_of(which), "\"");
  };
  out += R"({"type":)";
  // The braces and the "type" key are shared, so each handler starts with the type's value and
  // then adds its own fields. There is no catch-all: an event type that no handler accepts fails
  // to compile.
  std::visit(Overloaded{
                 [&](const event::ShowEffect& it) {
                   append(out, R"("effect","effect":")", name_in(burst_names, it.effect.burst),  //
                          R"(","size":")", name_in(size_names, it.effect.size),                  //
                          R"(","colour":)", it.effect.colour,                                    //
                          R"(,"layer":")", name_in(layer_names, it.effect.layer),                //
                          R"(","x":)", plain(it.at.x), R"(,"y":)", plain(it.at.y));
                 },
                 [&](event::PlaySound it) { append(out, R"("sound","name":")", name_of(it.sound), "\""); },
                 [&](event::StopSound it) { append(out, R"("stop_sound","number":)", it.number); },
                 [&](event::Message it) { append(out, R"("message","text":)", escaped(it.text)); },
                 [&](event::OpenPage it) {
                   append(out, R"("open_page","page":")", name_in(page_names, it.page), "\"");
                 },
                 [&](event::LoadAdvert) { out += R"("advert_load")"; },
                 [&](event::ShowAdvert) { out += R"("advert_show")"; },
                 [&](event::RoomStarted it) {
                   append(out, R"("room_start","room":)", escaped(rooms[it.room].name));
                 },
                 [&](event::Saved it) { slot(R"("save")", it.slot); },
                 [&](event::Loaded it) { slot(R"("load")", it.slot); },
                 [&](event::Ended) { out += R"("end")"; },
             },
             event);
  out += '}';
}

void append_instance(std::string& out, const Instance& it) {
  // The kind goes out as its number, which format_catalogue pairs with a name, and the sprite by
  // the name that is its key there.
  append(out, R"({"id":)", it.id, R"(,"kind":)", static_cast<int>(it.kind),       //
         R"(,"x":)", plain(it.position.x), R"(,"y":)", plain(it.position.y),      //
         R"(,"hspeed":)", plain(it.speed.x), R"(,"vspeed":)", plain(it.speed.y),  //
         R"(,"sprite":")", name_of(it.sprite), R"(","image":)", it.image,         //
         R"(,"tint":)", it.tint, R"(,"alpha":)", it.alpha, "}");
}

}  // namespace

// Appends to whatever the line already holds, so a caller who reuses the string must clear it
// between frames.
void append_frame(std::string& line, std::int64_t frame, const World& world, const KindSet& shown) {
  const State& state = world.state();
  append(line, R"({"frame":)", frame, R"(,"room":)", escaped(world.room().name),        //
         R"(,"view_angle":)", state.view_angle, R"(,"background":)", state.background,  //
         R"(,"deaths":)", state.globals.deaths, R"(,"coins":)", state.globals.coin[0], R"(,"events":[)");
  for (const Event& event : world.events()) {
    separate(line);
    append_event(line, event, world.rooms());
  }
  line += R"(],"instances":[)";
  // With no kinds to show, the walk over all instances is skipped; the frame still ends in an
  // empty "instances" array.
  if (shown != KindSet{}) {
    for (const Instance& instance : state.instances) {
      if (!shown.contains(instance.kind)) continue;
      separate(line);
      append_instance(line, instance);
    }
  }
  line += "]}\n";
}

std::string format_catalogue() {
  std::string line = R"({"kinds":[)";
  for (const Kind kind : all_kinds()) {
    const Look& look = look_of(kind);
    separate(line);
    append(line, R"({"number":)", static_cast<int>(kind), R"(,"name":")", name_of(kind),  //
           R"(","solid":)", solids.contains(kind) ? "true" : "false",                     //
           R"(,"sprite":")", name_of(sprite_of(kind)),                                    //
           R"(","size":[)", look.size.width, ",", look.size.height,                       //
           R"(],"shape":[)", look.shape.width, ",", look.shape.height, "]}");
  }
  line += R"(],"sprites":{)";
  for (const Sprite sprite : all_sprites()) {
    const Look& look = look_of(sprite);
    separate(line);
    append(line, "\"", name_of(sprite), R"(":{"images":)", look.images, R"(,"speed":)", look.speed, "}");
  }
  // The first brace closes "sprites", an object keyed by name, and the second the whole catalogue.
  return line + "}}\n";
}

std::string format_room_list(std::span<const ListedRoom> rooms) {
  std::string line = "[";
  for (const ListedRoom& room : rooms) {
    separate(line);
    append(line, R"({"name":)", escaped(room.name), R"(,"role":")", name_of(room.role), R"(","file":)",
           escaped(room.file));
    // A room without a run has no "run" key at all, so readers must not count on it.
    if (!room.run.empty()) append(line, R"(,"run":)", escaped(room.run));
    line += '}';
  }
  return line + "]\n";
}

}  // namespace zorvel
