<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::ExcellonDialog</name>
    <message>
        <source>Excellon export</source>
        <translation>Excellon-Export</translation>
    </message>
    <message>
        <source>Drill data uses EXCELLON format.</source>
        <translation>Die Bohrdaten verwenden das EXCELLON-Format.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <source>Simple drillings</source>
        <translation>Einfache Bohrungen</translation>
    </message>
    <message>
        <source>Through-holes</source>
        <translation>Durchkontaktierungen</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Maßeinheit</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>(format 3.2 )</source>
        <translation>(Format 3.2 )</translation>
    </message>
    <message>
        <source>(format 3.3 )</source>
        <translation>(Format 3.3 )</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Zoll</translation>
    </message>
    <message>
        <source>(format 2.4)</source>
        <translation>(Format 2.4)</translation>
    </message>
    <message>
        <source>Delete leading zeros</source>
        <translation>Führende Nullen entfernen</translation>
    </message>
    <message>
        <source>Drill from..</source>
        <translation>Bohren von..</translation>
    </message>
    <message>
        <source>Top (default)</source>
        <translation>Oben (Standard)</translation>
    </message>
    <message>
        <source>Bottom (x-mirrored, Gerber comp.)</source>
        <translation>Unten (x-gespiegelt, Gerber-kompatibel)</translation>
    </message>
    <message>
        <source>Bottom (x-mirrored, HPGL comp.)</source>
        <translation>Unten (x-gespiegelt, HPGL-kompatibel)</translation>
    </message>
    <message>
        <source>Sort drillings</source>
        <translation>Bohrungen sortieren</translation>
    </message>
    <message>
        <source>Special options</source>
        <translation>Sonderoptionen</translation>
    </message>
    <message>
        <source>M71/72 instead of METRIC/INCH</source>
        <translation>M71/72 statt METRIC/INCH</translation>
    </message>
    <message>
        <source>Suppress G90 - code</source>
        <translation>G90-Code unterdrücken</translation>
    </message>
    <message>
        <source>Suppress comments</source>
        <translation>Kommentare unterdrücken</translation>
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
    <name>corvane::DrillListWindow</name>
    <message>
        <source>Drillings</source>
        <translation>Bohrungen</translation>
    </message>
    <message>
        <source>Simple drillings</source>
        <translation>Einfache Bohrungen</translation>
    </message>
    <message>
        <source>Through-Hole pads</source>
        <translation>Durchkontaktierte Pads</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip&amp;board...</source>
        <translation>Zwischen&amp;ablage...</translation>
    </message>
    <message>
        <source>The text is now in the clipboard</source>
        <translation>Der Text ist jetzt in der Zwischenablage</translation>
    </message>
</context>
<context>
    <name>corvane::ContourDialog</name>
    <message>
        <source>PCB outline</source>
        <translation>Platinenkontur</translation>
    </message>
    <message>
        <source>Outline-Layer</source>
        <translation>Kontur-Layer</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Alle Elemente</translation>
    </message>
    <message>
        <source>Selected elements</source>
        <translation>Markierte Elemente</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mirror horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>HPGL (*.plt)</source>
        <translation>HPGL (*.plt)</translation>
    </message>
    <message>
        <source>G-code (*.nc)</source>
        <translation>G-Code (*.nc)</translation>
    </message>
</context>
<context>
    <name>corvane::CamCommands</name>
    <message>
        <source>Drill files (*.drl)|*.drl</source>
        <translation>Bohrdateien (*.drl)|*.drl</translation>
    </message>
    <message>
        <source>Can not create file!</source>
        <translation>Datei kann nicht erstellt werden!</translation>
    </message>
    <message>
        <source>Excellon export</source>
        <translation>Excellon-Export</translation>
    </message>
    <message>
        <source>No elements for the PCB outline available.</source>
        <translation>Keine Elemente für die Platinenkontur vorhanden.</translation>
    </message>
    <message>
        <source>PCB outline</source>
        <translation>Platinenkontur</translation>
    </message>
    <message>
        <source>HPGL (*.plt)|*.plt</source>
        <translation>HPGL (*.plt)|*.plt</translation>
    </message>
    <message>
        <source>Gerber file (RS274X format)</source>
        <translation>Gerber-Datei (RS274X-Format)</translation>
    </message>
    <message>
        <source>Gerber-274X (*.gbr)|*.gbr</source>
        <translation>Gerber-274X (*.gbr)|*.gbr</translation>
    </message>
    <message>
        <source>File created successfully.</source>
        <translation>Datei wurde erfolgreich erstellt.</translation>
    </message>
    <message>
        <source>G-code (*.nc)|*.nc</source>
        <translation>G-Code (*.nc)|*.nc</translation>
    </message>
    <message>
        <source>Delete outlines</source>
        <translation>Umrisse entfernen</translation>
    </message>
    <message>
        <source>Remove the isolation milling outlines from the layout</source>
        <translation>Die Umrisse des Isolationsfräsens aus dem Layout entfernen</translation>
    </message>
    <message>
        <source>Isolation milling</source>
        <translation>Isolationsfräsen</translation>
    </message>
    <message>
        <source>The automatic ground plane on the selected layer will be ignored.</source>
        <translation>Die automatische Massefläche auf dem gewählten Layer wird ignoriert.</translation>
    </message>
    <message>
        <source>There are no milling-elements on the selected layer.</source>
        <translation>Auf dem gewählten Layer gibt es keine Fräs-Elemente.</translation>
    </message>
    <message>
        <source>Folder for every Gerber file and the drill file</source>
        <translation>Ordner für alle Gerber-Dateien und die Bohrdatei</translation>
    </message>
    <message>
        <source>Nothing was written: the files in the folder are as they were.</source>
        <translation>Es wurde nichts geschrieben: Die Dateien im Ordner sind unverändert.</translation>
    </message>
    <message>
        <source>Zip archive (*.zip)|*.zip</source>
        <translation>ZIP-Archiv (*.zip)|*.zip</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Es wurde nichts geschrieben.</translation>
    </message>
    <message>
        <source>Files written to %1:</source>
        <translation>In %1 geschriebene Dateien:</translation>
    </message>
    <message>
        <source>Left as they were, from an earlier export:</source>
        <translation>Aus einem früheren Export, unverändert gelassen:</translation>
    </message>
</context>
<context>
    <name>corvane::GerberDialog</name>
    <message>
        <source>Gerber export</source>
        <translation>Gerber-Export</translation>
    </message>
    <message>
        <source>C1 solder mask</source>
        <translation>C1 Lötstoppmaske</translation>
    </message>
    <message>
        <source>C2 solder mask</source>
        <translation>C2 Lötstoppmaske</translation>
    </message>
    <message>
        <source>C1 SMD mask</source>
        <translation>C1 SMD-Maske</translation>
    </message>
    <message>
        <source>C2 SMD mask</source>
        <translation>C2 SMD-Maske</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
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
        <source>Board outline</source>
        <translation>Platinenumriss</translation>
    </message>
    <message>
        <source>Punch drill holes</source>
        <translation>Bohrungen freistanzen</translation>
    </message>
    <message>
        <source>Mark drill holes</source>
        <translation>Bohrungen ankörnen</translation>
    </message>
    <message>
        <source>&amp;Inverting output</source>
        <translation>&amp;Invertierte Ausgabe</translation>
    </message>
    <message>
        <source>Solder mask</source>
        <translation>Lötstoppmaske</translation>
    </message>
    <message>
        <source>&amp;Pads</source>
        <translation>&amp;Lötaugen</translation>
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
        <source>Create exp&amp;ort file...</source>
        <translation>Exp&amp;ortdatei erstellen...</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Alle exportieren…</translation>
    </message>
    <message>
        <source>Every layer the board has and the drill file, under their default names, into one folder</source>
        <translation>Alle Layer der Platine und die Bohrdatei, unter ihren Standardnamen, in einen Ordner</translation>
    </message>
    <message>
        <source>Gerber X2 attributes and job file</source>
        <translation>Gerber-X2-Attribute und Auftragsdatei</translation>
    </message>
    <message>
        <source>Every file says which layer it is and what each shape is; the set gets a job file (.gbrjob) and separate drill files for plated and unplated holes</source>
        <translation>Jede Datei sagt, welcher Layer sie ist und was jede Form ist; der Satz erhält eine Auftragsdatei (.gbrjob) und getrennte Bohrdateien für durchkontaktierte und nicht durchkontaktierte Bohrungen</translation>
    </message>
    <message>
        <source>Export all as zip…</source>
        <translation>Alle als ZIP exportieren…</translation>
    </message>
    <message>
        <source>The same files as one zip archive, ready for upload</source>
        <translation>Dieselben Dateien als ein ZIP-Archiv, bereit zum Hochladen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TReferenceButtons</name>
    <message>
        <source>Top/Left</source>
        <translation>Oben/Links</translation>
    </message>
    <message>
        <source>Top/Right</source>
        <translation>Oben/Rechts</translation>
    </message>
    <message>
        <source>Bottom/Left</source>
        <translation>Unten/Links</translation>
    </message>
    <message>
        <source>Bottom/Right</source>
        <translation>Unten/Rechts</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Referenz</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>bohrungen</translation>
    </message>
</context>
<context>
    <name>corvane::IsolationDialog</name>
    <message>
        <source>Isolation milling</source>
        <translation>Isolationsfräsen</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Milling width</source>
        <translation>Fräsbreite</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Einbeziehen</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Text</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal:</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Umriss</translation>
    </message>
    <message>
        <source>Singleline</source>
        <translation>Einzellinie</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Markiert</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Mirror horizontal</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror vertical</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Optionen</translation>
    </message>
    <message>
        <source>Selected elements only</source>
        <translation>Nur markierte Elemente</translation>
    </message>
    <message>
        <source>Mark drill holes for centering (pilot holes)</source>
        <translation>Bohrungen zum Zentrieren markieren (Vorbohrungen)</translation>
    </message>
    <message>
        <source>Drillings</source>
        <translation>Bohrungen</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Keine Ausgabe</translation>
    </message>
    <message>
        <source>All drillings in one extra file</source>
        <translation>Alle Bohrungen in eine extra Datei</translation>
    </message>
    <message>
        <source>Set to own layers</source>
        <translation>Auf eigene Layer setzen</translation>
    </message>
    <message>
        <source>Each diameter in a extra file</source>
        <translation>Jeder Durchmesser in eine extra Datei</translation>
    </message>
    <message>
        <source>Milling in one extra file</source>
        <translation>Fräsen in eine extra Datei</translation>
    </message>
    <message>
        <source>Set on 2. layer</source>
        <translation>Auf 2. Layer setzen</translation>
    </message>
    <message>
        <source>Milling width:</source>
        <translation>Fräsbreite:</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>HPGL (*.plt)</source>
        <translation>HPGL (*.plt)</translation>
    </message>
    <message>
        <source>G-code (*.nc)</source>
        <translation>G-Code (*.nc)</translation>
    </message>
    <message>
        <source>Passes:</source>
        <translation>Durchgänge:</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Überlappung:</translation>
    </message>
    <message>
        <source>Tool diameter:</source>
        <translation>Werkzeugdurchmesser:</translation>
    </message>
    <message>
        <source>G-code without milling width: the first pass runs half the tool diameter of the G-code options outside the copper.</source>
        <translation>G-Code ohne Fräsbreite: Der erste Durchgang verläuft um den halben Werkzeugdurchmesser aus den G-Code-Optionen außerhalb des Kupfers.</translation>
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
    <name>corvane::IsolationProgressDialog</name>
    <message>
        <source>Isolation outlines</source>
        <translation>Isolationsumrisse</translation>
    </message>
    <message>
        <source>Create segments</source>
        <translation>Segmente erzeugen</translation>
    </message>
    <message>
        <source>Calculate vectors</source>
        <translation>Vektoren berechnen</translation>
    </message>
    <message>
        <source>Create vector list</source>
        <translation>Vektorliste erzeugen</translation>
    </message>
    <message>
        <source>Create outlines</source>
        <translation>Umrisse erzeugen</translation>
    </message>
    <message>
        <source>Optimize outlines</source>
        <translation>Umrisse optimieren</translation>
    </message>
</context>
</TS>
