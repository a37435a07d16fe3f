/*
 * Reads one `name=value` setting into an Instrument, and supplies the text that defines the
 * standard instruments. apply_setting() splits the word, handles the wave and the base pitch
 * itself, and looks up every other name in a table of numeric settings. The table gives both the
 * member to write and the range for its value. Settings change the instrument in place, so their
 * order matters: a later one replaces an earlier one of the same name.
 */
#include "synth/instrument.hpp"

#include "synth/harmony.hpp"

namespace zorvel::synth {
namespace {

// A numeric setting is one row of data, so a new one needs a float member in Instrument and a row
// in the table, but no new branch.
struct Knob {
  std::string_view name;
  // A pointer to member names a field without an object, so one table serves every instrument.
  float Instrument::*value;
  double low, high;
};

// clang-format off
constexpr Knob knobs[] = {
    {"tone",       &Instrument::tone,       0,     1},
    {"width",      &Instrument::width,      0.05,  0.95},
    {"detune",     &Instrument::detune,     0,     100},
    {"sub",        &Instrument::sub,        0,     2},
    {"noise",      &Instrument::noise,      0,     2},
    {"fm",         &Instrument::fm,         0,     4},
    {"fm_ratio",   &Instrument::fm_ratio,   0.1,   16},
    {"fm_time",    &Instrument::fm_time,    0.001, 20},
    {"shift",      &Instrument::shift,      -36,   36},
    {"sweep",      &Instrument::sweep,      -72,   72},
    {"sweep_time", &Instrument::sweep_time, 0.001, 20},
    {"vibrato",    &Instrument::vibrato,    0,     200},
    {"attack",     &Instrument::attack,     0.0001, 10},
    {"decay",      &Instrument::decay,      0.001, 20},
    {"sustain",    &Instrument::sustain,    0,     1},
    {"release",    &Instrument::release,    0.001, 5},
    {"gate",       &Instrument::gate,       0.1,   1},
    {"drive",      &Instrument::drive,      0,     20},
    {"cutoff",     &Instrument::cutoff,     20,    18000},
    {"resonance",  &Instrument::resonance,  0,     0.9},
    {"open",       &Instrument::open,       -8,    8},
    {"open_time",  &Instrument::open_time,  0.001, 20},
    {"highpass",   &Instrument::highpass,   20,    18000},
    {"gain",       &Instrument::gain,       0,     2},
    {"pan",        &Instrument::pan,        -1,    1},
    {"echo",       &Instrument::echo,       0,     1},
    {"reverb",     &Instrument::reverb,     0,     1},
    {"pump",       &Instrument::pump,       0,     1},
    {"duck",       &Instrument::duck,       0,     1},
};
// clang-format on

Wave read_wave(Word word) {
  // Names must match exactly, capitals included. Nothing is returned after the last test, so this
  // relies on fail() not coming back.
  if (word.text == "sine") return Wave::sine;
  if (word.text == "triangle") return Wave::triangle;
  if (word.text == "saw") return Wave::saw;
  if (word.text == "pulse") return Wave::pulse;
  word.fail("unknown wave");
}

// The reference points into the constant table and stays valid after the call. A name in no row
// ends in fail().
const Knob& find_knob(Word name) {
  for (const Knob& knob : knobs) {
    if (knob.name == name.text) return knob;
  }
  name.fail("unknown setting");
}

}  // namespace

// The instrument keeps whatever the word does not mention. `like` is no setting here and would
// fail as unknown, so it must be dealt with before the words that follow it are applied.
void apply_setting(Instrument& instrument, Word setting) {
  const auto [name, value] = setting.split('=');
  // This must come before the branches, since each of them dereferences the optional value.
  if (!value) setting.fail("no value for");
  if (name.text == "wave") {
    instrument.wave = read_wave(*value);
  } else if (name.text == "base") {
    // The base is a note name and not a number, which is why it is not in the table. G1 gives 7 +
    // (1 + 1) * 12 = 31.
    instrument.base = read_pitch(*value);
  } else {
    const Knob& knob = find_knob(name);
    // For `cutoff=400` the row gives Instrument::cutoff and the range 20 to 18000, and 400 is
    // stored as a float. The range is applied to the double, before it is narrowed.
    instrument.*knob.value = static_cast<float>(value->number(knob.low, knob.high));
  }
}

// The view points at a string literal, which lives as long as the program, so callers may keep it.
std::string_view standard_instruments() {
  // Each `like` names an instrument defined further up and stands before the settings that differ
  // from it, so keep that order when you add or move one. For example, openhat raises the decay of
  // hat from 0.09 to 0.4 but does not repeat its noise or highpass. Values must stay inside the
  // ranges of the table above: a resonance of 0.95 would lie beyond its limit of 0.9.
  return R"(
instrument kick    base=G1 sweep=32 sweep_time=0.13 attack=0.0005 decay=0.42 sustain=0 release=0.3
                   drive=1.2 noise=0.12 cutoff=400 open=4.5 open_time=0.1 gain=0.56 pump=1
instrument snare   wave=triangle base=G3 sweep=10 sweep_time=0.08 tone=0.8 noise=1 attack=0.0005 decay=0.3
                   sustain=0 release=0.28 highpass=150 cutoff=8000 gain=0.44 reverb=0.25
instrument clap    tone=0 noise=2 attack=0.004 decay=0.24 sustain=0 release=0.24 highpass=900 cutoff=2800
                   resonance=0.3 gain=0.45 reverb=0.4
instrument rim     base=A4 fm=0.5 fm_ratio=2.7 fm_time=0.08 noise=0.3 attack=0.0005 decay=0.09 sustain=0
                   highpass=300 cutoff=7000 gain=0.3 pan=-0.15 reverb=0.35
instrument tom     base=A2 sweep=9 sweep_time=0.5 noise=0.15 attack=0.001 decay=0.45 sustain=0 release=0.4
                   cutoff=3000 gain=0.36 pan=-0.2 reverb=0.2
instrument hat     tone=0 noise=1 attack=0.0005 decay=0.09 sustain=0 release=0.08 highpass=7000
                   cutoff=14000 gain=0.22 pan=0.25
instrument openhat like=hat decay=0.4 release=0.22 gain=0.14 pan=-0.2 reverb=0.1
instrument shaker  like=hat attack=0.012 highpass=5000 cutoff=10000 gain=0.12 pan=-0.3
instrument crash   like=hat decay=2.4 release=2.4 highpass=4000 cutoff=10000 gain=0.14 pan=0 reverb=0.4
instrument riser   tone=0 noise=1 attack=1.6 release=0.3 gate=1 highpass=500 cutoff=12000 open=-4.5
                   open_time=8 resonance=0.5 gain=0.08 reverb=0.5

instrument bass    wave=saw base=G1 sub=0.6 decay=0.8 sustain=0.7 release=0.06 gate=0.85 cutoff=420 open=2.6
                   open_time=0.7 resonance=0.3 gain=0.22 duck=0.55
instrument round   like=bass wave=triangle sub=0.2 drive=1 cutoff=700 open=1 release=0.12 gain=0.21 duck=0.35
instrument pad     wave=saw base=G3 detune=13 attack=0.12 release=0.8 gate=0.97 cutoff=1900 highpass=180
                   gain=0.085 reverb=0.5 duck=0.65
instrument stab    like=pad base=A3 attack=0.003 decay=0.6 sustain=0.3 release=0.15 gate=0.8 cutoff=1400
                   open=2.2 open_time=0.7 gain=0.15 echo=0.15 reverb=0.3 duck=0.35
instrument keys    base=G3 detune=5 fm=0.28 fm_time=4 decay=4 sustain=0.1 release=0.35 gain=0.1 reverb=0.3
                   duck=0.2
instrument pluck   wave=pulse width=0.3 base=G3 decay=0.5 sustain=0 release=0.3 cutoff=1100 open=2.4
                   open_time=0.5 resonance=0.3 highpass=200 gain=0.11 pan=-0.4 echo=0.4 reverb=0.2 duck=0.35
instrument bell    base=G4 fm=0.24 fm_ratio=4 fm_time=1.5 attack=0.001 decay=2.2 sustain=0 release=1.1
                   gain=0.22 pan=0.1 echo=0.35 reverb=0.45
instrument flute   wave=triangle noise=0.05 vibrato=18 attack=0.025 sustain=0.8 release=0.25 cutoff=5000
                   gain=0.23 echo=0.3 reverb=0.4 duck=0.1
instrument chip    wave=pulse width=0.3 vibrato=20 decay=0.8 sustain=0.65 cutoff=3200 open=1.2 highpass=200
                   gain=0.16 echo=0.3 reverb=0.2 duck=0.15
instrument lead    wave=saw detune=11 sub=0.2 vibrato=14 sustain=0.7 release=0.18 cutoff=3400 open=1.3
                   resonance=0.15 highpass=200 gain=0.25 echo=0.3 reverb=0.3 duck=0.2
)";
}

}  // namespace zorvel::synth
