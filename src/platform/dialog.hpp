#pragma once

#include <variant>

#include "platform/window.hpp"
#include "world/events.hpp"
#include "world/kinds.hpp"

namespace zorvel {

/// What holds the game up until the player has seen it.
using Dialog = std::variant<event::Message, event::ShowAdvert>;

/// The one button of a message box, in view coordinates: it is drawn here, and pressed here.
inline constexpr Box message_ok = Box::around(view_centre + Vec{0, 70}, look_of(object288).size);

/// Whether `press` closes the dialog, with the pointer where it is. A message waits for its OK, or a
/// key that means it, so that a press meant for the game cannot sweep it away unread; the advert asks
/// for any press.
bool closes(const Dialog& dialog, const gesture::Change& press, Vec pointer);

}  // namespace zorvel
