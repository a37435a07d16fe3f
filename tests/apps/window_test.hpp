/// The real program in a real window: an X server of the test's own, and xdotool for hands.
#pragma once

#include <fcntl.h>
#include <sys/prctl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <csignal>
#include <functional>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include "apps/x_server.hpp"
#include "files/paths.hpp"
#include "support/scratch.hpp"
#include "world/kinds.hpp"

namespace zorvel {

using Words = std::vector<std::string>;

/// The limit is met only by a failing test, so it can be generous to a busy machine.
inline void wait_until(const std::string& what, const std::function<bool()>& holds) {
  const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
  while (!holds()) {
    if (std::chrono::steady_clock::now() > limit) throw std::runtime_error("waited in vain for " + what);
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  }
}

/// Whether a program lies on PATH, where the tests start their programs from.
inline bool on_path(const std::string& program) {
  std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
  for (std::string folder; std::getline(folders, folder, ':');) {
    if (access((std::filesystem::path(folder) / program).c_str(), X_OK) == 0) return true;
  }
  return false;
}

/// A program that never outlives the test. Both its outputs go to `log`.
class Process {
 public:
  Process(Words command, const std::filesystem::path& log) {
    std::vector<char*> arguments;
    for (std::string& word : command) arguments.push_back(word.data());
    arguments.push_back(nullptr);
    const int output = open(log.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0600);
    id_ = fork();
    if (id_ == 0) {
      prctl(PR_SET_PDEATHSIG, SIGTERM);
      dup2(output, STDOUT_FILENO);
      dup2(output, STDERR_FILENO);
      execvp(arguments[0], arguments.data());
      _exit(127);
    }
    close(output);
    if (id_ < 0) throw std::runtime_error("cannot start " + command[0]);
  }
  Process(const Process&) = delete;
  Process& operator=(const Process&) = delete;
  ~Process() {
    if (has_ended()) return;
    kill(id_, SIGTERM);
    waitpid(id_, nullptr, 0);
  }

  bool has_ended() {
    rusage usage{};
    if (int status = 0; !status_ && wait4(id_, &status, WNOHANG, &usage) == id_) {
      status_ = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
      peak_megabytes_ = static_cast<double>(usage.ru_maxrss) / 1024;
      const auto seconds = [](timeval time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) / 1e6;
      };
      processor_seconds_ = seconds(usage.ru_utime) + seconds(usage.ru_stime);
    }
    return status_.has_value();
  }
  /// Of all its threads, so far: the work that it has done.
  double processor_seconds() {
    if (has_ended()) return processor_seconds_;
    // The fields after the program's name, which is in brackets and may hold anything.
    std::ifstream fields("/proc/" + std::to_string(id_) + "/stat");
    fields.ignore(std::numeric_limits<std::streamsize>::max(), ')');
    std::string skipped;
    for (int field = 3; field < 14; ++field) fields >> skipped;
    double user = 0;
    double system = 0;
    fields >> user >> system;
    return (user + system) / static_cast<double>(sysconf(_SC_CLK_TCK));
  }
  /// Waits for the end. -1 after a crash.
  int status() {
    wait_until("a program's end", [this] { return has_ended(); });
    return *status_;
  }
  int stop() {
    kill(id_, SIGTERM);
    return status();
  }
  /// The most memory that it ever held at once. Known once it has ended.
  double peak_megabytes() const { return peak_megabytes_; }

 private:
  pid_t id_;
  std::optional<int> status_;
  double peak_megabytes_ = 0;
  double processor_seconds_ = 0;
};

/// A rectangle object that keeps its place, so that it stays in sight.
inline std::string held(const std::string& kind, const Box& box, const std::string& label = "") {
  Json object{{"type", kind},
              {"x", box.left},
              {"y", box.top},
              {"width", box.size().width},
              {"height", box.size().height}};
  for (const char* name : {"direction", "speed"}) {
    object["properties"].push_back({{"name", name}, {"type", "float"}, {"value", 0}});
  }
  if (!label.empty())
    object["properties"].push_back({{"name", "label"}, {"type", "string"}, {"value", label}});
  return object.dump();
}

class InAWindow : public testing::Test {
 protected:
  using Condition = std::function<bool(const Json& frame)>;

  /// On a screen of so many pixels, as Xvfb's -screen takes it, where no window manager runs.
  explicit InAWindow(const std::string& screen = "1280x720x24") { open_screen(screen); }

  /// In place of the last one, which goes with the game and the window manager on it.
  void open_screen(const std::string& screen) {
    game_.reset();
    manager_.reset();
    server_.emplace(Words{"sh", "-c",
                          "exec Xvfb -displayfd 1 -screen 0 \"$1\" -fbdir \"$0\" -noreset -nolisten tcp "
                          "2>/dev/null",
                          scratch_.folder(), screen},
                    file("display"));
    wait_until("Xvfb", [this] {
      if (server_->has_ended()) throw std::runtime_error("Xvfb has not started");
      return read_file(file("display")).ends_with('\n');
    });
    display_ = std::to_string(std::stoi(read_file(file("display"))));
  }

  /// Starts one on the screen, at home in the scratch folder, and waits until it frames windows there.
  void run_window_manager(const std::string& program) {
    if (program == "fluxbox") {
      // It would otherwise set a wallpaper, and put up a message where none can be set.
      scratch_.write(".fluxbox/init", "session.styleOverlay: " + file(".fluxbox/overlay").string() + '\n');
      scratch_.write(".fluxbox/overlay", "background: none\n");
    }
    Words command = environment();
    command.insert(command.end(), {"HOME=" + scratch_.folder().string(), program});
    manager_.emplace(command, file(program + ".log"));
    wait_until(program, [&] {
      if (manager_->has_ended())
        throw std::runtime_error(program + " has ended: " + read_file(file(program + ".log")));
      return has_window_manager(":" + display_);
    });
  }

  std::filesystem::path file(const std::string& name) const { return scratch_.folder() / name; }

  /// `changes` are to the environment, as env(1) takes them.
  void start(const Words& options, const Words& changes = {}, const std::string& program = ZORVEL_PROGRAM) {
    Words command = environment();
    command.insert(command.end(), changes.begin(), changes.end());
    command.insert(command.end(), {program, "--trace", scratch_.write("trace", "")});
    command.insert(command.end(), options.begin(), options.end());
    trace_ = std::ifstream(file("trace"));
    game_.emplace(command, file("log"));
  }

  /// As start(), but the trace goes into a pipe that `Held` reads. A frame whose line is longer than the pipe
  /// holds keeps the game waiting as it writes it, and so from all that comes after until `Held` reads on.
  class Held {
   public:
    explicit Held(const std::filesystem::path& pipe)
        // Not waiting for the game to open it, lest a game that never does keep the test waiting too.
        : end_(open(pipe.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {
      if (end_ < 0) throw std::runtime_error("cannot read " + pipe.string());
    }
    Held(const Held&) = delete;
    Held& operator=(const Held&) = delete;
    ~Held() { close(end_); }

    /// Until the game has written some of the trace, so that it now waits for the rest to be read.
    void await_start(Process& game) {
      wait_until("the first frame", [&] {
        if (game.has_ended()) throw std::runtime_error("the game ended before its first frame");
        std::array<char, 1> first{};
        return read(end_, first.data(), first.size()) > 0;
      });
    }
    /// Until the game has closed the pipe.
    void read_to_end() {
      fcntl(end_, F_SETFL, 0);
      for (std::array<char, 4096> chunk{}; read(end_, chunk.data(), chunk.size()) > 0;) {
      }
    }

   private:
    int end_;
  };
  std::unique_ptr<Held> start_held(const Words& options) {
    const std::filesystem::path pipe = file("pipe");
    if (mkfifo(pipe.c_str(), 0600) != 0) throw std::runtime_error("cannot make the pipe " + pipe.string());
    auto held = std::make_unique<Held>(pipe);
    Words command = environment();
    command.insert(command.end(), {ZORVEL_PROGRAM, "--trace", pipe.string()});
    command.insert(command.end(), options.begin(), options.end());
    game_.emplace(command, file("log"));
    return held;
  }

  /// Plays a map of `objects` in a window of another shape than the view's.
  void start_resized(const std::string& objects) {
    start({"--room", scratch_.write("fixture.tmj", map_with(objects))});
    await("the window", [](const Json& frame) { return frame["frame"] > 0; });
    on_window({"windowsize", "--sync", "%1", "640", "600"});
    view_at(0.5, 120);
  }

  /// Where the view lies in the window: so many window pixels to one of the view, under a bar so high.
  void view_at(double scale, double bar) {
    scale_ = scale;
    bar_ = bar;
  }

  /// Reads on in the trace, up to the first frame that meets the condition.
  Json await(const std::string& what, const Condition& holds) {
    Json frame;
    wait_until(what, [&] {
      const bool ended = game_->has_ended();
      for (std::string line; read_line(line);) {
        if (frame = Json::parse(line); holds(frame)) return true;
      }
      if (ended) throw std::runtime_error("the game ended before " + what + ": " + log());
      return false;
    });
    return frame;
  }

  /// The number of the last frame in the trace so far, or -1.
  int last_frame() {
    for (std::string line; read_line(line);) last_frame_ = Json::parse(line)["frame"];
    return last_frame_;
  }

  void xdotool(const Words& deeds) {
    Words command = environment();
    command.emplace_back("xdotool");
    command.insert(command.end(), deeds.begin(), deeds.end());
    if (Process(command, file("xdotool")).status() != 0) throw std::runtime_error(read_file(file("xdotool")));
  }
  /// Deeds for xdotool, done to the game's window, which they call %1.
  void on_window(Words deeds) {
    deeds.insert(deeds.begin(), {"search", "--sync", "--onlyvisible", "--name", "^Zorvel$"});
    xdotool(deeds);
  }
  /// In view coordinates.
  void point_at(Vec place) {
    on_window({"mousemove", "--window", "%1", std::to_string(std::lround(place.x * scale_)),
               std::to_string(std::lround(place.y * scale_ + bar_))});
  }
  /// Far shorter than a frame.
  void click(Vec place) {
    point_at(place);
    xdotool({"click", "1"});
  }

  /// The X server's number for the game's window.
  unsigned long game_window() {
    on_window({});
    return std::stoul(read_file(file("xdotool")));
  }
  /// Asks it to close, as the close button on its frame would.
  void close_window(unsigned long window) const { ask_to_close(":" + display_, window); }
  /// Where windows may go, as a panel along a side of the screen leaves it.
  void leave_for_windows(const std::array<long, 4>& area) const {
    zorvel::leave_for_windows(":" + display_, area);
  }
  /// As a window manager tells the frame around the game's window: left, right, top and bottom.
  void tell_frame(const std::array<long, 4>& frame) {
    zorvel::tell_frame(":" + display_, game_window(), frame);
  }
  /// Where the game's window lies, in its frame.
  WindowPlace window_place() { return window_place_of(":" + display_, game_window()); }
  /// Its place on the screen and its size, as xdotool tells them: X, Y, WIDTH and HEIGHT.
  std::map<std::string, int> window_geometry() {
    on_window({"getwindowgeometry", "--shell", "%1"});
    std::map<std::string, int> geometry;
    std::istringstream lines(read_file(file("xdotool")));
    for (std::string line; std::getline(lines, line);) {
      const std::size_t equals = line.find('=');
      if (const std::string name = line.substr(0, equals); name != "WINDOW" && name != "SCREEN")
        geometry[name] = std::stoi(line.substr(equals + 1));
    }
    return geometry;
  }

  std::string log() const { return read_file(file("log")); }

  /// A copy of the program in the scratch folder, with the assets beside it, which it then takes for
  /// its own. The checkout may lie where only its owner can read it, as in root's home folder.
  std::filesystem::path copy_of_game() const {
    copy(data_root() / "assets", file("assets"), std::filesystem::copy_options::recursive);
    std::filesystem::copy(ZORVEL_PROGRAM, file("game"));
    return file("game");
  }

  /// Lets every user read, and search or run, what the owner may in the scratch folder, whatever the
  /// umask gave it.
  void open_to_all() const {
    using std::filesystem::perms;
    const auto open = [](const std::filesystem::path& path) {
      const perms owner = status(path).permissions();
      perms added = perms::none;
      if ((owner & perms::owner_read) != perms::none) added |= perms::group_read | perms::others_read;
      if ((owner & perms::owner_exec) != perms::none) added |= perms::group_exec | perms::others_exec;
      permissions(path, added, std::filesystem::perm_options::add);
    };
    open(scratch_.folder());
    for (const auto& entry : std::filesystem::recursive_directory_iterator(scratch_.folder())) {
      if (!entry.is_symlink()) open(entry.path());
    }
  }

  /// The share of the screen's pixels in the box that have the light colour of the lettering.
  double lettered_share(const Box& box) const {
    // Xvfb keeps its screen in this file as xwd(1) would write it: a header of big-endian numbers,
    // a colour map, then rows of pixels.
    const std::string screen = read_file(file("Xvfb_screen0"));
    const auto number = [&](std::size_t at, std::size_t bytes, bool big_end) {
      std::uint32_t value = 0;
      for (std::size_t i = 0; i < bytes; ++i) {
        value = value << 8U | static_cast<std::uint8_t>(screen.at(at + (big_end ? i : bytes - 1 - i)));
      }
      return value;
    };
    const auto header = [&](std::size_t field) { return std::size_t{number(field * 4, 4, true)}; };
    if (header(11) != 32 || header(7) != 0)
      throw std::runtime_error("the screen has pixels of another shape");
    const std::size_t rows = header(0) + header(19) * 12;
    int lettered = 0;
    for (auto y = static_cast<std::size_t>(box.top); y < static_cast<std::size_t>(box.bottom); ++y) {
      for (auto x = static_cast<std::size_t>(box.left); x < static_cast<std::size_t>(box.right); ++x) {
        const std::uint32_t pixel = number(rows + y * header(12) + x * 4, 4, false);
        lettered +=
            ((pixel >> 16U) & 0xffU) > 0xe0 && ((pixel >> 8U) & 0xffU) > 0xe0 && (pixel & 0xffU) > 0xc0;
      }
    }
    return lettered / (box.size().width * box.size().height);
  }

  Scratch scratch_;
  /// It picks a free display and tells its number; its warnings must not get mixed up with that.
  std::optional<Process> server_;
  std::optional<Process> manager_;
  std::optional<Process> game_;

 private:
  Words environment() const {
    const std::string home = scratch_.folder();
    return {"env", "-u", "WAYLAND_DISPLAY", "-u", "SDL_VIDEODRIVER",
            std::string("DISPLAY=:").append(display_), "XDG_DATA_HOME=" + home, "XDG_CONFIG_HOME=" + home,
            "SDL_AUDIODRIVER=dummy",
            // D-Bus and the GL driver leak at exit, the latter after it is unloaded and cannot be named.
            "ASAN_OPTIONS=detect_leaks=0"};
  }

  /// False until the game has written the whole of it.
  bool read_line(std::string& line) {
    const std::streampos start = trace_.tellg();
    if (std::getline(trace_, line) && !trace_.eof()) return true;
    trace_.clear();
    trace_.seekg(start);
    return false;
  }

  std::string display_;
  std::ifstream trace_;
  int last_frame_ = -1;
  double scale_ = 1;
  double bar_ = 0;
};

}  // namespace zorvel
