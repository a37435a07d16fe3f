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

TEST(Settings, OnlyHttpAndHttpsAreWebAddresses) {
  const std::string page = "http://a.org/";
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
