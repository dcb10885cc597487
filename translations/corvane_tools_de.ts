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
</context>
</TS>
