#include "files/settings.hpp"

#include "support/scratch.hpp"

namespace zorvel {
namespace {

TEST(Settings, TheUsersFileChangesOnlyWhatItNames) {
  const Scratch config;
  const Settings shipped = load_settings(ZORVEL_ROOT, config.folder());
  EXPECT_THAT(shipped.addresses, testing::Each(testing::Truly(is_web_address)));

  config.write("settings.json", R"({"twitter": "http://example.org"})");
  const Settings own = load_settings(ZORVEL_ROOT, config.folder());
  EXPECT_EQ(own.address_of(Page::twitter), "http://example.org");
  EXPECT_EQ(own.address_of(Page::youtube), shipped.address_of(Page::youtube));
}

TEST(Settings, ADamagedFileIsNamed) {
  const Scratch config;
  for (const char* text :
       {"", "{", "[]", R"({"twitter": 5})", R"({"twiter": ""})", R"({"twitter": "\u0000"})"}) {
    const std::string file = config.write("settings.json", text);
    EXPECT_THAT(error_from<FileError>([&] { load_settings(ZORVEL_ROOT, config.folder()); }),
                testing::StartsWith(file + ": "))
        << text;
  }
}

TEST(Settings, OnlyHttpAndHttpsAreWebAddresses) {
  for (const char* address : {"http://a.org", "HTTPS://a.org/b?c=d;e"})
    EXPECT_TRUE(is_web_address(address)) << address;
  for (const char* address :
       {"", "a.org", "https://", "http:///etc", "file:///etc/passwd", "httpx://a.org",
        "javascript:http://a.org", " http://a.org", "http://a.org --flag", "http://a\n"}) {
    EXPECT_FALSE(is_web_address(address)) << address;
  }
}

}  // namespace
}  // namespace zorvel
