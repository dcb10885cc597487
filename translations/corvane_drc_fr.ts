<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>TDRC_Dlg</name>
    <message>
        <source>Drillings too close</source>
        <translation>Perçages trop proches</translation>
    </message>
    <message>
        <source>Drilling too small</source>
        <translation>Perçage trop petit</translation>
    </message>
    <message>
        <source>Drilling too big</source>
        <translation>Perçage trop grand</translation>
    </message>
    <message>
        <source>Annular ring too small</source>
        <translation>Couronne trop petite</translation>
    </message>
    <message>
        <source>Track too thin</source>
        <translation>Piste trop fine</translation>
    </message>
    <message>
        <source>Silkscreen too thin</source>
        <translation>Sérigraphie trop fine</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Distance</translation>
    </message>
    <message>
        <source>Distance to ground plane</source>
        <translation>Distance au plan de masse</translation>
    </message>
    <message>
        <source>Silkscreen on pad</source>
        <translation>Sérigraphie sur pastille</translation>
    </message>
    <message>
        <source>Drilling on SMD pad</source>
        <translation>Perçage sur pastille CMS</translation>
    </message>
    <message>
        <source>Pad without soldermask</source>
        <translation>Pastille sans vernis épargne</translation>
    </message>
    <message>
        <source>Non-pad with soldermask</source>
        <translation>Non-pastille avec vernis épargne</translation>
    </message>
    <message>
        <source> Entries</source>
        <translation> entrées</translation>
    </message>
    <message>
        <source>%1 Entries</source>
        <translation>%1 entrées</translation>
    </message>
    <message>
        <source>The check stopped after %1 findings.</source>
        <translation>La vérification s&apos;est arrêtée après %1 constats.</translation>
    </message>
    <message>
        <source>The check stopped: too many elements lie on top of each other.</source>
        <translation>La vérification s&apos;est arrêtée : trop d&apos;éléments sont superposés.</translation>
    </message>
</context>
</TS>
