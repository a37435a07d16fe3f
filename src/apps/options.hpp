#pragma once

#include <CLI/CLI.hpp>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "files/input_script.hpp"
#include "world/room.hpp"

namespace zorvel {

/// How long recorded input is played without --frames.
inline constexpr std::int64_t default_frames = 300;

/// The options that the game and its replay share.
struct Options {
  std::optional<std::string> room;
  std::optional<std::string> input;
  std::optional<std::int64_t> frames;
  std::optional<std::uint64_t> seed;
  std::optional<std::string> saves;
};

/// Parsing the command line will fill `options`.
void add_options(CLI::App& app, Options& options);

/// All that the options name, read from the disk. Throws FileError.
struct Setup {
  explicit Setup(const Options& options);

  Rooms rooms;
  std::optional<std::size_t> first_room;  ///< For Game's constructor.
  InputScript script;                     ///< Empty without --input.
};

/// The body of a main(): parses the command line, then runs `program`, and gives the exit status.
/// A bad option or a FileError is one line on standard error and status 2; any other exception is
/// one line and status 1.
int run_program(CLI::App& app, int argc, char** argv, const std::function<void()>& program);

}  // namespace zorvel
