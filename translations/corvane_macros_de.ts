<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>EditorMessages</name>
    <message>
        <source>There are no elements on the board.</source>
        <translation>Es sind keine Elemente auf der Platine.</translation>
    </message>
    <message>
        <source>Savce macro</source>
        <translation>Makro speichern</translation>
    </message>
    <message>
        <source>No objects selected.&#xd;Save whole layout as macro?</source>
        <translation>Keine Objekte markiert.&#xd;Gesamtes Layout als Makro speichern?</translation>
    </message>
    <message>
        <source>Save as macro</source>
        <translation>Als Makro speichern</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Layout-Macros (*.lmk)</source>
        <translation>Layout-Makros (*.lmk)</translation>
    </message>
</context>
</TS>
