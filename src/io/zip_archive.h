#pragma once
// A zip archive of whole files, stored without compression: every reader
// opens it, and the manufacturing files it carries are small.

#include <cstdint>
#include <string>
#include <vector>

namespace corvane {

struct TZipEntry {
  std::string Name;  // the name inside the archive, '/' between folders
  std::vector<uint8_t> Bytes;
};

// The file time every entry gets, as the archive stores it.
struct TZipTime {
  int Year = 1980, Month = 1, Day = 1, Hour = 0, Minute = 0, Second = 0;
};
TZipTime ZipTimeNow();

// CRC-32 as zip files use it (polynomial 0xEDB88320).
uint32_t ZipCrc32(const uint8_t* data, std::size_t size);

// The archive's bytes; empty (with `error`) when an entry is too large for
// the plain zip format (4 GiB) or there are more than 65535 entries.
std::vector<uint8_t> ZipArchive(const std::vector<TZipEntry>& entries, const TZipTime& time, std::string& error);

}  // namespace corvane
