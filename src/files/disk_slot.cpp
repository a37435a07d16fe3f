#include "files/disk_slot.hpp"

#include <csignal>
#include <utility>

#include "files/error.hpp"
#include "files/paths.hpp"
#include "files/slot_format.hpp"

namespace zorvel {
namespace {

/// Under a limit on file sizes, a write then fails as on a full disk instead of ending the program.
void survive_size_limit() {
  sigset_t signals;
  sigemptyset(&signals);
  sigaddset(&signals, SIGXFSZ);
  pthread_sigmask(SIG_BLOCK, &signals, nullptr);
}

/// The game in memory is as it was saved or loaded; only the file lets the player down.
constexpr std::string_view unsaved = "Saved only until you quit: the disk refused it";
constexpr std::string_view unloadable = "Saved only until you quit: too large to load again";
constexpr std::string_view unloaded = "Nothing loaded: the saved game cannot be read";

}  // namespace

DiskSlot::DiskSlot(const std::filesystem::path& folder, const Rooms& rooms)
    : file_(folder / "a.slot"), rooms_(rooms) {
  std::packaged_task<std::shared_ptr<const State>()> reading([this] { return read(); });
  from_last_time_ = reading.get_future();
  thread_ = std::thread([this, reading = std::move(reading)]() mutable {
    std::exchange(reading, {})();
    write_until_closed();
  });
}

DiskSlot::~DiskSlot() {
  {
    const std::scoped_lock lock(mutex_);
    closing_ = true;
  }
  changed_.notify_one();
  thread_.join();
}

void DiskSlot::save(std::shared_ptr<const State> state) {
  from_last_time_ = {};
  SaveSlot::save(state);
  {
    const std::scoped_lock lock(mutex_);
    unwritten_.swap(state);
  }
  changed_.notify_one();
}

std::shared_ptr<const State> DiskSlot::load() {
  if (from_last_time_.valid()) {
    try {
      SaveSlot::save(std::exchange(from_last_time_, {}).get());
    } catch (const FileError& error) {
      complain(error.what());
      tell(unloaded);
    }
  }
  return SaveSlot::load();
}

std::optional<std::string> DiskSlot::news() {
  const std::scoped_lock lock(mutex_);
  return std::exchange(news_, std::nullopt);
}

void DiskSlot::tell(std::string_view news) {
  const std::scoped_lock lock(mutex_);
  news_ = news;
}

std::shared_ptr<const State> DiskSlot::read() const {
  std::error_code ignored;
  if (status(file_, ignored).type() == std::filesystem::file_type::not_found) return nullptr;
  return parse_file(
      file_,
      [this](std::string_view text) { return std::make_shared<const State>(decode_slot(text, rooms_)); },
      largest_slot(rooms_));
}

/// Null once the slot is closing and all is written.
std::shared_ptr<const State> DiskSlot::wait_for_unwritten() {
  std::unique_lock lock(mutex_);
  changed_.wait(lock, [this] { return unwritten_ || closing_; });
  return std::exchange(unwritten_, nullptr);
}

void DiskSlot::write_until_closed() {
  survive_size_limit();
  // A held key saves in every frame; a run of failures is one line. The player hears of each.
  bool failing = false;
  const auto fail = [&](std::string_view error, std::string_view news) {
    if (!std::exchange(failing, true)) complain(error);
    tell(news);
  };
  while (const std::shared_ptr<const State> state = wait_for_unwritten()) {
    try {
      replace_file(file_, encode_slot(*state, rooms_));
      failing = false;
    } catch (const FileError& error) {
      fail(error.what(), unsaved);
    } catch (const Fault& fault) {
      // A slot that would not load is kept from replacing one that does.
      fail(FileError(file_, std::string("not saved: ") + fault.what()).what(), unloadable);
    }
  }
}

}  // namespace zorvel
