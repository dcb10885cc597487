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
    <message>
        <source>Route all</source>
        <translation>Tout router</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>%1 of %2 connections routed.
%3 vias, %4 passes.</source>
        <translation>%1 connexions sur %2 routées.
%3 vias, %4 passes.</translation>
    </message>
    <message>
        <source>%1 of %2 connections routed.
%3 vias, %4 passes.
Not routed (pad centres in mm):%5</source>
        <translation>%1 connexions sur %2 routées.
%3 vias, %4 passes.
Non routées (centres des pastilles en mm) :%5</translation>
    </message>
</context>
</TS>
