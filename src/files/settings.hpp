#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <string>
#include <string_view>

#include "files/paths.hpp"
#include "world/events.hpp"

namespace zorvel {

/// By Page, as settings files and replay output spell them.
inline constexpr std::array<std::string_view, 3> page_names{"facebook", "twitter", "youtube"};

struct Settings {
  std::array<std::string, page_names.size()> addresses;

  const std::string& address_of(Page page) const { return addresses[static_cast<std::size_t>(page)]; }
};

/// Changes what the text of a settings file names, and keeps the rest. Throws Fault.
Settings with_changes(Settings settings, std::string_view text);

/// assets/settings.json, changed by the user's settings.json if there is one. Throws FileError.
Settings load_settings(const std::filesystem::path& root = data_root(),
                       const std::filesystem::path& config_folder = user_config_folder());

/// Only an http or https address may be handed to the desktop: any other could start a program.
bool is_web_address(std::string_view address);

}  // namespace zorvel
