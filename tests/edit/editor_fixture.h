/*
 * A test fixture that starts a new one-board project, fits the view to it and builds a TEditor on
 * references to its own project, view, undo, clipboard, hotkey and host members. Tests add pads,
 * tracks and zones straight into the active element list, then drive the editor with Press, Move
 * and Release, which turn world points into device pixels for MakeViewMouseEvent. The fixture
 * keeps the held-button mask between these calls, so a Move after a Press reports the button as
 * still down. TRecordingHost stands in for the window: it logs every request and answers dialogs
 * from queues or fixed fields that tests fill in beforehand.
 */
#pragma once
// A board in an editor without a window, and mouse gestures in world units.
// The view shows the whole default board (160 x 100 mm) at zoom 0.1 in a
// 1600 x 1000 pixel area: one pixel is 10 world units, the grid 1.27 mm.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/project.h"
#include "edit/editor.h"
#include "geom/element_create.h"

namespace corvane::test {

// Records what the editor asks of its host and answers from queues.
class TRecordingHost : public TEditorHost {
 public:
  // Each menu is logged. The answer is the front of menuAnswers; once that queue is empty, the
  // result is an empty string.
  std::string ChooseFromMenu(const std::vector<TMenuItem>& items, TIntPoint) override {
    menus.push_back(items);
    if (menuAnswers.empty()) return {};
    std::string a = menuAnswers.front();
    menuAnswers.erase(menuAnswers.begin());
    return a;
  }
  // textAnswers is used up first, and a nullopt entry answers that dialog with Cancel. After that,
  // every dialog gets textAnswer.
  std::optional<TTextDialogParams> EditText(const TTextDialogParams& p) override {
    textDialogs.push_back(p);
    if (!textAnswers.empty()) {
      std::optional<TTextDialogParams> a = textAnswers.front();
      textAnswers.erase(textAnswers.begin());
      return a;
    }
    return textAnswer;
  }
  void Warn(const std::string& message, const std::string& caption) override {
    warnings.push_back({message, caption});
  }
  void ReturnToEditLater() override { ++returnsToEdit; }
  // busyNow is kept alongside the log so that Inform can record whether the editor was busy when
  // each box appeared.
  void SetBusy(bool on) override {
    busy.push_back(on);
    busyNow = on;
  }
  void ShowNameTip(const std::string& name, TIntPoint) override { tip = name; }
  void ConfinePointer(bool on) override { confined = on; }
  // Information boxes with their %1, %2, ... filled in.
  void Inform(const std::string& message, const std::string& caption, const std::vector<std::string>& args) override {
    std::string text = message;
    // Arguments are filled in from the last one down, so that with ten arguments "%10" is replaced
    // before "%1" could eat its first two characters. Each search resumes after the inserted text,
    // so an argument that itself contains the mark is not replaced again.
    for (std::size_t i = args.size(); i-- > 0;) {
      const std::string mark = "%" + std::to_string(i + 1);
      for (std::size_t at = text.find(mark); at != std::string::npos; at = text.find(mark, at + args[i].size()))
        text.replace(at, mark.size(), args[i]);
    }
    informations.push_back({text, caption});
    busyWhenInformed.push_back(busyNow);
  }
  std::optional<std::vector<TObjekt>> ChooseSpecialForm() override {
    ++specialFormDialogs;
    return specialForm;
  }
  TRouteAllSettings RouteAllSettings() override { return routeAll; }
  void BeginProgress(const std::string& caption, int) override { progress.push_back(caption); }
  // The counter starts at 1, so with cancelAtStep left at -1 no step is cancelled. With
  // cancelAtStep = 3, the third report returns false.
  bool StepProgress(int, int) override { return ++progressSteps != cancelAtStep; }
  void EndProgress() override { progress.push_back("end"); }
  void RouteStatusChanged(const std::string& status, const std::optional<TIntRect>&) override {
    routeStatus = status;
  }

  std::vector<std::vector<TMenuItem>> menus;
  std::vector<std::string> menuAnswers;
  std::vector<TTextDialogParams> textDialogs;
  std::optional<TTextDialogParams> textAnswer;
  // Answers of the next text dialogs, in order (none: Cancel); then textAnswer.
  std::vector<std::optional<TTextDialogParams>> textAnswers;
  std::vector<std::pair<std::string, std::string>> warnings;  // message, caption
  std::vector<std::pair<std::string, std::string>> informations;  // message, caption
  std::vector<bool> busy;              // SetBusy calls in order
  bool busyNow = false;
  std::vector<bool> busyWhenInformed;  // busyNow at each information box
  int returnsToEdit = 0;
  std::string tip;
  bool confined = false;
  std::optional<std::vector<TObjekt>> specialForm;  // the shape the dialog answers; none: Cancel
  int specialFormDialogs = 0;
  TRouteAllSettings routeAll;
  std::vector<std::string> progress;  // progress captions begun, "end" for each end
  int progressSteps = 0;
  int cancelAtStep = -1;  // the step whose report the user cancels
  std::string routeStatus;
};

// Modifier keys passed with a mouse event; the constants below name the no-key case and each
// single key.
struct TMods {
  bool shift = false, ctrl = false, alt = false;
};
inline constexpr TMods kNoMods{};
inline constexpr TMods kShift{true, false, false};
inline constexpr TMods kCtrl{false, true, false};
inline constexpr TMods kAlt{false, false, true};

class EditorFixture : public ::testing::Test {
 protected:
  // The view gets the board size before the zoom and scroll are set. The editor is built last
  // because it keeps references to every member above it, and it sits in a unique_ptr so a derived
  // fixture can replace it.
  EditorFixture() {
    project.NewProject(1);
    view.SetBoardSize(project.View.Breite, project.View.Hoehe);
    view.SetVisibleSize(1600, 1000);
    view.SetZoom(0.1, false);
    view.ScrollTo(0, 0);
    editor = std::make_unique<TEditor>(project, view, undo, clipboard, hotkeys, host);
  }

  ElementList& List() { return project.ActiveElements(); }
  TPlatine& Board() { return project.ActiveBoard(); }

  // Returns the new element's index, which stays valid only until an element before it is removed.
  std::size_t AddPad(float x, float y, uint8_t layer = lyC2) {
    List().Add(CreatePad({x, y}, layer, psCircular, 30, 90));
    return List().size() - 1;
  }
  std::size_t AddTrack(std::vector<TFloatPoint> points, int32_t width = 50, uint8_t layer = lyC2) {
    TObjekt t = CreateTrack(width, layer);
    t.Punkte = std::move(points);
    List().Add(std::move(t));
    return List().size() - 1;
  }
  std::size_t AddZone(std::vector<TFloatPoint> points, uint8_t layer = lyC2) {
    TObjekt z = CreateZone(20, layer);
    z.Punkte = std::move(points);
    List().Add(std::move(z));
    return List().size() - 1;
  }

  // Converts the world point to device pixels with the current view, and passes the mask of
  // buttons held at that moment.
  TViewMouseEvent Event(TViewMouseAction action, float x, float y, uint8_t button, TMods m) {
    return MakeViewMouseEvent(view, action, view.WorldToDevice({x, y}), button, buttons, m.shift, m.ctrl, m.alt);
  }
  // The bit is set before the event is made, so the press already reports its own button as held;
  // Release clears the bit first, so the release reports it as up.
  TEditorResponse Press(float x, float y, TMods m = kNoMods, uint8_t button = vbLeft) {
    buttons |= button;
    last = editor->Mouse(Event(TViewMouseAction::Press, x, y, button, m));
    return last;
  }
  TEditorResponse Move(float x, float y, TMods m = kNoMods) {
    // A move names no button of its own, but the held mask still goes with it, which is what makes
    // it part of a drag.
    last = editor->Mouse(Event(TViewMouseAction::Move, x, y, vbNone, m));
    return last;
  }
  TEditorResponse Release(float x, float y, TMods m = kNoMods, uint8_t button = vbLeft) {
    buttons &= static_cast<uint8_t>(~button);
    last = editor->Mouse(Event(TViewMouseAction::Release, x, y, button, m));
    return last;
  }
  // The move comes first so the editor knows where the pointer is before the press arrives there.
  void Click(float x, float y, TMods m = kNoMods, uint8_t button = vbLeft) {
    Move(x, y, m);
    Press(x, y, m, button);
    Release(x, y, m, button);
  }
  // Press, eight equal moves, release: as the command line's drag.
  void Drag(float x1, float y1, float x2, float y2, TMods m = kNoMods) {
    Move(x1, y1, m);
    Press(x1, y1, m);
    // The steps are fractions of the whole distance, so the last one lands exactly on the end
    // point: a drag from 2000 to 2254 goes in steps of 31.75.
    for (int i = 1; i <= 8; ++i) Move(x1 + (x2 - x1) * i / 8, y1 + (y2 - y1) * i / 8, m);
    Release(x2, y2, m);
  }

  // Indices of elements whose Markiert is nonzero, in ascending order.
  std::vector<std::size_t> Selected() {
    std::vector<std::size_t> r;
    for (std::size_t i = 0; i < List().size(); ++i)
      if (List()[i].Markiert) r.push_back(i);
    return r;
  }

  TProject project;
  TBoardView view;
  TUndoControl undo;
  TZwischenablage clipboard;
  THotkeys hotkeys;
  TRecordingHost host;
  std::unique_ptr<TEditor> editor;
  uint8_t buttons = vbNone;
  // The editor's response to the most recent mouse event.
  TEditorResponse last;
};

}  // namespace corvane::test
