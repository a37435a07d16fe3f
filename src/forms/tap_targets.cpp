// Targets that the pointer must pop. One that gets past ends the attempt, though it harms no form.

#include "forms/families.hpp"
#include "forms/mechanics.hpp"

namespace zorvel {

void add_tap_targets(Rules& rules) {
  rules.of({O_BOLAS_APRETAR, O_V_25}).on_contact(O_LIMITE, die());
  rules.of(O_BOLAS_APRETAR)
      .on_pointer(Edge::pressed, all(show({Burst::explosion, EffectSize::medium, colour::cyan}), vanish));

  // A swipe is enough for this one.
  const Action pop = all(vanish, show({Burst::ellipse, EffectSize::medium, colour::magenta, Layer::below}));
  for (const Edge edge : {Edge::pressed, Edge::held, Edge::released}) rules.of(O_V_25).on_pointer(edge, pop);
}

}  // namespace zorvel
