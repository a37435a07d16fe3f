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
std::string_view reason_of(const Json::exception& error) {
  std::string_view message = error.what();
  message.remove_prefix(message.find("] ") + 2);
  return message.substr(0, message.find("; last read"));
}

constexpr std::size_t longest_message = 160;

std::string shortened(std::string_view message) { return std::string(message.substr(0, longest_message)); }

std::string explain(const Json::exception& error) { return shortened(reason_of(error)); }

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

/// Keeps where the parser refused a text, and why, instead of throwing.
struct Refusal : Checker {
  std::size_t read = 0;  ///< Bytes of the text, as the parser counts them.
  std::string reason;

  bool parse_error(std::size_t position, const std::string& /*token*/, const Json::exception& error) {
    read = position;
    // Enough for any place that the message may be given instead of its own; the rest would be cut.
    reason = reason_of(error).substr(0, 2 * longest_message);
    return false;
  }
};

/// Which the parser passes over at the start of a text.
constexpr std::string_view order_mark = "\xEF\xBB\xBF";

/// The value of each byte as a hexadecimal digit, -1 for none.
constexpr auto hex_digits = [] {
  std::array<std::int8_t, 256> table{};
  table.fill(-1);
  for (std::int8_t i = 0; i < 10; ++i) table[static_cast<std::size_t>('0' + i)] = i;
  for (std::int8_t i = 0; i < 6; ++i) {
    table[static_cast<std::size_t>('a' + i)] = table[static_cast<std::size_t>('A' + i)] =
        static_cast<std::int8_t>(10 + i);
  }
  return table;
}();

int hex_digit(char digit) { return hex_digits[static_cast<unsigned char>(digit)]; }

bool is_digit(char each) { return each >= '0' && each <= '9'; }

bool is_blank(char each) { return each == ' ' || each == '\t' || each == '\n' || each == '\r'; }

/// Of a number that is too large or too near 0 for a double, whether it is too large, as the parser finds
/// it: it is far from 1 either way, so the place of its first digit that is not 0 tells.
bool is_too_large(std::string_view number) {
  if (number.starts_with('-')) number.remove_prefix(1);
  const std::size_t exponent_start = std::min(number.find_first_of("eE"), number.size());
  std::int64_t exponent = 0;
  if (exponent_start < number.size()) {
    std::string_view digits = number.substr(exponent_start + 1);
    const bool negative = digits.starts_with('-');
    if (negative || digits.starts_with('+')) digits.remove_prefix(1);
    // Far past any double, and far from overflowing.
    constexpr std::int64_t farthest = std::int64_t{1} << 40U;
    for (const char digit : digits) exponent = std::min(exponent * 10 + (digit - '0'), farthest);
    if (negative) exponent = -exponent;
  }
  const std::string_view mantissa = number.substr(0, exponent_start);
  const std::size_t point = std::min(mantissa.find('.'), mantissa.size());
  const std::size_t first = mantissa.find_first_not_of("0.");
  if (first == std::string_view::npos) return false;
  // The power of ten of that digit, which is far from 0 either way.
  const std::int64_t place = static_cast<std::int64_t>(point) - static_cast<std::int64_t>(first) -
                             (first < point ? 1 : 0) + exponent;
  return place > 0;
}

/// Whether the parser would take the text, seen without its cost: its lexer keeps every bracket between two
/// strings or numbers, which for a file of empty objects is the whole file again. Its verdict is final. The
/// parser is asked only why a text is refused, and whatever it says of a text, what the check refuses stays
/// refused.
class QuickCheck {
 public:
  explicit QuickCheck(std::string_view text)
      : start_(text.data()), at_(text.data()), end_(text.data() + text.size()) {}

  bool passes() {
    if (std::string_view(at_, end_).starts_with(order_mark)) at_ += order_mark.size();
    if (value(0)) {
      skip_blanks();
      if (at_ == end_) return true;
    }
    failed_at_ = offset(at_);
    // The parser reads whole the token that it refuses there, which may be long.
    if (!refused_token_) {
      if (next() == '"') {
        string();
      } else if (next() == '-' || is_digit(next())) {
        number();
        // Too large for a double or not, unless cut short, the parser reads it to its end.
        after_number_ = !cut_number_;
      }
    }
    return false;
  }

  /// A long token, or the long start of one that is refused, up to where the check failed: the part
  /// [start, end) of the text, and a short token of the same shape, which the parser reads as it would read
  /// that part whatever stands next to it. What the parser says of a token that it refuses leaves out what
  /// could tell the two apart.
  struct Abridged {
    std::size_t start, end;
    std::string stand_in;
    bool quoted = false;  ///< Whether the parser's message quotes it, where the token goes instead.
  };
  const std::vector<Abridged>& abridged() const { return abridged_; }
  /// Where the text stopped being JSON, once it failed.
  std::size_t failed_at() const { return failed_at_; }
  /// Whether the parser, once the check failed, stops right after a number that it read whole.
  bool failed_after_number() const { return after_number_; }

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
    if (!is_digit(next())) return false;
    while (is_digit(next())) ++at_;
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
    if (!take('0') && !take_digits()) return refuse_number(start);
    if (take('.') && !take_digits()) return refuse_number(start);
    bool has_exponent = false;
    if (take('e') || take('E')) {
      if (!take('+')) take('-');
      if (!take_digits()) return refuse_number(start);
      has_exponent = true;
    }
    // Only these may be too large or too near 0 for a double. The parser refuses the first, and takes the
    // second as 0.
    constexpr std::ptrdiff_t longest_plain = 300;
    double number = 0;
    const bool too_large = (has_exponent || at_ - start >= longest_plain) &&
                           std::from_chars(start, at_, number).ec != std::errc() &&
                           is_too_large({start, at_});
    abridge_number(start, too_large);
    if (too_large) refused_token_ = true;
    return !too_large;
  }

  /// Where a digit must follow what came last.
  bool refuse_number(const char* start) {
    abridge_number(start, false);
    refused_token_ = cut_number_ = true;
    return false;
  }

  /// The number from `start` to here, if long, as each run of its digits one digit: the same sign, point
  /// and exponent in the same order, so that it ends where the number ends, whatever follows, and the parser
  /// takes it, or refuses it, as it does the number. One too large for a double stays so: after its
  /// exponent's digits, as after the number's, nothing could go on.
  void abridge_number(const char* start, bool too_large) {
    if (at_ - start <= longest_shown) return;
    if (too_large) return abridge(start, at_, *start == '-' ? "-1e999" : "1e999", true);
    std::string shape;
    for (const char* each = start; each != at_; ++each) {
      if (!is_digit(*each)) {
        shape += *each;
      } else if (each == start || !is_digit(each[-1])) {
        shape += '0';
      }
    }
    abridge(start, at_, shape);
  }

  bool string() {
    const char* start = at_++;
    while (at_ != end_) {
      const char* each = at_;
      const auto byte = static_cast<unsigned char>(*at_++);
      if (byte == '"') {
        abridge(start, at_, R"("")");
        return true;
      }
      if (byte < ' ' || (byte == '\\' && !escape()) || (byte >= 0x80 && !rest_of_character())) {
        return refuse_string(start, each);
      }
    }
    return refuse_string(start, end_);
  }

  /// The parser refuses the character or escape at `at` whatever came before it in the string.
  bool refuse_string(const char* start, const char* at) {
    abridge(start + 1, at, "");
    refused_token_ = true;
    return false;
  }

  static constexpr std::ptrdiff_t longest_shown = 1024;

  void abridge(const char* start, const char* end, std::string_view stand_in, bool quoted = false) {
    if (end - start > longest_shown) {
      abridged_.push_back({offset(start), offset(end), std::string(stand_in), quoted});
    }
  }

  std::size_t offset(const char* at) const { return static_cast<std::size_t>(at - start_); }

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
      const int value = hex_digit(next());
      if (value < 0) return -1;
      code = code * 16 + value;
      ++at_;
    }
    return code;
  }

  const char* start_;
  const char* at_;
  const char* end_;
  bool refused_token_ = false;  ///< Whether the check failed inside a token.
  std::size_t failed_at_ = 0;
  bool cut_number_ = false;  ///< Whether the check failed inside a number, where the parser stops too.
  bool after_number_ = false;
  std::vector<Abridged> abridged_;
};

constexpr std::string_view place_words = "parse error at line ";

/// Where `read` bytes into `text` are, as the parser counts them, having stopped there right after a
/// number or not.
std::string place_of(std::string_view text, std::size_t read, bool after_number) {
  const std::string_view before = text.substr(0, read);
  const std::size_t line_end = before.rfind('\n');
  const auto line = std::ranges::count(before, '\n') + 1;
  std::size_t column = line_end == std::string_view::npos ? read : read - line_end - 1;
  // It reads one byte past a number, and where that is a line break, which it takes back, it has begun the
  // next line's count of columns. Inside any other token it stops on the byte that it refuses, which may be
  // a digit before a line break too.
  if (after_number && read < text.size() && text[read] == '\n') column = 0;
  std::string place;
  append(place, place_words, line, ", column ", column);
  return place;
}

/// The parser's message, with the place in it of `read` bytes into `text` as the parser counts them.
std::string placed(std::string_view text, std::size_t read, bool after_number, std::string_view reason) {
  const std::size_t place_end = reason.find(": ");
  if (!reason.starts_with(place_words) || place_end == std::string_view::npos) return shortened(reason);
  return shortened(place_of(text, read, after_number).append(reason.substr(place_end)));
}

/// The parser's verdict on the text with the tokens that the check abridged, and the place of its refusal
/// in the whole text. Given the whole text, it would hold each of them twice, and copy one into its message.
std::optional<std::string> refusal_of_abridged(std::string_view text, const QuickCheck& check) {
  const std::vector<QuickCheck::Abridged>& tokens = check.abridged();
  // Where the text is left out, as the parser counts, and how much of it up to there.
  std::vector<std::pair<std::size_t, std::size_t>> gaps;
  std::size_t left_out = 0;
  for (const auto& token : tokens) left_out += token.end - token.start - token.stand_in.size();
  std::string shown;
  shown.reserve(text.size() - left_out);
  left_out = 0;
  std::size_t copied = 0;
  for (const auto& token : tokens) {
    shown.append(text.substr(copied, token.start - copied)).append(token.stand_in);
    left_out += token.end - token.start - token.stand_in.size();
    gaps.emplace_back(shown.size(), left_out);
    copied = token.end;
  }
  shown.append(text.substr(copied));
  Refusal refusal;
  if (Json::sax_parse(shown, &refusal)) return std::nullopt;
  if (const auto& last = tokens.back(); last.quoted) {
    if (const std::size_t quote = refusal.reason.find(last.stand_in); quote != std::string::npos) {
      refusal.reason.replace(quote, last.stand_in.size(), text.substr(last.start, 2 * longest_message));
    }
  }
  const auto gap = std::ranges::upper_bound(gaps, std::pair{refusal.read, text.size()});
  const std::size_t read = refusal.read + (gap == gaps.begin() ? 0 : std::prev(gap)->second);
  return placed(text, read, check.failed_after_number(), refusal.reason);
}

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

/// What an escape stands for, in UTF-8.
struct Unescaped {
  std::array<char, 4> bytes;
  std::size_t size;    ///< Of the bytes.
  std::size_t length;  ///< Of the escape.
};

/// The escape at the start of `escaped`, in a string that the parser took.
inline Unescaped unescape(std::string_view escaped) {
  const auto code_at = [escaped](std::size_t at) {
    char32_t code = 0;
    for (std::size_t i = at; i < at + 4; ++i) code = code * 16 + static_cast<char32_t>(hex_digit(escaped[i]));
    return code;
  };
  const char kind = escaped[1];
  if (kind != 'u') {
    constexpr std::string_view kinds = "bfnrt";
    constexpr std::string_view meanings = "\b\f\n\r\t";
    const std::size_t which = kinds.find(kind);
    return {{which == std::string_view::npos ? kind : meanings[which]}, 1, 2};
  }
  char32_t code = code_at(2);
  std::size_t length = 6;
  // The first half of a pair, whose other half the parser saw follow.
  if (code >= 0xD800 && code <= 0xDBFF) {
    code = 0x10000 + ((code - 0xD800) << 10U | (code_at(8) - 0xDC00));
    length = 12;
  }
  const auto byte = [](char32_t bits) { return static_cast<char>(bits); };
  if (code < 0x80) return {{byte(code)}, 1, length};
  if (code < 0x800) return {{byte(0xC0 | code >> 6U), byte(0x80 | (code & 0x3FU))}, 2, length};
  if (code < 0x10000) {
    return {{byte(0xE0 | code >> 12U), byte(0x80 | (code >> 6U & 0x3FU)), byte(0x80 | (code & 0x3FU))},
            3,
            length};
  }
  return {{byte(0xF0 | code >> 18U), byte(0x80 | (code >> 12U & 0x3FU)), byte(0x80 | (code >> 6U & 0x3FU)),
           byte(0x80 | (code & 0x3FU))},
          4,
          length};
}

/// A string with its quotes, unescaped. Most have nothing to unescape.
std::string string_of(std::string_view quoted) {
  std::string_view rest = quoted.substr(1, quoted.size() - 2);
  std::string text;
  text.reserve(rest.size());
  for (std::size_t plain = rest.find('\\'); plain != std::string_view::npos; plain = rest.find('\\')) {
    text.append(rest.substr(0, plain));
    const Unescaped each = unescape(rest.substr(plain));
    text.append(each.bytes.data(), each.size);
    rest.remove_prefix(plain + each.length);
  }
  text.append(rest);
  return text;
}

/// Whether a key, as the file spells it without its quotes, stands for `wanted`. It looks at no more of
/// the key than it must, and builds nothing: each lookup in an object looks at every key.
bool spells(std::string_view key, std::string_view wanted) {
  // An escape is longer than what it stands for.
  if (key.size() < wanted.size()) return false;
  std::size_t matched = 0;
  for (std::size_t at = 0; at < key.size();) {
    if (key[at] != '\\') {
      if (matched == wanted.size() || key[at++] != wanted[matched++]) return false;
      continue;
    }
    const Unescaped each = unescape(key.substr(at));
    for (std::size_t i = 0; i < each.size; ++i) {
      if (matched == wanted.size() || each.bytes[i] != wanted[matched++]) return false;
    }
    at += each.length;
  }
  return matched == wanted.size();
}

/// As the parser reads it, which takes a whole number as one: -0 is 0. A whole number past 64 bits it
/// takes as the double nearest, as it takes any other.
double number_of(std::string_view token) {
  if (token.find_first_of(".eE") == std::string_view::npos) {
    if (token.front() == '-') {
      if (const auto whole = parse_number<std::int64_t>(token)) return static_cast<double>(*whole);
    } else if (const auto whole = parse_number<std::uint64_t>(token)) {
      return static_cast<double>(*whole);
    }
  }
  if (const auto number = parse_number<double>(token)) return *number;
  // Too near 0 for a double: the check refused any number too large for one.
  return token.front() == '-' ? -0.0 : 0.0;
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
  QuickCheck check(text);
  if (!check.passes()) {
    check_outline(text);
    // The parser tells why, and throws; should it take the text, the check still refuses it.
    std::optional<std::string> refusal;
    if (check.abridged().empty()) {
      Checker checker;
      Json::sax_parse(text, &checker);
    } else {
      refusal = refusal_of_abridged(text, check);
    }
    throw Fault("is not valid JSON: " + refusal.value_or(place_of(text, check.failed_at(), false) +
                                                         ": syntax error while parsing value"));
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
    if (spells(key_text(*member), key)) return value_of(*member);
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
