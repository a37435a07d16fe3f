#pragma once

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>

/// Numbers as text and back, exactly and whatever the locale.
namespace zorvel {

/// Nothing unless the whole of `text` is a finite decimal number that fits the type.
template <typename Number>
std::optional<Number> parse_number(std::string_view text) {
  Number number{};
  const char* end = text.data() + text.size();
  const auto [stop, error] = std::from_chars(text.data(), end, number);
  if (error != std::errc() || stop != end) return std::nullopt;
  if constexpr (std::is_floating_point_v<Number>) {
    if (!std::isfinite(number)) return std::nullopt;
  }
  return number;
}

/// Appends texts as they are, and numbers with the fewest digits that read back the same.
template <typename... Parts>
void append(std::string& text, const Parts&... parts) {
  const auto append_one = [&text]<typename Part>(const Part& part) {
    if constexpr (std::is_arithmetic_v<Part>) {
      char digits[32];
      text.append(digits, std::to_chars(std::begin(digits), std::end(digits), part).ptr);
    } else {
      text += part;
    }
  };
  (append_one(parts), ...);
}

/// Takes from `rest` all up to the first of `separators`, and that separator.
inline std::string_view take_until(std::string_view& rest, std::string_view separators) {
  const std::string_view taken = rest.substr(0, rest.find_first_of(separators));
  rest.remove_prefix(std::min(rest.size(), taken.size() + 1));
  return taken;
}

/// The length of the character at the start of `text` if a terminal, a log or a program may obey it or
/// take it for the end of a line, else 0. Such are the C0 controls and DEL; the C1 controls, which UTF-8
/// writes as 0xC2 and a byte from 0x80 to 0x9F; and the line and paragraph separators U+2028 and U+2029.
inline std::size_t control_length(std::string_view text) {
  const auto byte = [text](std::size_t i) {
    return i < text.size() ? static_cast<unsigned char>(text[i]) : 0U;
  };
  if (text.empty()) return 0;
  if (byte(0) < ' ' || byte(0) == 0x7FU) return 1;
  if (byte(0) == 0xC2U && (byte(1) & 0xE0U) == 0x80U) return 2;
  if (byte(0) == 0xE2U && byte(1) == 0x80U && (byte(2) == 0xA8U || byte(2) == 0xA9U)) return 3;
  return 0;
}

}  // namespace zorvel
