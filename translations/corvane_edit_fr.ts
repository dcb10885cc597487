<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>EditorHints</name>
    <message>
        <source>Move corners
Use right mouse button to add/delete corners</source>
        <translation>Déplacer les coins
Ajouter/supprimer des coins avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Select: Draw a frame to select objects.</source>
        <translation>Sélection : tracez un cadre pour sélectionner des objets.</translation>
    </message>
    <message>
        <source>Edit: Select, move, delete, copy or paste objects.
&lt;SPACE&gt;=Zoom</source>
        <translation>Édition : sélectionner, déplacer, supprimer, copier ou coller des objets.
&lt;ESPACE&gt;=Zoom</translation>
    </message>
    <message>
        <source>Track: Click to start point</source>
        <translation>Piste : cliquez sur le point de départ</translation>
    </message>
    <message>
        <source>Track: Click to next point or abort with right mouse button.
Use CTRL to turn capture off. Use SPACE to switch bend mode.</source>
        <translation>Piste : cliquez sur le point suivant ou terminez avec le bouton droit de la souris.
CTRL désactive la capture. ESPACE change le mode de coude.</translation>
    </message>
    <message>
        <source>Pad: Click to add a pad, abort with right mouse button</source>
        <translation>Pastille : cliquez pour ajouter une pastille, annulez avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Zoom: Left=Zoom + / Right=Zoom - / Select range</source>
        <translation>Zoom : gauche=zoom + / droite=zoom - / sélectionner une zone</translation>
    </message>
    <message>
        <source>Zoom: Select range</source>
        <translation>Zoom : sélectionner une zone</translation>
    </message>
    <message>
        <source>Zone: Click to start point</source>
        <translation>Surface : cliquez sur le point de départ</translation>
    </message>
    <message>
        <source>Zone: Click to next point or abort with right mouse button.
Use CTRL to turn capture off. Use SPACE to switch bend mode.</source>
        <translation>Surface : cliquez sur le point suivant ou terminez avec le bouton droit de la souris.
CTRL désactive la capture. ESPACE change le mode de coude.</translation>
    </message>
    <message>
        <source>Circle: Click center and draw radius</source>
        <translation>Cercle : cliquez sur le centre et tirez le rayon</translation>
    </message>
    <message>
        <source>Text: Click to text position, abort with right mouse button</source>
        <translation>Texte : cliquez sur la position du texte, annulez avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Test: Click to find connected areas</source>
        <translation>Test : cliquez pour trouver les zones reliées</translation>
    </message>
    <message>
        <source>Connection: Select first pad</source>
        <translation>Connexion : choisissez la première pastille</translation>
    </message>
    <message>
        <source>Connection: Select second pad for connection, abort with right mouse button</source>
        <translation>Connexion : choisissez la deuxième pastille de la connexion, annulez avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Polygon: Click to destination, abort with right mouse button</source>
        <translation>Polygone : cliquez sur la destination, annulez avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Autoroute: Click on a connection to autoroute.
Click on an existing autoroute to resolve it</source>
        <translation>Autoroutage : cliquez sur une connexion pour la router.
Cliquez sur une piste routée pour la défaire</translation>
    </message>
    <message>
        <source>Distance: Click to starting point, then move the mouse with pushed mousebutton</source>
        <translation>Distance : cliquez sur le point de départ, puis déplacez la souris bouton enfoncé</translation>
    </message>
    <message>
        <source>SMD-Pad: Click to add a SMD-pad, abort with right mouse button</source>
        <translation>Pastille CMS : cliquez pour ajouter une pastille CMS, annulez avec le bouton droit de la souris</translation>
    </message>
    <message>
        <source>Select an element to add or delete it from the solder mask</source>
        <translation>Choisissez un élément pour l'ajouter au masque de soudure ou l'en retirer</translation>
    </message>
</context>
<context>
    <name>EditorMenus</name>
    <message>
        <source>Remove corner</source>
        <translation>Supprimer le coin</translation>
    </message>
    <message>
        <source>Add corner</source>
        <translation>Ajouter un coin</translation>
    </message>
    <message>
        <source>Adjust corner to grid</source>
        <translation>Aligner le coin sur la grille</translation>
    </message>
    <message>
        <source>Adjust all corners to grid</source>
        <translation>Aligner tous les coins sur la grille</translation>
    </message>
    <message>
        <source>Split track</source>
        <translation>Scinder la piste</translation>
    </message>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Tile...</source>
        <translation>Répéter...</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Name...</source>
        <translation>Nom...</translation>
    </message>
    <message>
        <source>Select: </source>
        <translation>Sélectionner : </translation>
    </message>
    <message>
        <source>Rotate</source>
        <translation>Pivoter</translation>
    </message>
    <message>
        <source>Mirror horizontal</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <source>Mirror vertical</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <source>Change board side</source>
        <translation>Changer de face</translation>
    </message>
    <message>
        <source>Set to layer</source>
        <translation>Placer sur la couche</translation>
    </message>
    <message>
        <source>Build group</source>
        <translation>Grouper</translation>
    </message>
    <message>
        <source>Split group</source>
        <translation>Dissocier</translation>
    </message>
    <message>
        <source>Set origin</source>
        <translation>Définir l'origine</translation>
    </message>
    <message>
        <source>Set to top/left</source>
        <translation>En haut à gauche</translation>
    </message>
    <message>
        <source>Set to bottom/left</source>
        <translation>En bas à gauche</translation>
    </message>
    <message>
        <source>Set to click-position</source>
        <translation>À la position du clic</translation>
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
        <translation>dX :</translation>
    </message>
    <message>
        <source>dY:</source>
        <translation>dY :</translation>
    </message>
    <message>
        <source>Distance:</source>
        <translation>Distance :</translation>
    </message>
    <message>
        <source>Angle:</source>
        <translation>Angle :</translation>
    </message>
</context>
</TS>
