#pragma once
// The editor's texts in the current language: the status-line hints of the
// modes, the context-menu captions and the coordinate read-out. English is
// the source; German and French come from translations/corvane_edit_*.ts.

#include <QString>

#include <array>
#include <string>
#include <vector>

#include "edit/editor_types.h"
#include "render/board_view.h"

namespace corvane {

inline constexpr const char* kHintContext = "EditorHints";
inline constexpr const char* kMenuContext = "EditorMenus";
inline constexpr const char* kMeasureContext = "EditorMeasure";

// The English source text of a hint; lines are separated by "\n".
const char* HintSource(THint hint);
// The hint in the current language ("" for none).
QString HintText(THint hint);
// A context-menu caption in the current language.
QString MenuCaption(const std::string& english);

// The coordinate panel as the window shows it.
struct TCoordinateTexts {
  QString XLabel;  // " X:", "dX:" or "Start:"
  QString YLabel;  // " Y:", "dY:" or "Stop:"
  QString X;       // "12.7 mm", "500 mil", "45 °"
  QString Y;
  bool Red = false;  // the panel turns red with white text while moving
};
TCoordinateTexts CoordinateTexts(const TCoordinateDisplay& display, const TBoardView& view);

// The labels of the Measure mode's information box, in the current language:
// "dX:", "dY:", "Distance:", "Angle:".
std::array<QString, 4> MeasureLabels();

// Every source text with its context, for checking the translations.
struct TEditorSourceText {
  const char* Context;
  const char* Source;
};
const std::vector<TEditorSourceText>& EditorSourceTexts();

}  // namespace corvane
