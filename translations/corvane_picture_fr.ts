<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::BitmapExportDialog</name>
    <message>
        <source>&amp;Colored</source>
        <translation>&amp;Couleur</translation>
    </message>
    <message>
        <source>&amp;B&amp;&amp;W</source>
        <translation>&amp;N&amp;&amp;B</translation>
    </message>
    <message>
        <source>Size:</source>
        <translation>Taille :</translation>
    </message>
    <message>
        <source>Resolution:</source>
        <translation>Résolution :</translation>
    </message>
    <message>
        <source>Pixels:</source>
        <translation>Pixels :</translation>
    </message>
    <message>
        <source>Memory consumption:</source>
        <translation>Mémoire nécessaire :</translation>
    </message>
    <message>
        <source>GIF-Export</source>
        <translation>Export GIF</translation>
    </message>
    <message>
        <source>JPG-Export</source>
        <translation>Export JPG</translation>
    </message>
    <message>
        <source>PNG-Export</source>
        <translation>Export PNG</translation>
    </message>
    <message>
        <source>Bitmap export (all visible layers)</source>
        <translation>Export bitmap (toutes les couches visibles)</translation>
    </message>
</context>
<context>
    <name>corvane::PictureExportCommands</name>
    <message>
        <source>You are about to create a large bitmap.&#xd;Better make sure that your work is saved.&#xd;&#xd;Continue ?</source>
        <translation>Vous êtes sur le point de créer un grand bitmap.&#xd;Assurez-vous que votre travail est enregistré.&#xd;&#xd;Continuer ?</translation>
    </message>
    <message>
        <source>Bitmaps (*.bmp)|*.bmp</source>
        <translation>Bitmaps (*.bmp)|*.bmp</translation>
    </message>
    <message>
        <source>GIF-Files (*.gif)|*.gif</source>
        <translation>Fichiers GIF (*.gif)|*.gif</translation>
    </message>
    <message>
        <source>JPG-Files (*.jpg)|*.jpg</source>
        <translation>Fichiers JPG (*.jpg)|*.jpg</translation>
    </message>
    <message>
        <source>PNG-Files (*.png)|*.png</source>
        <translation>Fichiers PNG (*.png)|*.png</translation>
    </message>
    <message>
        <source>SVG-Files (*.svg)|*.svg</source>
        <translation>Fichiers SVG (*.svg)|*.svg</translation>
    </message>
    <message>
        <source>Error creating JPG-file. Please try another resolution (dpi).</source>
        <translation>Erreur lors de la création du fichier JPG. Veuillez essayer une autre résolution (dpi).</translation>
    </message>
    <message>
        <source>Can not create file!</source>
        <translation>Impossible de créer le fichier !</translation>
    </message>
</context>
</TS>
