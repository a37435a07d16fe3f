#include <bit>
#include <cmath>

#include "files/json.hpp"
#include "fuzzer.hpp"

namespace zorvel {
namespace {

/// The fuzzer's texts are short, and only tokens longer than a message shows are abridged: a byte 0xFF and
/// the next, n, stand for the byte before them, 1,024 + 8n times over.
std::string lengthened(std::string_view text) {
  std::string long_text;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if (text[i] != '\xFF' || long_text.empty() || i + 1 == text.size()) {
      long_text += text[i];
    } else {
      long_text.append(1024 + 8 * std::size_t{static_cast<unsigned char>(text[++i])}, long_text.back());
    }
  }
  return long_text;
}

/// The tree of the pieces that the readers ask for, each of them as the parser reads it.
Json rebuilt(const JsonValue& value) {
  Json tree = value.is_array() ? Json::array() : value.is_object() ? Json::object() : value.tree();
  if (value.is_array()) {
    for (const JsonValue& each : Elements(value)) tree.push_back(rebuilt(each));
  } else if (value.is_object()) {
    Fields(value).for_each(
        [&tree](std::string_view key, const JsonValue& field) { tree[key] = rebuilt(field); });
  } else if (value.is_number()) {
    try {
      require(std::bit_cast<std::uint64_t>(as_number(value, "n")) ==
              std::bit_cast<std::uint64_t>(tree.get<double>()));
    } catch (const Fault&) {
      require(std::abs(tree.get<double>()) > largest_number);
    }
  } else if (value.is_string()) {
    try {
      require(as_text(value, "s") == tree.get<std::string>());
    } catch (const Fault&) {
      require(tree.get<std::string>().find('\0') != std::string::npos);
    }
  }
  return tree;
}

}  // namespace
}  // namespace zorvel

/// The reader's check takes exactly what the parser takes, and refuses the rest for the parser's reason, at
/// the same place; and what it takes reads as the parser reads it.
void zorvel::read_fuzzed(std::string_view fuzzed) {
  const std::string text = lengthened(fuzzed);
  std::string ours;
  std::string theirs;
  Json tree;
  try {
    tree = rebuilt(read_json(text));
  } catch (const Fault& fault) {
    ours = fault.what();
  }
  try {
    require(parse_json(text) == tree);
  } catch (const Fault& fault) {
    theirs = fault.what();
  }
  require(ours == theirs);
}
