// What a report to the local game services costs on the frame loop. Each is one durable SQLite
// transaction (rollback journal, full sync), whose sync can take longer than a frame, so the
// game hands it to the client's writer thread: the frame pays for the hand-over and the next
// frame's Sync() for the outcome. The Direct figures are the writes themselves, as they would
// cost if made on the frame loop. The data goes under the system's temp folder (TMPDIR), which
// should be on the disk a player's data would be on for the figures to mean anything.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <vector>
#include <memory>
#include <string>

#include "platform/core/World.h"
#include "platform/gameservices/GameServicesClient.h"
#include "platform/gameservices/ServicesCatalogue.h"
#include "platform/gameservices/ServicesStore.h"
#include "platform/host/Runtime.h"
#include "run/Score.h"
#include "services/EventsSender.h"
#include "services/LeaderboardsSender.h"
#include "services/PlayServices.h"

namespace {

namespace fs = std::filesystem;

// A signed-in player with the game's senders, over a store on disk; with a catalogue of its own,
// or none (any identifier is taken).
struct SignedIn {
  explicit SignedIn(platform::GameServicesClient::Pacing pacing, bool catalogue = true)
      : dir(fs::temp_directory_path() / ("moodcut-services-bench-" + std::to_string(getpid()))),
        runtime(Options(dir, pacing, catalogue)),
        client(&runtime.gameServices()) {
    platform::SceneObject* services = world.CreateObject("Services");
    services->AddComponent<PlayServices>();
    services->AddComponent<EventsSender>();
    services->AddComponent<LeaderboardsSender>();
    world.RunPendingStarts();
  }
  ~SignedIn() { fs::remove_all(dir); }
  static platform::RuntimeOptions Options(const fs::path& dir, platform::GameServicesClient::Pacing pacing, bool catalogue) {
    fs::remove_all(dir);
    platform::RuntimeOptions options;
    options.dataDir = dir;
    options.logToStderr = false;
    options.servicesPacing = pacing;
    if (catalogue)
      options.servicesCatalogue = platform::ServicesCatalogue::FromJson(
          nlohmann::json{{"achievements", {{{"name", "UNLOCK_KILLS"}, {"id", "a1"}}}},
                         {"events", {{{"name", "EventKillsEarned"}, {"id", "e1"}}, {{"name", "EventGemsEarned"}, {"id", "e2"}}}},
                         {"leaderboards", {{{"name", "SendToLeaderboard"}, {"id", "l1"}}}}},
          "bench");
    return options;
  }
  fs::path dir;
  platform::Runtime runtime;
  platform::GameServicesClient* client;
  platform::World& world = runtime.world();
};

// Each iteration timed on its own, so that the slowest one (a slow sync) shows beside the median:
// that one is what would cost a frame.
template <class Report>
void TimeEach(benchmark::State& state, Report&& report) {
  std::vector<double> ms;
  for (auto _ : state) {
    const auto start = std::chrono::steady_clock::now();
    report();
    ms.push_back(std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
  }
  std::sort(ms.begin(), ms.end());
  state.counters["p50_ms"] = ms[ms.size() / 2];
  state.counters["p99_ms"] = ms[ms.size() * 99 / 100];
  state.counters["max_ms"] = ms.back();
}

using Pacing = platform::GameServicesClient::Pacing;

// The end of a run as the game reports it: gems and kills earned, and the kills posted; then the
// next frame's Sync.
void RunEnd(SignedIn& player) {
  Score::onScoreUpdate.Raise(3, 40, true);
  Score::onEndSession.Raise(40);
  player.client->Sync();
}

void BM_ServicesRunEndOnTheFrameLoop(benchmark::State& state) {
  SignedIn player(Pacing::FreeRunning);
  TimeEach(state, [&] { RunEnd(player); });
}
BENCHMARK(BM_ServicesRunEndOnTheFrameLoop)->Unit(benchmark::kMillisecond)->Iterations(300);

void BM_ServicesRunEndWrittenDirectly(benchmark::State& state) {
  SignedIn player(Pacing::Immediate);
  TimeEach(state, [&] { RunEnd(player); });
}
BENCHMARK(BM_ServicesRunEndWrittenDirectly)->Unit(benchmark::kMillisecond)->Iterations(300);

// A first unlock (a new row) each time; repeating an unlock is the same write.
void Unlocks(benchmark::State& state, Pacing pacing) {
  SignedIn player(pacing, /*catalogue=*/false);
  int next = 0;
  TimeEach(state, [&] {
    PlayServices::UnlockAchievement("achievement-" + std::to_string(next++));
    player.client->Sync();
  });
}
void BM_ServicesUnlockOnTheFrameLoop(benchmark::State& state) { Unlocks(state, Pacing::FreeRunning); }
void BM_ServicesUnlockWrittenDirectly(benchmark::State& state) { Unlocks(state, Pacing::Immediate); }
BENCHMARK(BM_ServicesUnlockOnTheFrameLoop)->Unit(benchmark::kMillisecond)->Iterations(300);
BENCHMARK(BM_ServicesUnlockWrittenDirectly)->Unit(benchmark::kMillisecond)->Iterations(300);

}  // namespace
