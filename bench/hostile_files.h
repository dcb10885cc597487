#pragma once
// Well-formed but hostile project files, made by code: each is a file the
// reader accepts (or, for the track above the point limit, refuses) whose
// size once made opening, drawing or exporting take minutes. Shared by the
// benchmark and the CLI measurements (`bench_hostile_files --write DIR`).

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "core/byte_order.h"
#include "core/project.h"
#include "geom/element_create.h"
#include "io/lay_write.h"

namespace corvane::hostile {

inline TProject OneBoard(int32_t width, int32_t height) {
  TProject p;
  p.NewProject(1);
  p.View.Breite = width;
  p.View.Hoehe = height;
  return p;
}

inline std::vector<uint8_t> Encode(TProject& p) {
  p.StoreViewState();
  return EncodeLayout(p);
}

// A grid of round pads, `columns` wide, `pitch` apart, on a board that just holds them.
inline TProject PadGrid(int count, int columns, int32_t pitch) {
  const int rows = (count + columns - 1) / columns;
  TProject p = OneBoard(columns * pitch + pitch, rows * pitch + pitch);
  for (int i = 0; i < count; ++i) {
    const float x = static_cast<float>(pitch + (i % columns) * pitch);
    const float y = -static_cast<float>(pitch + (i / columns) * pitch);
    p.ActiveElements().Add(CreatePad({x, y}, lyC1, psCircular, 20, 50));
  }
  return p;
}

// 100 pads 20 mm apart; the first one lists 1,000,000 connections, going
// round the 99 others (lines of about 1,000 pixels at 300 dpi).
inline std::vector<uint8_t> PadWithMillionConnections() {
  TProject p = PadGrid(100, 10, 2000);
  ElementList& list = p.ActiveElements();
  std::vector<ObjRef>& links = list[0].Luftlinien;
  links.reserve(1'000'000);
  for (int k = 0; k < 1'000'000; ++k) links.push_back(list[1 + static_cast<std::size_t>(k % 99)].Id());
  return Encode(p);
}

// 1,500 pads 2.54 mm apart, each connected to all the others (both ends
// list each connection).
inline std::vector<uint8_t> AllPadsConnected(int count = 1500) {
  TProject p = PadGrid(count, 39, 254);
  ElementList& list = p.ActiveElements();
  for (std::size_t i = 0; i < list.size(); ++i) {
    list[i].Luftlinien.reserve(list.size() - 1);
    for (std::size_t j = 0; j < list.size(); ++j)
      if (j != i) list[i].Luftlinien.push_back(list[j].Id());
  }
  return Encode(p);
}

// A 100 x 100 m board holding one hatched zone of `corners` corners at the
// smallest pitch: a square wave of teeth 20 mm wide reaching over the whole
// board height, so every horizontal hatch line crosses half of the edges.
inline std::vector<uint8_t> HatchedZone(int corners = 100'000) {
  constexpr int32_t kSide = 10'000'000;  // 100 m, the largest board the reader takes
  TProject p = OneBoard(kSide, kSide);
  TObjekt zone = CreateZone(10, lyC1);
  zone.Schalter1 = 1;  // hatched
  zone.Schalter2 = 0;
  zone.Wert3 = 10;  // the smallest pitch
  const int teeth = corners / 4;
  const double width = static_cast<double>(kSide - 2000) / teeth;
  zone.Punkte.reserve(static_cast<std::size_t>(teeth) * 4);
  for (int t = 0; t < teeth; ++t) {
    const auto x0 = static_cast<float>(1000 + t * width), x1 = static_cast<float>(1000 + (t + 0.5) * width);
    zone.Punkte.push_back({x0, -(kSide - 1000.0f)});
    zone.Punkte.push_back({x0, -1000.0f});
    zone.Punkte.push_back({x1, -1000.0f});
    zone.Punkte.push_back({x1, -(kSide - 3000.0f)});
  }
  p.ActiveElements().Add(std::move(zone));
  return Encode(p);
}

// A version-1 file of 32,767 tracks (the most its i16 count holds), grouped
// in pairs by their old group numbers.
inline std::vector<uint8_t> Version1Groups(int count = 32767) {
  std::vector<uint8_t> b;
  auto put16 = [&](int16_t v) {
    b.resize(b.size() + 2);
    PutLE<int16_t>(b.data() + b.size() - 2, v);
  };
  b.resize(12);
  PutLE<uint32_t>(b.data(), 0xFFAA3301u);
  PutLE<int32_t>(b.data() + 4, 30000);
  PutLE<int32_t>(b.data() + 8, 30000);
  put16(static_cast<int16_t>(count));
  for (int i = 0; i < count; ++i) {
    std::vector<uint8_t> r(49, 0);
    r[0] = otLeiterbahn;
    PutLE<int16_t>(&r[9], 20);  // width
    r[12] = lyC1;
    PutLE<int16_t>(&r[34], static_cast<int16_t>(1 + i / 2));  // AltGruppe
    b.insert(b.end(), r.begin(), r.end());
    const auto x = static_cast<int16_t>(100 + (i % 180) * 160), y = static_cast<int16_t>(-100 - (i / 180) * 160);
    put16(2);
    put16(x);
    put16(y);
    put16(static_cast<int16_t>(x + 100));
    put16(y);
  }
  return b;
}

// One track of `points` points, 0.01 mm apart, running to and fro in rows
// 0.18 mm apart over a 100 x 100 mm board (up to about 4.4 million points).
inline std::vector<uint8_t> LongTrack(int32_t points) {
  TProject p = OneBoard(10000, 10000);
  TObjekt track = CreateTrack(20, lyC1);
  track.Punkte.resize(static_cast<std::size_t>(points));
  for (int32_t i = 0; i < points; ++i) {
    const int32_t row = i / 9000, column = i % 9000;
    const int32_t x = row % 2 == 0 ? column : 8999 - column;
    track.Punkte[static_cast<std::size_t>(i)] = {static_cast<float>(500 + x), static_cast<float>(-500 - row * 18)};
  }
  p.ActiveElements().Add(std::move(track));
  return Encode(p);
}

}  // namespace corvane::hostile
