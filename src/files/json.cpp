#include "files/json.hpp"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include "files/error.hpp"
#include "files/text.hpp"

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

/// Keeps nothing of what the parser finds, and refuses the text with the parser's own message.
struct Checker {
  bool null() { return true; }
  bool boolean(bool /*value*/) { return true; }
  bool number_integer(Json::number_integer_t /*value*/) { return true; }
  bool number_unsigned(Json::number_unsigned_t /*value*/) { return true; }
  bool number_float(Json::number_float_t /*value*/, const Json::string_t& /*text*/) { return true; }
  bool string(Json::string_t& /*value*/) { return true; }
  bool binary(Json::binary_t& /*value*/) { return true; }
  bool start_object(std::size_t /*size*/) { return true; }
  bool key(Json::string_t& /*value*/) { return true; }
  bool end_object() { return true; }
  bool start_array(std::size_t /*size*/) { return true; }
  bool end_array() { return true; }
  bool parse_error(std::size_t /*position*/, const std::string& /*token*/, const Json::exception& error) {
    throw Fault("is not valid JSON: " + explain(error));
  }
};

/// Which the parser passes over at the start of a text.
constexpr std::string_view order_mark = "\xEF\xBB\xBF";

bool is_blank(char each) { return each == ' ' || each == '\t' || each == '\n' || each == '\r'; }

/// Whether the parser would take the text, seen without its cost: its lexer keeps every bracket between two
/// strings or numbers, which for a file of empty objects is the whole file again. It says no to some that
/// the parser takes, such as numbers too near 0 for a double, and the parser then has the last word.
class QuickCheck {
 public:
  explicit QuickCheck(std::string_view text) : at_(text.data()), end_(text.data() + text.size()) {}

  bool passes() {
    if (std::string_view(at_, end_).starts_with(order_mark)) at_ += order_mark.size();
    if (!value(0)) return false;
    skip_blanks();
    return at_ == end_;
  }

 private:
  /// A zero byte stands for the end, and one in the text fails the check as the end would there.
  char next() const { return at_ == end_ ? '\0' : *at_; }
  bool take(char wanted) {
    if (next() != wanted) return false;
    ++at_;
    return true;
  }
  void skip_blanks() {
    while (is_blank(next())) ++at_;
  }
  bool take_digits() {
    if (next() < '0' || next() > '9') return false;
    while (next() >= '0' && next() <= '9') ++at_;
    return true;
  }

  bool value(int depth) {
    skip_blanks();
    switch (next()) {
      case '{':
        return depth < deepest_nesting && object(depth + 1);
      case '[':
        return depth < deepest_nesting && array(depth + 1);
      case '"':
        return string();
      case 't':
        return word("true");
      case 'f':
        return word("false");
      case 'n':
        return word("null");
      default:
        return number();
    }
  }

  bool object(int depth) {
    ++at_;
    skip_blanks();
    if (take('}')) return true;
    do {
      skip_blanks();
      if (next() != '"' || !string()) return false;
      skip_blanks();
      if (!take(':') || !value(depth)) return false;
      skip_blanks();
    } while (take(','));
    return take('}');
  }

  bool array(int depth) {
    ++at_;
    skip_blanks();
    if (take(']')) return true;
    do {
      if (!value(depth)) return false;
      skip_blanks();
    } while (take(','));
    return take(']');
  }

  bool word(std::string_view wanted) {
    if (!std::string_view(at_, end_).starts_with(wanted)) return false;
    at_ += wanted.size();
    return true;
  }

  bool number() {
    const char* start = at_;
    take('-');
    if (!take('0') && !take_digits()) return false;
    if (take('.') && !take_digits()) return false;
    bool has_exponent = false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!take_digits()) return false;
      has_exponent = true;
    }
    // Only these may be too large for a double, which the parser refuses.
    constexpr std::ptrdiff_t longest_plain = 300;
    if (!has_exponent && at_ - start < longest_plain) return true;
    double number = 0;
    return std::from_chars(start, at_, number).ec == std::errc();
  }

  bool string() {
    ++at_;
    while (at_ != end_) {
      const auto byte = static_cast<unsigned char>(*at_++);
      if (byte == '"') return true;
      if (byte < ' ' || (byte == '\\' && !escape()) || (byte >= 0x80 && !rest_of_character())) return false;
    }
    return false;
  }

  /// Of a character of UTF-8 whose first byte was just taken.
  bool rest_of_character() {
    const std::size_t length = first_character({at_ - 1, end_}).length;
    if (length == 0) return false;
    at_ += length - 1;
    return true;
  }

  bool escape() {
    const char kind = next();
    if (kind == '\0') return false;
    ++at_;
    if (std::string_view("\"\\/bfnrt").find(kind) != std::string_view::npos) return true;
    if (kind != 'u') return false;
    const int code = hex_code();
    if (code >= 0xDC00 && code <= 0xDFFF) return false;
    if (code < 0xD800 || code > 0xDBFF) return code >= 0;
    // Half of a pair, whose other half must follow.
    if (!take('\\') || !take('u')) return false;
    const int low = hex_code();
    return low >= 0xDC00 && low <= 0xDFFF;
  }

  int hex_code() {
    int code = 0;
    for (int i = 0; i < 4; ++i) {
      const char digit = next();
      const int value = digit >= '0' && digit <= '9'   ? digit - '0'
                        : digit >= 'a' && digit <= 'f' ? digit - 'a' + 10
                        : digit >= 'A' && digit <= 'F' ? digit - 'A' + 10
                                                       : -1;
      if (value < 0) return -1;
      code = code * 16 + value;
      ++at_;
    }
    return code;
  }

  const char* at_;
  const char* end_;
};

// What follows reads text that the parser takes, in which every value inside an array or an object is
// followed by more: so they look for no end of the text.

const char* skip_blanks(const char* at) {
  while (is_blank(*at)) ++at;
  return at;
}

/// Past the closing quote of the string that opens at `at`.
const char* end_of_string(const char* at) {
  for (++at; *at != '"'; ++at) {
    if (*at == '\\') ++at;
  }
  return at + 1;
}

enum class Mark : std::uint8_t { other, quote, open, close };

/// What each byte is to the brackets.
constexpr auto marks = [] {
  std::array<Mark, 256> table{};
  table['"'] = Mark::quote;
  table['['] = table['{'] = Mark::open;
  table[']'] = table['}'] = Mark::close;
  return table;
}();

Mark mark_of(char each) { return marks[static_cast<unsigned char>(each)]; }

/// Past the value that starts at `at`.
const char* end_of_value(const char* at) {
  if (*at == '"') return end_of_string(at);
  if (*at != '[' && *at != '{') {
    while (!is_blank(*at) && *at != ',' && *at != ']' && *at != '}') ++at;
    return at;
  }
  int depth = 0;
  for (;;) {
    while (mark_of(*at) == Mark::other) ++at;
    if (mark_of(*at) == Mark::quote) {
      at = end_of_string(at);
    } else if (mark_of(*at++) == Mark::open) {
      ++depth;
    } else if (--depth == 0) {
      return at;
    }
  }
}

std::string_view value_at(const char* at) { return {at, static_cast<std::size_t>(end_of_value(at) - at)}; }

/// A string with its quotes, unescaped. Most have nothing to unescape.
std::string string_of(std::string_view quoted) {
  const std::string_view inside = quoted.substr(1, quoted.size() - 2);
  if (inside.find('\\') == std::string_view::npos) return std::string(inside);
  return Json::parse(quoted).get<std::string>();
}

/// As the parser reads it, which takes a whole number as one: -0 is 0.
double number_of(std::string_view token) {
  const char* end = token.data() + token.size();
  if (token.find_first_of(".eE") == std::string_view::npos) {
    if (token.front() == '-') {
      std::int64_t whole = 0;
      if (std::from_chars(token.data(), end, whole).ptr == end) return static_cast<double>(whole);
    } else {
      std::uint64_t whole = 0;
      if (std::from_chars(token.data(), end, whole).ptr == end) return static_cast<double>(whole);
    }
  }
  double number = 0;
  if (const auto [stop, error] = std::from_chars(token.data(), end, number);
      error == std::errc() && stop == end)
    return number;
  // Such as a number too near 0 for a double.
  return Json::parse(token).get<double>();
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

const char* JsonValue::type_name() const {
  switch (text_.front()) {
    case '{':
      return "object";
    case '[':
      return "array";
    case '"':
      return "string";
    case 't':
    case 'f':
      return "boolean";
    case 'n':
      return "null";
    default:
      return "number";
  }
}

JsonValue read_json(std::string_view text) {
  // The places of keys are kept in 32 bits.
  if (text.size() > std::numeric_limits<std::uint32_t>::max()) throw Fault("is too large");
  // What passes has no zero byte, nor brackets too deep.
  if (!QuickCheck(text).passes()) {
    check_outline(text);
    Checker checker;
    Json::sax_parse(text, &checker);
  }
  // The parser passes over a byte order mark, and blanks about the value.
  if (text.starts_with(order_mark)) text.remove_prefix(order_mark.size());
  constexpr std::string_view blanks = " \t\n\r";
  const std::size_t first = text.find_first_not_of(blanks);
  return JsonValue(text.substr(first, text.find_last_not_of(blanks) + 1 - first));
}

double as_number(const JsonValue& value, std::string_view name) {
  if (!value.is_number()) throw Fault(quote(name) + " must be a number");
  const double number = number_of(value.text());
  if (std::abs(number) > largest_number) throw Fault(quote(name) + " is too large: " + value.tree().dump());
  return number;
}

std::int64_t as_integer(const JsonValue& value, std::string_view name, std::int64_t least,
                        std::int64_t most) {
  if (value.is_number()) {
    const double number = number_of(value.text());
    const bool in_range = number >= static_cast<double>(least) && number <= static_cast<double>(most);
    if (in_range && number == std::floor(number)) return static_cast<std::int64_t>(number);
  }
  throw Fault(quote(name) + " must be a whole number from " + std::to_string(least) + " to " +
              std::to_string(most) + ", not " +
              (value.is_number() ? value.tree().dump() : value.type_name()));
}

std::string as_text(const JsonValue& value, std::string_view name) {
  if (!value.is_string()) throw Fault(quote(name) + " must be a string");
  std::string text = string_of(value.text());
  if (text.find('\0') != std::string::npos) throw Fault(quote(name) + " holds a zero character");
  return text;
}

Elements::Iterator& Elements::Iterator::operator++() {
  const char* next = skip_blanks(element_.data() + element_.size());
  element_ = *next == ',' ? value_at(skip_blanks(next + 1)) : std::string_view();
  return *this;
}

Elements::Elements(const JsonValue& array) {
  if (!array.is_array()) return;
  const char* first = skip_blanks(array.text_.data() + 1);
  if (*first != ']') first_ = first;
}

Elements::Iterator Elements::begin() const {
  return Iterator(first_ ? value_at(first_) : std::string_view());
}

std::size_t Elements::size() const {
  std::size_t count = 0;
  for (auto each = begin(); each != end(); ++each) ++count;
  return count;
}

Fields::Fields(const JsonValue& object) : start_(object.text_.data()) {
  if (!object.is_object()) throw Fault(std::string("expected a JSON object, found ") + object.type_name());
  const char* at = skip_blanks(start_ + 1);
  const auto offset = [this](const char* place) { return static_cast<std::uint32_t>(place - start_); };
  while (*at == '"') {
    const char* key_end = end_of_string(at);
    const char* value = skip_blanks(skip_blanks(key_end) + 1);
    const char* value_end = end_of_value(value);
    members_.push_back(
        {offset(at + 1), offset(key_end - 1) - offset(at + 1), offset(value_end) - offset(value)});
    at = skip_blanks(value_end);
    if (*at == ',') at = skip_blanks(at + 1);
  }
}

JsonValue Fields::value_of(const Member& member) const {
  // Past the key's closing quote, and the colon.
  const char* value = skip_blanks(skip_blanks(start_ + member.key + member.key_size + 1) + 1);
  return JsonValue({value, member.value_size});
}

std::optional<JsonValue> Fields::find(std::string_view key) const {
  for (auto member = members_.rbegin(); member != members_.rend(); ++member) {
    const std::string_view raw = key_text(*member);
    // An escape is longer than what it stands for, and the readers' keys have none.
    const bool matches = raw.size() == key.size()
                             ? raw == key
                             : raw.size() > key.size() && raw.find('\\') != std::string_view::npos &&
                                   string_of({raw.data() - 1, raw.size() + 2}) == key;
    if (matches) return value_of(*member);
  }
  return std::nullopt;
}

JsonValue Fields::at(std::string_view key) const {
  const std::optional<JsonValue> value = find(key);
  if (!value) throw Fault(quote(key) + " is missing");
  return *value;
}

bool Fields::flag(std::string_view key) const {
  const std::optional<JsonValue> value = find(key);
  if (value && !value->is_boolean()) throw Fault(quote(key) + " must be true or false");
  return value && value->text() == "true";
}

Elements Fields::list(std::string_view key) const {
  const JsonValue value = at(key);
  if (!value.is_array()) throw Fault(quote(key) + " must be an array");
  return Elements(value);
}

void Fields::for_each(const std::function<void(std::string_view key, const JsonValue& value)>& visit) const {
  for (const Member& member : members_) {
    const std::string_view raw = key_text(member);
    visit(string_of({raw.data() - 1, raw.size() + 2}), value_of(member));
  }
}

}  // namespace zorvel
