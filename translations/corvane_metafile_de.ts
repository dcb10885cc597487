<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::MetafileCommands</name>
    <message>
        <source>Enhanced Metafiles (*.emf)|*.emf</source>
        <translation>Erweiterte Metadateien (*.emf)|*.emf</translation>
    </message>
    <message>
        <source>Can not create file!</source>
        <translation>Datei kann nicht erstellt werden!</translation>
    </message>
</context>
</TS>
