/*
 * Defines the main window's command table and the tool bar's button list as constant arrays and
 * hands both out as spans; WindowCommandNamed finds a command by name with a linear scan. Each
 * command entry uses designated initializers, so every field it leaves out keeps its default from
 * TWindowCommand. An entry without Run has its action connected by some part of the window, and an
 * entry whose Menu stays None appears only as a tool bar button. Tool bar rows refer to commands
 * by name, and names such as "undo" or "cut" have no entry here, so they come from the editor's
 * command table.
 */
#include "app/window_commands.h"

#include <QtGlobal>
#include <array>

#include "app/app_folders.h"
#include "app/board_tab_strip.h"
#include "app/edit_command_menus.h"
#include "app/help_topics.h"
#include "app/layer_bar.h"
#include "app/main_window.h"
#include "app/options_dialog.h"
#include "app/project_files.h"

namespace corvane {

namespace {

// QT_TRANSLATE_NOOP only marks the literal for extraction under the context "corvane::MainWindow"
// and leaves it unchanged; translation happens where the caption is shown. That is why Literal
// captions are written without the macro, and the macro is undefined again after both tables.
#define CAPTION(text) QT_TRANSLATE_NOOP("corvane::MainWindow", text)

using M = TWindowMenu;
using E = TWindowEnable;

// std::to_array deduces the element count, so adding an entry needs no size change. Designators
// must follow the member order of TWindowCommand, so for example .Run always comes before
// .Checkable and .ObjectName. The hundreds of MenuOrder mark a menu's separated sections: 600 and
// 601 (printer setup, print) share one section of the File menu and 700 starts the next. A Submenu
// entry names its target in Opens, and that menu's entries list it as their Menu. Submenus without
// Opens carry an ObjectName instead, and EditorCommand entries take their caption from the editor
// command.
const std::array kWindowCommands = std::to_array<TWindowCommand>({
    // "&File"
    {.Name = "new", .Caption = CAPTION("&New..."), .Menu = M::File, .MenuOrder = 100, .Shortcut = "Ctrl+N",
     .Run = [](MainWindow& w) { w.Files().New(); }},
    {.Name = "open", .Caption = CAPTION("&Open..."), .Menu = M::File, .MenuOrder = 101, .Shortcut = "Ctrl+O",
     .Run = [](MainWindow& w) { w.Files().OpenWithDialog(); }},
    {.Name = "save", .Caption = CAPTION("&Save"), .Menu = M::File, .MenuOrder = 102, .Shortcut = "Ctrl+S",
     .Run = [](MainWindow& w) { w.Files().Save(); }},
    {.Name = "save-as", .Caption = CAPTION("S&ave as..."), .Menu = M::File, .MenuOrder = 103, .Shortcut = "Ctrl+Shift+S",
     .Run = [](MainWindow& w) { w.Files().SaveAs(); }},
    {.Name = "save-as-macro", .Caption = CAPTION("Save as &macro..."), .Menu = M::File, .MenuOrder = 200,
     .Enable = E::Available},
    {.Name = "auto-save", .Caption = CAPTION("&AutoSave..."), .Menu = M::File, .MenuOrder = 300,
     .Run = [](MainWindow& w) { w.Files().ShowAutoSaveDialog(); }},
    {.Name = "export", .Caption = CAPTION("E&xport"), .Menu = M::File, .MenuOrder = 400,
     .Entry = TWindowEntry::Submenu, .Opens = M::Export},
    {.Name = "directories", .Caption = CAPTION("Directories..."), .Menu = M::File, .MenuOrder = 500,
     .Run = [](MainWindow& w) { w.ShowOptionsDialog(opDirectories); }},
    {.Name = "printer-setup", .Caption = CAPTION("P&rinter Setup..."), .Menu = M::File, .MenuOrder = 600,
     .Enable = E::Available},
    {.Name = "print", .Caption = CAPTION("&Print..."), .Menu = M::File, .MenuOrder = 601, .Shortcut = "Ctrl+P", .Enable = E::Available},
    {.Name = "recent-files", .Menu = M::File, .MenuOrder = 700, .Entry = TWindowEntry::RecentFiles},
    {.Name = "exit", .Caption = CAPTION("E&xit"), .Menu = M::File, .MenuOrder = 800, .Shortcut = "Ctrl+Q",
     .Run = [](MainWindow& w) { w.close(); }},
    // "E&xport"
    {.Name = "export-gerber", .Caption = CAPTION("&Gerber export..."), .Menu = M::Export, .MenuOrder = 100,
     .Enable = E::Available},
    {.Name = "export-drill", .Caption = CAPTION("&Drill data (Excellon)..."), .Menu = M::Export, .MenuOrder = 101,
     .Enable = E::Available},
    {.Name = "export-bmp", .Caption = "Bitmap (*.bmp)...", .Menu = M::Export, .MenuOrder = 200,
     .Enable = E::Available, .Literal = true},
    {.Name = "export-jpg", .Caption = "JPG (*.jpg)...", .Menu = M::Export, .MenuOrder = 201, .Enable = E::Available,
     .Literal = true},
    {.Name = "export-gif", .Caption = "GIF (*.gif)...", .Menu = M::Export, .MenuOrder = 202, .Enable = E::Available,
     .Literal = true},
    {.Name = "export-png", .Caption = "PNG (*.png)...", .Menu = M::Export, .MenuOrder = 203, .Literal = true},
    {.Name = "export-svg", .Caption = "SVG (*.svg)...", .Menu = M::Export, .MenuOrder = 204, .Literal = true},
    {.Name = "export-emf", .Caption = "EMF (*.emf)...", .Menu = M::Export, .MenuOrder = 205, .Enable = E::Available,
     .Literal = true},
    {.Name = "milling", .Caption = CAPTION("Milling files"), .Menu = M::Export, .MenuOrder = 300,
     .Entry = TWindowEntry::Submenu, .Opens = M::Milling},
    {.Name = "isolation-milling", .Caption = CAPTION("Isolation milling (HPGL, G-code)..."), .Menu = M::Milling,
     .MenuOrder = 100, .Enable = E::Available},
    {.Name = "outline-milling", .Caption = CAPTION("PCB outline milling (HPGL, G-code)..."), .Menu = M::Milling,
     .MenuOrder = 101, .Enable = E::Available},
    // "&Board"
    {.Name = "add-board", .Caption = CAPTION("&Add new board..."), .Menu = M::Board, .MenuOrder = 100,
     .Run = [](MainWindow& w) { w.Tabs().AddBoard(); }},
    {.Name = "board-properties", .Caption = CAPTION("&Properties"), .Menu = M::Board, .MenuOrder = 101,
     .Enable = E::Available},
    {.Name = "copy-board", .Caption = CAPTION("Copy board"), .Menu = M::Board, .MenuOrder = 102,
     .Run = [](MainWindow& w) { w.Tabs().CopyBoard(); }},
    {.Name = "delete-board", .Caption = CAPTION("&Delete board..."), .Menu = M::Board, .MenuOrder = 103,
     .Enable = E::SecondBoard, .Run = [](MainWindow& w) { w.Tabs().DeleteBoard(); }},
    {.Name = "board-to-end", .Caption = CAPTION("Set board to &right"), .Menu = M::Board, .MenuOrder = 200,
     .Enable = E::SecondBoard, .Run = [](MainWindow& w) { w.Tabs().MoveBoard(&TProject::MoveActiveBoardToEnd); }},
    {.Name = "board-to-front", .Caption = CAPTION("Set board to &left"), .Menu = M::Board, .MenuOrder = 201,
     .Enable = E::SecondBoard, .Run = [](MainWindow& w) { w.Tabs().MoveBoard(&TProject::MoveActiveBoardToFront); }},
    {.Name = "board-right", .Caption = CAPTION("Move board to &right"), .Menu = M::Board, .MenuOrder = 300,
     .Enable = E::SecondBoard, .Run = [](MainWindow& w) { w.Tabs().MoveBoard(&TProject::MoveActiveBoardRight); }},
    {.Name = "board-left", .Caption = CAPTION("Move board to &left"), .Menu = M::Board, .MenuOrder = 301,
     .Enable = E::SecondBoard, .Run = [](MainWindow& w) { w.Tabs().MoveBoard(&TProject::MoveActiveBoardLeft); }},
    {.Name = "import-boards", .Caption = CAPTION("&Import boards from file..."), .Menu = M::Board, .MenuOrder = 400,
     .Run = [](MainWindow& w) { w.Files().ImportBoards(); }},
    // "&Options"
    {.Name = "general-settings", .Caption = CAPTION("General settings..."), .Menu = M::Options, .MenuOrder = 100,
     .Run = [](MainWindow& w) { w.ShowOptionsDialog(opGeneral); }},
    {.Name = "show-properties", .Caption = CAPTION("Show Properties-Panel"), .Menu = M::Options, .MenuOrder = 200,
     .Enable = E::Available, .Checkable = true},
    {.Name = "show-drc", .Caption = CAPTION("Show DRC-Panel"), .Menu = M::Options, .MenuOrder = 201,
     .Enable = E::Available, .Checkable = true},
    {.Name = "show-macros", .Caption = CAPTION("Show Macro-Library"), .Menu = M::Options, .MenuOrder = 202,
     .Enable = E::Available, .Checkable = true},
    {.Name = "scanned-copy", .Caption = CAPTION("&Scanned copy..."), .Menu = M::Options, .MenuOrder = 300,
     .Enable = E::Available},
    {.Name = "ground-plane", .Caption = CAPTION("&GroundPlane"), .Menu = M::Options, .MenuOrder = 400,
     .Run = [](MainWindow& w) { w.Layers().ToggleGroundPlane(); }, .Checkable = true},
    {.Name = "visible-layers", .Caption = CAPTION("&Visible layers"), .Menu = M::Options, .MenuOrder = 401,
     .Entry = TWindowEntry::Submenu, .ObjectName = "VisibleLayersMenu"},
    {.Name = "active-layer", .Caption = CAPTION("&Active layer"), .Menu = M::Options, .MenuOrder = 402,
     .Entry = TWindowEntry::Submenu, .ObjectName = "ActiveLayerMenu"},
    {.Name = "zoom-board", .Menu = M::Options, .MenuOrder = 500, .Entry = TWindowEntry::EditorCommand},
    {.Name = "zoom-objects", .Menu = M::Options, .MenuOrder = 501, .Entry = TWindowEntry::EditorCommand},
    {.Name = "zoom-selection", .Menu = M::Options, .MenuOrder = 502, .Entry = TWindowEntry::EditorCommand},
    {.Name = "zoom-previous", .Menu = M::Options, .MenuOrder = 503, .Entry = TWindowEntry::EditorCommand},
    {.Name = "repaint", .Menu = M::Options, .MenuOrder = 504, .Entry = TWindowEntry::EditorCommand},
    {.Name = "project-info", .Caption = CAPTION("Project info..."), .Menu = M::Options, .MenuOrder = 600,
     .Run = [](MainWindow& w) { w.ShowProjectInfoWindow(); }},
    {.Name = "list-drillings", .Caption = CAPTION("List drillings..."), .Menu = M::Options, .MenuOrder = 601,
     .Enable = E::Available},
    {.Name = "footprint-wizard", .Menu = M::Options, .MenuOrder = 700, .Entry = TWindowEntry::EditorCommand},
    // "&?"
    {.Name = "help-index", .Caption = CAPTION("&Index..."), .Menu = M::Help, .MenuOrder = 100,
     .Run = [](MainWindow&) { OpenHelpTopic(kHelpIndex); }},
    {.Name = "info", .Caption = "I&nfo...", .Menu = M::Help, .MenuOrder = 200,
     .Run = [](MainWindow& w) { w.ShowInfoWindow(); }, .Literal = true},
    // Tool bar buttons without a menu entry of their own.
    {.Name = "align-elements", .Run = [](MainWindow& w) { w.CommandMenus().PopUpAlignMenu(); },
     .ObjectName = "TB_Ausrichten"},
    {.Name = "zoom-functions", .Enable = E::Board, .Run = [](MainWindow& w) { w.ShowZoomMenu(); },
     .ObjectName = "TB_Zoom"},
    {.Name = "show-project-info", .Run = [](MainWindow& w) { w.ShowProjectInfoWindow(); }, .ObjectName = "TB_Info"},
    {.Name = "transparent", .Run = [](MainWindow& w) { w.TransparentToggled(); }, .Checkable = true,
     .ObjectName = "TB_Transparent"},
});

// Rows are initialized by position in TToolBarButton's order: command name, button object name,
// icon, hint and the optional GapBefore flag. GapBefore is true where a gap precedes the button,
// e.g. before "undo", "cut" and "duplicate". Row order is the button order on the tool bar. The
// object names of "align-elements", "zoom-functions", "show-project-info" and "transparent" equal
// the ObjectName of their command entries above, so both refer to the same button. Hints use the
// same translation context as the captions.
const std::array kToolBar = std::to_array<TToolBarButton>({
    {"new", "TB_Neu", "tb_new", CAPTION("New")},
    {"open", "TB_Open", "tb_open", CAPTION("Open")},
    {"save", "TB_Save", "tb_save", CAPTION("Save")},
    {"print", "TB_Print", "tb_print", CAPTION("Print")},
    {"undo", "TB_Undo", "tb_undo", CAPTION("Undo"), true},
    {"redo", "TB_Redo", "tb_redo", CAPTION("Redo")},
    {"cut", "TB_Cut", "tb_cut", CAPTION("Cut"), true},
    {"copy", "TB_Copy", "tb_copy", CAPTION("Copy")},
    {"paste", "TB_Paste", "tb_paste", CAPTION("Paste")},
    {"delete", "TB_Delete", "tb_delete", CAPTION("Delete")},
    {"duplicate", "TB_Duplizieren", "tb_duplicate", CAPTION("Duplicate"), true},
    {"rotate", "TB_Rotieren", "tb_rotate", CAPTION("Rotate")},
    {"mirror-h", "TB_HSpiegeln", "tb_mirror_h", CAPTION("Mirror horizontal")},
    {"mirror-v", "TB_VSpiegeln", "tb_mirror_v", CAPTION("Mirror vertical")},
    {"align-elements", "TB_Ausrichten", "tb_align", CAPTION("Align elements")},
    {"snap-to-grid", "TB_AmRasterAusrichten", "tb_snap", CAPTION("Snap to grid")},
    {"remove-connections", "TB_ClearConnections", "tb_clear_connections",
     CAPTION("Remove connections (rubberbands)"), true},
    {"group", "TB_Gruppieren", "tb_group", CAPTION("Build group"), true},
    {"ungroup", "TB_GruppeAufloesen", "tb_ungroup", CAPTION("Split group")},
    {"zoom-functions", "TB_Zoom", "tb_zoom", CAPTION("Zoom functions"), true},
    {"repaint", "TB_Neuzeichnen", "tb_repaint", CAPTION("Repaint"), true},
    {"scanned-copy", "TB_Vorlage", "tb_template", CAPTION("Scanned copy..."), true},
    {"show-properties", "TB_Eigenschaften", "tb_properties", CAPTION("Show/hide Properties-Panel"), true},
    {"show-drc", "TB_DRC", "tb_drc", CAPTION("Show/hide DRC-Panel")},
    {"show-macros", "TB_Makro", "tb_macro", CAPTION("Show/hide Macro-Library")},
    {"show-project-info", "TB_Info", "tb_info", CAPTION("Show project-info"), true},
    {"transparent", "TB_Transparent", "tb_transparent", CAPTION("Toggle transparent mode")},
});

#undef CAPTION

}  // namespace

// The span views a static array, so it stays valid for the whole run and keeps table order.
std::span<const TWindowCommand> WindowCommands() { return kWindowCommands; }

// Comparing a string_view with each C string goes by content, not by pointer. A name listed twice
// would only ever yield its first entry, so names must stay unique.
const TWindowCommand* WindowCommandNamed(std::string_view name) {
  for (const TWindowCommand& c : kWindowCommands)
    if (name == c.Name) return &c;
  // Unknown names give null, so callers must check the result before using it.
  return nullptr;
}

// Like WindowCommands, a view of a static array, here in tool bar order.
std::span<const TToolBarButton> ToolBarButtons() { return kToolBar; }

}  // namespace corvane
