#pragma once

#include <algorithm>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>

/// Numbers as text and back, exactly and whatever the locale; and the characters of UTF-8 text.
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

/// A character of UTF-8 text.
struct Character {
  char32_t code = 0;
  std::size_t length = 0;  ///< 0 where the text starts with no valid UTF-8.
};

/// The character at the start of `text`. An overlong form, a surrogate or a code past U+10FFFF is no
/// valid UTF-8: a reader that decodes it anyway would see a character that no check here saw.
inline Character first_character(std::string_view text) {
  const auto byte = [text](std::size_t i) { return static_cast<unsigned char>(text[i]); };
  if (text.empty()) return {};
  if (byte(0) < 0x80U) return {byte(0), 1};
  // The lead byte's ones count the bytes; one alone starts no character.
  const auto length = static_cast<std::size_t>(std::countl_one(byte(0)));
  if (length < 2 || length > 4 || text.size() < length) return {};
  char32_t code = byte(0) & (0x7FU >> length);
  for (std::size_t i = 1; i < length; ++i) {
    if ((byte(i) & 0xC0U) != 0x80U) return {};
    code = code << 6U | (byte(i) & 0x3FU);
  }
  constexpr char32_t least[] = {0, 0, 0x80, 0x800, 0x10000};
  if (code < least[length] || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return {};
  return {code, length};
}

struct CodeRange {
  char32_t first, last;
};

/// The space, line and paragraph separators of Unicode (categories Zs, Zl and Zp).
inline constexpr CodeRange spaces[] = {
    {0x0020, 0x0020}, {0x00A0, 0x00A0}, {0x1680, 0x1680}, {0x2000, 0x200A},
    {0x2028, 0x2029}, {0x202F, 0x202F}, {0x205F, 0x205F}, {0x3000, 0x3000},
};

/// The format characters of Unicode (category Cf): unseen, they hide, join or turn round the text
/// about them.
inline constexpr CodeRange formats[] = {
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},   {0x070F, 0x070F},
    {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},   {0x200B, 0x200F},   {0x202A, 0x202E},
    {0x2060, 0x2064},   {0x2066, 0x206F},   {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD},
    {0x110CD, 0x110CD}, {0x13430, 0x1343F}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
};

/// The blocks of combining marks, which are set on the character before them rather than beside it.
inline constexpr CodeRange combining_marks[] = {
    {0x0300, 0x036F}, {0x1AB0, 0x1AFF}, {0x1DC0, 0x1DFF}, {0x20D0, 0x20FF}, {0xFE20, 0xFE2F},
};

/// What Unicode lets a font show as nothing (its default ignorables): the soft hyphen, joiners, marks of
/// direction, variation selectors, fillers and tags.
inline constexpr CodeRange default_ignorables[] = {
    {0x00AD, 0x00AD},   {0x034F, 0x034F},   {0x061C, 0x061C}, {0x115F, 0x1160}, {0x17B4, 0x17B5},
    {0x180B, 0x180F},   {0x200B, 0x200F},   {0x202A, 0x202E}, {0x2060, 0x206F}, {0x3164, 0x3164},
    {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},   {0xFFA0, 0xFFA0}, {0xFFF0, 0xFFF8}, {0x1BCA0, 0x1BCA3},
    {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF},
};

inline bool is_among(std::span<const CodeRange> ranges, char32_t code) {
  return std::ranges::any_of(ranges,
                             [code](CodeRange range) { return range.first <= code && code <= range.last; });
}

/// The C0 controls, DEL and the C1 controls.
inline bool is_control(char32_t code) { return code < 0x20 || (code >= 0x7F && code <= 0x9F); }

/// The length of the character at the start of `text` if a terminal, a log or a program may obey it or
/// take it for the end of a line, else 0. Such are the controls, and the line and paragraph separators.
inline std::size_t control_length(std::string_view text) {
  const auto [code, length] = first_character(text);
  return is_control(code) || code == 0x2028 || code == 0x2029 ? length : 0;
}

/// Whether any character of `text` is one that control_length finds.
inline bool holds_control(std::string_view text) {
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (control_length(text.substr(i)) > 0) return true;
  }
  return false;
}

}  // namespace zorvel
