/*
 * Tells from one button change whether the open dialog closes; a release never does, wherever it
 * falls.
 */
#include "platform/dialog.hpp"

namespace zorvel {

bool closes(const Dialog& dialog, const gesture::Change& press, Vec pointer) {
  if (!press.down) return false;
  if (std::holds_alternative<event::ShowAdvert>(dialog)) return true;
  return press.confirms || (press.button == Button::primary && message_ok.contains(pointer));
}

}  // namespace zorvel
