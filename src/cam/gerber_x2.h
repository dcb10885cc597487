#pragma once
// Gerber X2: the attributes that tell a reader what a file and each of its
// apertures are (file function and polarity, project, aperture function),
// so that a board house needs no separate note.

#include <string>
#include <string_view>
#include <vector>

#include "cam/gerber_export.h"
#include "core/board.h"
#include "core/objekt.h"

namespace corvane {

// Now as "2026-12-14T06:40:14+00:00" (UTC).
std::string GerberCreationDate();

// A field value an attribute can carry: characters that end a field, a
// command or an extended command, backslashes and control characters become
// "_"; an empty value becomes "unnamed".
std::string GerberAttributeField(std::string_view text);

// The project's identifier: the same name always gives the same GUID.
std::string GerberProjectGuid(std::string_view projectName);

// Copper layers of the board's job: 4 with inner layers, else 2.
int GerberCopperLayerCount(const TPlatine& board);

// ".FileFunction" value: "Copper,L1,Top", "Copper,L2,Inr", "Legend,Top",
// "Soldermask,Bot", "Paste,Top", "Profile,NP", ...
std::string GerberFileFunction(TGerberTarget t, int copperLayers);
// ".FilePolarity": the solder masks show openings ("Negative"); inverting
// turns the polarity round.
std::string GerberFilePolarity(TGerberTarget t, bool inverted);

// The header lines "%TF....*%" of a target's file.
std::vector<std::string> GerberFileAttributes(TGerberTarget t, const TPlatine& board, const TGerberX2& x2,
                                              bool inverted);

// ".AperFunction" of an element's aperture in a target: pads, via pads
// (through-plated under the solder mask), SMD pads and conductors on copper, text on copper and clearances as
// non-conductors, the outline layer as profile, everything else on the other
// layers as non-conductor.
std::string GerberAperFunction(const TObjekt& e, TGerberTarget t, bool clearancePass);

}  // namespace corvane
