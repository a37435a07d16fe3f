#include "platform/theatre.hpp"

#include "platform/dialog.hpp"
#include "platform/frame_clock.hpp"
#include "platform/input_queue.hpp"
#include "platform/jukebox.hpp"
#include "platform/painter.hpp"
#include "platform/services.hpp"
#include "platform/window.hpp"

namespace zorvel {
namespace {

/// Time for the player to see where a checkpoint has put them.
constexpr int frames_to_show_checkpoint = 20;

/// Of a dialog in a game that runs by itself.
constexpr int frames_to_show_dialog = frames_per_second;

/// Long enough to read a line, short enough to be gone before it is in the way. It fades at the end.
constexpr std::chrono::seconds time_to_show_notice{2};
constexpr std::chrono::milliseconds time_to_fade_notice{400};

using Moment = std::chrono::steady_clock::time_point;

/// Carries input to the game, and its state and events to picture and sound.
class Theatre {
 public:
  Theatre(Game& game, const PlayPlan& plan, const std::filesystem::path& assets)
      : game_(game),
        plan_(plan),
        window_(assets / "screens/icon.svg", plan.fullscreen),
        painter_(window_.renderer(), assets),
        jukebox_(assets) {
    // A picture may take seconds, and a request to end must not wait for it.
    painter_.give_up_when([this] { return window_.is_asked_to_close(); });
  }

  void run();

 private:
  bool is_over() const;
  bool is_paused() const { return !plan_.last_frame && window_.is_unattended(); }
  void read_gestures();
  void hear_news(Moment now);
  void change(const gesture::Change& change);
  void tick();
  void begin_events();
  void carry_out_events();
  void open(const Dialog& dialog);
  void dismiss();
  void draw(Moment now);

  Game& game_;
  const PlayPlan& plan_;
  Window window_;
  Painter painter_;
  Jukebox jukebox_;
  Adverts adverts_;
  InputQueue input_;
  FrameClock clock_;

  std::int64_t frame_ = 0;
  std::span<const Event> events_left_;  ///< Of the last frame; a dialog holds up those after it.
  std::optional<Dialog> dialog_;
  int frames_to_wait_ = 0;
  std::string notice_;
  Moment notice_ends_{};
  bool in_motion_ = false;  ///< Whether the last tick of the clock ran a frame.
  bool closed_ = false;
};

void Theatre::run() {
  begin_events();
  auto before = std::chrono::steady_clock::now();
  while (!is_over()) {
    read_gestures();
    if (closed_) return;
    const auto now = std::chrono::steady_clock::now();
    jukebox_.pause(is_paused());
    if (is_paused()) {
      input_.let_go();
    } else {
      for (int due = clock_.advance(now - before); due > 0 && !is_over(); --due) tick();
    }
    before = now;
    hear_news(now);
    draw(now);
  }
}

bool Theatre::is_over() const {
  return closed_ || (!dialog_ && (game_.has_ended() || frame_ == plan_.last_frame));
}

void Theatre::read_gestures() {
  while (const std::optional<Gesture> gesture = window_.poll()) {
    std::visit(Overloaded{
                   [this](gesture::Point point) { input_.point_at(point.at); },
                   [this](const gesture::Change& each) { change(each); },
                   [this](gesture::Close) { closed_ = true; },
               },
               *gesture);
  }
}

void Theatre::hear_news(Moment now) {
  if (!plan_.news) return;
  if (std::optional<std::string> news = plan_.news()) {
    notice_ = std::move(*news);
    notice_ends_ = now + time_to_show_notice;
  }
}

/// While a dialog is up no press reaches the queue, which then ignores its release too: so neither the
/// press that closes it nor one that leaves it up reaches the game.
void Theatre::change(const gesture::Change& change) {
  if (dialog_) {
    if (closes(*dialog_, change, input_.pointer())) dismiss();
  } else if (change.button && !plan_.script) {
    input_.change(*change.button, change.down);
  }
}

void Theatre::tick() {
  in_motion_ = false;
  if (dialog_) {
    if (plan_.last_frame && --frames_to_wait_ == 0) dismiss();
  } else if (frames_to_wait_ > 0) {
    --frames_to_wait_;
  } else {
    ++frame_;
    const Turn turn(game_.world().state().view_angle);
    game_.run_frame(plan_.script ? plan_.script->at(frame_) : input_.take(turn));
    begin_events();
    in_motion_ = !dialog_;
  }
}

void Theatre::begin_events() {
  if (plan_.on_frame) plan_.on_frame(frame_);
  events_left_ = game_.world().events();
  carry_out_events();
}

/// Picture and sound take in the frame only after its dialogs, so a message stands over the room
/// that sent it and not over the one that follows.
void Theatre::carry_out_events() {
  for (; !events_left_.empty() && !dialog_; events_left_ = events_left_.subspan(1)) {
    std::visit(Overloaded{
                   [this](event::Message message) { open(message); },
                   [this](event::LoadAdvert) { adverts_.load(); },
                   [this](event::ShowAdvert advert) {
                     if (adverts_.take()) open(advert);
                   },
                   [this](event::OpenPage open) { open_page(plan_.settings.address_of(open.page)); },
                   [this](event::Loaded loaded) {
                     if (loaded.slot == Slot::practice) frames_to_wait_ = frames_to_show_checkpoint;
                   },
                   [](const auto&) {},
               },
               events_left_.front());
  }
  if (dialog_) return;
  painter_.watch(game_.world());
  jukebox_.listen(game_.world());
}

void Theatre::open(const Dialog& dialog) {
  dialog_ = dialog;
  frames_to_wait_ = frames_to_show_dialog;
  input_.let_go();
}

void Theatre::dismiss() {
  dialog_.reset();
  frames_to_wait_ = 0;
  carry_out_events();
}

void Theatre::draw(Moment now) {
  const bool points = !dialog_ && !plan_.script;
  painter_.draw(in_motion_ ? clock_.progress() : 1, points ? input_.pointer() : InputQueue::nowhere);
  // Half a picture is not shown.
  if (painter_.has_given_up()) return;
  if (game_.is_practising()) painter_.draw_practice_keys();
  if (dialog_) {
    std::visit(Overloaded{
                   [this](event::Message message) { painter_.draw_message(message.text); },
                   [this](event::ShowAdvert) { painter_.draw_advert(); },
               },
               *dialog_);
  } else if (is_paused()) {
    painter_.draw_pause();
  }
  // News goes over all else, for it may come at any time.
  if (const Seconds left = notice_ends_ - now; left > Seconds(0)) {
    painter_.draw_notice(notice_, std::min(1.0, left / time_to_fade_notice));
  }
  window_.present();
}

}  // namespace

void play_in_window(Game& game, const PlayPlan& plan) { Theatre(game, plan, data_root() / "assets").run(); }

}  // namespace zorvel
