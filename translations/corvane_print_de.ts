<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::PrintDialog</name>
    <message>
        <source>Printer:</source>
        <translation>Drucker:</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Zentrieren</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Zwischenablage</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>&amp;Kalibrieren...</translation>
    </message>
    <message>
        <source>&amp;Tile...</source>
        <translation>&amp;Kacheln...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Optionen...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Einrichten...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Drucken</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>C1</source>
        <translation>C1</translation>
    </message>
    <message>
        <source>S1</source>
        <translation>S1</translation>
    </message>
    <message>
        <source>C2</source>
        <translation>C2</translation>
    </message>
    <message>
        <source>S2</source>
        <translation>S2</translation>
    </message>
    <message>
        <source>I1</source>
        <translation>I1</translation>
    </message>
    <message>
        <source>I2</source>
        <translation>I2</translation>
    </message>
    <message>
        <source>O</source>
        <translation>O</translation>
    </message>
    <message>
        <source>Soldermask 1</source>
        <translation>Lötstopp 1</translation>
    </message>
    <message>
        <source>Soldermask 2</source>
        <translation>Lötstopp 2</translation>
    </message>
    <message>
        <source>Drillings</source>
        <translation>Bohrplan</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Passermarken</translation>
    </message>
    <message>
        <source>Board outline</source>
        <translation>Platinenumriss</translation>
    </message>
    <message>
        <source>Scanned copy</source>
        <translation>Vorlage</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Invertieren</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Gitter</translation>
    </message>
    <message>
        <source>Info line</source>
        <translation>Infozeile</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Maßstab:</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>In PDF drucken</translation>
    </message>
    <message>
        <source>The bitmap of the preview has been copied to the clipboard.</source>
        <translation>Die Bitmap der Vorschau wurde in die Zwischenablage kopiert.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>PDF-Dateien (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>Der Drucker konnte nicht gestartet werden.</translation>
    </message>

    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>corvane::PrintTilingDialog</name>
    <message>
        <source>Tile</source>
        <translation>Kacheln</translation>
    </message>
    <message>
        <source>Number of tiles</source>
        <translation>Anzahl der Kacheln</translation>
    </message>
    <message>
        <source>Distance between tiles</source>
        <translation>Abstand zwischen den Kacheln</translation>
    </message>
</context>
<context>
    <name>corvane::PrintOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Lötaugen</translation>
    </message>
    <message>
        <source>SMD-Pads</source>
        <translation>SMD-Pads</translation>
    </message>
    <message>
        <source>Others</source>
        <translation>Sonstige</translation>
    </message>
    <message>
        <source>Soldermask</source>
        <translation>Lötstopp</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Aufmaß:</translation>
    </message>
    <message>
        <source>Drillings</source>
        <translation>Bohrplan</translation>
    </message>
    <message>
        <source>Textheight:</source>
        <translation>Texthöhe:</translation>
    </message>
</context>
<context>
    <name>corvane::CalibrationDialog</name>
    <message>
        <source>Printer calibration</source>
        <translation>Drucker-Kalibrierung</translation>
    </message>
    <message>
        <source>Some printers may produce insignificant distortions. You may enter horizontal or vertical correction factors. Factors greater than 1 will stretch and factors smaller than 1 will jolt the printout.</source>
        <translation>Manche Drucker erzeugen geringfügige Verzerrungen. Hier können Sie horizontale und vertikale Korrekturfaktoren eingeben. Faktoren größer als 1 strecken den Ausdruck, Faktoren kleiner als 1 stauchen ihn.</translation>
    </message>
    <message>
        <source>Horizontal (X):</source>
        <translation>Horizontal (X):</translation>
    </message>
    <message>
        <source>Vertical (Y)</source>
        <translation>Vertikal (Y)</translation>
    </message>
    <message>
        <source>Please enter values from 0.8 to 1.2</source>
        <translation>Bitte geben Sie Werte von 0.8 bis 1.2 ein</translation>
    </message>
</context>
</TS>
