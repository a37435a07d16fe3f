/*
 * Checks elements of Tiled's JSON strictly, so that what the game cannot honour stops the load
 * with a Fault instead of being dropped. The free functions test single fields, most of them
 * ending in refuse; Properties checks an element's custom properties once, as it is built, and
 * then only looks them up.
 */
#include "files/tiled.hpp"

#include <algorithm>

#include "files/error.hpp"

namespace zorvel::tiled {
namespace {

// Goes one way only: an int will do where a float is wanted, but not a float for an int.
bool serves_as(std::string_view type, std::string_view wanted) {
  return type == wanted || (type == "int" && wanted == "float") || (type == "file" && wanted == "string");
}

}  // namespace

void refuse(const std::string& feature) { throw Fault(feature + " is not supported"); }

void allow_only(const Fields& element, std::string_view key, double usual) {
  // A missing key yields the usual value and passes, so at(key) is reached only for a key that is
  // there.
  if (element.number(key, usual) != usual) refuse(std::string(key) + ' ' + element.at(key).tree().dump());
}

void allow_only(const Fields& element, std::string_view key, std::initializer_list<std::string_view> usual) {
  if (!element.has(key)) return;
  const std::string value = element.text(key);
  if (std::ranges::find(usual, value) == usual.end()) refuse(std::string(key) + ' ' + quote(value));
}

void forbid(const Fields& element, std::initializer_list<std::string_view> keys) {
  for (const std::string_view key : keys) {
    if (element.has(key) && element.at(key).text() != "false") refuse(quote(key));
  }
}

std::string type_of(const Fields& element) {
  std::string type = element.text("type", "");
  return type.empty() ? element.text("class", "") : type;
}

Kind kind_called(std::string_view name) {
  const std::optional<Kind> kind = kind_named(name);
  if (!kind) throw Fault("unknown kind " + quote(name));
  return *kind;
}

Properties::Properties(const Fields& element, std::initializer_list<Known> known) {
  for (const JsonValue& each : element.list_or_none("properties")) {
    const Fields property(each);
    std::string name = property.text("name");
    const Known* wanted = std::ranges::find(known, name, &Known::name);
    if (wanted == known.end()) refuse("property " + quote(name));
    // values_ holds the properties accepted so far, so a hit means a repeated name.
    if (find(name)) throw Fault("property " + quote(name) + " is given twice");
    // A property without a type is taken to have the wanted one.
    const std::string type = property.text("type", wanted->type);
    if (!serves_as(type, wanted->type)) {
      throw Fault("property " + quote(name) + " must have type " + quote(wanted->type) + ", not " +
                  quote(type));
    }
    if (!property.has("value")) throw Fault("property " + quote(name) + " has no value");
    values_.emplace_back(std::move(name), property.at("value"));
  }
}

// The pointer leads into values_, so it must not outlive this object.
const JsonValue* Properties::find(std::string_view name) const {
  for (const auto& [each, value] : values_) {
    if (each == name) return &value;
  }
  return nullptr;
}

}  // namespace zorvel::tiled
