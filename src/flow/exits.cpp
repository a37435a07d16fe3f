#include "flow/exits.hpp"

#include "flow/screens.hpp"
#include "world/actions.hpp"

namespace zorvel {
namespace {

Action leave_with(std::string_view message) { return all(emit(event::Message{message}), go_to_menu); }

}  // namespace

void add_exits(Rules& rules) {
  rules.of(O_REINICIO_PRACTICA)
      .on_contact(O_MUERTE, ask(request::Load{Slot::practice}))
      .on_contact(O_BALL, go_to_menu)
      .on_held(Button::del, ask(request::RestartGame{}))
      .on_held(Button::backspace, ask(request::RestartGame{}))
      .on_held(Button::control, ask(request::EndGame{}));

  // The twin keeps the exit's motion, so it slides away to the left while it plays. The digit 0,
  // this exit's key, leads to no room, and so needs no handler.
  rules.of(O_VACIO_A).on_contact(O_BALL, become(O_ANTIBALL));

  rules.of(O_VACIO_B).on_contact({O_MARCA_MENU, O_MINI_WAVE},
                                 all(vanish, emit(event::PlaySound{Sound::OMG_SOUNDS})));

  rules.of(O_VACIO_C)
      .on_contact(O_BALL, leave_with("COMING SOON (?"))
      .on_released(Button::escape, go_to_menu)
      .on_released(Button::backspace, leave_with("BYE :v"));
}

}  // namespace zorvel
