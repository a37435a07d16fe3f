/*
 * Reads recorded input from text, tells which input holds in a frame, and writes frames back as
 * such text. A line names a frame, the buttons held from it on, and perhaps a pointer, so only
 * changes are listed. The frames ascend strictly, which the binary search in at() relies on.
 */
#include "files/input_script.hpp"

#include <algorithm>
#include <array>

#include "files/error.hpp"
#include "files/paths.hpp"
#include "files/text.hpp"

namespace zorvel {
namespace {

/// By Button.
constexpr std::array<std::string_view, button_count> button_names{
    "primary", "secondary", "backspace", "control", "escape", "up", "delete", "digit0", "a", "s"};

/// Empty at the end of the line.
std::string_view take_word(std::string_view& line) {
  // Blanks in a row give empty pieces, which the loop skips; \r counts as a blank, so lines that
  // end in \r\n read the same.
  std::string_view word;
  while (word.empty() && !line.empty()) word = take_until(line, " \t\r");
  return word;
}

Button parse_button(std::string_view word) {
  const auto* name = std::ranges::find(button_names, word);
  if (name == button_names.end()) throw Fault("unknown button " + quote(word));
  return static_cast<Button>(name - button_names.begin());
}

Vec parse_pointer(std::string_view word) {
  std::string_view rest = word.substr(1);
  const auto x = parse_number<double>(take_until(rest, ","));
  const auto y = parse_number<double>(rest);
  if (!x || !y) throw Fault("the pointer must be @x,y with two numbers, not " + quote(word));
  return {*x, *y};
}

}  // namespace

InputScript::InputScript(std::string_view text) {
  // Left in place, the mark would become part of the first word, which is then no frame number.
  constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";
  if (text.starts_with(byte_order_mark)) text.remove_prefix(byte_order_mark.size());
  for (int number = 1; !text.empty(); ++number) {
    const std::string_view line = take_until(text, "\n");
    in_place([&] { return "line " + std::to_string(number); },
             [&] { add_line(line.substr(0, line.find('#'))); });
  }
}

void InputScript::add_line(std::string_view line) {
  std::string_view word = take_word(line);
  if (word.empty()) return;
  const auto frame = parse_number<std::int64_t>(word);
  if (!frame || *frame < 1) throw Fault("expected a frame number from 1 up, not " + quote(word));
  if (*frame <= last_change()) {
    throw Fault("frames must ascend, but " + std::to_string(*frame) + " follows " +
                std::to_string(last_change()));
  }

  // The pointer carries over from the last change, but the buttons do not: after "10 primary
  // @5,6", a bare "20" lets go of primary and leaves the pointer at 5,6.
  Input input{.pointer = at(*frame).pointer};
  for (word = take_word(line); !word.empty() && !word.starts_with('@'); word = take_word(line)) {
    input.set(parse_button(word));
  }
  if (!word.empty()) input.pointer = parse_pointer(word);
  if (word = take_word(line); !word.empty())
    throw Fault(quote(word) + " follows the pointer, which comes last");
  changes_.push_back({*frame, input});
}

Input InputScript::at(std::int64_t frame) const {
  // With changes at 10 and 20, frame 15 finds 20 and steps back to 10; frame 9 finds the first
  // change, has nothing before it, and gets a default Input.
  const auto next = std::ranges::upper_bound(changes_, frame, {}, &Change::frame);
  return next == changes_.begin() ? Input{} : std::prev(next)->input;
}

InputScript read_input_script(const std::filesystem::path& file) {
  return parse_file(file, [](std::string_view text) { return InputScript(text); });
}

std::string format_input_script(std::span<const Input> frames) {
  std::string text;
  Input before;
  for (std::size_t i = 0; i < frames.size(); ++i) {
    const Input& input = frames[i];
    // With primary held only in frames 3 and 4 of 5, and the pointer still, this writes "3
    // primary" and then a bare "5".
    if (input == before) continue;
    append(text, i + 1);
    for (std::size_t button = 0; button < button_names.size(); ++button) {
      if (input.holds(static_cast<Button>(button))) append(text, " ", button_names[button]);
    }
    // An unchanged pointer can be left out, since add_line carries it over.
    if (input.pointer != before.pointer) append(text, " @", input.pointer.x, ",", input.pointer.y);
    text += '\n';
    before = input;
  }
  return text;
}

}  // namespace zorvel
