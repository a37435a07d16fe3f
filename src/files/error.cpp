#include "files/error.hpp"

#include <algorithm>
#include <cstdio>

#include "files/text.hpp"

namespace zorvel {
namespace {

/// A file's name or content may hold line breaks, or codes that a terminal would obey.
std::string one_line(std::string_view text) {
  std::string line(text);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const std::size_t length = control_length(std::string_view(line).substr(i));
    line.replace(i, length, length, '?');
  }
  return line;
}

/// Lines that come from a program whose name is unknown, as in the tests, go unsigned.
std::string& program_name() {
  static std::string name;
  return name;
}

}  // namespace

FileError::FileError(const std::filesystem::path& file, std::string_view fault)
    : std::runtime_error(one_line(file.string().append(": ").append(fault))) {}

std::string quote(std::string_view word) {
  constexpr std::size_t longest = 80;
  std::string shown = one_line(word.substr(0, longest));
  // Bytes that are no UTF-8 would trip up whoever reads the message as text.
  std::ranges::replace_if(
      shown, [](unsigned char each) { return each > '~'; }, '?');
  return '"' + shown.append(word.size() > longest ? "...\"" : "\"");
}

std::string bounded_text(std::string text, std::string_view key, std::size_t longest) {
  if (text.size() > longest) {
    std::string fault = quote(key) + " is longer than ";
    append(fault, longest, " bytes");
    throw Fault(fault);
  }
  return text;
}

void name_program(std::string_view name) { program_name() = std::string(name).append(": "); }

void complain(std::string_view text) {
  std::fputs(one_line(program_name() + std::string(text)).append("\n").c_str(), stderr);
}

}  // namespace zorvel
