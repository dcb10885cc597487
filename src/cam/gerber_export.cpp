/*
 * Composes one Gerber file per board target and exports whole sets. A table maps each target to
 * its board layer and to its file and layer names in three languages, and visibility, enabling and
 * the dialog rules all derive from that layer. PlotteGerberfile sets up a frame and a TGerberFile,
 * then draws either the mask openings or, for copper with the ground plane on, a dark board
 * region, clear clearances, dark thermal pads, the elements and punched holes. ExportGerberSet
 * stages every enabled target, the drill files and with X2 the job file in one TFileSet and
 * commits them together; ExportGerberSetZip runs it in a temporary folder and zips the result.
 */
#include "cam/gerber_export.h"

#include <stdlib.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <cctype>
#include <filesystem>
#include <memory>

#include "cam/excellon_export.h"
#include "cam/drill_list.h"
#include "cam/gerber_file.h"
#include "cam/gerber_job.h"
#include "cam/gerber_x2.h"
#include "cam/origin_shift.h"
#include "core/element_fields.h"
#include "core/element_ops.h"
#include "core/layers.h"
#include "core/units.h"
#include "io/file_set.h"
#include "io/zip_archive.h"

namespace corvane {

namespace {

struct TTargetInfo {
  const char* Name;
  int Layer;
  const char* File[3];
  const char* LayerName[3];
};

// Info indexes this table by the enum value, so its rows must stay in TGerberTarget order; the
// mask rows take their elements from the copper layers lyC1 and lyC2.
constexpr TTargetInfo kInfo[kGerberTargetCount] = {
    {"C1", lyC1, {"Kupfer1.gbr", "Copper1.gbr", "Cuivre1.gbr"}, {"KUPFERSEITE1", "COPPER1", "CUIVRE1"}},
    {"S1", lyS1, {"Bestueckung1.gbr", "Silkscreen1.gbr", "Serigraphie1.gbr"},
     {"BESTUECKUNG1", "SILKSCREEN1", "SERIGRAPHIE1"}},
    {"C2", lyC2, {"Kupfer2.gbr", "Copper2.gbr", "Cuivre2.gbr"}, {"KUPFERSEITE2", "COPPER2", "CUIVRE2"}},
    {"S2", lyS2, {"Bestueckung2.gbr", "Silkscreen2.gbr", "Serigraphie2.gbr"},
     {"BESTUECKUNG2", "SILKSCREEN2", "SERIGRAPHIE2"}},
    {"I1", lyI1, {"Inner1.gbr", "Inner1.gbr", "Inner1.gbr"}, {"INNER1", "INNER1", "INNER1"}},
    {"I2", lyI2, {"Inner2.gbr", "Inner2.gbr", "Inner2.gbr"}, {"INNER2", "INNER2", "INNER2"}},
    {"O", lyO, {"Umriss.gbr", "Outline.gbr", "Outline.gbr"}, {"KONTUR", "OUTLINE", "OUTLINE"}},
    {"LStop1", lyC1, {"Loetstop1.gbr", "Soldermask1.gbr", "Masquesoudure1.gbr"},
     {"LOETSTOP1", "SOLDERMASK1", "MASQUESOUDURE1"}},
    {"LStop2", lyC2, {"Loetstop2.gbr", "Soldermask2.gbr", "Masquesoudure2.gbr"},
     {"LOETSTOP2", "SOLDERMASK2", "MASQUESOUDURE2"}},
    {"SMD1", lyC1, {"SMD_Maske1.gbr", "SMD_Mask1.gbr", "SMD_Masque1.gbr"},
     {"SMD_Maske1", "SMD_Mask1", "SMD_Masque1"}},
    {"SMD2", lyC2, {"SMD_Maske2.gbr", "SMD_Mask2.gbr", "SMD_Masque2.gbr"},
     {"SMD_Maske2", "SMD_Mask2", "SMD_Masque2"}},
};

const TTargetInfo& Info(TGerberTarget t) { return kInfo[static_cast<int>(t)]; }
// A language outside 0..2 falls back to index 1.
int LanguageIndex(int language) { return language >= 0 && language <= 2 ? language : 1; }

// Output geometry shared by the passes of one file.
struct TFrame {
  int32_t W = 0, H = 0;
  int32_t Dx = 0, Dy = 0;  // board rectangle shift with the origin option
};

// A closed path of five points, (0,H), (W,H), (W,0), (0,0) and back to (0,H), each shifted by Dx
// and Dy.
void BoardRectangle(TGerberFile& g, const TFrame& f) {
  const int32_t xs[5] = {0, f.W, f.W, 0, 0};
  const int32_t ys[5] = {f.H, f.H, 0, 0, f.H};
  g.MoveTo(xs[0] + f.Dx, ys[0] + f.Dy);
  for (int i = 1; i < 5; ++i) g.LineTo(xs[i] + f.Dx, ys[i] + f.Dy);
}

// In the clearance pass every visible element is drawn enlarged by its Freistanz, or by 0 when
// Sperrflaeche is 1; the normal pass leaves out elements with Sperrflaeche 1 altogether.
void PlotteLayout(TGerberFile& g, const TPlatine& board, TGerberTarget t, bool clearancePass) {
  for (const TObjekt& e : board.Elemente) {
    if (!GerberSichtbar(e, t)) continue;
    if (g.X2) g.SetApertureFunction(GerberAperFunction(e, t, clearancePass));
    if (clearancePass)
      g.PlotObjekt(e, e.Sperrflaeche == 1 ? 0 : e.Freistanz, true);
    else if (e.Sperrflaeche != 1)
      g.PlotObjekt(e, 0, false);
  }
}

// Only pads with ThermalOn 1; otLoetauge and otSmdPad pads go to different plot calls, and other
// pad kinds are skipped.
void GerberThermalPads(TGerberFile& g, const TPlatine& board, TGerberTarget t) {
  if (g.X2) g.SetApertureFunction("Conductor");
  for (const TObjekt& e : board.Elemente) {
    if (!GerberSichtbar(e, t) || !IsAnyPad(e) || ThermalOn(e) != 1) continue;
    if (e.Typ == otLoetauge)
      g.PlotThermalPad(e);
    else if (e.Typ == otSmdPad)
      g.PlotThermalSMD(e);
  }
}

// Flashes each visible otLoetauge at its position with Y shifted by h; the aperture is 30 units
// when marking, otherwise the pad's drill diameter, twice PadDrillRadius rounded.
void GerberFreistanzen(TGerberFile& g, const TPlatine& board, TGerberTarget t, bool mark, int32_t h) {
  g.StartHoleLayer();
  if (g.X2) g.SetApertureFunction("NonConductor");
  for (const TObjekt& e : board.Elemente) {
    if (e.Typ != otLoetauge || !GerberSichtbar(e, t)) continue;
    g.MoveTo(Rnd(e.X), Rnd(double{e.Y} + h));
    g.Penwidth(mark ? 30 : Rnd(2.0 * PadDrillRadius(e)));
    g.Flash();
  }
}

}  // namespace

int GerberTargetLayer(TGerberTarget t) { return Info(t).Layer; }
bool IsSolderMaskTarget(TGerberTarget t) { return t == TGerberTarget::LStop1 || t == TGerberTarget::LStop2; }
bool IsSmdMaskTarget(TGerberTarget t) { return t == TGerberTarget::SMD1 || t == TGerberTarget::SMD2; }
bool IsMaskTarget(TGerberTarget t) { return IsSolderMaskTarget(t) || IsSmdMaskTarget(t); }
bool IsCopperTarget(TGerberTarget t) {
  return t == TGerberTarget::C1 || t == TGerberTarget::C2 || t == TGerberTarget::I1 || t == TGerberTarget::I2;
}

bool GerberSichtbar(const TObjekt& e, TGerberTarget t) { return OnLayer(e, GerberTargetLayer(t)); }

bool GerberTargetEnabled(const TPlatine& board, TGerberTarget t) {
  // A through-plated pad lies on every copper layer; inner-layer files of a
  // board without inner layers would still read as a four-layer job.
  const int layer = GerberTargetLayer(t);
  // Even a through-plated pad on every copper layer cannot enable I1 or I2 on a board without
  // inner layers.
  if ((layer == lyI1 || layer == lyI2) && board.Kopf.Innenlagen == 0) return false;
  for (const TObjekt& e : board.Elemente) {
    if (!GerberSichtbar(e, t)) continue;
    // Solder mask needs a visible element with Loetstopp 1, SMD mask a visible otSmdPad; any other
    // target is enabled by any visible element.
    if (IsSolderMaskTarget(t) ? e.Loetstopp == 1 : IsSmdMaskTarget(t) ? e.Typ == otSmdPad : true) return true;
  }
  return false;
}

std::string GerberDefaultFileName(TGerberTarget t, int language) { return Info(t).File[LanguageIndex(language)]; }
std::string GerberLayerName(TGerberTarget t, int language) { return Info(t).LayerName[LanguageIndex(language)]; }
const char* GerberTargetName(TGerberTarget t) { return Info(t).Name; }

std::optional<TGerberTarget> ParseGerberTarget(std::string_view name) {
  for (TGerberTarget t : kGerberTargets) {
    const std::string_view n = Info(t).Name;
    // Names are compared character by character ignoring ASCII case, so "lstop1" gives LStop1; a
    // length mismatch is skipped early.
    if (n.size() != name.size()) continue;
    bool same = true;
    for (std::size_t i = 0; i < n.size() && same; ++i)
      same = std::tolower(static_cast<unsigned char>(n[i])) == std::tolower(static_cast<unsigned char>(name[i]));
    if (same) return t;
  }
  return std::nullopt;
}

TGerberDialogState GerberDialogRules(TGerberTarget t, bool punchChecked, bool markChecked) {
  TGerberDialogState s;
  // Mark follows Punch: on S1, say, Punch is disabled, so Mark ends disabled and unchecked
  // whatever the user chose. Pads and Others are enabled and checked only for solder masks, SMD
  // pads for both kinds of mask, and Invert is enabled when any of those three is.
  s.PunchEnabled = IsCopperTarget(t);
  s.MarkEnabled = s.PunchEnabled && punchChecked;
  s.MarkChecked = s.MarkEnabled && markChecked;
  s.PadsEnabled = s.PadsChecked = IsSolderMaskTarget(t);
  s.OthersEnabled = s.OthersChecked = IsSolderMaskTarget(t);
  s.SmdPadsEnabled = s.SmdPadsChecked = IsMaskTarget(t);
  s.InvertEnabled = s.PadsEnabled || s.SmdPadsEnabled || s.OthersEnabled;
  s.SmdOffset = IsSmdMaskTarget(t) ? -0.10 : 0.10;
  return s;
}

void ApplyGerberDialogRules(TGerberTarget t, TGerberOptions& o) {
  const TGerberDialogState s = GerberDialogRules(t, o.Punch, o.Mark);
  // Punch and the pad and other offsets are left as given; only the states the rules force are
  // written back.
  o.Mark = s.MarkChecked;
  o.Pads = s.PadsChecked;
  o.SmdPads = s.SmdPadsChecked;
  o.Others = s.OthersChecked;
  o.SmdOffset = s.SmdOffset;
}

std::optional<TGerberTarget> RepairGerberSelection(const TPlatine& board, std::optional<TGerberTarget> checked) {
  // A checked target that is still enabled stays; otherwise the first enabled one in dialog order,
  // or nullopt.
  if (checked && GerberTargetEnabled(board, *checked)) return checked;
  for (TGerberTarget t : kGerberTargets)
    if (GerberTargetEnabled(board, t)) return t;
  return std::nullopt;
}

namespace {

// The SMD mask opening may shrink a side down to about 5 units, never below.
int32_t SmdMaskGrow(const TObjekt& smd, int32_t g) {
  // A grow of 0 or more is returned unchanged.
  if (g >= 0) return g;
  // Example: width 21, height 15, g -10: 2*-10+21 = 1 <= 5 gives g = -8; the height check then
  // uses -8: 2*-8+15 = -1 <= 5 gives g = -5, leaving 5 units of height and 11 of width.
  if (2.0 * g + SmdWidth(smd) <= 5) g = -Rnd((SmdWidth(smd) - 5.0) / 2);
  if (2.0 * g + SmdHeight(smd) <= 5) g = -Rnd((SmdHeight(smd) - 5.0) / 2);
  return g;
}

void GerberLoetstopMaske(TGerberFile& g, const TPlatine& board, TGerberTarget t, const TGerberOptions& o,
                         const TFrame& f) {
  if (g.X2) g.SetApertureFunction("NonConductor");
  // Inverted, the board is filled dark first and the openings are drawn in clear polarity.
  if (o.Invert) {
    g.RegionStart();
    BoardRectangle(g, f);
    g.RegionEnd();
    g.ClearPolarity();
  }
  // The offsets are in mm and become world units once, before the loop.
  const int32_t padGrow = MmToWorld(o.PadsOffset);
  const int32_t smdGrow = MmToWorld(o.SmdOffset);
  const int32_t otherGrow = MmToWorld(o.OthersOffset);
  for (const TObjekt& e : board.Elemente) {
    // Only elements with Loetstopp 1 and Sperrflaeche other than 1 on the target's layer get an
    // opening.
    if (e.Loetstopp != 1 || e.Sperrflaeche == 1 || !GerberSichtbar(e, t)) continue;
    if (e.Typ == otLoetauge) {
      if (o.Pads) g.PlotObjekt(e, padGrow, false);
    } else if (e.Typ == otSmdPad) {
      if (o.SmdPads) g.PlotObjekt(e, SmdMaskGrow(e, smdGrow), false);
    } else if (o.Others) {
      g.PlotObjekt(e, otherGrow, false);
    }
  }
}

}  // namespace

TCamResult PlotteGerberfile(TPlatine& board, TGerberTarget t, const TGerberOptions& o, const std::string& path,
                            int language) {
  // Lives until the function returns, on the failure returns too.
  const TOriginShift shift(board, o.UseOrigin);
  TFrame f;
  f.W = board.Kopf.Breite;
  f.H = board.Kopf.Hoehe;
  if (o.UseOrigin) {
    // Example: UrsprungX 5000000 gives Dx -5000, and Dy also subtracts the board height.
    f.Dx = -Rnd(board.Kopf.UrsprungX / 1000.0);
    f.Dy = -Rnd(board.Kopf.UrsprungY / 1000.0) - f.H;
  }
  TGerberFile g;
  g.Path = path;
  g.Mirror = o.Mirror;
  // With the origin option the mirror width is 0 instead of the board width.
  g.MirrorWidth = o.UseOrigin ? 0 : f.W;
  g.YOffset = f.H;
  if (o.X2.On) {
    g.X2 = true;
    g.FileAttributes = GerberFileAttributes(t, board, o.X2, o.Invert && IsMaskTarget(t));
  }
  // A failing Start returns before anything is drawn.
  if (!g.Start(GerberLayerName(t, language))) return TCamResult::Failure(g.Error());
  if (o.Outline) {
    if (g.X2) g.SetApertureFunction("Profile");
    g.Penwidth(20);
    BoardRectangle(g, f);
  }
  const int layer = GerberTargetLayer(t);
  if (IsMaskTarget(t)) {
    GerberLoetstopMaske(g, board, t, o, f);
  } else {
    // MasseAn is indexed by layer - 1. The order matters: a dark region, clear clearances cut into
    // it, then DarkPolarity again so the thermal pads and the elements that follow are drawn dark
    // rather than clear.
    if (IsCopperTarget(t) && board.Kopf.MasseAn[layer - 1] != 0) {
      if (g.X2) g.SetApertureFunction("Conductor");
      g.RegionStart();
      BoardRectangle(g, f);
      g.RegionEnd();
      g.ClearPolarity();
      PlotteLayout(g, board, t, true);
      g.DarkPolarity();
      GerberThermalPads(g, board, t);
    }
    PlotteLayout(g, board, t, false);
    // Punched holes only on copper targets and only when Punch is set.
    if (IsCopperTarget(t) && o.Punch) GerberFreistanzen(g, board, t, o.Mark, f.H);
  }
  if (!g.Finish()) return TCamResult::Failure(g.Error());
  return TCamResult::Success();
}

std::vector<std::string> GerberSetFileNames() {
  std::vector<std::string> names;
  // Names are kept once each in table order, so "Inner1.gbr", shared by all three languages,
  // appears once; the drill and job names follow.
  for (const TTargetInfo& info : kInfo)
    for (const char* name : info.File)
      if (std::find(names.begin(), names.end(), name) == names.end()) names.emplace_back(name);
  for (const char* name : {kGerberSetDrillFile, kGerberSetPlatedDrillFile, kGerberSetUnplatedDrillFile, kGerberSetJobFile})
    names.emplace_back(name);
  return names;
}

namespace {

// A writer's error names the staging file; the user knows the target.
std::string NamingTarget(std::string error, const std::string& staging, const std::string& target) {
  // The next search starts after the inserted target, so a target name that contains the staging
  // name is not replaced again.
  for (std::size_t at = error.find(staging); at != std::string::npos; at = error.find(staging, at + target.size()))
    error.replace(at, staging.size(), target);
  return error;
}

bool SameNameIgnoringCase(std::string_view a, std::string_view b) {
  return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
           return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
         });
}

// The set's names, and each again with its extension in capitals as earlier
// versions wrote them: what a stopped run of those left behind is removed too.
std::vector<std::string> LeftoverNames() {
  // Only the text after the last dot is capitalised, e.g. "Copper1.gbr" adds "Copper1.GBR"; names
  // already unchanged are not added twice, and `count` keeps the added names from being visited.
  std::vector<std::string> names = GerberSetFileNames();
  const std::size_t count = names.size();
  for (std::size_t i = 0; i < count; ++i) {
    std::string upper = names[i];
    const std::size_t dot = upper.rfind('.');
    if (dot == std::string::npos) continue;
    for (std::size_t k = dot; k < upper.size(); ++k)
      upper[k] = static_cast<char>(std::toupper(static_cast<unsigned char>(upper[k])));
    if (upper != names[i]) names.push_back(std::move(upper));
  }
  return names;
}

// Files in the folder that carry a name of the set (in any case) but were not
// written now.
std::vector<std::string> StaleSetFiles(const std::string& folder, const std::vector<std::string>& written) {
  namespace fs = std::filesystem;
  // A folder name counts as part of the set when it matches any set name ignoring case, and as
  // written now only on an exact file-name match. A directory error ends the scan with what was
  // found so far; the list is sorted.
  const std::vector<std::string> names = GerberSetFileNames();
  std::vector<std::string> stale;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    const bool ofSet = std::any_of(names.begin(), names.end(), [&](const std::string& n) { return SameNameIgnoringCase(n, name); });
    const bool now = std::any_of(written.begin(), written.end(),
                                 [&](const std::string& w) { return fs::path(w).filename() == name; });
    if (ofSet && !now) stale.push_back(it->path().string());
  }
  std::sort(stale.begin(), stale.end());
  return stale;
}

}  // namespace

TGerberSetResult ExportGerberSet(TPlatine& board, const std::string& folder, bool useOrigin, int language) {
  // Default options: X2 off and no job rules.
  TGerberSetOptions options;
  options.UseOrigin = useOrigin;
  options.Language = language;
  return ExportGerberSet(board, folder, options);
}

namespace {

// The drill files of a set: one file of all holes, or with X2 one for the
// plated and one for the unplated holes where the board has both.
struct TSetDrillFile {
  const char* Name;
  TExcellonOptions Options;
};

std::vector<TSetDrillFile> SetDrillFiles(const TPlatine& board, const TGerberSetOptions& options) {
  // Without X2 there is always one Drill.drl with default options.
  if (!options.X2.On) return {{kGerberSetDrillFile, TExcellonOptions{}}};
  const std::string layers = "1," + std::to_string(GerberCopperLayerCount(board));
  TExcellonOptions plated, unplated;
  plated.Bohrungen = false;
  plated.FileFunction = "Plated," + layers + ",PTH";
  unplated.Vias = false;
  unplated.FileFunction = "NonPlated," + layers + ",NPTH";
  const bool anyPlated = !DrillDiameters(board.Elemente, {false, true}).empty();
  const bool anyUnplated = !DrillDiameters(board.Elemente, {true, false}).empty();
  // Both kinds present: two files, each leaving the other kind out.
  if (anyPlated && anyUnplated)
    return {{kGerberSetPlatedDrillFile, plated}, {kGerberSetUnplatedDrillFile, unplated}};
  // With only one kind, or no holes, one Drill.drl takes the function of the kind present
  // (unplated when no plated holes were found) and includes both kinds of hole.
  TSetDrillFile all{kGerberSetDrillFile, anyPlated ? plated : unplated};
  all.Options.Bohrungen = all.Options.Vias = true;
  return {all};
}

}  // namespace

TGerberSetResult ExportGerberSet(TPlatine& board, const std::string& folder, const TGerberSetOptions& options) {
  namespace fs = std::filesystem;
  TGerberSetResult result;
  // Leftovers of a stopped earlier run are removed before anything is staged.
  result.Leftovers = RemoveWriterLeftovers(folder, LeftoverNames());
  TFileSet set;
  std::vector<std::string> paths;
  std::vector<TGerberJobFile> jobFiles;
  // The target path is recorded even when staging fails, so paths.back() always names the file
  // being written when an error is reported.
  auto stage = [&](const std::string& name, std::string& staging) {
    const std::string path = (fs::path(folder) / name).string();
    const IoError e = set.Stage(path, staging);
    if (!e.ok()) result.Error = e.Describe();
    paths.push_back(path);
    return e.ok();
  };
  const int copperLayers = GerberCopperLayerCount(board);
  for (TGerberTarget t : kGerberTargets) {
    if (!GerberTargetEnabled(board, t)) continue;
    TGerberOptions o;
    o.UseOrigin = options.UseOrigin;
    o.X2 = options.X2;
    // Each target of a set gets the dialog's forced states and otherwise the option defaults.
    ApplyGerberDialogRules(t, o);
    const std::string name = GerberDefaultFileName(t, options.Language);
    std::string staging;
    if (!stage(name, staging)) return result;
    const TCamResult r = PlotteGerberfile(board, t, o, staging, options.Language);
    if (!r.Ok) {
      result.Error = NamingTarget(r.Error, staging, paths.back());
      return result;
    }
    // The job file later lists each file with its function and polarity.
    jobFiles.push_back({name, GerberFileFunction(t, copperLayers), GerberFilePolarity(t, false)});
  }
  for (const TSetDrillFile& drill : SetDrillFiles(board, options)) {
    std::string staging;
    if (!stage(drill.Name, staging)) return result;
    const TCamResult r = WriteExcellonFile(board, drill.Options, options.UseOrigin, staging);
    if (!r.Ok) {
      result.Error = NamingTarget(r.Error, staging, paths.back());
      return result;
    }
    jobFiles.push_back({drill.Name, drill.Options.FileFunction, ""});
  }
  if (options.X2.On) {
    std::string staging;
    if (!stage(kGerberSetJobFile, staging)) return result;
    const std::string json =
        GerberJobJson(board, options.X2, jobFiles, options.Rules != nullptr ? *options.Rules : TGerberJobRules{});
    if (const IoError e = WriteFileReplacing(staging, json); !e.ok()) {
      result.Error = NamingTarget(e.Describe(), staging, paths.back());
      return result;
    }
  }
  // Old files are replaced only here, after every staged file was written; an earlier return
  // leaves them untouched.
  if (const IoError e = set.Commit(); !e.ok()) {
    result.Error = e.Describe();
    return result;
  }
  result.Ok = true;
  result.Written = std::move(paths);
  // Computed after the commit, with the written paths excluded.
  result.Stale = StaleSetFiles(folder, result.Written);
  return result;
}

TGerberSetResult ExportGerberSetZip(TPlatine& board, const std::string& zipPath, const TGerberSetOptions& options) {
  namespace fs = std::filesystem;
  TGerberSetResult result;
  // The set goes to a fresh folder first; the archive is made of its files.
  std::error_code ec;
  fs::path temp = fs::temp_directory_path(ec);
  // temp_directory_path failing falls back to "/tmp".
  if (ec) temp = "/tmp";
  std::string pattern = (temp / "corvane-set-XXXXXX").string();
  // mkdtemp rewrites the trailing XXXXXX in place, so it needs a writable, null-terminated buffer.
  std::vector<char> name(pattern.begin(), pattern.end());
  name.push_back('\0');
  if (::mkdtemp(name.data()) == nullptr) {
    result.Error = "cannot create a temporary folder for \"" + zipPath + "\": " + std::strerror(errno);
    return result;
  }
  const std::string folder = name.data();
  struct TRemove {
    std::string Folder;
    ~TRemove() {
      std::error_code ignored;
      fs::remove_all(Folder, ignored);
    }
  } remove{folder};
  const TGerberSetResult set = ExportGerberSet(board, folder, options);
  if (!set.Ok) {
    result.Error = set.Error;
    return result;
  }
  std::vector<TZipEntry> entries;
  for (const std::string& path : set.Written) {
    TZipEntry entry;
    entry.Name = fs::path(path).filename().string();
    if (const IoError e = ReadFileBytes(path, entry.Bytes); !e.ok()) {
      result.Error = e.Describe();
      return result;
    }
    entries.push_back(std::move(entry));
  }
  std::string error;
  const std::vector<uint8_t> bytes = ZipArchive(entries, ZipTimeNow(), error);
  // A non-empty error from ZipArchive counts as failure, with the archive path prefixed.
  if (!error.empty()) {
    result.Error = "\"" + zipPath + "\": " + error;
    return result;
  }
  if (const IoError e = WriteFileReplacing(zipPath, std::span<const uint8_t>(bytes)); !e.ok()) {
    result.Error = e.Describe();
    return result;
  }
  result.Ok = true;
  // Only the archive is named; the temporary files are gone on return.
  result.Written = {zipPath};
  return result;
}

}  // namespace corvane
