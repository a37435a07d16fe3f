#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

#include "world/input.hpp"
#include "world/kinds.hpp"

namespace zorvel {

class World;
struct Instance;

using Action = std::function<void(World&, Instance& self)>;
using ContactRule = std::function<void(World&, Instance& self, Instance& other)>;

/// A moment at which a kind can have a handler. The numbers after the named ones are the input's.
enum class Hook : std::uint8_t { creation, removal, game_start, animation_end, begin_step, step, end_step };

/// A button's edge, wherever the pointer is.
constexpr Hook hook_of(Button button, Edge edge) {
  return static_cast<Hook>(static_cast<int>(Hook::end_step) + 1 + 3 * static_cast<int>(button) +
                           static_cast<int>(edge));
}

/// The primary button's edge, with the pointer over the instance.
constexpr Hook pointer_hook(Edge edge) { return hook_of(static_cast<Button>(button_count), edge); }

inline constexpr std::size_t hook_count = static_cast<std::size_t>(pointer_hook(Edge::released)) + 1;

/// The handlers of every kind: filled once at start-up, then only read.
///
///     rules.of(O_VACIO_27).on_contact(O_BALL, all(count_coin, vanish));
///
/// A kind has one handler for a hook and one rule for another kind. A later one replaces the
/// earlier, so a family states its rule first and its exceptions after it.
class Rules {
 public:
  class Builder {
   public:
    Builder& on(Hook hook, const Action& action);
    Builder& on_creation(const Action& action) { return on(Hook::creation, action); }
    Builder& on_removal(const Action& action) { return on(Hook::removal, action); }
    Builder& on_game_start(const Action& action) { return on(Hook::game_start, action); }
    Builder& on_animation_end(const Action& action) { return on(Hook::animation_end, action); }
    Builder& on_begin_step(const Action& action) { return on(Hook::begin_step, action); }
    Builder& on_step(const Action& action) { return on(Hook::step, action); }
    Builder& on_end_step(const Action& action) { return on(Hook::end_step, action); }
    Builder& on_held(Button button, const Action& action) { return on(hook_of(button, Edge::held), action); }
    Builder& on_pressed(Button button, const Action& action) {
      return on(hook_of(button, Edge::pressed), action);
    }
    Builder& on_released(Button button, const Action& action) {
      return on(hook_of(button, Edge::released), action);
    }
    Builder& on_pointer(Edge edge, const Action& action) { return on(pointer_hook(edge), action); }

    Builder& on_contact(const KindSet& others, ContactRule rule);
    Builder& on_contact(const KindSet& others, Action action);

    /// New instances start with this motion, before their creation handler runs.
    Builder& scrolling_at(Vec speed);

   private:
    friend class Rules;
    Builder(Rules& rules, const KindSet& kinds) : rules_(rules), kinds_(kinds.members()) {}

    Rules& rules_;
    std::vector<Kind> kinds_;
  };

  Rules() = default;
  Rules(Rules&&) = default;
  Rules(const Rules&) = delete;

  Builder of(const KindSet& kinds) { return {*this, kinds}; }

  /// Null where the kind has none.
  const Action* handler(Kind kind, Hook hook) const {
    return kinds_[kind].handlers[static_cast<std::size_t>(hook)];
  }
  const ContactRule* contact_rule(Kind actor, Kind other) const {
    const auto& contacts = kinds_[actor].contacts;
    return contacts.empty() ? nullptr : contacts[other];
  }

  Vec first_speed(Kind kind) const { return kinds_[kind].first_speed; }

  /// The kinds whose instances look around for contacts, for both sides: at least one of the two
  /// kinds of every contact rule. They are the few that stay put while the many scroll past.
  KindSet lookouts() const;

  /// The kinds that have a rule for some solid kind.
  KindSet landers() const;

 private:
  struct OfKind {
    std::array<const Action*, hook_count> handlers{};
    std::vector<const ContactRule*> contacts;  ///< By the other's kind; empty if there are none.
    KindSet answered;                          ///< The kinds that `contacts` has a rule for.
    Vec first_speed;
  };

  std::vector<OfKind> kinds_ = std::vector<OfKind>(kind_limit);
  KindSet scrolling_;
  // Deques, because the tables above point into them.
  std::deque<Action> actions_;
  std::deque<ContactRule> contact_rules_;
};

}  // namespace zorvel
