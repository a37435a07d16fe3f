#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "files/error.hpp"

namespace zorvel {

/// Below the data root.
inline constexpr std::string_view room_list_file = "assets/rooms/rooms.json";

/// The folder that holds assets/, whatever the working directory.
const std::filesystem::path& data_root();

/// Where this user's saved game and settings are kept. Neither need exist. Nothing where no home
/// folder is known.
std::optional<std::filesystem::path> user_data_folder();
std::optional<std::filesystem::path> user_config_folder();

/// The same for every path to one file, through links or not; for a path to no file, the path.
std::string identity_of(const std::filesystem::path& file);

/// Of any file that the game reads, but a saved game, whose largest follows from what it may hold.
inline constexpr std::size_t largest_file = std::size_t{256} << 20U;

/// The whole of a regular file of at most `limit` bytes. Throws FileError.
std::string read_file(const std::filesystem::path& file, std::size_t limit = largest_file);

/// What `parse` makes of the whole of a regular file, whose name goes in front of parse's Fault.
/// Throws FileError.
template <typename Parse>
auto parse_file(const std::filesystem::path& file, Parse parse, std::size_t limit = largest_file) {
  const std::string text = read_file(file, limit);
  try {
    return parse(std::string_view(text));
  } catch (const Fault& fault) {
    throw FileError(file, fault.what());
  }
}

/// Makes the folder if need be. After a failure or a crash the file is wholly old or wholly new.
/// Throws FileError.
void replace_file(const std::filesystem::path& file, std::string_view content);

}  // namespace zorvel
