#include "files/settings.hpp"

#include <algorithm>
#include <cctype>

#include "files/error.hpp"
#include "files/json.hpp"
#include "files/text.hpp"

namespace zorvel {
namespace {

/// Far longer than the address of any page, and short enough for every desktop's opener.
constexpr std::size_t longest_address = 2048;

Settings with_file(const Settings& settings, const std::filesystem::path& file) {
  return parse_file(file, [&](std::string_view text) { return with_changes(settings, text); });
}

}  // namespace

Settings with_changes(Settings settings, std::string_view text) {
  const Json json = parse_json(text);
  for (const auto& [name, value] : Fields(json).all()) {
    const auto* page = std::ranges::find(page_names, name);
    if (page == page_names.end()) throw Fault("unknown setting " + quote(name));
    settings.addresses[static_cast<std::size_t>(page - page_names.begin())] = as_text(value, name);
  }
  return settings;
}

Settings load_settings(const std::filesystem::path& root, const std::filesystem::path& config_folder) {
  const Settings shipped = with_file({}, root / "assets/settings.json");
  const std::filesystem::path own = config_folder / "settings.json";
  std::error_code ignored;
  return exists(own, ignored) ? with_file(shipped, own) : shipped;
}

bool is_web_address(std::string_view address) {
  constexpr std::string_view separator = "://";
  const std::size_t end = address.find(separator);
  if (end == std::string_view::npos || address.size() > longest_address) return false;
  std::string scheme(address.substr(0, end));
  for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const std::string_view rest = address.substr(end + separator.size());
  if (scheme != "http" && scheme != "https") return false;
  if (rest.empty() || rest.starts_with('/')) return false;
  for (std::size_t i = 0; i < rest.size(); ++i) {
    if (rest[i] == ' ' || control_length(rest.substr(i)) > 0) return false;
  }
  return true;
}

}  // namespace zorvel
