<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::ValueEntryDialog</name>
    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>The value must be %1 ... %2 .</source>
        <translation>Der Wert muss zwischen %1 ... %2 liegen.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Benennen</translation>
    </message>
    <message>
        <source>Rotational angle [°]</source>
        <translation>Drehwinkel [°]</translation>
    </message>
</context>
<context>
    <name>corvane::TileDialog</name>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Row</source>
        <translation>Reihe</translation>
    </message>
    <message>
        <source>X-Distance</source>
        <translation>X-Abstand</translation>
    </message>
    <message>
        <source>Y-Distance</source>
        <translation>Y-Abstand</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Align top</source>
        <translation>Oben ausrichten</translation>
    </message>
    <message>
        <source>Align bottom</source>
        <translation>Unten ausrichten</translation>
    </message>
    <message>
        <source>Align left</source>
        <translation>Links ausrichten</translation>
    </message>
    <message>
        <source>Align right</source>
        <translation>Rechts ausrichten</translation>
    </message>
    <message>
        <source>Align horizontal-centre</source>
        <translation>Horizontal zentrieren</translation>
    </message>
    <message>
        <source>Align vertical-centre</source>
        <translation>Vertikal zentrieren</translation>
    </message>
</context>
<context>
    <name>EditorMessages</name>
    <message>
        <source>This function will undo all manual changes to the solder mask,
and reset the solder mask to default (all Pads and SMD-Pads).

Continue?</source>
        <translation>Diese Funktion macht alle manuellen Änderungen an der Lötstoppmaske rückgängig
und setzt die Lötstoppmaske auf den Standard zurück (alle Pads und SMD-Pads).

Fortfahren?</translation>
    </message>
    <message>
        <source>The soldermask is resetted.</source>
        <translation>Die Lötstoppmaske wurde zurückgesetzt.</translation>
    </message>
</context>
</TS>
