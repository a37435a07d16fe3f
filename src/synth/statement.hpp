/// The lowest layer of the score parser: text to words, and words to numbers.
#pragma once

#include <optional>
#include <string_view>
#include <utility>
#include <vector>

namespace zorvel::synth {

/// A view into a score's text. It remembers its line, so that whoever finds it at fault can say where.
struct Word {
  std::string_view text;
  int line = 1;

  /// Throws std::runtime_error("line N: fault 'text'"), the text cut short and only in printable ASCII.
  [[noreturn]] void fail(std::string_view fault) const;

  /// What stands before the first `separator` and, if there is one, what stands after it.
  std::pair<Word, std::optional<Word>> split(char separator) const;

  /// The whole word as a number from `low` to `high`; anything else fails.
  double number(double low, double high) const;
  int integer(int low, int high) const;
};

/// One line and the indented lines that continue it, read from left to right.
class Statement {
 public:
  void append(Word word) { words_.push_back(word); }

  Word keyword() const { return words_.front(); }
  bool finished() const { return next_ == words_.size(); }

  /// The next word after the keyword; fails if none is left.
  Word take();

 private:
  std::vector<Word> words_;
  std::size_t next_ = 1;
};

/// Throws std::runtime_error(fault), for a fault of the whole text rather than of one line.
[[noreturn]] void refuse_text(std::string_view fault);

/// Drops comments and blank lines, and refuses what is not text. The result points into `text`.
std::vector<Statement> read_statements(std::string_view text);

}  // namespace zorvel::synth
