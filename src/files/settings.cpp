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
  const Fields fields(read_json(text));
  fields.for_each([](std::string_view name, const JsonValue& /*value*/) {
    if (std::ranges::count(page_names, name) == 0) throw Fault("unknown setting " + quote(name));
  });
  // Of a setting given twice, the last counts.
  for (std::size_t page = 0; page < page_names.size(); ++page) {
    if (fields.has(page_names[page])) settings.addresses[page] = fields.text(page_names[page]);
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
