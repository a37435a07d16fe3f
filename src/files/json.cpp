#include "files/json.hpp"

#include <algorithm>
#include <cmath>

#include "files/error.hpp"

namespace zorvel {
namespace {

constexpr int deepest_nesting = 64;

/// The parser would spend a hundred bytes on each open bracket, and takes a zero byte for the end.
void check_outline(std::string_view text) {
  if (text.find('\0') != std::string_view::npos) throw Fault("is not JSON: it holds a zero byte");
  int depth = 0;
  bool in_string = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char each = text[i];
    if (each == '"') {
      in_string = !in_string;
    } else if (in_string) {
      if (each == '\\') ++i;
    } else if (each == '[' || each == '{') {
      if (++depth > deepest_nesting) throw Fault("is nested too deeply");
    } else if (each == ']' || each == '}') {
      --depth;
    }
  }
}

/// The parser's message, without its error number and its echo of the file.
std::string explain(const Json::exception& error) {
  constexpr std::size_t longest = 160;
  std::string_view message = error.what();
  message.remove_prefix(message.find("] ") + 2);
  return std::string(message.substr(0, std::min(message.find("; last read"), longest)));
}

const Json::object_t& as_object(const Json& value) {
  if (!value.is_object()) throw Fault(std::string("expected a JSON object, found ") + value.type_name());
  return value.get_ref<const Json::object_t&>();
}

}  // namespace

Json parse_json(std::string_view text) {
  check_outline(text);
  try {
    return Json::parse(text);
  } catch (const Json::exception& error) {
    throw Fault("is not valid JSON: " + explain(error));
  }
}

double as_number(const Json& value, std::string_view name) {
  if (!value.is_number()) throw Fault(quote(name) + " must be a number");
  const auto number = value.get<double>();
  if (std::abs(number) > largest_number) throw Fault(quote(name) + " is too large: " + value.dump());
  return number;
}

std::int64_t as_integer(const Json& value, std::string_view name, std::int64_t least, std::int64_t most) {
  if (value.is_number()) {
    const auto number = value.get<double>();
    const bool in_range = number >= static_cast<double>(least) && number <= static_cast<double>(most);
    if (in_range && number == std::floor(number)) return static_cast<std::int64_t>(number);
  }
  throw Fault(quote(name) + " must be a whole number from " + std::to_string(least) + " to " +
              std::to_string(most) + ", not " + (value.is_number() ? value.dump() : value.type_name()));
}

std::string_view as_text(const Json& value, std::string_view name) {
  if (!value.is_string()) throw Fault(quote(name) + " must be a string");
  const auto& text = value.get_ref<const std::string&>();
  if (text.find('\0') != std::string::npos) throw Fault(quote(name) + " holds a zero character");
  return text;
}

Fields::Fields(const Json& object) : object_(as_object(object)) {}

const Json* Fields::find(std::string_view key) const {
  const auto found = object_.find(key);
  return found == object_.end() ? nullptr : &found->second;
}

const Json& Fields::at(std::string_view key) const {
  const Json* value = find(key);
  if (!value) throw Fault(quote(key) + " is missing");
  return *value;
}

bool Fields::flag(std::string_view key) const {
  const Json* value = find(key);
  if (value && !value->is_boolean()) throw Fault(quote(key) + " must be true or false");
  return value && value->get<bool>();
}

std::span<const Json> Fields::list(std::string_view key) const {
  const Json& value = at(key);
  if (!value.is_array()) throw Fault(quote(key) + " must be an array");
  return value.get_ref<const Json::array_t&>();
}

}  // namespace zorvel
