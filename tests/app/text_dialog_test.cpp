// The text dialog "Texteigenschaften" and the font-text dialog "Texteingabe".
#include <gtest/gtest.h>

#include <QApplication>
#include <QDoubleSpinBox>
#include <QFocusEvent>

#include "app/font_text_dialog.h"
#include "app/text_dialog.h"
#include "geom/font_text_height.h"

namespace corvane {
namespace {

struct HeightLimitCase {
  int strokeStyle;
  int32_t typed;  // world units
  bool limit;
  int32_t expected;
};

// Each case is a stroke style put in Weight, a typed height, whether the limit is on, and the
// height Store must give after the field loses focus. With the limit on, low heights are raised:
// style 0 at 100 gives 250, style 1 at 100 gives 150, and style 2 at 50 gives 100. Heights of 200
// for style 2 and 300 for style 0 pass unchanged, and with the limit off 100 stays 100.
TEST(TextDialog, HeightLimitRaisesThinNormalAndBoldTexts) {
  const HeightLimitCase cases[] = {
      {0, 100, true, 250}, {1, 100, true, 150}, {2, 50, true, 100},
      {2, 200, true, 200}, {0, 300, true, 300}, {0, 100, false, 100},
  };
  for (const HeightLimitCase& c : cases) {
    TextDialog dialog;
    dialog.SetLimitHeight(c.limit);
    TTextDialogParams p;
    p.Height = c.typed;
    p.Weight = c.strokeStyle;
    dialog.Load(p);
    // Leaving the height field applies the rule.
    auto* height = dialog.findChild<QDoubleSpinBox*>();
    ASSERT_NE(height, nullptr);
    // A FocusOut event sent straight to the spin box runs the rule without the dialog being shown.
    QFocusEvent out(QEvent::FocusOut, Qt::TabFocusReason);
    QApplication::sendEvent(height, &out);
    EXPECT_EQ(dialog.Store().Height, c.expected) << c.strokeStyle << " " << c.typed;
  }
}

TEST(TextDialog, LoadAndStoreKeepEveryValue) {
  TextDialog dialog;
  TTextDialogParams p;
  p.Text = "R\xC4" "5\xB5";  // code page 1252: Ä and µ
  p.Height = 1234;
  p.Weight = 2;
  p.Style = 0;
  p.Angle = 270;
  p.MirrorH = true;
  p.AddNumber = true;
  p.StartAt = 7;
  dialog.Load(p);
  TTextDialogParams stored = dialog.Store();
  // Store gives the height back through the 0.1 mm field, so 1234 returns as 1230. Copying the
  // typed height over lets the equality check every other field, and the next line checks the
  // rounding by itself.
  stored.Height = p.Height;  // the field keeps 0.1 mm
  EXPECT_EQ(stored, p);
  EXPECT_EQ(dialog.Store().Height, 1230);

  // Loading for editing clears AddNumber, though p has it set.
  dialog.LoadForEdit(p);
  EXPECT_FALSE(dialog.Store().AddNumber);
}

TEST(TextDialog, OutOfRangeValuesAreLimited) {
  TextDialog dialog;
  TTextDialogParams p;
  // Every value lies outside its range: 80 characters, height 99999, angle -90 and start number
  // 123456.
  p.Text = std::string(80, 'A');
  p.Height = 99999;
  p.Angle = -90;
  p.StartAt = 123456;
  dialog.Load(p);
  const TTextDialogParams s = dialog.Store();
  EXPECT_EQ(s.Text.size(), static_cast<std::size_t>(TextDialog::kMaxTextLength));
  EXPECT_EQ(s.Height, 5000);
  EXPECT_EQ(s.Angle, 270);
  EXPECT_EQ(s.StartAt, 9999);
}

TEST(FontTextDialog, HeightTravelsAsWert1AtTheScreenResolution) {
  for (double ppi : {96.0, 120.0}) {
    FontTextDialog dialog(ppi);
    // FontTextWert1 turns 5 mm into the Wert1 value for this ppi. Load and HeightMm must give 5 mm
    // back within 0.05 mm, and Store must give the same params at both 96 and 120 ppi.
    TFontTextParams p{"Hallo", FontTextWert1(5.0, ppi), 180};
    dialog.Load(p);
    EXPECT_NEAR(dialog.HeightMm(), 5.0, 0.05) << ppi;
    EXPECT_EQ(dialog.Store(), p) << ppi;
  }
  FontTextDialog dialog(96.0);
  // Text of 30 characters, Wert1 0 and rotation 45 are all out of range. They come back as
  // kMaxTextLength characters, rotation 0 and a height of 1 mm.
  dialog.Load(TFontTextParams{std::string(30, 'x'), 0, 45});
  EXPECT_EQ(dialog.Store().Text.size(), static_cast<std::size_t>(FontTextDialog::kMaxTextLength));
  EXPECT_EQ(dialog.Store().Rotation, 0);
  EXPECT_DOUBLE_EQ(dialog.HeightMm(), 1.0);
}

}  // namespace
}  // namespace corvane
