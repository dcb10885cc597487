#pragma once
// FakeAsker: the message boxes, file choosers and pickers of the widget tests,
// answered from a script without modal loops, with everything asked recorded.
// It stands in for the main window's TShellAsker and for the TDialogAsker of
// the options and print dialogs.
#include <QColor>
#include <QMessageBox>
#include <QString>
#include <QStringList>
#include <deque>
#include <optional>
#include <vector>

#include "app/message_box.h"
#include "app/options_dialog_asker.h"

namespace corvane::test_support {

class FakeAsker : public TShellAsker, public TDialogAsker {
 public:
  // A message box (AskYesNo: a question with Yes and No; Inform: an
  // information with OK).
  struct Box {
    QMessageBox::Icon Icon = QMessageBox::NoIcon;
    QString Caption, Text;
    QMessageBox::StandardButtons Buttons;
  };
  // A file chooser or the folder picker, with what it was opened with.
  enum class Chooser { Open, Save, ProposedSave, Folder };
  struct Request {
    Chooser Kind = Chooser::Open;
    QString Folder;  // the folder it starts in
    QString Filter;
    QString Proposed, Suffix;  // the proposed name and default suffix (ProposedSave)
    QString Title;             // the folder picker's
  };

  // The answers to the boxes in turn; once used up, OK where the box offers
  // it, else Cancel, else No.
  std::deque<QMessageBox::StandardButton> Answers;
  // The answers to the file choosers and the folder picker in turn; once
  // used up, or for an empty one, the chooser is cancelled.
  std::deque<QString> Files;
  // The colour picker's answer (none: cancelled) and the custom colours it
  // leaves behind (unset: those it was given).
  std::optional<QColor> Colour;
  std::optional<std::vector<QColor>> CustomColoursAfter;

  // What was asked, in order.
  std::vector<Box> Boxes;
  std::vector<Request> Requests;
  QColor PickerInitial;  // invalid until the colour picker opened
  std::vector<QColor> CustomColoursGiven;

  // "caption: text" of every box, or of the boxes with this icon.
  QStringList Lines(std::optional<QMessageBox::Icon> icon = std::nullopt) const {
    QStringList lines;
    for (const Box& b : Boxes)
      if (!icon || b.Icon == *icon) lines << b.Caption + ": " + b.Text;
    return lines;
  }

  // --- TShellAsker ---
  QMessageBox::StandardButton Message(QWidget*, QMessageBox::Icon icon, const QString& caption, const QString& text,
                                      QMessageBox::StandardButtons buttons) override {
    Boxes.push_back({icon, caption, text, buttons});
    if (!Answers.empty()) {
      const QMessageBox::StandardButton answer = Answers.front();
      Answers.pop_front();
      return answer;
    }
    if (buttons.testFlag(QMessageBox::Ok)) return QMessageBox::Ok;
    return buttons.testFlag(QMessageBox::Cancel) ? QMessageBox::Cancel : QMessageBox::No;
  }
  QString OpenFileName(QWidget*, const QString& folder, const QString& filter) override {
    return Choose({Chooser::Open, folder, filter, {}, {}, {}});
  }
  QString SaveFileName(QWidget*, const QString& folder, const QString& filter) override {
    return Choose({Chooser::Save, folder, filter, {}, {}, {}});
  }
  QString ProposedSaveFileName(QWidget*, const QString& folder, const QString& proposedName, const QString& filter,
                               const QString& defaultSuffix) override {
    return Choose({Chooser::ProposedSave, folder, filter, proposedName, defaultSuffix, {}});
  }

  // --- TDialogAsker ---
  bool AskYesNo(QWidget* parent, const QString& caption, const QString& text) override {
    return Message(parent, QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No) ==
           QMessageBox::Yes;
  }
  void Inform(QWidget* parent, const QString& caption, const QString& text) override {
    Message(parent, QMessageBox::Information, caption, text, QMessageBox::Ok);
  }
  std::optional<QColor> PickColour(QWidget*, QColor initial, std::vector<QColor>& customColours) override {
    PickerInitial = initial;
    CustomColoursGiven = customColours;
    if (CustomColoursAfter) customColours = *CustomColoursAfter;
    return Colour;
  }
  std::optional<QString> PickFolder(QWidget*, const QString& title, const QString& start) override {
    const QString folder = Choose({Chooser::Folder, start, {}, {}, {}, title});
    if (folder.isEmpty()) return std::nullopt;
    return folder;
  }

 private:
  QString Choose(const Request& request) {
    Requests.push_back(request);
    if (Files.empty()) return {};
    const QString file = Files.front();
    Files.pop_front();
    return file;
  }
};

}  // namespace corvane::test_support
