#pragma once

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "files/json.hpp"
#include "world/kinds.hpp"

/// What the elements of Tiled's maps and tilesets have in common. All of it throws Fault.
namespace zorvel::tiled {

/// Throws the Fault that `feature` is not supported.
[[noreturn]] void refuse(const std::string& feature);

// Refuses an element whose field is there and has any value but the usual one.
void allow_only(const Fields& element, std::string_view key, double usual);
void allow_only(const Fields& element, std::string_view key, std::initializer_list<std::string_view> usual);
/// Refuses an element in which one of these fields is there, and is not false.
void forbid(const Fields& element, std::initializer_list<std::string_view> keys);

/// Tiled 1.9 calls an element's type its class. Empty if it has neither.
std::string type_of(const Fields& element);
Kind kind_called(std::string_view name);

/// An element's custom properties.
class Properties {
 public:
  struct Known {
    std::string_view name;
    std::string_view type;  ///< As Tiled spells it.
  };

  /// Refuses any other than the known ones: it may be one of them, misspelt.
  Properties(const Fields& element, std::initializer_list<Known> known);

  /// Null if the element has no such property.
  const JsonValue* find(std::string_view name) const;

 private:
  std::vector<std::pair<std::string, JsonValue>> values_;
};

inline void forbid_properties(const Fields& element) { const Properties none(element, {}); }

}  // namespace zorvel::tiled
