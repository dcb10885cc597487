/*
 * Gives the design rule check's texts in the current language by passing English source strings to
 * QCoreApplication::translate under one context. QT_TRANSLATE_NOOP only marks those strings for
 * the translation tools and leaves them unchanged, and DrcSourceTexts lists the marked strings so
 * the translations can be checked against them.
 */
#include "edit/drc_texts.h"

#include <QCoreApplication>

namespace corvane {

namespace {

// Each text is named once, so the captions below and DrcSourceTexts use the very same string,
// which the lookup must match exactly.
constexpr const char* kEntries = QT_TRANSLATE_NOOP("TDRC_Dlg", "%1 Entries");
constexpr const char* kStoppedAtFindings = QT_TRANSLATE_NOOP("TDRC_Dlg", "The check stopped after %1 findings.");
constexpr const char* kStoppedAtOverlaps =
    QT_TRANSLATE_NOOP("TDRC_Dlg", "The check stopped: too many elements lie on top of each other.");

}  // namespace

QString DrcFindingCaption(TDrcFinding finding) {
  // When no translation is found, translate returns the source text, so English shows.
  return QCoreApplication::translate(kDrcContext, DrcFindingText(finding));
}

QString DrcEntriesCaption(std::size_t count) {
  // A count of 12 gives "12 Entries" in English.
  return QCoreApplication::translate(kDrcContext, kEntries).arg(static_cast<qulonglong>(count));
}

QString DrcStopNote(TDrcStop stop) {
  switch (stop) {
    case TDrcStop::None: break;
    case TDrcStop::Findings:
      // The note names the limit kDrcMaxFindings, not the number of findings actually listed.
      return QCoreApplication::translate(kDrcContext, kStoppedAtFindings).arg(static_cast<qulonglong>(kDrcMaxFindings));
    case TDrcStop::Overlaps: return QCoreApplication::translate(kDrcContext, kStoppedAtOverlaps);
  }
  // None, and any value outside the listed cases, gives an empty string.
  return {};
}

const std::vector<const char*>& DrcSourceTexts() {
  // The findings as the engine words them, in the order of TDrcFinding.
  static const std::vector<const char*> texts = {
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Drillings too close"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Drilling too small"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Drilling too big"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Annular ring too small"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Track too thin"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Silkscreen too thin"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Distance"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Distance to ground plane"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Silkscreen on pad"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Drilling on SMD pad"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Pad without soldermask"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", "Non-pad with soldermask"),
      QT_TRANSLATE_NOOP("TDRC_Dlg", " Entries"),
      kEntries,
      kStoppedAtFindings,
      kStoppedAtOverlaps,
  };
  return texts;
}

}  // namespace corvane
