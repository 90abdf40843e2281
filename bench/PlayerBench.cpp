// SPDX-License-Identifier: GPL-3.0-or-later
// The tick, painting, the LCD, the lamps and the disc orders of the running player.

#include <benchmark/benchmark.h>

#include "BenchHome.h"
#include "engine/PlayerState.h"
#include "platform/system/Clock.h"

namespace tarvik::bench {
namespace {

// A long disc, so that a run of ticks rarely meets the end of a track.
std::vector<mcit::DriveSpec> OneLongDisc() { return {{'D', Disc(20, 240)}}; }

// Ticks while the disc plays; the sound is made by the driver's pump in real time, as in
// the program, so the tick does only its own work (mode, position, LCD, caption, sequencer).
void BM_TickPlaying(benchmark::State& bench) {
  RunningPlayer running(OneLongDisc());
  platform::sys::InstallClock(nullptr);  // the devices play in real time
  running.StartPlaying();
  for (auto _ : bench) {
    running.host.Tick();
    running.TrimLogs();
  }
  running.player.StopPlay();
}
BENCHMARK(BM_TickPlaying);

// The same with virtual time: each tick also makes the 200 ms of audio that played since
// the last one, which the pump would otherwise make in between. The sound goes into a WAV
// file: the silent output reads nothing, and the audio would not be made at all.
void BM_TickPlayingWithItsAudio(benchmark::State& bench) {
  RunningPlayer running(OneLongDisc(), "heard.wav");
  running.StartPlaying();
  for (auto _ : bench) {
    running.host.Tick();
    running.TrimLogs();
    if (State().autoPlay == 0) {  // the disc came to its end: play it again
      bench.PauseTiming();
      running.StartPlaying();
      bench.ResumeTiming();
    }
  }
}
BENCHMARK(BM_TickPlayingWithItsAudio);

void BM_TickStopped(benchmark::State& bench) {
  RunningPlayer running(OneLongDisc());
  for (auto _ : bench) {
    running.host.Tick();
    running.TrimLogs();
  }
}
BENCHMARK(BM_TickStopped);

void BM_FullPaint(benchmark::State& bench) {
  RunningPlayer running(OneLongDisc());
  for (auto _ : bench) {
    running.player.OnPaint();
    running.TrimLogs();
  }
}
BENCHMARK(BM_FullPaint);

void BM_ShowLcd7(benchmark::State& bench) {
  RunningPlayer running(OneLongDisc());
  for (auto _ : bench) {
    running.player.ShowLcd(LcdSeconds | LcdMinutes | LcdTrack);
    running.TrimLogs();
  }
}
BENCHMARK(BM_ShowLcd7);

void BM_RefreshIndicators(benchmark::State& bench) {
  RunningPlayer running(OneLongDisc());
  for (auto _ : bench) {
    running.player.RefreshIndicators();
    running.TrimLogs();
  }
}
BENCHMARK(BM_RefreshIndicators);

void BM_BuildAllDiscsOrder(benchmark::State& bench) {
  RunningPlayer running(SixDiscs());
  int count = 0;
  for (auto _ : bench) {
    count = running.player.BuildAllDiscsOrder();
    benchmark::DoNotOptimize(count);
    running.TrimLogs();
  }
  bench.counters["entries"] = count;
}
BENCHMARK(BM_BuildAllDiscsOrder);

}  // namespace
}  // namespace tarvik::bench
