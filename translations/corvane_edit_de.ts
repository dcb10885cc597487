<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>EditorHints</name>
    <message>
        <source>Move corners
Use right mouse button to add/delete corners</source>
        <translation>Ecken verschieben
Mit der rechten Maustaste Ecken hinzufügen/löschen</translation>
    </message>
    <message>
        <source>Select: Draw a frame to select objects.</source>
        <translation>Auswahl: Rahmen aufziehen, um Objekte auszuwählen.</translation>
    </message>
    <message>
        <source>Edit: Select, move, delete, copy or paste objects.
&lt;SPACE&gt;=Zoom</source>
        <translation>Bearbeiten: Objekte auswählen, verschieben, löschen, kopieren oder einfügen.
&lt;LEERTASTE&gt;=Zoom</translation>
    </message>
    <message>
        <source>Track: Click to start point</source>
        <translation>Leiterbahn: Startpunkt anklicken</translation>
    </message>
    <message>
        <source>Track: Click to next point or abort with right mouse button.
Use CTRL to turn capture off. Use SPACE to switch bend mode.</source>
        <translation>Leiterbahn: Nächsten Punkt anklicken oder mit der rechten Maustaste beenden.
Mit STRG den Fang ausschalten. Mit LEERTASTE die Knickart wechseln.</translation>
    </message>
    <message>
        <source>Pad: Click to add a pad, abort with right mouse button</source>
        <translation>Lötauge: Klicken, um ein Lötauge zu setzen, mit der rechten Maustaste abbrechen</translation>
    </message>
    <message>
        <source>Zoom: Left=Zoom + / Right=Zoom - / Select range</source>
        <translation>Zoom: Links=Zoom + / Rechts=Zoom - / Bereich aufziehen</translation>
    </message>
    <message>
        <source>Zoom: Select range</source>
        <translation>Zoom: Bereich aufziehen</translation>
    </message>
    <message>
        <source>Zone: Click to start point</source>
        <translation>Fläche: Startpunkt anklicken</translation>
    </message>
    <message>
        <source>Zone: Click to next point or abort with right mouse button.
Use CTRL to turn capture off. Use SPACE to switch bend mode.</source>
        <translation>Fläche: Nächsten Punkt anklicken oder mit der rechten Maustaste beenden.
Mit STRG den Fang ausschalten. Mit LEERTASTE die Knickart wechseln.</translation>
    </message>
    <message>
        <source>Circle: Click center and draw radius</source>
        <translation>Kreis: Mittelpunkt anklicken und Radius ziehen</translation>
    </message>
    <message>
        <source>Text: Click to text position, abort with right mouse button</source>
        <translation>Text: Textposition anklicken, mit der rechten Maustaste abbrechen</translation>
    </message>
    <message>
        <source>Test: Click to find connected areas</source>
        <translation>Test: Klicken, um verbundene Bereiche zu finden</translation>
    </message>
    <message>
        <source>Connection: Select first pad</source>
        <translation>Verbindung: Erstes Lötauge wählen</translation>
    </message>
    <message>
        <source>Connection: Select second pad for connection, abort with right mouse button</source>
        <translation>Verbindung: Zweites Lötauge für die Verbindung wählen, mit der rechten Maustaste abbrechen</translation>
    </message>
    <message>
        <source>Polygon: Click to destination, abort with right mouse button</source>
        <translation>Vieleck: Zielpunkt anklicken, mit der rechten Maustaste abbrechen</translation>
    </message>
    <message>
        <source>Autoroute: Click on a connection to autoroute.
Click on an existing autoroute to resolve it</source>
        <translation>Autoroute: Eine Verbindung anklicken, um sie zu entflechten.
Eine bestehende Autoroute-Bahn anklicken, um sie aufzulösen</translation>
    </message>
    <message>
        <source>Distance: Click to starting point, then move the mouse with pushed mousebutton</source>
        <translation>Abstand: Startpunkt anklicken, dann die Maus mit gedrückter Maustaste bewegen</translation>
    </message>
    <message>
        <source>SMD-Pad: Click to add a SMD-pad, abort with right mouse button</source>
        <translation>SMD-Pad: Klicken, um ein SMD-Pad zu setzen, mit der rechten Maustaste abbrechen</translation>
    </message>
    <message>
        <source>Select an element to add or delete it from the solder mask</source>
        <translation>Ein Element wählen, um es der Lötstoppmaske hinzuzufügen oder daraus zu entfernen</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>Remove corner</source>
        <translation>Ecke entfernen</translation>
    </message>
    <message>
        <source>Add corner</source>
        <translation>Ecke hinzufügen</translation>
    </message>
    <message>
        <source>Adjust corner to grid</source>
        <translation>Ecke am Raster ausrichten</translation>
    </message>
    <message>
        <source>Adjust all corners to grid</source>
        <translation>Alle Ecken am Raster ausrichten</translation>
    </message>
    <message>
        <source>Split track</source>
        <translation>Leiterbahn teilen</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Eigenschaften</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Tile...</source>
        <translation>Kacheln...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Name...</translation>
    </message>
    <message>
        <source>Select: </source>
        <translation>Auswählen: </translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Drehen</translation>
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
        <source>Change board side</source>
        <translation>Platinenseite wechseln</translation>
    </message>
    <message>
        <source>Set to layer</source>
        <translation>Auf Layer setzen</translation>
    </message>
    <message>
        <source>Build group</source>
        <translation>Gruppe bilden</translation>
    </message>
    <message>
        <source>Split group</source>
        <translation>Gruppe auflösen</translation>
    </message>
    <message>
        <source>Set origin</source>
        <translation>Nullpunkt setzen</translation>
    </message>
    <message>
        <source>Set to top/left</source>
        <translation>Auf oben/links setzen</translation>
    </message>
    <message>
        <source>Set to bottom/left</source>
        <translation>Auf unten/links setzen</translation>
    </message>
    <message>
        <source>Set to click-position</source>
        <translation>Auf Klickposition setzen</translation>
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
</context>
<context>
    <name>EditorMeasure</name>
    <message>
        <source>dX:</source>
        <translation>dX:</translation>
    </message>
    <message>
        <source>dY:</source>
        <translation>dY:</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Abstand:</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Winkel:</translation>
    </message>
</context>
</TS>
