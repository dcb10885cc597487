<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::AutorouterWindow</name>
    <message>
        <source>Autorouter</source>
        <translation>Autorouter</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Breite:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Analyzing...</source>
        <translation>Analysiere...</translation>
    </message>
    <message>
        <source>Successful</source>
        <translation>Erfolgreich</translation>
    </message>
    <message>
        <source>Not found</source>
        <translation>Nicht gefunden</translation>
    </message>
    <message>
        <source>Autoroute resolved</source>
        <translation>Autoroute aufgelöst</translation>
    </message>
    <message>
        <source>Both copper layers</source>
        <translation>Beide Kupferlagen</translation>
    </message>
    <message>
        <source>New vias</source>
        <translation>Neue Durchkontaktierungen</translation>
    </message>
    <message>
        <source>Via:</source>
        <translation>Durchkontaktierung:</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Bohrung:</translation>
    </message>
    <message>
        <source>Route all</source>
        <translation>Alles routen</translation>
    </message>
    <message>
        <source>Cancelled</source>
        <translation>Abgebrochen</translation>
    </message>
    <message>
        <source>%1 of %2 connections routed</source>
        <translation>%1 von %2 Verbindungen geroutet</translation>
    </message>
</context>
</TS>
