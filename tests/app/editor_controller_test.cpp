// The editor inside the main window, driven through the real drawing area:
// moving and undoing with the board image following, the board drawn
// through the editor's element index, deleting with the
// repaint the response asks for, modes with their cursors and hints, zoom
// commands, the context menu, the feedback over the board image, panning,
// the name tooltip and the size fields highlighted by the mode buttons.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QFile>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

#include "app/drawing_area.h"
#include "app/editor_controller.h"
#include "app/main_window.h"
#include "app/size_bar.h"
#include "app/size_fields.h"
#include "core/layers.h"
#include "geom/element_create.h"
#include "test_window.h"

namespace corvane {
namespace {

// Every pixel probe on the pad is derived from this centre through At, so moving the pad in SetUp
// only needs this constant changed.
constexpr TFloatPoint kPadCentre{1000, -1000};
// On the pad's copper ring (radius 90), beside its drill hole (radius 30).
constexpr TFloatPoint kOnRing{1060, -1000};

// Each test starts with one pad named R1 on layer C2 in the active element list. Pad() returns it,
// and the name tip and the menu's "Select: R1" entry show its name.
class EditorControllerTest : public test_support::WindowTest {
 protected:
  // Runs before every test. OpenWindow comes first because the project, the element list and the
  // view are all reached through window_.
  void SetUp() override {
    OpenWindow();
    // One pad on the active layer C2, shown at half a pixel per world unit.
    TObjekt pad = CreatePad(kPadCentre, lyC2, 1, 30, 90);
    pad.Name = "R1";
    window_->Project().ActiveElements().Add(std::move(pad));
    // At 0.5 px per world unit, the 60-unit step from the pad centre to kOnRing is 30 pixels. A
    // 120-pixel drag is 240 world units.
    ShowBoardAt(0.5, 1000, 1000);
  }

  // Always element 0 of the active list, so it is only valid while that list is not empty. Do not
  // read it after a test deletes the pad.
  const TObjekt& Pad() const { return window_->Project().ActiveElements()[0]; }
  // Press names the button both as the cause and as held. MoveHeld sends no cause and the button
  // as held, the way a drag reports motion. Release names the button as the cause with nothing
  // held.
  void Press(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseButtonPress, p, b, b); }
  void MoveHeld(QPoint p, Qt::MouseButton b = Qt::LeftButton) { Send(QEvent::MouseMove, p, Qt::NoButton, b); }
  void Release(QPoint p, Qt::MouseButton b = Qt::LeftButton) {
    Send(QEvent::MouseButtonRelease, p, b, Qt::NoButton);
  }
  // Press, travel in steps with the button held, release.
  void Drag(QPoint from, QPoint to) {
    Press(from);
    for (int i = 1; i <= 4; ++i) MoveHeld(from + (to - from) * i / 4);
    Release(to);
  }
  // Calls UpdateBoardImage first, so the pixel reflects the elements as they are now and not the
  // image from before the last change.
  QRgb BoardPixel(QPoint p) {
    Area()->UpdateBoardImage();
    return Area()->BoardImage().Image().pixel(p);
  }
  // Reads what the viewport shows, the board image plus any overlay such as the selection frame.
  // BoardPixel reads the board image alone.
  QRgb ShownPixel(QPoint p) const { return Viewport()->grab().toImage().pixel(p); }
  QRgb Background() const { return qRgb(0, 0, 0); }  // the standard scheme's background

};

// Checks both places after the move. A repaint that only drew the new place would leave the pad's
// old pixels behind and fail the check on the ring.
TEST_F(EditorControllerTest, DraggingMovesThePadInTheBoardImageAndUndoPutsItBack) {
  const QPoint from = At(kPadCentre);
  // The 120-pixel offset is 240 world units at zoom 0.5. The check after the release snaps that
  // distance to the grid.
  const QPoint to = from + QPoint(120, 0);
  const QPoint ring = At(kOnRing);
  const QRgb padColour = BoardPixel(ring);
  ASSERT_NE(padColour, Background());
  // The spot where the ring lands after the move is empty now, so a drawn pixel there later can
  // only come from the moved pad.
  ASSERT_EQ(BoardPixel(ring + (to - from)), Background());

  // The drag is done inline rather than as one call, so the coordinate panel can be checked while
  // the button is still held.
  Press(from);
  for (int i = 1; i <= 4; ++i) MoveHeld(from + (to - from) * i / 4);
  // While moving, the panel shows the displacement on red.
  const QLabel* x = window_->findChild<QLabel*>("L_XPos");
  ASSERT_NE(x, nullptr);
  EXPECT_TRUE(x->text().startsWith("dX:")) << x->text().toStdString();
  EXPECT_TRUE(window_->CoordinatePanel()->property("red").toBool());
  Release(to);

  const double grid = window_->View().Grid();
  // The move is rounded to whole grid steps. For example, with a grid of 25, 240/25 = 9.6 rounds
  // to 10, giving X = 1000 + 250 = 1250.
  EXPECT_FLOAT_EQ(Pad().X, static_cast<float>(kPadCentre.x + grid * std::round(240 / grid)));
  EXPECT_FLOAT_EQ(Pad().Y, kPadCentre.y);
  EXPECT_EQ(BoardPixel(ring), Background()) << "the old place is drawn again";
  EXPECT_NE(BoardPixel(At({Pad().X + 60, Pad().Y})), Background()) << "the new place is drawn";
  EXPECT_FALSE(window_->CoordinatePanel()->property("red").toBool());
  // Asserted first, so a missing undo step is reported as that and not as the pad failing to move
  // back.
  ASSERT_TRUE(window_->Action("undo")->isEnabled());

  window_->Action("undo")->trigger();
  EXPECT_FLOAT_EQ(Pad().X, kPadCentre.x);
  // Undo must also repaint the old spot in the pad's first colour, not just restore the
  // coordinates.
  EXPECT_EQ(BoardPixel(ring), padColour);
  EXPECT_TRUE(window_->Action("redo")->isEnabled());
}

// The board is drawn through the editor's element index: after a change from
// outside the editor (RepaintBoard) the repaint builds it once, and the
// editor picks through that same build.
TEST_F(EditorControllerTest, TheBoardIsDrawnThroughTheEditorsIndex) {
  const TElementIndex& index = Editor().Index();
  ASSERT_NE(BoardPixel(At(kOnRing)), Background());
  // Read after the first BoardPixel, so the builds done for the initial drawing are not counted.
  const std::size_t builds = index.BuildCount();
  window_->RepaintBoard();
  EXPECT_NE(BoardPixel(At(kOnRing)), Background());
  // An outside change costs exactly one index build.
  EXPECT_EQ(index.BuildCount(), builds + 1);
  Hover(At(kPadCentre));
  ASSERT_TRUE(window_->Editing().NameTip()->isVisible());
  EXPECT_EQ(window_->Editing().NameTip()->text(), "R1");
  // The hover picks the pad through the build made for the repaint, so the count stays where it
  // was.
  EXPECT_EQ(index.BuildCount(), builds + 1);
}

TEST_F(EditorControllerTest, SelectAllAndDeleteRepaintTheDeletedElement) {
  const QPoint ring = At(kOnRing);
  ASSERT_NE(BoardPixel(ring), Background());
  // With nothing selected there is nothing to delete.
  EXPECT_FALSE(window_->Action("delete")->isEnabled());
  ASSERT_TRUE(window_->Action("select-all")->isEnabled());
  window_->Action("select-all")->trigger();
  EXPECT_EQ(Pad().Markiert, 1);
  ASSERT_TRUE(window_->Action("delete")->isEnabled());
  window_->Action("delete")->trigger();
  EXPECT_TRUE(window_->Project().ActiveElements().empty());
  // Only the areas of the response are drawn again: the pad's pixels must be among them.
  EXPECT_EQ(BoardPixel(ring), Background());
  // The viewport is checked as well, so the repainted area must have reached the screen and not
  // only the board image.
  EXPECT_EQ(ShownPixel(ring), Background());
  // With the board empty, there is nothing left to select.
  EXPECT_FALSE(window_->Action("select-all")->isEnabled());
}

TEST_F(EditorControllerTest, ModeButtonsAndHotkeysSelectModeCursorAndHint) {
  struct Case {
    const char* Button;  // a mode button, or nullptr for the key
    int Key;
    ToolMode Mode;
    TCursorKind Cursor;
    const char* Hint;
  };
  // Default hotkeys "ZLPSRFNTCAXMVO".
  const Case cases[] = {
      {"SB_Zoom", 0, ToolMode::Zoom, TCursorKind::Magnifier, "Zoom: Left=Zoom + / Right=Zoom - / Select range"},
      {nullptr, Qt::Key_Escape, ToolMode::Edit, TCursorKind::Arrow,
       "Edit: Select, move, delete, copy or paste objects.\n<SPACE>=Zoom"},
      {nullptr, Qt::Key_X, ToolMode::Test, TCursorKind::TestProbe, "Test: Click to find connected areas"},
      {"SB_Ring", 0, ToolMode::Circle, TCursorKind::Circle, "Circle: Click center and draw radius"},
      {nullptr, Qt::Key_C, ToolMode::Connections, TCursorKind::Connect, "Connection: Select first pad"},
      {"SB_AutoRoute", 0, ToolMode::Autoroute, TCursorKind::Autoroute,
       "Autoroute: Click on a connection to autoroute.\nClick on an existing autoroute to resolve it"},
      {nullptr, Qt::Key_L, ToolMode::Track, TCursorKind::Arrow, "Track: Click to start point"},
  };
  // Gives access to the editor's own cursor for each kind, which the bitmap cursors are compared
  // against.
  const EditorController& editing = window_->Editing();
  for (const Case& c : cases) {
    if (c.Button) {
      auto* button = window_->findChild<QToolButton*>(c.Button);
      ASSERT_NE(button, nullptr) << c.Button;
      button->click();
    } else {
      QTest::keyClick(Area(), static_cast<Qt::Key>(c.Key));
    }
    EXPECT_EQ(window_->Mode(), c.Mode) << int(c.Mode);
    EXPECT_TRUE(window_->ModeButton(c.Mode)->isChecked()) << int(c.Mode);
    // This point is 400 units from the pad centre on each axis, well outside its 90-unit ring. The
    // hover lets the area update its cursor and help line without the pad under the pointer.
    Hover(At({1400, -1400}));
    EXPECT_EQ(window_->HelpLine(), c.Hint) << int(c.Mode);
    const QCursor cursor = Viewport()->cursor();
    // Arrow modes use the standard cursor shape. Every other mode must show the editor's bitmap
    // cursor with the same hot spot and image.
    if (c.Cursor == TCursorKind::Arrow) {
      EXPECT_EQ(cursor.shape(), Qt::ArrowCursor) << int(c.Mode);
    } else {
      const QCursor& own = editing.CursorOf(c.Cursor);
      EXPECT_EQ(cursor.shape(), Qt::BitmapCursor) << int(c.Mode);
      EXPECT_EQ(cursor.hotSpot(), own.hotSpot()) << int(c.Mode);
      EXPECT_EQ(cursor.pixmap().toImage(), own.pixmap().toImage()) << int(c.Mode);
      // Guards against both pixmaps being empty and so comparing equal.
      EXPECT_FALSE(own.pixmap().isNull());
    }
  }
  // The origin marker can be dragged in the Edit mode only.
  EXPECT_FALSE(Area()->OriginHandleEnabled());
  QTest::keyClick(Area(), Qt::Key_Escape);
  EXPECT_TRUE(Area()->OriginHandleEnabled());
}

TEST_F(EditorControllerTest, ZoomCommandsChangeTheViewAndGoBack) {
  MainWindow& a = *window_;
  // The starting zoom and scroll position are saved, so going back can be compared exactly.
  const double zoom = window_->View().Zoom();
  const int h = window_->View().HPos();
  EXPECT_FALSE(a.Action("zoom-previous")->isEnabled());
  ASSERT_TRUE(a.Action("zoom-board")->isEnabled());
  // Showing the whole board must zoom out below the saved zoom.
  a.Action("zoom-board")->trigger();
  EXPECT_LT(window_->View().Zoom(), zoom);
  // The scroll bar must follow the view's new horizontal position.
  EXPECT_EQ(Area()->horizontalScrollBar()->value(), window_->View().HPos());
  EXPECT_EQ(window_->Project().View.Zoom, window_->View().Zoom()) << "the board's view state follows";
  ASSERT_TRUE(a.Action("zoom-previous")->isEnabled());

  // The tool bar's magnifier opens the drawing area's zoom menu, whose entries are the editor's.
  a.Action("zoom-functions")->trigger();
  QMenu* menu = Area()->ZoomMenu();
  EXPECT_TRUE(menu->isVisible());
  // The menu's entry shares its enabled state with the window's zoom-previous command.
  QAction* previous = Area()->ZoomPreviousAction();
  EXPECT_TRUE(previous->isEnabled());
  EXPECT_FALSE(Area()->ZoomSelectionAction()->isEnabled()) << "nothing selected";
  previous->trigger();
  // Hidden so the open popup does not carry into the checks that follow.
  menu->hide();
  EXPECT_DOUBLE_EQ(window_->View().Zoom(), zoom);
  EXPECT_EQ(window_->View().HPos(), h);
  // The history held one step, so going back empties it and disables the command.
  EXPECT_FALSE(a.Action("zoom-previous")->isEnabled());
}

TEST_F(EditorControllerTest, TheElementMenuListsItsEntriesInOrderAndCarriesOutTheChoice) {
  QStringList captions, layers;
  std::vector<bool> layerEnabled;
  bool copyEnabled = false, pasteEnabled = true;
  // The runner replaces showing the menu. It records each caption and returns the action to carry
  // out, here "Delete".
  window_->Editing().SetMenuRunner([&](QMenu& menu, QPoint) -> QAction* {
    QAction* remove = nullptr;
    for (QAction* entry : menu.actions()) {
      captions << entry->text();
      if (entry->text() == "Copy") copyEnabled = entry->isEnabled();
      if (entry->text() == "Paste") pasteEnabled = entry->isEnabled();
      if (entry->text() == "Delete") remove = entry;
      // The layer entries are read from the "Set to layer" submenu, together with whether each one
      // is enabled.
      if (entry->menu() && entry->text() == "Set to layer")
        for (QAction* layer : entry->menu()->actions()) {
          layers << layer->text();
          layerEnabled.push_back(layer->isEnabled());
        }
    }
    // If no "Delete" entry exists this returns nullptr and nothing is carried out, so the
    // emptiness check later fails.
    return remove;
  });
  const QPoint centre = At(kPadCentre);
  // A right press and release on the pad centre opens the element menu and, as the Copy check
  // shows, selects the pad.
  Press(centre, Qt::RightButton);
  Release(centre, Qt::RightButton);
  EXPECT_EQ(captions, (QStringList{"Properties", "Copy", "Cut", "Paste", "Duplicate", "Tile...", "Delete", "Name...",
                                   "Select: R1", "Rotate", "Mirror horizontal", "Mirror vertical",
                                   "Change board side", "Set to layer", "Build group", "Split group", "Set origin"}));
  EXPECT_TRUE(copyEnabled) << "the right click selected the pad";
  EXPECT_FALSE(pasteEnabled) << "paste belongs to a later part";
  EXPECT_EQ(layers, (QStringList{"C1", "S1", "C2", "S2", "I1", "I2", "O"}));
  // Seven layers in the order listed. Index 4 is I1, which is disabled.
  ASSERT_EQ(layerEnabled.size(), 7u);
  EXPECT_FALSE(layerEnabled[4]) << "no inner layers";
  // The chosen "Delete" was carried out and repainted.
  EXPECT_TRUE(window_->Project().ActiveElements().empty());
  EXPECT_EQ(BoardPixel(At(kOnRing)), Background());
}

TEST_F(EditorControllerTest, TheSelectionFrameIsDrawnOverTheBoardImageOnly) {
  const QPoint a = At({1400, -1400}), b = a + QPoint(80, 60);
  Area()->UpdateBoardImage();
  // A copy of the board image before the drag starts, used to prove the frame never enters it.
  const QImage before = Area()->BoardImage().Image();
  Press(a);
  // Three moves reach b with no release, so the selection frame is still open when the screen is
  // grabbed.
  for (int i = 1; i <= 3; ++i) MoveHeld(a + (b - a) * i / 3);
  ASSERT_TRUE(Editor().Feedback().Frame.has_value());
  const QImage shown = Viewport()->grab().toImage();
  const QImage board = Area()->BoardImage().Image();
  int differing = 0;
  // Counts the pixels along the frame's top row where the screen differs from the board image.
  for (int x = a.x(); x <= b.x(); ++x) differing += shown.pixel(x, a.y()) != board.pixel(x, a.y());
  EXPECT_GT(differing, 10) << "the frame's top edge is on screen";
  EXPECT_EQ(board, before) << "the board image never holds the frame";
  Release(b);
  EXPECT_FALSE(Editor().Feedback().Frame.has_value());
  const QImage after = Viewport()->grab().toImage();
  // After the release, that row on screen must match the board image from before the drag, pixel
  // by pixel.
  for (int x = a.x(); x <= b.x(); ++x) ASSERT_EQ(after.pixel(x, a.y()), before.pixel(x, a.y())) << x;
}

// Moving the pointer by (-50, -40) pixels with the middle button held must scroll the view by
// (+50, +40). The board follows the pointer.
TEST_F(EditorControllerTest, TheMiddleButtonPansTheView) {
  const int h = window_->View().HPos(), v = window_->View().VPos();
  Press(QPoint(300, 250), Qt::MiddleButton);
  MoveHeld(QPoint(250, 210), Qt::MiddleButton);
  Release(QPoint(250, 210), Qt::MiddleButton);
  EXPECT_EQ(window_->View().HPos(), h + 50);
  EXPECT_EQ(window_->View().VPos(), v + 40);
  // The scroll bar follows the panned view.
  EXPECT_EQ(Area()->horizontalScrollBar()->value(), h + 50);
}

TEST_F(EditorControllerTest, HoldingTheButtonAtAnEdgeScrollsOnATimerUntilReleased) {
  const int h = window_->View().HPos();
  // Two pixels inside the viewport's right edge, at half its height.
  const QPoint edge(Viewport()->width() - 2, Viewport()->height() / 2);
  Press(At({1400, -1400}));
  // Forty pixels in from the edge is not close enough to start automatic scrolling.
  MoveHeld(edge - QPoint(40, 0));
  EXPECT_FALSE(window_->Editing().AutoScrollTimer().isActive());
  MoveHeld(edge);
  ASSERT_TRUE(window_->Editing().AutoScrollTimer().isActive());
  // Waits long enough for the timer to fire and scroll the view while the button stays held.
  QTest::qWait(200);
  const int scrolled = window_->View().HPos();
  EXPECT_GT(scrolled, h);
  EXPECT_EQ(Area()->horizontalScrollBar()->value(), scrolled);
  Release(edge);
  EXPECT_FALSE(window_->Editing().AutoScrollTimer().isActive());
  // After the release, waiting again must leave the position unchanged. This shows the timer
  // stopped and did not just report itself inactive.
  QTest::qWait(100);
  EXPECT_EQ(window_->View().HPos(), scrolled);
}

TEST_F(EditorControllerTest, SpaceHeldIsTheTemporaryZoomMode) {
  QTest::keyClick(Area(), Qt::Key_L);
  ASSERT_EQ(window_->Mode(), ToolMode::Track);
  // The press alone switches to Zoom mode. The release below restores the mode held before, Track.
  QTest::keyPress(Area(), Qt::Key_Space);
  EXPECT_EQ(window_->Mode(), ToolMode::Zoom);
  EXPECT_TRUE(window_->ModeButton(ToolMode::Zoom)->isChecked());
  // Auto-repeated presses change nothing; the release goes back.
  QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Space, Qt::NoModifier, QStringLiteral(" "), true);
  QApplication::sendEvent(Area(), &repeat);
  EXPECT_EQ(window_->Mode(), ToolMode::Zoom);
  QTest::keyRelease(Area(), Qt::Key_Space);
  EXPECT_EQ(window_->Mode(), ToolMode::Track);
  EXPECT_TRUE(window_->ModeButton(ToolMode::Track)->isChecked());
}

TEST_F(EditorControllerTest, TheNameTipFollowsThePointerAndFlipsAtTheEdge) {
  QLabel* tip = window_->Editing().NameTip();
  Hover(At({1400, -1400}));
  EXPECT_FALSE(tip->isVisible());
  const QPoint centre = At(kPadCentre);
  // Over the pad the tip appears with its name, 16 pixels right of and below the pointer.
  Hover(centre);
  ASSERT_TRUE(tip->isVisible());
  EXPECT_EQ(tip->text(), "R1");
  EXPECT_EQ(tip->pos(), centre + QPoint(16, 16));
  // The tip's top-left pixel must have this background colour.
  EXPECT_EQ(tip->grab().toImage().pixel(0, 0), qRgb(255, 255, 225));
  // Near the lower right corner the tip goes left of and above the pointer.
  test_support::ChangeAreaView(*Area(), [&](TBoardView& view) {
    view.SetZoom(2.0);
    const TIntPoint pad = view.WorldToDevice(kPadCentre);
    view.ScrollTo(pad.x - (Viewport()->width() - 10), pad.y - (Viewport()->height() - 10));
  });
  const QPoint corner = At(kPadCentre);
  ASSERT_EQ(corner, QPoint(Viewport()->width() - 10, Viewport()->height() - 10));
  Hover(corner);
  ASSERT_TRUE(tip->isVisible());
  // Flipped: the tip's bottom-right corner sits 16 pixels left of and above the pointer.
  EXPECT_EQ(tip->pos(), corner - QPoint(16, 16) - QPoint(tip->width(), tip->height()));
}

TEST_F(EditorControllerTest, HoveringAModeButtonHighlightsTheFieldsItUses) {
  SizeFields* fields = window_->Sizes().Fields();
  struct Case {
    ToolMode Mode;
    std::vector<TSizeField> Fields;
  };
  // Test mode lights no field, and Zone lights the same track field as Track.
  const Case cases[] = {{ToolMode::Track, {sfTrack}},
                        {ToolMode::Zone, {sfTrack}},
                        {ToolMode::Pad, {sfPadOuter, sfPadDrill}},
                        {ToolMode::SmdPad, {sfSmdWidth, sfSmdHeight}},
                        {ToolMode::Test, {}}};
  for (const Case& c : cases) {
    QToolButton* button = window_->ModeButton(c.Mode);
    QEvent enter(QEvent::Enter);
    QApplication::sendEvent(button, &enter);
    // Every size field is checked for both the highlight flag and the red style, so a field lit by
    // mistake also fails.
    for (TSizeField f : {sfTrack, sfPadOuter, sfPadDrill, sfSmdWidth, sfSmdHeight}) {
      const bool lit = std::find(c.Fields.begin(), c.Fields.end(), f) != c.Fields.end();
      EXPECT_EQ(fields->Field(f)->Highlighted(), lit) << int(c.Mode) << " " << f;
      EXPECT_EQ(fields->Field(f)->Edit()->styleSheet().contains("background: red"), lit) << int(c.Mode) << " " << f;
    }
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(button, &leave);
    // After Leave, each lit field must return to exactly this style string.
    for (TSizeField f : c.Fields)
      EXPECT_EQ(fields->Field(f)->Edit()->styleSheet(), "QLineEdit { background: black; color: yellow; }");
  }
}

TEST(EditorTextsTest, HintsAndMenuCaptionsAreInTheWindowsLanguage) {
  struct Case {
    int Language;
    const char* Hint;
    const char* Properties;
    const char* Delete;
  };
  const Case cases[] = {
      {0, "Zoom: Links=Zoom + / Rechts=Zoom - / Bereich aufziehen", "Eigenschaften", "Löschen"},
      {2, "Zoom : gauche=zoom + / droite=zoom - / sélectionner une zone", "Propriétés", "Supprimer"},
  };
  for (const Case& c : cases) {
    QTemporaryDir folder;
    const TMainWindowOptions options = test_support::WindowOptionsIn(folder, c.Language);
    ASSERT_FALSE(options.ProgramFolder.isEmpty());
    MainWindow window(options, std::make_unique<test_support::FakeAsker>());
    window.SetSkipCloseQuestion(true);
    window.Project().ActiveElements().Add(CreatePad(kPadCentre, lyC2, 1, 30, 90));
    // The pad was added straight to the element list, so the window is refreshed before it is
    // used.
    window.RefreshAll();
    // Key_Z selects Zoom mode, whose hint is compared in the window's language. Escape then
    // returns to Edit, so the right click opens the element menu.
    QTest::keyClick(window.Surface(), Qt::Key_Z);
    EXPECT_EQ(window.HelpLine(), QString::fromUtf8(c.Hint)) << c.Language;
    QTest::keyClick(window.Surface(), Qt::Key_Escape);
    QStringList captions;
    window.Editing().SetMenuRunner([&](QMenu& menu, QPoint) -> QAction* {
      for (QAction* entry : menu.actions()) captions << entry->text();
      return nullptr;
    });
    // The pad centre in viewport coordinates, where the right click is sent.
    const QPoint pad = window.Surface()->SurfaceToViewport(window.View().WorldToDevice(kPadCentre));
    QTest::mouseClick(window.Surface()->viewport(), Qt::RightButton, Qt::NoModifier, pad);
    // The menu has 17 entries, as the English list shows. Index 0 is Properties and index 6 is
    // Delete.
    ASSERT_EQ(captions.size(), 17) << c.Language;
    EXPECT_EQ(captions[0], QString::fromUtf8(c.Properties));
    EXPECT_EQ(captions[6], QString::fromUtf8(c.Delete));
  }
}

TEST(FirstStartTest, TheWindowOpensLargeEnoughForTheToolsAndTheBoardAndKeepsThatSize) {
  QTemporaryDir folder;
  ASSERT_TRUE(folder.isValid());
  const QString demo = folder.path() + "/demo.lay";
  ASSERT_TRUE(QFile::copy(QStringLiteral(CORVANE_SOURCE_DIR) + "/examples/demo.lay", demo));
  const TMainWindowOptions options = test_support::EnglishWindowOptions(folder);
  ASSERT_FALSE(options.ProgramFolder.isEmpty());
  QSize opened;
  {
    MainWindow window(options, std::make_unique<test_support::FakeAsker>());
    window.SetSkipCloseQuestion(true);
    // Made far too small before showing, so opening the file must grow the window.
    window.resize(300, 200);  // far too small
    window.show();
    window.OpenCommandLineFile(demo);
    QApplication::processEvents();
    const QSize room = window.screen()->availableGeometry().size();
    const QSize outer = window.frameGeometry().size();
    ASSERT_LE(outer.width(), room.width());
    ASSERT_LE(outer.height(), room.height());
    // Records whether the screen, rather than the content, limited each dimension.
    const bool fullWidth = outer.width() == room.width(), fullHeight = outer.height() == room.height();
    // The whole board at its stored zoom, unless the screen is the limit.
    const QSize viewport = window.Surface()->viewport()->size();
    EXPECT_TRUE(viewport.width() >= window.View().SurfaceWidth() || fullWidth);
    EXPECT_TRUE(viewport.height() >= window.View().SurfaceHeight() || fullHeight);
    // Every tool without an overflow button, unless the screen is the limit.
    for (QToolBar* bar : window.findChildren<QToolBar*>()) {
      const bool across = bar->orientation() == Qt::Horizontal;
      const int length = across ? bar->width() : bar->height();
      const int needed = across ? bar->sizeHint().width() : bar->sizeHint().height();
      EXPECT_TRUE(length >= needed || (across ? fullWidth : fullHeight)) << bar->objectName().toStdString();
    }
    EXPECT_GT(window.width(), 300);
    EXPECT_GT(window.height(), 200);
    // Saved before close, which is when the size is written for the next start.
    opened = window.size();
    window.close();
  }
  // The next start opens at that size.
  MainWindow again(options, std::make_unique<test_support::FakeAsker>());
  again.SetSkipCloseQuestion(true);
  EXPECT_EQ(again.size(), opened);
  // The window opens at that size without being maximised.
  EXPECT_FALSE(again.Settings().Window.WindowMax);
}

}  // namespace
}  // namespace corvane
