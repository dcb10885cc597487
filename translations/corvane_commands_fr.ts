<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::ValueEntryDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>The value must be %1 ... %2 .</source>
        <translation>La valeur doit être comprise entre %1 ... %2 .</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nommer</translation>
    </message>
    <message>
        <source>Rotational angle [°]</source>
        <translation>Angle de rotation [°]</translation>
    </message>
</context>
<context>
    <name>corvane::TileDialog</name>
    <message>
        <source>Tile</source>
        <translation>Paver</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Rangée</translation>
    </message>
    <message>
        <source>X-Distance</source>
        <translation>Distance X</translation>
    </message>
    <message>
        <source>Y-Distance</source>
        <translation>Distance Y</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Align top</source>
        <translation>Aligner en haut</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Aligner en bas</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Aligner à gauche</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Aligner à droite</translation>
    </message>
    <message>
        <source>Align horizontal-centre</source>
        <translation>Centrer horizontalement</translation>
    </message>
    <message>
        <source>Align vertical-centre</source>
        <translation>Centrer verticalement</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>This function will undo all manual changes to the solder mask,
and reset the solder mask to default (all Pads and SMD-Pads).

Continue?</source>
        <translation>Cette fonction annule toutes les modifications manuelles du masque de soudure
et rétablit le masque de soudure par défaut (tous les pastilles et pastilles CMS).

Continuer ?</translation>
    </message>
    <message>
        <source>The soldermask is resetted.</source>
        <translation>Le masque de soudure a été réinitialisé.</translation>
    </message>
</context>
</TS>
