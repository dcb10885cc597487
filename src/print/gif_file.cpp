/*
 * Turns a picture into a single-image GIF87a file held in memory. GifPalette converts the picture
 * to RGB32 and gives each distinct colour an index in the order the scan meets it; past 256
 * colours it scans a copy that Qt has reduced to an 8-bit palette. GifWrite rounds the colour
 * count up to a table of 2, 16 or 256 entries and gives giflib a write callback that appends to a
 * vector. It then writes the screen and image descriptors and one line of indices per row. An
 * error from any giflib step, closing included, becomes an error text and an empty result.
 */
#include "print/gif_file.h"

#include <gif_lib.h>

#include <cstring>
#include <unordered_map>

namespace corvane {

namespace {

// The most entries a GIF colour table holds, which is also the number of values a uint8_t index
// can take.
constexpr int kMaxGifColours = 256;

// Distinct colours of an RGB32 picture in scan order; false beyond the limit.
bool ScanColours(const QImage& image, TGifPalette& out) {
  const int w = image.width(), h = image.height();
  out.Colours.clear();
  // Indices are filled row by row, so entry y * w + x belongs to pixel (x, y); the sizes are
  // multiplied in size_t so that large sides do not overflow int.
  out.Indices.assign(static_cast<std::size_t>(w) * static_cast<std::size_t>(h), 0);
  std::unordered_map<uint32_t, uint8_t> index;
  uint32_t last = 0;
  uint8_t lastIndex = 0;
  bool haveLast = false;
  uint8_t* dst = out.Indices.data();
  for (int y = 0; y < h; ++y) {
    const auto* row = reinterpret_cast<const uint32_t*>(image.constScanLine(y));
    for (int x = 0; x < w; ++x) {
      // The top byte is masked off, so pixels that differ only there share one entry.
      const uint32_t p = row[x] & 0xFFFFFFu;
      // Runs of one colour are the rule in board drawings.
      if (!haveLast || p != last) {
        // Only a change from the previous pixel's colour needs a map lookup; a run of one colour
        // reuses lastIndex.
        auto it = index.find(p);
        if (it == index.end()) {
          // A 257th distinct colour ends the scan with Colours and Indices partly filled; the
          // caller then scans a reduced copy, which refills both.
          if (out.Colours.size() == kMaxGifColours) return false;
          // A new colour takes the next free index, which is its position in Colours.
          it = index.emplace(p, static_cast<uint8_t>(out.Colours.size())).first;
          out.Colours.push_back(TRgb{static_cast<uint8_t>(p >> 16), static_cast<uint8_t>(p >> 8),
                                     static_cast<uint8_t>(p)});
        }
        last = p;
        lastIndex = it->second;
        haveLast = true;
      }
      *dst++ = lastIndex;
    }
  }
  return true;
}

// The giflib output callback: UserData is the vector given to EGifOpen, and returning n reports
// that every byte was taken.
int WriteToVector(GifFileType* gif, const GifByteType* bytes, int n) {
  auto* out = static_cast<std::vector<uint8_t>*>(gif->UserData);
  out->insert(out->end(), bytes, bytes + n);
  return n;
}

}  // namespace

TGifPalette GifPalette(const QImage& source) {
  const QImage image = source.format() == QImage::Format_RGB32 ? source : source.convertToFormat(QImage::Format_RGB32);
  TGifPalette palette;
  if (ScanColours(image, palette)) return palette;
  // The reduced copy has at most 256 colours, so its scan does not hit the limit and its result is
  // kept.
  const QImage reduced = image.convertToFormat(QImage::Format_Indexed8, Qt::ThresholdDither | Qt::AvoidDither)
                             .convertToFormat(QImage::Format_RGB32);
  ScanColours(reduced, palette);
  return palette;
}

int GifTableSize(int colours) {
  // For example, 1 colour gives 2 entries, 3 give 16 and 17 give 256.
  if (colours <= 2) return 2;
  if (colours <= 16) return 16;
  return 256;
}

std::vector<uint8_t> GifWrite(const QImage& image, std::string& error) {
  std::vector<uint8_t> out;
  error.clear();
  if (image.isNull() || image.width() > 0xFFFF || image.height() > 0xFFFF) {
    error = "a GIF picture holds 1 to 65535 pixels each way";
    return out;
  }
  const TGifPalette palette = GifPalette(image);
  const int tableSize = GifTableSize(static_cast<int>(palette.Colours.size()));
  // Entries past the palette's colours stay black.
  std::vector<GifColorType> table(static_cast<std::size_t>(tableSize), GifColorType{0, 0, 0});
  for (std::size_t i = 0; i < palette.Colours.size(); ++i)
    table[i] = GifColorType{palette.Colours[i].r, palette.Colours[i].g, palette.Colours[i].b};
  int code = 0;
  // giflib writes through WriteToVector into `out`; on failure `code` holds its error number.
  GifFileType* gif = EGifOpen(&out, WriteToVector, &code);
  if (gif == nullptr) {
    error = std::string("GIF encoder: ") + GifErrorString(code);
    return {};
  }
  EGifSetGifVersion(gif, false);  // GIF87a
  ColorMapObject* map = GifMakeMapObject(tableSize, table.data());
  // The bits per pixel that match the table size: 2 entries need 1 bit, 16 need 4 and 256 need 8.
  const int bits = tableSize == 2 ? 1 : tableSize == 16 ? 4 : 8;
  // Each step runs only if the one before it succeeded; the image has no local colour map and is
  // not interlaced.
  bool ok = map != nullptr && EGifPutScreenDesc(gif, image.width(), image.height(), bits, 0, map) == GIF_OK &&
            EGifPutImageDesc(gif, 0, 0, image.width(), image.height(), false, nullptr) == GIF_OK;
  for (int y = 0; ok && y < image.height(); ++y) {
    // Row y of the indices starts at y * width.
    auto* row = const_cast<GifPixelType*>(palette.Indices.data() + static_cast<std::size_t>(y) * image.width());
    ok = EGifPutLine(gif, row, image.width()) == GIF_OK;
  }
  // The error is read from the handle before closing frees it.
  if (!ok) code = gif->Error;
  GifFreeMapObject(map);
  int closeCode = 0;
  // Closing always runs so that the handle is freed; its error counts only when nothing failed
  // earlier, so the first error is the one reported.
  if (EGifCloseFile(gif, &closeCode) != GIF_OK && ok) {
    ok = false;
    code = closeCode;
  }
  if (!ok) {
    error = std::string("GIF encoder: ") + GifErrorString(code);
    return {};
  }
  return out;
}

}  // namespace corvane
