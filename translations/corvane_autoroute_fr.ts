<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::AutorouterWindow</name>
    <message>
        <source>Autorouter</source>
        <translation>Autorouteur</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analyse...</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Réussi</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Introuvable</translation>
    </message>
    <message>
        <source>Autoroute resolved</source>
        <translation>Autoroute annulé</translation>
    </message>
    <message>
        <source>Both copper layers</source>
        <translation>Les deux couches de cuivre</translation>
    </message>
    <message>
        <source>New vias</source>
        <translation>Nouveaux vias</translation>
    </message>
    <message>
        <source>Via:</source>
        <translation>Via :</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Perçage :</translation>
    </message>
    <message>
        <source>Route all</source>
        <translation>Tout router</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Annulé</translation>
    </message>
    <message>
        <source>%1 of %2 connections routed</source>
        <translation>%1 connexions sur %2 routées</translation>
    </message>
</context>
</TS>
