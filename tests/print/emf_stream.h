#pragma once
// Test helpers for enhanced metafiles: a record walker that checks the stream
// (header, record sizes, end record, the header's counts) without trusting
// the writer, and the independent reader chain emf2svg-conv + rsvg-convert.

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QString>
#include <QTemporaryDir>

#include <cstdint>
#include <string>
#include <vector>

namespace corvane::test {

struct TEmfRecord {
  uint32_t type = 0;
  uint32_t offset = 0;
  uint32_t size = 0;
};

struct TEmfStream {
  std::vector<TEmfRecord> records;
  std::string error;  // empty when the stream is well-formed
  // Header fields.
  int32_t bounds[4] = {};
  int32_t frame[4] = {};
  uint32_t nBytes = 0, nRecords = 0;
  uint16_t nHandles = 0;
  int32_t device[2] = {}, millimetres[2] = {};
  // The highest object index any record creates, selects or deletes.
  uint32_t highestHandle = 0;

  uint32_t Count(uint32_t type) const {
    uint32_t n = 0;
    for (const TEmfRecord& r : records) n += r.type == type;
    return n;
  }
};

inline uint32_t Le32(const QByteArray& b, uint32_t at) {
  return static_cast<uint32_t>(static_cast<uint8_t>(b[at])) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 1])) << 8) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 2])) << 16) |
         (static_cast<uint32_t>(static_cast<uint8_t>(b[at + 3])) << 24);
}

// Walks the records; every structural fault is reported in `error`.
inline TEmfStream WalkEmf(const QByteArray& b) {
  TEmfStream s;
  const auto total = static_cast<uint32_t>(b.size());
  if (total < 108) {
    s.error = "shorter than a header";
    return s;
  }
  if (Le32(b, 0) != 1) s.error = "the first record is not a header";
  if (Le32(b, 40) != 0x464D4520) s.error = "no EMF signature";
  for (int i = 0; i < 4; ++i) {
    s.bounds[i] = static_cast<int32_t>(Le32(b, 8 + 4 * i));
    s.frame[i] = static_cast<int32_t>(Le32(b, 24 + 4 * i));
  }
  s.nBytes = Le32(b, 48);
  s.nRecords = Le32(b, 52);
  s.nHandles = static_cast<uint16_t>(Le32(b, 56) & 0xFFFFu);
  s.device[0] = static_cast<int32_t>(Le32(b, 72));
  s.device[1] = static_cast<int32_t>(Le32(b, 76));
  s.millimetres[0] = static_cast<int32_t>(Le32(b, 80));
  s.millimetres[1] = static_cast<int32_t>(Le32(b, 84));
  uint32_t at = 0;
  while (at < total && s.error.empty()) {
    if (total - at < 8) {
      s.error = "a record header is cut off at " + std::to_string(at);
      break;
    }
    const uint32_t type = Le32(b, at), size = Le32(b, at + 4);
    if (size < 8 || size % 4 != 0 || size > total - at) {
      s.error = "record " + std::to_string(type) + " at " + std::to_string(at) + " has size " + std::to_string(size);
      break;
    }
    s.records.push_back({type, at, size});
    // Object indices: create pen/brush/ext pen, select, delete (stock objects excluded).
    if (type == 37 || type == 38 || type == 39 || type == 40 || type == 95) {
      const uint32_t h = Le32(b, at + 8);
      if ((h & 0x80000000u) == 0 && h > s.highestHandle) s.highestHandle = h;
    }
    at += size;
  }
  if (!s.error.empty()) return s;
  if (s.records.empty() || s.records.back().type != 14) s.error = "the last record is not the end record";
  else if (Le32(b, s.records.back().offset + 16) != s.records.back().size)
    s.error = "the end record's last size is wrong";
  else if (s.nBytes != total) s.error = "nBytes " + std::to_string(s.nBytes) + " != " + std::to_string(total);
  else if (s.nRecords != s.records.size())
    s.error = "nRecords " + std::to_string(s.nRecords) + " != " + std::to_string(s.records.size());
  else if (s.nHandles != s.highestHandle + 1)
    s.error = "nHandles " + std::to_string(s.nHandles) + " for the highest index " + std::to_string(s.highestHandle);
  return s;
}

// The metafile read by emf2svg-conv and rasterised by rsvg-convert at
// `width` x `height` pixels; a null image (with a test failure) when either
// tool fails.
inline QImage RasteriseWithReaders(const QByteArray& emf, int width, int height) {
  QTemporaryDir dir;
  const QString emfPath = dir.filePath("in.emf"), svgPath = dir.filePath("out.svg"),
                pngPath = dir.filePath("out.png");
  QFile f(emfPath);
  if (!f.open(QIODevice::WriteOnly) || f.write(emf) != emf.size()) {
    ADD_FAILURE() << "cannot write " << emfPath.toStdString();
    return {};
  }
  f.close();
  QProcess conv;
  conv.start("emf2svg-conv", {"-i", emfPath, "-o", svgPath});
  if (!conv.waitForFinished(60000) || conv.exitStatus() != QProcess::NormalExit || conv.exitCode() != 0 ||
      !QFile::exists(svgPath)) {
    ADD_FAILURE() << "emf2svg-conv failed: " << conv.readAllStandardError().toStdString();
    return {};
  }
  QProcess rsvg;
  rsvg.start("rsvg-convert", {"-w", QString::number(width), "-h", QString::number(height), "-b", "#ffffff", "-o",
                              pngPath, svgPath});
  if (!rsvg.waitForFinished(60000) || rsvg.exitStatus() != QProcess::NormalExit || rsvg.exitCode() != 0) {
    ADD_FAILURE() << "rsvg-convert failed: " << rsvg.readAllStandardError().toStdString();
    return {};
  }
  QImage out(pngPath);
  if (out.isNull()) ADD_FAILURE() << "rsvg-convert wrote no picture";
  return out.convertToFormat(QImage::Format_RGB32);
}

}  // namespace corvane::test
