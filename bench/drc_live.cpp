// The check while drawing on the editor's board of 100,000 elements: one
// committed edit (one element moved by 1.27 mm, its undo step, the check of
// that element when the option is on, the repaint of the changed areas) with
// the option off (0) and on (1). The difference is what the option adds to
// every edit; goal: under 5 ms.
#include <benchmark/benchmark.h>

#include <cstddef>

#include "bench/editor_scene.h"
#include "bench/qt_bench_main.h"
#include "geom/transforms.h"

namespace corvane {
namespace {

using namespace bench;

void BM_CommittedEditWithLiveCheck(benchmark::State& state) {
  EditorScene& s = TheScene();
  s.Apply(s.editor->SetLiveDrc(state.range(0) != 0));
  std::size_t i = 0;
  double violations = 0;
  for (auto _ : state) {
    const std::size_t index = i % s.project.ActiveElements().size();
    // Back and forth, so the board stays the same over the run.
    const float dx = (i / 7919) % 2 == 0 ? 127.0f : -127.0f;
    s.Apply(s.editor->Change([&](TEditTransaction& change) { MoveElement(change.Modify(index), dx, 0); }));
    violations += static_cast<double>(s.editor->LiveViolations().size());
    i += 7919;
  }
  state.counters["violations_per_edit"] = violations / static_cast<double>(state.iterations());
}
BENCHMARK(BM_CommittedEditWithLiveCheck)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace corvane

int main(int argc, char** argv) {
  return corvane::bench::RunBenchmarksWithQt(argc, argv);
}
