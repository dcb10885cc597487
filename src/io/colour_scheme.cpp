/*
 * Maps layers to colours and moves schemes between memory and their 48-byte files. Reading starts
 * from the Standard colours and overwrites them only once all 48 bytes are in, so every early
 * return hands back the defaults. Error is set on each of those returns except when the file does
 * not exist. Writing encodes the same layout and leaves the replacement of the file to
 * WriteFileReplacing.
 */
#include "io/colour_scheme.h"

#include <fstream>
#include <system_error>
#include <utility>

#include "core/byte_order.h"
#include "core/layers.h"
#include "io/file_bytes.h"

namespace corvane {

namespace {

IoError ErrorOf(IoErrorKind kind, const std::filesystem::path& file, std::string detail = {}) {
  IoError e;
  e.Kind = kind;
  e.File = file.string();
  e.Detail = std::move(detail);
  return e;
}

// The layer entries that keep negative values when read.
bool KeepsNegative(int index) { return index == fsI1 || index == fsI2 || index == fsO; }

}  // namespace

TFarbschema StandardColourScheme() {
  TFarbschema s;
  s.Farben = {0, 4605510, 16719390, 255, 47616, 317409, 26327, 4499690, 16777215, 8388608, 65280, 16711680};
  return s;
}

int32_t LayerColour(const TFarbschema& scheme, int layer) {
  // Layer 3, for example, picks index fsC1 + 2 = 4, which is fsC2; a layer that IsValidLayer
  // rejects gets the background colour.
  return IsValidLayer(layer) ? scheme.Farben[static_cast<std::size_t>(fsC1 + layer - 1)] : scheme.Farben[fsBackground];
}

std::string ColourSchemeFileName(int n) {
  if (n < 1 || n > kUserSchemeCount) return {};
  return "C_USER" + std::to_string(n) + ".DAT";
}

TColourSchemeRead ReadColourScheme(const std::filesystem::path& file) {
  TColourSchemeRead result{StandardColourScheme(), {}};
  std::error_code ec;
  const std::filesystem::file_status st = std::filesystem::status(file, ec);
  // Tested before ec, so a missing file gives the defaults without an error whatever ec holds.
  if (st.type() == std::filesystem::file_type::not_found) return result;
  if (ec) {
    result.Error = ErrorOf(IoErrorKind::CannotRead, file, ec.message());
    return result;
  }
  if (st.type() != std::filesystem::file_type::regular) {
    result.Error = ErrorOf(IoErrorKind::CannotRead, file, "not a regular file");
    return result;
  }

  std::ifstream in(file, std::ios::binary);
  if (!in) {
    result.Error = ErrorOf(IoErrorKind::CannotRead, file);
    return result;
  }
  std::array<uint8_t, kSchemeFileSize> bytes{};
  in.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  const std::streamsize got = in.gcount();
  if (got != static_cast<std::streamsize>(bytes.size())) {
    result.Error = ErrorOf(IoErrorKind::EndsEarly, file,
                           std::to_string(got) + " of " + std::to_string(kSchemeFileSize) + " bytes");
    // A 40-byte file, say, gives EndsEarly with the detail "40 of 48 bytes" and Offset 40.
    result.Error.Offset = got;
    return result;
  }

  for (int i = 0; i < kSchemeColourCount; ++i) {
    const int32_t v = GetLE<int32_t>(bytes.data() + 4 * i);
    // A stored -1 becomes 0 at fsGrid but stays -1 at fsI1.
    result.Scheme.Farben[static_cast<std::size_t>(i)] = v < 0 && !KeepsNegative(i) ? 0 : v;
  }
  return result;
}

// A negative colour is written as stored, so outside fsI1, fsI2 and fsO it reads back as 0.
IoError WriteColourScheme(const std::filesystem::path& file, const TFarbschema& scheme) {
  std::array<uint8_t, kSchemeFileSize> bytes{};
  for (int i = 0; i < kSchemeColourCount; ++i)
    PutLE<int32_t>(bytes.data() + 4 * i, scheme.Farben[static_cast<std::size_t>(i)]);
  return WriteFileReplacing(file.string(), std::span<const uint8_t>(bytes));
}

}  // namespace corvane
