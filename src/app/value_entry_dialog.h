#pragma once
// ValueEntryDialog (TWertEingabeDlg): one edit field under a prompt shown as
// the caption. With a range, OK takes only a number inside it and otherwise
// shows "The value must be min ... max ." and stays open; without one (the
// two ends equal) it takes any text.
#include <QDialog>
#include <functional>

#include "edit/dialog_values.h"

class QLineEdit;
class QPushButton;

namespace corvane {

class ValueEntryDialog : public QDialog {
  Q_OBJECT

 public:
  explicit ValueEntryDialog(QWidget* parent = nullptr);

  // Prompt (translated), text and range of the next use.
  void Load(const TValueEntry& entry);
  QString Text() const;
  // The number read on OK (with a range).
  double Number() const { return number_; }
  QLineEdit* Edit() const { return edit_; }

  // Shows the range message (information box, caption "Corvane"); tests
  // record it instead.
  using TMessageShower = std::function<void(const QString& text)>;
  void SetMessageShower(TMessageShower shower) { shower_ = std::move(shower); }

  void accept() override;

 protected:
  void showEvent(QShowEvent* event) override;

 private:
  TValueEntry entry_;
  double number_ = 0;
  QLineEdit* edit_ = nullptr;
  TMessageShower shower_;
};

}  // namespace corvane
