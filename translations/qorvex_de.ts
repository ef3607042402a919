<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>qv::Banner</name>
    <message>
        <source>Could not open %1
No program on this desktop is set up to open it.</source>
        <translation>%1 lässt sich nicht öffnen.
Auf diesem Desktop ist kein Programm dafür eingerichtet.</translation>
    </message>
    <message>
        <source>Also available from the same author</source>
        <translation>Ebenfalls vom selben Autor</translation>
    </message>
    <message>
        <source>Command line: converts files with no window</source>
        <translation>Befehlszeile: wandelt Dateien ohne Fenster um</translation>
    </message>
    <message>
        <source>The manual: every option, under Help or F1</source>
        <translation>Das Handbuch: jede Option, unter Hilfe oder F1</translation>
    </message>
    <message>
        <source>quorvel.example: web site and e-mail support</source>
        <translation>quorvel.example: Website und Hilfe per E-Mail</translation>
    </message>
</context>
<context>
    <name>qv::BarMode</name>
    <message>
        <source>&amp;Restore</source>
        <translation>&amp;Ganz</translation>
    </message>
</context>
<context>
    <name>qv::FontList</name>
    <message>
        <source> Please wait, still loading Fonts... </source>
        <translation> Bitte warten, die Schriften werden noch geladen... </translation>
    </message>
</context>
<context>
    <name>qv::FormatSelector</name>
    <message>
        <source>List Type</source>
        <translation>Listentyp</translation>
    </message>
    <message>
        <source>Input Separator</source>
        <translation>Trennzeichen</translation>
    </message>
    <message>
        <source>Target</source>
        <translation>Zielfenster</translation>
    </message>
</context>
<context>
    <name>qv::LivePreview</name>
    <message>
        <source>Input File %1 is no regular file: no preview</source>
        <translation>Die Eingabedatei %1 ist keine gewöhnliche Datei: keine Vorschau</translation>
    </message>
    <message>
        <source>Showing the page of the input&apos;s first 256 KiB only.</source>
        <translation>Die Vorschau zeigt nur die ersten 256 KiB der Eingabe.</translation>
    </message>
</context>
<context>
    <name>qv::MainController</name>
    <message>
        <source>Text</source>
        <comment>file filter</comment>
        <translation>Textdateien</translation>
    </message>
    <message>
        <source>All</source>
        <comment>file filter</comment>
        <translation>Alle Dateien</translation>
    </message>
    <message>
        <source>HTML</source>
        <comment>file filter</comment>
        <translation>HTML-Seiten</translation>
    </message>
</context>
<context>
    <name>qv::PreviewWindow</name>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Page preview</source>
        <translation>Seitenvorschau</translation>
    </message>
    <message>
        <source>Show HTML &amp;source</source>
        <translation>HTML-&amp;Quelltext zeigen</translation>
    </message>
</context>
<context>
    <name>qv::QtDialogs</name>
    <message>
        <source> Help</source>
        <translation>-Hilfe</translation>
    </message>
    <message>
        <source>The help file %1 cannot be read.</source>
        <translation>Die Hilfedatei %1 lässt sich nicht lesen.</translation>
    </message>
</context>
<context>
    <name>qv::RunText</name>
    <message>
        <source>Progress ... %1</source>
        <translation>Fortschritt ... %1</translation>
    </message>
    <message>
        <source>Finished Conversion.</source>
        <translation>Umwandlung abgeschlossen.</translation>
    </message>
    <message>
        <source>Finished Conversion. HTML document written to file</source>
        <translation>Umwandlung abgeschlossen. Das HTML-Dokument steht in der Datei</translation>
    </message>
    <message>
        <source>HTML document now in clipboard.</source>
        <translation>Das HTML-Dokument ist jetzt in der Zwischenablage.</translation>
    </message>
    <message>
        <source>Input File %1 not found</source>
        <translation>Die Eingabedatei %1 wurde nicht gefunden</translation>
    </message>
    <message>
        <source>Input File %1 could not be read: %2</source>
        <translation>Die Eingabedatei %1 lässt sich nicht lesen: %2</translation>
    </message>
    <message>
        <source>Output File %1 could not be written: %2</source>
        <translation>Die Ausgabedatei %1 lässt sich nicht schreiben: %2</translation>
    </message>
    <message>
        <source>Output File %1 is the input file</source>
        <translation>Die Ausgabedatei %1 ist die Eingabedatei</translation>
    </message>
    <message>
        <source>Output File not named: enter the file the HTML document is to be written to</source>
        <translation>Keine Ausgabedatei angegeben: Geben Sie die Datei an, in die das HTML-Dokument geschrieben werden soll</translation>
    </message>
    <message>
        <source>Invalid HTML List type</source>
        <translation>Ungültiger HTML-Listentyp</translation>
    </message>
    <message>
        <source>Qorvex: %1 and %2 would both be written to %3</source>
        <translation>Qorvex: %1 und %2 würden beide nach %3 geschrieben</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>text colour %1 on %2 has contrast %3; 4.5:1 reads well</source>
        <translation>Textfarbe %1 auf %2 hat den Kontrast %3; gut lesbar ist 4.5:1</translation>
    </message>
    <message>
        <source>font colour %1 on %2 has contrast %3; 4.5:1 reads well</source>
        <translation>Schriftfarbe %1 auf %2 hat den Kontrast %3; gut lesbar ist 4.5:1</translation>
    </message>
</context>
<context>
    <name>qv::WindowAccessibility</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>The kind of HTML the text is turned into</source>
        <translation>Die Art HTML, in die der Text umgewandelt wird</translation>
    </message>
    <message>
        <source>The option the chosen output format offers</source>
        <translation>Die Einstellung, die das gewählte Ausgabeformat bietet</translation>
    </message>
    <message>
        <source>Converts the input to HTML now</source>
        <translation>Wandelt die Eingabe jetzt in HTML um</translation>
    </message>
    <message>
        <source>Opens or closes a window showing the page as the input and options give it</source>
        <translation>Öffnet oder schließt ein Fenster mit der Seite, wie Eingabe und Einstellungen sie ergeben</translation>
    </message>
    <message>
        <source>Folds the window to a small bar, or brings the whole window back</source>
        <translation>Klappt das Fenster zu einer kleinen Leiste zusammen oder holt das ganze Fenster zurück</translation>
    </message>
    <message>
        <source>Centers the text on the page</source>
        <translation>Zentriert den Text auf der Seite</translation>
    </message>
    <message>
        <source>Adds a Go button beside the links selection box</source>
        <translation>Setzt einen Los-Knopf neben die Auswahlliste der Verweise</translation>
    </message>
    <message>
        <source>Opens the page just written in the web browser</source>
        <translation>Öffnet die eben geschriebene Seite im Webbrowser</translation>
    </message>
    <message>
        <source>Input file</source>
        <translation>Eingabedatei</translation>
    </message>
    <message>
        <source>Browse for the input file</source>
        <translation>Eingabedatei suchen</translation>
    </message>
    <message>
        <source>Output file</source>
        <translation>Ausgabedatei</translation>
    </message>
    <message>
        <source>Left empty, the page is written beside the input</source>
        <translation>Leer gelassen, wird die Seite neben die Eingabe geschrieben</translation>
    </message>
    <message>
        <source>Browse for the output file</source>
        <translation>Ausgabedatei suchen</translation>
    </message>
    <message>
        <source>Writes a whole page with its head and body, not only the converted text</source>
        <translation>Schreibt eine ganze Seite mit Kopf und Rumpf, nicht nur den umgewandelten Text</translation>
    </message>
    <message>
        <source>Chooses the page&apos;s background color</source>
        <translation>Wählt die Hintergrundfarbe der Seite</translation>
    </message>
    <message>
        <source>Background color</source>
        <translation>Hintergrundfarbe</translation>
    </message>
    <message>
        <source>A color name or a code such as #FFFFFF</source>
        <translation>Ein Farbname oder ein Code wie #FFFFFF</translation>
    </message>
    <message>
        <source>Chooses the color of the page&apos;s text</source>
        <translation>Wählt die Farbe des Seitentexts</translation>
    </message>
    <message>
        <source>Text color</source>
        <translation>Textfarbe</translation>
    </message>
    <message>
        <source>A color name or a code such as #000000</source>
        <translation>Ein Farbname oder ein Code wie #000000</translation>
    </message>
    <message>
        <source>The character set the page declares</source>
        <translation>Der Zeichensatz, den die Seite angibt</translation>
    </message>
    <message>
        <source>The address of a picture behind the page</source>
        <translation>Die Adresse eines Bilds hinter der Seite</translation>
    </message>
    <message>
        <source>HTML5 pages only: the addresses of your own style sheets, separated by spaces</source>
        <translation>Nur HTML5-Seiten: die Adressen Ihrer eigenen Stylesheets, durch Leerzeichen getrennt</translation>
    </message>
    <message>
        <source>HTML5 pages only: the page&apos;s own rules for reading, before your style sheets</source>
        <translation>Nur HTML5-Seiten: die Regeln der Seite für das Lesen, vor Ihren Stylesheets</translation>
    </message>
    <message>
        <source>Font</source>
        <translation>Schriftart</translation>
    </message>
    <message>
        <source>The font the page asks for</source>
        <translation>Die Schriftart, die die Seite verlangt</translation>
    </message>
    <message>
        <source>Font size</source>
        <translation>Schriftgröße</translation>
    </message>
    <message>
        <source>Font color</source>
        <translation>Schriftfarbe</translation>
    </message>
    <message>
        <source>Chooses the color of the font</source>
        <translation>Wählt die Farbe der Schrift</translation>
    </message>
    <message>
        <source>Font color code</source>
        <translation>Code der Schriftfarbe</translation>
    </message>
    <message>
        <source>Stops the changing banner below the window</source>
        <translation>Hält das wechselnde Banner unter dem Fenster an</translation>
    </message>
    <message>
        <source>Writes the table&apos;s first row as header cells</source>
        <translation>Schreibt die erste Zeile der Tabelle als Kopfzellen</translation>
    </message>
    <message>
        <source>Writes links to the text&apos;s headings after the page&apos;s heading</source>
        <translation>Schreibt nach der Überschrift der Seite Verweise auf die Überschriften des Texts</translation>
    </message>
    <message>
        <source>Classic pages as the program always wrote them, or HTML5 pages</source>
        <translation>Klassische Seiten, wie das Programm sie immer schrieb, oder HTML5-Seiten</translation>
    </message>
    <message>
        <source>Ends the page with the program&apos;s credit and the date</source>
        <translation>Beendet die Seite mit dem Vermerk des Programms und dem Datum</translation>
    </message>
    <message>
        <source>Page language</source>
        <translation>Seitensprache</translation>
    </message>
    <message>
        <source>Opens the maker&apos;s web site in the browser</source>
        <translation>Öffnet die Website des Herstellers im Browser</translation>
    </message>
    <message>
        <source>Starts an e-mail to the maker&apos;s support</source>
        <translation>Beginnt eine E-Mail an den Support des Herstellers</translation>
    </message>
    <message>
        <source>The language the page declares, such as en or de-CH; empty: the locale&apos;s</source>
        <translation>Die Sprache, die die Seite angibt, etwa en oder de-CH; leer: die des Gebietsschemas</translation>
    </message>
</context>
<context>
    <name>qv::WindowBatch</name>
    <message>
        <source>Nothing was converted.</source>
        <translation>Es wurde nichts umgewandelt.</translation>
    </message>
    <message>
        <source>Converting file %1 of %2: %3</source>
        <translation>Datei %1 von %2 wird umgewandelt: %3</translation>
    </message>
    <message>
        <source>not converted</source>
        <translation>nicht umgewandelt</translation>
    </message>
    <message numerus="yes">
        <source>Finished Conversion: %1 of %2 files converted.</source>
        <translation>
            <numerusform>Umwandlung abgeschlossen: %1 von %2 Dateien umgewandelt.</numerusform>
            <numerusform>Umwandlung abgeschlossen: %1 von %2 Dateien umgewandelt.</numerusform>
        </translation>
    </message>
    <message>
        <source>Not converted:</source>
        <translation>Nicht umgewandelt:</translation>
    </message>
    <message>
        <source>%1: %2</source>
        <comment>a file&apos;s name: why it was not converted</comment>
        <translation>%1: %2</translation>
    </message>
</context>
<context>
    <name>qv::frmMain</name>
    <message>
        <source>&amp;Bar</source>
        <translation>Kom&amp;pakt</translation>
    </message>
    <message>
        <source>&amp;Input/Output</source>
        <translation>&amp;Ein-/Ausgabe</translation>
    </message>
    <message>
        <source>&amp;Web Page properties</source>
        <translation>&amp;Webseite</translation>
    </message>
    <message>
        <source>&amp;General</source>
        <translation>&amp;Allgemein</translation>
    </message>
    <message>
        <source>&amp;About</source>
        <translation>Übe&amp;r</translation>
    </message>
    <message>
        <source>&amp;Output Format</source>
        <translation>Ausgabe&amp;format</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>&amp;Convert</source>
        <translation>&amp;Umwandeln</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Pre&amp;view</source>
        <translation>&amp;Vorschau</translation>
    </message>
    <message>
        <source>Ce&amp;nter</source>
        <translation>&amp;Mitte</translation>
    </message>
    <message>
        <source>Go B&amp;utton</source>
        <translation>L&amp;os-Knopf</translation>
    </message>
    <message>
        <source>Headi&amp;ng row</source>
        <translation>K&amp;opfzeile</translation>
    </message>
    <message>
        <source>Con&amp;tents</source>
        <translation>Inhal&amp;t</translation>
    </message>
    <message>
        <source>Open page</source>
        <translation>Seite öffnen</translation>
    </message>
    <message>
        <source>Opens the page just written in the web browser</source>
        <translation>Öffnet die eben geschriebene Seite im Webbrowser</translation>
    </message>
    <message>
        <source>Input</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Clipboar&amp;d</source>
        <translation>Abla&amp;ge</translation>
    </message>
    <message>
        <source>Fi&amp;le</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Ausgabe</translation>
    </message>
    <message>
        <source>Clipboa&amp;rd</source>
        <translation>Ab&amp;lage</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>Date&amp;i</translation>
    </message>
    <message>
        <source>Free stan&amp;ding Web page</source>
        <translation>Eige&amp;nständige Webseite</translation>
    </message>
    <message>
        <source>Page st&amp;yle</source>
        <translation>Seiten&amp;stil</translation>
    </message>
    <message>
        <source>Credit bloc&amp;k</source>
        <translation>Vermer&amp;k</translation>
    </message>
    <message>
        <source>BG Colo&amp;r</source>
        <translation>H&amp;G-Farbe</translation>
    </message>
    <message>
        <source>Char&amp;Set</source>
        <translation>&amp;Charset</translation>
    </message>
    <message>
        <source>Classic pages only: the character set the page declares; an HTML5 page is always UTF-8</source>
        <translation>Nur klassische Seiten: der Zeichensatz, den die Seite angibt; eine HTML5-Seite ist immer UTF-8</translation>
    </message>
    <message>
        <source>Background I&amp;mage</source>
        <translation>Hintergrun&amp;dbild</translation>
    </message>
    <message>
        <source>T&amp;ext Color</source>
        <translation>Te&amp;xtfarbe</translation>
    </message>
    <message>
        <source>Tit&amp;le</source>
        <translation>T&amp;itel</translation>
    </message>
    <message>
        <source>Style sheets</source>
        <translation>Stylesheets</translation>
    </message>
    <message>
        <source>HTML5 pages only: the addresses of your own style sheets, separated by spaces, linked after the page&apos;s own rules</source>
        <translation>Nur HTML5-Seiten: die Adressen Ihrer eigenen Stylesheets, durch Leerzeichen getrennt, nach den Regeln der Seite eingebunden</translation>
    </message>
    <message>
        <source>Default style</source>
        <translation>Standardstil</translation>
    </message>
    <message>
        <source>HTML5 pages only: the page&apos;s own rules for reading on a desk, a phone, in the dark and on paper</source>
        <translation>Nur HTML5-Seiten: die Regeln der Seite für das Lesen am Schreibtisch, auf dem Telefon, im Dunkeln und auf Papier</translation>
    </message>
    <message>
        <source>&amp;Footer</source>
        <translation>Fuß&amp;zeile</translation>
    </message>
    <message>
        <source>www.do&amp;main = http://www.domain</source>
        <translation>www.doma&amp;in = http://www.domain</translation>
    </message>
    <message>
        <source>ftp.&amp;domain = ftp://ftp.domain</source>
        <translation>ftp.&amp;domain = ftp://ftp.domain</translation>
    </message>
    <message>
        <source>&amp;Remove trailing punctuation</source>
        <translation>Sat&amp;zzeichen am Ende weg</translation>
    </message>
    <message>
        <source>&amp;Enable email address recognition</source>
        <translation>E-Mai&amp;l-Adressen erkennen</translation>
    </message>
    <message>
        <source>&amp;Font</source>
        <translation>S&amp;chriftart</translation>
    </message>
    <message>
        <source>Si&amp;ze</source>
        <translation>&amp;Grad</translation>
    </message>
    <message>
        <source>Co&amp;lor</source>
        <translation>Farbto&amp;n</translation>
    </message>
    <message>
        <source>Di&amp;sable banners</source>
        <translation>&amp;Keine Banner</translation>
    </message>
    <message>
        <source>&amp;Page language</source>
        <translation>&amp;Seitensprache</translation>
    </message>
    <message>
        <source>The language an HTML5 page declares, such as en or de-CH; empty: the language of your locale</source>
        <translation>Die Sprache, die eine HTML5-Seite angibt, etwa en oder de-CH; leer: die Sprache Ihres Gebietsschemas</translation>
    </message>
    <message>
        <source>Sample
Text</source>
        <translation>Muster-
text</translation>
    </message>
    <message>
        <source>Quorvel turns plain text into web pages</source>
        <translation>Quorvel macht aus reinem Text Webseiten</translation>
    </message>
</context>
</TS>
