#pragma once

#include <condition_variable>
#include <filesystem>
#include <future>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include "flow/game.hpp"

namespace zorvel {

/// Slot "a", kept in a file as well as in memory. A thread of its own reads and writes the file, so
/// a slow disk never holds up a frame. Trouble with the file costs a line on standard error, and news
/// for the player, but play goes on.
class DiskSlot : public SaveSlot {
 public:
  /// `rooms` must outlive the slot, unchanged. The folder is made by the first save.
  DiskSlot(const std::filesystem::path& folder, const Rooms& rooms);
  /// Waits until the last save is on the disk.
  ~DiskSlot() override;

  void save(std::shared_ptr<const State> state) override;
  /// A load that comes before any save, and before the file has been read, does wait for it:
  /// what a frame does must not depend on the disk's speed.
  std::shared_ptr<const State> load() override;

  /// What the player should hear of the last save or load that failed, once; nothing if none has
  /// failed since the last time. Safe on any thread.
  std::optional<std::string> news();

 private:
  std::shared_ptr<const State> read() const;
  std::shared_ptr<const State> wait_for_unwritten();
  void write_until_closed();
  void tell(std::string_view news);

  const std::filesystem::path file_;
  const Rooms& rooms_;
  std::future<std::shared_ptr<const State>> from_last_time_;  ///< Valid until the first load or save.

  std::mutex mutex_;
  std::condition_variable changed_;
  std::shared_ptr<const State> unwritten_;  ///< Only the newest save is worth writing.
  bool closing_ = false;
  std::optional<std::string> news_;
  std::thread thread_;
};

}  // namespace zorvel
