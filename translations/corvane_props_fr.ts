<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::PropertiesPanel</name>
    <message>
        <source>Properties</source>
        <translation>Propriétés</translation>
    </message>
    <message>
        <source>Width:</source>
        <translation>Largeur :</translation>
    </message>
    <message>
        <source>Centre:</source>
        <translation>Centre :</translation>
    </message>
    <message>
        <source>Outer diameter:</source>
        <translation>Diamètre extérieur :</translation>
    </message>
    <message>
        <source>Drill:</source>
        <translation>Perçage :</translation>
    </message>
    <message>
        <source>Shape:</source>
        <translation>Forme :</translation>
    </message>
    <message>
        <source>Pad presets</source>
        <translation>Pastilles prédéfinies</translation>
    </message>
    <message>
        <source>SMD presets</source>
        <translation>CMS prédéfinis</translation>
    </message>
    <message>
        <source>Through pad</source>
        <translation>Pastille métallisée</translation>
    </message>
    <message>
        <source>Thermal pad</source>
        <translation>Pastille thermique</translation>
    </message>
    <message>
        <source>Length:</source>
        <translation>Longueur :</translation>
    </message>
    <message>
        <source>Nodes:</source>
        <translation>Nœuds :</translation>
    </message>
    <message>
        <source>Cutout-area</source>
        <translation>Zone interdite</translation>
    </message>
    <message>
        <source>Hatched</source>
        <translation>Hachuré</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Self-defined</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Text height:</source>
        <translation>Hauteur du texte :</translation>
    </message>
    <message>
        <source>Width</source>
        <translation>Largeur</translation>
    </message>
    <message>
        <source>Thin</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Normal</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>Bold</source>
        <translation>Gras</translation>
    </message>
    <message>
        <source>Style</source>
        <translation>Style</translation>
    </message>
    <message>
        <source>Narrow</source>
        <translation>Étroit</translation>
    </message>
    <message>
        <source>Wide</source>
        <translation>Large</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <source>Angle</source>
        <translation>Angle</translation>
    </message>
    <message>
        <source>Height:</source>
        <translation>Hauteur :</translation>
    </message>
    <message>
        <source>Track width:</source>
        <translation>Largeur de piste :</translation>
    </message>
    <message>
        <source>Diameter:</source>
        <translation>Diamètre :</translation>
    </message>
    <message>
        <source>Start angle:</source>
        <translation>Angle de départ :</translation>
    </message>
    <message>
        <source>Stop angle:</source>
        <translation>Angle d'arrivée :</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>No Gerber export for filled segments.</source>
        <translation>Pas d'export Gerber pour les segments remplis.</translation>
    </message>
    <message>
        <source>The segment is drawn anticlockwise from the start to the stop angle.</source>
        <translation>Le segment est tracé dans le sens antihoraire de l'angle de départ à l'angle d'arrivée.</translation>
    </message>
    <message>
        <source>Name:</source>
        <translation>Nom :</translation>
    </message>
    <message>
        <source>Area:</source>
        <translation>Surface :</translation>
    </message>
    <message>
        <source>Multilayer</source>
        <translation>Multicouche</translation>
    </message>
    <message>
        <source>Pad</source>
        <translation>Pastille</translation>
    </message>
    <message>
        <source>Track</source>
        <translation>Piste</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>SMD-Pad</source>
        <translation>Pastille CMS</translation>
    </message>
    <message>
        <source>Circle</source>
        <translation>Cercle</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Board</source>
        <translation>Carte</translation>
    </message>
    <message>
        <source>Pads</source>
        <translation>Pastilles</translation>
    </message>
    <message>
        <source>SMD-Pads</source>
        <translation>Pastilles CMS</translation>
    </message>
    <message>
        <source>Tracks</source>
        <translation>Pistes</translation>
    </message>
    <message>
        <source>Zones</source>
        <translation>Surfaces</translation>
    </message>
    <message>
        <source>Texts</source>
        <translation>Textes</translation>
    </message>
    <message>
        <source>Segments</source>
        <translation>Segments</translation>
    </message>
    <message>
        <source>Elements</source>
        <translation>Éléments</translation>
    </message>
    <message>
        <source>%1 element(s) now lie wholly outside the board; saving the project removes them.</source>
        <translation>%1 élément(s) se trouvent maintenant entièrement hors de la carte ; l'enregistrement du projet les supprime.</translation>
    </message>
</context>
</TS>
