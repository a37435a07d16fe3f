/*
 * Cuts a text into statements of words, and reads words as numbers. read_statements goes line by
 * line, and read_line hands each line's words to a new statement or to the last one. The words are
 * views into the text. A fault in a line throws through Word::fail, which adds its number, and one
 * of the whole text through refuse_text.
 */
#include "synth/statement.hpp"

#include <algorithm>
#include <charconv>
#include <stdexcept>
#include <string>

namespace zorvel::synth {
namespace {

constexpr std::string_view blanks = " \t\r";
constexpr std::size_t longest_text = 256 * 1024;
constexpr std::size_t longest_quotation = 32;

bool is_blank(char c) { return blanks.find(c) != std::string_view::npos; }
// The cast keeps bytes over 127, as in UTF-8 letters, from turning negative and counting as
// controls.
bool is_control(char c) { return static_cast<unsigned char>(c) < ' ' && !is_blank(c); }

template <typename Number>
Number read_number(const Word& word, Number low, Number high) {
  if (word.text.empty()) word.fail("no number");
  const char* const end = word.text.data() + word.text.size();
  Number value{};
  // "12x" stops early and is a bad number; "1e999" is read to its end but does not fit a double,
  // so it is out of range.
  const auto [stop, error] = std::from_chars(word.text.data(), end, value);
  if (error == std::errc::invalid_argument || stop != end) word.fail("bad number");
  const bool in_range = error == std::errc{} && value >= low && value <= high;  // Never true of NaN.
  if (!in_range) word.fail("number out of range");
  return value;
}

void read_line(std::string_view text, int line, std::vector<Statement>& statements) {
  if (std::ranges::any_of(text, is_control)) Word{"", line}.fail("not text");
  std::size_t start = text.find_first_not_of(blanks);
  // Only at the start of a word does '#' open a comment: elsewhere it is a sharp.
  while (start < text.size() && text[start] != '#') {
    const std::size_t end = text.find_first_of(blanks, start);
    // A word in the first column opens a statement, and one after an indent joins the last, unless
    // there is none yet. The word is appended at once, so no statement stays empty, which
    // keyword() and take() rely on.
    if (start == 0 || statements.empty()) statements.emplace_back();
    statements.back().append({text.substr(start, end - start), line});
    start = text.find_first_not_of(blanks, end);
  }
}

}  // namespace

void Word::fail(std::string_view fault) const {
  std::string message = "line " + std::to_string(line) + ": ";
  message += fault;
  if (!text.empty()) {
    std::string quotation(text.substr(0, longest_quotation));
    // Other bytes could be half of a letter, which whoever reads the message would trip over.
    std::ranges::replace_if(
        quotation, [](unsigned char c) { return c > '~'; }, '?');
    message.append(" '").append(quotation).append(text.size() > longest_quotation ? "...'" : "'");
  }
  throw std::runtime_error(message);
}

void refuse_text(std::string_view fault) { throw std::runtime_error(std::string(fault)); }

std::pair<Word, std::optional<Word>> Word::split(char separator) const {
  const std::size_t at = text.find(separator);
  if (at == std::string_view::npos) return {*this, std::nullopt};
  return {Word{text.substr(0, at), line}, Word{text.substr(at + 1), line}};
}

double Word::number(double low, double high) const { return read_number(*this, low, high); }

int Word::integer(int low, int high) const { return read_number(*this, low, high); }

Word Statement::take() {
  if (finished()) words_.back().fail("something is missing after");
  return words_[next_++];
}

std::vector<Statement> read_statements(std::string_view text) {
  if (text.size() > longest_text) {
    refuse_text("the text is over " + std::to_string(longest_text / 1024) + " KiB");
  }
  std::vector<Statement> statements;
  for (int line = 1; !text.empty(); ++line) {
    const std::string_view first = text.substr(0, text.find('\n'));
    read_line(first, line, statements);
    // The last line may lack its newline, and removing more than is left would be undefined.
    text.remove_prefix(std::min(first.size() + 1, text.size()));
  }
  return statements;
}

}  // namespace zorvel::synth
