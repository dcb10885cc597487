<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EditorMessages</name>
    <message>
        <source>%1 connections (rubberbands) removed.
%2 connections (rubberbands) remaining.</source>
        <translation>%1 connexions (élastiques) supprimées.
%2 connexions (élastiques) restantes.</translation>
    </message>
    <message>
        <source>The text could not be generated.</source>
        <translation>Le texte n&apos;a pas pu être généré.</translation>
    </message>
    <message>
        <source>Layout-text</source>
        <translation>Texte du circuit</translation>
    </message>
</context>
</TS>
