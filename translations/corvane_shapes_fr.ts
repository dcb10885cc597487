<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::SpecialFormDialog</name>
    <message>
        <source>Special forms</source>
        <translation>Formes spéciales</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Remplir</translation>
    </message>
    <message>
        <source>Number of corners:</source>
        <translation>Nombre de sommets :</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Rayon :</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Largeur de ligne :</translation>
    </message>
    <message>
        <source>Angle offset (°):</source>
        <translation>Décalage d'angle (°) :</translation>
    </message>
    <message>
        <source>Equil. polygon</source>
        <translation>Polygone régulier</translation>
    </message>
    <message>
        <source>Start radius:</source>
        <translation>Rayon initial :</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Track width:</source>
        <translation>Largeur de piste :</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Tours :</translation>
    </message>
    <message>
        <source>Spiral</source>
        <translation>Spirale</translation>
    </message>
</context>
<context>
    <name>corvane::FootprintWizardDialog</name>
    <message>
        <source>Footprint-Wizard</source>
        <translation>Assistant d'empreintes</translation>
    </message>
    <message>
        <source>Single row (SIP)</source>
        <translation>Une rangée (SIP)</translation>
    </message>
    <message>
        <source>Dual row (DIP)</source>
        <translation>Deux rangées (DIP)</translation>
    </message>
    <message>
        <source>Square (QUAD)</source>
        <translation>Carré (QUAD)</translation>
    </message>
    <message>
        <source>Single circular</source>
        <translation>Circulaire simple</translation>
    </message>
    <message>
        <source>Dual circular</source>
        <translation>Circulaire double</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Pastilles</translation>
    </message>
    <message>
        <source>Through-hole</source>
        <translation>Traversant</translation>
    </message>
    <message>
        <source>SMD</source>
        <translation>CMS</translation>
    </message>
    <message>
        <source>Outer diameter:</source>
        <translation>Diamètre extérieur :</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Perçage :</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d :</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y :</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X :</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal :</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertical :</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Total : %1</translation>
    </message>
</context>
</TS>
