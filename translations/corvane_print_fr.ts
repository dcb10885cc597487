<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::PrintDialog</name>
    <message>
        <source>Printer:</source>
        <translation>Imprimante :</translation>
    </message>
    <message>
        <source>Centre</source>
        <translation>Centrer</translation>
    </message>
    <message>
        <source>Clipboard</source>
        <translation>Presse-papiers</translation>
    </message>
    <message>
        <source>&amp;Calibrate...</source>
        <translation>&amp;Calibrer...</translation>
    </message>
    <message>
        <source>&amp;Tile...</source>
        <translation>&amp;Mosaïque...</translation>
    </message>
    <message>
        <source>Options...</source>
        <translation>Options...</translation>
    </message>
    <message>
        <source>&amp;Setup...</source>
        <translation>&amp;Configurer...</translation>
    </message>
    <message>
        <source>&amp;Print</source>
        <translation>&amp;Imprimer</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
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
        <translation>Vernis épargne 1</translation>
    </message>
    <message>
        <source>Soldermask 2</source>
        <translation>Vernis épargne 2</translation>
    </message>
    <message>
        <source>Drillings</source>
        <translation>Perçages</translation>
    </message>
    <message>
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>Targets</source>
        <translation>Mires</translation>
    </message>
    <message>
        <source>Board outline</source>
        <translation>Contour de la carte</translation>
    </message>
    <message>
        <source>Scanned copy</source>
        <translation>Modèle scanné</translation>
    </message>
    <message>
        <source>Invert</source>
        <translation>Inverser</translation>
    </message>
    <message>
        <source>Grid</source>
        <translation>Grille</translation>
    </message>
    <message>
        <source>Info line</source>
        <translation>Ligne d'info</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>1:1</source>
        <translation>1:1</translation>
    </message>
    <message>
        <source>Scale:</source>
        <translation>Échelle :</translation>
    </message>
    <message>
        <source>Print to PDF</source>
        <translation>Imprimer en PDF</translation>
    </message>
    <message>
        <source>The bitmap of the preview has been copied to the clipboard.</source>
        <translation>Le bitmap de l'aperçu a été copié dans le presse-papiers.</translation>
    </message>
    <message>
        <source>PDF files (*.pdf)|*.pdf</source>
        <translation>Fichiers PDF (*.pdf)|*.pdf</translation>
    </message>
    <message>
        <source>The printer could not be started.</source>
        <translation>L'imprimante n'a pas pu être démarrée.</translation>
    </message>

    <message>
        <source>&amp;OK</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
</context>
<context>
    <name>corvane::PrintTilingDialog</name>
    <message>
        <source>Tile</source>
        <translation>Mosaïque</translation>
    </message>
    <message>
        <source>Number of tiles</source>
        <translation>Nombre de copies</translation>
    </message>
    <message>
        <source>Distance between tiles</source>
        <translation>Distance entre les copies</translation>
    </message>
</context>
<context>
    <name>corvane::PrintOptionsDialog</name>
    <message>
        <source>Options</source>
        <translation>Options</translation>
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
        <source>Others</source>
        <translation>Autres</translation>
    </message>
    <message>
        <source>Soldermask</source>
        <translation>Vernis épargne</translation>
    </message>
    <message>
        <source>Offset:</source>
        <translation>Surépaisseur :</translation>
    </message>
    <message>
        <source>Drillings</source>
        <translation>Perçages</translation>
    </message>
    <message>
        <source>Textheight:</source>
        <translation>Hauteur du texte :</translation>
    </message>
</context>
<context>
    <name>corvane::CalibrationDialog</name>
    <message>
        <source>Printer calibration</source>
        <translation>Calibrage de l'imprimante</translation>
    </message>
    <message>
        <source>Some printers may produce insignificant distortions. You may enter horizontal or vertical correction factors. Factors greater than 1 will stretch and factors smaller than 1 will jolt the printout.</source>
        <translation>Certaines imprimantes produisent de légères distorsions. Vous pouvez saisir des facteurs de correction horizontal et vertical. Les facteurs supérieurs à 1 étirent l'impression, les facteurs inférieurs à 1 la compriment.</translation>
    </message>
    <message>
        <source>Horizontal (X):</source>
        <translation>Horizontal (X) :</translation>
    </message>
    <message>
        <source>Vertical (Y)</source>
        <translation>Vertical (Y)</translation>
    </message>
    <message>
        <source>Please enter values from 0.8 to 1.2</source>
        <translation>Veuillez saisir des valeurs de 0.8 à 1.2</translation>
    </message>
</context>
</TS>
