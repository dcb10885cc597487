<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>corvane::BitmapExportDialog</name>
    <message>
        <source>&amp;Colored</source>
        <translation>&amp;Farbig</translation>
    </message>
    <message>
        <source>&amp;B&amp;&amp;W</source>
        <translation>&amp;S&amp;&amp;W</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Auflösung:</translation>
    </message>
    <message>
        <source>Pixels:</source>
        <translation>Pixel:</translation>
    </message>
    <message>
        <source>Memory consumption:</source>
        <translation>Speicherbedarf:</translation>
    </message>
    <message>
        <source>GIF-Export</source>
        <translation>GIF-Export</translation>
    </message>
    <message>
        <source>JPG-Export</source>
        <translation>JPG-Export</translation>
    </message>
    <message>
        <source>PNG-Export</source>
        <translation>PNG-Export</translation>
    </message>
    <message>
        <source>Bitmap export (all visible layers)</source>
        <translation>Bitmap-Export (alle sichtbaren Layer)</translation>
    </message>
</context>
<context>
    <name>corvane::PictureExportCommands</name>
    <message>
        <source>You are about to create a large bitmap.&#xd;Better make sure that your work is saved.&#xd;&#xd;Continue ?</source>
        <translation>Sie sind dabei, eine große Bitmap zu erzeugen.&#xd;Stellen Sie sicher, dass Ihre Arbeit gespeichert ist.&#xd;&#xd;Fortfahren ?</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>GIF-Files (*.gif)|*.gif</source>
        <translation>GIF-Dateien (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>JPG-Files (*.jpg)|*.jpg</source>
        <translation>JPG-Dateien (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>PNG-Files (*.png)|*.png</source>
        <translation>PNG-Dateien (*.png)|*.png</translation>
    </message>
    <message>
        <source>SVG-Files (*.svg)|*.svg</source>
        <translation>SVG-Dateien (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Error creating JPG-file. Please try another resolution (dpi).</source>
        <translation>Fehler beim Erzeugen der JPG-Datei. Bitte versuchen Sie eine andere Auflösung (dpi).</translation>
    </message>
    <message>
        <source>Can not create file!</source>
        <translation>Datei kann nicht erstellt werden!</translation>
    </message>
</context>
</TS>
