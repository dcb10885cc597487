<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::MetafileCommands</name>
    <message>
        <source>Enhanced Metafiles (*.emf)|*.emf</source>
        <translation>Métafichiers améliorés (*.emf)|*.emf</translation>
    </message>
    <message>
        <source>Can not create file!</source>
        <translation>Impossible de créer le fichier !</translation>
    </message>
</context>
</TS>
