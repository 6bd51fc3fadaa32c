/*
 * Computes sounds from waveforms and noise: short effects and a typing loop as mono float buffers,
 * songs as 16-bit tracks. Notes and noise bursts are added into a buffer that grows to fit them,
 * then the finished mix is scaled to a set peak and faded at its ends, in that order. A song
 * starts as a row in a table; its seed yields the melody, which is rendered bar by bar with bass,
 * chords and drums. Random choices come from local generators with fixed seeds, so the same
 * request at the same rate gives the same samples, and calls share no changing state.
 */
#include "sound/synth.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace pfapp::synth {

namespace {

constexpr float kPi = 3.14159265358979f;

// Small, fast and the same everywhere: the sounds do not depend on the game's random numbers.
struct Noise {
  std::uint32_t s;
  // A zero state would stay zero through every shift and xor, so a zero seed is swapped for a
  // fixed one.
  explicit Noise(std::uint32_t seed) : s(seed ? seed : 0x9E3779B9u) {}
  // Xorshift step. The order and sizes of the three shifts define the sequence; changing them
  // changes every melody and noise burst.
  std::uint32_t next() {
    s ^= s << 13;
    s ^= s >> 17;
    s ^= s << 5;
    return s;
  }
  // Dropping 8 bits leaves 24, which a float holds exactly: 0 gives -1 and 16777215 gives just
  // under 1.
  float white() { return static_cast<float>(next() >> 8) / 8388608.0f - 1.0f; }  // [-1, 1)
  float real(float a, float b) {
    return a + (b - a) * static_cast<float>(next() >> 8) / 16777216.0f;
  }
  // Both ends are included: whole(-2, 2) takes the remainder by 5 and gives -2 to 2. `b` must not
  // be below `a`; b = a - 1 would divide by zero.
  int whole(int a, int b) {
    return a + static_cast<int>(next() % static_cast<std::uint32_t>(b - a + 1));
  }
};

// Twelve semitones double the frequency from note 69 at 440 Hz, so 81 gives 880 and 60 about
// 261.6.
float midiHz(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

// Band-limited step correction for the pulse wave (keeps high notes from buzzing).
float blep(float t, float dt) {
  // `t` is the phase since the edge and `dt` the phase step of one sample. Right after a rising
  // edge the result is -1, which pulls a pulse of +1 to 0, the middle of the jump.
  if (t < dt) {
    t /= dt;
    return t + t - t * t - 1.0f;
  }
  // The last sample before the edge: the correction climbs from 0 to 1 and lifts a pulse of -1
  // towards the same middle.
  if (t > 1.0f - dt) {
    t = (t - 1.0f) / dt;
    return t * t + t + t + 1.0f;
  }
  return 0.0f;
}

enum class Wave { Sine, Triangle, Pulse };

// Callers fill this with designated initializers, which C++ accepts only in declaration order, so
// moving a field breaks them. Fields left out keep the defaults here.
struct Note {
  // The release comes on top of `length`: a note of 0.1 s with a release of 0.04 s takes up 0.14
  // s.
  float start = 0, length = 0;  // seconds
  float hz = 440, hzEnd = 0;    // hzEnd > 0: glide to it over the note
  float amp = 0.2f;
  Wave wave = Wave::Sine;
  float duty = 0.5f;
  float attack = 0.005f, release = 0.03f;
  float decay = 0;    // > 0: exponential decay time constant after the attack
  float vibrato = 0;  // depth in semitones, 5.5 Hz
  float lowpass = 0;  // cut-off in Hz; 0: none
};

// Adds one note into `out`. The envelope reaches zero at the end of the note plus its release.
void addNote(Buffer& out, const Note& n, int rate) {
  const auto r = static_cast<float>(rate);
  // A negative start is moved to 0 rather than having its beginning cut off.
  const auto first = static_cast<std::size_t>(std::max(0.0f, n.start * r));
  const auto count = static_cast<std::size_t>((n.length + n.release) * r);
  // The buffer only grows and new samples start at zero, so notes may be added in any order and
  // may overlap.
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  // Phase counts cycles from 0 to 1 and is summed sample by sample, so a glide or vibrato bends
  // the pitch without a jump in the wave.
  float phase = 0, lp = 0;
  // One-pole low-pass coefficient; 1 passes the wave unfiltered. A cut-off of 1400 Hz at a rate of
  // 44100 gives about 0.18, so each sample moves 18% of the way to the new value.
  const float lpA = n.lowpass > 0 ? 1.0f - std::exp(-2.0f * kPi * n.lowpass / r) : 1.0f;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / r;
    float hz = n.hz;
    // The glide moves by equal ratios, so it sounds even to the ear: 520 to 1560 Hz is at about
    // 901 halfway, not 1040. The pitch stays at the end value during the release, and the small
    // floor keeps a zero length from dividing by zero.
    if (n.hzEnd > 0)
      hz = n.hz * std::pow(n.hzEnd / n.hz, std::min(1.0f, t / std::max(n.length, 1e-4f)));
    // Vibrato waits 0.08 s, so short notes keep a steady pitch.
    if (n.vibrato > 0 && t > 0.08f)
      hz *= std::pow(2.0f, n.vibrato * std::sin(2 * kPi * 5.5f * t) / 12.0f);
    const float dt = hz / r;
    float v = 0;
    switch (n.wave) {
      case Wave::Sine:
        v = std::sin(2 * kPi * phase);
        break;
      case Wave::Triangle:
        // The triangle begins at its top, +1, goes to -1 at half a cycle and returns. The attack
        // ramp starts from zero and hides that first jump.
        v = 4.0f * std::fabs(phase - 0.5f) - 1.0f;
        break;
      case Wave::Pulse: {
        v = phase < n.duty ? 1.0f : -1.0f;
        // Smooths the rising edge at phase 0. The next line does the falling edge by shifting the
        // phase so that `duty` lands on 0, with the sign turned round.
        v += blep(phase, dt);
        v -= blep(std::fmod(phase + 1.0f - n.duty, 1.0f), dt);
        break;
      }
    }
    phase += dt;
    // Taking off the whole part keeps phase in the 0 to 1 range that the wave shapes and blep()
    // expect.
    phase -= std::floor(phase);
    lp += (v - lp) * lpA;
    // Without a decay the level holds at 1 after the attack. A zero attack is fine, as `t` is
    // never below it and the division is not reached.
    float e = 1.0f;
    if (t < n.attack)
      e = t / n.attack;
    else if (n.decay > 0)
      e = std::exp(-(t - n.attack) / n.decay);
    // The release scales whatever level the attack or decay has reached, so even a note shorter
    // than its attack fades to zero.
    if (t > n.length) e *= std::max(0.0f, 1.0f - (t - n.length) / std::max(n.release, 1e-4f));
    out[first + i] += lp * e * n.amp;
  }
}

// Noise burst: `tone` 0 gives a hiss, higher values a brighter click; `hp` makes it thinner.
void addNoise(Buffer& out, float start, float length, float amp, float decay, Noise& rng, int rate,
              float lowpass = 8000, bool highpass = false) {
  const auto r = static_cast<float>(rate);
  // `start` must not be negative here, since it is converted to an unsigned index without the
  // clamp addNote() has.
  const auto first = static_cast<std::size_t>(start * r);
  const auto count = static_cast<std::size_t>(length * r);
  if (out.size() < first + count) out.resize(first + count, 0.0f);
  // `lowpass` sets the brightness: the higher the cut-off, the more of each fresh random value
  // gets through.
  const float a = 1.0f - std::exp(-2.0f * kPi * lowpass / r);
  float lp = 0, prev = 0;
  for (std::size_t i = 0; i < count; ++i) {
    const float t = static_cast<float>(i) / r;
    lp += (rng.white() - lp) * a;
    // Subtracting the previous filtered value cancels what changes slowly, which takes out the low
    // end and also lowers the level.
    float v = highpass ? lp - prev : lp;
    prev = lp;
    // Three factors: the dying-away, a 1 ms rise against a click, and a straight fall that reaches
    // zero at `length`. The burst therefore has no tail beyond its length, unlike a note.
    const float e =
        std::exp(-t / decay) * std::min(1.0f, t / 0.001f) * std::max(0.0f, 1.0f - t / length);
    out[first + i] += v * e * amp;
  }
}

// Short fades at both ends: no click when a sound starts, ends or loops.
void edges(Buffer& b, int rate, float inSec = 0.002f, float outSec = 0.01f) {
  // Fades are cut to the buffer's size, so a very short buffer works and an empty one skips both
  // loops. The first and last samples become exactly zero.
  const auto n = b.size();
  const auto fi = std::min(n, static_cast<std::size_t>(inSec * static_cast<float>(rate)));
  const auto fo = std::min(n, static_cast<std::size_t>(outSec * static_cast<float>(rate)));
  for (std::size_t i = 0; i < fi; ++i) b[i] *= static_cast<float>(i) / static_cast<float>(fi);
  for (std::size_t i = 0; i < fo; ++i)
    b[n - 1 - i] *= static_cast<float>(i) / static_cast<float>(fo);
}

void normalize(Buffer& b, float peak) {
  // Scales by the largest absolute sample: a peak of 0.8 with a target of 0.48 multiplies
  // everything by 0.6. Silence is left alone, which avoids dividing by zero.
  float m = 0;
  for (float v : b) m = std::max(m, std::fabs(v));
  if (m > 0)
    for (float& v : b) v *= peak / m;
}

// A struck bell: inharmonic partials, each dying away at its own pace.
void bell(Buffer& out, float start, float hz, float amp, int rate) {
  // The upper two partials are not whole multiples of the pitch, which gives the metallic ring.
  // Each lasts 3.2 of its decay times, when about 4% of its level is left for the release to
  // remove.
  const float ratio[] = {1.0f, 2.0f, 2.76f, 5.4f};
  const float level[] = {1.0f, 0.45f, 0.3f, 0.15f};
  const float decay[] = {0.55f, 0.35f, 0.22f, 0.12f};
  for (int i = 0; i < 4; ++i)
    addNote(out,
            {.start = start,
             .length = decay[i] * 3.2f,
             .hz = hz * ratio[i],
             .amp = amp * level[i],
             .attack = 0.002f,
             .release = 0.05f,
             .decay = decay[i]},
            rate);
}

}  // namespace

// The amplitudes in the branches only balance the parts of one sound against each other, because
// the final level is set after them. `name` must match exactly.
Buffer effect(std::string_view name, int rate) {
  Buffer b;
  // The seed depends on the length of the name alone, so "send", "ball" and "card" draw from the
  // same noise sequence.
  Noise rng(0xC0FFEEu + static_cast<std::uint32_t>(name.size()));
  if (name == "attention") {
    // Two low beeps: something is not possible.
    for (int i = 0; i < 2; ++i)
      addNote(b,
              {.start = 0.17f * static_cast<float>(i),
               .length = 0.1f,
               .hz = i ? 196.0f : 233.0f,
               .amp = 0.5f,
               .wave = Wave::Pulse,
               .duty = 0.4f,
               .attack = 0.006f,
               .release = 0.04f,
               .lowpass = 1400},
              rate);
  } else if (name == "bell") {
    bell(b, 0.0f, 1318.5f, 0.5f, rate);   // ding
    // The first bell still rings, for about 1.8 s in all, and the second is added over it.
    bell(b, 0.28f, 1046.5f, 0.5f, rate);  // dong
  } else if (name == "send") {
    // A rising chirp with a breath of air under it.
    addNote(b,
            {.length = 0.16f,
             .hz = 520,
             .hzEnd = 1560,
             .amp = 0.45f,
             .attack = 0.004f,
             .release = 0.06f},
            rate);
    // An octave above the chirp with the same threefold glide, so both move in parallel.
    addNote(b,
            {.length = 0.16f,
             .hz = 1040,
             .hzEnd = 3120,
             .amp = 0.08f,
             .attack = 0.004f,
             .release = 0.05f},
            rate);
    addNoise(b, 0.0f, 0.2f, 0.08f, 0.08f, rng, rate, 5000, true);
  } else if (name == "levelup") {
    // A major chord going up to the octave. The last note is held longer, with vibrato and a long
    // release, and ends about 0.85 s after the start.
    const float notes[] = {72, 76, 79, 84};
    for (int i = 0; i < 4; ++i) {
      const bool last = i == 3;
      const float start = 0.085f * static_cast<float>(i);
      addNote(b,
              {.start = start,
               .length = last ? 0.34f : 0.08f,
               .hz = midiHz(notes[i]),
               .amp = 0.3f,
               .wave = Wave::Pulse,
               .duty = 0.25f,
               .release = last ? 0.25f : 0.03f,
               .vibrato = last ? 0.15f : 0,
               .lowpass = 3500},
              rate);
      // The same tune an octave lower; its longer release fills the gaps between the notes above.
      addNote(b,
              {.start = start,
               .length = last ? 0.34f : 0.08f,
               .hz = midiHz(notes[i] - 12),
               .amp = 0.22f,
               .wave = Wave::Triangle,
               .release = 0.2f},
              rate);
    }
  } else if (name == "chat") {
    addNote(b, {.length = 0.04f, .hz = 1320, .amp = 0.4f, .attack = 0.003f, .release = 0.03f},
            rate);
    addNote(b,
            {.start = 0.075f,
             .length = 0.05f,
             .hz = 1760,
             .amp = 0.4f,
             .attack = 0.003f,
             .release = 0.05f},
            rate);
  } else if (name == "ball") {
    // A soft pop: a quick downward drop with a tiny click.
    addNote(b,
            {.length = 0.06f,
             .hz = 980,
             .hzEnd = 330,
             .amp = 0.55f,
             .attack = 0.002f,
             .release = 0.04f},
            rate);
    addNoise(b, 0.0f, 0.015f, 0.15f, 0.004f, rng, rate, 6000);
  } else if (name == "skillup") {
    // The notes start 0.055 s apart but ring for 0.3 s, so they pile up into a chord.
    const float notes[] = {79, 83, 86, 91};
    for (int i = 0; i < 4; ++i) {
      const float start = 0.055f * static_cast<float>(i);
      addNote(
          b,
          {.start = start, .length = 0.05f, .hz = midiHz(notes[i]), .amp = 0.32f, .release = 0.25f},
          rate);
      addNote(b,
              {.start = start,
               .length = 0.05f,
               .hz = midiHz(notes[i] + 12),
               .amp = 0.08f,
               .release = 0.2f},
              rate);
    }
  } else if (name == "parameterup") {
    addNote(b, {.length = 0.09f, .hz = 880, .amp = 0.35f, .wave = Wave::Triangle, .release = 0.05f},
            rate);
    addNote(b,
            {.start = 0.11f,
             .length = 0.2f,
             .hz = 1318.5f,
             .amp = 0.35f,
             .wave = Wave::Triangle,
             .release = 0.2f},
            rate);
  } else if (name == "card") {
    // A swoosh, then the card lands.
    const auto r = static_cast<float>(rate);
    Buffer swoosh;
    // A decay time of 10 s barely acts within 0.26 s, which leaves the loudness to the curve
    // applied below.
    addNoise(swoosh, 0.0f, 0.26f, 1.0f, 10.0f, rng, rate, 2500, true);
    for (std::size_t i = 0; i < swoosh.size(); ++i) {
      const float t = static_cast<float>(i) / r / 0.26f;
      // Half a sine wave over the 0.26 s swells the noise up and away again.
      swoosh[i] *= 0.35f * std::sin(kPi * t);
    }
    // The swoosh is shaped in its own buffer before the landing is added, so the curve does not
    // mute the landing, which starts 0.01 s before the swoosh ends.
    b = swoosh;
    addNoise(b, 0.25f, 0.04f, 0.4f, 0.008f, rng, rate, 3000);
    addNote(
        b,
        {.start = 0.25f, .length = 0.03f, .hz = 220, .hzEnd = 140, .amp = 0.3f, .release = 0.04f},
        rate);
  } else if (name == "news") {
    addNote(b, {.length = 0.12f, .hz = 784, .amp = 0.3f, .release = 0.35f, .decay = 0.25f}, rate);
    addNote(b,
            {.start = 0.13f,
             .length = 0.2f,
             .hz = 1174.7f,
             .amp = 0.3f,
             .release = 0.4f,
             .decay = 0.3f},
            rate);
  } else if (name == "panel") {
    addNote(b,
            {.length = 0.02f,
             .hz = 1900,
             .hzEnd = 1500,
             .amp = 0.22f,
             .attack = 0.001f,
             .release = 0.02f},
            rate);
    addNote(b,
            {.length = 0.03f,
             .hz = 180,
             .hzEnd = 120,
             .amp = 0.25f,
             .attack = 0.001f,
             .release = 0.03f},
            rate);
  } else if (name == "close") {
    addNote(b, {.length = 0.05f, .hz = 880, .amp = 0.28f, .wave = Wave::Triangle, .release = 0.03f},
            rate);
    addNote(b,
            {.start = 0.07f,
             .length = 0.06f,
             .hz = 660,
             .amp = 0.28f,
             .wave = Wave::Triangle,
             .release = 0.06f},
            rate);
  } else {
    // An unknown name gives an empty buffer, which AudioOut::update() skips.
    return {};
  }
  // Adds 10 ms of silence (441 samples at 44100), so that the closing fade falls there and not on
  // the sound's own tail.
  b.resize(b.size() + static_cast<std::size_t>(rate / 100), 0.0f);
  // One loudness for all: small interface ticks quieter than the news and rewards.
  const bool tick = name == "panel" || name == "close" || name == "ball" || name == "chat";
  // Scaling comes before the fades: these only reduce samples, so the peak cannot rise above the
  // target again.
  normalize(b, tick ? 0.35f : 0.48f);
  edges(b, rate);
  return b;
}

// The player wraps from the last sample to the first, so both ends must be silent and no stroke
// may be cut by the end.
Buffer typingLoop(int rate) {
  const float length = 6.0f;
  Buffer b(static_cast<std::size_t>(length * static_cast<float>(rate)), 0.0f);
  // One generator serves both the timing and the noise. A burst draws one value per sample, so the
  // pattern of strokes differs between sample rates, and an extra draw anywhere changes all
  // strokes after it.
  Noise rng(0x7E57u);
  float t = 0.05f;
  // The last stroke starts before 5.9 s. The longest one, with its key coming up, takes 0.08 s and
  // so ends before the closing fade begins at 5.98 s.
  while (t < length - 0.1f) {
    // One stroke in twelve is the space bar, with a duller, longer sound.
    const bool space = rng.whole(0, 11) == 0;
    const float amp = rng.real(0.09f, 0.16f);
    if (space) {
      addNoise(b, t, 0.03f, amp * 1.2f, 0.008f, rng, rate, 2200);
      addNote(b,
              {.start = t,
               .length = 0.01f,
               .hz = 330,
               .hzEnd = 200,
               .amp = amp * 0.8f,
               .attack = 0.001f,
               .release = 0.02f},
              rate);
    } else {
      addNoise(b, t, 0.018f, amp, 0.004f, rng, rate, 7000, true);
      addNote(b,
              {.start = t,
               .length = 0.004f,
               .hz = rng.real(1800, 3000),
               .amp = amp * 0.35f,
               .attack = 0.0005f,
               .release = 0.01f},
              rate);
      // The key coming back up, fainter.
      addNoise(b, t + rng.real(0.045f, 0.07f), 0.01f, amp * 0.35f, 0.003f, rng, rate, 6000, true);
    }
    t += rng.real(0.07f, 0.17f);
    if (rng.whole(0, 9) == 0) t += rng.real(0.25f, 0.6f);  // a thinking pause
  }
  // Holds the loop to its exact length should a stroke ever run past the end and grow the buffer.
  b.resize(static_cast<std::size_t>(length * static_cast<float>(rate)));
  edges(b, rate, 0.005f, 0.02f);
  return b;
}

// ---- music -----------------------------------------------------------------------------------

namespace {

struct Song {
  const char* title;
  int root;                // MIDI note of the key
  std::vector<int> scale;  // semitones of the mode
  float bpm;
  // The lists have 4 or 8 entries, so they fit a whole number of times into the 16 bars.
  std::vector<int> chords;  // scale degree of each bar's chord, repeated over the song
  std::uint32_t seed;
  float leadDuty;  // pulse width of the lead
  float leadCut;   // its softness (low-pass cut-off)
  int drums;       // 0 gentle, 1 driving, 2 four on the floor
  bool arpeggio;   // sixteenth-note chord arpeggio in the second half
  bool echo;       // a dotted-eighth echo on the lead
};

const std::vector<int> kMajor = {0, 2, 4, 5, 7, 9, 11};
const std::vector<int> kMinor = {0, 2, 3, 5, 7, 8, 10};
const std::vector<int> kDorian = {0, 2, 3, 5, 7, 9, 10};

// The position in the list is the track's index, and rows are filled by position in the field
// order of Song. The scales are copied from vectors set up at program start, so this must not be
// called from another file's static initializer.
std::vector<Song> songs(int set) {
  if (set == 1)
    return {
        {"Deadline Rush", 57, kMinor, 136, {0, 5, 2, 6}, 0xD1u, 0.25f, 5200, 1, true, true},
        {"Boss Level",
         62,
         kDorian,
         128,
         {0, 3, 0, 6, 0, 3, 5, 4},
         0xB055u,
         0.125f,
         4200,
         2,
         true,
         false},
        {"Neon Arcade", 64, kMinor, 144, {0, 3, 5, 4}, 0xA4CADEu, 0.25f, 6000, 2, true, true},
    };
  return {
      {"Morning Commit", 60, kMajor, 112, {0, 4, 5, 3}, 0x11u, 0.5f, 2600, 0, false, false},
      {"Coffee Break", 65, kMajor, 96, {0, 5, 1, 4}, 0xCAFEu, 0.5f, 2200, 0, true, false},
      {"Pixel Garden",
       67,
       kMajor,
       104,
       {0, 3, 0, 4, 5, 3, 0, 4},
       0x6A4Du,
       0.375f,
       3000,
       1,
       false,
       true},
  };
}

// A note of the mode: degree 0 is the key's root; degrees past 6 climb octaves.
int degreeNote(const Song& s, int degree) {
  // The octave is rounded down, as plain division would leave a negative index into the scale. In
  // C major from 60, degree -2 gives octave -1 and step 5, so 60 - 12 + 9 = 57; degree 9 gives
  // octave 1 and step 2, so 76.
  const int n = static_cast<int>(s.scale.size());
  const int oct = degree >= 0 ? degree / n : -((-degree + n - 1) / n);
  const int d = degree - oct * n;
  return s.root + 12 * oct + s.scale[static_cast<std::size_t>(d)];
}

// One motif: two bars of eighth-note steps; each step either rests or starts a note that is an
// offset in scale degrees from the bar's chord root.
struct Motif {
  std::vector<int> onset;   // 16 steps: 1 a note starts
  std::vector<int> degree;  // relative degree for the steps that start a note
};

Motif makeMotif(Noise& rng) {
  Motif m{std::vector<int>(16, 0), std::vector<int>(16, 0)};
  int deg = rng.whole(0, 2) * 2;  // start on a chord tone
  for (int i = 0; i < 16; ++i) {
    const bool strong = i % 4 == 0;
    const bool onBeat = i % 2 == 0;
    // Steps on beats 1 and 3 of a bar almost always get a note, the other beats about half the
    // time and the off-beats seldom.
    const float p = strong ? 0.85f : onBeat ? 0.55f : 0.3f;
    // The random draw comes first, so step 0 uses one up as well. Swapping the two tests would
    // change every melody.
    if (rng.real(0, 1) < p || i == 0) {
      m.onset[static_cast<std::size_t>(i)] = 1;
      if (strong)
        deg = rng.whole(0, 2) * 2 + (rng.whole(0, 4) == 0 ? 7 : 0);  // chord tones
      else
        deg += rng.whole(-2, 2);
      // Keeps the tune from wandering off. The highest chord tone drawn, 4 + 7 = 11, becomes 9,
      // which is still the chord's third an octave up.
      deg = std::clamp(deg, -2, 9);
      m.degree[static_cast<std::size_t>(i)] = deg;
    }
  }
  // Leave a breath at the end of the phrase.
  m.onset[15] = 0;
  return m;
}

// Renders one song; it ends in silence so that any track may follow it.
Buffer renderSong(const Song& s, int rate) {
  // Used for the motifs only. Drums have generators of their own, so the melody is the same at
  // every sample rate.
  Noise rng(s.seed);
  const float beat = 60.0f / s.bpm;
  const float step = beat / 2;  // eighth note
  const float sixteenth = beat / 4;
  const int bars = 16;
  // Sixteen bars of four beats: at 112 bpm a beat is 0.536 s and the song about 34.3 s.
  const float total = static_cast<float>(bars) * 4 * beat;
  Buffer out(static_cast<std::size_t>(total * static_cast<float>(rate)), 0.0f);
  Buffer lead;  // kept apart for the echo

  // The motifs are drawn in this order from one generator, so reordering them gives each a
  // different tune.
  const Motif a = makeMotif(rng), b = makeMotif(rng), c = makeMotif(rng), d = makeMotif(rng);
  // Two halves of eight bars: A B A B' / C D A B'.
  const Motif* plan[8] = {&a, &b, &a, &d, &c, &d, &a, &b};
  const auto chordOf = [&](int bar) {
    return s.chords[static_cast<std::size_t>(bar) % s.chords.size()];
  };

  for (int bar = 0; bar < bars; ++bar) {
    const float barStart = static_cast<float>(bar) * 4 * beat;
    const int chord = chordOf(bar);
    const bool lastBar = bar == bars - 1;
    const bool secondHalf = bar >= 8;

    // Bass: root and fifth in eighths, an octave jump on the off-beats of the driving songs.
    const int root = degreeNote(s, chord) - 24;
    for (int i = 0; i < 8; ++i) {
      if (lastBar && i > 0) break;
      const float t = barStart + static_cast<float>(i) * step;
      int note = root;
      if (s.drums == 0) {
        // Gentle songs have bass on the beats only, with the chord's fifth on the third beat.
        if (i % 2) continue;
        note = (i == 4) ? degreeNote(s, chord + 4) - 24 : root;
      } else {
        note = (i % 2) ? root + 12 : (i == 4 ? degreeNote(s, chord + 4) - 24 : root);
      }
      // Notes stop a little before the next one starts, which keeps repeated pitches apart.
      const float len = lastBar ? beat * 2 : (s.drums == 0 ? beat * 0.9f : step * 0.8f);
      addNote(out,
              {.start = t,
               .length = len,
               .hz = midiHz(static_cast<float>(note)),
               .amp = 0.16f,
               .wave = Wave::Triangle,
               .attack = 0.004f,
               .release = 0.04f},
              rate);
    }

    // Pads: the chord held softly through the gentle songs.
    if (s.drums == 0 && !lastBar)
      for (int k = 0; k < 3; ++k)
        addNote(out,
                {.start = barStart,
                 .length = 4 * beat - 0.1f,
                 .hz = midiHz(static_cast<float>(degreeNote(s, chord + 2 * k) - 12)),
                 .amp = 0.03f,
                 .wave = Wave::Pulse,
                 .duty = 0.5f,
                 .attack = 0.25f,
                 .release = 0.3f,
                 .lowpass = 900},
                rate);

    // Arpeggio: up through the chord in sixteenths.
    if (s.arpeggio && secondHalf && !lastBar)
      for (int i = 0; i < 16; ++i) {
        // Each group of four plays degrees 0, 2, 4 and 7 above the chord: root, third, fifth and
        // octave.
        const int tone = (i % 4 == 3) ? 7 : (i % 4) * 2;
        addNote(out,
                {.start = barStart + static_cast<float>(i) * sixteenth,
                 .length = sixteenth * 0.6f,
                 .hz = midiHz(static_cast<float>(degreeNote(s, chord + tone))),
                 .amp = 0.045f,
                 .wave = Wave::Pulse,
                 .duty = 0.125f,
                 .attack = 0.002f,
                 .release = 0.02f,
                 .lowpass = 5000},
                rate);
      }

    // Lead: the motif over this bar's chord; the last bar resolves on the root.
    if (lastBar) {
      // Degree 7 is the key's root an octave up, whatever chord the bar has. Half the bar is left
      // for the note to fade.
      addNote(lead,
              {.start = barStart,
               .length = beat * 2,
               .hz = midiHz(static_cast<float>(degreeNote(s, 7))),
               .amp = 0.12f,
               .wave = Wave::Pulse,
               .duty = s.leadDuty,
               .attack = 0.01f,
               .release = 0.5f,
               .vibrato = 0.2f,
               .lowpass = s.leadCut},
              rate);
    } else {
      // A motif spans two bars, so the order is a, b, a, d, c, d, a, b. Bar 15 never gets here, so
      // the last b plays only its first half.
      const Motif& m = *plan[(bar / 2) % 8];
      const int half = bar % 2;
      for (int i = 0; i < 8; ++i) {
        const auto k = static_cast<std::size_t>(half * 8 + i);
        if (!m.onset[k]) continue;
        // A note lasts until the next onset, even one in the following bar, less 15% and at most
        // 1.5 beats. With onsets at steps 2 and 6 that is 4 x 0.85 = 3.4 steps, or 1.7 beats, cut
        // to 1.5.
        std::size_t j = k + 1;
        while (j < 16 && !m.onset[j]) ++j;
        const float len = static_cast<float>(j - k) * step * 0.85f;
        // The added 7 puts the lead an octave above the chord root, clear of the bass.
        const int note = degreeNote(s, chord + m.degree[k] + 7);
        addNote(lead,
                {.start = barStart + static_cast<float>(i) * step,
                 .length = std::min(len, beat * 1.5f),
                 .hz = midiHz(static_cast<float>(note)),
                 .amp = 0.12f,
                 .wave = Wave::Pulse,
                 .duty = s.leadDuty,
                 .attack = 0.006f,
                 .release = 0.06f,
                 .vibrato = len > beat ? 0.15f : 0.0f,
                 .lowpass = s.leadCut},
                rate);
      }
    }

    // Drums (the gentle songs come in after two bars); the last bar has only a closing hit.
    if (s.drums == 0 && bar < 2) continue;
    // A fresh generator for each bar, so changing the drums in one bar leaves the noise in the
    // others as it was.
    Noise hit(s.seed * 31u + static_cast<std::uint32_t>(bar));
    // The fast drop from 130 to 42 Hz makes a thump out of a plain sine.
    auto kick = [&](float t) {
      addNote(out,
              {.start = t,
               .length = 0.09f,
               .hz = 130,
               .hzEnd = 42,
               .amp = 0.32f,
               .attack = 0.001f,
               .release = 0.05f},
              rate);
    };
    auto snare = [&](float t) {
      addNoise(out, t, 0.14f, 0.13f, 0.05f, hit, rate, 6000);
      addNote(out,
              {.start = t,
               .length = 0.04f,
               .hz = 190,
               .hzEnd = 150,
               .amp = 0.1f,
               .attack = 0.001f,
               .release = 0.04f},
              rate);
    };
    auto hat = [&](float t, float amp) {
      addNoise(out, t, 0.035f, amp, 0.012f, hit, rate, 9000, true);
    };
    if (lastBar) {
      kick(barStart);
      // The `continue` after it skips the regular beat, leaving the last bar to ring out.
      addNoise(out, barStart, 0.9f, 0.05f, 0.35f, hit, rate, 7000, true);  // a soft cymbal
      continue;
    }
    for (int q = 0; q < 4; ++q) {
      const float t = barStart + static_cast<float>(q) * beat;
      // Style 2 kicks on every beat, the others on the first and third; style 1 adds one half a
      // beat after the third.
      if (s.drums == 2 || q % 2 == 0) kick(t);
      if (s.drums == 1 && q == 2) kick(t + step);
      if (q % 2 == 1) snare(t);
      hat(t, 0.05f);
      hat(t + step, s.drums == 0 ? 0.025f : 0.04f);
      if (s.drums == 2) hat(t + step + sixteenth, 0.025f);
    }
    // A fill leading into the second half.
    if (bar == 7)
      for (int i = 0; i < 4; ++i) snare(barStart + 3 * beat + static_cast<float>(i) * sixteenth);
  }

  if (s.echo) {
    const auto delay = static_cast<std::size_t>(beat * 0.75f * static_cast<float>(rate));
    // Room for four repeats after the last lead note.
    lead.resize(lead.size() + delay * 4, 0.0f);
    // Running forwards in place feeds each echo into the next, so repeats come at 0.3, 0.09, 0.027
    // and so on. Running backwards would give a single echo.
    for (std::size_t i = delay; i < lead.size(); ++i) lead[i] += lead[i - delay] * 0.3f;
  }
  // The lead with its echoes can be longer than the song; whatever lies past the end is dropped.
  const std::size_t n = std::min(out.size(), lead.size());
  for (std::size_t i = 0; i < n; ++i) out[i] += lead[i];

  // Cuts off release tails that grew the buffer, so a song lasts exactly its 16 bars. The long
  // fade below must follow this cut to end in silence.
  out.resize(static_cast<std::size_t>(total * static_cast<float>(rate)));
  normalize(out, 0.42f);
  edges(out, rate, 0.005f, 0.4f);
  return out;
}

}  // namespace

std::size_t trackCount(int set) { return songs(set == 1 ? 1 : 0).size(); }

Track musicTrack(int set, std::size_t index, int rate) {
  const std::vector<Song> all = songs(set == 1 ? 1 : 0);
  // An index past the set throws std::out_of_range. There is no wrapping here; SoundMaker::track()
  // does that before asking.
  const Song& s = all.at(index);
  Buffer b = renderSong(s, rate);
  Track t{s.title, std::vector<std::int16_t>(b.size())};
  // Rounds to the nearest 16-bit step. The clamp keeps the result within -32767 to 32767, so the
  // narrowing cast cannot overflow.
  for (std::size_t i = 0; i < b.size(); ++i)
    t.samples[i] = static_cast<std::int16_t>(std::lround(std::clamp(b[i], -1.0f, 1.0f) * 32767.0f));
  return t;
}

// Renders the whole set before returning, in table order, so positions match the indexes
// musicTrack() takes.
std::vector<Track> musicSet(int set, int rate) {
  std::vector<Track> tracks;
  for (std::size_t i = 0; i < trackCount(set); ++i) tracks.push_back(musicTrack(set, i, rate));
  return tracks;
}

}  // namespace pfapp::synth
