<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>corvane::ExcellonDialog</name>
    <message>
        <source>Excellon export</source>
        <translation>Export Excellon</translation>
    </message>
    <message>
        <source>Drill data uses EXCELLON format.</source>
        <translation>Les données de perçage utilisent le format EXCELLON.</translation>
    </message>
    <message>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <source>Simple drillings</source>
        <translation>Perçages simples</translation>
    </message>
    <message>
        <source>Through-holes</source>
        <translation>Trous métallisés</translation>
    </message>
    <message>
        <source>Unit of measurement</source>
        <translation>Unité de mesure</translation>
    </message>
    <message>
        <source>mm</source>
        <translation>mm</translation>
    </message>
    <message>
        <source>(format 3.2 )</source>
        <translation>(format 3.2 )</translation>
    </message>
    <message>
        <source>(format 3.3 )</source>
        <translation>(format 3.3 )</translation>
    </message>
    <message>
        <source>Inch</source>
        <translation>Pouce</translation>
    </message>
    <message>
        <source>(format 2.4)</source>
        <translation>(format 2.4)</translation>
    </message>
    <message>
        <source>Delete leading zeros</source>
        <translation>Supprimer les zéros de tête</translation>
    </message>
    <message>
        <source>Drill from..</source>
        <translation>Percer depuis..</translation>
    </message>
    <message>
        <source>Top (default)</source>
        <translation>Dessus (défaut)</translation>
    </message>
    <message>
        <source>Bottom (x-mirrored, Gerber comp.)</source>
        <translation>Dessous (miroir x, compatible Gerber)</translation>
    </message>
    <message>
        <source>Bottom (x-mirrored, HPGL comp.)</source>
        <translation>Dessous (miroir x, compatible HPGL)</translation>
    </message>
    <message>
        <source>Sort drillings</source>
        <translation>Trier les perçages</translation>
    </message>
    <message>
        <source>Special options</source>
        <translation>Options spéciales</translation>
    </message>
    <message>
        <source>M71/72 instead of METRIC/INCH</source>
        <translation>M71/72 au lieu de METRIC/INCH</translation>
    </message>
    <message>
        <source>Suppress G90 - code</source>
        <translation>Supprimer le code G90</translation>
    </message>
    <message>
        <source>Suppress comments</source>
        <translation>Supprimer les commentaires</translation>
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
    <name>corvane::DrillListWindow</name>
    <message>
        <source>Drillings</source>
        <translation>Perçages</translation>
    </message>
    <message>
        <source>Simple drillings</source>
        <translation>Perçages simples</translation>
    </message>
    <message>
        <source>Through-Hole pads</source>
        <translation>Pastilles métallisées</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>Clip&amp;board...</source>
        <translation>&amp;Presse-papiers...</translation>
    </message>
    <message>
        <source>The text is now in the clipboard</source>
        <translation>Le texte est maintenant dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>corvane::ContourDialog</name>
    <message>
        <source>PCB outline</source>
        <translation>Contour du circuit</translation>
    </message>
    <message>
        <source>Outline-Layer</source>
        <translation>Couche contour</translation>
    </message>
    <message>
        <source>All elements</source>
        <translation>Tous les éléments</translation>
    </message>
    <message>
        <source>Selected elements</source>
        <translation>Éléments sélectionnés</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Annuler</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>HPGL (*.plt)</source>
        <translation>HPGL (*.plt)</translation>
    </message>
    <message>
        <source>G-code (*.nc)</source>
        <translation>G-code (*.nc)</translation>
    </message>
</context>
<context>
    <name>corvane::CamCommands</name>
    <message>
        <source>Drill files (*.drl)|*.drl</source>
        <translation>Fichiers de perçage (*.drl)|*.drl</translation>
    </message>
    <message>
        <source>Can not create file!</source>
        <translation>Impossible de créer le fichier !</translation>
    </message>
    <message>
        <source>Excellon export</source>
        <translation>Export Excellon</translation>
    </message>
    <message>
        <source>No elements for the PCB outline available.</source>
        <translation>Aucun élément disponible pour le contour du circuit.</translation>
    </message>
    <message>
        <source>PCB outline</source>
        <translation>Contour du circuit</translation>
    </message>
    <message>
        <source>HPGL (*.plt)|*.plt</source>
        <translation>HPGL (*.plt)|*.plt</translation>
    </message>
    <message>
        <source>Gerber file (RS274X format)</source>
        <translation>Fichier Gerber (format RS274X)</translation>
    </message>
    <message>
        <source>Gerber-274X (*.gbr)|*.gbr</source>
        <translation>Gerber-274X (*.gbr)|*.gbr</translation>
    </message>
    <message>
        <source>File created successfully.</source>
        <translation>Fichier créé avec succès.</translation>
    </message>
    <message>
        <source>G-code (*.nc)|*.nc</source>
        <translation>G-code (*.nc)|*.nc</translation>
    </message>
    <message>
        <source>Delete outlines</source>
        <translation>Supprimer les contours</translation>
    </message>
    <message>
        <source>Remove the isolation milling outlines from the layout</source>
        <translation>Retirer les contours du fraisage d'isolation du circuit</translation>
    </message>
    <message>
        <source>Isolation milling</source>
        <translation>Fraisage d'isolation</translation>
    </message>
    <message>
        <source>The automatic ground plane on the selected layer will be ignored.</source>
        <translation>Le plan de masse automatique de la couche choisie sera ignoré.</translation>
    </message>
    <message>
        <source>There are no milling-elements on the selected layer.</source>
        <translation>Il n'y a pas d'éléments à fraiser sur la couche choisie.</translation>
    </message>
    <message>
        <source>Folder for every Gerber file and the drill file</source>
        <translation>Dossier pour tous les fichiers Gerber et le fichier de perçage</translation>
    </message>
    <message>
        <source>Nothing was written: the files in the folder are as they were.</source>
        <translation>Rien n'a été écrit : les fichiers du dossier sont restés tels quels.</translation>
    </message>
    <message>
        <source>Zip archive (*.zip)|*.zip</source>
        <translation>Archive zip (*.zip)|*.zip</translation>
    </message>
    <message>
        <source>Nothing was written.</source>
        <translation>Rien n'a été écrit.</translation>
    </message>
    <message>
        <source>Files written to %1:</source>
        <translation>Fichiers écrits dans %1 :</translation>
    </message>
    <message>
        <source>Left as they were, from an earlier export:</source>
        <translation>Laissés tels quels, d'un export précédent :</translation>
    </message>
</context>
<context>
    <name>corvane::GerberDialog</name>
    <message>
        <source>Gerber export</source>
        <translation>Export Gerber</translation>
    </message>
    <message>
        <source>C1 solder mask</source>
        <translation>C1 masque de soudure</translation>
    </message>
    <message>
        <source>C2 solder mask</source>
        <translation>C2 masque de soudure</translation>
    </message>
    <message>
        <source>C1 SMD mask</source>
        <translation>C1 masque CMS</translation>
    </message>
    <message>
        <source>C2 SMD mask</source>
        <translation>C2 masque CMS</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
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
        <source>Board outline</source>
        <translation>Contour du circuit</translation>
    </message>
    <message>
        <source>Punch drill holes</source>
        <translation>Dégager les perçages</translation>
    </message>
    <message>
        <source>Mark drill holes</source>
        <translation>Pointer les perçages</translation>
    </message>
    <message>
        <source>&amp;Inverting output</source>
        <translation>Sortie &amp;inversée</translation>
    </message>
    <message>
        <source>Solder mask</source>
        <translation>Masque de soudure</translation>
    </message>
    <message>
        <source>&amp;Pads</source>
        <translation>&amp;Pastilles</translation>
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
        <source>Create exp&amp;ort file...</source>
        <translation>Créer le fichier d'exp&amp;ort...</translation>
    </message>
    <message>
        <source>Export all…</source>
        <translation>Tout exporter…</translation>
    </message>
    <message>
        <source>Every layer the board has and the drill file, under their default names, into one folder</source>
        <translation>Toutes les couches de la carte et le fichier de perçage, sous leurs noms par défaut, dans un dossier</translation>
    </message>
    <message>
        <source>Gerber X2 attributes and job file</source>
        <translation>Attributs Gerber X2 et fichier de travail</translation>
    </message>
    <message>
        <source>Every file says which layer it is and what each shape is; the set gets a job file (.gbrjob) and separate drill files for plated and unplated holes</source>
        <translation>Chaque fichier indique sa couche et la nature de chaque forme ; le jeu reçoit un fichier de travail (.gbrjob) et des fichiers de perçage séparés pour les trous métallisés et non métallisés</translation>
    </message>
    <message>
        <source>Export all as zip…</source>
        <translation>Tout exporter en zip…</translation>
    </message>
    <message>
        <source>The same files as one zip archive, ready for upload</source>
        <translation>Les mêmes fichiers dans une archive zip, prête à être envoyée</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Fermer</translation>
    </message>
</context>
<context>
    <name>TReferenceButtons</name>
    <message>
        <source>Top/Left</source>
        <translation>Haut/Gauche</translation>
    </message>
    <message>
        <source>Top/Right</source>
        <translation>Haut/Droite</translation>
    </message>
    <message>
        <source>Bottom/Left</source>
        <translation>Bas/Gauche</translation>
    </message>
    <message>
        <source>Bottom/Right</source>
        <translation>Bas/Droite</translation>
    </message>
    <message>
        <source>Reference</source>
        <translation>Trous de</translation>
    </message>
    <message>
        <source>holes</source>
        <translation>référence</translation>
    </message>
</context>
<context>
    <name>corvane::IsolationDialog</name>
    <message>
        <source>Isolation milling</source>
        <translation>Fraisage d'isolation</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Milling width</source>
        <translation>Largeur de fraisage</translation>
    </message>
    <message>
        <source>Include</source>
        <translation>Inclure</translation>
    </message>
    <message>
        <source>Text</source>
        <translation>Texte</translation>
    </message>
    <message>
        <source>Normal:</source>
        <translation>Normal :</translation>
    </message>
    <message>
        <source>Outline</source>
        <translation>Contour</translation>
    </message>
    <message>
        <source>Singleline</source>
        <translation>Ligne simple</translation>
    </message>
    <message>
        <source>Marked</source>
        <translation>Sélectionné</translation>
    </message>
    <message>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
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
        <source>Options</source>
        <translation>Options</translation>
    </message>
    <message>
        <source>Selected elements only</source>
        <translation>Éléments sélectionnés uniquement</translation>
    </message>
    <message>
        <source>Mark drill holes for centering (pilot holes)</source>
        <translation>Marquer les trous pour le centrage (avant-trous)</translation>
    </message>
    <message>
        <source>Drillings</source>
        <translation>Perçages</translation>
    </message>
    <message>
        <source>No output</source>
        <translation>Pas de sortie</translation>
    </message>
    <message>
        <source>All drillings in one extra file</source>
        <translation>Tous les perçages dans un fichier séparé</translation>
    </message>
    <message>
        <source>Set to own layers</source>
        <translation>Sur des couches propres</translation>
    </message>
    <message>
        <source>Each diameter in a extra file</source>
        <translation>Chaque diamètre dans un fichier séparé</translation>
    </message>
    <message>
        <source>Milling in one extra file</source>
        <translation>Fraisage dans un fichier séparé</translation>
    </message>
    <message>
        <source>Set on 2. layer</source>
        <translation>Sur la 2e couche</translation>
    </message>
    <message>
        <source>Milling width:</source>
        <translation>Largeur de fraisage :</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>HPGL (*.plt)</source>
        <translation>HPGL (*.plt)</translation>
    </message>
    <message>
        <source>G-code (*.nc)</source>
        <translation>G-code (*.nc)</translation>
    </message>
    <message>
        <source>Passes:</source>
        <translation>Passes :</translation>
    </message>
    <message>
        <source>Overlap:</source>
        <translation>Chevauchement :</translation>
    </message>
    <message>
        <source>Tool diameter:</source>
        <translation>Diamètre de l'outil :</translation>
    </message>
    <message>
        <source>G-code without milling width: the first pass runs half the tool diameter of the G-code options outside the copper.</source>
        <translation>G-code sans largeur de fraisage : la première passe est décalée hors du cuivre de la moitié du diamètre d'outil des options G-code.</translation>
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
    <name>corvane::IsolationProgressDialog</name>
    <message>
        <source>Isolation outlines</source>
        <translation>Contours d'isolation</translation>
    </message>
    <message>
        <source>Create segments</source>
        <translation>Créer les segments</translation>
    </message>
    <message>
        <source>Calculate vectors</source>
        <translation>Calculer les vecteurs</translation>
    </message>
    <message>
        <source>Create vector list</source>
        <translation>Créer la liste des vecteurs</translation>
    </message>
    <message>
        <source>Create outlines</source>
        <translation>Créer les contours</translation>
    </message>
    <message>
        <source>Optimize outlines</source>
        <translation>Optimiser les contours</translation>
    </message>
</context>
</TS>
