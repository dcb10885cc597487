<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>corvane::DrcPanel</name>
    <message>
        <source>Design rule check</source>
        <translation>Contrôle des règles de conception</translation>
    </message>
    <message>
        <source>Hide the DRC-Panel</source>
        <translation>Masquer le panneau DRC</translation>
    </message>
    <message>
        <source>Copper:</source>
        <translation>Cuivre :</translation>
    </message>
    <message>
        <source>Drillings:</source>
        <translation>Perçages :</translation>
    </message>
    <message>
        <source>Drilling min:</source>
        <translation>Perçage min :</translation>
    </message>
    <message>
        <source>Drilling max:</source>
        <translation>Perçage max :</translation>
    </message>
    <message>
        <source>Track min:</source>
        <translation>Piste min :</translation>
    </message>
    <message>
        <source>Annular ring min:</source>
        <translation>Couronne min :</translation>
    </message>
    <message>
        <source>Silkscreen min:</source>
        <translation>Sérigraphie min :</translation>
    </message>
    <message>
        <source>Silkscreen over pads</source>
        <translation>Sérigraphie sur pastilles</translation>
    </message>
    <message>
        <source>Drilling on SMD pads</source>
        <translation>Perçage sur pastilles CMS</translation>
    </message>
    <message>
        <source>Pads without soldermask</source>
        <translation>Pastilles sans vernis épargne</translation>
    </message>
    <message>
        <source>Soldermask out of pads</source>
        <translation>Vernis épargne hors des pastilles</translation>
    </message>
    <message>
        <source>Minimum distance</source>
        <translation>Distance minimale</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/Max</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Divers</translation>
    </message>
    <message>
        <source>Complete...</source>
        <translation>Complet...</translation>
    </message>
    <message>
        <source>Window...</source>
        <translation>Fenêtre...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>DRC running...</source>
        <translation>DRC en cours...</translation>
    </message>
</context>
</TS>
