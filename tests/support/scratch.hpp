#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "files/error.hpp"
#include "files/json.hpp"

namespace zorvel {

/// A folder that lasts for one test.
class Scratch {
 public:
  Scratch() {
    std::string name = std::filesystem::temp_directory_path() / "zorvel-XXXXXX";
    folder_ = mkdtemp(name.data());
  }
  Scratch(const Scratch&) = delete;
  Scratch& operator=(const Scratch&) = delete;
  ~Scratch() { remove_all(folder_); }

  const std::filesystem::path& folder() const { return folder_; }

  std::filesystem::path write(const std::string& name, std::string_view content) const {
    const std::filesystem::path file = folder_ / name;
    create_directories(file.parent_path());
    std::ofstream(file) << content;
    return file;
  }

 private:
  std::filesystem::path folder_;
};

/// The message of the error that `act` throws.
template <typename Error = Fault, typename Act>
std::string error_from(Act act) {
  try {
    act();
  } catch (const Error& error) {
    return error.what();
  }
  return "(accepted)";
}

/// A map of 20 by 12 cells with one layer of `objects`, and then `changes` to its fields.
inline std::string map_with(const std::string& objects, const std::string& changes = "{}") {
  Json map = Json::parse(R"({"type": "map", "orientation": "orthogonal", "width": 20, "height": 12,
      "tilewidth": 60, "tileheight": 60, "layers": [{"type": "objectgroup", "name": "play", "objects": [)" +
                         objects + "]}]}");
  map.merge_patch(Json::parse(changes));
  return map.dump();
}

/// `text`, and then `times` the piece.
inline std::string repeated(std::string_view piece, int times, std::string text = {}) {
  for (int i = 0; i < times; ++i) text += piece;
  return text;
}

inline std::string point(const std::string& kind, int x = 0, int y = 0) {
  return Json{{"type", kind}, {"x", x}, {"y", y}, {"point", true}}.dump();
}

}  // namespace zorvel
