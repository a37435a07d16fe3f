/*
 * Holds the JSON readers to what the parser makes of the same text: equal trees, numbers and
 * strings where it is taken, and equal messages where it is refused. The first tests use chosen
 * texts, the later ones put faults in and around tokens of thousands of bytes, and the last draws
 * texts from a seeded generator. For refusals the parser's own message is the measure, and
 * "(accepted)" stands for no refusal, so that one comparison covers both verdicts.
 */
#include "files/json.hpp"

#include <bit>
#include <random>

#include "support/scratch.hpp"

namespace zorvel {
namespace {

/// The tree that the readers see, of the pieces that they ask for, by key and in order alike.
Json rebuilt(const JsonValue& value) {
  if (value.is_array()) {
    Json tree = Json::array();
    for (const JsonValue& each : Elements(value)) tree.push_back(rebuilt(each));
    return tree;
  }
  if (!value.is_object()) return value.tree();
  const Fields fields(value);
  Json tree = Json::object();
  // A key met again overwrites its earlier value, so the last one wins, as in the parser's tree.
  fields.for_each([&tree](std::string_view key, const JsonValue& field) { tree[key] = rebuilt(field); });
  // Looks each key up again, so that finding by key and going through in order must agree. This
  // rebuilds every field a second time, and the work doubles with each level of objects, so the
  // texts should stay shallow.
  for (const auto& [key, field] : tree.items()) EXPECT_EQ(rebuilt(fields.at(key)), field) << key;
  return tree;
}

TEST(Json, ThePiecesAreWhatTheParserReads) {
  // Brackets and escaped quotes stand inside strings, where they must not end a piece. The key
  // "twice" comes three times, the last spelt with an escape, and its value must be 4.
  for (const std::string text : {
           R"({"a": [1, {"b": "]}\"[{\\"}, [[]], {}, []], "c": "\\", "d\"": "x", "e": {}})",
           " \t\r\n[ 1 , \"two\" , true , false , null , -0 ] \n",
           "\xEF\xBB\xBF{\"after a mark\": 1}",
           R"({"twice": 1, "once": 2, "twice": [3], "\u0074wice": 4})",
           R"({"": 1, "\\": 2, "\u00e9": "caf\u00e9", "\ud83d\ude00": "\u0000"})",
           "[\"caf\xC3\xA9 \xF0\x9F\x98\x80 \x7F\", 1e-400, 2.5E+3, 12345678901234567890, "
           "-9223372036854775809]",
           "\"alone\"",
           " -1.5e-3 ",
       }) {
    EXPECT_EQ(rebuilt(read_json(text)), Json::parse(text)) << text;
  }
}

TEST(Json, NumbersAreWhatTheParserReads) {
  // Too small for a double, so it rounds to zero and only its sign is left.
  const std::string near_zero = "-0." + std::string(2000, '0') + "1";
  for (const std::string text :
       {"0", "-0", "-0.0", "0.1", "1E2", "-2.5e+3", "123456789", "1e-400", "-1e-400", "4.9e-324", "2.4e-324",
        "999999999.99999999", "1000000000", near_zero.c_str()}) {
    // Bits are compared because -0.0 equals 0.0 as a double, and a lost sign would pass unseen.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(as_number(read_json(text), "n")),
              std::bit_cast<std::uint64_t>(Json::parse(text).get<double>()))
        << text;
  }
}

TEST(Json, WholeNumbersPast64BitsAreTooLargeAsAnyOther) {
  for (const char* text : {"18446744073709551615", "18446744073709551616", "99999999999999999999",
                           "-9223372036854775808", "-9223372036854775809", "1e20"}) {
    // The message shows the number as the parser writes it: 18446744073709551615 still fits 64
    // bits and keeps its digits, while one more becomes a double and is shown rounded.
    const std::string shown = Json::parse(text).dump();
    EXPECT_EQ(error_from([&] { as_number(read_json(text), "x"); }), R"("x" is too large: )" + shown) << text;
    EXPECT_EQ(error_from([&] { as_integer(read_json(text), "gid", 0, 4'294'967'295); }),
              R"("gid" must be a whole number from 0 to 4294967295, not )" + shown)
        << text;
  }
}

TEST(Json, TextsAreWhatTheParserReads) {
  // An escaped backslash before u0041 leaves those letters as they are. The code points 07FF and
  // 0800 lie on either side of the step from two bytes to three in UTF-8, and the last pair is the
  // highest code point there is.
  for (const char* text : {R"("")", R"("plain")", R"("\"\\\/\b\f\n\r\t")", R"("\\u0041")",
                           R"("\u0041\u00e9\u00E9\u07FF\u0800\u20ac\uFFFF\ud83d\ude00\uDBFF\uDFFF")",
                           R"("a\u0062c\nd\u00e9e")"}) {
    EXPECT_EQ(as_text(read_json(text), "s"), Json::parse(text).get<std::string>()) << text;
  }
}

TEST(Json, FindsAKeyByWhatItStandsForHoweverItIsSpelt) {
  // A null `found` means that the key must be missing. Those cases try a key that is longer or
  // shorter than the one in the object, one that is only the first byte of a letter, and an
  // escaped backslash that merely looks like the start of an escape.
  const struct {
    const char* object;
    const char* key;
    const char* found;
  } cases[] = {
      {R"({"\u0078": 1})", "x", "1"},
      {R"({"x": 1, "\u0078": 2})", "x", "2"},
      {R"({"\u0078": 1, "x": 2})", "x", "2"},
      {R"({"\u0078\u0079": 1})", "xy", "1"},
      {R"({"\u0078y": 1})", "xy", "1"},
      {R"({"caf\u00e9": 1})", "caf\xC3\xA9", "1"},
      {R"({"\ud83d\ude00": 1})", "\xF0\x9F\x98\x80", "1"},
      {R"({"a\/b\tc": 1})", "a/b\tc", "1"},
      {R"({"\\": 1})", "\\", "1"},
      {R"({"\u0078": 1})", "xx", nullptr},
      {R"({"\u0078x": 1})", "x", nullptr},
      {R"({"\u0078": 1})", "", nullptr},
      {R"({"\u0079": 1})", "x", nullptr},
      {R"({"\u00e9": 1})", "\xC3", nullptr},
      {R"({"\u00e9": 1})", "\xC3\xA9x", nullptr},
      {R"({"\\u0078": 1})", "x", nullptr},
  };
  for (const auto& [object, key, found] : cases) {
    const std::optional<JsonValue> value = Fields(read_json(object)).find(key);
    EXPECT_EQ(value ? std::string(value->text()) : "(missing)", found ? found : "(missing)")
        << object << " for " << key;
  }
}

TEST(Json, RefusesWhatTheParserRefusesAsItDoes) {
  // The UTF-8 faults are overlong forms, halves of pairs, code points past 10FFFF and letters cut
  // short. The last text is given its length, as it holds a zero byte at which a plain literal
  // would end.
  for (const std::string& text : std::initializer_list<std::string>{
           "",
           " ",
           "{",
           "}",
           "[1,]",
           R"({"a": 1,})",
           R"({"a" 1})",
           "{1: 2}",
           "[1 2]",
           "[1] [2]",
           "{} x",
           "01",
           "1.",
           ".5",
           "-",
           "+1",
           "1e",
           "1e+",
           "1e999",
           "-1e999",
           "[1e400]",
           "0x10",
           "NaN",
           "tru",
           "truex",
           "nul",
           "[True]",
           R"("open)",
           R"(["\x"])",
           R"(["\u12"])",
           R"(["\u12g4"])",
           R"(["\ud800"])",
           R"(["\udc00"])",
           R"(["\ud800\u0041"])",
           R"(["\ud800\\"])",
           "\"\x01\"",
           "\"\xC0\x80\"",
           "\"\xC1\xBF\"",
           "\"\xE0\x9F\xBF\"",
           "\"\xED\xA0\x80\"",
           "\"\xF0\x8F\xBF\xBF\"",
           "\"\xF4\x90\x80\x80\"",
           "\"\xF5\x80\x80\x80\"",
           "\"\x80\"",
           "\"\xC3\"",
           "\"\xE2\x82\"",
           "[\xC3\xA9]",
           "\xEF\xBB",
           "\xEF\xBB\xBF\xEF\xBB\xBF{}",
           std::string(400, '9'),
           std::string(65, '[') + std::string(65, ']'),
           std::string("[1, \0]", 6),
       }) {
    const std::string refusal = error_from([&] { parse_json(text); });
    // Without this, a text that both sides take would pass as a refusal that matches.
    EXPECT_NE(refusal, "(accepted)") << text;
    EXPECT_EQ(error_from([&] { read_json(text); }), refusal) << text;
  }
}

/// Only the refused part of a string goes to the parser, and the place is counted in the whole text.
TEST(Json, RefusesAStringAsTheParserDoesWhereverItIsAndHoweverLong) {
  const std::string run(5000, 'a');
  // Some literals are split because a hex escape takes in every hex digit after it, so the digit 1
  // would otherwise become part of the byte before it. A lone backslash escapes the closing quote
  // that follows, so there the string runs on to the end of the text.
  for (const std::string fault :
       {"\\x", "\\u12\"", "\\u12g4", "\\ud800", "\\ud800\\u0041", "\\ud800\\\\", "\\uDBFF\\uDBFF", "\\udc00",
        "\\", "\t", "\n", "\x1F", "\x80", "\xC0\x80", "\xC3(", "\xE0\x9F\xBF", "\xED\xA0\x80", "\xF0\x9F\x98",
        "\xF4\x90\x80\x80",
        // Refused on a digit, or on the byte before one, with a line break next, as where a number ends.
        "\xEE"
        "1\n",
        "\xC3"
        "1\n",
        "\\"
        "1\n",
        "\\ud800"
        "1\n",
        "\\ud800\\udb01\n"}) {
    // The same fault moves through the text, since the message tells its line and column. The
    // mark, the mixed line breaks and the letter of two bytes would each show up as a wrong place
    // if they were miscounted.
    const struct {
      const char* where;
      std::string text;
    } cases[] = {
        {"alone", '"' + run + fault + '"'},
        {"in an array, on a later line", "[1,\n\t\"" + run + fault + "\"]"},
        {"as a key", R"({"k": 1, ")" + run + fault + R"(": 1})"},
        {"after a mark, lines and a letter of two bytes",
         "\xEF\xBB\xBF{\"a\":\r\n\n\"caf\xC3\xA9" + fault + "\"}"},
        {"at the end", '"' + run + fault},
    };
    for (const auto& [where, text] : cases) {
      const std::string refusal = error_from([&] { parse_json(text); });
      EXPECT_NE(refusal, "(accepted)") << where << ": " << testing::PrintToString(fault);
      EXPECT_EQ(error_from([&] { read_json(text); }), refusal)
          << where << ": " << testing::PrintToString(fault);
    }
  }
}

/// Long tokens go to the parser short, and the place is counted in the whole text.
TEST(Json, RefusesInAndPastLongTokensAsTheParserDoes) {
  const std::string sound = '"' + std::string(5000, 'a') + R"(\u00e9")";
  const std::string digits(5000, '7');
  const std::string fives(1100, '5');
  // Some of these are taken by both sides, such as the one with 1e-400, so only equal verdicts are
  // asked for. Shortening digits must not change a number's size: 5000 digits with e-4700 still
  // fit a double, while without the exponent they are too large.
  for (const std::string& text : std::initializer_list<std::string>{
           "[" + sound + ", " + sound + " x]",
           "[" + sound + ",\n" + sound + ",\n 1,]",
           "{" + sound + ": 1 " + sound + "}",
           "[1 " + sound + "]",
           "[1 " + sound.substr(0, 5000) + R"(\x"])",
           "{" + sound + " 1}",
           sound + " " + sound,
           "[" + sound + ", 1e999]",
           "[" + sound + ", -]",
           "[" + sound + R"(, "\x"])",
           "[" + sound + ", 1e-400]",
           "[" + digits + " x]",
           "[0." + digits + ", " + digits + "e-5000,]",
           "[1 " + digits + "]",
           "{" + digits + ": 1}",
           "[" + digits + "]",
           "[1." + digits + "e]",
           "[1." + digits + "E+]",
           "[-" + digits + ".]",
           "[" + digits + "e-x]",
           "[\n" + sound + ", -" + digits + "." + digits + "]",
           "[-0.0" + digits + "e99999]",
           "[0." + std::string(5000, '0') + "1]",
           "[0." + std::string(5000, '0') + "1e-99, \"\t\"]",
           "[1" + digits + "e-99999]",
           "[" + digits + "e-4700 x]",
           // A short stand-in for a long token would run into what stands next to it.
           "{\"unused\": 1." + fives + ".5}",
           "30-0." + fives,
           "31." + fives + ".5",
           "1." + fives + ".5e5",
           "30-" + fives + "e999",
           "[0" + fives + "]",
           "[1e-" + fives + ".5]",
           "[-" + fives + "e5e]",
           // Only after a number does the parser count a line break that it read as begun.
           "[" + sound + ", tru1\n]",
           "[" + sound + ", 1 2\n]",
           "[" + sound + ", 1 " + digits + "\n]",
           "[" + sound + ", 1e999\n]",
           "[1e999\n]",
           "[" + digits + "e999\n]",
           "[" + sound + ", -" + digits + "e99999\n]",
           "[" + sound + ", 1.\n]",
           "[" + digits + ".\n]",
           "[" + sound + ", 1e-400\n x]",
       }) {
    EXPECT_EQ(error_from([&] { read_json(text); }), error_from([&] { parse_json(text); }))
        << text.substr(text.size() - 20);
  }
}

/// Texts near JSON, from a seed: values whose numbers and strings are often longer than a message shows,
/// with faults put before, inside and after them.
class NearJson {
 public:
  explicit NearJson(std::uint32_t seed) : random_(seed) {}

  // The text stays in pieces, about a token each, until the faults are in, so that a fault can
  // fall between tokens as well as inside one. There are none, one or two of them.
  std::string text() {
    std::vector<std::string> pieces;
    value(pieces, 0);
    for (auto faults = below(3); faults > 0; --faults) spoil(pieces);
    std::string text;
    for (const std::string& piece : pieces) text += piece;
    // The end of the text in the middle of anything.
    if (below(8) == 0) text.resize(below(static_cast<std::uint32_t>(text.size()) + 1));
    return text;
  }

 private:
  // The count must not be zero. The remainder gives the same pick from the same draw with any
  // standard library, which the standard distributions do not promise.
  std::uint32_t below(std::uint32_t count) { return static_cast<std::uint32_t>(random_() % count); }
  bool one_in(std::uint32_t count) { return below(count) == 0; }
  template <typename Each>
  const Each& one_of(std::initializer_list<Each> choices) {
    // The reference points into the caller's braced list, which lasts only to the end of the full
    // expression, so the choice must be copied there.
    return choices.begin()[below(static_cast<std::uint32_t>(choices.size()))];
  }

  /// Mostly long enough to be abridged, and long runs of one digit, of 0 in particular.
  std::string digits() {
    const std::size_t length = one_in(2) ? 1 : 1000 + below(100);
    std::string run;
    const char repeated = one_of({'0', '5', '9'});
    for (std::size_t i = 0; i < length; ++i) run += one_in(4) ? static_cast<char>('0' + below(10)) : repeated;
    return run;
  }

  std::string number() {
    // Always in JSON's form, as a leading 0 gets no digits straight after it, such as -7.5e-9. It
    // may still be too large for a double, so a text can be refused with no fault put in.
    std::string number = one_in(3) ? "-" : "";
    if (one_in(3)) {
      number += '0';
    } else {
      number += static_cast<char>('1' + below(9));
      if (one_in(2)) number += digits();
    }
    if (one_in(2)) number.append(".").append(digits());
    if (one_in(3)) number.append(one_of({"e", "E", "e+", "e-"})).append(digits());
    return number;
  }

  std::string string() {
    std::string text = "\"";
    // Either 0 to 3 letters or 1100 to 1199, and about one in fifty is an escape or a letter of
    // two bytes instead.
    for (auto length = one_in(2) ? 1100 + below(100) : below(4); length > 0; --length) {
      text += one_in(50) ? one_of({"\\n", "\\u00e9", "\xC3\xA9", "\\\""}) : "a";
    }
    return text.append("\"");
  }

  void value(std::vector<std::string>& pieces, int depth) {
    // Half the values are arrays or objects until two are nested; from there only the first three
    // cases can be drawn, which ends the recursion.
    switch (depth < 2 ? below(6) : below(3)) {
      case 0:
        pieces.push_back(number());
        break;
      case 1:
        pieces.push_back(string());
        break;
      case 2:
        pieces.emplace_back(one_of({"true", "false", "null"}));
        break;
      default: {
        const bool object = one_in(2);
        pieces.emplace_back(object ? "{" : "[");
        // With a count of 0 the array or object stays empty, so that is tried too.
        for (auto count = below(4), i = 0U; i < count; ++i) {
          if (i > 0) pieces.emplace_back(one_of({",", ", ", ",\n"}));
          if (object) {
            pieces.push_back(string());
            pieces.emplace_back(one_of({":", ": "}));
          }
          value(pieces, depth + 1);
        }
        pieces.emplace_back(object ? "}" : "]");
      }
    }
  }

  /// What could be taken for part of a number or a string next to one, or ends one too soon.
  std::string stray() {
    // Two of the five draws fall to the list of short pieces.
    switch (below(5)) {
      case 0:
        return number();
      case 1:
        return string();
      case 2:
        return fault_before_line_break();
      default:
        return one_of({".", ".5", "-",  "+", "e",  "E5", "0",   "5",    "x",    ",",   ":",      "]",
                       "}", "\"", "\\", " ", "\n", "\t", "tru", "\x01", "\xC3", "\\x", "\\ud800"});
    }
  }

  /// Where the parser refuses a digit before a line break, or the byte before them, it has read the line
  /// break only after a number.
  std::string fault_before_line_break() {
    return std::string(one_of({"\\uD800\\uDB01", "\\uD800", "\\", "\\u12", "\x01", "\xC3", "\xE2\x82", "\xEE",
                               "tru"}))
        .append(one_of({"1\n", "\n"}));
  }

  void spoil(std::vector<std::string>& pieces) {
    // An earlier fault may have removed the only piece, and there must be one to choose from.
    if (pieces.empty()) pieces.emplace_back();
    const auto at = below(static_cast<std::uint32_t>(pieces.size()));
    switch (below(3)) {
      case 0:
        // Before or after the chosen piece, so that the very end of the text can be reached as
        // well.
        pieces.insert(pieces.begin() + at + below(2), stray());
        break;
      case 1:
        pieces.erase(pieces.begin() + at);
        break;
      default: {
        std::string& piece = pieces[at];
        // Any place from before the first byte to after the last, so that a number, an escape or a
        // letter of two bytes may be split.
        piece.insert(below(static_cast<std::uint32_t>(piece.size()) + 1), stray());
      }
    }
  }

  // Every choice draws from this one sequence, so one more draw anywhere changes all the texts
  // after it.
  std::mt19937 random_;
};

/// The check decides alone which texts are JSON, and asks the parser only why one is not, abridged, so it
/// must refuse what the parser refuses, for the same reason at the same place, and take what it takes.
TEST(Json, TheCheckAndTheParserAgreeOnTextsWithLongTokensNearTheirFaults) {
  // A fixed seed, so that a disagreement comes back on the next run.
  NearJson texts(20261230);
  int taken = 0;
  int refused = 0;
  for (int i = 0; i < 20'000; ++i) {
    const std::string text = texts.text();
    const std::string verdict = error_from([&] { parse_json(text); });
    (verdict == "(accepted)" ? taken : refused) += 1;
    // Stops at the first disagreement, and prints the text with its control bytes escaped so that
    // it can be copied into a test of its own.
    ASSERT_EQ(error_from([&] { read_json(text); }), verdict) << testing::PrintToString(text);
  }
  // Both verdicts are tried often.
  EXPECT_GT(taken, 2000);
  // At least a tenth of the texts must fall on each side, so a change to the generator that makes
  // nearly all of them sound, or nearly all faulty, fails here.
  EXPECT_GT(refused, 2000);
}

}  // namespace
}  // namespace zorvel
