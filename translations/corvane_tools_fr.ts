<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EditorMessages</name>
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
