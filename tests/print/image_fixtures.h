#pragma once
// A small board for the picture export tests, and the application object
// that drawing needs (fonts), created once when no test main made one.

#include <QCoreApplication>
#include <QGuiApplication>
#include <QImage>

#include <cstdint>
#include <string>
#include <vector>

#include "core/board.h"
#include "core/layers.h"
#include "render/paint_fixtures.h"

namespace corvane::test {

inline void NeedGuiApplication() {
  if (QCoreApplication::instance() != nullptr) return;
  if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
  static int argc = 1;
  static char name[] = "test_print";
  static char* argv[] = {name, nullptr};
  static QGuiApplication* app = new QGuiApplication(argc, argv);
  (void)app;
}

// 25.4 x 12.7 mm (100 x 50 pixels at 100 dpi): a C1 track with a clearance in
// the C1 plane, a through pad, an S1 track, a C2 zone at the left edge.
inline TPlatine SmallBoard() {
  TPlatine board;
  board.Name = "Small";
  board.Kopf.Breite = 2540;
  board.Kopf.Hoehe = 1270;
  board.Kopf.AktiverLayer = lyC1;
  board.Kopf.MasseAn[lyC1 - 1] = 1;
  TObjekt& track = board.Elemente.Add(Track({{200, -600}, {2300, -600}}, 200, lyC1));
  track.Freistanz = 100;
  board.Elemente.Add(RoundPad({1800, -300}, 150, 50, lyC1));
  board.Elemente.Add(Track({{1270, -100}, {1270, -1200}}, 100, lyS1));
  board.Elemente.Add(Zone({{50, -900}, {500, -900}, {500, -1200}, {50, -1200}}, 0, lyC2));
  return board;
}

inline QImage DecodeImage(const std::vector<uint8_t>& bytes, const char* format = nullptr) {
  return QImage::fromData(bytes.data(), static_cast<int>(bytes.size()), format)
      .convertToFormat(QImage::Format_RGB32);
}

// Pixels of two pictures of one size whose colours differ in some channel by more than `tolerance`.
inline int64_t DifferentPixels(const QImage& a, const QImage& b, int tolerance = 0) {
  int64_t n = 0;
  for (int y = 0; y < a.height(); ++y)
    for (int x = 0; x < a.width(); ++x) {
      const QRgb p = a.pixel(x, y), q = b.pixel(x, y);
      if (std::abs(qRed(p) - qRed(q)) > tolerance || std::abs(qGreen(p) - qGreen(q)) > tolerance ||
          std::abs(qBlue(p) - qBlue(q)) > tolerance)
        ++n;
    }
  return n;
}

}  // namespace corvane::test
