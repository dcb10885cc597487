<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>TDRC_Dlg</name>
    <message>
        <source>Drillings too close</source>
        <translation>Bohrungen zu nah</translation>
    </message>
    <message>
        <source>Drilling too small</source>
        <translation>Bohrung zu klein</translation>
    </message>
    <message>
        <source>Drilling too big</source>
        <translation>Bohrung zu groß</translation>
    </message>
    <message>
        <source>Annular ring too small</source>
        <translation>Restring zu klein</translation>
    </message>
    <message>
        <source>Track too thin</source>
        <translation>Leiterbahn zu dünn</translation>
    </message>
    <message>
        <source>Silkscreen too thin</source>
        <translation>Bestückungsdruck zu dünn</translation>
    </message>
    <message>
        <source>Distance</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <source>Distance to ground plane</source>
        <translation>Abstand zur Massefläche</translation>
    </message>
    <message>
        <source>Silkscreen on pad</source>
        <translation>Bestückungsdruck auf Pad</translation>
    </message>
    <message>
        <source>Drilling on SMD pad</source>
        <translation>Bohrung auf SMD-Pad</translation>
    </message>
    <message>
        <source>Pad without soldermask</source>
        <translation>Pad ohne Lötstopp</translation>
    </message>
    <message>
        <source>Non-pad with soldermask</source>
        <translation>Nicht-Pad mit Lötstopp</translation>
    </message>
    <message>
        <source> Entries</source>
        <translation> Einträge</translation>
    </message>
    <message>
        <source>%1 Entries</source>
        <translation>%1 Einträge</translation>
    </message>
    <message>
        <source>The check stopped after %1 findings.</source>
        <translation>Die Prüfung wurde nach %1 Befunden beendet.</translation>
    </message>
    <message>
        <source>The check stopped: too many elements lie on top of each other.</source>
        <translation>Die Prüfung wurde beendet: Zu viele Elemente liegen übereinander.</translation>
    </message>
</context>
</TS>
