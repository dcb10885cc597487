<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>EditorMessages</name>
    <message>
        <source>There are no elements on the board.</source>
        <translation>Il n&apos;y a aucun élément sur la platine.</translation>
    </message>
    <message>
        <source>Savce macro</source>
        <translation>Enregistrer la macro</translation>
    </message>
    <message>
        <source>No objects selected.&#xd;Save whole layout as macro?</source>
        <translation>Aucun objet sélectionné.&#xd;Enregistrer tout le layout comme macro ?</translation>
    </message>
    <message>
        <source>Save as macro</source>
        <translation>Enregistrer comme macro</translation>
    </message>
</context>
<context>
    <name>corvane::MainWindow</name>
    <message>
        <source>Layout-Macros (*.lmk)</source>
        <translation>Macros de layout (*.lmk)</translation>
    </message>
</context>
</TS>
