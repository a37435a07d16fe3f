#include "files/error.hpp"

#include <algorithm>
#include <cstdio>

namespace zorvel {
namespace {

/// A file's name or content may hold line breaks, or codes that a terminal would obey: those below the
/// space, and the C1 controls, which UTF-8 writes as 0xC2 and a byte from 0x80 to 0x9F.
std::string one_line(std::string_view text) {
  std::string line(text);
  for (std::size_t i = 0; i < line.size(); ++i) {
    const auto each = static_cast<unsigned char>(line[i]);
    const bool starts_c1 =
        each == 0xC2 && i + 1 < line.size() && (static_cast<unsigned char>(line[i + 1]) & 0xE0U) == 0x80U;
    if (starts_c1) line[i + 1] = '?';
    if (starts_c1 || each < ' ' || each == 0x7F) line[i] = '?';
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

void name_program(std::string_view name) { program_name() = std::string(name).append(": "); }

void complain(std::string_view text) {
  std::fputs(one_line(program_name() + std::string(text)).append("\n").c_str(), stderr);
}

}  // namespace zorvel
