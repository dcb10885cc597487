/*
 * Lists the drill holes of pads on copper layers. Diameters come from each pad's drill radius and
 * are filtered by plating, then gathered into a sorted set of distinct sizes. DrillListText prints
 * one count per size and a total. Each size scans the list again through DrillPads, so the text
 * costs one pass per distinct diameter.
 */
#include "cam/drill_list.h"

#include <algorithm>
#include <cstdio>
#include <limits>

#include "core/element_fields.h"
#include "core/layers.h"
#include "core/units.h"

namespace corvane {

// Twice the radius, rounded: a drill radius of 40 gives 80, which MmText prints as 0.80.
int32_t DrillDiameter(const TObjekt& e) { return Rnd(2.0 * static_cast<double>(PadDrillRadius(e))); }

bool IsDrilledPad(const TObjekt& e, const TDrillFilter& filter) {
  if (e.Typ != otLoetauge || !IsCopperLayer(e.Layer) || DrillDiameter(e) < 1) return false;
  // Only a value of exactly 1 counts as plated; any other value is judged by the Unplated switch.
  return e.Durchkontaktiert == 1 ? filter.Plated : filter.Unplated;
}

std::vector<int32_t> DrillDiameters(const ElementList& list, const TDrillFilter& filter) {
  std::vector<int32_t> result;
  for (const TObjekt& e : list)
    if (IsDrilledPad(e, filter)) result.push_back(DrillDiameter(e));
  std::sort(result.begin(), result.end());
  // Sorting first lets unique leave one entry per diameter, in ascending order.
  result.erase(std::unique(result.begin(), result.end()), result.end());
  return result;
}

std::vector<const TObjekt*> DrillPads(const ElementList& list, std::optional<int32_t> diameter,
                                      const TDrillFilter& filter) {
  std::vector<const TObjekt*> pads;
  for (const TObjekt& e : list)
    if (IsDrilledPad(e, filter) && (!diameter || DrillDiameter(e) == *diameter))
      pads.push_back(&e);
  return pads;
}

namespace {

std::string RightAligned(const std::string& s, std::size_t width) {
  return s.size() >= width ? s : std::string(width - s.size(), ' ') + s;
}

// D / 100 with two decimals, formatted from integers so no locale is involved.
std::string MmText(int32_t d) {
  const int64_t v = d;
  const int64_t a = v < 0 ? -v : v;
  std::string frac = std::to_string(a % 100);
  // Pads the remainder to two digits: d = 1205 gives 12.05, not 12.5.
  if (frac.size() < 2) frac = "0" + frac;
  return (v < 0 ? "-" : "") + std::to_string(a / 100) + "." + frac;
}

const char* TotalWord(int language) {
  switch (language) {
    case 0: return " Bohrungen";
    case 2: return " percages";
    default: return " drilings";
  }
}

}  // namespace

std::string DrillListText(const ElementList& list, const TDrillFilter& filter, bool mil,
                          int language) {
  std::string text;
  std::size_t total = 0;
  for (int32_t d : DrillDiameters(list, filter)) {
    const std::size_t count = DrillPads(list, d, filter).size();
    total += count;
    const std::string size = mil ? std::to_string(Rnd(d / kWorldUnitsPerMil)) + " mil"
                                 : MmText(d) + " mm";
    // The count is right-aligned in 4 characters and the size in 8, e.g. "  12 x  0.80 mm".
    text += RightAligned(std::to_string(count), 4) + " x " + RightAligned(size, 8) + "\n";
  }
  text += std::string(16, '-') + "\n";
  // Language 0 and 2 each pick their own word; every other value gets the default one.
  text += RightAligned(std::to_string(total), 4) + TotalWord(language) + "\n";
  return text;
}

}  // namespace corvane
