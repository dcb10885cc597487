#pragma once
// PropertiesPanel: the contents of the dock "P_Eigenschaften", the eight
// pages of the properties form (pad, track, zone, text, SMD pad, circle,
// several elements, board) over TPropertiesModel. Every user change of a
// control is written into the selected element at once through the editor;
// the window applies the editor's response and asks the panel to refresh
// after selection changes and edits, which it ignores while its own change
// runs. F1 in the panel opens its help page.
#include <QWidget>
#include <functional>
#include <map>
#include <string>

#include "edit/properties_pages.h"

class QAbstractButton;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QSlider;
class QStackedWidget;
class QToolButton;
class QWidget;

namespace corvane {

class EditorController;
class TLaySpinEdit;

class PropertiesPanel : public QWidget {
  Q_OBJECT

 public:
  // `settings` is read at every refresh (unit, Imax values, text height rule).
  PropertiesPanel(EditorController& editing, std::function<TPropertiesSettings()> settings,
                  QWidget* parent = nullptr);

  // Fills the shown page from the selection (or the board); ignored while
  // the panel's own change runs or while it is hidden.
  void Refresh();
  // Whether the panel is shown (the dock); showing refreshes it.
  void SetShown(bool shown);
  bool Shown() const { return shown_; }

  TPropertiesModel& Model() { return model_; }
  QStackedWidget* Pages() const { return pages_; }
  QLabel* Title() const { return title_; }
  // A control by its model name ("breite1", "thermalpad", "th3", ...).
  QWidget* Control(const std::string& name) const;
  TLaySpinEdit* Field(const std::string& name) const;

 signals:
  // The Imax settings button: the options dialog at its Imax page.
  void ImaxSettingsRequested();
  // The pad shape button and the preset buttons (kind: pkPad, pkSmd).
  void ShapeMenuRequested(QToolButton* button);
  void PresetMenuRequested(int kind, QToolButton* button);
  // The board page changed the board; `outside` elements lie wholly outside it now.
  void BoardChanged(int outside);

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Build();
  QWidget* BuildPadPage();
  QWidget* BuildTrackPage();
  QWidget* BuildZonePage();
  QWidget* BuildTextPage();
  QWidget* BuildSmdPage();
  QWidget* BuildCirclePage();
  QWidget* BuildSelectionPage();
  QWidget* BuildBoardPage();
  QWidget* BuildThermalPanel(const std::string& prefix);
  TLaySpinEdit* AddNumber(const std::string& name, double min, double max, double step, int decimals, bool length);
  QAbstractButton* AddFlag(const std::string& name, QAbstractButton* button);
  QLineEdit* AddText(const std::string& name, int maxLength);
  QLabel* AddLabel(const std::string& name);

  // A user change of a control.
  void Edited(const std::string& name);
  void Run(const std::function<TPropertyError(TEditorResponse*)>& edit, const std::string& sender);
  // Shows the model's values; `sender` keeps the text the user is typing.
  void ShowValues(const std::string& sender);

  EditorController& editing_;
  std::function<TPropertiesSettings()> settings_;
  TPropertiesModel model_;
  QLabel* title_ = nullptr;
  QStackedWidget* pages_ = nullptr;
  std::map<std::string, QWidget*> controls_;
  std::map<std::string, bool> armed_;  // the next change of the field takes an undo step
  QWidget* thermalPanel_ = nullptr;
  QWidget* smdThermalPanel_ = nullptr;
  QToolButton* imaxButton_ = nullptr;
  QToolButton* shapeButton_ = nullptr;
  QLabel* fillNote_ = nullptr;
  QPlainTextEdit* summary_ = nullptr;
  bool shown_ = false;
  bool filling_ = false;
  bool applying_ = false;
  TUnitMode unit_ = umMm;
};

}  // namespace corvane
