/*
 * Builds the settings in layers and judges web addresses. load_settings starts from empty
 * addresses, lays the shipped file over them and then the user's file over that, both through
 * with_file and with_changes. address_fault stands apart: loading does not call it.
 */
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
  // Names are checked before an address is set, so one unknown name refuses the whole text.
  fields.for_each([](std::string_view name, const JsonValue& /*value*/) {
    if (std::ranges::count(page_names, name) == 0) throw Fault("unknown setting " + quote(name));
  });
  // Of a setting given twice, the last counts.
  for (std::size_t page = 0; page < page_names.size(); ++page) {
    // A page that the text leaves out keeps the address it had from the layer below.
    if (fields.has(page_names[page])) settings.addresses[page] = fields.text(page_names[page]);
  }
  return settings;
}

Settings load_settings(const std::filesystem::path& root,
                       const std::optional<std::filesystem::path>& config_folder) {
  Settings shipped = with_file({}, root / "assets/settings.json");
  if (!config_folder) return shipped;
  // Whatever has the name, be it a link that leads nowhere, the user meant it: only nothing at all is
  // passed over.
  const std::filesystem::path own = *config_folder / "settings.json";
  std::error_code ignored;
  // symlink_status does not follow a link, so a dangling one is not not_found and goes on to
  // with_file. Nor is a file that is there but cannot be examined.
  if (symlink_status(own, ignored).type() == std::filesystem::file_type::not_found) return shipped;
  return with_file(shipped, own);
}

std::optional<std::string> address_fault(std::string_view address) {
  if (address.size() > longest_address) {
    std::string fault = "it is longer than ";
    append(fault, longest_address, " bytes");
    return fault;
  }
  for (std::size_t i = 0, length = 0; i < address.size(); i += length) {
    const Character character = first_character(address.substr(i));
    length = character.length;
    // Must come before the next step: a length of 0 would leave i in place for ever.
    if (length == 0) return "it is not valid UTF-8";
    if (is_among(spaces, character.code)) return "it holds a space";
    if (is_control(character.code) || is_among(formats, character.code)) {
      return "it holds a control or format character";
    }
  }
  const std::string not_web = "it is not an http or https address";
  constexpr std::string_view separator = "://";
  const std::size_t end = address.find(separator);
  if (end == std::string_view::npos) return not_web;
  std::string scheme(address.substr(0, end));
  // tolower is undefined for a negative char, hence the cast.
  for (char& letter : scheme) letter = static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
  const std::string_view rest = address.substr(end + separator.size());
  if ((scheme != "http" && scheme != "https") || rest.empty() || rest.starts_with('/')) return not_web;
  return std::nullopt;
}

bool is_web_address(std::string_view address) { return !address_fault(address); }

}  // namespace zorvel
