#pragma once

#include <array>
#include <cstddef>
#include <filesystem>
#include <optional>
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
                       const std::optional<std::filesystem::path>& config_folder = user_config_folder());

/// Why an address may not be handed to the desktop, or nothing if it may. Only an http or https address
/// may, for any other could start a program; and only one that shows all it holds, without spaces,
/// controls or format characters, for the player must see where it leads.
std::optional<std::string> address_fault(std::string_view address);
bool is_web_address(std::string_view address);

}  // namespace zorvel
