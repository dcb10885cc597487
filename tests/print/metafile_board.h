#pragma once
// A small board for the metafile tests: every element kind on the copper,
// silkscreen and outline layers, the ground plane of the active layer C1
// switched on with cut-outs and thermal spokes.

#include "core/board.h"
#include "geom/element_create.h"
#include "geom/text_strokes.h"
#include "io/colour_scheme.h"
#include "render/render_context.h"

namespace corvane::test {

inline TPlatine MetafileBoard() {
  TPlatine b;
  b.Name = "emf";
  b.Kopf.Breite = 4000;  // 40 x 30 mm
  b.Kopf.Hoehe = 3000;
  b.Kopf.AktiverLayer = lyC1;
  b.Kopf.MasseAn[lyC1 - 1] = 1;
  ElementList& l = b.Elemente;
  TObjekt pad = CreatePad({600, -600}, lyC1, psCircular, 40, 120);
  pad.Schalter1 = 1;  // thermal spokes
  pad.Freistanz = 60;
  l.Add(pad);
  l.Add(CreatePad({1200, -600}, lyC2, psSquare, 30, 100));
  TObjekt smd = CreateSmdPad({2000, -600}, 300, 160, lyC1);
  smd.Freistanz = 50;
  l.Add(smd);
  TObjekt track = CreateTrack(60, lyC1);
  track.Punkte = {{400, -1400}, {1600, -1400}, {2200, -2000}, {3400, -2000}};
  track.Freistanz = 40;
  l.Add(track);
  TObjekt zone = CreateZone(10, lyC2);
  zone.Punkte = {{2600, -300}, {3700, -300}, {3700, -1200}, {3100, -900}, {2600, -1200}};
  l.Add(zone);
  TObjekt circle = CreateCircle({800, -2300}, 400, 340, lyS1, psCircular);
  l.Add(circle);
  TObjekt arc = CreateCircle({2000, -2400}, 350, 300, lyS1, psCircular);
  arc.Wert1 = 30;  // from 30 degrees
  arc.Wert2 = 240;  // to 240 degrees
  l.Add(arc);
  TObjekt text = CreateText({2600, -2300}, {"EMF", 300, 1, 1, false, false, 0}, lyS1);
  GenerateTextStrokes(text, {lyS1, 20});
  l.Add(text);
  TObjekt outline = CreateTrack(20, lyO);
  outline.Punkte = {{50, -50}, {3950, -50}, {3950, -2950}, {50, -2950}, {50, -50}};
  l.Add(outline);
  return b;
}

inline TRenderSettings MetafileSettings() {
  TRenderSettings s;
  s.VirtuelleKnoten = false;
  return s;
}

}  // namespace corvane::test
