#pragma once

#include <cstdint>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "world/input.hpp"

namespace zorvel {

/// Recorded input: what is held, and where the pointer is, in every frame.
class InputScript {
 public:
  /// Nothing is ever held.
  InputScript() = default;
  /// From the text of an input file. Throws Fault.
  explicit InputScript(std::string_view text);

  /// Frames count from 1.
  Input at(std::int64_t frame) const;
  /// The frame of the last line; 0 if there is none.
  std::int64_t last_change() const { return changes_.empty() ? 0 : changes_.back().frame; }

 private:
  struct Change {
    std::int64_t frame = 0;
    Input input;
  };

  void add_line(std::string_view line);

  std::vector<Change> changes_;
};

/// Throws FileError.
InputScript read_input_script(const std::filesystem::path& file);

/// The text of an input file that gives `frames[0]` in frame 1, and so on.
std::string format_input_script(std::span<const Input> frames);

}  // namespace zorvel
