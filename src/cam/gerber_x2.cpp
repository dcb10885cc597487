/*
 * Builds the values of the X2 attributes. These are the UTC creation time, sanitized attribute
 * fields, a project GUID derived only from the name, and the file function and polarity of each
 * target. The aperture function of each element is built here as well. GerberFileAttributes joins
 * these into the six %TF lines that head each X2 file.
 */
#include "cam/gerber_x2.h"

#include <cstdint>
#include <cstdio>
#include <ctime>

#include "core/element_ops.h"
#include "core/layers.h"
#include "core/version.h"

namespace corvane {

// gmtime_r fills utc without shared static state, and the offset is always written as +00:00.
std::string GerberCreationDate() {
  const std::time_t now = std::time(nullptr);
  std::tm utc{};
  gmtime_r(&now, &utc);
  char buf[96];
  std::snprintf(buf, sizeof buf, "%04d-%02d-%02dT%02d:%02d:%02d+00:00", utc.tm_year + 1900, utc.tm_mon + 1,
                utc.tm_mday, utc.tm_hour, utc.tm_min, utc.tm_sec);
  return buf;
}

// Control characters, DEL, comma, asterisk, percent and backslash each become '_', so "A,B*" gives
// "A_B_". An empty result becomes "unnamed".
std::string GerberAttributeField(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (const char ch : text) {
    const auto c = static_cast<unsigned char>(ch);
    out += c < 0x20 || c == 0x7f || ch == ',' || ch == '*' || ch == '%' || ch == '\\' ? '_' : ch;
  }
  return out.empty() ? "unnamed" : out;
}

// The same name always gives the same GUID, so every file of a set and the job file agree.
std::string GerberProjectGuid(std::string_view projectName) {
  // Two FNV-1a hashes of the name make the 128 bits; version 5 and the
  // RFC 4122 variant are set as in a name-based UUID.
  uint64_t a = 14695981039346656037ull, b = 1099511628211ull ^ 0x9e3779b97f4a7c15ull;
  for (const char ch : projectName) {
    a = (a ^ static_cast<unsigned char>(ch)) * 1099511628211ull;
    b = (b ^ static_cast<unsigned char>(ch)) * 1099511628211ull + 0x632be59bd9b4e019ull;
  }
  uint8_t bytes[16];
  for (int i = 0; i < 8; ++i) {
    bytes[i] = static_cast<uint8_t>(a >> (8 * i));
    bytes[8 + i] = static_cast<uint8_t>(b >> (8 * i));
  }
  // The top nibble of byte 6 becomes 5 and the top two bits of byte 8 become 10.
  bytes[6] = static_cast<uint8_t>((bytes[6] & 0x0f) | 0x50);
  bytes[8] = static_cast<uint8_t>((bytes[8] & 0x3f) | 0x80);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string s;
  for (int i = 0; i < 16; ++i) {
    // Dashes before bytes 4, 6, 8 and 10 give the 8-4-4-4-12 hex grouping.
    if (i == 4 || i == 6 || i == 8 || i == 10) s += '-';
    s += kHex[bytes[i] >> 4];
    s += kHex[bytes[i] & 15];
  }
  return s;
}

// Any nonzero Innenlagen counts as two inner layers.
int GerberCopperLayerCount(const TPlatine& board) { return board.Kopf.Innenlagen != 0 ? 4 : 2; }

std::string GerberFileFunction(TGerberTarget t, int copperLayers) {
  switch (t) {
    case TGerberTarget::C1: return "Copper,L1,Top";
    case TGerberTarget::I1: return "Copper,L2,Inr";
    case TGerberTarget::I2: return "Copper,L3,Inr";
    // Bottom copper is numbered after the layer count, L2 or L4.
    case TGerberTarget::C2: return "Copper,L" + std::to_string(copperLayers) + ",Bot";
    case TGerberTarget::S1: return "Legend,Top";
    case TGerberTarget::S2: return "Legend,Bot";
    case TGerberTarget::O: return "Profile,NP";
    case TGerberTarget::LStop1: return "Soldermask,Top";
    case TGerberTarget::LStop2: return "Soldermask,Bot";
    case TGerberTarget::SMD1: return "Paste,Top";
    case TGerberTarget::SMD2: return "Paste,Bot";
  }
  return "Other,Unknown";
}

// Solder mask targets are Negative and all others Positive; inverted flips both.
std::string GerberFilePolarity(TGerberTarget t, bool inverted) {
  return IsSolderMaskTarget(t) != inverted ? "Negative" : "Positive";
}

std::vector<std::string> GerberFileAttributes(TGerberTarget t, const TPlatine& board, const TGerberX2& x2,
                                              bool inverted) {
  const std::string name = GerberAttributeField(x2.ProjectName);
  return {
      std::string("%TF.GenerationSoftware,") + kProgramName + "," + kProgramName + "," + kProgramVersion + "*%",
      "%TF.CreationDate," + GerberAttributeField(x2.CreationDate) + "*%",
      "%TF.ProjectId," + name + "," + GerberProjectGuid(name) + ",1*%",
      "%TF.SameCoordinates," + name + "*%",
      "%TF.FileFunction," + GerberFileFunction(t, GerberCopperLayerCount(board)) + "*%",
      "%TF.FilePolarity," + GerberFilePolarity(t, inverted) + "*%",
  };
}

std::string GerberAperFunction(const TObjekt& e, TGerberTarget t, bool clearancePass) {
  // The profile takes precedence. Non-copper targets and the clearance pass are NonConductor
  // whatever the element.
  if (t == TGerberTarget::O) return "Profile";
  if (!IsCopperTarget(t) || clearancePass) return "NonConductor";
  switch (e.Typ) {
    // A through-plated pad the solder mask covers only joins layers: a via.
    case otLoetauge: return IsThroughPad(e) && e.Loetstopp == 0 ? "ViaPad" : "ComponentPad";
    case otSmdPad: return "SMDPad,CuDef";
    case otText: return "NonConductor";
    default: return "Conductor";
  }
}

}  // namespace corvane
