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
    <message>
        <source>&quot;%1&quot; is not a macro file (*.lmk).&#xd;Save the macro under this name anyway?</source>
        <translation>„%1“ ist keine Makro-Datei (*.lmk).&#xd;Das Makro trotzdem unter diesem Namen speichern?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.&#xd;Replace it?</source>
        <translation>Die Datei „%1“ existiert bereits.&#xd;Ersetzen?</translation>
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
