/*
 * Synthesises the sound effects from noise, tones and envelopes, with no recorded material. Each
 * effect function returns a mono buffer of doubles at kEffectRate, built by generating or adding
 * sources, filtering them and shaping their loudness. ToPcm then fades, scales and converts the
 * buffer to 16-bit samples, and SoundEffects lists the results in their numbered order. Levels
 * inside an effect matter only relative to each other, because ToPcm scales the loudest sample to
 * a given peak. Noise comes from fixed seeds held in local generators, so the effects share no
 * changing state.
 */
#include "tools/sound_effects.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>

namespace gravlin {

namespace {

// Held as a double so that divisions by it keep their fractions.
constexpr double kRate = kEffectRate;
constexpr double kTau = 6.283185307179586;

using Buffer = std::vector<double>;

// A small repeatable generator: the same seed gives the same noise. It is local to each use, so
// changing one effect leaves the noise of the others alone.
struct Rng {
  uint32_t s;
  double Next() {  // -1..1
    // Relies on unsigned arithmetic wrapping at 32 bits. The upper 24 bits are then scaled to a
    // range from -1 up to just below 1.
    s = s * 1664525u + 1013904223u;
    return (s >> 8) / 8388608.0 - 1.0;
  }
};

// Fractions of a sample are cut off, not rounded.
int Samples(double seconds) { return static_cast<int>(seconds * kRate); }
// The time of sample i.
double Seconds(size_t i) { return static_cast<double>(i) / kRate; }

Buffer Silence(double seconds) { return Buffer(static_cast<size_t>(Samples(seconds)), 0.0); }

// Rises in a straight line to 1 at the end of the attack, then falls exponentially. One decay time
// later about 0.37 is left, after two about 0.14, and it never quite reaches zero.
double Env(double t, double attack, double decay) {
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// One-pole low-pass at a cutoff that may change over time.
void LowPass(Buffer& b, const std::function<double(double)>& cutoff) {
  double y = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    // The share of the distance to the input covered in one sample. A low cutoff makes it small
    // and the output sluggish; a high one brings it near 1, so the input passes almost unchanged.
    // It is worked out per sample because the cutoff may move.
    const double a = 1 - std::exp(-kTau * cutoff(Seconds(i)) / kRate);
    y += a * (b[i] - y);
    b[i] = y;
  }
}

// Subtracts a low-passed copy from the signal, which leaves what lies above the cutoff.
void HighPass(Buffer& b, double cutoff) {
  Buffer low = b;
  LowPass(low, [=](double) { return cutoff; });
  for (size_t i = 0; i < b.size(); ++i) b[i] -= low[i];
}

Buffer Noise(double seconds, uint32_t seed) {
  Rng r{seed};
  Buffer b = Silence(seconds);
  for (double& x : b) x = r.Next();
  return b;
}

// A tone whose frequency and loudness follow functions of time.
void AddTone(Buffer& b, double start, const std::function<double(double)>& freq, const std::function<double(double)>& amp,
             int shape = 0) {
  // Phase is counted in cycles and accumulated sample by sample. Computing it as frequency times
  // time would distort the pitch whenever freq changes. The tone is added to what b holds and runs
  // to the buffer's end, so amp has to silence it earlier if needed; both functions receive the
  // time since start.
  double phase = 0;
  for (size_t i = static_cast<size_t>(Samples(start)); i < b.size(); ++i) {
    const double t = Seconds(i) - start;
    const double a = amp(t);
    phase += freq(t) / kRate;
    // Keeps the phase in 0 to 1, which the triangle and saw formulas depend on.
    phase -= std::floor(phase);
    double v = 0;
    switch (shape) {
      case 0:
        v = std::sin(kTau * phase);
        break;
      case 1:  // soft square
        // The tanh flattens the sine's tops to about 0.999 while keeping the flanks sloped, so it
        // sounds less harsh than a true square.
        v = std::tanh(4 * std::sin(kTau * phase));
        break;
      case 2:  // triangle
        v = 4 * std::abs(phase - 0.5) - 1;
        break;
      default:  // saw
        v = 2 * phase - 1;
        break;
    }
    b[i] += a * v;
  }
}

// Sums four sines at uneven multiples of f, which gives a metallic ring. Higher partials die
// sooner: with decay 0.12 the first fades over 0.18 s and the second over 0.12 / 2.76 * 1.5, about
// 0.065 s.
void Bell(Buffer& b, double start, double f, double decay, double level = 1) {
  static constexpr double kPartials[4][2] = {{1, 1}, {2.76, 0.45}, {5.4, 0.25}, {8.93, 0.12}};
  for (const auto& p : kPartials) {
    AddTone(b, start, [=](double) { return f * p[0]; }, [=](double t) { return level * p[1] * Env(t, 0.002, decay / p[0] * 1.5); });
  }
}

// Never lengthens the target: whatever would run past its end is dropped.
void Mix(Buffer& into, const Buffer& add, double gain = 1, double start = 0) {
  const size_t at = static_cast<size_t>(Samples(start));
  for (size_t i = 0; i < add.size() && at + i < into.size(); ++i) into[at + i] += gain * add[i];
}

// Scales everything in the buffer so far. Sources added before the call take on this envelope,
// those added after it keep their own, so the order of calls in the effects below matters.
void Shape(Buffer& b, const std::function<double(double)>& amp) {
  for (size_t i = 0; i < b.size(); ++i) b[i] *= amp(Seconds(i));
}

// Loops skip the fades, which would be heard as a gap on every repeat.
PcmSound ToPcm(Buffer b, bool loop, double peak = 0.8) {
  if (!loop) {
    // Short fades so no effect starts or stops with a click.
    const size_t fade = std::min<size_t>(b.size() / 4, static_cast<size_t>(Samples(0.003)));
    // The fade is at most a quarter of the buffer, so the two ends cannot overlap. The first and
    // last samples become exactly zero, and an empty buffer skips the loop and its division.
    for (size_t i = 0; i < fade; ++i) {
      b[i] *= static_cast<double>(i) / static_cast<double>(fade);
      b[b.size() - 1 - i] *= static_cast<double>(i) / static_cast<double>(fade);
    }
  }
  // Starts just above zero so that a silent buffer is not divided by zero.
  double max = 1e-9;
  for (double x : b) max = std::max(max, std::abs(x));
  PcmSound s;
  s.channels = 1;
  s.sampleRate = kEffectRate;
  s.bitsPerSample = 16;
  // With the default peak of 0.8 the loudest sample lands at about 26214. A peak above 1 would no
  // longer fit in 16 bits.
  for (double x : b) s.samples.push_back(static_cast<int16_t>(std::lround(x / max * peak * 32767)));
  return s;
}

// A main bell with a quieter one half as high again 4 ms later, and a 10 ms burst of high noise as
// the strike.
Buffer Diamond(double f) {
  Buffer b = Silence(0.4);
  Bell(b, 0, f, 0.12);
  Bell(b, 0.004, f * 1.5, 0.05, 0.3);
  Buffer click = Noise(0.01, 7);
  HighPass(click, 3000);
  Mix(b, click, 0.3);
  return b;
}

// Filtering twice makes the cut above the cutoff steeper, leaving a duller sound than one pass
// would.
Buffer Rumble(double seconds, double cutoff, uint32_t seed) {
  Buffer b = Noise(seconds, seed);
  LowPass(b, [=](double) { return cutoff; });
  LowPass(b, [=](double) { return cutoff; });
  return b;
}

Buffer BoulderMove() {
  Buffer b = Rumble(0.16, 500, 11);
  AddTone(b, 0, [](double) { return 70; }, [](double t) { return 0.15 * Env(t, 0.01, 0.05); });
  // Comes after the tone and so fades it a second time, which makes the hum die faster than its
  // own envelope says.
  Shape(b, [](double t) { return Env(t, 0.008, 0.05); });
  return b;
}

Buffer BoulderLand() {
  Buffer b = Rumble(0.28, 900, 12);
  Shape(b, [](double t) { return 0.6 * Env(t, 0.001, 0.03); });
  // Added after Shape so that the thud outlasts the short burst of noise. Its pitch drops from 125
  // Hz towards 45 Hz.
  AddTone(b, 0, [](double t) { return 45 + 80 * std::exp(-t / 0.03); }, [](double t) { return Env(t, 0.001, 0.08); });
  return b;
}

// The two filters leave a band from about 200 Hz up to cutoff; seed and cutoff are what set one
// step apart from another.
Buffer Step(uint32_t seed, double cutoff) {
  Buffer b = Noise(0.07, seed);
  LowPass(b, [=](double) { return cutoff; });
  HighPass(b, 200);
  Shape(b, [](double t) { return Env(t, 0.002, 0.012); });
  return b;
}

Buffer Dig() {
  Buffer b = Noise(0.12, 21);
  LowPass(b, [](double) { return 2600; });
  Rng r{5};
  double grain = 1;
  for (size_t i = 0; i < b.size(); ++i) {
    // Every 90 samples the loudness jumps to a new value between 0.3 and 1, which breaks the
    // smooth noise into grains.
    if (i % 90 == 0) grain = 0.3 + 0.7 * std::abs(r.Next());
    b[i] *= grain * Env(Seconds(i), 0.003, 0.04);
  }
  return b;
}

// Two notes a fifth apart, the second 0.07 s later while the first still rings. Each has a weaker
// sine an octave above that fades sooner.
Buffer Collect() {
  Buffer b = Silence(0.3);
  for (int k = 0; k < 2; ++k) {
    const double f = k == 0 ? 1318.5 : 1975.5;
    AddTone(b, k * 0.07, [=](double) { return f; }, [](double t) { return Env(t, 0.002, 0.07); }, 2);
    AddTone(b, k * 0.07, [=](double) { return 2 * f; }, [](double t) { return 0.3 * Env(t, 0.002, 0.04); });
  }
  return b;
}

Buffer Push() {
  Buffer b = Rumble(0.16, 700, 31);
  AddTone(b, 0, [](double t) { return 95 - 20 * t; }, [](double) { return 0.25; }, 3);
  // The saw tone has constant loudness, so this envelope is what fades it, together with the
  // rumble.
  Shape(b, [](double t) { return Env(t, 0.02, 0.05); });
  return b;
}

Buffer Death() {
  Buffer b = Silence(0.85);
  // Slides from 760 Hz towards 60 Hz, with a vibrato of 4 percent nine times a second.
  AddTone(b, 0, [](double t) { return (700 * std::exp(-t * 2.6) + 60) * (1 + 0.04 * std::sin(kTau * 9 * t)); },
          [](double t) { return Env(t, 0.01, 0.35); }, 1);
  Buffer n = Rumble(0.85, 1200, 41);
  // The gate holds the noise back until 0.3 s, where the envelope's attack has just ended. It
  // therefore bursts in at full level instead of swelling.
  Shape(n, [](double t) { return 0.5 * Env(t, 0.3, 0.2) * (t > 0.3 ? 1 : 0); });
  Mix(b, n);
  return b;
}

Buffer Explosion(uint32_t seed, double length) {
  Buffer b = Noise(length, seed);
  // The cutoff falls from 3400 Hz towards 200 Hz, so a bright blast sinks into a rumble.
  LowPass(b, [](double t) { return 200 + 3200 * std::exp(-t / 0.12); });
  Shape(b, [=](double t) { return Env(t, 0.004, length / 4); });
  AddTone(b, 0, [](double t) { return 40 + 30 * std::exp(-t / 0.1); }, [=](double t) { return 0.7 * Env(t, 0.004, length / 5); });
  return b;
}

// The loops are built in a circle: every event that runs past the end
// continues at the start, and the noise is filtered round twice.
Buffer AmoebaLoop() {
  const size_t n = static_cast<size_t>(Samples(1.0));
  Buffer b(n, 0.0);
  static constexpr double kTimes[6] = {0.0, 0.17, 0.33, 0.5, 0.62, 0.81};
  static constexpr double kPitch[6] = {170, 210, 150, 190, 230, 160};
  for (int k = 0; k < 6; ++k) {
    const size_t start = static_cast<size_t>(Samples(kTimes[k]));
    double phase = 0;
    for (size_t i = 0; i < static_cast<size_t>(Samples(0.12)); ++i) {
      const double t = Seconds(i);
      phase += kPitch[k] * (1 + 1.2 * t / 0.12) / kRate;
      // The remainder carries an event across the loop point. With the present times the last one
      // ends at 0.81 + 0.12 = 0.93 s, so it matters only if events are moved later or made longer.
      b[(start + i) % n] += 0.6 * std::sin(kTau * phase) * Env(t, 0.01, 0.035);
    }
  }
  Rng r{77};
  Buffer noise(n);
  for (double& x : noise) x = r.Next();
  double y = 0;
  const double a = 1 - std::exp(-kTau * 300 / kRate);
  // The first pass only brings the filter to the state it has at the loop's end. The second starts
  // from that state, so the noise joins up where the loop repeats; a single pass would start from
  // zero and leave a jump.
  for (int pass = 0; pass < 2; ++pass) {
    for (size_t i = 0; i < n; ++i) {
      y += a * (noise[i] - y);
      // Four whole wobbles fit into the second, so the loudness meets itself at the loop point
      // too.
      if (pass == 1) b[i] += 0.5 * y * (0.6 + 0.4 * std::sin(kTau * 4 * static_cast<double>(i) / kRate));
    }
  }
  return b;
}

Buffer MagicLoop() {
  const size_t n = static_cast<size_t>(Samples(1.0));
  Buffer b(n, 0.0);
  // Whole-hertz tones and whole-hertz wobbles over one second.
  static constexpr double kTones[5][3] = {{660, 0.5, 3}, {990, 0.35, 5}, {1320, 0.3, 4}, {1650, 0.2, 7}, {2640, 0.15, 8}};
  for (size_t i = 0; i < n; ++i) {
    const double t = Seconds(i);
    for (const auto& tone : kTones) {
      // Each row holds frequency, level and wobble rate. The wobble moves a tone between 0.1 and 1
      // times its level. A frequency such as 660.5 would end the loop in mid-cycle and click on
      // every repeat.
      b[i] += tone[1] * std::sin(kTau * tone[0] * t) * (0.55 + 0.45 * std::sin(kTau * tone[2] * t));
    }
  }
  return b;
}

Buffer Gloop() {
  Buffer b = Silence(0.16);
  // Rises steadily from 180 Hz to nearly 600 Hz at the end of the buffer.
  AddTone(b, 0, [](double t) { return 180 + 2600 * t; }, [](double t) { return Env(t, 0.005, 0.04); });
  return b;
}

Buffer Crack() {
  Buffer b = Noise(0.4, 51);
  HighPass(b, 2500);
  Shape(b, [](double t) { return 0.7 * Env(t, 0.0005, 0.008); });
  // Added after Shape; that envelope's decay of 8 ms would otherwise swallow the ring.
  Bell(b, 0.01, 2093, 0.15, 0.8);
  return b;
}

Buffer Curtain() {
  Buffer b = Noise(2.4, 61);
  // The cutoff climbs from 500 Hz to 3000 Hz at the middle, 1.2 s, and sinks back by the end.
  LowPass(b, [](double t) { return 500 + 2500 * (0.5 - 0.5 * std::cos(kTau * t / 2.4)); });
  // Swells six times a second, with a rise over the first 0.2 s and a fall over the last 0.6 s.
  // The 2.4 here and in the tone below has to match the buffer's length.
  Shape(b, [](double t) { return (0.6 + 0.4 * std::sin(kTau * 6 * t)) * std::min(1.0, t / 0.2) * std::min(1.0, (2.4 - t) / 0.6); });
  AddTone(b, 0, [](double t) { return 220 + 110 * t; }, [](double t) { return 0.12 * std::min(1.0, (2.4 - t) / 0.6); }, 2);
  return b;
}

Buffer BonusLife() {
  Buffer b = Silence(0.8);
  static constexpr double kNotes[4] = {523.25, 659.25, 783.99, 1046.5};
  for (int k = 0; k < 4; ++k) {
    // The last of the four rising notes rings on; the others fade quickly to make way for the
    // next.
    const double hold = k == 3 ? 0.3 : 0.06;
    AddTone(b, k * 0.09, [=](double) { return kNotes[k]; }, [=](double t) { return Env(t, 0.003, hold); }, 1);
  }
  return b;
}

// The loudness is constant, so only the fades in ToPcm keep its ends from clicking.
Buffer Beep(double f, double seconds) {
  Buffer b = Silence(seconds);
  AddTone(b, 0, [=](double) { return f; }, [](double) { return 1.0; }, 1);
  return b;
}

Buffer ExitCount() {
  // A run of quick blips; the game stops it when the bonus count ends.
  Buffer b = Silence(4.0);
  // Blips start every 45 ms up to k = 87, at 3.915 s, so the last one is over before the buffer
  // ends.
  for (int k = 0; k * 0.045 < 3.95; ++k) {
    // Climbs in steps of 55 Hz from 880 to 1265, then starts again from 880 every eight blips.
    const double f = 880 + (k % 8) * 55;
    AddTone(b, k * 0.045, [=](double) { return f; }, [](double t) { return t < 0.03 ? Env(t, 0.002, 0.012) : 0.0; }, 2);
  }
  return b;
}

Buffer Click() {
  Buffer b = Noise(0.025, 71);
  HighPass(b, 1500);
  Shape(b, [](double t) { return Env(t, 0.0003, 0.003); });
  return b;
}

Buffer Squelch() {
  Buffer b = Noise(0.22, 81);
  // Half a sine cycle spans the 0.22 s, so the cutoff opens from 250 Hz to 1450 Hz and closes
  // again.
  LowPass(b, [](double t) { return 250 + 1200 * std::sin(kTau * t / 0.44); });
  AddTone(b, 0, [](double t) { return 140 + 300 * t; }, [](double t) { return 0.3 * Env(t, 0.01, 0.06); });
  Shape(b, [](double t) { return Env(t, 0.015, 0.07); });
  return b;
}

Buffer Tick() {
  Buffer b = Silence(0.09);
  AddTone(b, 0, [](double) { return 1800; }, [](double t) { return Env(t, 0.0005, 0.012); });
  AddTone(b, 0, [](double) { return 2700; }, [](double t) { return 0.4 * Env(t, 0.0005, 0.006); });
  return b;
}

Buffer ClockTaken() {
  Buffer b = Silence(0.4);
  Bell(b, 0, 1318.5, 0.09);
  Bell(b, 0.1, 1760, 0.12);
  return b;
}

Buffer Clink() {
  Buffer b = Silence(0.18);
  // Frequencies that are not multiples of one another, which makes it sound like struck metal
  // rather than a note.
  static constexpr double kPartials[3][2] = {{2200, 1}, {3470, 0.6}, {5120, 0.35}};
  for (const auto& p : kPartials) AddTone(b, 0, [=](double) { return p[0]; }, [=](double t) { return p[1] * Env(t, 0.001, 0.03); });
  return b;
}

Buffer BombPlaced() {
  Buffer b = Silence(0.32);
  AddTone(b, 0, [](double) { return 310; }, [](double t) { return Env(t, 0.001, 0.02); }, 2);
  Buffer hiss = Noise(0.32, 91);
  HighPass(hiss, 4000);
  // The hiss waits 0.03 s so that the knock is heard first, then flutters at 30 Hz and fades out
  // over the last 0.1 s.
  Shape(hiss, [](double t) { return t < 0.03 ? 0 : 0.35 * (1 + 0.3 * std::sin(kTau * 30 * t)) * std::min(1.0, (0.32 - t) / 0.1); });
  Mix(b, hiss);
  return b;
}

Buffer Sizzle() {
  Buffer b = Noise(0.36, 101);
  HighPass(b, 2000);
  Rng r{3};
  for (size_t i = 0; i < b.size(); ++i) {
    // Next spans -1 to 1, so values above 0.995 turn up about once in 400 samples. Those samples
    // are tripled and stand out as pops.
    const double crackle = r.Next() > 0.995 ? 3 : 1;
    b[i] *= 0.4 * crackle * Env(Seconds(i), 0.02, 0.12);
  }
  return b;
}

Buffer WallFall() {
  Buffer b = Rumble(0.36, 450, 111);
  Shape(b, [](double t) { return Env(t, 0.01, 0.09); });
  // The thud starts at 0.12 s, when the rumble is already fading, and drops from 95 Hz towards 55
  // Hz. Added before Shape it would be damped as well.
  AddTone(b, 0.12, [](double t) { return 55 + 40 * std::exp(-t / 0.04); }, [](double t) { return 0.8 * Env(t, 0.002, 0.07); });
  return b;
}

}  // namespace

// The position in the list is the effect's number, so a new effect belongs at the end; inserting
// one would renumber those after it. The flag marks loops, and the last argument sets the peak,
// which balances the effects against each other.
std::vector<PcmSound> SoundEffects() {
  return {
      ToPcm(Diamond(1568), false),       // 0..2 diamond falls or lands
      ToPcm(Diamond(1760), false),
      ToPcm(Diamond(2093), false),
      ToPcm(BoulderMove(), false),       // 3 boulder starts to fall or rolls
      ToPcm(BoulderLand(), false),       // 4 boulder lands
      ToPcm(Step(121, 1400), false, 0.45),  // 5, 6 steps into space
      ToPcm(Step(122, 1800), false, 0.45),
      ToPcm(Dig(), false, 0.6),          // 7 digging
      ToPcm(Collect(), false),           // 8 diamond taken
      ToPcm(Push(), false, 0.7),         // 9 push; expanding wall
      ToPcm(Death(), false),             // 10 Delvin dies
      ToPcm(Explosion(131, 0.9), false, 0.9),  // 11, 12 explosions
      ToPcm(Explosion(132, 1.1), false, 0.9),
      ToPcm(AmoebaLoop(), true, 0.5),    // 13 amoeba loop
      ToPcm(Gloop(), false, 0.6),        // 14 amoeba grows
      ToPcm(Crack(), false),             // 15 birth crack; diamonds reached
      ToPcm(Curtain(), false, 0.5),      // 16 curtain
      ToPcm(BonusLife(), false, 0.7),    // 17 bonus life
      ToPcm(Beep(1200, 0.05), false, 0.5),  // 18 low time at the exit
      ToPcm(ExitCount(), false, 0.5),    // 19 exit reached, bonus count
      ToPcm(MagicLoop(), true, 0.4),     // 20 magic wall loop
      ToPcm(Click(), false, 0.5),        // 21 command click
      ToPcm(Squelch(), false, 0.6),      // 22 slime seeping
      ToPcm(Tick(), false, 0.6),         // 23 clock second, little time left
      ToPcm(ClockTaken(), false, 0.7),   // 24 clock taken
      ToPcm(Clink(), false, 0.6),        // 25 bomb picked up
      ToPcm(BombPlaced(), false, 0.7),   // 26 bomb placed
      ToPcm(Sizzle(), false, 0.5),       // 27 acid spreads
      ToPcm(WallFall(), false, 0.8),     // 28 falling wall
  };
}

}  // namespace gravlin
