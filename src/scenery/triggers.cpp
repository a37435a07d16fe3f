/*
 * Sets up the triggers that alter the view angle, background, glows and animated pictures. Most go
 * through add_once(), which removes the trigger and then acts on something else in the room, so
 * the toucher itself stays as it is. Lasting effects live in the kind or sprite of the instances
 * they change, or in the world's view and background. Continuous rotation is the exception: there
 * the trigger stays on as the controller.
 */
#include "scenery/scenery.hpp"
#include "world/actions.hpp"
#include "world/groups.hpp"

namespace zorvel {
namespace {

// A full turn is the same view as none, so O_ROTACION_360 sets 0.
constexpr std::pair<Kind, int> rotations[] = {
    {O_ROTACION_90, 90}, {O_ROTACION_180, 180}, {O_ROTACION_270, 270}, {O_ROTACION_360, 0}};

constexpr std::pair<Kind, Sprite> animations[] = {
    {O_ANIMATED_01, sprite455},     {O_ANIMATED_02, sprite459}, {O_ANIMATED_03, sprite458},
    {O_ANIMATED_CLOSE, S_MAGIC_03}, {O_ANIMA_01, S_ANI_01},     {O_ANIMA_02, S_ANI_02},
    {O_ANIMA_03, S_ANI_03},         {O_ANIMA_04, S_ANI_04},     {O_ANIMA_05, S_ANI_05},
    {O_ANIMA_06, S_ANI_06},         {O_ANIMA_07, S_ANI_07},     {O_ANIMA_08, S_ANI_08},
    {O_ANIMA_09, S_ANI_09},         {O_AMIMA_10, S_ANI_10},
};

constexpr std::pair<Kind, Sprite> magics[] = {
    {O_MAGIC_01, S_MAGIC_01}, {O_MAGIC_02, S_MAGIC_02}, {O_MAGIC_03, S_MAGIC_03}};

/// What each trigger makes of the resting glows. Only the first state passes; the others are for good.
constexpr std::pair<Kind, Kind> glow_states[] = {
    {O_RESPLANDOR_01, O_RESPLANDOR_X1}, {O_RESPLANDOR_02, O_BRILLO_02}, {O_RESPLANDOR_03, O_BRILLO_03},
    {O_RESPLANDOR_04, O_BRILLO_04},     {O_RESPLANDOR_05, O_BRILLO_05}, {O_RESPLANDOR_06, O_BRILLO_06},
    {O_RESPLANDOR_07, O_BRILLO_07},     {O_RESPLANDOR_08, O_BRILLO_08}, {O_RESPLANDOR_09, O_BRILLO_09},
    {O_RESPLANDOR_10, O_BRILLO_10},
};

constexpr KindSet animated_backdrops = range(O_ANIMATED_ROJO, ANIMATED_BLANCO);

/// A trigger that acts on the first touch and is gone.
void add_once(Rules& rules, Kind trigger, const KindSet& forms, const Action& action) {
  rules.of(trigger).on_contact(forms, all(vanish, action));
}

Action turn_view(int degrees) {
  return [degrees](World& world, Instance&) { world.set_view_angle(degrees); };
}

// The controller's own angle is the counter. It grows by one degree each step, and the view
// follows it.
void spin(World& world, Instance& controller) { world.set_view_angle(++controller.angle); }

Action set_background(int number) {
  return [number](World& world, Instance&) { world.set_background(number); };
}

void add_rotation(Rules& rules) {
  for (const auto& [trigger, degrees] : rotations) {
    // Removing the controllers is what makes the fixed angle last. One left alive would set its
    // own angle again on its next step.
    add_once(rules, trigger, changeable_forms,
             all(on_every(O_CONTROL_ROTACION_CONTINUA, vanish), turn_view(degrees)));
  }
  // The trigger turns into the controller instead of vanishing, because something must live on to
  // run spin() in each step.
  rules.of(O_ROTACION_CONTINUA).on_contact(changeable_forms, become(O_CONTROL_ROTACION_CONTINUA));
  rules.of(O_CONTROL_ROTACION_CONTINUA).on_step(spin);
}

void add_glows(Rules& rules) {
  for (const auto& [trigger, state] : glow_states) {
    // Only glows still in O_RESPLANDOR_X0 are changed. After O_RESPLANDOR_02 has made them
    // O_BRILLO_02, a later O_RESPLANDOR_03 finds none of them.
    add_once(rules, trigger, player_forms, on_every(O_RESPLANDOR_X0, become(state)));
  }
  rules.of(O_RESPLANDOR_X1).on_animation_end(become(O_RESPLANDOR_X0));

  add_once(rules, O_RESPLADOR_X2, player_forms - KindSet{O_MINI_NAVE, O_MINI_ANTINAVE, O_UMBRIK_NAVE},
           on_every({object427, O_RESPLADOR_X2_INICIA}, become(O_RESPLAOR_X2_ENTRA)));
  // This catches glows before or during their entrance. Once the animation has ended and they are
  // O_RESPLADOR_X2_FIJO, this trigger no longer changes them.
  add_once(rules, O_RESPLADOR_X3, player_forms - KindSet{O_UMBRIK_ROBOT, O_UMBRIK_ROBOT_VUELA},
           on_every({O_RESPLAOR_X2_ENTRA, O_RESPLADOR_X2_INICIA}, become(O_RESPLADOR_X3_FIJO)));
  rules.of(O_RESPLAOR_X2_ENTRA).on_animation_end(become(O_RESPLADOR_X2_FIJO));
}

}  // namespace

void add_triggers(Rules& rules) {
  add_rotation(rules);
  add_glows(rules);
  for (const auto& [trigger, number] : background_triggers)
    add_once(rules, trigger, player_forms, set_background(number));
  for (const auto& [trigger, sprite] : animations) {
    // Only the sprite changes and the kind stays O_ANIMATE_CLOSE, so the next trigger can swap the
    // picture again.
    add_once(rules, trigger, player_forms, on_every(O_ANIMATE_CLOSE, set_sprite(sprite)));
  }
  for (const auto& [trigger, sprite] : magics) {
    add_once(rules, trigger, player_forms - spiders, on_every(O_MAGIC_GENERATE, set_sprite(sprite)));
  }
  // These two triggers do not vanish, so they stay in the room after a touch.
  rules.of(O_V_24).on_contact(player_forms, on_every(animated_backdrops, become(O_ANIMATED_NOCHE)));
  rules.of(O_V_23).on_contact(changeable_forms, on_every(animated_backdrops, become(O_ANIMATED_AURORA)));
}

}  // namespace zorvel
