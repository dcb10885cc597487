/*
 * Builds an uncompressed zip archive in memory from whole files. ZipArchive walks the entries
 * once: it appends each local header and its bytes to the output, and collects the matching
 * central-directory entry, which records where that header starts, in a second buffer. After the
 * loop it appends the directory and the end record. Every multi-byte field is written
 * little-endian through Put16 and Put32. ZipCrc32 checksums each entry using a table built once on
 * first use, and ZipTimeNow supplies the local time that every entry is stamped with.
 */
#include "io/zip_archive.h"

#include <array>
#include <ctime>
#include <limits>

namespace corvane {

namespace {

// Writes the low 16 bits of v, low byte first; any higher bits are dropped, so callers pass values
// that already fit.
void Put16(std::vector<uint8_t>& out, uint32_t v) {
  out.push_back(static_cast<uint8_t>(v));
  out.push_back(static_cast<uint8_t>(v >> 8));
}

// A 32-bit field as two little-endian halves, so 0x12345678 comes out as the bytes 78 56 34 12.
void Put32(std::vector<uint8_t>& out, uint32_t v) {
  Put16(out, v & 0xffff);
  Put16(out, v >> 16);
}

// Filled once, on the first call, by the static's initializer. Entry n is the remainder of byte n
// after eight shift steps with the reflected polynomial.
const std::array<uint32_t, 256>& CrcTable() {
  static const std::array<uint32_t, 256> table = [] {
    std::array<uint32_t, 256> t{};
    for (uint32_t n = 0; n < 256; ++n) {
      uint32_t c = n;
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      t[n] = c;
    }
    return t;
  }();
  return table;
}

}  // namespace

TZipTime ZipTimeNow() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  // The POSIX reentrant form; tm counts years from 1900 and months from 0, hence the two
  // corrections below.
  localtime_r(&now, &local);
  return {local.tm_year + 1900, local.tm_mon + 1, local.tm_mday, local.tm_hour, local.tm_min, local.tm_sec};
}

uint32_t ZipCrc32(const uint8_t* data, std::size_t size) {
  const std::array<uint32_t, 256>& table = CrcTable();
  uint32_t c = 0xffffffffu;
  // Processes one byte per step: the low byte of the running value, xored with the data byte,
  // picks the table entry. Starting from all ones and inverting at the end gives 0 for empty
  // input.
  for (std::size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xff] ^ (c >> 8);
  return c ^ 0xffffffffu;
}

std::vector<uint8_t> ZipArchive(const std::vector<TZipEntry>& entries, const TZipTime& time, std::string& error) {
  error.clear();
  constexpr uint64_t kMax = std::numeric_limits<uint32_t>::max();
  // Both entry counts in the end record are 16-bit fields.
  if (entries.size() > 0xffff) {
    error = "more than 65535 files for one zip archive";
    return {};
  }
  // MS-DOS date and time; years before 1980 cannot be stored.
  const int year = time.Year < 1980 ? 1980 : time.Year > 2107 ? 2107 : time.Year;
  // Seconds are stored halved: 13:45:31 gives (13<<11)|(45<<5)|15 = 0x6DAF.
  const uint32_t dosTime = static_cast<uint32_t>((time.Hour << 11) | (time.Minute << 5) | (time.Second / 2)) & 0xffff;
  // The year takes the top seven bits as an offset from 1980, so clamping to 2107 (offset 127)
  // keeps it from spilling over.
  const uint32_t dosDate = static_cast<uint32_t>(((year - 1980) << 9) | (time.Month << 5) | time.Day) & 0xffff;
  std::vector<uint8_t> out, central;
  for (const TZipEntry& e : entries) {
    // Sizes and offsets are 32-bit fields. Checking out.size() before this entry is added keeps
    // its own header offset representable.
    if (e.Bytes.size() >= kMax || e.Name.size() > 0xffff || out.size() >= kMax) {
      error = "\"" + e.Name + "\" is too large for a zip archive";
      return {};
    }
    const uint32_t crc = ZipCrc32(e.Bytes.data(), e.Bytes.size());
    const auto size = static_cast<uint32_t>(e.Bytes.size());
    // Taken before the header is written, so the central entry points at the header's first byte.
    const auto offset = static_cast<uint32_t>(out.size());
    const auto nameSize = static_cast<uint32_t>(e.Name.size());
    // Local file header: version 1.0, flag 0x0800 (names in UTF-8), stored.
    Put32(out, 0x04034b50);
    Put16(out, 10);
    Put16(out, 0x0800);
    Put16(out, 0);
    Put16(out, dosTime);
    Put16(out, dosDate);
    Put32(out, crc);
    // Stored entries: the compressed and uncompressed sizes are the same value.
    Put32(out, size);
    Put32(out, size);
    Put16(out, nameSize);
    Put16(out, 0);
    out.insert(out.end(), e.Name.begin(), e.Name.end());
    out.insert(out.end(), e.Bytes.begin(), e.Bytes.end());
    // Its central directory entry: made by Unix (3), regular file rw-r--r--.
    Put32(central, 0x02014b50);
    Put16(central, (3 << 8) | 10);
    Put16(central, 10);
    Put16(central, 0x0800);
    Put16(central, 0);
    Put16(central, dosTime);
    Put16(central, dosDate);
    Put32(central, crc);
    Put32(central, size);
    Put32(central, size);
    Put16(central, nameSize);
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put16(central, 0);
    Put32(central, 0100644u << 16);
    Put32(central, offset);
    central.insert(central.end(), e.Name.begin(), e.Name.end());
  }
  // The end record stores the directory's offset and size as 32-bit values, so everything before
  // it must stay below that limit.
  if (out.size() + central.size() >= kMax) {
    error = "the files are too large for a zip archive";
    return {};
  }
  const auto centralOffset = static_cast<uint32_t>(out.size());
  const auto centralSize = static_cast<uint32_t>(central.size());
  out.insert(out.end(), central.begin(), central.end());
  Put32(out, 0x06054b50);
  // A single-part archive: both disk numbers are 0, and the entry counts for this disk and in
  // total are equal.
  Put16(out, 0);
  Put16(out, 0);
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put16(out, static_cast<uint32_t>(entries.size()));
  Put32(out, centralSize);
  Put32(out, centralOffset);
  // Archive comment length 0.
  Put16(out, 0);
  return out;
}

}  // namespace corvane
