#pragma once

#include <cstddef>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>

namespace zorvel {

/// The exit status after a FileError or a bad option.
inline constexpr int bad_input_status = 2;

/// A file that cannot be used. what() is one line: the file, then the fault.
class FileError : public std::runtime_error {
 public:
  FileError(const std::filesystem::path& file, std::string_view fault);
};

/// What is wrong with a file's content, thrown by code that does not know the file.
class Fault : public std::runtime_error {
 public:
  explicit Fault(const std::string& fault) : std::runtime_error(fault) {}
};

/// Runs `read`, and puts `name_place()`, such as "object 12", in front of its Fault.
template <typename NamePlace, typename Read>
decltype(auto) in_place(NamePlace name_place, Read read) {
  try {
    return read();
  } catch (const Fault& fault) {
    throw Fault(name_place() + ": " + fault.what());
  }
}

/// A word from a file, fit for a message: in quotes, and cut short if it is long.
std::string quote(std::string_view word);

/// The text of the field `key`, which may hold at most `longest` bytes. Throws Fault.
std::string bounded_text(std::string text, std::string_view key, std::size_t longest);

/// Puts `name` in front of every line that complain() writes from now on. A program says it first,
/// before any thread of its own could complain.
void name_program(std::string_view name);

/// Writes `text` to standard error as exactly one line, after the program's name.
void complain(std::string_view text);

}  // namespace zorvel
