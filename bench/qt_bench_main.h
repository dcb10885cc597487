#pragma once
// The main of the benchmarks that draw: an offscreen QGuiApplication (fonts,
// painters) around the benchmark runner.

#include <benchmark/benchmark.h>

#include <QGuiApplication>

namespace corvane::bench {

inline int RunBenchmarksWithQt(int argc, char** argv) {
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  QGuiApplication app(argc, argv);
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  return 0;
}

}  // namespace corvane::bench
