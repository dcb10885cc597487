<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>corvane::DrcPanel</name>
    <message>
        <source>Design rule check</source>
        <translation>Design-Rule-Check</translation>
    </message>
    <message>
        <source>Hide the DRC-Panel</source>
        <translation>DRC-Panel ausblenden</translation>
    </message>
    <message>
        <source>Copper:</source>
        <translation>Kupfer:</translation>
    </message>
    <message>
        <source>Drillings:</source>
        <translation>Bohrungen:</translation>
    </message>
    <message>
        <source>Drilling min:</source>
        <translation>Bohrung min:</translation>
    </message>
    <message>
        <source>Drilling max:</source>
        <translation>Bohrung max:</translation>
    </message>
    <message>
        <source>Track min:</source>
        <translation>Leiterbahn min:</translation>
    </message>
    <message>
        <source>Annular ring min:</source>
        <translation>Restring min:</translation>
    </message>
    <message>
        <source>Silkscreen min:</source>
        <translation>Bestückungsdruck min:</translation>
    </message>
    <message>
        <source>Silkscreen over pads</source>
        <translation>Bestückungsdruck auf Lötaugen</translation>
    </message>
    <message>
        <source>Drilling on SMD pads</source>
        <translation>Bohrung auf SMD-Pads</translation>
    </message>
    <message>
        <source>Pads without soldermask</source>
        <translation>Lötaugen ohne Lötstopp</translation>
    </message>
    <message>
        <source>Soldermask out of pads</source>
        <translation>Lötstopp außerhalb von Lötaugen</translation>
    </message>
    <message>
        <source>Minimum distance</source>
        <translation>Mindestabstand</translation>
    </message>
    <message>
        <source>Min/Max</source>
        <translation>Min/Max</translation>
    </message>
    <message>
        <source>Miscellaneous</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Complete...</source>
        <translation>Komplett...</translation>
    </message>
    <message>
        <source>Window...</source>
        <translation>Fenster...</translation>
    </message>
    <message>
        <source>Select all</source>
        <translation>Alle markieren</translation>
    </message>
    <message>
        <source>DRC running...</source>
        <translation>DRC läuft...</translation>
    </message>
</context>
</TS>
