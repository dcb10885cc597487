/*
 * Builds the text of a Gerber job file as JSON by string concatenation. It holds a header with the
 * generation software and creation date, the general specs, one design-rule entry for the outer
 * layers, and one entry per file. Strings are escaped through AppendJsonUtf8String, and lengths
 * are written as millimetres with two decimals.
 */
#include "cam/gerber_job.h"

#include <string_view>

#include "cam/gerber_file.h"
#include "cam/gerber_x2.h"
#include "core/version.h"
#include "io/project_json.h"

namespace corvane {

namespace {

std::string JsonString(std::string_view text) {
  std::string out;
  AppendJsonUtf8String(out, text);
  return out;
}

}  // namespace

std::string GerberJobJson(const TPlatine& board, const TGerberX2& x2, const std::vector<TGerberJobFile>& files,
                          const TGerberJobRules& rules) {
  // This uses the same sanitized name as the %TF.ProjectId attribute, so the GUID here matches the
  // one in each file.
  const std::string name = GerberAttributeField(x2.ProjectName);
  std::string j = "{\n";
  j += "  \"Header\": {\n";
  j += "    \"GenerationSoftware\": {\"Vendor\": " + JsonString(kProgramName) + ", \"Application\": " +
       JsonString(kProgramName) + ", \"Version\": " + JsonString(kProgramVersion) + "},\n";
  j += "    \"CreationDate\": " + JsonString(x2.CreationDate) + "\n";
  j += "  },\n";
  j += "  \"GeneralSpecs\": {\n";
  j += "    \"ProjectId\": {\"Name\": " + JsonString(name) + ", \"GUID\": " + JsonString(GerberProjectGuid(name)) +
       ", \"Revision\": \"1\"},\n";
  j += "    \"Size\": {\"X\": " + GerberMillimetres(board.Kopf.Breite) + ", \"Y\": " +
       GerberMillimetres(board.Kopf.Hoehe) + "},\n";
  j += "    \"LayerNumber\": " + std::to_string(GerberCopperLayerCount(board)) + ",\n";
  // 1.6 * 100 + 0.5 truncates to 160, written as "1.60".
  j += "    \"BoardThickness\": " + GerberMillimetres(static_cast<int64_t>(kGerberJobBoardThickness * 100 + 0.5)) + "\n";
  j += "  },\n";
  j += "  \"DesignRules\": [\n    {\"Layers\": \"Outer\"";
  if (rules.ClearanceOn) {
    const std::string c = GerberMillimetres(rules.Clearance);
    // One clearance value is stated under all five copper-to-copper keys.
    for (const char* key : {"PadToPad", "PadToTrack", "TrackToTrack", "TrackToRegion", "RegionToRegion"})
      j += std::string(", \"") + key + "\": " + c;
  }
  if (rules.MinTrackOn) j += ", \"MinLineWidth\": " + GerberMillimetres(rules.MinTrack);
  j += "}\n  ],\n";
  j += "  \"FilesAttributes\": [\n";
  for (std::size_t i = 0; i < files.size(); ++i) {
    const TGerberJobFile& f = files[i];
    j += "    {\"Path\": " + JsonString(f.Path) + ", \"FileFunction\": " + JsonString(f.FileFunction);
    if (!f.FilePolarity.empty()) j += ", \"FilePolarity\": " + JsonString(f.FilePolarity);
    // Every entry but the last ends with a comma, as JSON requires.
    j += i + 1 < files.size() ? "},\n" : "}\n";
  }
  j += "  ]\n}\n";
  return j;
}

}  // namespace corvane
