#pragma once
// The design rule check's texts in the current language: the list lines'
// findings and the count caption. English is the source; German and French
// come from translations/corvane_drc_*.ts.

#include <QString>

#include <cstddef>
#include <vector>

#include "drc/drc_check.h"

namespace corvane {

inline constexpr const char* kDrcContext = "TDRC_Dlg";

// The text of a violation's list line ("Drillings too close", ...).
QString DrcFindingCaption(TDrcFinding finding);
// The count caption after a run: "12 Entries".
QString DrcEntriesCaption(std::size_t count);
// The last line of a run that stopped early ("The check stopped after 10000
// findings."); empty for one that ran to its end.
QString DrcStopNote(TDrcStop stop);

// Every source text of the context, for checking the translations.
const std::vector<const char*>& DrcSourceTexts();

}  // namespace corvane
