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
    <message>
        <source>&quot;%1&quot; is not a macro file (*.lmk).&#xd;Save the macro under this name anyway?</source>
        <translation>« %1 » n&apos;est pas un fichier de macro (*.lmk).&#xd;Enregistrer quand même la macro sous ce nom ?</translation>
    </message>
    <message>
        <source>The file &quot;%1&quot; already exists.&#xd;Replace it?</source>
        <translation>Le fichier « %1 » existe déjà.&#xd;Le remplacer ?</translation>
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
