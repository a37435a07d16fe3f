#pragma once

#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string_view>

#include "files/bounds.hpp"

/// Reading JSON that anyone may have written. All of it throws Fault.
namespace zorvel {

using Json = nlohmann::json;

Json parse_json(std::string_view text);

// `name` is what a Fault calls the value.
double as_number(const Json& value, std::string_view name);
std::int64_t as_integer(const Json& value, std::string_view name, std::int64_t least, std::int64_t most);
std::string_view as_text(const Json& value, std::string_view name);

/// The fields of a JSON object, which must outlive it. A field without a fallback is required.
class Fields {
 public:
  explicit Fields(const Json& object);

  bool has(std::string_view key) const { return find(key) != nullptr; }
  const Json& at(std::string_view key) const;

  double number(std::string_view key) const { return as_number(at(key), key); }
  double number(std::string_view key, double fallback) const { return has(key) ? number(key) : fallback; }
  std::int64_t integer(std::string_view key, std::int64_t least, std::int64_t most = largest_number) const {
    return as_integer(at(key), key, least, most);
  }
  std::string_view text(std::string_view key) const { return as_text(at(key), key); }
  std::string_view text(std::string_view key, std::string_view fallback) const {
    return has(key) ? text(key) : fallback;
  }
  /// False if it is missing.
  bool flag(std::string_view key) const;
  std::span<const Json> list(std::string_view key) const;
  std::span<const Json> list_or_none(std::string_view key) const {
    return has(key) ? list(key) : std::span<const Json>();
  }

  const Json::object_t& all() const { return object_; }

 private:
  const Json* find(std::string_view key) const;

  const Json::object_t& object_;
};

}  // namespace zorvel
