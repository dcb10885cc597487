<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::SpecialFormDialog</name>
    <message>
        <source>Special forms</source>
        <translation>Sonderformen</translation>
    </message>
    <message>
        <source>&amp;Fill</source>
        <translation>&amp;Gefüllt</translation>
    </message>
    <message>
        <source>Number of corners:</source>
        <translation>Anzahl Ecken:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Line width:</source>
        <translation>Linienbreite:</translation>
    </message>
    <message>
        <source>Angle offset (°):</source>
        <translation>Winkeloffset (°):</translation>
    </message>
    <message>
        <source>Equil. polygon</source>
        <translation>Gleichs. Vieleck</translation>
    </message>
    <message>
        <source>Start radius:</source>
        <translation>Startradius:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Track width:</source>
        <translation>Leiterbahnbreite:</translation>
    </message>
    <message>
        <source>Turns:</source>
        <translation>Umdrehungen:</translation>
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
        <translation>Footprint-Assistent</translation>
    </message>
    <message>
        <source>Single row (SIP)</source>
        <translation>Einreihig (SIP)</translation>
    </message>
    <message>
        <source>Dual row (DIP)</source>
        <translation>Zweireihig (DIP)</translation>
    </message>
    <message>
        <source>Square (QUAD)</source>
        <translation>Quadratisch (QUAD)</translation>
    </message>
    <message>
        <source>Single circular</source>
        <translation>Kreisförmig einfach</translation>
    </message>
    <message>
        <source>Dual circular</source>
        <translation>Kreisförmig doppelt</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Pads</translation>
    </message>
    <message>
        <source>Through-hole</source>
        <translation>Durchsteck</translation>
    </message>
    <message>
        <source>SMD</source>
        <translation>SMD</translation>
    </message>
    <message>
        <source>Outer diameter:</source>
        <translation>Außendurchmesser:</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Bohrung:</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Höhe:</translation>
    </message>
    <message>
        <source>d:</source>
        <translation>d:</translation>
    </message>
    <message>
        <source>Y:</source>
        <translation>Y:</translation>
    </message>
    <message>
        <source>X:</source>
        <translation>X:</translation>
    </message>
    <message>
        <source>Horizontal:</source>
        <translation>Horizontal:</translation>
    </message>
    <message>
        <source>Vertical:</source>
        <translation>Vertikal:</translation>
    </message>
    <message>
        <source>Default</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Total: %1</source>
        <translation>Gesamt: %1</translation>
    </message>
</context>
</TS>
