/*
 * Checks how load_settings lays a user's settings.json over the shipped settings, and which
 * addresses address_fault and is_web_address let through. The loading tests put a file, or
 * something that is no readable file, into a scratch config folder and compare the result or the
 * FileError. The address tests call the two functions directly: one gives the reason for a
 * refusal, the other a plain yes or no.
 */
#include "files/settings.hpp"

#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <iostream>
#include <optional>
#include <vector>

#include "support/scratch.hpp"

namespace zorvel {
namespace {

TEST(Settings, TheUsersFileChangesOnlyWhatItNames) {
  const Scratch config;
  // The folder is still empty: a user without a settings file is no error and gets the shipped
  // addresses.
  const Settings shipped = load_settings(ZORVEL_ROOT, config.folder());
  EXPECT_THAT(shipped.addresses, testing::Each(testing::Truly(is_web_address)));
  EXPECT_EQ(load_settings(ZORVEL_ROOT, std::nullopt).addresses, shipped.addresses) << "without a home folder";

  config.write("settings.json", R"({"twitter": "http://example.org"})");
  const Settings own = load_settings(ZORVEL_ROOT, config.folder());
  EXPECT_EQ(own.address_of(Page::twitter), "http://example.org");
  EXPECT_EQ(own.address_of(Page::youtube), shipped.address_of(Page::youtube));
}

TEST(Settings, ADamagedFileIsNamedWithItsFault) {
  const Scratch config;
  const std::pair<std::string, const char*> cases[] = {
      {"", "not valid JSON"},
      {"{", "not valid JSON"},
      {"[]", "expected a JSON object"},
      {R"({"twitter": 5})", R"("twitter" must be a string)"},
      {R"({"twitter": 1e999})", "overflow"},
      {R"({"twiter": ""})", R"(unknown setting "twiter")"},
      {R"({"twitter": "\u0000"})", "zero character"},
      {R"({"twitter": )" + std::string(100'000, '['), "nested too deeply"},
  };
  for (const auto& [text, fault] : cases) {
    const std::string file = config.write("settings.json", text);
    EXPECT_THAT(error_from<FileError>([&] { load_settings(ZORVEL_ROOT, config.folder()); }),
                AllOf(testing::StartsWith(file + ": "), testing::HasSubstr(fault)))
        << text.substr(0, 40);
  }
}

TEST(Settings, AnOwnFileThatCannotBeReadIsNamedWhateverItIs) {
  namespace fs = std::filesystem;
  // `root_reads_it` marks a case that rests on permissions. The link to nowhere must be an error
  // although a missing file is none. The pipe has no writer, so opening it the ordinary way would
  // block; its type has to be found out first.
  const struct {
    const char* name;
    std::function<void(const fs::path& file)> make;
    const char* fault;
    bool root_reads_it = false;
  } cases[] = {
      {"a link loop", [](const fs::path& file) { create_symlink(file.filename(), file); },
       ": cannot be read: Too many levels of symbolic links"},
      {"a link to nowhere", [](const fs::path& file) { create_symlink("gone.json", file); },
       ": is a link to nowhere"},
      {"a folder", [](const fs::path& file) { create_directory(file); }, ": is not a regular file"},
      {"a pipe", [](const fs::path& file) { mkfifo(file.c_str(), 0600); }, ": is not a regular file"},
      {"an unreadable file",
       [](const fs::path& file) {
         std::ofstream(file) << "{}";
         // The permissions go last, since without them the file could not be opened to write its
         // text.
         permissions(file, fs::perms::none);
       },
       ": cannot be read: Permission denied", true},
  };
  for (const auto& [name, make, fault, root_reads_it] : cases) {
    if (root_reads_it && geteuid() == 0) {
      std::cout << "[   SKIP   ] " << name << ": permissions do not stop root\n";
      continue;
    }
    // Each case puts something different at the same path, so none may find what the last one
    // left.
    const Scratch config;
    const fs::path file = config.folder() / "settings.json";
    make(file);
    EXPECT_EQ(error_from<FileError>([&] { load_settings(ZORVEL_ROOT, config.folder()); }),
              file.string() + fault)
        << name;
  }
}

TEST(Settings, AnAddressIsRefusedForWhatItHoldsBeforeWhereItLeads) {
  const std::string page = "https://example.invalid/";
  // No fault means that the address is accepted. The bound counts bytes with `page` included: its
  // 24 and 2024 letters make 2048, and one letter more is refused. Among the invalid bytes, c0 a0
  // and e0 80 a0 are overlong spellings of a space, ed a0 80 is a surrogate, f4 90 80 80 lies past
  // U+10FFFF and e2 80 breaks off early.
  const struct {
    std::optional<std::string> fault;
    std::vector<std::string> tails;  ///< Each after `page`.
  } cases[] = {
      // Letters of every length in UTF-8, and signs beside the refused ranges.
      {std::nullopt,
       {"\u00f1and\u00fa", "\u65e5\u672c/\U0001F600",
        "\u061b\u2010\u2027\u2030\u2065\ufffc\U00013440\U000E0080", std::string(2048 - page.size(), 'a')}},
      {"it holds a space",
       {"a b", "\u00a0", "\u1680", "\u2000", "\u200a", "\u2028", "\u2029", "\u202f", "\u205f", "\u3000"}},
      // Controls, and format characters that show as nothing or turn the text round.
      {"it holds a control or format character",
       {"\t",         "\x1b[2J",    "\x7f",       "\u0085",     "\u009f",     "\u00ad",
        "\u0600",     "\u0605",     "\u061c",     "\u06dd",     "\u070f",     "\u0891",
        "\u08e2",     "\u180e",     "\u200b",     "\u200f",     "\u202a",     "\u202e",
        "\u2060",     "\u2064",     "\u2066",     "\u206f",     "\ufeff",     "\ufff9",
        "\ufffb",     "\U000110BD", "\U000110CD", "\U00013430", "\U0001343F", "\U0001BCA0",
        "\U0001BCA3", "\U0001D173", "\U0001D17A", "\U000E0001", "\U000E0020", "\U000E007F"}},
      // Bytes that a lenient reader would take for characters that are refused, or for none.
      {"it is not valid UTF-8",
       {"\xc0\xa0", "\xe0\x80\xa0", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\xf8\x88\x80\x80\x80", "\x80",
        "\xe2\x80", "\xff"}},
      {"it is longer than 2048 bytes", {std::string(2049 - page.size(), 'a')}},
  };
  for (const auto& [fault, tails] : cases) {
    for (const std::string& tail : tails) EXPECT_EQ(address_fault(page + tail), fault) << tail.substr(0, 20);
  }
  // "https:/a.org" has the right scheme but lacks the second slash.
  for (const char* address : {"file:///etc/passwd", "https:/a.org"})
    EXPECT_EQ(address_fault(address), "it is not an http or https address") << address;
  // Both faults apply here, and the one about the content must be reported.
  EXPECT_EQ(address_fault("ftp://a b"), "it holds a space");
}

TEST(Settings, OnlyHttpAndHttpsAreWebAddresses) {
  const std::string page = "http://a.org/";
  // The scheme may be in capitals, and letters beyond ASCII are accepted. The longest address here
  // is 2013 bytes, within the 2048 allowed.
  for (const std::string& address :
       {page, std::string("HTTPS://a.org/b?c=d;e"), page + "caf\u00e9\u2027", page + std::string(2000, 'a')})
    EXPECT_TRUE(is_web_address(address)) << address.substr(0, 40);
  for (const std::string& address : std::initializer_list<std::string>{
           "", "a.org", "https://", "http:///etc", "file:///etc/passwd", "httpx://a.org",
           "javascript:http://a.org", " http://a.org", "http://a.org --flag", "http://a\n",
           page + "\x1b]2;x\a", page + '\x7f', page + "\u0085", page + "\u009b2J", page + "\u2028",
           page + "\u2029", page + std::string(3000, 'a')}) {
    EXPECT_FALSE(is_web_address(address)) << address.substr(0, 40);
  }
}

}  // namespace
}  // namespace zorvel
