// The line of one finding as `corvane-cli drc` and `print drc` of the edit
// scripts list it.

#include <string>

#include "cli/drc_command.h"
#include "edit/drc_texts.h"

namespace corvane {

std::string DrcViolationLine(const TDrcViolation& v) {
  const TIntRect& m = v.Marker;
  return DrcFindingCaption(v.Finding).toStdString() + "\t" + std::to_string(v.Layer) + "\t" + std::to_string(m.left) +
         "\t" + std::to_string(m.top) + "\t" + std::to_string(m.right) + "\t" + std::to_string(m.bottom);
}

}  // namespace corvane
