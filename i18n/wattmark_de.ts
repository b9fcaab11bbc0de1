<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>ChartExport</name>
    <message>
        <source>the picture is too large.</source>
        <translation>das Bild ist zu groß.</translation>
    </message>
    <message>
        <source>the PDF could not be started.</source>
        <translation>das PDF konnte nicht begonnen werden.</translation>
    </message>
    <message>
        <source>the chart has no size.</source>
        <translation>das Diagramm hat keine Größe.</translation>
    </message>
</context>
<context>
    <name>FileWrite</name>
    <message>
        <source>the earlier file %1 is kept as %2</source>
        <translation>die frühere Datei %1 ist als %2 aufbewahrt</translation>
    </message>
    <message>
        <source>the file already there cannot be moved aside</source>
        <translation>die schon vorhandene Datei kann nicht beiseitegelegt werden</translation>
    </message>
    <message>
        <source>the file cannot be written</source>
        <translation>die Datei kann nicht geschrieben werden</translation>
    </message>
    <message>
        <source>the registry key cannot be written</source>
        <translation>der Registrierungsschlüssel kann nicht geschrieben werden</translation>
    </message>
</context>
<context>
    <name>MeasuredDuty</name>
    <message>
        <source>no time (fixed interval)</source>
        <translation>Ohne Zeitangabe (festes Intervall)</translation>
    </message>
    <message>
        <source>ISO 8601 (yyyy-MM-dd HH:mm)</source>
        <translation>ISO 8601 (JJJJ-MM-TT hh:mm)</translation>
    </message>
    <message>
        <source>day first (dd.MM.yyyy HH:mm)</source>
        <translation>Tag zuerst (TT.MM.JJJJ hh:mm)</translation>
    </message>
    <message>
        <source>month first (MM/dd/yyyy h:mm AM/PM)</source>
        <translation>Monat zuerst (MM/TT/JJJJ h:mm AM/PM)</translation>
    </message>
    <message>
        <source>Line %1: </source>
        <translation>Zeile %1: </translation>
    </message>
    <message>
        <source>the file holds binary data, not text.</source>
        <translation>die Datei enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>The file holds binary data, not text.</source>
        <translation>Die Datei enthält Binärdaten, keinen Text.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <translation>Die Datei ist leer.</translation>
    </message>
    <message>
        <source>No column of the file holds numbers.</source>
        <translation>Keine Spalte der Datei enthält Zahlen.</translation>
    </message>
    <message>
        <source>Column %1</source>
        <translation>Spalte %1</translation>
    </message>
    <message>
        <source>The file cannot be read: %1</source>
        <translation>Die Datei kann nicht gelesen werden: %1</translation>
    </message>
    <message>
        <source>Choose a column of values.</source>
        <translation>Wählen Sie die Spalte mit den Werten.</translation>
    </message>
    <message>
        <source>The log has no time: give the interval between its rows.</source>
        <translation>Das Protokoll enthält keine Zeitangaben: Geben Sie den zeitlichen Abstand zwischen den Zeilen an.</translation>
    </message>
    <message>
        <source>The flow at 100 % must be above 0.</source>
        <translation>Der Durchfluss bei 100 % muss größer als 0 sein.</translation>
    </message>
    <message>
        <source>the time goes backwards (%1 after %2 on line %3). The log is not read: sort it by time first.</source>
        <translation>die Zeit springt zurück (%1 nach %2 in Zeile %3). Das Protokoll wird nicht eingelesen: Sortieren Sie es zuerst nach der Zeit.</translation>
    </message>
    <message>
        <source>No row has a number in the column &quot;%1&quot;.</source>
        <translation>Keine Zeile enthält eine Zahl in der Spalte „%1“.</translation>
    </message>
    <message>
        <source>Every value in the column &quot;%1&quot; is 0: the log shows no running.</source>
        <translation>Alle Werte in der Spalte „%1“ sind 0: Laut Protokoll war die Anlage nie in Betrieb.</translation>
    </message>
    <message>
        <source>The log needs at least two samples at different times.</source>
        <translation>Das Protokoll braucht mindestens zwei Messwerte zu verschiedenen Zeitpunkten.</translation>
    </message>
    <message>
        <source>The 99th percentile of the column &quot;%1&quot; is not above 0: type the flow at 100 %.</source>
        <translation>Das 99. Perzentil der Spalte „%1“ ist nicht größer als 0: Geben Sie den Durchfluss bei 100 % ein.</translation>
    </message>
    <message>
        <source>the file changed while it was read.</source>
        <translation>die Datei wurde während des Lesens geändert.</translation>
    </message>
    <message>
        <source>Every value is below the standstill limit: the log shows no running.</source>
        <translation>Alle Werte liegen unter der Stillstandsgrenze: Laut Protokoll war die Anlage nie in Betrieb.</translation>
    </message>
    <message>
        <source>MM/dd/yyyy</source>
        <comment>date of the report line</comment>
        <translation>dd.MM.yyyy</translation>
    </message>
    <message>
        <source>Duty cycle from measured data: %1 to %2, %3 values</source>
        <translation>Arbeitszyklus aus Messdaten: %1 bis %2, %3 Werte</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm:ss</source>
        <comment>a time of the log, as shown</comment>
        <translation>dd.MM.yyyy HH:mm:ss</translation>
    </message>
    <message>
        <source>yyyy-MM-dd HH:mm</source>
        <comment>a time of the log, as shown</comment>
        <translation>dd.MM.yyyy HH:mm</translation>
    </message>
    <message>
        <source>Daylight saving time change detected (line %1, %2 after %3): the clocks went back an hour, the repeated hour is counted as the time that passed.</source>
        <translation>Zeitumstellung erkannt (Zeile %1, %2 nach %3): Die Uhren wurden um eine Stunde zurückgestellt; die doppelt durchlaufene Stunde zählt als tatsächlich vergangene Zeit.</translation>
    </message>
    <message>
        <source>Daylight saving time change detected (line %1, %2 after %3): the clocks went forward an hour, which is no gap.</source>
        <translation>Zeitumstellung erkannt (Zeile %1, %2 nach %3): Die Uhren wurden um eine Stunde vorgestellt; das ist keine Lücke.</translation>
    </message>
    <message>
        <source>Samples at the same time as the one before, counted for no time: %1, the first on line %2.</source>
        <translation>Messwerte mit demselben Zeitstempel wie der vorhergehende, ohne Dauer gezählt: %1, der erste in Zeile %2.</translation>
    </message>
    <message>
        <source>Samples of a speed too low to lift the static head: %1, counted as running at the lowest duty point (10 %).</source>
        <translation>Messwerte mit zu geringer Drehzahl, um die statische Förderhöhe zu überwinden: %1, als Betrieb in der untersten Durchflussstufe (10 %) gezählt.</translation>
    </message>
    <message>
        <source>Every running sample is above 100 % flow: check the flow at 100 %.</source>
        <translation>Alle Messwerte im Betrieb liegen über 100 % Durchfluss: Prüfen Sie den Durchfluss bei 100 %.</translation>
    </message>
    <message>
        <source>No gaps (steps over %1 min)</source>
        <translation>Keine Lücken (Abstände über %1 min)</translation>
    </message>
    <message>
        <source>1 gap of %2 h (a step over %1 min)</source>
        <translation>1 Lücke von %2 h (Abstand über %1 min)</translation>
    </message>
    <message>
        <source>%1 gaps (steps over %2 min), together %3 h</source>
        <translation>%1 Lücken (Abstände über %2 min), zusammen %3 h</translation>
    </message>
    <message>
        <source>Logged without time: %1 samples, one every %2 s</source>
        <translation>Ohne Zeitangabe aufgezeichnet: %1 Messwerte im Abstand von %2 s</translation>
    </message>
    <message>
        <source>Logged: %1 to %2</source>
        <translation>Messzeitraum: %1 bis %2</translation>
    </message>
</context>
<context>
    <name>ReportExport</name>
    <message>
        <source>the PDF document could not be made</source>
        <translation>das PDF-Dokument konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>the GIF picture could not be made (%1)</source>
        <translation>das GIF-Bild konnte nicht erstellt werden (%1)</translation>
    </message>
    <message>
        <source>no picture to write</source>
        <translation>kein Bild zu schreiben</translation>
    </message>
    <message>
        <source>no pages to write</source>
        <translation>keine Seiten zu schreiben</translation>
    </message>
    <message>
        <source>a page could not be drawn</source>
        <translation>eine Seite konnte nicht gezeichnet werden</translation>
    </message>
    <message>
        <source>the pages are too large for a TIFF file</source>
        <translation>die Seiten sind zu groß für eine TIFF-Datei</translation>
    </message>
</context>
<context>
    <name>TAPPSEL2</name>
    <message>
        <source>Select Application</source>
        <translation>Anwendung wählen</translation>
    </message>
    <message>
        <source>Select from the following options:</source>
        <translation>Wählen Sie eine der folgenden Möglichkeiten:</translation>
    </message>
    <message>
        <source>&amp;Fan Application</source>
        <translation>&amp;Lüfteranwendung</translation>
    </message>
    <message>
        <source>Start a New Fan Application Estimation</source>
        <translation>Neue Berechnung für eine Lüfteranwendung beginnen</translation>
    </message>
    <message>
        <source>&amp;Pump Application</source>
        <translation>&amp;Pumpenanwendung</translation>
    </message>
    <message>
        <source>Start a New Pump Application Estimation</source>
        <translation>Neue Berechnung für eine Pumpenanwendung beginnen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TAboutBox</name>
    <message>
        <source>EXCEPTION ERROR : </source>
        <comment>IDS_2</comment>
        <translation>AUSNAHMEFEHLER : </translation>
    </message>
    <message>
        <source> Program Aborted !</source>
        <comment>IDS_3</comment>
        <translation> Programm abgebrochen !</translation>
    </message>
    <message>
        <source>unknown error</source>
        <comment>unhandled error without a text</comment>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>About </source>
        <comment>IDS_1</comment>
        <translation>Info über </translation>
    </message>
    <message>
        <source>Version: </source>
        <comment>IDS_0</comment>
        <translation>Version: </translation>
    </message>
</context>
<context>
    <name>TCALCREP</name>
    <message>
        <source>Wattmark Calculation Overview</source>
        <translation>Wattmark-Berechnungsübersicht</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Durchfluss</translation>
    </message>
    <message>
        <source>Annual Operating Time</source>
        <translation>Jährliche Betriebszeit</translation>
    </message>
    <message>
        <source>Operational</source>
        <translation>Betriebsleistung</translation>
    </message>
    <message>
        <source>Cost per Hour</source>
        <translation>Kosten pro Stunde</translation>
    </message>
    <message>
        <source>Operating Cost</source>
        <translation>Betriebskosten</translation>
    </message>
    <message>
        <source>hrs/year</source>
        <translation>Std./Jahr</translation>
    </message>
    <message>
        <source>TOTAL :</source>
        <translation>SUMME :</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Hilfe anzeigen!</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go one step back</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Shaft </source>
        <comment>IDS_10</comment>
        <translation>Welle </translation>
    </message>
    <message>
        <source>AIR</source>
        <comment>IDS_0</comment>
        <translation>LUFT</translation>
    </message>
    <message>
        <source>LIQUID</source>
        <comment>IDS_5</comment>
        <translation>FLÜSSIGKEIT</translation>
    </message>
    <message>
        <source>Annual energy use</source>
        <translation>Jährlicher Energieverbrauch</translation>
    </message>
    <message>
        <source>Energy the VFD saves against this method per year</source>
        <translation>Energieeinsparung des FU gegenüber diesem Verfahren pro Jahr</translation>
    </message>
    <message>
        <source>CO2 the VFD avoids per year (</source>
        <translation>Vom FU vermiedenes CO2 pro Jahr (</translation>
    </message>
    <message>
        <source>Net present value of the VFD (</source>
        <translation>Kapitalwert des FU (</translation>
    </message>
    <message>
        <source>Internal rate of return of the VFD</source>
        <translation>Interner Zinsfuß des FU</translation>
    </message>
</context>
<context>
    <name>TCLG</name>
    <message>
        <source>Company Logo</source>
        <translation>Firmenlogo</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Accept</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>Press here to cancel</source>
        <translation>Hier klicken, um abzubrechen</translation>
    </message>
    <message>
        <source>&amp;Select File</source>
        <translation>&amp;Datei wählen</translation>
    </message>
    <message>
        <source>Select graphics file</source>
        <translation>Grafikdatei wählen</translation>
    </message>
    <message>
        <source>Company Logo, Size 250 x 100 pixels</source>
        <comment>IDS_2</comment>
        <translation>Firmenlogo, Größe 250 x 100 Pixel</translation>
    </message>
    <message>
        <source>Invalid graphic format, company logo not loaded !</source>
        <comment>IDS_0</comment>
        <translation>Ungültiges Grafikformat, Firmenlogo nicht geladen!</translation>
    </message>
    <message>
        <source>All supported pictures</source>
        <translation>Alle unterstützten Bilder</translation>
    </message>
    <message>
        <source>PNG pictures</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>GIF pictures</source>
        <translation>GIF-Bilder</translation>
    </message>
    <message>
        <source>JPEG pictures</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>Bitmaps</source>
        <translation>Bitmaps</translation>
    </message>
    <message>
        <source>Icons</source>
        <translation>Symbole</translation>
    </message>
    <message>
        <source>SVG drawings</source>
        <translation>SVG-Zeichnungen</translation>
    </message>
    <message>
        <source>Select Company Logo</source>
        <translation>Firmenlogo wählen</translation>
    </message>
</context>
<context>
    <name>TEMAILREPORT</name>
    <message>
        <source>The e-mail address &quot;%1&quot; begins with a hyphen, so the mail program would take it for an option. Please correct the address.</source>
        <comment>address refused</comment>
        <translation>Die E-Mail-Adresse „%1“ beginnt mit einem Bindestrich; das E-Mail-Programm würde sie für eine Option halten. Bitte korrigieren Sie die Adresse.</translation>
    </message>
    <message>
        <source>The e-mail address holds a line break or another control character. Please correct the address.</source>
        <comment>address refused</comment>
        <translation>Die E-Mail-Adresse enthält einen Zeilenumbruch oder ein anderes Steuerzeichen. Bitte korrigieren Sie die Adresse.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not an e-mail address. Please correct the address.</source>
        <comment>address refused</comment>
        <translation>„%1“ ist keine E-Mail-Adresse. Bitte korrigieren Sie die Adresse.</translation>
    </message>
    <message>
        <source>E-Mail Report</source>
        <translation>E-Mail-Bericht</translation>
    </message>
    <message>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <source>To:</source>
        <translation>An:</translation>
    </message>
    <message>
        <source>Subject:</source>
        <translation>Betreff:</translation>
    </message>
    <message>
        <source>Message:</source>
        <translation>Nachricht:</translation>
    </message>
    <message>
        <source>Create &amp;E-Mail</source>
        <translation>&amp;E-Mail erstellen</translation>
    </message>
    <message>
        <source>&amp;Go back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Preparing Attachement...</source>
        <comment>IDS_0</comment>
        <translation>Anhang wird vorbereitet...</translation>
    </message>
    <message>
        <source>report.pdf</source>
        <comment>IDS_6</comment>
        <translation>Bericht.pdf</translation>
    </message>
    <message>
        <source>An error occurred exporting the active estimation!</source>
        <comment>IDS_3</comment>
        <translation>Beim Exportieren der aktiven Berechnung ist ein Fehler aufgetreten!</translation>
    </message>
    <message>
        <source>An error occurred during export of the report !</source>
        <comment>IDS_2</comment>
        <translation>Beim Exportieren des Berichts ist ein Fehler aufgetreten !</translation>
    </message>
    <message>
        <source>Opening email program...</source>
        <comment>IDS_4</comment>
        <translation>E-Mail-Programm wird geöffnet...</translation>
    </message>
    <message>
        <source>No e-mail program could be opened.</source>
        <comment>no mail program</comment>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden.</translation>
    </message>
    <message>
        <source>No e-mail program could be opened. The report has been saved as
%1
so that you can attach it to a mail yourself.</source>
        <comment>no mail program</comment>
        <translation>Es konnte kein E-Mail-Programm geöffnet werden. Der Bericht wurde gespeichert als
%1
Sie können ihn selbst an eine E-Mail anhängen.</translation>
    </message>
    <message>
        <source>Open &amp;Folder</source>
        <comment>no mail program</comment>
        <translation>&amp;Ordner öffnen</translation>
    </message>
    <message>
        <source>Ok</source>
        <comment>IDS_5</comment>
        <translation>Ok</translation>
    </message>
</context>
<context>
    <name>TEXPORTOPTIONS</name>
    <message>
        <source>Export Options</source>
        <translation>Exportoptionen</translation>
    </message>
    <message>
        <source> dpi</source>
        <translation> dpi</translation>
    </message>
    <message>
        <source>&amp;Resolution:</source>
        <translation>&amp;Auflösung:</translation>
    </message>
    <message>
        <source>JPEG &amp;quality:</source>
        <translation>JPEG-&amp;Qualität:</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
</context>
<context>
    <name>TFANFORM</name>
    <message>
        <source>TAG NUMBER A1 NOT FOUND!</source>
        <comment>IDS_239</comment>
        <translation>TAG-NUMMER A1 NICHT GEFUNDEN!</translation>
    </message>
    <message>
        <source>No Speed Control</source>
        <comment>IDS_125</comment>
        <translation>Ohne Drehzahlregelung</translation>
    </message>
    <message>
        <source>Variable Speed Drive</source>
        <comment>IDS_126</comment>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Outlet Damper Control</source>
        <comment>IDS_127</comment>
        <translation>Drosselklappenregelung</translation>
    </message>
    <message>
        <source>Inlet Vane Control</source>
        <comment>IDS_128</comment>
        <translation>Drallregelung</translation>
    </message>
    <message>
        <source>Throttling Valve Control</source>
        <comment>IDS_188</comment>
        <translation>Drosselventilregelung</translation>
    </message>
    <message>
        <source>Never</source>
        <comment>IDS_172</comment>
        <translation>Nie</translation>
    </message>
    <message>
        <source> Years</source>
        <comment>IDS_173</comment>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>n/a</source>
        <comment>figure that cannot be computed</comment>
        <translation>n. b.</translation>
    </message>
    <message>
        <source>Payback Estimation: Pump Application </source>
        <comment>IDS_120</comment>
        <translation>Amortisationsberechnung: Pumpenanwendung </translation>
    </message>
    <message>
        <source>Payback Estimation: Fan Application </source>
        <comment>IDS_115</comment>
        <translation>Amortisationsberechnung: Lüfteranwendung </translation>
    </message>
    <message>
        <source>Fan &amp; Pump Analysis using a Variable Frequency Drive</source>
        <translation>Lüfter- und Pumpenanalyse mit Frequenzumrichter</translation>
    </message>
    <message>
        <source>Customer Information</source>
        <translation>Kundeninformationen</translation>
    </message>
    <message>
        <source>System Data</source>
        <translation>Anlagendaten</translation>
    </message>
    <message>
        <source>Energy Estimation</source>
        <translation>Energieberechnung</translation>
    </message>
    <message>
        <source>Energy Graphs</source>
        <translation>Energiediagramme</translation>
    </message>
    <message>
        <source>Report</source>
        <translation>Bericht</translation>
    </message>
    <message>
        <source>Enter duty cycle percentage, total 100%</source>
        <translation>Anteil am Arbeitszyklus eingeben, Summe 100%</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Company :</source>
        <translation>Firma :</translation>
    </message>
    <message>
        <source>Name :</source>
        <translation>Name :</translation>
    </message>
    <message>
        <source>Title :</source>
        <translation>Anrede :</translation>
    </message>
    <message>
        <source>Address :</source>
        <translation>Adresse :</translation>
    </message>
    <message>
        <source>City / State / Zip :</source>
        <translation>PLZ / Ort / Bundesland :</translation>
    </message>
    <message>
        <source>Country:</source>
        <translation>Land:</translation>
    </message>
    <message>
        <source>Telephone number :</source>
        <translation>Telefonnummer :</translation>
    </message>
    <message>
        <source>Fax number :</source>
        <translation>Faxnummer :</translation>
    </message>
    <message>
        <source>E-Mail Address :</source>
        <translation>E-Mail-Adresse :</translation>
    </message>
    <message>
        <source>NOTE:</source>
        <translation>HINWEIS:</translation>
    </message>
    <message>
        <source>Customer information is currently disabled and will not show on the final report, to enable click </source>
        <translation>Die Kundeninformationen sind zurzeit ausgeschaltet und erscheinen nicht im Bericht. Zum Einschalten klicken Sie </translation>
    </message>
    <message>
        <source>here.</source>
        <translation>hier.</translation>
    </message>
    <message>
        <source>Click here to change customer information setting.</source>
        <translation>Hier klicken, um die Einstellung der Kundeninformationen zu ändern.</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>Zurück&amp;setzen</translation>
    </message>
    <message>
        <source>Clear customer information</source>
        <translation>Kundeninformationen löschen</translation>
    </message>
    <message>
        <source>Report &amp;Layout</source>
        <translation>&amp;Berichtslayout</translation>
    </message>
    <message>
        <source>View/Edit Report layout</source>
        <translation>Berichtslayout ansehen/bearbeiten</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>GO back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Get Help!</source>
        <translation>Hilfe anzeigen!</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Continue to next step!</source>
        <translation>Weiter zum nächsten Schritt!</translation>
    </message>
    <message>
        <source>Hours</source>
        <translation>Stunden</translation>
    </message>
    <message>
        <source>Days</source>
        <translation>Tage</translation>
    </message>
    <message>
        <source>Weeks</source>
        <translation>Wochen</translation>
    </message>
    <message>
        <source>Operation:</source>
        <translation>Betrieb:</translation>
    </message>
    <message>
        <source>Hours per Day of operation :</source>
        <translation>Betriebsstunden pro Tag :</translation>
    </message>
    <message>
        <source>Days per Week of Operation :</source>
        <translation>Betriebstage pro Woche :</translation>
    </message>
    <message>
        <source>Weeks per Year of Operation :</source>
        <translation>Betriebswochen pro Jahr :</translation>
    </message>
    <message>
        <source>Cost per kWh :</source>
        <translation>Kosten pro kWh :</translation>
    </message>
    <message>
        <source>AC Motor Data:</source>
        <translation>AC-Motordaten:</translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <translation>Motorleistung:</translation>
    </message>
    <message>
        <source>Motor Efficiency :</source>
        <translation>Motorwirkungsgrad :</translation>
    </message>
    <message>
        <source>Drive Efficiency :</source>
        <translation>Umrichterwirkungsgrad :</translation>
    </message>
    <message>
        <source>Incentive</source>
        <translation>Förderung</translation>
    </message>
    <message>
        <source>Company Incentive :</source>
        <translation>Förderbetrag :</translation>
    </message>
    <message>
        <source>VFD / Inverter Data</source>
        <translation>Frequenzumrichterdaten</translation>
    </message>
    <message>
        <source>Variable Frequency Drive Cost :</source>
        <translation>Kosten des Frequenzumrichters :</translation>
    </message>
    <message>
        <source>Duty Cycle Percentages:</source>
        <translation>Arbeitszyklus in Prozent:</translation>
    </message>
    <message>
        <source>_____ +</source>
        <translation>_____ +</translation>
    </message>
    <message>
        <source>% (must equal 100%)</source>
        <comment>IDS_246</comment>
        <translation>% (muss 100% ergeben)</translation>
    </message>
    <message>
        <source>Reset Duty Cycle to Default Values</source>
        <translation>Arbeitszyklus auf die Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Go back one step</source>
        <translation>Einen Schritt zurück</translation>
    </message>
    <message>
        <source>Click control buttons for individual energy estimations</source>
        <translation>Klicken Sie auf eine Regelungsart, um ihre Energieberechnung im Einzelnen zu sehen</translation>
    </message>
    <message>
        <source>Annual Energy Cost</source>
        <translation>Jährliche Energiekosten</translation>
    </message>
    <message>
        <source> Annual Energy Savings using a VFD versus:</source>
        <translation> Jährliche Energieeinsparung mit Frequenzumrichter gegenüber:</translation>
    </message>
    <message>
        <source>Payback Time VFD versus:</source>
        <translation>Amortisationszeit FU gegenüber:</translation>
    </message>
    <message>
        <source>(Includes Incentive)</source>
        <translation>(einschließlich Förderung)</translation>
    </message>
    <message>
        <source>Save Estimation</source>
        <translation>Berechnung speichern</translation>
    </message>
    <message>
        <source>Save Energy Estimation</source>
        <translation>Energieberechnung speichern</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close Energy Estimation</source>
        <translation>Energieberechnung schließen</translation>
    </message>
    <message>
        <source>kW</source>
        <comment>IDS_234</comment>
        <translation>kW</translation>
    </message>
    <message>
        <source>HP</source>
        <comment>IDS_235</comment>
        <translation>HP</translation>
    </message>
    <message>
        <source>, Active Project: Pump Application</source>
        <comment>IDS_237</comment>
        <translation>, Aktives Projekt: Pumpenanwendung</translation>
    </message>
    <message>
        <source>, Active Project: Fan Application</source>
        <comment>IDS_236</comment>
        <translation>, Aktives Projekt: Lüfteranwendung</translation>
    </message>
    <message>
        <source>No Speed Control: Energy Cost when the motor is running across the line.</source>
        <comment>IDS_248</comment>
        <translation>Ohne Drehzahlregelung: Energiekosten, wenn der Motor direkt am Netz läuft.</translation>
    </message>
    <message>
        <source>Total Duty Cycle Percentages should equal 100%</source>
        <comment>IDS_240</comment>
        <translation>Die Summe der Prozentwerte des Arbeitszyklus muss 100% ergeben</translation>
    </message>
    <message>
        <source>Percentages entered currently equal: </source>
        <comment>IDS_241</comment>
        <translation>Die eingegebenen Prozentwerte ergeben zurzeit: </translation>
    </message>
    <message>
        <source>Percentage Flow (%)</source>
        <comment>IDS_7</comment>
        <translation>Prozentualer Durchfluss (%)</translation>
    </message>
    <message>
        <source>Annual Operating Cost / Pumping Application</source>
        <comment>IDS_23</comment>
        <translation>Jährliche Betriebskosten / Pumpenanwendung</translation>
    </message>
    <message>
        <source>Annual Operating Cost / Fan Application</source>
        <comment>IDS_5</comment>
        <translation>Jährliche Betriebskosten / Lüfteranwendung</translation>
    </message>
    <message>
        <source>Operating cost </source>
        <comment>IDS_6</comment>
        <translation>Betriebskosten </translation>
    </message>
    <message>
        <source>Inverter</source>
        <comment>IDS_0</comment>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <comment>IDS_4</comment>
        <translation>Drosselventil</translation>
    </message>
    <message>
        <source>Outlet Damper</source>
        <comment>IDS_1</comment>
        <translation>Drosselklappe</translation>
    </message>
    <message>
        <source>Inlet Vane</source>
        <comment>IDS_2</comment>
        <translation>Drallregler</translation>
    </message>
    <message>
        <source>Annual Hours of operation per percentage Flow Graph for Pumps</source>
        <comment>IDS_59</comment>
        <translation>Jährliche Betriebsstunden je prozentualem Durchfluss für Pumpen</translation>
    </message>
    <message>
        <source>Annual Hours of operation per percentage Flow Graph for Fans</source>
        <comment>IDS_41</comment>
        <translation>Jährliche Betriebsstunden je prozentualem Durchfluss für Lüfter</translation>
    </message>
    <message>
        <source>Annual Hours </source>
        <comment>IDS_42</comment>
        <translation>Betriebsstunden pro Jahr </translation>
    </message>
    <message>
        <source>Annual Hours</source>
        <comment>IDS_51</comment>
        <translation>Betriebsstunden pro Jahr</translation>
    </message>
    <message>
        <source>Percentage Time per percentage Flow Graph for Pumps</source>
        <comment>IDS_95</comment>
        <translation>Prozentuale Betriebszeit je prozentualem Durchfluss für Pumpen</translation>
    </message>
    <message>
        <source>Percentage Time per percentage Flow Graph for Fans</source>
        <comment>IDS_77</comment>
        <translation>Prozentuale Betriebszeit je prozentualem Durchfluss für Lüfter</translation>
    </message>
    <message>
        <source>Percentage Time (%) </source>
        <comment>IDS_78</comment>
        <translation>Betriebszeit (%) </translation>
    </message>
    <message>
        <source>Percentage Time (%)</source>
        <comment>IDS_87</comment>
        <translation>Betriebszeit (%)</translation>
    </message>
    <message>
        <source>Select Energy Graph:</source>
        <translation>Energiediagramm wählen:</translation>
    </message>
    <message>
        <source>Select Energy Estimation Graph</source>
        <translation>Diagramm der Energieberechnung wählen</translation>
    </message>
    <message>
        <source>%Flow versus Cost Estimation Graph</source>
        <translation>%Durchfluss und Betriebskosten</translation>
    </message>
    <message>
        <source>%Flow versus Annual Hours Graph</source>
        <translation>%Durchfluss und jährliche Betriebsstunden</translation>
    </message>
    <message>
        <source>%Flow versus %Time Graph</source>
        <translation>%Durchfluss und %Betriebszeit</translation>
    </message>
    <message>
        <source>Graph &amp;Type</source>
        <translation>Diagramm&amp;typ</translation>
    </message>
    <message>
        <source>Select graph (Area, Bar, etc..)</source>
        <translation>Diagrammtyp wählen (Fläche, Balken usw.)</translation>
    </message>
    <message>
        <source>Double click here to change graph type</source>
        <translation>Doppelklicken, um den Diagrammtyp zu ändern</translation>
    </message>
    <message>
        <source>3&amp;D:</source>
        <translation>3&amp;D:</translation>
    </message>
    <message>
        <source>Switch between 2D and 3D view</source>
        <translation>Zwischen 2D- und 3D-Ansicht umschalten</translation>
    </message>
    <message>
        <source>3D View (%):</source>
        <translation>3D-Ansicht (%):</translation>
    </message>
    <message>
        <source>3D View </source>
        <comment>IDS_238</comment>
        <translation>3D-Ansicht </translation>
    </message>
    <message>
        <source>Change 3D Perspective</source>
        <translation>3D-Perspektive ändern</translation>
    </message>
    <message>
        <source>R&amp;otation:</source>
        <translation>D&amp;rehung:</translation>
    </message>
    <message>
        <source>Rotate Graph</source>
        <translation>Diagramm drehen</translation>
    </message>
    <message>
        <source>&amp;Reset Graph</source>
        <translation>&amp;Ansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Reset graph position</source>
        <translation>Diagrammansicht zurücksetzen</translation>
    </message>
    <message>
        <source>Pattern</source>
        <translation>Muster</translation>
    </message>
    <message>
        <source>Check here to use fill pattern for use with B/W printer</source>
        <translation>Füllmuster für Schwarzweißdrucker verwenden</translation>
    </message>
    <message>
        <source>&amp;Print Graph</source>
        <translation>Diagramm dr&amp;ucken</translation>
    </message>
    <message>
        <source>Print Graph</source>
        <translation>Diagramm drucken</translation>
    </message>
    <message>
        <source>Cost per kWh :</source>
        <comment>FLD01A</comment>
        <translation>Kosten pro kWh :</translation>
    </message>
    <message>
        <source>Motor Power:</source>
        <comment>FLD02A</comment>
        <translation>Motorleistung:</translation>
    </message>
    <message>
        <source>Motor Efficiency :</source>
        <comment>FLD03A</comment>
        <translation>Motorwirkungsgrad :</translation>
    </message>
    <message>
        <source>Drive Efficiency :</source>
        <comment>FLD04A</comment>
        <translation>Umrichterwirkungsgrad :</translation>
    </message>
    <message>
        <source>Company Incentive :</source>
        <comment>FLD05A</comment>
        <translation>Förderbetrag :</translation>
    </message>
    <message>
        <source>Variable Frequency Drive Cost :</source>
        <comment>FLD06A</comment>
        <translation>Kosten des Frequenzumrichters :</translation>
    </message>
    <message>
        <source>Annual Energy Cost</source>
        <comment>HDR02A</comment>
        <translation>Jährliche Energiekosten</translation>
    </message>
    <message>
        <source>(Includes Incentive)</source>
        <comment>HDR09A</comment>
        <translation>(einschließlich Förderung)</translation>
    </message>
    <message>
        <source>Project Name:</source>
        <comment>PROJECTNM01A</comment>
        <translation>Projektname:</translation>
    </message>
    <message>
        <source>Tel: </source>
        <comment>IDS_364</comment>
        <translation>Tel.: </translation>
    </message>
    <message>
        <source>Fax: </source>
        <comment>IDS_365</comment>
        <translation>Fax: </translation>
    </message>
    <message>
        <source>Pump Application</source>
        <comment>IDS_343</comment>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <comment>IDS_342</comment>
        <translation>Lüfteranwendung</translation>
    </message>
    <message>
        <source> Hours</source>
        <comment>IDS_360</comment>
        <translation> Stunden</translation>
    </message>
    <message>
        <source> Hrs</source>
        <comment>IDS_377</comment>
        <translation> Std.</translation>
    </message>
    <message>
        <source>PDF File (*.pdf)</source>
        <translation>PDF-Datei (*.pdf)</translation>
    </message>
    <message>
        <source>RTF File (*.rtf)</source>
        <translation>RTF-Datei (*.rtf)</translation>
    </message>
    <message>
        <source>HTML File (*.html *.htm)</source>
        <translation>HTML-Datei (*.html *.htm)</translation>
    </message>
    <message>
        <source>GIF Picture (*.gif)</source>
        <translation>GIF-Bild (*.gif)</translation>
    </message>
    <message>
        <source>BMP Picture (*.bmp)</source>
        <translation>BMP-Bild (*.bmp)</translation>
    </message>
    <message>
        <source>JPEG Picture (*.jpg *.jpeg)</source>
        <translation>JPEG-Bild (*.jpg *.jpeg)</translation>
    </message>
    <message>
        <source>TIFF Picture (*.tif *.tiff)</source>
        <translation>TIFF-Bild (*.tif *.tiff)</translation>
    </message>
    <message>
        <source>View Wattmark Report</source>
        <translation>Wattmark-Bericht ansehen</translation>
    </message>
    <message>
        <source>This option will show a preview of the Wattmark Report.</source>
        <translation>Diese Option zeigt eine Vorschau des Wattmark-Berichts.</translation>
    </message>
    <message>
        <source>Preview energy estimation report</source>
        <translation>Vorschau des Energieberichts</translation>
    </message>
    <message>
        <source>Print Wattmark Report</source>
        <translation>Wattmark-Bericht drucken</translation>
    </message>
    <message>
        <source>This option will directly print the Energy Estimation Report to one of the installed printers.</source>
        <translation>Diese Option druckt den Energiebericht direkt auf einem der installierten Drucker.</translation>
    </message>
    <message>
        <source>Print energy estimation report</source>
        <translation>Energiebericht drucken</translation>
    </message>
    <message>
        <source>Export  Wattmark Report</source>
        <translation>Wattmark-Bericht exportieren</translation>
    </message>
    <message>
        <source>This option will export the final Wattmark Report to the selected file format.</source>
        <translation>Diese Option exportiert den fertigen Wattmark-Bericht in das gewählte Dateiformat.</translation>
    </message>
    <message>
        <source>Export energy estimation report</source>
        <translation>Energiebericht exportieren</translation>
    </message>
    <message>
        <source>E-mail Wattmark Report</source>
        <translation>Wattmark-Bericht per E-Mail senden</translation>
    </message>
    <message>
        <source>This option will E-mail the Wattmark Report as an attachment (PDF).</source>
        <translation>Diese Option sendet den Wattmark-Bericht als Anhang (PDF) per E-Mail.</translation>
    </message>
    <message>
        <source>Email energy estimation report</source>
        <translation>Energiebericht per E-Mail senden</translation>
    </message>
    <message>
        <source>Select export format</source>
        <translation>Exportformat wählen</translation>
    </message>
    <message>
        <source>PDF File (Adobe Acrobat Reader)</source>
        <translation>PDF-Datei (Adobe Acrobat Reader)</translation>
    </message>
    <message>
        <source>RTF (MS-Word)</source>
        <translation>RTF (MS-Word)</translation>
    </message>
    <message>
        <source>HTML File (Web Browser)</source>
        <translation>HTML-Datei (Webbrowser)</translation>
    </message>
    <message>
        <source>GIF (Graphics Program)</source>
        <translation>GIF (Grafikprogramm)</translation>
    </message>
    <message>
        <source>BMP (Graphics Program)</source>
        <translation>BMP (Grafikprogramm)</translation>
    </message>
    <message>
        <source>JPG (Graphics Program)</source>
        <translation>JPG (Grafikprogramm)</translation>
    </message>
    <message>
        <source>TIFF (Graphics Program)</source>
        <translation>TIFF (Grafikprogramm)</translation>
    </message>
    <message>
        <source>GO!</source>
        <translation>LOS!</translation>
    </message>
    <message>
        <source>The report could not be printed.</source>
        <translation>Der Bericht konnte nicht gedruckt werden.</translation>
    </message>
    <message>
        <source>Export Report</source>
        <translation>Bericht exportieren</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Diese Datei ist schon vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>An error occurred during export of the report !</source>
        <comment>IDS_313</comment>
        <translation>Beim Exportieren des Berichts ist ein Fehler aufgetreten !</translation>
    </message>
    <message>
        <source>The static head is above 70 %: a drive saves little on this system; the savings shown assume the figures entered.</source>
        <comment>static head warning</comment>
        <translation>Der statische Anteil liegt über 70 %: ein Frequenzumrichter spart an dieser Anlage wenig; die gezeigte Einsparung setzt die eingegebenen Werte voraus.</translation>
    </message>
    <message>
        <source>At its minimum speed the drive delivers </source>
        <comment>minimum speed warning 1</comment>
        <translation>Bei seiner Mindestdrehzahl fördert der Umrichter </translation>
    </message>
    <message>
        <source> flow: at the flow points below it the drive runs at its minimum speed and delivers more flow than asked. These points are counted at minimum speed: </source>
        <comment>minimum speed warning 2</comment>
        <translation> Volumenstrom: in den Punkten darunter läuft er mit Mindestdrehzahl und fördert mehr als verlangt. Diese Punkte werden mit Mindestdrehzahl gerechnet: </translation>
    </message>
    <message>
        <source>Static head </source>
        <comment>report note static head</comment>
        <translation>Stat. Anteil </translation>
    </message>
    <message>
        <source>, min. speed </source>
        <comment>report note minimum speed</comment>
        <translation>, min. Drehzahl </translation>
    </message>
    <message>
        <source>little saving</source>
        <comment>report note static head warning</comment>
        <translation>geringe Einsparung</translation>
    </message>
    <message>
        <source>min. speed up to </source>
        <comment>report note minimum speed warning</comment>
        <translation>min. Drehzahl bis </translation>
    </message>
    <message>
        <source> flow</source>
        <comment>report note flow</comment>
        <translation> Fluss</translation>
    </message>
    <message>
        <source>System Curve (Drive):</source>
        <translation>Anlagenkennlinie (FU):</translation>
    </message>
    <message>
        <source>Static part of the total head or pressure at design flow, 0 to 95 % (0 for the cube law)</source>
        <translation>Statischer Anteil der Förderhöhe oder des Drucks im Auslegungspunkt, 0 bis 95 % (0 für das kubische Gesetz)</translation>
    </message>
    <message>
        <source>Static Head :</source>
        <translation>Statischer Anteil :</translation>
    </message>
    <message>
        <source>Lowest speed the drive may run at, 0 to 100 % of full speed</source>
        <translation>Kleinste zulässige Drehzahl des Umrichters, 0 bis 100 % der vollen Drehzahl</translation>
    </message>
    <message>
        <source>Minimum Speed :</source>
        <translation>Mindestdrehzahl :</translation>
    </message>
    <message>
        <source>Duty Cycle</source>
        <comment>HDR04A</comment>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>Operation/AC Motor Data/Drive Data</source>
        <comment>HDR01A</comment>
        <translation>Betrieb/AC-Motordaten/Umrichterdaten</translation>
    </message>
    <message>
        <source>Annual Energy Savings</source>
        <comment>HDR03A</comment>
        <translation>Jährliche Energieeinsparung</translation>
    </message>
    <message>
        <source>Flow (%)</source>
        <comment>HDR05A</comment>
        <translation>Durchfluss (%)</translation>
    </message>
    <message>
        <source>Time (Hrs)</source>
        <comment>HDR06A</comment>
        <translation>Zeit (Std.)</translation>
    </message>
    <message>
        <source>Time (%)</source>
        <comment>HDR07A</comment>
        <translation>Zeit (%)</translation>
    </message>
    <message>
        <source>Payback Time VFD versus:</source>
        <comment>HDR08A</comment>
        <translation>Amortisationsdauer FU verglichen mit:</translation>
    </message>
    <message>
        <source>Annual Operating Hours:</source>
        <comment>LBLAH01A</comment>
        <translation>Jährliche Betriebsstunden:</translation>
    </message>
    <message>
        <source>Page:</source>
        <comment>PAGELBL01A</comment>
        <translation>Seite:</translation>
    </message>
    <message>
        <source>Customer:</source>
        <comment>TO_FieldA</comment>
        <translation>Kunde:</translation>
    </message>
    <message>
        <source>Prepared by:</source>
        <comment>PREPARED_BY_FIELDA</comment>
        <translation>Erstellt von:</translation>
    </message>
    <message>
        <source>Calculations are based on the data available. We accept no liability for the accuracy of the data provided or of the resulting report.</source>
        <comment>Memo27A</comment>
        <translation>Berechnungen basieren auf verfügbaren Daten. Wir übernehmen keine Verantw. f. d. Genauigkeit d. bereitgest. Daten o. d. result. Berichts.</translation>
    </message>
    <message>
        <source>Annual Energy / Pumping Application</source>
        <comment>energy graph</comment>
        <translation>Jährliche Energie / Pumpenanwendung</translation>
    </message>
    <message>
        <source>Annual Energy / Fan Application</source>
        <comment>energy graph</comment>
        <translation>Jährliche Energie / Lüfteranwendung</translation>
    </message>
    <message>
        <source>Energy (kWh)</source>
        <comment>energy graph</comment>
        <translation>Energie (kWh)</translation>
    </message>
    <message>
        <source> kWh</source>
        <comment>energy unit</comment>
        <translation> kWh</translation>
    </message>
    <message>
        <source> t</source>
        <comment>CO2 mass unit</comment>
        <translation> t</translation>
    </message>
    <message>
        <source> kg CO2/kWh</source>
        <comment>emission factor unit</comment>
        <translation> kg CO2/kWh</translation>
    </message>
    <message>
        <source> years</source>
        <comment>service life</comment>
        <translation> Jahre</translation>
    </message>
    <message>
        <source>, discount rate </source>
        <comment>lifetime terms</comment>
        <translation>, Kalkulationszins </translation>
    </message>
    <message>
        <source>, energy price </source>
        <comment>lifetime terms</comment>
        <translation>, Energiepreis </translation>
    </message>
    <message>
        <source> %/year</source>
        <comment>lifetime terms</comment>
        <translation> %/Jahr</translation>
    </message>
    <message>
        <source>Energy and environment: VFD versus No Speed Control</source>
        <comment>report block</comment>
        <translation>Energie und Umwelt: FU gegenüber ohne Drehzahlregelung</translation>
    </message>
    <message>
        <source>Energy saved per year</source>
        <comment>report block</comment>
        <translation>Energieeinsparung pro Jahr</translation>
    </message>
    <message>
        <source>CO2 avoided per year</source>
        <comment>report block</comment>
        <translation>Vermiedenes CO2 pro Jahr</translation>
    </message>
    <message>
        <source>Emission factor</source>
        <comment>report block</comment>
        <translation>Emissionsfaktor</translation>
    </message>
    <message>
        <source>Net present value</source>
        <comment>report block</comment>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>Internal rate of return</source>
        <comment>report block</comment>
        <translation>Interner Zinsfuß</translation>
    </message>
    <message>
        <source>Service life</source>
        <comment>report block</comment>
        <translation>Nutzungsdauer</translation>
    </message>
    <message>
        <source>Discount / escalation</source>
        <comment>report block</comment>
        <translation>Zins / Preissteigerung</translation>
    </message>
    <message>
        <source>kWh/year</source>
        <translation>kWh/Jahr</translation>
    </message>
    <message>
        <source>t CO2/year</source>
        <translation>t CO2/Jahr</translation>
    </message>
    <message>
        <source>Lifetime value of the VFD versus No Speed Control:</source>
        <translation>Wert des FU über die Nutzungsdauer gegenüber ohne Drehzahlregelung:</translation>
    </message>
    <message>
        <source>Net present value (NPV)</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>Internal rate of return (IRR)</source>
        <translation>Interner Zinsfuß</translation>
    </message>
    <message>
        <source>Savings over the service life</source>
        <translation>Einsparung über die Nutzungsdauer</translation>
    </message>
    <message>
        <source>% Flow and energy (kWh)</source>
        <translation>%Durchfluss und Energie (kWh)</translation>
    </message>
    <message>
        <source>A report cannot be saved as a project file (.QVX): the project would be replaced by the report. Please choose another name.</source>
        <translation>Ein Bericht kann nicht als Projektdatei (.QVX) gespeichert werden: Das Projekt würde durch den Bericht ersetzt. Bitte wählen Sie einen anderen Namen.</translation>
    </message>
    <message>
        <source> year</source>
        <comment>service life of one year</comment>
        <translation> Jahr</translation>
    </message>
    <message>
        <source> Hour</source>
        <comment>annual operating hours, one</comment>
        <translation> Stunde</translation>
    </message>
    <message>
        <source>From &amp;Measured Data ...</source>
        <translation>Aus &amp;Messdaten ...</translation>
    </message>
    <message>
        <source>Make the duty cycle from a measured log (CSV); a file may also be dropped here</source>
        <translation>Arbeitszyklus aus einem Messprotokoll (CSV) bestimmen; eine Datei kann auch hier abgelegt werden</translation>
    </message>
    <message>
        <source>Duty Cycle from Measured Data</source>
        <translation>Arbeitszyklus aus Messdaten</translation>
    </message>
    <message>
        <source>Measured logs (*.csv *.txt);;All files (*)</source>
        <translation>Messprotokolle (*.csv *.txt);;Alle Dateien (*)</translation>
    </message>
    <message>
        <source>Annual savings</source>
        <comment>sensitivity figure</comment>
        <translation>Jährliche Einsparung</translation>
    </message>
    <message>
        <source>Payback</source>
        <comment>sensitivity figure</comment>
        <translation>Amortisationszeit</translation>
    </message>
    <message>
        <source>Net present value</source>
        <comment>sensitivity figure</comment>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>Energy price</source>
        <comment>sensitivity input</comment>
        <translation>Energiepreis</translation>
    </message>
    <message>
        <source>Operating hours</source>
        <comment>sensitivity input</comment>
        <translation>Betriebsstunden</translation>
    </message>
    <message>
        <source>Duty cycle</source>
        <comment>sensitivity input</comment>
        <translation>Arbeitszyklus</translation>
    </message>
    <message>
        <source>Static head</source>
        <comment>sensitivity input</comment>
        <translation>Statischer Anteil</translation>
    </message>
    <message>
        <source>Motor efficiency</source>
        <comment>sensitivity input</comment>
        <translation>Motorwirkungsgrad</translation>
    </message>
    <message>
        <source>Drive efficiency</source>
        <comment>sensitivity input</comment>
        <translation>Umrichterwirkungsgrad</translation>
    </message>
    <message>
        <source>Drive cost</source>
        <comment>sensitivity input</comment>
        <translation>Umrichterkosten</translation>
    </message>
    <message>
        <source> h</source>
        <comment>operating hours a year</comment>
        <translation> h</translation>
    </message>
    <message>
        <source> % mean flow</source>
        <comment>duty cycle</comment>
        <translation> % mittlerer Durchfluss</translation>
    </message>
    <message>
        <source> to </source>
        <comment>range of a figure</comment>
        <translation> bis </translation>
    </message>
    <message>
        <source>Range of the savings versus:</source>
        <translation>Bandbreite der Einsparung gegenüber:</translation>
    </message>
    <message>
        <source>Savings Sensitivity</source>
        <translation>Sensitivität der Einsparung</translation>
    </message>
    <message>
        <source>Annual savings against %1</source>
        <translation>Jährliche Einsparung gegenüber %1</translation>
    </message>
    <message>
        <source>Annual savings %1</source>
        <translation>Jährliche Einsparung in %1</translation>
    </message>
    <message>
        <source>Input at its low value</source>
        <translation>Eingabe auf ihrem unteren Wert</translation>
    </message>
    <message>
        <source>Input at its high value</source>
        <translation>Eingabe auf ihrem oberen Wert</translation>
    </message>
    <message>
        <source>Input</source>
        <comment>report sensitivity table</comment>
        <translation>Eingabe</translation>
    </message>
    <message>
        <source>Low value</source>
        <comment>report sensitivity table</comment>
        <translation>Unterer Wert</translation>
    </message>
    <message>
        <source>High value</source>
        <comment>report sensitivity table</comment>
        <translation>Oberer Wert</translation>
    </message>
    <message>
        <source>Savings
at low</source>
        <comment>report sensitivity table</comment>
        <translation>Einsparung
unterer Wert</translation>
    </message>
    <message>
        <source>Savings
at high</source>
        <comment>report sensitivity table</comment>
        <translation>Einsparung
oberer Wert</translation>
    </message>
    <message>
        <source>Payback
at low</source>
        <comment>report sensitivity table</comment>
        <translation>Amortisation
unterer Wert</translation>
    </message>
    <message>
        <source>Payback
at high</source>
        <comment>report sensitivity table</comment>
        <translation>Amortisation
oberer Wert</translation>
    </message>
    <message>
        <source>Base</source>
        <comment>report sensitivity table</comment>
        <translation>Basiswert</translation>
    </message>
    <message>
        <source>Low</source>
        <comment>report sensitivity table</comment>
        <translation>Untergrenze</translation>
    </message>
    <message>
        <source>High</source>
        <comment>report sensitivity table</comment>
        <translation>Obergrenze</translation>
    </message>
    <message>
        <source>The range combines the deviations of the inputs below and above the base value as the square root of the sum of their squares. It is not a worst case, and it is a confidence interval only as far as the spans of the inputs are.</source>
        <comment>report sensitivity table</comment>
        <translation>Die Bandbreite fasst die Abweichungen der Eingaben nach unten und nach oben jeweils als Wurzel aus der Summe ihrer Quadrate zusammen. Sie beschreibt nicht den ungünstigsten Fall und ist nur insoweit ein Konfidenzintervall, wie die Spannen der Eingaben selbst Konfidenzintervalle sind.</translation>
    </message>
    <message>
        <source>Savings Sensitivity: VFD versus %1</source>
        <comment>report sensitivity page</comment>
        <translation>Sensitivität der Einsparung: FU gegenüber %1</translation>
    </message>
    <message>
        <source>Each input moved alone to the low and to the high end of its span, the others at their base values: the annual savings and the payback (incentive included) against %1.</source>
        <comment>report sensitivity page</comment>
        <translation>Jährliche Einsparung und Amortisationszeit (mit Förderung) gegenüber %1, wenn jeweils eine Eingabe allein an das untere und an das obere Ende ihrer Spanne gesetzt wird und alle anderen auf ihrem Basiswert bleiben.</translation>
    </message>
    <message>
        <source>Combined range against %1</source>
        <comment>report sensitivity table</comment>
        <translation>Kombinierte Bandbreite gegenüber %1</translation>
    </message>
</context>
<context>
    <name>TFM</name>
    <message>
        <source>Useful Formulas (English Units)</source>
        <translation>Nützliche Formeln (englische Einheiten)</translation>
    </message>
    <message>
        <source>Horse Power</source>
        <translation>Leistung (HP)</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>AC Motor</source>
        <translation>AC-Motor</translation>
    </message>
    <message>
        <source>Ohms Law</source>
        <translation>Ohmsches Gesetz</translation>
    </message>
    <message>
        <source>Power AC</source>
        <translation>Drehstrom</translation>
    </message>
    <message>
        <source>Fan and Blower Motor Applications:</source>
        <translation>Motoren für Ventilatoren und Gebläse:</translation>
    </message>
    <message>
        <source>Pump Motor Applications:</source>
        <translation>Motoren für Pumpen:</translation>
    </message>
    <message>
        <source>Objects in Linear Motion:</source>
        <translation>Linear bewegte Körper:</translation>
    </message>
    <message>
        <source>Rotating objects:</source>
        <translation>Rotierende Körper:</translation>
    </message>
    <message>
        <source>Torque Calculation</source>
        <translation>Drehmomentberechnung</translation>
    </message>
    <message>
        <source>Average Acceleration Torque</source>
        <translation>Mittleres Beschleunigungsmoment</translation>
    </message>
    <message>
        <source>Synchronous Speed</source>
        <translation>Synchrondrehzahl</translation>
    </message>
    <message>
        <source>Motor Slip</source>
        <translation>Motorschlupf</translation>
    </message>
    <message>
        <source>Calculate Resistance</source>
        <translation>Widerstand berechnen</translation>
    </message>
    <message>
        <source>Calculate Current (Amps)</source>
        <translation>Strom berechnen (A)</translation>
    </message>
    <message>
        <source>Calculate Voltage (V)</source>
        <translation>Spannung berechnen (V)</translation>
    </message>
    <message>
        <source>Three Phase AC Calculations</source>
        <translation>Drehstromberechnungen</translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation>Volumenstrom:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Fan Efficiency:</source>
        <translation>Ventilatorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Specific Gravity:</source>
        <translation>Relative Dichte:</translation>
    </message>
    <message>
        <source>Pump Efficiency:</source>
        <translation>Pumpenwirkungsgrad:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Drehmoment:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Velocity:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Full Load Torque:</source>
        <translation>Volllastmoment:</translation>
    </message>
    <message>
        <source>Breakdown Torque:</source>
        <translation>Kippmoment:</translation>
    </message>
    <message>
        <source>Locked-Rotor Torque:</source>
        <translation>Anzugsmoment:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Number of Motor Poles:</source>
        <translation>Polzahl des Motors:</translation>
    </message>
    <message>
        <source>Synchronous Speed:</source>
        <translation>Synchrondrehzahl:</translation>
    </message>
    <message>
        <source>Full Load Speed:</source>
        <translation>Volllastdrehzahl:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Resistance:</source>
        <translation>Widerstand:</translation>
    </message>
    <message>
        <source>Power Factor:</source>
        <translation>Leistungsfaktor:</translation>
    </message>
    <message>
        <source>Efficiency:</source>
        <translation>Wirkungsgrad:</translation>
    </message>
    <message>
        <source>CFM</source>
        <translation>CFM</translation>
    </message>
    <message>
        <source>GPM (US)</source>
        <translation>GPM (US)</translation>
    </message>
    <message>
        <source>Weight Liquid / Water</source>
        <translation>Gewicht Flüssigkeit / Wasser</translation>
    </message>
    <message>
        <source>Ft.Lbs</source>
        <translation>Ft.Lbs</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>U/min</translation>
    </message>
    <message>
        <source>Lbs</source>
        <translation>Lbs</translation>
    </message>
    <message>
        <source>ft/min</source>
        <translation>ft/min</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Ft.</source>
        <translation>Ft.</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>V.</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A.</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>Select Calculation</source>
        <translation>Berechnung wählen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Click here to calculate</source>
        <translation>Hier klicken, um zu berechnen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>20.3 HP</source>
        <translation>20,3 HP</translation>
    </message>
    <message>
        <source>20.3 LbFt</source>
        <translation>20,3 LbFt</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10 %</translation>
    </message>
    <message>
        <source> HP</source>
        <comment>IDS_0</comment>
        <translation> HP</translation>
    </message>
    <message>
        <source> LbFt</source>
        <comment>IDS_7</comment>
        <translation> LbFt</translation>
    </message>
    <message>
        <source>Error!</source>
        <comment>IDS_8</comment>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_10</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> RPM</source>
        <comment>IDS_13</comment>
        <translation> U/min</translation>
    </message>
    <message>
        <source>Synchronous Speed must to be greater or equal to Full Load RPM!</source>
        <comment>IDS_15</comment>
        <translation>Die Synchrondrehzahl muss größer oder gleich der Volllastdrehzahl sein!</translation>
    </message>
    <message>
        <source> Ohm(s)</source>
        <comment>IDS_18</comment>
        <translation> Ohm</translation>
    </message>
    <message>
        <source> Amp(s)</source>
        <comment>IDS_20</comment>
        <translation> Ampere</translation>
    </message>
    <message>
        <source> Volt(s)</source>
        <comment>IDS_22</comment>
        <translation> Volt</translation>
    </message>
    <message>
        <source> A.</source>
        <comment>IDS_24</comment>
        <translation> A</translation>
    </message>
    <message>
        <source> kW</source>
        <comment>IDS_30</comment>
        <translation> kW</translation>
    </message>
    <message>
        <source> KVA</source>
        <comment>IDS_32</comment>
        <translation> kVA</translation>
    </message>
    <message>
        <source> %</source>
        <comment>slip unit</comment>
        <translation> %</translation>
    </message>
    <message>
        <source>PSFt</source>
        <comment>PRESSURE1.Items</comment>
        <translation>PSFt</translation>
    </message>
    <message>
        <source>PSI</source>
        <comment>PRESSURE1.Items</comment>
        <translation>PSI</translation>
    </message>
    <message>
        <source>in. wg.</source>
        <comment>PRESSURE1.Items</comment>
        <translation>Zoll WS</translation>
    </message>
    <message>
        <source>Water Head in feet</source>
        <comment>PRESSURE2.Items</comment>
        <translation>Förderhöhe in Fuß</translation>
    </message>
    <message>
        <source>PSI</source>
        <comment>PRESSURE2.Items</comment>
        <translation>PSI</translation>
    </message>
    <message>
        <source>Amperes</source>
        <comment>SELAC.Items</comment>
        <translation>Strom (A)</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <comment>SELAC.Items</comment>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <comment>SELAC.Items</comment>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>Horse Power</source>
        <comment>SELAC.Items</comment>
        <translation>Leistung (HP)</translation>
    </message>
    <message>
        <source>kW</source>
        <comment>SELAC.Items</comment>
        <translation>Wirkleistung (kW)</translation>
    </message>
    <message>
        <source>Volt-Amperes</source>
        <comment>SELAC.Items</comment>
        <translation>Scheinleistung (kVA)</translation>
    </message>
</context>
<context>
    <name>TFM2</name>
    <message>
        <source>Useful Formulas (Metric Units)</source>
        <translation>Nützliche Formeln (metrische Einheiten)</translation>
    </message>
    <message>
        <source>Power (kW)</source>
        <translation>Leistung (kW)</translation>
    </message>
    <message>
        <source>Torque</source>
        <translation>Drehmoment</translation>
    </message>
    <message>
        <source>AC Motor</source>
        <translation>AC-Motor</translation>
    </message>
    <message>
        <source>Ohms Law</source>
        <translation>Ohmsches Gesetz</translation>
    </message>
    <message>
        <source>Power AC</source>
        <translation>Drehstrom</translation>
    </message>
    <message>
        <source>Fan and Blower Motor Applications:</source>
        <translation>Motoren für Ventilatoren und Gebläse:</translation>
    </message>
    <message>
        <source>Pump Motor Applications:</source>
        <translation>Motoren für Pumpen:</translation>
    </message>
    <message>
        <source>Objects in Linear Motion:</source>
        <translation>Linear bewegte Körper:</translation>
    </message>
    <message>
        <source>Rotating objects:</source>
        <translation>Rotierende Körper:</translation>
    </message>
    <message>
        <source>Torque Calculation</source>
        <translation>Drehmomentberechnung</translation>
    </message>
    <message>
        <source>Average Acceleration Torque</source>
        <translation>Mittleres Beschleunigungsmoment</translation>
    </message>
    <message>
        <source>Synchronous Speed</source>
        <translation>Synchrondrehzahl</translation>
    </message>
    <message>
        <source>Motor Slip</source>
        <translation>Motorschlupf</translation>
    </message>
    <message>
        <source>Calculate Resistance</source>
        <translation>Widerstand berechnen</translation>
    </message>
    <message>
        <source>Calculate Current (Amps)</source>
        <translation>Strom berechnen (A)</translation>
    </message>
    <message>
        <source>Calculate Voltage (V)</source>
        <translation>Spannung berechnen (V)</translation>
    </message>
    <message>
        <source>Three Phase AC Calculations</source>
        <translation>Drehstromberechnungen</translation>
    </message>
    <message>
        <source>Flow:</source>
        <translation>Volumenstrom:</translation>
    </message>
    <message>
        <source>Pressure:</source>
        <translation>Druck:</translation>
    </message>
    <message>
        <source>Fan Efficiency:</source>
        <translation>Ventilatorwirkungsgrad:</translation>
    </message>
    <message>
        <source>Specific Gravity:</source>
        <translation>Relative Dichte:</translation>
    </message>
    <message>
        <source>Pump Efficiency:</source>
        <translation>Pumpenwirkungsgrad:</translation>
    </message>
    <message>
        <source>Torque:</source>
        <translation>Drehmoment:</translation>
    </message>
    <message>
        <source>Speed:</source>
        <translation>Drehzahl:</translation>
    </message>
    <message>
        <source>Force:</source>
        <translation>Kraft:</translation>
    </message>
    <message>
        <source>Velocity:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <source>Power:</source>
        <translation>Leistung:</translation>
    </message>
    <message>
        <source>Radius:</source>
        <translation>Radius:</translation>
    </message>
    <message>
        <source>Full Load Torque:</source>
        <translation>Volllastmoment:</translation>
    </message>
    <message>
        <source>Breakdown Torque:</source>
        <translation>Kippmoment:</translation>
    </message>
    <message>
        <source>Locked-Rotor Torque:</source>
        <translation>Anzugsmoment:</translation>
    </message>
    <message>
        <source>Frequency:</source>
        <translation>Frequenz:</translation>
    </message>
    <message>
        <source>Number of Motor Poles:</source>
        <translation>Polzahl des Motors:</translation>
    </message>
    <message>
        <source>Synchronous Speed:</source>
        <translation>Synchrondrehzahl:</translation>
    </message>
    <message>
        <source>Full Load Speed:</source>
        <translation>Volllastdrehzahl:</translation>
    </message>
    <message>
        <source>Voltage:</source>
        <translation>Spannung:</translation>
    </message>
    <message>
        <source>Current:</source>
        <translation>Strom:</translation>
    </message>
    <message>
        <source>Resistance:</source>
        <translation>Widerstand:</translation>
    </message>
    <message>
        <source>Power Factor:</source>
        <translation>Leistungsfaktor:</translation>
    </message>
    <message>
        <source>Efficiency:</source>
        <translation>Wirkungsgrad:</translation>
    </message>
    <message>
        <source>M^3/Min.</source>
        <translation>m³/min</translation>
    </message>
    <message>
        <source>Weight Liquid / Water</source>
        <translation>Gewicht Flüssigkeit / Wasser</translation>
    </message>
    <message>
        <source>Nm</source>
        <translation>Nm</translation>
    </message>
    <message>
        <source>RPM</source>
        <translation>U/min</translation>
    </message>
    <message>
        <source>N</source>
        <translation>N</translation>
    </message>
    <message>
        <source>Mtr/Min.</source>
        <translation>m/min</translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>Mtr.</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Hz</source>
        <translation>Hz</translation>
    </message>
    <message>
        <source>V.</source>
        <translation>V</translation>
    </message>
    <message>
        <source>A.</source>
        <translation>A</translation>
    </message>
    <message>
        <source>Ohm</source>
        <translation>Ohm</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source>Select Calculation</source>
        <translation>Berechnung wählen</translation>
    </message>
    <message>
        <source>&amp;Calculate</source>
        <translation>&amp;Berechnen</translation>
    </message>
    <message>
        <source>Click here to calculate</source>
        <translation>Hier klicken, um zu berechnen</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>20.3 HP</source>
        <translation>20,3 HP</translation>
    </message>
    <message>
        <source>20.3 LbFt</source>
        <translation>20,3 LbFt</translation>
    </message>
    <message>
        <source>10%</source>
        <translation>10 %</translation>
    </message>
    <message>
        <source> kW</source>
        <comment>IDS_0</comment>
        <translation> kW</translation>
    </message>
    <message>
        <source> Nm</source>
        <comment>IDS_10</comment>
        <translation> Nm</translation>
    </message>
    <message>
        <source>Error!</source>
        <comment>IDS_11</comment>
        <translation>Fehler!</translation>
    </message>
    <message>
        <source>Error</source>
        <comment>IDS_13</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source> RPM</source>
        <comment>IDS_16</comment>
        <translation> U/min</translation>
    </message>
    <message>
        <source>Synchronous Speed must to be greater or equal to Full Load RPM!</source>
        <comment>IDS_18</comment>
        <translation>Die Synchrondrehzahl muss größer oder gleich der Volllastdrehzahl sein!</translation>
    </message>
    <message>
        <source> Ohm(s)</source>
        <comment>IDS_21</comment>
        <translation> Ohm</translation>
    </message>
    <message>
        <source> Amp(s)</source>
        <comment>IDS_23</comment>
        <translation> Ampere</translation>
    </message>
    <message>
        <source> Volt(s)</source>
        <comment>IDS_25</comment>
        <translation> Volt</translation>
    </message>
    <message>
        <source> A.</source>
        <comment>IDS_27</comment>
        <translation> A</translation>
    </message>
    <message>
        <source> HP</source>
        <comment>IDS_31</comment>
        <translation> HP</translation>
    </message>
    <message>
        <source> KVA</source>
        <comment>IDS_35</comment>
        <translation> kVA</translation>
    </message>
    <message>
        <source> %</source>
        <comment>slip unit</comment>
        <translation> %</translation>
    </message>
    <message>
        <source>cm wg</source>
        <comment>PRESSURE1.Items</comment>
        <translation>cm WS</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>PRESSURE1.Items</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>kPa</source>
        <comment>PRESSURE1.Items</comment>
        <translation>kPa</translation>
    </message>
    <message>
        <source>mBar</source>
        <comment>PRESSURE1.Items</comment>
        <translation>mbar</translation>
    </message>
    <message>
        <source>cm wg</source>
        <comment>PRESSURE2.Items</comment>
        <translation>cm WS</translation>
    </message>
    <message>
        <source>Pa</source>
        <comment>PRESSURE2.Items</comment>
        <translation>Pa</translation>
    </message>
    <message>
        <source>kPa</source>
        <comment>PRESSURE2.Items</comment>
        <translation>kPa</translation>
    </message>
    <message>
        <source>mBar</source>
        <comment>PRESSURE2.Items</comment>
        <translation>mbar</translation>
    </message>
    <message>
        <source>Amperes</source>
        <comment>SELAC.Items</comment>
        <translation>Strom (A)</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <comment>SELAC.Items</comment>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Power Factor</source>
        <comment>SELAC.Items</comment>
        <translation>Leistungsfaktor</translation>
    </message>
    <message>
        <source>Horse Power</source>
        <comment>SELAC.Items</comment>
        <translation>Leistung (HP)</translation>
    </message>
    <message>
        <source>kW</source>
        <comment>SELAC.Items</comment>
        <translation>Wirkleistung (kW)</translation>
    </message>
    <message>
        <source>Volt-Amperes</source>
        <comment>SELAC.Items</comment>
        <translation>Scheinleistung (kVA)</translation>
    </message>
</context>
<context>
    <name>TForm1</name>
    <message>
        <source>Click here to visit our website</source>
        <translation>Hier klicken, um unsere Website zu besuchen</translation>
    </message>
    <message>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <source>&amp;Energy Estimation</source>
        <translation>&amp;Energieabschätzung</translation>
    </message>
    <message>
        <source>&amp;Tools</source>
        <translation>&amp;Werkzeuge</translation>
    </message>
    <message>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <source>Menubar</source>
        <translation>Menüleiste</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Open Project</source>
        <translation>Projekt öffnen</translation>
    </message>
    <message>
        <source>Save Project</source>
        <translation>Projekt speichern</translation>
    </message>
    <message>
        <source>Save &amp;As...</source>
        <translation>Speichern &amp;unter...</translation>
    </message>
    <message>
        <source>Close Project</source>
        <translation>Projekt schließen</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Report 1</source>
        <translation>Bericht 1</translation>
    </message>
    <message>
        <source>Report 2</source>
        <translation>Bericht 2</translation>
    </message>
    <message>
        <source>Report 3</source>
        <translation>Bericht 3</translation>
    </message>
    <message>
        <source>Report 4</source>
        <translation>Bericht 4</translation>
    </message>
    <message>
        <source>E&amp;xit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <source>Fan Application</source>
        <translation>Lüfteranwendung</translation>
    </message>
    <message>
        <source>Pump Application</source>
        <translation>Pumpenanwendung</translation>
    </message>
    <message>
        <source>Active Project</source>
        <translation>Aktives Projekt</translation>
    </message>
    <message>
        <source>Calculator</source>
        <translation>Taschenrechner</translation>
    </message>
    <message>
        <source>Formulas (English Units)</source>
        <translation>Formeln (englische Einheiten)</translation>
    </message>
    <message>
        <source>Formulas (Metric Units)</source>
        <translation>Formeln (metrische Einheiten)</translation>
    </message>
    <message>
        <source>Help Contents</source>
        <translation>Hilfe-Inhalt</translation>
    </message>
    <message>
        <source>Visit us on the web</source>
        <translation>Besuchen Sie uns im Internet</translation>
    </message>
    <message>
        <source>About</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Active</source>
        <comment>IDS_0</comment>
        <translation>Aktiv</translation>
    </message>
    <message>
        <source>Not Active</source>
        <comment>IDS_1</comment>
        <translation>Nicht aktiv</translation>
    </message>
    <message>
        <source>Project Name: </source>
        <comment>IDS_2</comment>
        <translation>Projektname: </translation>
    </message>
    <message>
        <source>Project Name: &lt;No Name&gt;</source>
        <comment>IDS_3</comment>
        <translation>Projektname: &lt;Kein Name&gt;</translation>
    </message>
    <message>
        <source>The program settings cannot be saved in </source>
        <comment>settings not writable</comment>
        <translation>Die Programmeinstellungen können nicht gespeichert werden in </translation>
    </message>
    <message>
        <source>: the folder or the file is not writable. The program works on, but changes to its setup will not be kept.</source>
        <comment>settings not writable</comment>
        <translation>: Der Ordner oder die Datei ist schreibgeschützt. Das Programm arbeitet weiter, aber Änderungen der Einstellungen bleiben nicht erhalten.</translation>
    </message>
    <message>
        <source>The settings file </source>
        <comment>settings unreadable</comment>
        <translation>Die Einstellungsdatei </translation>
    </message>
    <message>
        <source>No calculator program is installed. Install one, for example gnome-calculator, kcalc or galculator.</source>
        <comment>no calculator</comment>
        <translation>Es ist kein Taschenrechner-Programm installiert. Installieren Sie eines, zum Beispiel gnome-calculator, kcalc oder galculator.</translation>
    </message>
    <message>
        <source>The calculator program </source>
        <comment>calculator failed</comment>
        <translation>Das Taschenrechner-Programm </translation>
    </message>
    <message>
        <source> could not be started.</source>
        <comment>calculator failed</comment>
        <translation> konnte nicht gestartet werden.</translation>
    </message>
    <message>
        <source>No web browser could be started to open </source>
        <comment>browser failed</comment>
        <translation>Es konnte kein Webbrowser gestartet werden, um diese Seite zu öffnen: </translation>
    </message>
    <message>
        <source> had lines that could not be read. The readable settings are used, the others take their defaults; the file as it was is kept as </source>
        <comment>settings unreadable</comment>
        <translation> enthielt Zeilen, die nicht gelesen werden konnten. Die lesbaren Einstellungen werden verwendet, die übrigen erhalten ihre Standardwerte; die Datei wurde unverändert aufbewahrt als </translation>
    </message>
    <message>
        <source>There is currently no active project. Start a new project by clicking on the &quot;New Project&quot; button.</source>
        <comment>IDS_13</comment>
        <translation>Derzeit ist kein Projekt aktiv. Beginnen Sie ein neues Projekt mit der Schaltfläche „Neues Projekt“.</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Company</source>
        <translation>Firma</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Anschrift</translation>
    </message>
    <message>
        <source>City / State / Zip</source>
        <translation>PLZ / Ort</translation>
    </message>
    <message>
        <source>Country</source>
        <translation>Land</translation>
    </message>
    <message>
        <source>Telephone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Fax number</source>
        <translation>Faxnummer</translation>
    </message>
    <message>
        <source>E-Mail Address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Project Name</source>
        <translation>Projektname</translation>
    </message>
    <message>
        <source>Custom Control 1 title</source>
        <translation>Bezeichnung der Benutzerregelung 1</translation>
    </message>
    <message>
        <source>Custom Control 2 title</source>
        <translation>Bezeichnung der Benutzerregelung 2</translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation>Benutzerdefinierte Währung</translation>
    </message>
    <message>
        <source>Save active project?</source>
        <comment>IDS_4</comment>
        <translation>Aktives Projekt speichern?</translation>
    </message>
    <message>
        <source>A projecy is already active. To start a new project click on the &quot;New Project&quot; button otherwise click on &quot;Active Project&quot;.</source>
        <comment>IDS_14</comment>
        <translation>Es ist bereits ein Projekt aktiv. Für ein neues Projekt klicken Sie auf „Neues Projekt“, sonst auf „Aktives Projekt“.</translation>
    </message>
    <message>
        <source> Files</source>
        <comment>IDS_68</comment>
        <translation>-Dateien</translation>
    </message>
    <message>
        <source>Open </source>
        <comment>IDS_9</comment>
        <translation>Öffnen: </translation>
    </message>
    <message>
        <source> File</source>
        <comment>IDS_10</comment>
        <translation>-Datei</translation>
    </message>
    <message>
        <source>File does not exist!</source>
        <comment>IDS_5</comment>
        <translation>Die Datei existiert nicht!</translation>
    </message>
    <message>
        <source>Some characters cannot be kept in a project file and were saved as &quot;?&quot;: </source>
        <comment>lossy characters</comment>
        <translation>Einige Zeichen können in einer Projektdatei nicht gespeichert werden und wurden als „?“ geschrieben: </translation>
    </message>
    <message>
        <source>Save </source>
        <comment>IDS_69</comment>
        <translation>Speichern: </translation>
    </message>
    <message>
        <source>The Extension specified does not match the program&apos;s file extension, the program will automatically update the specified extension to the correct extension.</source>
        <comment>IDS_71</comment>
        <translation>Die angegebene Dateiendung passt nicht zum Programm; sie wird automatisch durch die richtige Endung ersetzt.</translation>
    </message>
    <message>
        <source> already exists!</source>
        <comment>IDS_72</comment>
        <translation> existiert bereits!</translation>
    </message>
    <message>
        <source>Do you want to replace it</source>
        <comment>IDS_73</comment>
        <translation>Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Energy saving calculator for fan and pump applications with variable frequency drives</source>
        <translation>Energiesparrechner für Lüfter- und Pumpenanwendungen mit Frequenzumrichter</translation>
    </message>
    <message>
        <source>Site Overview ...</source>
        <translation>Standortübersicht ...</translation>
    </message>
    <message>
        <source>Some values of the registry key %1 could not be read. The readable settings are used, the others take their defaults; the values as they were are kept in %2.</source>
        <comment>settings unreadable</comment>
        <translation>Einige Werte des Registrierungsschlüssels %1 konnten nicht gelesen werden. Die lesbaren Einstellungen werden verwendet, die anderen erhalten ihre Standardwerte; die Werte, wie sie waren, sind in %2 aufbewahrt.</translation>
    </message>
    <message>
        <source>Some values of the registry key %1 could not be read. The readable settings are used, the others take their defaults. No copy of the values as they were could be made:</source>
        <comment>settings unreadable, no copy</comment>
        <translation>Einige Werte des Registrierungsschlüssels %1 konnten nicht gelesen werden. Die lesbaren Einstellungen werden verwendet, die anderen erhalten ihre Standardwerte. Eine Sicherungskopie der bisherigen Werte konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>The settings file %1 had lines that could not be read. The readable settings are used, the others take their defaults. No copy of the file as it was could be made:</source>
        <comment>settings unreadable, no copy</comment>
        <translation>Die Einstellungsdatei %1 enthielt Zeilen, die nicht gelesen werden konnten. Die lesbaren Einstellungen werden verwendet, die übrigen erhalten ihre Standardwerte. Eine Sicherungskopie der bisherigen Datei konnte nicht angelegt werden:</translation>
    </message>
    <message>
        <source>Open it all the same? The inputs it lacks take the values of a new project.</source>
        <comment>open incomplete file</comment>
        <translation>Trotzdem öffnen? Fehlende Eingaben erhalten die Werte eines neuen Projekts.</translation>
    </message>
</context>
<context>
    <name>TGRSEL</name>
    <message>
        <source>Select Area Graph</source>
        <translation>Flächendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Line Graph</source>
        <translation>Liniendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Horizontal Graph</source>
        <translation>Horizontales Balkendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Point Graph</source>
        <translation>Punktdiagramm wählen</translation>
    </message>
    <message>
        <source>Select Bar Graph</source>
        <translation>Balkendiagramm wählen</translation>
    </message>
    <message>
        <source>Select Fast Line Graph</source>
        <translation>Schnelles Liniendiagramm wählen</translation>
    </message>
    <message>
        <source>Wattmark Graph Type</source>
        <translation>Wattmark-Diagrammtyp</translation>
    </message>
    <message>
        <source>Select Graph Type</source>
        <translation>Diagrammtyp wählen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
</context>
<context>
    <name>TGuideIt</name>
    <message>
        <source>Wattmark</source>
        <translation>Wattmark</translation>
    </message>
    <message>
        <source>Follow each step to complete your energy savings estimation.</source>
        <translation>Folgen Sie den einzelnen Schritten, um Ihre Energiesparberechnung zu erstellen.</translation>
    </message>
    <message>
        <source>Steps are indicated by a yellow square holding the step number:</source>
        <translation>Die Schritte sind durch ein gelbes Quadrat mit der Schrittnummer gekennzeichnet:</translation>
    </message>
    <message>
        <source>Enter Customer Information</source>
        <translation>Kundeninformationen eingeben</translation>
    </message>
    <message>
        <source>Enter Operation, Motor and VFD/Inverter Data</source>
        <translation>Betriebs-, Motor- und Umrichterdaten eingeben</translation>
    </message>
    <message>
        <source>Enter Duty Cycle Percentages</source>
        <translation>Prozentwerte des Arbeitszyklus eingeben</translation>
    </message>
    <message>
        <source>Energy Savings Estimation Overview</source>
        <translation>Übersicht der Energiesparberechnung</translation>
    </message>
    <message>
        <source>Energy Savings Estimation and Duty Cycle Graph</source>
        <translation>Diagramme zu Energieeinsparung und Arbeitszyklus</translation>
    </message>
    <message>
        <source>View and Print Wattmark report</source>
        <translation>Wattmark-Bericht anzeigen und drucken</translation>
    </message>
    <message>
        <source>Click here to start with step 1.</source>
        <translation>Hier klicken, um mit Schritt 1 zu beginnen.</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back to the main menu</source>
        <translation>Zurück zum Hauptmenü</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Start Estimation</source>
        <translation>Berechnung beginnen</translation>
    </message>
</context>
<context>
    <name>THelpViewer</name>
    <message>
        <source>Wattmark Help</source>
        <translation>Wattmark-Hilfe</translation>
    </message>
    <message>
        <source>&amp;Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Back to the page shown before</source>
        <translation>Zurück zur zuvor gezeigten Seite</translation>
    </message>
    <message>
        <source>&amp;Forward</source>
        <translation>&amp;Vorwärts</translation>
    </message>
    <message>
        <source>Forward to the page shown after this one</source>
        <translation>Vorwärts zur danach gezeigten Seite</translation>
    </message>
    <message>
        <source>C&amp;ontents</source>
        <translation>&amp;Inhalt</translation>
    </message>
    <message>
        <source>Show the contents page</source>
        <translation>Die Inhaltsseite anzeigen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close the help</source>
        <translation>Die Hilfe schließen</translation>
    </message>
</context>
<context>
    <name>TLOADING</name>
    <message>
        <source>Energy saving calculator for fan and pump
applications with variable frequency drives</source>
        <translation>Energiesparrechner für Lüfter- und
Pumpenanwendungen mit Frequenzumrichter</translation>
    </message>
</context>
<context>
    <name>TMULTIP</name>
    <message>
        <source>Cents</source>
        <comment>IDS_153</comment>
        <translation>Cent</translation>
    </message>
    <message>
        <source>£</source>
        <comment>IDS_159</comment>
        <translation>£</translation>
    </message>
    <message>
        <source>Pence</source>
        <comment>IDS_160</comment>
        <translation>Pence</translation>
    </message>
    <message>
        <source>/100</source>
        <comment>IDS_163</comment>
        <translation>/100</translation>
    </message>
    <message>
        <source>€</source>
        <comment>IDS_152</comment>
        <translation>€</translation>
    </message>
    <message>
        <source>Custom Control 1</source>
        <comment>IDS_164</comment>
        <translation>Benutzerregelung 1</translation>
    </message>
    <message>
        <source>Custom Control 2</source>
        <comment>IDS_165</comment>
        <translation>Benutzerregelung 2</translation>
    </message>
    <message>
        <source>Show Customer Information on final report</source>
        <translation>Kundeninformationen im Abschlussbericht anzeigen</translation>
    </message>
    <message>
        <source>Show Title</source>
        <translation>Titel anzeigen</translation>
    </message>
    <message>
        <source>Use custom logo</source>
        <translation>Eigenes Logo verwenden</translation>
    </message>
    <message>
        <source>Round of prices on final quote (price = $100, instead of $100.41)</source>
        <translation>Preise im Angebot runden (Preis = 100 €, statt 100,41 €)</translation>
    </message>
    <message>
        <source>Automatic Quote Follow Up Check during start-up</source>
        <translation>Angebotsnachverfolgung beim Programmstart prüfen</translation>
    </message>
    <message>
        <source>Welcome message</source>
        <translation>Begrüßungsfenster</translation>
    </message>
    <message>
        <source>Use  paper with pre-printed letterhead</source>
        <translation>Papier mit vorgedrucktem Briefkopf verwenden</translation>
    </message>
    <message>
        <source>Program Setup</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Preferences</source>
        <translation>Voreinstellungen</translation>
    </message>
    <message>
        <source>Efficiency Setup</source>
        <translation>Wirkungsgrade</translation>
    </message>
    <message>
        <source>Custom Efficiency</source>
        <translation>Benutzerdefinierte Wirkungsgrade</translation>
    </message>
    <message>
        <source>Report Layout</source>
        <translation>Berichtslayout</translation>
    </message>
    <message>
        <source>&amp;Go Back</source>
        <translation>&amp;Zurück</translation>
    </message>
    <message>
        <source>Go back one page</source>
        <translation>Eine Seite zurück</translation>
    </message>
    <message>
        <source>&amp;Next Page</source>
        <translation>&amp;Nächste Seite</translation>
    </message>
    <message>
        <source>Go to next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <source>&amp;Cancel</source>
        <translation>&amp;Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Ok</source>
        <translation>&amp;OK</translation>
    </message>
    <message>
        <source>Microsoft Outlook Installed, use Outlook to e-mail energy estimations</source>
        <translation>Microsoft Outlook installiert, Energieberechnungen mit Outlook versenden</translation>
    </message>
    <message>
        <source> Power Units </source>
        <translation> Leistungseinheit </translation>
    </message>
    <message>
        <source>kW</source>
        <translation>kW</translation>
    </message>
    <message>
        <source>HP</source>
        <translation>HP</translation>
    </message>
    <message>
        <source> Currency </source>
        <translation> Währung </translation>
    </message>
    <message>
        <source>€, Euro</source>
        <translation>€, Euro</translation>
    </message>
    <message>
        <source>$, Dollar</source>
        <translation>$, Dollar</translation>
    </message>
    <message>
        <source>£, Pound Sterling</source>
        <translation>£, Pfund Sterling</translation>
    </message>
    <message>
        <source>User defined currency</source>
        <translation>Benutzerdefinierte Währung</translation>
    </message>
    <message>
        <source>Power Units and Currency can only be changed when no project is active.</source>
        <translation>Leistungseinheit und Währung können nur geändert werden, wenn kein Projekt aktiv ist.</translation>
    </message>
    <message>
        <source>Click here to setup your logo.</source>
        <translation>Hier klicken, um Ihr Logo einzurichten.</translation>
    </message>
    <message>
        <source>Flow</source>
        <translation>Volumenstrom</translation>
    </message>
    <message>
        <source>VFD / Inverter</source>
        <translation>Frequenzumrichter</translation>
    </message>
    <message>
        <source>Outlet Damper</source>
        <translation>Drosselklappe</translation>
    </message>
    <message>
        <source>Inlet Guide Vane</source>
        <translation>Drallregler</translation>
    </message>
    <message>
        <source>Throttling Valve</source>
        <translation>Drosselventil</translation>
    </message>
    <message>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <source>Reset efficiency values to default.</source>
        <translation>Wirkungsgrade auf die Standardwerte zurücksetzen.</translation>
    </message>
    <message>
        <source>Selected</source>
        <translation>Ausgewählt</translation>
    </message>
    <message>
        <source>Click here to select custom control method</source>
        <translation>Hier klicken, um die benutzerdefinierte Regelung auszuwählen</translation>
    </message>
    <message>
        <source>Enter custom control title here</source>
        <translation>Bezeichnung der benutzerdefinierten Regelung hier eingeben</translation>
    </message>
    <message>
        <source>Title:</source>
        <translation>Bezeichnung:</translation>
    </message>
    <message>
        <source>Efficiency</source>
        <translation>Wirkungsgrad</translation>
    </message>
    <message>
        <source>Disabled</source>
        <translation>Deaktiviert</translation>
    </message>
    <message>
        <source>Enabled</source>
        <translation>Aktiviert</translation>
    </message>
    <message>
        <source>Information that will be shown on the energy estimation report</source>
        <translation>Angaben, die im Energiebericht erscheinen</translation>
    </message>
    <message>
        <source>Custom logo file selected</source>
        <translation>Gewählte Logodatei</translation>
    </message>
    <message>
        <source>&amp;View/Select Company Logo</source>
        <translation>Firmen&amp;logo anzeigen/wählen</translation>
    </message>
    <message>
        <source>Company Address Information</source>
        <translation>Firmenanschrift</translation>
    </message>
    <message>
        <source>Prepared by</source>
        <translation>Erstellt von</translation>
    </message>
    <message>
        <source>Custom Logo Filename:</source>
        <translation>Logodatei:</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter (US)</translation>
    </message>
    <message>
        <source>The paper the energy estimation report is printed on</source>
        <translation>Das Papier, auf dem der Energiebericht gedruckt wird</translation>
    </message>
    <message>
        <source>Paper size:</source>
        <translation>Papierformat:</translation>
    </message>
    <message>
        <source> Energy and environment </source>
        <translation> Energie und Umwelt </translation>
    </message>
    <message>
        <source>Emission factor (kg CO2/kWh):</source>
        <translation>Emissionsfaktor (kg CO2/kWh):</translation>
    </message>
    <message>
        <source>Service life (years):</source>
        <translation>Nutzungsdauer (Jahre):</translation>
    </message>
    <message>
        <source>Discount rate (%):</source>
        <translation>Kalkulationszins (%):</translation>
    </message>
    <message>
        <source>Energy price escalation (% per year):</source>
        <translation>Energiepreissteigerung (% pro Jahr):</translation>
    </message>
    <message>
        <source>CO2 emitted per kWh of grid electricity, 0 to 2</source>
        <translation>CO2-Ausstoß je kWh Netzstrom, 0 bis 2</translation>
    </message>
    <message>
        <source>Years the drive runs, 1 to 30</source>
        <translation>Jahre, die der Umrichter läuft, 1 bis 30</translation>
    </message>
    <message>
        <source>Rate future savings are discounted at, 0 to 30 %</source>
        <translation>Zinssatz, mit dem künftige Einsparungen abgezinst werden, 0 bis 30 %</translation>
    </message>
    <message>
        <source>Yearly change of the energy price, -10 to 20 %</source>
        <translation>Jährliche Änderung des Energiepreises, -10 bis 20 %</translation>
    </message>
    <message>
        <source>Where the emission factor comes from; shown on the report</source>
        <translation>Woher der Emissionsfaktor stammt; erscheint im Bericht</translation>
    </message>
    <message>
        <source>Source:</source>
        <translation>Quelle:</translation>
    </message>
    <message>
        <source> Sensitivity </source>
        <translation> Sensitivität </translation>
    </message>
    <message>
        <source>Energy price (± %):</source>
        <translation>Energiepreis (± %):</translation>
    </message>
    <message>
        <source>Operating hours (± %):</source>
        <translation>Betriebsstunden (± %):</translation>
    </message>
    <message>
        <source>Duty cycle (± flow points):</source>
        <translation>Arbeitszyklus (± Durchflussstufen):</translation>
    </message>
    <message>
        <source>Static head (± points):</source>
        <translation>Statischer Anteil (± Prozentpunkte):</translation>
    </message>
    <message>
        <source>Motor efficiency (± points):</source>
        <translation>Motorwirkungsgrad (± Prozentpunkte):</translation>
    </message>
    <message>
        <source>Drive efficiency (± points):</source>
        <translation>Umrichterwirkungsgrad (± Prozentpunkte):</translation>
    </message>
    <message>
        <source>Drive cost (± %):</source>
        <translation>Umrichterkosten (± %):</translation>
    </message>
    <message>
        <source>How far the input is moved down and up, %1 to %2</source>
        <translation>Abweichung der Eingabe nach unten und nach oben, %1 bis %2</translation>
    </message>
    <message>
        <source>Sensitivity: a third page on the final report with the savings&apos; tornado and ranges</source>
        <translation>Sensitivität: dritte Berichtsseite mit Tornado-Diagramm und Bandbreiten der Einsparung</translation>
    </message>
</context>
<context>
    <name>TSiteOverview</name>
    <message>
        <source>Compared with</source>
        <translation>Verglichen mit</translation>
    </message>
    <message>
        <source>Currency</source>
        <translation>Währung</translation>
    </message>
    <message>
        <source>Not estimated</source>
        <translation>Nicht berechnet</translation>
    </message>
    <message>
        <source>A cooling tower project cannot be estimated.</source>
        <translation>Ein Kühlturmprojekt kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>The file was not accepted.</source>
        <translation>Die Datei konnte nicht eingelesen werden.</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Customer</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Application</source>
        <translation>Anwendung</translation>
    </message>
    <message>
        <source>Motor power</source>
        <translation>Motorleistung</translation>
    </message>
    <message>
        <source>Annual cost with drive</source>
        <translation>Jahreskosten mit Umrichter</translation>
    </message>
    <message>
        <source>Annual cost compared</source>
        <translation>Jahreskosten Vergleichsverfahren</translation>
    </message>
    <message>
        <source>Annual savings</source>
        <translation>Jährliche Einsparung</translation>
    </message>
    <message>
        <source>kWh saved a year</source>
        <translation>kWh-Einsparung pro Jahr</translation>
    </message>
    <message>
        <source>CO2 avoided (t/year)</source>
        <translation>Vermiedenes CO2 (t/Jahr)</translation>
    </message>
    <message>
        <source>Drive cost</source>
        <translation>Umrichterkosten</translation>
    </message>
    <message>
        <source>Payback (years)</source>
        <translation>Amortisation (Jahre)</translation>
    </message>
    <message>
        <source>NPV</source>
        <translation>Kapitalwert</translation>
    </message>
    <message>
        <source>IRR</source>
        <translation>Interner Zinsfuß</translation>
    </message>
    <message>
        <source>Share of savings</source>
        <translation>Anteil an der Einsparung</translation>
    </message>
    <message>
        <source>Running total</source>
        <translation>Kumulierter Anteil</translation>
    </message>
    <message>
        <source>Fan</source>
        <translation>Lüfter</translation>
    </message>
    <message>
        <source>Pump</source>
        <translation>Pumpe</translation>
    </message>
    <message>
        <source>Mechanical control (damper, inlet vane or valve)</source>
        <translation>Mechanische Regelung (Drosselklappe, Drallregler oder Drosselventil)</translation>
    </message>
    <message>
        <source>Total (%1 projects)</source>
        <translation>Summe (%1 Projekte)</translation>
    </message>
    <message>
        <source>Total (1 project)</source>
        <translation>Summe (1 Projekt)</translation>
    </message>
    <message>
        <source>Incentive a year</source>
        <translation>Förderung pro Jahr</translation>
    </message>
    <message>
        <source>The workbook could not be created.</source>
        <translation>Die Arbeitsmappe konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>This build of the program cannot write Excel workbooks.</source>
        <translation>Diese Programmversion kann keine Excel-Arbeitsmappen schreiben.</translation>
    </message>
    <message>
        <source>Site Overview</source>
        <translation>Standortübersicht</translation>
    </message>
    <message>
        <source>Page %1 of %2</source>
        <translation>Seite %1 von %2</translation>
    </message>
    <message>
        <source>Annual savings by project (Pareto chart)</source>
        <translation>Jährliche Einsparung je Projekt (Pareto-Diagramm)</translation>
    </message>
    <message>
        <source>Line: cumulative share of the site&apos;s savings</source>
        <translation>Linie: kumulierter Anteil an der Einsparung des Standorts</translation>
    </message>
    <message>
        <source>The PDF document could not be made.</source>
        <translation>Das PDF-Dokument konnte nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Folder of the project files</source>
        <translation>Ordner mit den Projektdateien</translation>
    </message>
    <message>
        <source>&amp;Choose Folder...</source>
        <translation>&amp;Ordner wählen...</translation>
    </message>
    <message>
        <source>Include &amp;subfolders</source>
        <translation>&amp;Unterordner einbeziehen</translation>
    </message>
    <message>
        <source>&amp;Read</source>
        <translation>&amp;Einlesen</translation>
    </message>
    <message>
        <source>&amp;Payback up to</source>
        <translation>&amp;Amortisation bis</translation>
    </message>
    <message>
        <source>years</source>
        <translation>Jahre</translation>
    </message>
    <message>
        <source>E&amp;xcel...</source>
        <translation>E&amp;xcel...</translation>
    </message>
    <message>
        <source>CS&amp;V...</source>
        <translation>CS&amp;V...</translation>
    </message>
    <message>
        <source>P&amp;DF Report...</source>
        <translation>P&amp;DF-Bericht...</translation>
    </message>
    <message>
        <source>C&amp;lose</source>
        <translation>S&amp;chließen</translation>
    </message>
    <message>
        <source>Compared with:</source>
        <translation>Verglichen mit:</translation>
    </message>
    <message>
        <source>Export:</source>
        <translation>Exportieren:</translation>
    </message>
    <message>
        <source>There is no folder %1.</source>
        <translation>Der Ordner %1 ist nicht vorhanden.</translation>
    </message>
    <message>
        <source>The payback must be a number of years of 0 or more.</source>
        <translation>Die Amortisationszeit muss 0 Jahre oder mehr betragen.</translation>
    </message>
    <message>
        <source>Site overview</source>
        <translation>Standortübersicht</translation>
    </message>
    <message>
        <source>This file already exists. Do you want to replace it?</source>
        <translation>Diese Datei ist schon vorhanden. Möchten Sie sie ersetzen?</translation>
    </message>
    <message>
        <source>Export as Excel Workbook</source>
        <translation>Als Excel-Arbeitsmappe exportieren</translation>
    </message>
    <message>
        <source>Excel workbooks (*.xlsx)</source>
        <translation>Excel-Arbeitsmappen (*.xlsx)</translation>
    </message>
    <message>
        <source>Export as CSV</source>
        <translation>Als CSV exportieren</translation>
    </message>
    <message>
        <source>CSV files (*.csv)</source>
        <translation>CSV-Dateien (*.csv)</translation>
    </message>
    <message>
        <source>Export as PDF Report</source>
        <translation>Als PDF-Bericht exportieren</translation>
    </message>
    <message>
        <source>PDF documents (*.pdf)</source>
        <translation>PDF-Dokumente (*.pdf)</translation>
    </message>
    <message>
        <source>Choose a folder, or drop one here, to see its projects ranked by savings.</source>
        <translation>Wählen Sie einen Ordner oder legen Sie ihn hier ab; seine Projekte werden nach ihrer Einsparung geordnet angezeigt.</translation>
    </message>
    <message>
        <source>Power unit</source>
        <translation>Leistungseinheit</translation>
    </message>
    <message>
        <source>The projects use different currencies: each currency has a totals row of its own, and the shares are of the savings in the project&apos;s currency.</source>
        <translation>Die Projekte verwenden verschiedene Währungen: Jede Währung hat eine eigene Summenzeile, und die Anteile beziehen sich auf die Gesamteinsparung in der Währung des jeweiligen Projekts.</translation>
    </message>
    <message>
        <source>Annual savings in %1 by project (Pareto chart)</source>
        <translation>Jährliche Einsparung in %1 je Projekt (Pareto-Diagramm)</translation>
    </message>
</context>
<context>
    <name>TTranslationForm</name>
    <message>
        <source>Error</source>
        <comment>dialog caption</comment>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Warning</source>
        <comment>dialog caption</comment>
        <translation>Warnung</translation>
    </message>
    <message>
        <source>Information</source>
        <comment>dialog caption</comment>
        <translation>Informationen</translation>
    </message>
    <message>
        <source>Confirm</source>
        <comment>dialog caption</comment>
        <translation>Bestätigen</translation>
    </message>
    <message>
        <source>OK</source>
        <comment>dialog caption</comment>
        <translation>OK</translation>
    </message>
    <message>
        <source>Cancel</source>
        <comment>dialog caption</comment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>&amp;Yes</source>
        <comment>dialog caption</comment>
        <translation>&amp;Ja</translation>
    </message>
    <message>
        <source>&amp;No</source>
        <comment>dialog caption</comment>
        <translation>&amp;Nein</translation>
    </message>
    <message>
        <source>Application Information is Missing! Unable to load this file.</source>
        <comment>IDS_25</comment>
        <translation>Angaben zur Anwendung fehlen! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Power Mode Information is Missing! Unable to load this file.</source>
        <comment>IDS_26</comment>
        <translation>Angaben zur Leistungseinheit fehlen! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Currency Mode Information is Missing! Unable to load this file.</source>
        <comment>IDS_27</comment>
        <translation>Angaben zur Währung fehlen! Die Datei kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Error in line : </source>
        <comment>IDS_21</comment>
        <translation>Fehler in Zeile : </translation>
    </message>
    <message>
        <source>Line/Parameter # out of range !</source>
        <comment>IDS_16</comment>
        <translation>Zeile/Parameter-Nr. außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source>Parameter </source>
        <comment>IDS_12</comment>
        <translation>Parameter </translation>
    </message>
    <message>
        <source> out of range !</source>
        <comment>IDS_13</comment>
        <translation> außerhalb des Bereichs!</translation>
    </message>
    <message>
        <source> does not match !</source>
        <comment>IDS_15</comment>
        <translation> passt nicht!</translation>
    </message>
    <message>
        <source>Estimation Saved!</source>
        <comment>IDS_61</comment>
        <translation>Berechnung gespeichert!</translation>
    </message>
    <message>
        <source>SUCCESS</source>
        <comment>IDS_19</comment>
        <translation>ERFOLGREICH</translation>
    </message>
    <message>
        <source>USER_ABORT</source>
        <comment>IDS_23</comment>
        <translation>ABBRUCH DURCH BENUTZER</translation>
    </message>
    <message>
        <source>EMAIL FAILURE</source>
        <comment>IDS_24</comment>
        <translation>E-MAIL-FEHLER</translation>
    </message>
    <message>
        <source>LOGON FAILURE</source>
        <comment>IDS_30</comment>
        <translation>ANMELDUNG FEHLGESCHLAGEN</translation>
    </message>
    <message>
        <source>DISK FULL</source>
        <comment>IDS_34</comment>
        <translation>DATENTRÄGER VOLL</translation>
    </message>
    <message>
        <source>INSUFFICIENT MEMORY</source>
        <comment>IDS_35</comment>
        <translation>NICHT GENÜGEND SPEICHER</translation>
    </message>
    <message>
        <source>ACCESS DENIED</source>
        <comment>IDS_36</comment>
        <translation>ZUGRIFF VERWEIGERT</translation>
    </message>
    <message>
        <source>TOO MANY SESSIONS</source>
        <comment>IDS_37</comment>
        <translation>ZU VIELE SITZUNGEN</translation>
    </message>
    <message>
        <source>TOO MANY FILES</source>
        <comment>IDS_38</comment>
        <translation>ZU VIELE DATEIEN</translation>
    </message>
    <message>
        <source>TOO MANY RECIPIENTS</source>
        <comment>IDS_39</comment>
        <translation>ZU VIELE EMPFÄNGER</translation>
    </message>
    <message>
        <source>ATTACHMENT NOT FOUND</source>
        <comment>IDS_40</comment>
        <translation>ANHANG NICHT GEFUNDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT OPEN FAILURE</source>
        <comment>IDS_48</comment>
        <translation>ANHANG KANN NICHT GEÖFFNET WERDEN</translation>
    </message>
    <message>
        <source>ATTACHMENT WRITE FAILURE</source>
        <comment>IDS_49</comment>
        <translation>ANHANG KANN NICHT GESCHRIEBEN WERDEN</translation>
    </message>
    <message>
        <source>UNKNOWN RECIPIENT</source>
        <comment>IDS_50</comment>
        <translation>UNBEKANNTER EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO MESSAGES / BAD RECIPIENT</source>
        <comment>IDS_51</comment>
        <translation>KEINE NACHRICHTEN / UNGÜLTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>INVALID MESSAGE</source>
        <comment>IDS_52</comment>
        <translation>UNGÜLTIGE NACHRICHT</translation>
    </message>
    <message>
        <source>MESSAGE TOO BIG</source>
        <comment>IDS_53</comment>
        <translation>NACHRICHT ZU GROSS</translation>
    </message>
    <message>
        <source>INVALID SESSION</source>
        <comment>IDS_54</comment>
        <translation>UNGÜLTIGE SITZUNG</translation>
    </message>
    <message>
        <source>MAIL TYPE NOT SUPPORTED</source>
        <comment>IDS_55</comment>
        <translation>NACHRICHTENTYP NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>AMBIGUOUS RECIPIENT</source>
        <comment>IDS_56</comment>
        <translation>MEHRDEUTIGER EMPFÄNGER</translation>
    </message>
    <message>
        <source>MESSAGE IN USE</source>
        <comment>IDS_57</comment>
        <translation>NACHRICHT IN BENUTZUNG</translation>
    </message>
    <message>
        <source>NETWORK FAILURE</source>
        <comment>IDS_58</comment>
        <translation>NETZWERKFEHLER</translation>
    </message>
    <message>
        <source>INVALID EDIT FIELDS</source>
        <comment>IDS_59</comment>
        <translation>UNGÜLTIGE EINGABEFELDER</translation>
    </message>
    <message>
        <source>INVALID RECIPIENTS</source>
        <comment>IDS_60</comment>
        <translation>UNGÜLTIGE EMPFÄNGER</translation>
    </message>
    <message>
        <source>NO SUPPORTED</source>
        <comment>IDS_70</comment>
        <translation>NICHT UNTERSTÜTZT</translation>
    </message>
    <message>
        <source>UNKNOWN</source>
        <comment>IDS_71</comment>
        <translation>UNBEKANNT</translation>
    </message>
    <message>
        <source>Error detected while sending mail [</source>
        <comment>IDS_76</comment>
        <translation>Fehler beim Senden der E-Mail [</translation>
    </message>
    <message>
        <source>E-Mail function [MAPI] is not available.</source>
        <comment>IDS_75</comment>
        <translation>E-Mail-Funktion [MAPI] ist nicht verfügbar.</translation>
    </message>
    <message>
        <source>Static Head %1 % is out of the range 0 to %2 %: %3 % is used.</source>
        <comment>static head out of range</comment>
        <translation>Statischer Anteil %1 % außerhalb des Bereichs 0 bis %2 %: %3 % wird verwendet.</translation>
    </message>
    <message>
        <source>Minimum Speed %1 % is out of the range 0 to %2 %: %3 % is used.</source>
        <comment>minimum speed out of range</comment>
        <translation>Mindestdrehzahl %1 % außerhalb des Bereichs 0 bis %2 %: %3 % wird verwendet.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.
The thousands separator &quot;%2&quot; stands only between groups of three digits, the decimal separator is &quot;%3&quot;.
The previous value was kept.</source>
        <comment>number box</comment>
        <translation>„%1“ ist keine Zahl.
Das Tausendertrennzeichen „%2“ steht nur zwischen Gruppen von drei Ziffern, das Dezimaltrennzeichen ist „%3“.
Der bisherige Wert bleibt erhalten.</translation>
    </message>
    <message>
        <source>&quot;%1&quot; is not a number.
The previous value was kept.</source>
        <comment>number box</comment>
        <translation>„%1“ ist keine Zahl.
Der bisherige Wert bleibt erhalten.</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <comment>parameter range</comment>
        <translation>%1 bis %2</translation>
    </message>
    <message>
        <source>The file is incomplete: it ends inside line %1.</source>
        <comment>file cut off</comment>
        <translation>Die Datei ist unvollständig: Sie endet mitten in Zeile %1.</translation>
    </message>
    <message>
        <source>the section %1</source>
        <comment>missing section</comment>
        <translation>der Abschnitt %1</translation>
    </message>
    <message>
        <source>the line of parameter %1</source>
        <comment>missing parameter line</comment>
        <translation>die Zeile des Parameters %1</translation>
    </message>
    <message>
        <source>the lines of parameters %1</source>
        <comment>missing parameter lines</comment>
        <translation>die Zeilen der Parameter %1</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks %1.</source>
        <comment>file incomplete, one thing missing</comment>
        <translation>Die Datei ist unvollständig: Es fehlt %1.</translation>
    </message>
    <message>
        <source>%1 and %2</source>
        <comment>missing this and that</comment>
        <translation>%1 und %2</translation>
    </message>
    <message>
        <source>The file is incomplete: it lacks %1.</source>
        <comment>file incomplete, several things missing</comment>
        <translation>Die Datei ist unvollständig: Es fehlen %1.</translation>
    </message>
    <message>
        <source>The file is empty.</source>
        <comment>file empty</comment>
        <translation>Die Datei ist leer.</translation>
    </message>
</context>
<context>
    <name>TWelc</name>
    <message>
        <source>Welcome to the Quenvar Wattmark</source>
        <translation>Willkommen beim Quenvar Wattmark</translation>
    </message>
    <message>
        <source>Welcome Screen</source>
        <translation>Begrüßungsfenster</translation>
    </message>
    <message>
        <source>The Quenvar Wattmark estimates the electrical energy consumption of fan and pump applications driven by an AC motor with a variable frequency drive.</source>
        <translation>Der Quenvar Wattmark schätzt den elektrischen Energieverbrauch von Lüfter- und Pumpenanwendungen, deren AC-Motor über einen Frequenzumrichter betrieben wird.</translation>
    </message>
    <message>
        <source>It compares the drive with conventional control methods such as outlet dampers, inlet vanes and throttling valves, and it does so within minutes, for new and existing systems alike.</source>
        <translation>Er vergleicht den Umrichter mit herkömmlichen Regelverfahren wie Drosselklappen, Drallreglern und Drosselventilen, und das in wenigen Minuten, für neue ebenso wie für bestehende Anlagen.</translation>
    </message>
    <message>
        <source>Click on the &quot;Continue&quot; button to get started.</source>
        <translation>Klicken Sie auf „Weiter“, um zu beginnen.</translation>
    </message>
    <message>
        <source>&amp;Continue</source>
        <translation>&amp;Weiter</translation>
    </message>
    <message>
        <source>Continue...</source>
        <translation>Weiter ...</translation>
    </message>
    <message>
        <source>&amp;New Project</source>
        <translation>&amp;Neues Projekt</translation>
    </message>
    <message>
        <source>Start a New Project</source>
        <translation>Ein neues Projekt beginnen</translation>
    </message>
    <message>
        <source>Start a new Fan or Pump Wattmark Project.</source>
        <translation>Ein neues Wattmark-Projekt für einen Lüfter oder eine Pumpe beginnen.</translation>
    </message>
    <message>
        <source>&amp;Open Project</source>
        <translation>Projekt ö&amp;ffnen</translation>
    </message>
    <message>
        <source>Open an Existing Wattmark Project</source>
        <translation>Ein vorhandenes Wattmark-Projekt öffnen</translation>
    </message>
    <message>
        <source>Open a previously saved Wattmark Project.</source>
        <translation>Ein früher gespeichertes Wattmark-Projekt öffnen.</translation>
    </message>
    <message>
        <source>&amp;Program Setup</source>
        <translation>&amp;Programmeinstellungen</translation>
    </message>
    <message>
        <source>Program properties</source>
        <translation>Programmeigenschaften</translation>
    </message>
    <message>
        <source>Setup program preferences, company and user information.</source>
        <translation>Voreinstellungen des Programms sowie Firmen- und Benutzerangaben einrichten.</translation>
    </message>
    <message>
        <source>Show welcome screen</source>
        <translation>Begrüßungsfenster anzeigen</translation>
    </message>
    <message>
        <source>Uncheck to bypass welcome screen during startup of this program</source>
        <translation>Haken entfernen, um das Begrüßungsfenster beim Programmstart zu überspringen</translation>
    </message>
    <message>
        <source>&amp;Close</source>
        <translation>&amp;Schließen</translation>
    </message>
    <message>
        <source>Close Welcome Window</source>
        <translation>Begrüßungsfenster schließen</translation>
    </message>
</context>
<context>
    <name>wattmark-cli</name>
    <message>
        <source>Commands:</source>
        <translation>Befehle:</translation>
    </message>
    <message>
        <source>Energy, cost and savings estimates for fans and pumps on variable speed drives, for scripts and batch work.</source>
        <translation>Energie-, Kosten- und Einsparungsabschätzungen für Lüfter und Pumpen mit Frequenzumrichter, für Skripte und Stapelverarbeitung.</translation>
    </message>
    <message>
        <source>Show this help and exit.</source>
        <translation>Diese Hilfe anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Show the program&apos;s version and exit.</source>
        <translation>Die Programmversion anzeigen und beenden.</translation>
    </message>
    <message>
        <source>Language of the texts: de (default) or en. Numbers are written with the separators of the system locale (LC_ALL, LC_NUMERIC or LANG).</source>
        <translation>Sprache der Texte: de (Standard) oder en. Zahlen werden mit den Trennzeichen des Systemgebietsschemas geschrieben (LC_ALL, LC_NUMERIC oder LANG).</translation>
    </message>
    <message>
        <source>The command to run.</source>
        <translation>Der auszuführende Befehl.</translation>
    </message>
    <message>
        <source>&lt;command&gt; [arguments]</source>
        <translation>&lt;Befehl&gt; [Argumente]</translation>
    </message>
    <message>
        <source>no command given.</source>
        <translation>kein Befehl angegeben.</translation>
    </message>
    <message>
        <source>unknown command: </source>
        <translation>unbekannter Befehl: </translation>
    </message>
    <message>
        <source>a cooling tower project cannot be estimated.</source>
        <translation>ein Kühlturmprojekt kann nicht berechnet werden.</translation>
    </message>
    <message>
        <source>Annual energy cost:</source>
        <translation>Jährliche Energiekosten:</translation>
    </message>
    <message>
        <source>Annual savings using the drive versus:</source>
        <translation>Jährliche Einsparung mit Frequenzumrichter gegenüber:</translation>
    </message>
    <message>
        <source>Payback time of the drive versus (incentive included):</source>
        <translation>Amortisationszeit des Frequenzumrichters gegenüber (mit Förderung):</translation>
    </message>
    <message>
        <source>Estimate project files (.QVX) as the results page shows them.</source>
        <translation>Projektdateien (.QVX) so berechnen, wie die Ergebnisseite sie zeigt.</translation>
    </message>
    <message>
        <source>Print one JSON array, one object per file.</source>
        <translation>Ein JSON-Array ausgeben, ein Objekt je Datei.</translation>
    </message>
    <message>
        <source>Language: de (default) or en.</source>
        <translation>Sprache: de (Standard) oder en.</translation>
    </message>
    <message>
        <source>Project files (.QVX).</source>
        <translation>Projektdateien (.QVX).</translation>
    </message>
    <message>
        <source>no project file given.</source>
        <translation>keine Projektdatei angegeben.</translation>
    </message>
    <message>
        <source>Draw the cost, hours or time graph of a project file (.QVX).</source>
        <translation>Das Kosten-, Stunden- oder Zeitdiagramm einer Projektdatei (.QVX) zeichnen.</translation>
    </message>
    <message>
        <source>Chart kind: 1 area, 2 line, 3 horizontal bars, 4 points, 5 vertical bars (default), 6 fast lines.</source>
        <translation>Diagrammart: 1 Fläche, 2 Linie, 3 waagerechte Balken, 4 Punkte, 5 senkrechte Balken (Standard), 6 schnelle Linien.</translation>
    </message>
    <message>
        <source>Draw the chart flat instead of in 3-D.</source>
        <translation>Das Diagramm flach statt in 3D zeichnen.</translation>
    </message>
    <message>
        <source>3-D depth in percent (default 15).</source>
        <translation>3D-Tiefe in Prozent (Standard 15).</translation>
    </message>
    <message>
        <source>Turn the 3-D chart: 360 faces the viewer, 270 is turned a quarter. Without it the chart is seen in the oblique view.</source>
        <translation>Das 3D-Diagramm drehen: 360 zeigt es von vorn, 270 um eine Vierteldrehung gedreht. Ohne diese Angabe wird es in der Schrägansicht gezeigt.</translation>
    </message>
    <message>
        <source>Fill the bars and points with patterns for black-and-white printers.</source>
        <translation>Balken und Punkte für Schwarzweißdrucker mit Mustern füllen.</translation>
    </message>
    <message>
        <source>Size in pixels (default 800x500).</source>
        <translation>Größe in Pixeln (Standard 800x500).</translation>
    </message>
    <message>
        <source>The file to write: .png, .svg or .pdf.</source>
        <translation>Die zu schreibende Datei: .png, .svg oder .pdf.</translation>
    </message>
    <message>
        <source>Project file (.QVX).</source>
        <translation>Projektdatei (.QVX).</translation>
    </message>
    <message>
        <source>no output file given (-o).</source>
        <translation>keine Ausgabedatei angegeben (-o).</translation>
    </message>
    <message>
        <source>the output file must end in .png, .svg or .pdf.</source>
        <translation>die Ausgabedatei muss auf .png, .svg oder .pdf enden.</translation>
    </message>
    <message>
        <source>--size must be WIDTHxHEIGHT, each from 1 to 8000.</source>
        <translation>--size muss BREITExHÖHE sein, jeweils von 1 bis 8000.</translation>
    </message>
    <message>
        <source>Draw a result graph of a project file as PNG, SVG or PDF.</source>
        <translation>Ein Ergebnisdiagramm einer Projektdatei als PNG, SVG oder PDF zeichnen.</translation>
    </message>
    <message>
        <source>Write the energy report of a project file (.QVX) as PDF, RTF, HTML or pictures.</source>
        <translation>Den Energiebericht einer Projektdatei (.QVX) als PDF, RTF, HTML oder Bilder schreiben.</translation>
    </message>
    <message>
        <source>The report file; its extension chooses the format: pdf, rtf, html, gif, bmp, jpg, tif. GIF, BMP and JPEG write each further page beside it, with _2, _3 before the extension.</source>
        <translation>Die Berichtsdatei; ihre Endung wählt das Format: pdf, rtf, html, gif, bmp, jpg, tif. GIF, BMP und JPEG schreiben jede weitere Seite daneben, mit _2, _3 vor der Endung.</translation>
    </message>
    <message>
        <source>The project file (.QVX).</source>
        <translation>Die Projektdatei (.QVX).</translation>
    </message>
    <message>
        <source>no report file given (-o FILE).</source>
        <translation>keine Berichtsdatei angegeben (-o DATEI).</translation>
    </message>
    <message>
        <source>... and </source>
        <translation>... und </translation>
    </message>
    <message>
        <source> more error</source>
        <comment>one</comment>
        <translation> weiterer Fehler</translation>
    </message>
    <message>
        <source> more errors</source>
        <translation> weitere Fehler</translation>
    </message>
    <message>
        <source>the program that draws charts and reports is missing: %1</source>
        <translation>das Programm, das Diagramme und Berichte zeichnet, fehlt: %1</translation>
    </message>
    <message>
        <source>the program that draws charts and reports cannot be started: %1: %2</source>
        <translation>das Programm, das Diagramme und Berichte zeichnet, kann nicht gestartet werden: %1: %2</translation>
    </message>
    <message>
        <source>System curve of the drive: static head </source>
        <translation>Anlagenkennlinie des Umrichters: statischer Anteil </translation>
    </message>
    <message>
        <source> %, minimum speed </source>
        <translation> %, Mindestdrehzahl </translation>
    </message>
    <message>
        <source>Warning: </source>
        <translation>Warnung: </translation>
    </message>
    <message>
        <source>Static head of the system in percent of the design head, 0 to 95, instead of the project&apos;s.</source>
        <translation>Statischer Anteil der Anlage in Prozent der Auslegungsförderhöhe, 0 bis 95, statt des Werts im Projekt.</translation>
    </message>
    <message>
        <source>Minimum speed of the drive in percent of full speed, 0 to 100, instead of the project&apos;s.</source>
        <translation>Mindestdrehzahl des Umrichters in Prozent der vollen Drehzahl, 0 bis 100, statt des Werts im Projekt.</translation>
    </message>
    <message>
        <source>The kind of the graphs, 1 to 6 as on the graphs page (default %1, as there).</source>
        <translation>Die Art der Diagramme, 1 bis 6 wie auf der Seite Energiediagramme (Standard %1, wie dort).</translation>
    </message>
    <message>
        <source>The paper: a4 or letter (default: the paper chosen in the program setup).</source>
        <translation>Das Papier: a4 oder letter (Standard: das in den Programmeinstellungen gewählte Papier).</translation>
    </message>
    <message>
        <source>The graph: cost (default), hours, time or energy.</source>
        <translation>Das Diagramm: cost (Standard), hours, time oder energy.</translation>
    </message>
    <message>
        <source>--graph must be cost, hours, time or energy.</source>
        <translation>--graph muss cost, hours, time oder energy sein.</translation>
    </message>
    <message>
        <source>Annual energy use:</source>
        <translation>Jährlicher Energieverbrauch:</translation>
    </message>
    <message>
        <source>Emission factor:</source>
        <translation>Emissionsfaktor:</translation>
    </message>
    <message>
        <source>Lifetime value of the drive versus</source>
        <translation>Wert des Umrichters über die Nutzungsdauer gegenüber</translation>
    </message>
    <message>
        <source>NPV </source>
        <translation>Kapitalwert </translation>
    </message>
    <message>
        <source>, IRR </source>
        <translation>, interner Zinsfuß </translation>
    </message>
    <message>
        <source>, lifetime savings </source>
        <translation>, Einsparung über die Nutzungsdauer </translation>
    </message>
    <message>
        <source> CO2</source>
        <translation> CO2</translation>
    </message>
    <message>
        <source>Emission factor of the grid in kg CO2 per kWh (0 to 2).</source>
        <translation>Emissionsfaktor des Stromnetzes in kg CO2 je kWh (0 bis 2).</translation>
    </message>
    <message>
        <source>Service life of the drive in years (1 to 30).</source>
        <translation>Nutzungsdauer des Umrichters in Jahren (1 bis 30).</translation>
    </message>
    <message>
        <source>Discount rate in percent (0 to 30).</source>
        <translation>Kalkulationszins in Prozent (0 bis 30).</translation>
    </message>
    <message>
        <source>Energy price change per year in percent (-10 to 20).</source>
        <translation>Änderung des Energiepreises pro Jahr in Prozent (-10 bis 20).</translation>
    </message>
    <message>
        <source>Energy and CO2 saved a year using the drive versus:</source>
        <translation>Jährliche Energie- und CO2-Einsparung mit Frequenzumrichter gegenüber:</translation>
    </message>
    <message>
        <source>more than one project file given.</source>
        <translation>mehr als eine Projektdatei angegeben.</translation>
    </message>
    <message>
        <source>--language must be de or en, not &quot;%1&quot;.</source>
        <translation>--language muss de oder en sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>%1 must be a number from %2 to %3.</source>
        <translation>%1 muss eine Zahl von %2 bis %3 sein.</translation>
    </message>
    <message>
        <source>the report file must end in .pdf, .rtf, .html, .gif, .bmp, .jpg or .tif.</source>
        <translation>die Berichtsdatei muss auf .pdf, .rtf, .html, .gif, .bmp, .jpg oder .tif enden.</translation>
    </message>
    <message>
        <source>--paper must be a4 or letter, not &quot;%1&quot;.</source>
        <translation>--paper muss a4 oder letter sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>Rank every project of a folder by its savings, with totals, as text, JSON, CSV, Excel or PDF.</source>
        <translation>Alle Projekte eines Ordners nach ihrer Einsparung ordnen und mit Summen ausgeben, als Text, JSON, CSV, Excel oder PDF.</translation>
    </message>
    <message>
        <source>Take the subfolders&apos; projects too.</source>
        <translation>Auch die Projekte der Unterordner einbeziehen.</translation>
    </message>
    <message>
        <source>What the drive is compared with: mechanical (damper or inlet vane for a fan, the valve for a pump; the default) or no-speed-control.</source>
        <translation>Womit der Umrichter verglichen wird: mechanical (Drosselklappe oder Drallregler beim Lüfter, Drosselventil bei der Pumpe; Standard) oder no-speed-control.</translation>
    </message>
    <message>
        <source>The order: savings (the default), npv or kwh, largest first, or payback, shortest first.</source>
        <translation>Die Sortierung: savings (Standard), npv oder kwh mit dem größten Wert zuerst, oder payback mit der kürzesten Amortisationszeit zuerst.</translation>
    </message>
    <message>
        <source>Only the projects that pay back within this many years.</source>
        <translation>Nur Projekte, die sich in höchstens so vielen Jahren amortisieren.</translation>
    </message>
    <message>
        <source>Print the table as JSON.</source>
        <translation>Die Tabelle als JSON ausgeben.</translation>
    </message>
    <message>
        <source>Print the table as CSV in the locale&apos;s number format.</source>
        <translation>Die Tabelle als CSV im Zahlenformat des Gebietsschemas ausgeben.</translation>
    </message>
    <message>
        <source>Write the table to a file; its extension chooses the format: xlsx, pdf or csv.</source>
        <translation>Die Tabelle in eine Datei schreiben; ihre Endung wählt das Format: xlsx, pdf oder csv.</translation>
    </message>
    <message>
        <source>A folder of project files, or project files (.QVX).</source>
        <translation>Ein Ordner mit Projektdateien oder einzelne Projektdateien (.QVX).</translation>
    </message>
    <message>
        <source>no folder or file given.</source>
        <translation>kein Ordner und keine Datei angegeben.</translation>
    </message>
    <message>
        <source>--compare must be mechanical or no-speed-control, not &quot;%1&quot;.</source>
        <translation>--compare muss mechanical oder no-speed-control sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--sort must be savings, payback, npv or kwh, not &quot;%1&quot;.</source>
        <translation>--sort muss savings, payback, npv oder kwh sein, nicht „%1“.</translation>
    </message>
    <message>
        <source>--max-payback must be a number of years of 0 or more.</source>
        <translation>--max-payback muss 0 Jahre oder mehr betragen.</translation>
    </message>
    <message>
        <source>--json, --csv and -o exclude each other.</source>
        <translation>--json, --csv und -o schließen einander aus.</translation>
    </message>
    <message>
        <source>the output file must end in .xlsx, .pdf or .csv.</source>
        <translation>die Ausgabedatei muss auf .xlsx, .pdf oder .csv enden.</translation>
    </message>
    <message>
        <source>no such file or folder.</source>
        <translation>Datei oder Ordner nicht vorhanden.</translation>
    </message>
    <message>
        <source>no project files found.</source>
        <translation>keine Projektdateien gefunden.</translation>
    </message>
    <message>
        <source>Make a measured log (CSV) into the duty cycle and the operating hours.</source>
        <translation>Arbeitszyklus und Betriebsstunden aus einem Messprotokoll (CSV) bestimmen.</translation>
    </message>
    <message>
        <source>Duty cycle from %1, column &quot;%2&quot;</source>
        <translation>Arbeitszyklus aus %1, Spalte „%2“</translation>
    </message>
    <message>
        <source> (100 % flow = %1%2)</source>
        <translation> (100 % Durchfluss = %1%2)</translation>
    </message>
    <message>
        <source>, the 99th percentile</source>
        <translation>, das 99. Perzentil</translation>
    </message>
    <message>
        <source>Running hours: %1, standstill hours: %2, gap hours: %3</source>
        <translation>Betriebsstunden: %1, Stillstandsstunden: %2, Stunden in Lücken: %3</translation>
    </message>
    <message>
        <source>Annual hours: %1 (closest: %2 h x %3 days x %4 weeks = %5 h)</source>
        <translation>Stunden pro Jahr: %1 (nächstliegend: %2 h x %3 Tage x %4 Wochen = %5 h)</translation>
    </message>
    <message>
        <source>Samples used: %1, of them standstill: %2</source>
        <translation>Verwendete Messwerte: %1, davon Stillstand: %2</translation>
    </message>
    <message>
        <source>Rows skipped (no number or no time): %1, the first on line %2</source>
        <translation>Übersprungene Zeilen (ohne Zahl oder ohne Zeit): %1, die erste in Zeile %2</translation>
    </message>
    <message>
        <source>line %1: %2 to %3</source>
        <translation>Zeile %1: %2 bis %3</translation>
    </message>
    <message>
        <source>Print one JSON object.</source>
        <translation>Ein JSON-Objekt ausgeben.</translation>
    </message>
    <message>
        <source>The log (CSV).</source>
        <translation>Das Messprotokoll (CSV).</translation>
    </message>
    <message>
        <source>give one log file.</source>
        <translation>geben Sie genau eine Protokolldatei an.</translation>
    </message>
    <message>
        <source>The column of values: its name in the header or its number from 1.</source>
        <translation>Die Spalte mit den Werten: ihr Name in der Kopfzeile oder ihre Nummer, ab 1 gezählt.</translation>
    </message>
    <message>
        <source>The column holds the flow in percent of the design flow.</source>
        <translation>Die Spalte enthält den Durchfluss in Prozent des Auslegungsdurchflusses.</translation>
    </message>
    <message>
        <source>The column holds the drive&apos;s speed in percent; with a project the flow follows its system curve, otherwise the flow is the speed.</source>
        <translation>Die Spalte enthält die Drehzahl in Prozent; mit einem Projekt folgt der Durchfluss dessen Anlagenkennlinie, sonst ist der Durchfluss gleich der Drehzahl.</translation>
    </message>
    <message>
        <source>The column holds a flow; this flow is 100 %. Without it, and without --flow-percent or --speed-percent, the column&apos;s 99th percentile is 100 %.</source>
        <translation>Die Spalte enthält einen Durchfluss; dieser Durchfluss entspricht 100 %. Ohne diese Option und ohne --flow-percent oder --speed-percent gilt das 99. Perzentil der Spalte als 100 %.</translation>
    </message>
    <message>
        <source>A step between two samples longer than this is a gap (default: 3 times the median step).</source>
        <translation>Ein längerer Abstand zwischen zwei Messwerten gilt als Lücke (Standard: das Dreifache des Median-Abstands).</translation>
    </message>
    <message>
        <source>Flow below this is standstill, 0 to 100 (default 5).</source>
        <translation>Durchfluss darunter gilt als Stillstand, 0 bis 100 (Standard 5).</translation>
    </message>
    <message>
        <source>The time between two rows of a log without time, in seconds (default 60).</source>
        <translation>Der zeitliche Abstand zwischen zwei Zeilen eines Protokolls ohne Zeitangabe, in Sekunden (Standard 60).</translation>
    </message>
    <message>
        <source>dmy or mdy: the order of day and month where the log&apos;s dates read both ways.</source>
        <translation>dmy oder mdy: die Reihenfolge von Tag und Monat, wenn sich die Daten des Protokolls auf beide Arten lesen lassen.</translation>
    </message>
    <message>
        <source>--column is needed: the name or the number of the column of values.</source>
        <translation>--column fehlt: der Name oder die Nummer der Spalte mit den Werten.</translation>
    </message>
    <message>
        <source>give only one of --flow-percent, --speed-percent and --design-flow.</source>
        <translation>geben Sie nur eine der Optionen --flow-percent, --speed-percent und --design-flow an.</translation>
    </message>
    <message>
        <source>--design-flow must be a number above 0.</source>
        <translation>--design-flow muss eine Zahl größer als 0 sein.</translation>
    </message>
    <message>
        <source>--gap-limit must be a number of minutes above 0, at most 525600.</source>
        <translation>--gap-limit muss eine Anzahl Minuten über 0 und höchstens 525600 sein.</translation>
    </message>
    <message>
        <source>--interval must be a number of seconds above 0, at most 31536000.</source>
        <translation>--interval muss eine Anzahl Sekunden über 0 und höchstens 31536000 sein.</translation>
    </message>
    <message>
        <source>--date-order must be dmy or mdy.</source>
        <translation>--date-order muss dmy oder mdy sein.</translation>
    </message>
    <message>
        <source>there is no column of values &quot;%1&quot;; the columns are: %2.</source>
        <translation>es gibt keine Spalte „%1“; die Spalten heißen: %2.</translation>
    </message>
    <message>
        <source>every date reads both ways: month first was assumed (--date-order dmy reads day first).</source>
        <translation>jedes Datum lässt sich auf beide Arten lesen: Monat zuerst angenommen (mit --date-order dmy Tag zuerst).</translation>
    </message>
    <message>
        <source>every date reads both ways: day first was assumed (--date-order mdy reads month first).</source>
        <translation>jedes Datum lässt sich auf beide Arten lesen: Tag zuerst angenommen (mit --date-order mdy Monat zuerst).</translation>
    </message>
    <message>
        <source>Estimate with the duty cycle of this measured log (CSV) instead of the project&apos;s; --column and the options below say how to read it.</source>
        <translation>Mit dem Arbeitszyklus dieses Messprotokolls (CSV) statt mit dem des Projekts rechnen; --column und die folgenden Optionen legen fest, wie es gelesen wird.</translation>
    </message>
    <message>
        <source>--column needs --duty-from LOG.</source>
        <translation>--column setzt --duty-from voraus.</translation>
    </message>
    <message>
        <source>Sensitivity of the savings versus</source>
        <translation>Sensitivität der Einsparung gegenüber</translation>
    </message>
    <message>
        <source>With --duty-from: keep the project&apos;s operating hours instead of taking the log&apos;s.</source>
        <translation>Mit --duty-from: die Betriebsstunden des Projekts beibehalten, statt die des Messprotokolls zu übernehmen.</translation>
    </message>
    <message>
        <source>--keep-hours needs --duty-from LOG.</source>
        <translation>--keep-hours setzt --duty-from voraus.</translation>
    </message>
    <message>
        <source>Operating hours from the measured log: %1 h x %2 days x %3 weeks = %4 h a year</source>
        <translation>Betriebsstunden aus dem Messprotokoll: %1 h x %2 Tage x %3 Wochen = %4 h im Jahr</translation>
    </message>
    <message>
        <source>Operating hours of the project (--keep-hours): %1 h x %2 days x %3 weeks = %4 h a year</source>
        <translation>Betriebsstunden des Projekts (--keep-hours): %1 h x %2 Tage x %3 Wochen = %4 h im Jahr</translation>
    </message>
</context>
<context>
    <name>wattmark::MeasuredDutyDialog</name>
    <message>
        <source>Duty Cycle from Measured Data</source>
        <translation>Arbeitszyklus aus Messdaten</translation>
    </message>
    <message>
        <source>File: %1</source>
        <translation>Datei: %1</translation>
    </message>
    <message>
        <source>Reading</source>
        <translation>Einlesen</translation>
    </message>
    <message>
        <source>Semicolon ;</source>
        <translation>Semikolon ;</translation>
    </message>
    <message>
        <source>Comma ,</source>
        <translation>Komma ,</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tabulator</translation>
    </message>
    <message>
        <source>None (one column)</source>
        <translation>Keines (eine Spalte)</translation>
    </message>
    <message>
        <source>Comma 12,5</source>
        <translation>Komma 12,5</translation>
    </message>
    <message>
        <source>Point 12.5</source>
        <translation>Punkt 12.5</translation>
    </message>
    <message>
        <source>&amp;Delimiter:</source>
        <translation>&amp;Trennzeichen:</translation>
    </message>
    <message>
        <source>Deci&amp;mal mark:</source>
        <translation>&amp;Dezimalzeichen:</translation>
    </message>
    <message>
        <source>&amp;Time:</source>
        <translation>&amp;Zeitformat:</translation>
    </message>
    <message>
        <source>&amp;Interval without time (s):</source>
        <translation>&amp;Intervall ohne Zeitangabe (s):</translation>
    </message>
    <message>
        <source>Values</source>
        <translation>Werte</translation>
    </message>
    <message>
        <source>Flow in a unit</source>
        <translation>Durchfluss (absolut)</translation>
    </message>
    <message>
        <source>Flow in % of design</source>
        <translation>Durchfluss in % des Auslegungswerts</translation>
    </message>
    <message>
        <source>Drive speed in %</source>
        <translation>Drehzahl in %</translation>
    </message>
    <message>
        <source>99th percentile</source>
        <translation>99. Perzentil</translation>
    </message>
    <message>
        <source>3 x median step</source>
        <translation>3 x Median</translation>
    </message>
    <message>
        <source>&amp;Column:</source>
        <translation>&amp;Spalte:</translation>
    </message>
    <message>
        <source>&amp;Flow at 100 %:</source>
        <translation>Durchfluss &amp;bei 100 %:</translation>
    </message>
    <message>
        <source>&amp;Gap limit (min):</source>
        <translation>&amp;Lücke ab (min):</translation>
    </message>
    <message>
        <source>&amp;Standstill below (%):</source>
        <translation>Stillstand &amp;unter (%):</translation>
    </message>
    <message>
        <source>Also take the operating &amp;hours (hours per day, days per week, weeks per year)</source>
        <translation>&amp;Auch die Betriebsstunden übernehmen (Stunden pro Tag, Tage pro Woche, Wochen pro Jahr)</translation>
    </message>
    <message>
        <source>%1 %: %2 % (%3 %)</source>
        <translation>%1 %: %2 % (%3 %)</translation>
    </message>
    <message>
        <source>Samples used: %1, of them standstill: %2</source>
        <translation>Verwendete Messwerte: %1, davon Stillstand: %2</translation>
    </message>
    <message>
        <source>Rows skipped (no number or no time): %1, the first on line %2</source>
        <translation>Übersprungene Zeilen (ohne Zahl oder ohne Zeit): %1, die erste in Zeile %2</translation>
    </message>
    <message>
        <source>  line %1: %2 to %3</source>
        <translation>  Zeile %1: %2 bis %3</translation>
    </message>
    <message>
        <source>Flow at 100 %: %1</source>
        <translation>Durchfluss bei 100 %: %1</translation>
    </message>
    <message>
        <source>Running: %1 h, standstill: %2 h; a year: %3 h</source>
        <translation>Betrieb: %1 h, Stillstand: %2 h; aufs Jahr gerechnet: %3 h</translation>
    </message>
    <message>
        <source>Closest: %1 h/day x %2 days/week x %3 weeks/year = %4 h (%5 h off)</source>
        <translation>Nächstliegend: %1 h/Tag x %2 Tage/Woche x %3 Wochen/Jahr = %4 h (Abweichung %5 h)</translation>
    </message>
    <message>
        <source>Every date reads both ways: check the time form.</source>
        <translation>Jedes Datum lässt sich mit Tag oder Monat zuerst lesen: Prüfen Sie das Zeitformat.</translation>
    </message>
    <message>
        <source>It h&amp;olds:</source>
        <translation>&amp;Enthält:</translation>
    </message>
    <message>
        <source>No column holds numbers as the file is read now: choose the delimiter and the decimal mark it uses.</source>
        <translation>So wie die Datei jetzt gelesen wird, enthält keine Spalte Zahlen: Wählen Sie das Trennzeichen und das Dezimalzeichen der Datei.</translation>
    </message>
</context>
</TS>
