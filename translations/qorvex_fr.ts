<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>qv::Banner</name>
    <message>
        <source>Could not open %1
No program on this desktop is set up to open it.</source>
        <translation>Impossible d’ouvrir %1
Aucun programme de ce bureau n’est prévu pour l’ouvrir.</translation>
    </message>
    <message>
        <source>Also available from the same author</source>
        <translation>Aussi proposé par le même auteur</translation>
    </message>
    <message>
        <source>Command line: converts files with no window</source>
        <translation>Ligne de commande : convertit sans fenêtre</translation>
    </message>
    <message>
        <source>The manual: every option, under Help or F1</source>
        <translation>Le manuel : chaque option, sous Aide ou F1</translation>
    </message>
    <message>
        <source>quorvel.example: web site and e-mail support</source>
        <translation>quorvel.example : site web et aide par e-mail</translation>
    </message>
</context>
<context>
    <name>qv::BarMode</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Tout</translation>
    </message>
</context>
<context>
    <name>qv::FontList</name>
    <message>
        <source> Please wait, still loading Fonts... </source>
        <translation> Veuillez patienter, chargement des polices... </translation>
    </message>
</context>
<context>
    <name>qv::FormatSelector</name>
    <message>
        <source>List Type</source>
        <translation>Type de liste</translation>
    </message>
    <message>
        <source>Input Separator</source>
        <translation>Séparateur</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Fenêtre cible</translation>
    </message>
</context>
<context>
    <name>qv::LivePreview</name>
    <message>
        <source>Input File %1 is no regular file: no preview</source>
        <translation>Le fichier d’entrée %1 n’est pas un fichier ordinaire : pas d’aperçu</translation>
    </message>
    <message>
        <source>Showing the page of the input&apos;s first 256 KiB only.</source>
        <translation>L’aperçu ne montre que les 256 Kio du début de l’entrée.</translation>
    </message>
</context>
<context>
    <name>qv::MainController</name>
    <message>
        <source>Text</source>
        <comment>file filter</comment>
        <translation>Fichiers texte</translation>
    </message>
    <message>
        <source>All</source>
        <comment>file filter</comment>
        <translation>Tous les fichiers</translation>
    </message>
    <message>
        <source>HTML</source>
        <comment>file filter</comment>
        <translation>Pages HTML</translation>
    </message>
</context>
<context>
    <name>qv::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Aperçu de la page</translation>
    </message>
    <message>
        <source>Show HTML &amp;source</source>
        <translation>Voir la &amp;source HTML</translation>
    </message>
</context>
<context>
    <name>qv::QtDialogs</name>
    <message>
        <source> Help</source>
        <translation> – Aide</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Le fichier d’aide %1 ne peut pas être lu.</translation>
    </message>
</context>
<context>
    <name>qv::RunText</name>
    <message>
        <source>Progress ... %1</source>
        <translation>Progression ... %1</translation>
    </message>
    <message>
        <source>Finished Conversion.</source>
        <translation>Conversion terminée.</translation>
    </message>
    <message>
        <source>Finished Conversion. HTML document written to file</source>
        <translation>Conversion terminée. Document HTML écrit dans le fichier</translation>
    </message>
    <message>
        <source>HTML document now in clipboard.</source>
        <translation>Le document HTML est maintenant dans le presse-papiers.</translation>
    </message>
    <message>
        <source>Input File %1 not found</source>
        <translation>Le fichier d’entrée %1 est introuvable</translation>
    </message>
    <message>
        <source>Input File %1 could not be read: %2</source>
        <translation>Le fichier d’entrée %1 ne peut pas être lu : %2</translation>
    </message>
    <message>
        <source>Output File %1 could not be written: %2</source>
        <translation>Le fichier de sortie %1 ne peut pas être écrit : %2</translation>
    </message>
    <message>
        <source>Output File %1 is the input file</source>
        <translation>Le fichier de sortie %1 est le fichier d’entrée</translation>
    </message>
    <message>
        <source>Output File not named: enter the file the HTML document is to be written to</source>
        <translation>Fichier de sortie non indiqué : saisissez le fichier où écrire le document HTML</translation>
    </message>
    <message>
        <source>Invalid HTML List type</source>
        <translation>Type de liste HTML non valable</translation>
    </message>
    <message>
        <source>Qorvex: %1 and %2 would both be written to %3</source>
        <translation>Qorvex : %1 et %2 seraient tous deux écrits dans %3</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <source>text colour %1 on %2 has contrast %3; 4.5:1 reads well</source>
        <translation>couleur du texte %1 sur %2 : contraste de %3 ; 4.5:1 se lit bien</translation>
    </message>
    <message>
        <source>font colour %1 on %2 has contrast %3; 4.5:1 reads well</source>
        <translation>couleur de la police %1 sur %2 : contraste de %3 ; 4.5:1 se lit bien</translation>
    </message>
</context>
<context>
    <name>qv::WindowAccessibility</name>
    <message>
        <source>Settings</source>
        <translation>Réglages</translation>
    </message>
    <message>
        <source>The kind of HTML the text is turned into</source>
        <translation>Le genre de HTML produit à partir du texte</translation>
    </message>
    <message>
        <source>The option the chosen output format offers</source>
        <translation>L’option qu’offre le format de sortie choisi</translation>
    </message>
    <message>
        <source>Converts the input to HTML now</source>
        <translation>Convertit l’entrée en HTML maintenant</translation>
    </message>
    <message>
        <source>Opens or closes a window showing the page as the input and options give it</source>
        <translation>Ouvre ou ferme une fenêtre montrant la page telle que l’entrée et les options la donnent</translation>
    </message>
    <message>
        <source>Folds the window to a small bar, or brings the whole window back</source>
        <translation>Réduit la fenêtre à une petite barre, ou rend la fenêtre entière</translation>
    </message>
    <message>
        <source>Centers the text on the page</source>
        <translation>Centre le texte sur la page</translation>
    </message>
    <message>
        <source>Adds a Go button beside the links selection box</source>
        <translation>Ajoute un bouton Aller à côté de la liste des liens</translation>
    </message>
    <message>
        <source>Opens the page just written in the web browser</source>
        <translation>Ouvre dans le navigateur la page qui vient d’être écrite</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Fichier d’entrée</translation>
    </message>
    <message>
        <source>Browse for the input file</source>
        <translation>Chercher le fichier d’entrée</translation>
    </message>
    <message>
        <source>Output file</source>
        <translation>Fichier de sortie</translation>
    </message>
    <message>
        <source>Left empty, the page is written beside the input</source>
        <translation>Laissé vide, la page est écrite à côté de l’entrée</translation>
    </message>
    <message>
        <source>Browse for the output file</source>
        <translation>Chercher le fichier de sortie</translation>
    </message>
    <message>
        <source>Writes a whole page with its head and body, not only the converted text</source>
        <translation>Écrit une page entière, en-tête et corps, et pas seulement le texte converti</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s background color</source>
        <translation>Choisit la couleur de fond de la page</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Couleur de fond</translation>
    </message>
    <message>
        <source>A color name or a code such as #FFFFFF</source>
        <translation>Un nom de couleur ou un code comme #FFFFFF</translation>
    </message>
    <message>
        <source>Chooses the color of the page&apos;s text</source>
        <translation>Choisit la couleur du texte de la page</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Couleur du texte</translation>
    </message>
    <message>
        <source>A color name or a code such as #000000</source>
        <translation>Un nom de couleur ou un code comme #000000</translation>
    </message>
    <message>
        <source>The character set the page declares</source>
        <translation>Le jeu de caractères que la page déclare</translation>
    </message>
    <message>
        <source>The address of a picture behind the page</source>
        <translation>L’adresse d’une image derrière la page</translation>
    </message>
    <message>
        <source>HTML5 pages only: the addresses of your own style sheets, separated by spaces</source>
        <translation>Pages HTML5 seulement : les adresses de vos propres feuilles de style, séparées par des espaces</translation>
    </message>
    <message>
        <source>HTML5 pages only: the page&apos;s own rules for reading, before your style sheets</source>
        <translation>Pages HTML5 seulement : les règles de la page pour lire, avant vos feuilles de style</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Police</translation>
    </message>
    <message>
        <source>The font the page asks for</source>
        <translation>La police que la page demande</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Taille de la police</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Couleur de la police</translation>
    </message>
    <message>
        <source>Chooses the color of the font</source>
        <translation>Choisit la couleur de la police</translation>
    </message>
    <message>
        <source>Font color code</source>
        <translation>Code de couleur de la police</translation>
    </message>
    <message>
        <source>Stops the changing banner below the window</source>
        <translation>Arrête la bannière changeante sous la fenêtre</translation>
    </message>
    <message>
        <source>Writes the table&apos;s first row as header cells</source>
        <translation>Écrit la première ligne du tableau en cellules d’en-tête</translation>
    </message>
    <message>
        <source>Writes links to the text&apos;s headings after the page&apos;s heading</source>
        <translation>Écrit, après le titre de la page, des liens vers les titres du texte</translation>
    </message>
    <message>
        <source>Classic pages as the program always wrote them, or HTML5 pages</source>
        <translation>Des pages classiques, comme le programme les a toujours écrites, ou des pages HTML5</translation>
    </message>
    <message>
        <source>Ends the page with the program&apos;s credit and the date</source>
        <translation>Termine la page par la mention du programme et la date</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Langue de la page</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser</source>
        <translation>Ouvre le site web de l’éditeur dans le navigateur</translation>
    </message>
    <message>
        <source>Starts an e-mail to the maker&apos;s support</source>
        <translation>Commence un courriel au support de l’éditeur</translation>
    </message>
    <message>
        <source>The language the page declares, such as en or de-CH; empty: the locale&apos;s</source>
        <translation>La langue que la page déclare, comme en ou de-CH ; vide : celle des paramètres régionaux</translation>
    </message>
</context>
<context>
    <name>qv::WindowBatch</name>
    <message>
        <source>Nothing was converted.</source>
        <translation>Rien n’a été converti.</translation>
    </message>
    <message>
        <source>Converting file %1 of %2: %3</source>
        <translation>Conversion du fichier %1 sur %2 : %3</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>non converti</translation>
    </message>
    <message numerus="yes">
        <source>Finished Conversion: %1 of %2 files converted.</source>
        <translation>
            <numerusform>Conversion terminée : %1 fichier converti sur %2.</numerusform>
            <numerusform>Conversion terminée : %1 fichiers convertis sur %2.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Non convertis :</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name: why it was not converted</comment>
        <translation>%1 : %2</translation>
    </message>
</context>
<context>
    <name>qv::frmMain</name>
    <message>
        <source>&amp;Bar</source>
        <translation>&amp;Barre</translation>
    </message>
    <message>
        <source>&amp;Input/Output</source>
        <translation>&amp;Entrée/Sortie</translation>
    </message>
    <message>
        <source>&amp;Web Page properties</source>
        <translation>Page &amp;Web</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Général</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <source>&amp;Output Format</source>
        <translation>Format de &amp;sortie</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Convertir</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>Aper&amp;çu</translation>
    </message>
    <message>
        <source>Ce&amp;nter</source>
        <translation>Ce&amp;ntré</translation>
    </message>
    <message>
        <source>Go B&amp;utton</source>
        <translation>Bouton O&amp;K</translation>
    </message>
    <message>
        <source>Headi&amp;ng row</source>
        <translation>E&amp;n-têtes</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>So&amp;mmaire</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Ouvrir la page</translation>
    </message>
    <message>
        <source>Opens the page just written in the web browser</source>
        <translation>Ouvre dans le navigateur la page qui vient d’être écrite</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <source>Clipboar&amp;d</source>
        <translation>Presse-pap&amp;iers</translation>
    </message>
    <message>
        <source>Fi&amp;le</source>
        <translation>Fic&amp;hier</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Sortie</translation>
    </message>
    <message>
        <source>Clipboa&amp;rd</source>
        <translation>P&amp;resse-papiers</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <source>Free stan&amp;ding Web page</source>
        <translation>Page Web a&amp;utonome</translation>
    </message>
    <message>
        <source>Page st&amp;yle</source>
        <translation>St&amp;yle</translation>
    </message>
    <message>
        <source>Credit bloc&amp;k</source>
        <translation>Menti&amp;on</translation>
    </message>
    <message>
        <source>BG Colo&amp;r</source>
        <translation>Cou&amp;l. fond</translation>
    </message>
    <message>
        <source>Char&amp;Set</source>
        <translation>&amp;Jeu</translation>
    </message>
    <message>
        <source>Classic pages only: the character set the page declares; an HTML5 page is always UTF-8</source>
        <translation>Pages classiques seulement : le jeu de caractères que la page déclare ; une page HTML5 est toujours en UTF-8</translation>
    </message>
    <message>
        <source>Background I&amp;mage</source>
        <translation>Image de &amp;fond</translation>
    </message>
    <message>
        <source>T&amp;ext Color</source>
        <translation>Coul. te&amp;xte</translation>
    </message>
    <message>
        <source>Tit&amp;le</source>
        <translation>T&amp;itre</translation>
    </message>
    <message>
        <source>Style sheets</source>
        <translation>Styles CSS</translation>
    </message>
    <message>
        <source>HTML5 pages only: the addresses of your own style sheets, separated by spaces, linked after the page&apos;s own rules</source>
        <translation>Pages HTML5 seulement : les adresses de vos propres feuilles de style, séparées par des espaces, liées après les règles de la page</translation>
    </message>
    <message>
        <source>Default style</source>
        <translation>Style intégré</translation>
    </message>
    <message>
        <source>HTML5 pages only: the page&apos;s own rules for reading on a desk, a phone, in the dark and on paper</source>
        <translation>Pages HTML5 seulement : les règles de la page pour lire sur un bureau, un téléphone, dans le noir et sur papier</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>Pied &amp;de page</translation>
    </message>
    <message>
        <source>www.do&amp;main = http://www.domain</source>
        <translation>www.domain = &amp;http://www.domain</translation>
    </message>
    <message>
        <source>ftp.&amp;domain = ftp://ftp.domain</source>
        <translation>&amp;ftp.domain = ftp://ftp.domain</translation>
    </message>
    <message>
        <source>&amp;Remove trailing punctuation</source>
        <translation>&amp;Ôter la ponctuation finale</translation>
    </message>
    <message>
        <source>&amp;Enable email address recognition</source>
        <translation>Reconnaître les a&amp;dresses e-mail</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>Pol&amp;ice</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>C&amp;orps</translation>
    </message>
    <message>
        <source>Co&amp;lor</source>
        <translation>Cou&amp;leur</translation>
    </message>
    <message>
        <source>Di&amp;sable banners</source>
        <translation>Sans banniè&amp;res</translation>
    </message>
    <message>
        <source>&amp;Page language</source>
        <translation>Lang&amp;ue</translation>
    </message>
    <message>
        <source>The language an HTML5 page declares, such as en or de-CH; empty: the language of your locale</source>
        <translation>La langue que déclare une page HTML5, comme en ou de-CH ; vide : la langue de vos paramètres régionaux</translation>
    </message>
    <message>
        <source>Sample
Text</source>
        <translation>Exemple
de texte</translation>
    </message>
    <message>
        <source>Quorvel turns plain text into web pages</source>
        <translation>Quorvel fait de vos textes des pages web</translation>
    </message>
</context>
</TS>
