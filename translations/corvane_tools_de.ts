<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditorMessages</name>
    <message>
        <source>%1 connections (rubberbands) removed.
%2 connections (rubberbands) remaining.</source>
        <translation>%1 Luftlinien entfernt.
%2 Luftlinien verbleiben.</translation>
    </message>
    <message>
        <source>The text could not be generated.</source>
        <translation>Der Text konnte nicht erzeugt werden.</translation>
    </message>
    <message>
        <source>Layout-text</source>
        <translation>Layout-Text</translation>
    </message>
    <message>
        <source>Route all</source>
        <translation>Alles routen</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>%1 of %2 connections routed.
%3 vias, %4 passes.</source>
        <translation>%1 von %2 Verbindungen geroutet.
%3 Durchkontaktierungen, %4 Durchgänge.</translation>
    </message>
    <message>
        <source>%1 of %2 connections routed.
%3 vias, %4 passes.
Not routed (pad centres in mm):%5</source>
        <translation>%1 von %2 Verbindungen geroutet.
%3 Durchkontaktierungen, %4 Durchgänge.
Nicht geroutet (Padmitten in mm):%5</translation>
    </message>
</context>
</TS>
