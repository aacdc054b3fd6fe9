<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>LMCCommandLineParser</name>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="22"/>
        <source>Image Viewer</source>
        <translation>Bildbetrachter</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>[filename]</source>
        <translation>[Dateiname]</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>Image file to open.</source>
        <translation>Zu öffnende Bilddatei.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="27"/>
        <source>Make Lumento ask for a new file.</source>
        <translation>Lumento nach einer neuen Datei fragen lassen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="28"/>
        <source>Shows Lumento from system tray.</source>
        <translation>Zeigt Lumento aus dem Systembereich.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="29"/>
        <source>Hides Lumento to system tray.</source>
        <translation>Verbirgt Lumento im Systembereich.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="30"/>
        <source>Quit Lumento.</source>
        <translation>Lumento beenden.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="31"/>
        <source>Show/Hide Lumento.</source>
        <translation>Lumento zeigen/verbergen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="32"/>
        <source>Enable system tray icon.</source>
        <translation>Symbol im Systembereich aktivieren.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="33"/>
        <source>Disable system tray icon.</source>
        <translation>Symbol im Systembereich deaktivieren.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="34"/>
        <source>Start Lumento hidden to the system tray.</source>
        <translation>Lumento verborgen im Systembereich starten.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="35"/>
        <source>Simulate a shortcut sequence</source>
        <translation>Eine Kurzbefehlsfolge simulieren</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>Change setting to specified value.</source>
        <translation>Einstellung auf den angegebenen Wert setzen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>settingname:value</source>
        <translation>Einstellungsname:Wert</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="37"/>
        <source>Switch on debug messages.</source>
        <translation>Debug-Meldungen einschalten.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="38"/>
        <source>Switch off debug messages.</source>
        <translation>Debug-Meldungen ausschalten.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <source>Export configuration to given filename.</source>
        <translation>Konfiguration in die angegebene Datei exportieren.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>Import configuration from given filename.</source>
        <translation>Konfiguration aus der angegebenen Datei importieren.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="41"/>
        <source>Check the configuration and correct any detected issues.</source>
        <translation>Die Konfiguration prüfen und erkannte Fehler beheben.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="42"/>
        <source>Reset default configuration.</source>
        <translation>Standardkonfiguration wiederherstellen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="43"/>
        <source>Show configuration overview.</source>
        <translation>Konfigurationsübersicht zeigen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="44"/>
        <source>Launch with modern interface.</source>
        <translation>Mit moderner Oberfläche starten.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="45"/>
        <source>Launch with integrated interface.</source>
        <translation>Mit integrierter Oberfläche starten.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="46"/>
        <source>Show the startup wizard.</source>
        <translation>Den Einrichtungsassistenten zeigen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="47"/>
        <source>Do not show the startup wizard.</source>
        <translation>Den Einrichtungsassistenten nicht zeigen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="48"/>
        <source>Install specified extension.</source>
        <translation>Angegebene Erweiterung installieren.</translation>
    </message>
</context>
<context>
    <name>LMCNotifyCPP</name>
    <message>
        <location filename="../cplusplus/header/lmc_notifycpp.h" line="75"/>
        <source>Problems at start</source>
        <translation>Probleme beim Start</translation>
    </message>
</context>
<context>
    <name>LMCScriptsFileManagement</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="560"/>
        <source>Unknown action</source>
        <translation>Unbekannte Aktion</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="570"/>
        <source>File with original filename exists already</source>
        <comment>filemanagement</comment>
        <translation>Eine Datei mit dem ursprünglichen Dateinamen existiert bereits</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="576"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="581"/>
        <source>Failed to recover file</source>
        <translation>Datei konnte nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="590"/>
        <source>File restored from Trash</source>
        <comment>filemanagement</comment>
        <translation>Datei aus dem Papierkorb wiederhergestellt</translation>
    </message>
</context>
<context>
    <name>LMCScriptsImages</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="403"/>
        <source>Frame %1 could not be read: %2</source>
        <translation>Einzelbild %1 konnte nicht gelesen werden: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="411"/>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="418"/>
        <source>The file %1 could not be written: %2</source>
        <translation>Die Datei %1 konnte nicht geschrieben werden: %2</translation>
    </message>
</context>
<context>
    <name>LMCScriptsMetaData</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="191"/>
        <source>yes</source>
        <translation>ja</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="192"/>
        <source>no</source>
        <translation>nein</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="193"/>
        <source>compulsory flash mode</source>
        <translation>Blitz erzwungen</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="194"/>
        <source>auto mode</source>
        <translation>Automatik</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="195"/>
        <source>red-eye reduction mode</source>
        <translation>Rote-Augen-Reduzierung</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="196"/>
        <source>return light detected</source>
        <translation>Reflexion erkannt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="197"/>
        <source>return light not detected</source>
        <translation>Reflexion nicht erkannt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="208"/>
        <source>strobe return light not detected</source>
        <translation>Blitzreflexion nicht erkannt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="210"/>
        <source>strobe return light detected</source>
        <translation>Blitzreflexion erkannt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="228"/>
        <source>No flash function</source>
        <translation>Keine Blitzfunktion</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="248"/>
        <source>Invalid flash</source>
        <translation>Ungültiger Blitz</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="258"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="260"/>
        <source>Landscape</source>
        <translation>Landschaft</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="262"/>
        <source>Portrait</source>
        <translation>Porträt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="264"/>
        <source>Night Scene</source>
        <translation>Nachtaufnahme</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="265"/>
        <source>Invalid Scene Type</source>
        <translation>Ungültiger Szenentyp</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="288"/>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="290"/>
        <source>Daylight</source>
        <translation>Tageslicht</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="292"/>
        <source>Fluorescent</source>
        <translation>Leuchtstofflampe</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="294"/>
        <source>Tungsten (incandescent light)</source>
        <translation>Glühlampe (Kunstlicht)</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="296"/>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="298"/>
        <source>Fine weather</source>
        <translation>Schönes Wetter</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="300"/>
        <source>Cloudy Weather</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="302"/>
        <source>Shade</source>
        <translation>Schatten</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="304"/>
        <source>Daylight fluorescent</source>
        <translation>Tageslicht-Leuchtstofflampe</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="306"/>
        <source>Day white fluorescent</source>
        <translation>Tagesweiß-Leuchtstofflampe</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="308"/>
        <source>Cool white fluorescent</source>
        <translation>Kaltweiß-Leuchtstofflampe</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="310"/>
        <source>White fluorescent</source>
        <translation>Weiß-Leuchtstofflampe</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="312"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="314"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="316"/>
        <source>Standard light</source>
        <translation>Normlicht</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="328"/>
        <source>Other light source</source>
        <translation>Andere Lichtquelle</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="330"/>
        <source>Invalid light source</source>
        <translation>Ungültige Lichtquelle</translation>
    </message>
</context>
<context>
    <name>LMCScriptsOther</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="52"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="74"/>
        <source>Printing failed</source>
        <translation>Drucken fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="53"/>
        <source>The image could not be loaded: %1</source>
        <translation>Das Bild konnte nicht geladen werden: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="61"/>
        <source>Print</source>
        <translation>Drucken</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="75"/>
        <source>The image could not be printed: %1</source>
        <translation>Das Bild konnte nicht gedruckt werden: %1</translation>
    </message>
</context>
<context>
    <name>LMCScriptsShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="71"/>
        <source>Alt</source>
        <translation>Alt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="72"/>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="73"/>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="74"/>
        <source>Meta</source>
        <translation>Meta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="75"/>
        <source>Keypad</source>
        <translation>Ziffernblock</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="76"/>
        <source>Page Up</source>
        <translation>Bild auf</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="77"/>
        <source>Page Down</source>
        <translation>Bild ab</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="78"/>
        <source>Escape</source>
        <translation>Esc</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="79"/>
        <source>Right</source>
        <translation>Rechts</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="80"/>
        <source>Left</source>
        <translation>Links</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="81"/>
        <source>Up</source>
        <translation>Oben</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="82"/>
        <source>Down</source>
        <translation>Unten</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="83"/>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="84"/>
        <source>Delete</source>
        <translation>Entf</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="85"/>
        <source>Backspace</source>
        <translation>Rücktaste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="86"/>
        <source>Home</source>
        <translation>Pos1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="87"/>
        <source>End</source>
        <translation>Ende</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="88"/>
        <source>Insert</source>
        <translation>Einfg</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="89"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="90"/>
        <source>Return</source>
        <translation>Eingabe</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="91"/>
        <source>Enter</source>
        <translation>Enter</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="93"/>
        <source>Left Button</source>
        <translation>Linke Taste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="94"/>
        <source>Right Button</source>
        <translation>Rechte Taste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="95"/>
        <source>Middle Button</source>
        <translation>Mittlere Taste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="96"/>
        <source>Back Button</source>
        <translation>Zurück-Taste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="97"/>
        <source>Forward Button</source>
        <translation>Vorwärts-Taste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="98"/>
        <source>Task Button</source>
        <translation>Aufgaben-Taste</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="99"/>
        <source>Button #7</source>
        <translation>Taste Nr. 7</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="100"/>
        <source>Button #8</source>
        <translation>Taste Nr. 8</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="101"/>
        <source>Button #9</source>
        <translation>Taste Nr. 9</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="102"/>
        <source>Button #10</source>
        <translation>Taste Nr. 10</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="103"/>
        <source>Double Click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="104"/>
        <source>Wheel Up</source>
        <translation>Rad hoch</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="105"/>
        <source>Wheel Down</source>
        <translation>Rad runter</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="106"/>
        <source>Wheel Left</source>
        <translation>Rad links</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="107"/>
        <source>Wheel Right</source>
        <translation>Rad rechts</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="108"/>
        <source>East</source>
        <translation>Ost</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="109"/>
        <source>South</source>
        <translation>Süd</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="110"/>
        <source>West</source>
        <translation>West</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="111"/>
        <source>North</source>
        <translation>Nord</translation>
    </message>
</context>
<context>
    <name>LMCStartup</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="80"/>
        <source>SQLite error</source>
        <translation>SQLite-Fehler</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="81"/>
        <source>You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!</source>
        <translation>Offenbar fehlt Ihnen der SQLite-Treiber für Qt. Er wird aber für einiges gebraucht, etwa zum Lesen und Schreiben der Einstellungen. Ohne ihn kann Lumento nicht funktionieren!</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="211"/>
        <source>Settings database damaged</source>
        <translation>Einstellungsdatenbank beschädigt</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="212"/>
        <source>The default settings are in use: the settings database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Die Standardeinstellungen werden verwendet: Die Einstellungsdatenbank konnte nicht verwendet werden (%1). Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="217"/>
        <source>Shortcuts database damaged</source>
        <translation>Kurzbefehlsdatenbank beschädigt</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="218"/>
        <source>The default shortcuts are in use: the shortcuts database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Die Standard-Kurzbefehle werden verwendet: Die Kurzbefehlsdatenbank konnte nicht verwendet werden (%1). Die beschädigte Datei wurde als %2 aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>LMCStartupPath</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="22"/>
        <source>No permission to read the file %1</source>
        <translation>Keine Berechtigung, die Datei %1 zu lesen</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="41"/>
        <source>The format of the file %1 is switched off in the settings</source>
        <translation>Das Format der Datei %1 ist in den Einstellungen ausgeschaltet</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="42"/>
        <source>The format of the file %1 (%2) is switched off in the settings</source>
        <translation>Das Format der Datei %1 (%2) ist in den Einstellungen ausgeschaltet</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="44"/>
        <source>The file %1 is not of a format that can be shown</source>
        <translation>Die Datei %1 hat kein Format, das angezeigt werden kann</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="59"/>
        <source>The folder %1 holds no files that can be shown</source>
        <translation>Der Ordner %1 enthält keine Dateien, die angezeigt werden können</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="84"/>
        <source>No permission to open the file %1</source>
        <translation>Keine Berechtigung zum Öffnen der Datei %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="87"/>
        <source>The name %1 is not valid UTF-8: the file cannot be opened</source>
        <translation>Der Name %1 ist kein gültiges UTF-8: Die Datei kann nicht geöffnet werden</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="88"/>
        <source>The file %1 does not exist</source>
        <translation>Die Datei %1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="94"/>
        <source>%1 is not a file</source>
        <translation>%1 ist keine Datei</translation>
    </message>
</context>
<context>
    <name>LMSettings</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="80"/>
        <source>ERROR opening database with default settings</source>
        <translation>FEHLER beim Öffnen der Datenbank mit den Standardeinstellungen</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="81"/>
        <source>I tried hard, but I just cannot open the database of default settings.</source>
        <translation>Ich habe mich sehr bemüht, aber die Datenbank der Standardeinstellungen lässt sich einfach nicht öffnen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="82"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Irgendwo ist etwas gründlich schiefgegangen!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="215"/>
        <source>Settings could not be read</source>
        <translation>Einstellungen konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="216"/>
        <source>The settings database %1 is damaged (%2). The defaults are used, and changes cannot be stored; lumento --check-config tells more.</source>
        <translation>Die Einstellungsdatenbank %1 ist beschädigt (%2). Es werden die Standardwerte verwendet, und Änderungen können nicht gespeichert werden; lumento --check-config sagt mehr.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="218"/>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="387"/>
        <source>unknown error</source>
        <translation>unbekannter Fehler</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="306"/>
        <source>the settings database cannot be written</source>
        <translation>die Einstellungsdatenbank kann nicht geschrieben werden</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="326"/>
        <source>its table is missing in the settings database</source>
        <translation>ihre Tabelle fehlt in der Einstellungsdatenbank</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="389"/>
        <source>Setting not saved</source>
        <translation>Einstellung nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="390"/>
        <source>The latest changes could not be stored in %1 (%2). They last only until Lumento ends.</source>
        <translation>Die letzten Änderungen konnten nicht in %1 gespeichert werden (%2). Sie gelten nur, bis Lumento beendet wird.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="393"/>
        <source>The change of %1 could not be stored in %2 (%3). It lasts only until Lumento ends.</source>
        <translation>Die Änderung von %1 konnte nicht in %2 gespeichert werden (%3). Sie gilt nur, bis Lumento beendet wird.</translation>
    </message>
</context>
<context>
    <name>LMShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="58"/>
        <source>Shortcuts could not be read</source>
        <translation>Kurzbefehle konnten nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="59"/>
        <source>%1 cannot be read. The default shortcuts work for now, but changes to the shortcuts cannot be saved.</source>
        <translation>%1 kann nicht gelesen werden. Die Standard-Kurzbefehle funktionieren vorerst, aber Änderungen an den Kurzbefehlen können nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="90"/>
        <source>ERROR getting database with default shortcuts</source>
        <translation>FEHLER beim Abrufen der Datenbank mit den Standard-Kurzbefehlen</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="91"/>
        <source>I tried hard, but I just cannot open even a read-only version of the shortcuts database.</source>
        <translation>Ich habe mich sehr bemüht, aber nicht einmal eine schreibgeschützte Fassung der Kurzbefehlsdatenbank lässt sich öffnen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="92"/>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="103"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Irgendwo ist etwas gründlich schiefgegangen!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="101"/>
        <source>ERROR opening database with default settings</source>
        <translation>FEHLER beim Öffnen der Datenbank mit den Standardeinstellungen</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="102"/>
        <source>I tried hard, but I just cannot open the database of default shortcuts.</source>
        <translation>Ich habe mich sehr bemüht, aber die Datenbank der Standard-Kurzbefehle lässt sich einfach nicht öffnen.</translation>
    </message>
</context>
<context>
    <name>LMTemplateExtensionFloating</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtensionMoveArea.qml" line="14"/>
        <source>Click-and-drag to move.</source>
        <translation>Zum Verschieben klicken und ziehen.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="20"/>
        <source>navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="31"/>
        <source>previous</source>
        <translation>vorheriges</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="42"/>
        <source>next</source>
        <translation>nächstes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="53"/>
        <source>first</source>
        <translation>erstes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="60"/>
        <source>last</source>
        <translation>letztes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="70"/>
        <source>Browse images</source>
        <translation>Bilder durchsuchen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="81"/>
        <source>Map Explorer</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="42"/>
        <source>current image</source>
        <translation>aktuelles Bild</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="54"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="66"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="89"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="111"/>
        <source>reset</source>
        <translation>zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="74"/>
        <source>Enable to preserve zoom levels across images</source>
        <translation>Aktivieren, um die Zoomstufe für alle Bilder beizubehalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="82"/>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="96"/>
        <source>Enable to preserve rotation angle across images</source>
        <translation>Aktivieren, um den Drehwinkel für alle Bilder beizubehalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="104"/>
        <source>Mirror</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="118"/>
        <source>Enable to preserve mirror across images</source>
        <translation>Aktivieren, um die Spiegelung für alle Bilder beizubehalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="18"/>
        <source>all images</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="32"/>
        <source>Slideshow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="39"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="70"/>
        <source>Start</source>
        <translation>Starten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="49"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="79"/>
        <source>Setup</source>
        <translation>Einrichten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="63"/>
        <source>Sort</source>
        <translation>Sortieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="91"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="101"/>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="109"/>
        <source>Filter images</source>
        <translation>Bilder filtern</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="117"/>
        <source>Streaming (Chromecast)</source>
        <translation>Streaming (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="125"/>
        <source>Open in default file manager</source>
        <translation>Im Standard-Dateimanager öffnen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="20"/>
        <source>general</source>
        <translation>Allgemein</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="28"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="35"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="44"/>
        <source>Online help</source>
        <translation>Online-Hilfe</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="51"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="126"/>
        <source>Command failed</source>
        <translation>Befehl fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="127"/>
        <source>The program could not be started:</source>
        <translation>Das Programm konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="77"/>
        <source>Thumbnails</source>
        <translation>Vorschaubilder</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCustom.qml" line="41"/>
        <source>custom</source>
        <translation>Eigene</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernExtensions.qml" line="22"/>
        <source>extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="62"/>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="73"/>
        <source>Adjust height dynamically</source>
        <translation>Höhe dynamisch anpassen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="82"/>
        <source>Reset size to default</source>
        <translation>Größe zurücksetzen</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="268"/>
        <source>Lumento startup wizard</source>
        <comment>wizard</comment>
        <translation>Lumento-Startassistent</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="270"/>
        <source>Welcome to Lumento</source>
        <comment>wizard</comment>
        <translation>Willkommen bei Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="271"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <comment>wizard</comment>
        <translation>Lumento ist ein einfacher, aber leistungsfähiger und ansprechender Bildbetrachter.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="272"/>
        <source>Welcome to Lumento.</source>
        <comment>wizard</comment>
        <translation>Willkommen bei Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="273"/>
        <source>Language:</source>
        <comment>wizard</comment>
        <translation>Sprache:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="274"/>
        <source>Note that not all translations might be complete.</source>
        <comment>wizard</comment>
        <translation>Nicht alle Übersetzungen sind unbedingt vollständig.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="275"/>
        <source>You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated).</source>
        <translation>Sie können zwischen einem anpassbaren (modernen) Aussehen und einem wählen, das sich so weit wie möglich an Ihre Arbeitsumgebung anlehnt (integriert).</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="276"/>
        <source>integrated</source>
        <translation>integriert</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="277"/>
        <source>customizable (modern)</source>
        <translation>anpassbar (modern)</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="278"/>
        <source>Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento.</source>
        <translation>Diese und viele weitere Einstellungen lassen sich jederzeit in der umfangreichen Einstellungsverwaltung von Lumento ändern.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="300"/>
        <source>License: GPLv2</source>
        <translation>Lizenz: GPLv2</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="280"/>
        <source>Welcome back to Lumento</source>
        <translation>Willkommen zurück bei Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="281"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <translation>Lumento ist ein einfacher, aber leistungsfähiger und ansprechender Bildbetrachter.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="282"/>
        <source>Welcome back to an all-new Lumento</source>
        <translation>Willkommen zurück beim rundum erneuerten Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="283"/>
        <source>Lumento was successfully updated to a new version.</source>
        <translation>Lumento wurde erfolgreich auf eine neue Version aktualisiert.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="284"/>
        <source>Continue for a quick self-test.</source>
        <translation>Weiter zu einem kurzen Selbsttest.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="286"/>
        <source>Self tests</source>
        <translation>Selbsttests</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="287"/>
        <source>Performing some quick self test.</source>
        <translation>Einige kurze Selbsttests werden ausgeführt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="288"/>
        <source>Self-test performed.</source>
        <translation>Selbsttest ausgeführt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="289"/>
        <source>Running tests...</source>
        <translation>Tests laufen...</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="290"/>
        <source>It seems like there are no shortcuts configured for navigating between images or for basic image interactions.</source>
        <translation>Es scheinen keine Tastenkürzel zum Wechseln zwischen Bildern oder für grundlegende Bildaktionen eingerichtet zu sein.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="291"/>
        <source>Do you want to reset your shortcuts and/or settings?</source>
        <translation>Möchten Sie Ihre Tastenkürzel und/oder Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="292"/>
        <source>Reset shorcuts</source>
        <translation>Tastenkürzel zurücksetzen</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="293"/>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="294"/>
        <source>Only %1 out of %2 extensions are enabled.</source>
        <translation>Nur %1 von %2 Erweiterungen sind aktiviert.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="295"/>
        <source>Do you want to enable all verified extensions?</source>
        <translation>Möchten Sie alle geprüften Erweiterungen aktivieren?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="296"/>
        <source>Enable all extensions</source>
        <translation>Alle Erweiterungen aktivieren</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="297"/>
        <source>It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R.</source>
        <translation>Teile von Lumento lassen sich jederzeit in der Einstellungsverwaltung zurücksetzen, ein vollständiges Zurücksetzen auf Werkseinstellungen erfolgt mit der Tastenkombination Strg+Alt+Umschalt+R.</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="11"/>
        <source>About Lumento</source>
        <translation>Über Lumento</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="128"/>
        <source>Show configuration overview</source>
        <translation>Konfigurationsübersicht zeigen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="134"/>
        <source>License:</source>
        <translation>Lizenz:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="136"/>
        <source>Open license in browser</source>
        <translation>Lizenz im Browser öffnen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="147"/>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="149"/>
        <source>Open website in browser</source>
        <translation>Website im Browser öffnen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="155"/>
        <source>Contact:</source>
        <translation>Kontakt:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="157"/>
        <source>Send an email</source>
        <translation>E-Mail senden</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="58"/>
        <source>Configuration</source>
        <translation>Konfiguration</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="88"/>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
</context>
<context>
    <name>actions</name>
    <message>
        <location filename="../qml/ongoing/modern/LMMainMenuModernPopout.qml" line="11"/>
        <source>Main Menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernPopout.qml" line="10"/>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
</context>
<context>
    <name>advancedsort</name>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="12"/>
        <source>Advanced image sort</source>
        <translation>Erweiterte Bildsortierung</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Dominant color</source>
        <translation>Dominante Farbe</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Average color</source>
        <translation>Durchschnittsfarbe</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Luminosity</source>
        <translation>Helligkeit</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="21"/>
        <source>Date</source>
        <translation>Datum</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="22"/>
        <source>Sort by image resolution</source>
        <translation>Nach Bildauflösung sortieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="23"/>
        <source>Sort by dominant color</source>
        <translation>Nach dominanter Farbe sortieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="24"/>
        <source>Sort by average color</source>
        <translation>Nach Durchschnittsfarbe sortieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="25"/>
        <source>Sort by luminosity</source>
        <translation>Nach Helligkeit sortieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="26"/>
        <source>Sort by date</source>
        <translation>Nach Datum sortieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="30"/>
        <source>Exif tag: Original date/time</source>
        <translation>Exif-Tag: Aufnahmedatum/-zeit</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="31"/>
        <source>Exif tag: Digitized date/time</source>
        <translation>Exif-Tag: Digitalisierungsdatum/-zeit</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="32"/>
        <source>File creation date</source>
        <translation>Erstellungsdatum der Datei</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="33"/>
        <source>File modification date</source>
        <translation>Änderungsdatum der Datei</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="43"/>
        <source>Sort images</source>
        <translation>Bilder sortieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="162"/>
        <source>Sorting criteria:</source>
        <translation>Sortierkriterien:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="263"/>
        <source>in ascending order</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="269"/>
        <source>in descending order</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>low quality (fast)</source>
        <translation>niedrige Qualität (schnell)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>medium quality</source>
        <translation>mittlere Qualität</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="281"/>
        <source>high quality (slow)</source>
        <translation>hohe Qualität (langsam)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="290"/>
        <source>Order of priority:</source>
        <translation>Rangfolge:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="377"/>
        <source>If a value cannot be found, Lumento will proceed to the next item in the list.</source>
        <translation>Wird ein Wert nicht gefunden, geht Lumento zum nächsten Eintrag der Liste über.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="326"/>
        <source>Advanced sort</source>
        <translation>Erweiterte Sortierung</translation>
    </message>
</context>
<context>
    <name>buttongeneric</name>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="28"/>
        <source>Ok</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>OK</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButton.qml" line="30"/>
        <source>Cancel</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSpinBox.qml" line="67"/>
        <location filename="../qml/elements/LMButton.qml" line="32"/>
        <source>Save</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Speichern</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="93"/>
        <location filename="../qml/elements/LMButton.qml" line="34"/>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="209"/>
        <location filename="../sendora/extension/qml/Sendora.qml" line="33"/>
        <source>Close</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Schließen</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButtonMenu.qml" line="19"/>
        <source>Activate button</source>
        <translation>Schaltfläche aktivieren</translation>
    </message>
</context>
<context>
    <name>configuration</name>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="470"/>
        <source>Reset Lumento to its default state.</source>
        <translation>Lumento auf den Ausgangszustand zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="471"/>
        <source>Do you want to reset Lumento to its default state? If you encounter any issues with your configuration, you should be able to fix it this way.</source>
        <translation>Möchten Sie Lumento auf den Ausgangszustand zurücksetzen? Wenn Probleme mit Ihrer Konfiguration auftreten, sollten sie sich so beheben lassen.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="472"/>
        <source>Warning: This step cannot be undone!</source>
        <translation>Warnung: Dieser Schritt kann nicht rückgängig gemacht werden!</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="482"/>
        <source>Reset cancelled</source>
        <translation>Zurücksetzen abgebrochen</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="483"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>Die aktuelle Konfiguration konnte nicht als Sicherung im Ordner „backups“ des Konfigurationsordners gespeichert werden, daher wurde nichts zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="496"/>
        <source>Restart Lumento</source>
        <translation>Lumento neu starten</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="497"/>
        <source>Lumento has been reset to its defaults and will need to be restarted.</source>
        <translation>Lumento wurde auf die Standardwerte zurückgesetzt und muss neu gestartet werden.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="498"/>
        <location filename="../qml/other/LMShortcuts.qml" line="503"/>
        <source>A backup of the previous configuration was saved as %1.</source>
        <translation>Eine Sicherung der vorherigen Konfiguration wurde als %1 gespeichert.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="501"/>
        <source>Reset incomplete</source>
        <translation>Zurücksetzen unvollständig</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="502"/>
        <source>Not everything could be reset: %1 stayed as before. Lumento will need to be restarted.</source>
        <translation>Nicht alles konnte zurückgesetzt werden: %1 blieb unverändert. Lumento muss neu gestartet werden.</translation>
    </message>
</context>
<context>
    <name>contextmenu</name>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="14"/>
        <source>Select color profile</source>
        <translation>Farbprofil auswählen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="26"/>
        <source>Default color profile</source>
        <translation>Standard-Farbprofil</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuCustomEntries.qml" line="24"/>
        <source>The program could not be started:</source>
        <translation>Das Programm konnte nicht gestartet werden:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="12"/>
        <source>Manage Lumento</source>
        <translation>Lumento verwalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="16"/>
        <source>Browse images</source>
        <translation>Bilder durchsuchen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="22"/>
        <source>Map Explorer</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="28"/>
        <source>Open settings manager</source>
        <translation>Einstellungsverwaltung öffnen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="33"/>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="105"/>
        <source>Rename file</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="112"/>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="119"/>
        <source>Move file</source>
        <translation>Datei verschieben</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="125"/>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="139"/>
        <source>Manipulate image</source>
        <translation>Bild bearbeiten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="146"/>
        <source>Tag faces</source>
        <translation>Gesichter markieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="158"/>
        <source>Use image</source>
        <translation>Bild verwenden</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="163"/>
        <source>Copy to clipboard</source>
        <translation>In die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="169"/>
        <source>Hide QR/barcodes</source>
        <translation>QR-/Strichcodes verbergen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="170"/>
        <source>Detect QR/barcodes</source>
        <translation>QR-/Strichcodes erkennen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="183"/>
        <source>About image</source>
        <translation>Über das Bild</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="205"/>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
</context>
<context>
    <name>extensions</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>Faulty extension!</source>
        <translation>Fehlerhafte Erweiterung!</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>An extension was added that is missing its extension id! This is bad and needs to be fixed!</source>
        <translation>Es wurde eine Erweiterung ohne Erweiterungs-ID hinzugefügt! Das ist ein Fehler und muss behoben werden!</translation>
    </message>
</context>
<context>
    <name>facetagging</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="49"/>
        <source>Tagging faces</source>
        <translation>Gesichter markieren</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="50"/>
        <source>Face tagging mode activated. Click-and-drag to tag faces.</source>
        <translation>Gesichtsmarkierung aktiv. Klicken und ziehen, um Gesichter zu markieren.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="101"/>
        <source>Face tags</source>
        <translation>Gesichtsmarkierungen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="102"/>
        <source>The face tags could not be saved to this file.</source>
        <translation>Die Gesichtsmarkierungen konnten nicht in dieser Datei gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerNameBox.qml" line="72"/>
        <source>Who is this?</source>
        <translation>Wer ist das?</translation>
    </message>
</context>
<context>
    <name>filedialog</name>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="297"/>
        <source>Moving to trash failed</source>
        <translation>Verschieben in den Papierkorb fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="298"/>
        <source>Deleting failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="299"/>
        <source>%1 of %2 entries could not be removed (%3), the first: %4</source>
        <translation>%1 von %2 Einträgen konnten nicht entfernt werden (%3), der erste: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="13"/>
        <source>Existing files</source>
        <translation>Vorhandene Dateien</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="80"/>
        <source>Pasting failed</source>
        <translation>Einfügen fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="81"/>
        <source>%1 files could not be pasted (%2), among them %3.</source>
        <translation>%1 Dateien konnten nicht eingefügt werden (%2), darunter %3.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="131"/>
        <source>%1 files already exist in the target directory.</source>
        <translation>%1 Dateien existieren bereits im Zielverzeichnis.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="135"/>
        <source>Check the files below that you want to paste anyways. Files left unchecked will not be pasted.</source>
        <translation>Markieren Sie unten die Dateien, die Sie trotzdem einfügen möchten. Nicht markierte Dateien werden nicht eingefügt.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="175"/>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="55"/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="180"/>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="203"/>
        <source>Continue</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="276"/>
        <source>folder cannot be read</source>
        <translation>Ordner kann nicht gelesen werden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="277"/>
        <source>no supported files/folders found</source>
        <translation>keine unterstützten Dateien/Ordner gefunden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="278"/>
        <source>folder does not exist</source>
        <translation>Ordner existiert nicht</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="443"/>
        <source># images</source>
        <translation># Bilder</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="448"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="249"/>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="449"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="250"/>
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="452"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="251"/>
        <source>Date:</source>
        <translation>Datum:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="453"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="252"/>
        <source>Time:</source>
        <translation>Uhrzeit:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="779"/>
        <source>Virtual folder</source>
        <translation>Virtueller Ordner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="780"/>
        <source>Pasting files into a virtual folder is not possible.</source>
        <translation>In einen virtuellen Ordner können keine Dateien eingefügt werden.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>There are no supported files/folders in the clipboard.</source>
        <translation>Die Zwischenablage enthält keine unterstützten Dateien/Ordner.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="843"/>
        <source>folders cannot be pasted: %1</source>
        <translation>Ordner können nicht eingefügt werden: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="845"/>
        <source>no longer there: %1</source>
        <translation>nicht mehr vorhanden: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="847"/>
        <source>could not be copied here: %1 (%2)</source>
        <translation>konnten nicht hierher kopiert werden: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="849"/>
        <source>copied, but not removed from their old place: %1 (%2)</source>
        <translation>kopiert, aber nicht vom alten Ort entfernt: %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="851"/>
        <source>Not everything was pasted</source>
        <translation>Nicht alles wurde eingefügt</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="852"/>
        <source>%1 of %2 not pasted (%3), the first: %4</source>
        <translation>%1 von %2 nicht eingefügt (%3), der erste: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="873"/>
        <source>%1 files/folders</source>
        <translation>%1 Dateien/Ordner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Delete permanently?</source>
        <translation>Endgültig löschen?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Are you sure you want to delete all selected files/folders PERMANENTLY?</source>
        <translation>Möchten Sie wirklich alle ausgewählten Dateien/Ordner ENDGÜLTIG löschen?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Move to Trash?</source>
        <translation>In den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Are you sure you want to move all selected files/folders to the trash?</source>
        <translation>Möchten Sie wirklich alle ausgewählten Dateien/Ordner in den Papierkorb verschieben?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="56"/>
        <source>Open this folder</source>
        <translation>Diesen Ordner öffnen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="65"/>
        <source>Add to Favorites</source>
        <translation>Zu Favoriten hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load content of folder</source>
        <translation>Ordnerinhalt laden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load this file</source>
        <translation>Diese Datei laden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="92"/>
        <source>Load all selected files/folders</source>
        <translation>Alle ausgewählten Dateien/Ordner laden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="93"/>
        <source>Load all selected folders</source>
        <translation>Alle ausgewählten Ordner laden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Remove file selection</source>
        <translation>Dateiauswahl aufheben</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Remove all file selection</source>
        <translation>Gesamte Dateiauswahl aufheben</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Select all files</source>
        <translation>Alle Dateien auswählen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection</source>
        <translation>Auswahl löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection permanently</source>
        <translation>Auswahl endgültig löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file permanently</source>
        <translation>Datei endgültig löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder</source>
        <translation>Ordner löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder permanently</source>
        <translation>Ordner endgültig löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder</source>
        <translation>Datei/Ordner löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder permanently</source>
        <translation>Datei/Ordner endgültig löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut selection</source>
        <translation>Auswahl ausschneiden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut file</source>
        <translation>Datei ausschneiden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut folder</source>
        <translation>Ordner ausschneiden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut file/folder</source>
        <translation>Datei/Ordner ausschneiden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy selection</source>
        <translation>Auswahl kopieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy file</source>
        <translation>Datei kopieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy folder</source>
        <translation>Ordner kopieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy file/folder</source>
        <translation>Datei/Ordner kopieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="187"/>
        <source>Paste files from clipboard</source>
        <translation>Dateien aus der Zwischenablage einfügen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="207"/>
        <source>Hide hidden files</source>
        <translation>Versteckte Dateien verbergen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="208"/>
        <source>Show hidden files</source>
        <translation>Versteckte Dateien zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="215"/>
        <source>Hide tooltip with image details</source>
        <translation>Tooltip mit Bilddetails verbergen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="216"/>
        <source>Show tooltip with image details</source>
        <translation>Tooltip mit Bilddetails zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="55"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="10"/>
        <source>Bookmarks</source>
        <translation>Lesezeichen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="65"/>
        <source>Storage Devices</source>
        <translation>Speichergeräte</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="144"/>
        <source>bookmarks and devices disabled</source>
        <translation>Lesezeichen und Geräte deaktiviert</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMTweaks.qml" line="69"/>
        <source>Cancel and close</source>
        <translation>Abbrechen und schließen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsAddressEdit.qml" line="171"/>
        <source>Click to edit location</source>
        <translation>Klicken, um den Ort zu bearbeiten</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditMenu.qml" line="20"/>
        <source>Edit location</source>
        <translation>Ort bearbeiten</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsFolderList.qml" line="92"/>
        <source>no subfolders found</source>
        <translation>keine Unterordner gefunden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="17"/>
        <source>Go backwards in history</source>
        <translation>Im Verlauf zurück</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="23"/>
        <source>Go forwards in history</source>
        <translation>Im Verlauf vorwärts</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="29"/>
        <source>Go up a level</source>
        <translation>Eine Ebene nach oben</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="99"/>
        <source>Show files as grid</source>
        <translation>Dateien als Raster zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="109"/>
        <source>Show files as list</source>
        <translation>Dateien als Liste zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="117"/>
        <source>Show files in masonry layout</source>
        <translation>Dateien im Mosaiklayout zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsPathMenu.qml" line="37"/>
        <source>Navigate to this location</source>
        <translation>Zu diesem Ort wechseln</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsSettingsButton.qml" line="14"/>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsVirtualLabel.qml" line="26"/>
        <location filename="../qml/filedialog/parts/places/LMPlacesVirtualEntry.qml" line="30"/>
        <source>virtual folder</source>
        <translation>virtueller Ordner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="125"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="122"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="81"/>
        <source>%1 image</source>
        <translation>%1 Bild</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="126"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="123"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="82"/>
        <source>%1 images</source>
        <translation>%1 Bilder</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="17"/>
        <source>Show entry</source>
        <translation>Eintrag zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="18"/>
        <source>Hide entry</source>
        <translation>Eintrag verbergen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="28"/>
        <source>Remove entry</source>
        <translation>Eintrag entfernen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="37"/>
        <source>Hide hidden entries</source>
        <translation>Verborgene Einträge verbergen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="38"/>
        <source>Show hidden entries</source>
        <translation>Verborgene Einträge zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="47"/>
        <source>Hide bookmarked places</source>
        <translation>Lesezeichen verbergen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="48"/>
        <source>Show bookmarked places</source>
        <translation>Lesezeichen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="53"/>
        <source>Hide storage devices</source>
        <translation>Speichergeräte verbergen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="54"/>
        <source>Show storage devices</source>
        <translation>Speichergeräte zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="13"/>
        <source>show bookmarks</source>
        <translation>Lesezeichen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="17"/>
        <source>show devices</source>
        <translation>Geräte zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="22"/>
        <source>show temporary devices</source>
        <translation>Wechseldatenträger zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="8"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="15"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="25"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="56"/>
        <source>show</source>
        <translation>zeigen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="19"/>
        <source>higher resolution</source>
        <translation>höhere Auflösung</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="24"/>
        <source>blur</source>
        <translation>weichzeichnen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="29"/>
        <source>mute colors</source>
        <translation>Farben dämpfen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="34"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="29"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="61"/>
        <source>scale and crop</source>
        <translation>skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="41"/>
        <source>color intensity</source>
        <translation>Farbintensität</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="9"/>
        <source>Thumbnails</source>
        <translation>Vorschaubilder</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="36"/>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="38"/>
        <source>independent size</source>
        <translation>eigene Größe</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="44"/>
        <source>follow global size</source>
        <translation>globale Größe übernehmen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="53"/>
        <source>folder thumbnails</source>
        <translation>Ordner-Vorschaubilder</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="68"/>
        <source>autoload</source>
        <translation>Automatisch laden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="77"/>
        <source>enable autoload</source>
        <translation>automatisch laden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="81"/>
        <source>sort thumbnail by:</source>
        <translation>Vorschaubilder sortieren nach:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="84"/>
        <source>same as main view</source>
        <translation>wie Hauptansicht</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="91"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="98"/>
        <source>natural name</source>
        <translation>natürlicher Name</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="105"/>
        <source>time modified</source>
        <translation>Änderungszeit</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="112"/>
        <source>file size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="119"/>
        <source>file type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="126"/>
        <source>sort order:</source>
        <translation>Sortierreihenfolge:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="128"/>
        <source>ascending</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="135"/>
        <source>descending</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="145"/>
        <source>loop</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="149"/>
        <source>enable loop</source>
        <translation>Endlosschleife aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="154"/>
        <source>timeout</source>
        <translation>Wartezeit</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="162"/>
        <source>1 second</source>
        <translation>1 Sekunde</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="168"/>
        <source>half a second</source>
        <translation>eine halbe Sekunde</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="8"/>
        <source>View</source>
        <translation>Ansicht</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="13"/>
        <source>layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="15"/>
        <source>list view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="22"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="74"/>
        <source>grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="27"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="78"/>
        <source>masonry view</source>
        <translation>Mosaikansicht</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="34"/>
        <source>drag and drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="36"/>
        <source>enable for list view</source>
        <translation>für Listenansicht aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="40"/>
        <source>enable for grid view</source>
        <translation>für Rasteransicht aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="44"/>
        <source>enable for masonry view</source>
        <translation>für Mosaikansicht aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="48"/>
        <source>enable for bookmarks</source>
        <translation>für Lesezeichen aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="56"/>
        <source>padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="72"/>
        <source>filename labels</source>
        <translation>Dateinamen-Beschriftungen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="84"/>
        <source>select with single click</source>
        <translation>mit einfachem Klick auswählen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="88"/>
        <source>remember selections</source>
        <translation>Auswahl merken</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="92"/>
        <source>hidden files</source>
        <translation>versteckte Dateien</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="96"/>
        <source>tooltips</source>
        <translation>Tooltips</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="103"/>
        <source>restore previous folder</source>
        <translation>vorherigen Ordner wiederherstellen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="38"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="46"/>
        <source>All supported images</source>
        <translation>Alle unterstützten Bilder</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="12"/>
        <source>reverse order</source>
        <translation>umgekehrte Reihenfolge</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <source>Natural Name</source>
        <translation>Natürlicher Name</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Time modified</source>
        <translation>Änderungszeit</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="15"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="26"/>
        <source>Sort by: </source>
        <translation>Sortieren nach: </translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="25"/>
        <source>Zoom:</source>
        <translation>Zoom:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="29"/>
        <source>Adjust size of files and folders</source>
        <translation>Größe von Dateien und Ordnern anpassen</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="253"/>
        <source>Location:</source>
        <translation>Ort:</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="508"/>
        <source>it cannot be opened: %1</source>
        <translation>sie kann nicht geöffnet werden: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="514"/>
        <source>it is larger than %1 MB</source>
        <translation>sie ist größer als %1 MB</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="524"/>
        <source>it is damaged at line %1, column %2: %3</source>
        <translation>sie ist in Zeile %1, Spalte %2 beschädigt: %3</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="531"/>
        <source>it is not a bookmarks file</source>
        <translation>sie ist keine Lesezeichendatei</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="578"/>
        <source>The change could not be stored, %1. The bookmarks file is left as it is: %2</source>
        <translation>Die Änderung konnte nicht gespeichert werden, %1. Die Lesezeichendatei bleibt, wie sie ist: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="692"/>
        <source>The bookmarks file cannot be read, %1. It is left as it is: %2</source>
        <translation>Die Lesezeichendatei kann nicht gelesen werden, %1. Sie bleibt unverändert: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="729"/>
        <source>Only the first %1 of %2 bookmarks are shown.</source>
        <translation>Nur die ersten %1 von %2 Lesezeichen werden angezeigt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="732"/>
        <source>%1 bookmarks with an address longer than %2 characters are left out.</source>
        <translation>%1 Lesezeichen mit einer Adresse über %2 Zeichen werden ausgelassen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="736"/>
        <source>Titles longer than %1 characters are shown shortened.</source>
        <translation>Titel mit mehr als %1 Zeichen werden gekürzt angezeigt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="751"/>
        <source>Home</source>
        <translation>Persönlicher Ordner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="88"/>
        <source>Are you sure?</source>
        <translation>Sind Sie sicher?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="97"/>
        <source>Are you sure you want to do this???</source>
        <translation>Wollen Sie das wirklich tun???</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="13"/>
        <source>Undo</source>
        <translation>Rückgängig</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="19"/>
        <source>Redo</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="32"/>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="38"/>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="44"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="49"/>
        <source>Clear</source>
        <translation>Leeren</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="48"/>
        <source>permission denied</source>
        <translation>Zugriff verweigert</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="50"/>
        <source>the drive is read-only</source>
        <translation>das Laufwerk ist schreibgeschützt</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="53"/>
        <source>no space left on the drive</source>
        <translation>kein Platz mehr auf dem Laufwerk</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="55"/>
        <source>no such file or folder</source>
        <translation>Datei oder Ordner nicht vorhanden</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="57"/>
        <source>a part of the path is not a folder</source>
        <translation>ein Teil des Pfades ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="59"/>
        <source>a folder is in the way</source>
        <translation>ein Ordner steht im Weg</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="61"/>
        <source>the name is too long</source>
        <translation>der Name ist zu lang</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="63"/>
        <source>a file of that name exists already</source>
        <translation>eine Datei dieses Namens gibt es bereits</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="65"/>
        <source>the drive reported a read or write error</source>
        <translation>das Laufwerk meldete einen Lese- oder Schreibfehler</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="67"/>
        <source>not a regular file</source>
        <translation>keine gewöhnliche Datei</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="69"/>
        <source>no free name in the trash</source>
        <translation>kein freier Name im Papierkorb</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="71"/>
        <source>the system gave no reason</source>
        <translation>das System nannte keinen Grund</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="537"/>
        <source>the trash cannot be used</source>
        <translation>der Papierkorb kann nicht verwendet werden</translation>
    </message>
</context>
<context>
    <name>filefoldermodel</name>
    <message>
        <location filename="../qml/image/LMImage.qml" line="356"/>
        <source>Folder could not be opened!</source>
        <translation>Ordner konnte nicht geöffnet werden!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="161"/>
        <source>No permission to open the folder %1</source>
        <translation>Keine Berechtigung zum Öffnen des Ordners %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="162"/>
        <source>The folder %1 does not exist</source>
        <translation>Der Ordner %1 existiert nicht</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="165"/>
        <source>%1 is not a folder</source>
        <translation>%1 ist kein Ordner</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="167"/>
        <source>No permission to read the folder %1</source>
        <translation>Keine Berechtigung zum Lesen des Ordners %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="355"/>
        <source>Files left out</source>
        <translation>Ausgelassene Dateien</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="356"/>
        <source>These names in %1 are not valid UTF-8 and cannot be opened: %2</source>
        <translation>Diese Namen in %1 sind kein gültiges UTF-8 und können nicht geöffnet werden: %2</translation>
    </message>
</context>
<context>
    <name>filemanagement</name>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="7"/>
        <source>Copy here</source>
        <translation>Hierher kopieren</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="8"/>
        <source>An error occured, file could not be copied.</source>
        <translation>Ein Fehler ist aufgetreten, die Datei konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="9"/>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="10"/>
        <source>Are you sure you want to delete this file?</source>
        <translation>Möchten Sie diese Datei wirklich löschen?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="11"/>
        <source>You can either move the file to trash (Enter) from where you can restore it again, or you can delete it permanently (Shift+Enter).</source>
        <translation>Sie können die Datei entweder in den Papierkorb verschieben (Eingabe), aus dem Sie sie wiederherstellen können, oder sie endgültig löschen (Umschalt+Eingabe).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="13"/>
        <source>Move to trash</source>
        <translation>In den Papierkorb</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="15"/>
        <source>Delete permanently</source>
        <translation>Endgültig löschen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="35"/>
        <location filename="../qml/actions/LMFileTransfer.qml" line="43"/>
        <location filename="../qml/actions/LMRename.qml" line="47"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="305"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="36"/>
        <source>An error occured, file could not be moved to trash (%1).</source>
        <translation>Ein Fehler ist aufgetreten, die Datei konnte nicht in den Papierkorb verschoben werden (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="37"/>
        <source>An error occured, file could not be deleted permanently (%1).</source>
        <translation>Ein Fehler ist aufgetreten, die Datei konnte nicht endgültig gelöscht werden (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="8"/>
        <source>Move here</source>
        <translation>Hierher verschieben</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="9"/>
        <source>An error occured, file could not be moved.</source>
        <translation>Ein Fehler ist aufgetreten, die Datei konnte nicht verschoben werden.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="19"/>
        <location filename="../qml/actions/LMRename.qml" line="134"/>
        <source>Rename file</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="59"/>
        <source>Unable to continue, a file with the target filename already exists.</source>
        <translation>Vorgang nicht möglich, eine Datei mit dem Zieldateinamen existiert bereits.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="66"/>
        <source>An error occured, file could not be renamed.</source>
        <translation>Ein Fehler ist aufgetreten, die Datei konnte nicht umbenannt werden.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="162"/>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="161"/>
        <source>File successfully deleted</source>
        <translation>Datei erfolgreich gelöscht</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="165"/>
        <source>File successfully moved to trash</source>
        <translation>Datei in den Papierkorb verschoben</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="162"/>
        <source>Could not delete file (%1)</source>
        <translation>Datei konnte nicht gelöscht werden (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="166"/>
        <source>Could not move file to trash (%1)</source>
        <translation>Datei konnte nicht in den Papierkorb verschoben werden (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="292"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="307"/>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="295"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Trash</source>
        <translation>Papierkorb</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Nothing to restore</source>
        <translation>Nichts wiederherzustellen</translation>
    </message>
</context>
<context>
    <name>filter</name>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="14"/>
        <source>Filter images in current directory</source>
        <translation>Bilder im aktuellen Verzeichnis filtern</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="46"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="56"/>
        <source>Remove filter</source>
        <translation>Filter entfernen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="221"/>
        <source>No matches found</source>
        <translation>Keine Treffer</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="222"/>
        <source>No files match the requested filter.</source>
        <translation>Keine Dateien entsprechen dem Filter.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="286"/>
        <source>To filter by file extension, start the term with a dot. Setting the width or height of the resolution to 0 ignores that dimension.</source>
        <translation>Um nach Dateiendung zu filtern, beginnen Sie den Begriff mit einem Punkt. Wird Breite oder Höhe der Auflösung auf 0 gesetzt, wird diese Dimension ignoriert.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="304"/>
        <source>File name/extension:</source>
        <translation>Dateiname/-endung:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="317"/>
        <source>Enter terms</source>
        <translation>Begriffe eingeben</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="326"/>
        <source>Image Resolution</source>
        <translation>Bildauflösung</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>greater than</source>
        <translation>größer als</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>less than</source>
        <translation>kleiner als</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="382"/>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="435"/>
        <source>Rating</source>
        <translation>Bewertung</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at least</source>
        <translation>mindestens</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at most</source>
        <translation>höchstens</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="459"/>
        <source>not rated</source>
        <translation>nicht bewertet</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="477"/>
        <source>Please note that filtering by image resolution can take a little while, depending on the number of images in the folder.</source>
        <translation>Bitte beachten Sie, dass das Filtern nach Bildauflösung je nach Anzahl der Bilder im Ordner etwas dauern kann.</translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="12"/>
        <source>Find in current directory</source>
        <translation>Im aktuellen Verzeichnis suchen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="24"/>
        <source>(no shortcut set)</source>
        <translation>(kein Kurzbefehl festgelegt)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="30"/>
        <source>Find</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="35"/>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="91"/>
        <source>Enter here a term you want to search for. You can keep jumping to the next match (if any) by activating the shortcut for that action:</source>
        <translation>Geben Sie hier einen Suchbegriff ein. Mit dem Kurzbefehl für diese Aktion springen Sie jeweils zum nächsten Treffer (falls vorhanden):</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="101"/>
        <source>Enter here your search term</source>
        <translation>Suchbegriff hier eingeben</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="107"/>
        <source>You can start your search through the button below or by pressing the Enter or Return key. Pressing the Esc key will clear the current search string or, if nothing is entered, hide the search.</source>
        <translation>Sie können die Suche über die Schaltfläche unten oder mit der Eingabetaste starten. Die Esc-Taste löscht den aktuellen Suchbegriff oder blendet, wenn nichts eingegeben ist, die Suche aus.</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="43"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="97"/>
        <source>Click to play/pause</source>
        <translation>Klicken zum Abspielen/Anhalten</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="77"/>
        <source>Save current frame to new file</source>
        <extracomment>The frame here refers to one of the images making up an animation of a gif or other animated image</extracomment>
        <translation>Aktuelles Einzelbild in neuer Datei speichern</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="89"/>
        <source>Lock left/right arrow keys to frame navigation</source>
        <translation>Pfeiltasten links/rechts auf Einzelbild-Navigation festlegen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="33"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="24"/>
        <source>Lock left/right arrow keys to page navigation</source>
        <translation>Pfeiltasten links/rechts auf Seitennavigation festlegen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="79"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="41"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="265"/>
        <source>Unlock arrow keys</source>
        <translation>Pfeiltasten freigeben</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="80"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="42"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="266"/>
        <source>Lock arrow keys</source>
        <translation>Pfeiltasten festlegen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="85"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="47"/>
        <source>Viewer mode</source>
        <translation>Betrachtermodus</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="91"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="53"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="272"/>
        <source>Reset position</source>
        <translation>Position zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="96"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="58"/>
        <source>Hide controls</source>
        <translation>Steuerelemente verbergen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="45"/>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="46"/>
        <source>No bar/QR codes found.</source>
        <translation>Keine Strich-/QR-Codes gefunden.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="48"/>
        <location filename="../qml/image/components/LMBarCodes.qml" line="51"/>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="49"/>
        <source>1 bar/QR code found.</source>
        <translation>1 Strich-/QR-Code gefunden.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="52"/>
        <source>%1 bar/QR codes found.</source>
        <translation>%1 Strich-/QR-Codes gefunden.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="32"/>
        <source>Go to first page</source>
        <translation>Zur ersten Seite</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="45"/>
        <source>Go to previous page</source>
        <translation>Zur vorherigen Seite</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="58"/>
        <source>Go to next page</source>
        <translation>Zur nächsten Seite</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="69"/>
        <source>Go to last page</source>
        <translation>Zur letzten Seite</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="82"/>
        <source>Page %1/%2</source>
        <translation>Seite %1/%2</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="99"/>
        <source>Click to enter viewer mode</source>
        <translation>Klicken, um den Betrachtermodus aufzurufen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="108"/>
        <source>Minimap</source>
        <translation>Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="153"/>
        <source>Very small minimap</source>
        <translation>Sehr kleine Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="157"/>
        <source>Small minimap</source>
        <translation>Kleine Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="161"/>
        <source>Normal minimap</source>
        <translation>Normale Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="165"/>
        <source>Large minimap</source>
        <translation>Große Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="169"/>
        <source>Very large minimap</source>
        <translation>Sehr große Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="174"/>
        <source>Hide minimap</source>
        <translation>Übersichtskarte verbergen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="44"/>
        <source>Toggle autoplay</source>
        <translation>Automatische Wiedergabe umschalten</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="55"/>
        <source>Play/Pause motion photo</source>
        <translation>Bewegtes Foto abspielen/anhalten</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMPhotoSphereControls.qml" line="40"/>
        <source>Lock arrow keys to moving photo sphere</source>
        <translation>Pfeiltasten auf Bewegen der Fotosphäre festlegen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="54"/>
        <source>Lock left/right arrow keys to jumping forwards/backwards 5 seconds</source>
        <translation>Pfeiltasten links/rechts auf 5 Sekunden vor/zurück festlegen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="174"/>
        <source>Volume:</source>
        <translation>Lautstärke:</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="175"/>
        <source>Click to mute/unmute</source>
        <translation>Klicken zum Stummschalten/Aufheben</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Pause video</source>
        <translation>Video anhalten</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Play video</source>
        <translation>Video abspielen</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Unmute</source>
        <translation>Ton an</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Mute</source>
        <translation>Stumm</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageAnimated.qml" line="146"/>
        <source>The frame was not saved</source>
        <translation>Das Einzelbild wurde nicht gespeichert</translation>
    </message>
</context>
<context>
    <name>imageprovider</name>
    <message>
        <location filename="../qml/image/imageitems/LMImageLoadError.qml" line="12"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="218"/>
        <source>Image failed to load!</source>
        <translation>Bild konnte nicht geladen werden!</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageNormal.qml" line="110"/>
        <source>The image is incomplete</source>
        <translation>Das Bild ist unvollständig</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="139"/>
        <source>The video could not be played.</source>
        <translation>Das Video konnte nicht abgespielt werden.</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="248"/>
        <source>Video failed to load!</source>
        <translation>Video konnte nicht geladen werden!</translation>
    </message>
    <message>
        <location filename="../cplusplus/images/provider/lmc_asyncimageresponsethumb.cpp" line="149"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="138"/>
        <source>File failed to load, it does not exist!</source>
        <translation>Datei konnte nicht geladen werden, sie existiert nicht!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="369"/>
        <source>Application of color profile failed.</source>
        <translation>Anwenden des Farbprofils fehlgeschlagen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="377"/>
        <source>Application of color profiles failed repeatedly. Support for color spaces will be disabled, but can be enabled again in the settings manager.</source>
        <translation>Das Anwenden von Farbprofilen ist wiederholt fehlgeschlagen. Die Unterstützung für Farbräume wird deaktiviert, kann aber in der Einstellungsverwaltung wieder aktiviert werden.</translation>
    </message>
</context>
<context>
    <name>logging</name>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="20"/>
        <source>Log/Debug</source>
        <translation>Protokoll/Debug</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="99"/>
        <source>Debug/Log</source>
        <translation>Debug/Protokoll</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="137"/>
        <source>enable</source>
        <translation>aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="162"/>
        <source>copy to clipboard</source>
        <translation>in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="166"/>
        <source>save to file</source>
        <translation>in Datei speichern</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="173"/>
        <source>Saving failed</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="174"/>
        <source>The log could not be saved to this file:</source>
        <translation>Das Protokoll konnte nicht in dieser Datei gespeichert werden:</translation>
    </message>
</context>
<context>
    <name>mapexplorer</name>
    <message>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="12"/>
        <source>Map explorer</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="280"/>
        <source>Zoom to location</source>
        <translation>Auf Ort zoomen</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="284"/>
        <source>Load image</source>
        <translation>Bild laden</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="288"/>
        <source>Copy location to clipboard</source>
        <translation>Ort in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="300"/>
        <source>no images with location data in current folder</source>
        <translation>keine Bilder mit Ortsdaten im aktuellen Ordner</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="312"/>
        <source>no images in currently visible area</source>
        <translation>keine Bilder im sichtbaren Bereich</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="23"/>
        <source>Image zoom:</source>
        <translation>Bildzoom:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="48"/>
        <source>scale and crop thumbnails</source>
        <translation>Vorschaubilder skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="229"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="407"/>
        <source>Copy location to clipboard:</source>
        <translation>Ort in die Zwischenablage kopieren:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="398"/>
        <source>Click to show a menu for copying location to clipboard.</source>
        <translation>Klicken für ein Menü zum Kopieren des Orts in die Zwischenablage.</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="29"/>
        <source>Map zoom:</source>
        <translation>Kartenzoom:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="53"/>
        <source>Reset view</source>
        <translation>Ansicht zurücksetzen</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="74"/>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="117"/>
        <source>No usable map tile server is set</source>
        <translation>Kein nutzbarer Kachelserver für Karten eingestellt</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="394"/>
        <source>Map tiles could not be loaded from %1</source>
        <translation>Kartenkacheln konnten nicht von %1 geladen werden</translation>
    </message>
</context>
<context>
    <name>metadata</name>
    <message>
        <location filename="../qml/elements/LMMetaDataEntry.qml" line="15"/>
        <source>Copy value to clipboard</source>
        <translation>Wert in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModern.qml" line="188"/>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="57"/>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="68"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="89"/>
        <source>Dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="73"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="78"/>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="83"/>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="91"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="126"/>
        <source>Make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="96"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="131"/>
        <source>Model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="101"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="136"/>
        <source>Software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="109"/>
        <source>Time Photo was Taken</source>
        <translation>Aufnahmezeitpunkt</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="114"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="144"/>
        <source>Exposure Time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="119"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="149"/>
        <source>Flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="129"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="159"/>
        <source>Scene Type</source>
        <translation>Szenentyp</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="134"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="164"/>
        <source>Focal Length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="139"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="169"/>
        <source>F Number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="144"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="174"/>
        <source>Light Source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="152"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="182"/>
        <source>Keywords</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="157"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="187"/>
        <source>Location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="162"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="192"/>
        <source>Copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="171"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="100"/>
        <source>GPS Position</source>
        <translation>GPS-Position</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="174"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="103"/>
        <source>Click to copy value to clipboard, Ctrl+Click to open location in online map service</source>
        <translation>Klicken, um den Wert in die Zwischenablage zu kopieren, Strg+Klick, um den Ort in einem Online-Kartendienst zu öffnen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="23"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="16"/>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="33"/>
        <source>GPS map</source>
        <translation>GPS-Karte</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="62"/>
        <source>Adjust height dynamically</source>
        <translation>Höhe dynamisch anpassen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="72"/>
        <source>Reset size to default</source>
        <translation>Größe zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="10"/>
        <source>Window buttons</source>
        <translation>Fensterschaltflächen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="79"/>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="84"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="94"/>
        <source>Image #</source>
        <translation>Bild Nr.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="111"/>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="118"/>
        <source>Last modified</source>
        <translation>Zuletzt geändert</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="30"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="24"/>
        <source>Visible labels</source>
        <translation>Sichtbare Beschriftungen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="28"/>
        <source>Map service</source>
        <translation>Kartendienst</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>Failed</source>
        <translation>Fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>The star rating could not be saved.</source>
        <translation>Die Sternebewertung konnte nicht gespeichert werden.</translation>
    </message>
</context>
<context>
    <name>navigate</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="58"/>
        <source>Navigate to previous image in folder</source>
        <translation>Zum vorherigen Bild im Ordner</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="72"/>
        <source>Navigate to next image in folder</source>
        <translation>Zum nächsten Bild im Ordner</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="113"/>
        <source>No next sibling found.</source>
        <translation>Keine nächste Geschwisterdatei gefunden.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="114"/>
        <source>No previous sibling found.</source>
        <translation>Keine vorherige Geschwisterdatei gefunden.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="265"/>
        <source>Nothing found</source>
        <translation>Nichts gefunden</translation>
    </message>
</context>
<context>
    <name>other</name>
    <message>
        <location filename="../qml/LMMainWindow.qml" line="634"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Dies ist eine Betaversion und nur zum Testen gedacht.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="20"/>
        <source>Thumbnails</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Vorschaubilder</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="22"/>
        <source>Main menu</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="24"/>
        <source>Metadata</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Metadaten</translation>
    </message>
    <message>
        <location filename="../qml/other/LMStartMessageModern.qml" line="84"/>
        <location filename="../qml/other/integrated/LMBackgroundMessageIntegrated.qml" line="93"/>
        <source>Open a file</source>
        <extracomment>Part of the message shown in the main view before any image is loaded</extracomment>
        <translation>Datei öffnen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="91"/>
        <source>Exit face tagging mode</source>
        <translation>Gesichtsmarkierung beenden</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="93"/>
        <source>Exit photo sphere</source>
        <translation>Fotosphäre verlassen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="94"/>
        <source>Enter photo sphere</source>
        <translation>Fotosphäre betreten</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="96"/>
        <source>Exit viewer mode</source>
        <translation>Betrachtermodus verlassen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="97"/>
        <source>Enter viewer mode</source>
        <translation>Betrachtermodus aufrufen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="114"/>
        <source>Click anywhere to open a file</source>
        <translation>Irgendwo klicken, um eine Datei zu öffnen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="118"/>
        <source>Select a file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="142"/>
        <source>Specify zoom level</source>
        <translation>Zoomstufe angeben</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="96"/>
        <source>&amp;File</source>
        <translation>&amp;Datei</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="99"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="151"/>
        <source>&amp;Open (browse images)</source>
        <translation>Ö&amp;ffnen (Bilder durchsuchen)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="104"/>
        <source>&amp;Settings manager</source>
        <translation>&amp;Einstellungsverwaltung</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="111"/>
        <source>&amp;Quit</source>
        <translation>&amp;Beenden</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="120"/>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="124"/>
        <source>&amp;Next</source>
        <translation>&amp;Nächstes</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="131"/>
        <source>&amp;Previous</source>
        <translation>&amp;Vorheriges</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="138"/>
        <source>&amp;Last</source>
        <translation>&amp;Letztes</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="144"/>
        <source>&amp;First</source>
        <translation>&amp;Erstes</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="157"/>
        <source>&amp;Map explorer</source>
        <translation>&amp;Kartenansicht</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="168"/>
        <source>&amp;Image</source>
        <translation>&amp;Bild</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="172"/>
        <source>&amp;Rename</source>
        <translation>&amp;Umbenennen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="178"/>
        <source>&amp;Copy</source>
        <translation>&amp;Kopieren</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="184"/>
        <source>&amp;Move</source>
        <translation>&amp;Verschieben</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="190"/>
        <source>&amp;Delete</source>
        <translation>&amp;Löschen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="197"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="201"/>
        <source>&amp;In</source>
        <translation>&amp;Vergrößern</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="208"/>
        <source>&amp;Out</source>
        <translation>Ver&amp;kleinern</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="215"/>
        <source>&amp;100%</source>
        <translation>&amp;100%</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="222"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="248"/>
        <source>&amp;Reset</source>
        <translation>&amp;Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="230"/>
        <source>&amp;Rotate</source>
        <translation>&amp;Drehen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="234"/>
        <source>90° &amp;clockwise</source>
        <translation>90° im &amp;Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="241"/>
        <source>90° &amp;anticlockwise</source>
        <translation>90° &amp;gegen den Uhrzeigersinn</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="256"/>
        <source>&amp;Mirror</source>
        <translation>&amp;Spiegeln</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="260"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="267"/>
        <source>Vertical</source>
        <translation>Vertikal</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="274"/>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="283"/>
        <source>&amp;Tag faces</source>
        <translation>&amp;Gesichter markieren</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="289"/>
        <source>&amp;Copy to clipboard</source>
        <translation>In Zwischen&amp;ablage kopieren</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="295"/>
        <source>&amp;Detect QR/barcodes</source>
        <translation>&amp;QR-/Strichcodes erkennen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="305"/>
        <source>&amp;Folder</source>
        <translation>&amp;Ordner</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="313"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="330"/>
        <source>&amp;Setup</source>
        <translation>&amp;Einrichten</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="319"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="336"/>
        <source>&amp;Quickstart</source>
        <translation>&amp;Schnellstart</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="343"/>
        <source>&amp;Find</source>
        <translation>&amp;Suchen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="349"/>
        <source>&amp;Find next</source>
        <translation>&amp;Weitersuchen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="355"/>
        <source>&amp;Filter images</source>
        <translation>Bilder &amp;filtern</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="362"/>
        <source>&amp;Streaming (Chromecast)</source>
        <translation>St&amp;reaming (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="368"/>
        <source>&amp;Open in default file manager</source>
        <translation>Im Standard-Datei&amp;manager öffnen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="384"/>
        <source>&amp;Help</source>
        <translation>&amp;Hilfe</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="388"/>
        <source>&amp;Online help</source>
        <translation>&amp;Online-Hilfe</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="393"/>
        <source>&amp;About</source>
        <translation>Ü&amp;ber</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="17"/>
        <source>&amp;Extensions</source>
        <translation>&amp;Erweiterungen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="20"/>
        <source>Manage extensions</source>
        <translation>Erweiterungen verwalten</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Show extension</source>
        <translation>Erweiterung zeigen</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Toggle extension</source>
        <translation>Erweiterung umschalten</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Disable extension</source>
        <translation>Erweiterung deaktivieren</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Enable extension</source>
        <translation>Erweiterung aktivieren</translation>
    </message>
</context>
<context>
    <name>popinpopout</name>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="33"/>
        <location filename="../qml/elements/LMTemplateExtensionFloatingPopout.qml" line="227"/>
        <location filename="../qml/elements/LMTemplateExtensionModalPopout.qml" line="245"/>
        <location filename="../qml/elements/LMTemplateModalPopout.qml" line="309"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="272"/>
        <source>Merge into main interface</source>
        <translation>In die Hauptoberfläche einfügen</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="34"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="282"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="172"/>
        <location filename="../qml/elements/LMTemplateModal.qml" line="259"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="273"/>
        <source>Move to its own window</source>
        <translation>In eigenes Fenster verschieben</translation>
    </message>
</context>
<context>
    <name>quickinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="87"/>
        <source>Click here to show main menu</source>
        <translation>Hier klicken, um das Hauptmenü zu zeigen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="99"/>
        <source>Click here to not keep window in foreground</source>
        <translation>Hier klicken, um das Fenster nicht mehr im Vordergrund zu halten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="100"/>
        <source>Click here to keep window in foreground</source>
        <translation>Hier klicken, um das Fenster im Vordergrund zu halten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="111"/>
        <source>Click here to enter fullscreen mode</source>
        <translation>Hier klicken für den Vollbildmodus</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="112"/>
        <source>Click here to exit fullscreen mode</source>
        <translation>Hier klicken, um den Vollbildmodus zu verlassen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="122"/>
        <source>Click here to minimize window</source>
        <translation>Hier klicken, um das Fenster zu minimieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="134"/>
        <source>Click here to restore window</source>
        <translation>Hier klicken, um das Fenster wiederherzustellen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="135"/>
        <source>Click here to maximize window</source>
        <translation>Hier klicken, um das Fenster zu maximieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="154"/>
        <source>Click here to close Lumento</source>
        <translation>Hier klicken, um Lumento zu schließen</translation>
    </message>
</context>
<context>
    <name>sendora</name>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="100"/>
        <source>The upload service refused the connection.</source>
        <translation>Der Upload-Dienst hat die Verbindung abgelehnt.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="101"/>
        <source>The address of the upload service was not found.</source>
        <translation>Die Adresse des Upload-Dienstes wurde nicht gefunden.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="102"/>
        <source>The upload service did not answer in time.</source>
        <translation>Der Upload-Dienst hat nicht rechtzeitig geantwortet.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="103"/>
        <source>No secure connection to the upload service could be made: its certificate is not trusted.</source>
        <translation>Es konnte keine sichere Verbindung zum Upload-Dienst hergestellt werden: Seinem Zertifikat wird nicht vertraut.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="104"/>
        <source>The upload service denied the upload. The client id may be wrong.</source>
        <translation>Der Upload-Dienst hat das Hochladen verweigert. Möglicherweise ist die Client-ID falsch.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="107"/>
        <source>The upload ended without an answer.</source>
        <translation>Das Hochladen endete ohne Antwort.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="109"/>
        <source>The upload service&apos;s answer was far too large to be one; it was not read.</source>
        <translation>Die Antwort des Upload-Dienstes war viel zu groß, um eine zu sein; sie wurde nicht gelesen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="111"/>
        <source>The upload service returned a link that is not an https:// address; it is neither shown nor kept.</source>
        <translation>Der Upload-Dienst hat einen Link zurückgegeben, der keine https://-Adresse ist; er wird weder angezeigt noch aufbewahrt.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="112"/>
        <source>The upload failed (network error %1).</source>
        <translation>Das Hochladen ist fehlgeschlagen (Netzwerkfehler %1).</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="118"/>
        <source>This computer is not connected to a network.</source>
        <translation>Dieser Computer ist mit keinem Netzwerk verbunden.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="120"/>
        <source>The upload service could not be reached, or its certificate is not trusted.</source>
        <translation>Der Upload-Dienst war nicht erreichbar, oder seinem Zertifikat wird nicht vertraut.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="122"/>
        <source>The upload service gave an answer that could not be understood.</source>
        <translation>Der Upload-Dienst hat eine unverständliche Antwort gegeben.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="124"/>
        <source>Uploading is not available: the extension&apos;s library is missing.</source>
        <translation>Hochladen ist nicht verfügbar: Die Bibliothek der Erweiterung fehlt.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="127"/>
        <source>There is no file to upload.</source>
        <translation>Es gibt keine Datei zum Hochladen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="128"/>
        <source>The file could not be read.</source>
        <translation>Die Datei konnte nicht gelesen werden.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="129"/>
        <source>Another upload is still running.</source>
        <translation>Ein anderes Hochladen läuft noch.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="130"/>
        <source>The addresses of the upload service must begin with https://.</source>
        <translation>Die Adressen des Upload-Dienstes müssen mit https:// beginnen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="132"/>
        <source>The upload could not start.</source>
        <translation>Das Hochladen konnte nicht starten.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="135"/>
        <source>The upload was cancelled.</source>
        <translation>Das Hochladen wurde abgebrochen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="139"/>
        <source>The upload service did not accept the image.</source>
        <translation>Der Upload-Dienst hat das Bild nicht angenommen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="204"/>
        <source>Uploading the image to %1...</source>
        <translation>Bild wird zu %1 hochgeladen...</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="205"/>
        <source>The image was uploaded.</source>
        <translation>Das Bild wurde hochgeladen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="253"/>
        <source>Link copied</source>
        <translation>Link kopiert</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="254"/>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="64"/>
        <source>Copy link</source>
        <translation>Link kopieren</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="268"/>
        <source>Past uploads</source>
        <translation>Frühere Uploads</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="276"/>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="283"/>
        <source>Nothing was uploaded yet.</source>
        <translation>Noch nichts hochgeladen.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="71"/>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="26"/>
        <source>Address of the upload service</source>
        <translation>Adresse des Upload-Dienstes</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="27"/>
        <source>Address that hands out the client id</source>
        <translation>Adresse, die die Client-ID ausgibt</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="28"/>
        <source>Client id (empty: asked of the address above)</source>
        <translation>Client-ID (leer: wird bei der Adresse oben erfragt)</translation>
    </message>
</context>
<context>
    <name>settingsmanager</name>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="13"/>
        <source>Settings Manager</source>
        <translation>Einstellungsverwaltung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="133"/>
        <source>Apply changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="140"/>
        <source>Revert changes</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="509"/>
        <source>auto-save</source>
        <translation>automatisch speichern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="520"/>
        <source>compact</source>
        <translation>kompakt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="691"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="273"/>
        <source>Toggle a category</source>
        <translation>Eine Kategorie umschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="699"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="278"/>
        <source>Toggle a plugin</source>
        <translation>Ein Plugin umschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="29"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="21"/>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="30"/>
        <source>Image view</source>
        <translation>Bildansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="31"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="13"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="354"/>
        <source>Thumbnails</source>
        <translation>Vorschaubilder</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="32"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="75"/>
        <source>File types</source>
        <translation>Dateitypen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="34"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="73"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="92"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="94"/>
        <source>Manage</source>
        <translation>Verwalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="35"/>
        <source>Extensions</source>
        <translation>Erweiterungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="40"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="53"/>
        <source>Overall Interface</source>
        <translation>Allgemeine Oberfläche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="41"/>
        <source>Window mode</source>
        <translation>Fenstermodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="98"/>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="100"/>
        <source>Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.</source>
        <translation>Lumento wurde in eine Reihe von Sprachen übersetzt. Noch sind nicht alle Übersetzungen vollständig, und neue Übersetzer werden immer gebraucht. Wenn Sie helfen wollen und können, wäre das sehr willkommen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="102"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="122"/>
        <source>Thank you to all who volunteered their time to help translate Lumento into other languages!</source>
        <translation>Danke an alle, die ihre Zeit geschenkt haben, um Lumento in andere Sprachen zu übersetzen!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="104"/>
        <source>If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:</source>
        <translation>Wenn Sie bei den Übersetzungen helfen wollen, sei es beim Übersetzen oder beim Durchsehen bestehender Übersetzungen, besuchen Sie die Übersetzungsseite auf Crowdin:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingsResetButton.qml" line="21"/>
        <source>reset to default values</source>
        <translation>auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="72"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="134"/>
        <source>Interface variant</source>
        <translation>Oberflächenvariante</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="135"/>
        <source>Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.</source>
        <translation>Lumento bietet zwei leicht unterschiedliche Varianten seiner Oberfläche. Die erste ist eine stark angepasste und anpassbare Oberfläche, die seit Beginn Teil von Lumento ist. Die zweite ist etwas weniger anpassbar, fügt sich dafür aber viel besser in die Arbeitsumgebung ein. Beide teilen viel Code und unterstützen größtenteils dieselben Funktionen und Dateitypen. Welche man wählt, ist vor allem Geschmackssache.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="143"/>
        <source>Note: Any change here will take effect next time Lumento is started.</source>
        <translation>Hinweis: Jede Änderung hier wird beim nächsten Start von Lumento wirksam.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="151"/>
        <source>Switch to modern, more customizable interface</source>
        <translation>Zur modernen, besser anpassbaren Oberfläche wechseln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="161"/>
        <source>Switch to interface that integrates better into your desktop environment</source>
        <translation>Zur Oberfläche wechseln, die sich besser in Ihre Arbeitsumgebung einfügt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="73"/>
        <source>The interface variant could not be saved for the next start.</source>
        <translation>Die Oberflächenvariante konnte nicht für den nächsten Start gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="167"/>
        <source>Type of File Dialog</source>
        <translation>Art des Dateidialogs</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="168"/>
        <source>Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.</source>
        <translation>Lumento bietet einen eigenen Dialog, um das System nach zu öffnenden Dateien zu durchsuchen. Er erzeugt effizient Vorschaubilder für alle von Lumento unterstützten Dateitypen und bietet weitere hilfreiche Funktionen. Wird ein herkömmlicher Dateidialog gewünscht (derselbe, den die meisten Anwendungen verwenden), lässt sich das hier einstellen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="174"/>
        <source>Use custom file dialog (recommended)</source>
        <translation>Eigenen Dateidialog verwenden (empfohlen)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="181"/>
        <source>Use native file dialog</source>
        <translation>Dateidialog des Systems verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="120"/>
        <source>Labels</source>
        <translation>Beschriftungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="122"/>
        <source>Whenever an image is loaded Lumento tries to find as much metadata about the image as it can. The found information is then displayed in the metadata element that can be accesses either through one of the screen edges or as floating element. Since not all information might be wanted by everyone, individual information labels can be disabled.</source>
        <translation>Bei jedem geladenen Bild versucht Lumento, so viele Metadaten wie möglich zu finden. Die gefundenen Angaben werden im Metadaten-Element angezeigt, das über einen der Bildschirmränder oder als schwebendes Element erreichbar ist. Da nicht jeder alle Angaben sehen möchte, lassen sich einzelne Beschriftungen abschalten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="137"/>
        <source>Filter labels</source>
        <translation>Beschriftungen filtern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="222"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="196"/>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="223"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="197"/>
        <source>Some information about the image can be shown in a side bar either along the left or the right edge of the window.</source>
        <translation>Einige Angaben zum Bild können in einer Seitenleiste am linken oder rechten Fensterrand gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="230"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="204"/>
        <source>Show information in sidebar</source>
        <translation>Angaben in der Seitenleiste zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="241"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="25"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="215"/>
        <source>left edge</source>
        <translation>linker Rand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="248"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="26"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="222"/>
        <source>right edge</source>
        <translation>rechter Rand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="266"/>
        <source>Auto Rotation</source>
        <translation>Automatisch drehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="267"/>
        <source>When an image is taken with the camera turned on its side, some cameras store that rotation in the metadata. Lumento can use that information to display an image the way it was meant to be viewed. Disabling this will load all photos without any rotation applied by default.</source>
        <translation>Wird ein Bild mit seitlich gedrehter Kamera aufgenommen, speichern manche Kameras diese Drehung in den Metadaten. Lumento kann diese Angabe nutzen, um das Bild so anzuzeigen, wie es gedacht war. Ist dies deaktiviert, werden alle Fotos standardmäßig ohne Drehung geladen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="274"/>
        <source>Apply default rotation automatically</source>
        <translation>Standarddrehung automatisch anwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="287"/>
        <source>GPS map</source>
        <translation>GPS-Karte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="288"/>
        <source>Some cameras store the location of where the image was taken in the metadata of its images. Lumento can use that information in multiple ways. It can show a floating embedded map with a pin on that location, and it can show the GPS coordinates in the metadata element. In the latter case, a click on the GPS coordinates will open the location in an online map service, the choice of which can be set here.</source>
        <translation>Manche Kameras speichern den Aufnahmeort in den Metadaten ihrer Bilder. Lumento kann diese Angabe auf mehrere Arten nutzen: Es kann eine schwebende eingebettete Karte mit einer Markierung an diesem Ort zeigen und die GPS-Koordinaten im Metadaten-Element anzeigen. Im zweiten Fall öffnet ein Klick auf die GPS-Koordinaten den Ort in einem Online-Kartendienst, der hier gewählt werden kann.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="328"/>
        <source>Floating element</source>
        <translation>Schwebendes Element</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="329"/>
        <source>The metadata element can be show in two different ways. It can either be shown hidden behind one of the screen edges and shown when the cursor is close to said edge. Or it can be shown as floating element that can be triggered by shortcut and stays visible until manually hidden.</source>
        <translation>Das Metadaten-Element kann auf zwei Arten gezeigt werden: entweder verborgen hinter einem der Bildschirmränder und eingeblendet, wenn der Mauszeiger nahe an diesen Rand kommt, oder als schwebendes Element, das per Kurzbefehl aufgerufen wird und sichtbar bleibt, bis es manuell ausgeblendet wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="239"/>
        <source>Disable all animations</source>
        <translation>Alle Animationen abschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="240"/>
        <source>Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.</source>
        <translation>Lumento animiert alle Teile seiner Oberfläche ein wenig, um die Bedienung angenehmer zu machen. Hat Ihr System nur sehr begrenzte Ressourcen, kann es helfen, alle Animationen in Lumento abzuschalten. Diese Einstellung hat Vorrang vor allen bereichsbezogenen Animationseinstellungen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="246"/>
        <source>Disable ALL animations</source>
        <translation>ALLE Animationen abschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="33"/>
        <source>Keyboard &amp; Mouse</source>
        <translation>Tastatur &amp; Maus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="42"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="191"/>
        <source>Window buttons</source>
        <translation>Fensterschaltflächen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="43"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="149"/>
        <source>Accent color</source>
        <translation>Akzentfarbe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="44"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="54"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="62"/>
        <source>Font weight</source>
        <translation>Schriftstärke</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="45"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="55"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="147"/>
        <source>Background</source>
        <translation>Hintergrund</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="46"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="56"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="51"/>
        <source>Notification</source>
        <translation>Benachrichtigung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="47"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="107"/>
        <source>Popout</source>
        <translation>Eigene Fenster</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="48"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="120"/>
        <source>Edges</source>
        <translation>Ränder</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="49"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="57"/>
        <source>Context Menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="50"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="58"/>
        <source>Status Info</source>
        <translation>Statusinfo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="62"/>
        <source>Look</source>
        <translation>Aussehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="63"/>
        <source>Interaction</source>
        <translation>Interaktion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="64"/>
        <source>File list</source>
        <translation>Dateiliste</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="65"/>
        <source>Image processing</source>
        <translation>Bildverarbeitung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="66"/>
        <source>Cache and Preloading</source>
        <translation>Cache und Vorladen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="67"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="15"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="17"/>
        <source>Metadata</source>
        <translation>Metadaten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="68"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="85"/>
        <source>Face tags</source>
        <translation>Gesichtsmarkierungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="70"/>
        <source>Image</source>
        <translation>Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="71"/>
        <source>Information</source>
        <translation>Information</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="72"/>
        <source>Thumbnail bar</source>
        <translation>Vorschauleiste</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="76"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="36"/>
        <source>Animated images</source>
        <translation>Animierte Bilder</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="77"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="35"/>
        <source>RAW images</source>
        <translation>RAW-Bilder</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="45"/>
        <source>Archives</source>
        <translation>Archive</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="79"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="85"/>
        <source>Documents</source>
        <translation>Dokumente</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="80"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="59"/>
        <source>Videos</source>
        <translation>Videos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="81"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="36"/>
        <source>Motion/Live photos</source>
        <translation>Bewegte/Live-Fotos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="82"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="55"/>
        <source>Photo spheres</source>
        <translation>Fotosphären</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="85"/>
        <source>External Shortcuts</source>
        <translation>Externe Kurzbefehle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="86"/>
        <source>Duplicate Shortcuts</source>
        <translation>Doppelte Kurzbefehle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="87"/>
        <source>Extra mouse settings</source>
        <translation>Weitere Mauseinstellungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="88"/>
        <source>Extra keyboard settings</source>
        <translation>Weitere Tastatureinstellungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="90"/>
        <source>Session handling</source>
        <translation>Sitzungsverwaltung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="91"/>
        <source>Tray icon</source>
        <translation>Symbol im Systembereich</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="97"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="13"/>
        <source>File dialog</source>
        <translation>Dateidialog</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="98"/>
        <source>Slideshow</source>
        <translation>Diashow</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="99"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="14"/>
        <source>Map explorer</source>
        <translation>Kartenansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="84"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="95"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="620"/>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="623"/>
        <source>Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.</source>
        <translation>Lumento lässt sich über Kurzbefehle weitgehend anpassen. Sowohl Tastenkürzel als auch Mausgesten können verwendet werden. Die Liste aller verfügbaren Aktionen steht unten und kann mit Suchbegriffen gefiltert werden. Ein Tastenkürzel oder eine Mausgeste kann mehreren Aktionen zugewiesen werden. Wie damit umgegangen wird, lässt sich auf einem anderen Reiter links im Fenster einstellen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="662"/>
        <source>Type here any text to filter the list of shortcuts and key/mouse combinations</source>
        <translation>Hier beliebigen Text eingeben, um die Liste der Kurzbefehle und Tasten-/Mauskombinationen zu filtern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="704"/>
        <source>no shortcut found</source>
        <translation>kein Kurzbefehl gefunden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="285"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="655"/>
        <source>This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).</source>
        <translation>Dieses Symbol kennzeichnet eine Tasten- oder Mauskombination, die mehr als einer Aktion zugewiesen ist (interne und externe Aktionen zusammen).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="128"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="607"/>
        <source>no key combination set</source>
        <translation>keine Tastenkombination festgelegt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalChip.qml" line="38"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="431"/>
        <source>Click to change shortcut</source>
        <translation>Klicken, um den Kurzbefehl zu ändern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="9"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="39"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="474"/>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="551"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="38"/>
        <source>Sibling Settings</source>
        <translation>Einstellungen für Geschwisterdateien</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="187"/>
        <source>The shortcuts could not be written. Your changes are kept on this page.</source>
        <translation>Die Kurzbefehle konnten nicht geschrieben werden. Ihre Änderungen bleiben auf dieser Seite erhalten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="102"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="115"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="186"/>
        <source>Shortcuts not saved</source>
        <translation>Kurzbefehle nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="18"/>
        <source>Viewing Images</source>
        <translation>Bilder ansehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="19"/>
        <source>Current File</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="20"/>
        <source>Current Folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="36"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="22"/>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="28"/>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="29"/>
        <source>Previous image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="30"/>
        <source>Go to first image</source>
        <translation>Zum ersten Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="31"/>
        <source>Go to last image</source>
        <translation>Zum letzten Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="32"/>
        <source>Next archive or document</source>
        <translation>Nächstes Archiv oder Dokument</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="33"/>
        <source>Previous archive or document</source>
        <translation>Vorheriges Archiv oder Dokument</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="34"/>
        <source>Next sibling file</source>
        <translation>Nächste Geschwisterdatei</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="35"/>
        <source>Previous sibling file</source>
        <translation>Vorherige Geschwisterdatei</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="36"/>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="37"/>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="38"/>
        <source>Zoom to Actual Size (toggle)</source>
        <translation>Auf Originalgröße zoomen (umschalten)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="39"/>
        <source>Specify desired zoom level</source>
        <translation>Gewünschte Zoomstufe angeben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="40"/>
        <source>Zoom to Fit Window (toggle)</source>
        <translation>In Fenster einpassen (umschalten)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="41"/>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="42"/>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="43"/>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="44"/>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="45"/>
        <source>Mirror Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="46"/>
        <source>Mirror Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="47"/>
        <source>Reset Mirror</source>
        <translation>Spiegelung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="48"/>
        <source>Load a random image</source>
        <translation>Ein zufälliges Bild laden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="49"/>
        <source>Hide/Show face tags (stored in metadata)</source>
        <translation>Gesichtsmarkierungen aus-/einblenden (in den Metadaten gespeichert)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="15"/>
        <source>Settings manager</source>
        <translation>Einstellungsverwaltung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="18"/>
        <source>Slideshow setup</source>
        <translation>Diashow einrichten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="19"/>
        <source>Slideshow controls</source>
        <translation>Diashow-Steuerung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="20"/>
        <source>Rename file</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="21"/>
        <source>Delete file</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="22"/>
        <source>About</source>
        <translation>Über</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="23"/>
        <source>Filter</source>
        <translation>Filter</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="24"/>
        <source>Advanced image sort</source>
        <translation>Erweiterte Bildsortierung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="25"/>
        <source>Streaming (Chromecast)</source>
        <translation>Streaming (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="27"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="50"/>
        <source>Find in current directory</source>
        <translation>Im aktuellen Verzeichnis suchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="95"/>
        <source>Pop-out settings not saved</source>
        <translation>Fenstereinstellungen nicht gespeichert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="96"/>
        <source>These could not be stored: %1</source>
        <translation>Diese konnten nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="109"/>
        <source>Almost all of the elements for displaying information or performing actions can either be shown integrated into the main window or shown popped out in their own window. Most of them can also be popped out/in through a small button at the top left corner of each elements.</source>
        <translation>Fast alle Elemente zum Anzeigen von Informationen oder Ausführen von Aktionen können entweder in das Hauptfenster integriert oder in einem eigenen Fenster gezeigt werden. Die meisten lassen sich auch über eine kleine Schaltfläche in der linken oberen Ecke des jeweiligen Elements in ein eigenes Fenster verschieben und zurückholen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="125"/>
        <source>Filter popouts</source>
        <translation>Eigene Fenster filtern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="260"/>
        <source>Non-modal popouts</source>
        <translation>Nichtmodale Fenster</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="261"/>
        <source>All popouts by default are modal windows. That means that they block the main interface until they are closed again. Some popouts can be switched to a non-modal behavior, allowing them to stay open while using the main interface.</source>
        <translation>Alle eigenen Fenster sind standardmäßig modal. Das heißt, sie sperren die Hauptoberfläche, bis sie wieder geschlossen werden. Einige lassen sich auf nichtmodales Verhalten umstellen, sodass sie geöffnet bleiben, während Sie die Hauptoberfläche verwenden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="262"/>
        <source>Please note: If a popout is set to be non-modal then it will not be able to receive any shortcut commands anymore.</source>
        <translation>Bitte beachten: Ein nichtmodales eigenes Fenster kann keine Kurzbefehle mehr empfangen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="269"/>
        <source>make file dialog non-modal</source>
        <translation>Dateidialog nichtmodal machen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="276"/>
        <source>make map explorer non-modal</source>
        <translation>Kartenansicht nichtmodal machen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="283"/>
        <source>make settings manager non-modal</source>
        <translation>Einstellungsverwaltung nichtmodal machen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="298"/>
        <source>Pop out when window is small</source>
        <translation>Bei kleinem Fenster eigenes Fenster verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="299"/>
        <source>Some elements might not be as usable or function well when the window is too small. Thus it is possible to force such elements to be popped out automatically whenever the application window is too small.</source>
        <translation>Manche Elemente sind weniger gut bedienbar oder funktionieren schlecht, wenn das Fenster zu klein ist. Daher lässt sich erzwingen, dass solche Elemente automatisch in einem eigenen Fenster erscheinen, sobald das Programmfenster zu klein ist.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="306"/>
        <source>pop out when application window is small</source>
        <translation>bei kleinem Programmfenster in eigenem Fenster zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="51"/>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="52"/>
        <source>Load image at actual size by default (toggle)</source>
        <translation>Bilder standardmäßig in Originalgröße laden (umschalten)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="53"/>
        <source>Stream content to Chromecast device</source>
        <translation>Inhalt an ein Chromecast-Gerät streamen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="54"/>
        <source>Flick view left</source>
        <translation>Ansicht nach links schnippen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="55"/>
        <source>Flick view right</source>
        <translation>Ansicht nach rechts schnippen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="56"/>
        <source>Flick view up</source>
        <translation>Ansicht nach oben schnippen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="57"/>
        <source>Flick view down</source>
        <translation>Ansicht nach unten schnippen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="58"/>
        <source>Move view left</source>
        <translation>Ansicht nach links verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="59"/>
        <source>Move view right</source>
        <translation>Ansicht nach rechts verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="60"/>
        <source>Move view up</source>
        <translation>Ansicht nach oben verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="61"/>
        <source>Move view down</source>
        <translation>Ansicht nach unten verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="62"/>
        <source>Go to left edge of image</source>
        <translation>Zum linken Bildrand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="63"/>
        <source>Go to right edge of image</source>
        <translation>Zum rechten Bildrand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="64"/>
        <source>Go to top edge of image</source>
        <translation>Zum oberen Bildrand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="65"/>
        <source>Go to bottom edge of image</source>
        <translation>Zum unteren Bildrand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="66"/>
        <source>Remove star rating of image</source>
        <translation>Sternebewertung des Bildes entfernen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="67"/>
        <source>Set rating of image to 1 star</source>
        <translation>Bild mit 1 Stern bewerten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="68"/>
        <source>Set rating of image to 2 stars</source>
        <translation>Bild mit 2 Sternen bewerten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="69"/>
        <source>Set rating of image to 3 stars</source>
        <translation>Bild mit 3 Sternen bewerten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="70"/>
        <source>Set rating of image to 4 stars</source>
        <translation>Bild mit 4 Sternen bewerten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="71"/>
        <source>Set rating of image to 5 stars</source>
        <translation>Bild mit 5 Sternen bewerten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="73"/>
        <source>Enter viewer mode</source>
        <translation>Betrachtermodus aufrufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="74"/>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="75"/>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="76"/>
        <source>Delete File permanently (without confirmation)</source>
        <translation>Datei endgültig löschen (ohne Rückfrage)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="77"/>
        <source>Move file to trash (without confirmation)</source>
        <translation>Datei in den Papierkorb verschieben (ohne Rückfrage)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="78"/>
        <source>Restore file from trash</source>
        <translation>Datei aus dem Papierkorb wiederherstellen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="79"/>
        <source>Copy File to a New Location</source>
        <translation>Datei an einen neuen Ort kopieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="80"/>
        <source>Move File to a New Location</source>
        <translation>Datei an einen neuen Ort verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="81"/>
        <source>Copy Image to Clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="82"/>
        <source>Save image in another format</source>
        <translation>Bild in einem anderen Format speichern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="83"/>
        <source>Print current photo</source>
        <translation>Aktuelles Foto drucken</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="84"/>
        <source>Play/Pause animation/video</source>
        <translation>Animation/Video abspielen/anhalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="85"/>
        <source>Go ahead 5 seconds in video</source>
        <translation>Im Video 5 Sekunden vorspringen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="86"/>
        <source>Go back 5 seconds in video</source>
        <translation>Im Video 5 Sekunden zurückspringen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="87"/>
        <source>Start tagging faces</source>
        <translation>Gesichter markieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="88"/>
        <source>Enter photo sphere</source>
        <translation>Fotosphäre betreten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="89"/>
        <source>Detect QR and barcodes</source>
        <translation>QR- und Strichcodes erkennen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="90"/>
        <source>Crop image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="92"/>
        <source>Open file (browse images)</source>
        <translation>Datei öffnen (Bilder durchsuchen)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="93"/>
        <source>Show map explorer</source>
        <translation>Kartenansicht zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="94"/>
        <source>Filter images in folder</source>
        <translation>Bilder im Ordner filtern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="95"/>
        <source>Advanced image sort (Setup)</source>
        <translation>Erweiterte Bildsortierung (Einrichtung)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="96"/>
        <source>Advanced image sort (Quickstart)</source>
        <translation>Erweiterte Bildsortierung (Schnellstart)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="97"/>
        <source>Start Slideshow (Setup)</source>
        <translation>Diashow starten (Einrichtung)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="98"/>
        <source>Start Slideshow (Quickstart)</source>
        <translation>Diashow starten (Schnellstart)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="100"/>
        <source>Show Context Menu</source>
        <translation>Kontextmenü zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="101"/>
        <source>Hide/Show main menu</source>
        <translation>Hauptmenü aus-/einblenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="102"/>
        <source>Hide/Show metadata</source>
        <translation>Metadaten aus-/einblenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="103"/>
        <source>Hide/Show thumbnails</source>
        <translation>Vorschaubilder aus-/einblenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="104"/>
        <source>Toggle fullscreen mode</source>
        <translation>Vollbildmodus umschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="105"/>
        <source>Close window (hides to system tray if enabled)</source>
        <translation>Fenster schließen (in den Systembereich, falls aktiviert)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="106"/>
        <source>Quit Lumento</source>
        <translation>Lumento beenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="108"/>
        <source>Show Settings</source>
        <translation>Einstellungen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="109"/>
        <source>About Lumento</source>
        <translation>Über Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="110"/>
        <source>Show log/debug messages</source>
        <translation>Protokoll-/Debug-Meldungen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="111"/>
        <source>Reset current session</source>
        <translation>Aktuelle Sitzung zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="112"/>
        <source>Reset current session and hide window</source>
        <translation>Aktuelle Sitzung zurücksetzen und Fenster verbergen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="199"/>
        <source>Perform any mouse gesture or press any key combo</source>
        <translation>Führen Sie eine beliebige Mausgeste aus oder drücken Sie eine beliebige Tastenkombination</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="211"/>
        <source>This key combination is reserved.</source>
        <translation>Diese Tastenkombination ist reserviert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="212"/>
        <source>You can use it to reset Lumento to its default state.</source>
        <translation>Mit ihr können Sie Lumento auf seinen Ausgangszustand zurücksetzen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="218"/>
        <source>The left button is used for moving the main image around.</source>
        <translation>Die linke Maustaste dient zum Verschieben des Hauptbildes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="219"/>
        <source>It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Als Teil eines Kurzbefehls kann sie nur zusammen mit Zusatztasten (Alt, Strg usw.) verwendet werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="310"/>
        <source>Old shortcut:</source>
        <translation>Alter Kurzbefehl:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="262"/>
        <source>External shortcuts</source>
        <translation>Externe Kurzbefehle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="263"/>
        <source>In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:</source>
        <translation>Neben einer großen Zahl eingebauter Aktionen kann jedes externe Programm, jeder Befehl und jedes Skript als Aktion eines Kurzbefehls dienen. Relative Dateipfade werden nicht unterstützt, Sie können aber die folgenden Platzhalter verwenden:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="264"/>
        <source>filename including path</source>
        <translation>Dateiname mit Pfad</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="265"/>
        <source>filename without path</source>
        <translation>Dateiname ohne Pfad</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="266"/>
        <source>directory containing file</source>
        <translation>Verzeichnis, das die Datei enthält</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="267"/>
        <source>If you type out a path, make sure to escape spaces accordingly by prepending a backslash:</source>
        <translation>Wenn Sie einen Pfad ausschreiben, stellen Sie Leerzeichen einen Rückstrich voran:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="268"/>
        <source>Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.</source>
        <translation>Bitte beachten: Eine externe Aktion ohne Maus- oder Tastenkombination wird nicht gespeichert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="294"/>
        <source>add new external shortcut action</source>
        <translation>neue externe Aktion hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="323"/>
        <source>no external shortcuts set</source>
        <translation>keine externen Kurzbefehle festgelegt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="61"/>
        <source>executable:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="87"/>
        <source>additional flags:</source>
        <translation>zusätzliche Parameter:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="101"/>
        <source>quit after calling executable</source>
        <translation>nach dem Aufruf des Programms beenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="114"/>
        <source>add shortcut</source>
        <translation>Kurzbefehl hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="116"/>
        <source>The external shortcuts could not be saved.</source>
        <translation>Die externen Kurzbefehle konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="241"/>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="129"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="145"/>
        <source>Context menu</source>
        <translation>Kontextmenü</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="130"/>
        <source>The entries could not be saved.</source>
        <translation>Die Einträge konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="147"/>
        <source>The context menu contains actions that can be performed related to the currently viewed image. By default is it shown when doing a right click on the background, although it is possible to change that in the shortcuts category. In addition to pre-defined image functions it is also possible to add custom entries to that menu.</source>
        <translation>Das Kontextmenü enthält Aktionen für das gerade betrachtete Bild. Standardmäßig erscheint es bei einem Rechtsklick auf den Hintergrund, das lässt sich aber in der Kategorie Kurzbefehle ändern. Neben vordefinierten Bildfunktionen können dem Menü auch eigene Einträge hinzugefügt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="162"/>
        <source>No custom entries exists yet</source>
        <translation>Noch keine eigenen Einträge vorhanden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="182"/>
        <source>Add new entry</source>
        <translation>Neuen Eintrag hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="191"/>
        <source>Add system applications</source>
        <translation>Systemprogramme hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="198"/>
        <source>Duplicate entries in main menu</source>
        <translation>Einträge im Hauptmenü wiederholen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="199"/>
        <source>The custom context menu entries can also be duplicated in the main menu. If enabled, the entries set above will be accesible in both places.</source>
        <translation>Die eigenen Einträge des Kontextmenüs können auch im Hauptmenü erscheinen. Ist dies aktiviert, sind die oben festgelegten Einträge an beiden Stellen erreichbar.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="206"/>
        <source>Duplicate in main menu</source>
        <translation>Im Hauptmenü wiederholen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="116"/>
        <source>Duplicate shortcuts</source>
        <translation>Doppelte Kurzbefehle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="117"/>
        <source>In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.</source>
        <translation>In Lumento kann eine Tasten- oder Mauskombination für mehr als eine Aktion verwendet werden. In diesem Fall geht Lumento standardmäßig bei jedem Auslösen die Aktionen eine nach der anderen durch. Alternativ können bei jedem Auslösen alle Aktionen zugleich ausgeführt werden. Dieses Verhalten und die Reihenfolge der Aktionen (Einträge per Ziehen und Ablegen verschieben) lassen sich hier einstellen. Die Tasten- oder Mauskombinationen und die zugehörigen Aktionen bearbeiten Sie auf den anderen Reitern links.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="145"/>
        <source>no duplicate shortcuts found</source>
        <translation>keine doppelten Kurzbefehle gefunden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="94"/>
        <source>cycle through actions one by one</source>
        <translation>Aktionen nacheinander durchlaufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="108"/>
        <source>reset after:</source>
        <translation>zurücksetzen nach:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="125"/>
        <source>run all actions at once</source>
        <translation>alle Aktionen zugleich ausführen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateEntry.qml" line="66"/>
        <source>click and drag to reorder</source>
        <translation>zum Umordnen klicken und ziehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="103"/>
        <source>The order of the duplicate shortcuts could not be saved.</source>
        <translation>Die Reihenfolge der doppelten Kurzbefehle konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="33"/>
        <source>Changes will be saved automatically</source>
        <translation>Änderungen werden automatisch gespeichert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="44"/>
        <source>A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.</source>
        <translation>Die Geschwisterdatei einer Datei ist die erste Datei in einem Geschwisterordner, also im nächsten/vorherigen Ordner im aktuellen übergeordneten Ordner. Gibt es keinen, kann Lumento eine bestimmte Zahl von Ebenen hinauf- und wieder hinabsteigen, um die Geschwisterdatei zu finden. Mit höchstens 0 Ebenen hinab und höchstens 1 Ebene hinauf sucht Lumento nur im unmittelbar übergeordneten Ordner und nicht weiter.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="51"/>
        <source>Maximum number of levels up:</source>
        <translation>Höchstzahl der Ebenen hinauf:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="64"/>
        <source>Maximum number of levels down:</source>
        <translation>Höchstzahl der Ebenen hinab:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="77"/>
        <source>Maximum number of iterations in total:</source>
        <translation>Höchstzahl der Durchläufe insgesamt:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="68"/>
        <source>Move image with mouse</source>
        <translation>Bild mit der Maus verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="70"/>
        <source>Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Lumento kann sowohl die linke Maustaste als auch das Mausrad zum Verschieben des Bildes verwenden. Dann stehen diese Aktionen allerdings nicht mehr für Kurzbefehle zur Verfügung, außer zusammen mit einer oder mehreren Zusatztasten (Alt, Strg usw.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="77"/>
        <source>move image with left button</source>
        <translation>Bild mit der linken Maustaste verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="85"/>
        <source>move image with mouse wheel</source>
        <translation>Bild mit dem Mausrad verschieben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="99"/>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="100"/>
        <source>A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.</source>
        <translation>Ein Doppelklick besteht aus zwei Klicks kurz hintereinander. Lumento muss daher nach einem Klick eine gewisse Zeit auf einen zweiten warten, bevor es auf einen einfachen Klick reagiert. Die Schwelle (in Millisekunden) für das Erkennen eines Doppelklicks sollte deshalb so klein wie möglich sein und Doppelklicks trotzdem zuverlässig erkennen. Der Wert null schaltet Doppelklicks ab und behandelt sie als zwei einzelne Klicks.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="107"/>
        <source>threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="123"/>
        <source>Mouse Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="124"/>
        <source>The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!</source>
        <translation>Die Geschwindigkeit des Bildlaufs hängt von vielen Faktoren ab. Ein Touchpad erlaubt meist nahezu pixelgenaue Bewegungen, während das Rad einer Maus sich meist in festen Stufen dreht. Mit mancher Hardware läuft der Bildlauf mit dem Mausrad dadurch langsam. Die Geschwindigkeit des Bildlaufs mit dem Mausrad lässt sich deshalb hier erhöhen. Diese Einstellung wirkt sich nicht auf die Zoomgeschwindigkeit aus!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="131"/>
        <source>Increase scroll speed</source>
        <translation>Bildlauf beschleunigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="140"/>
        <source>Scaling factor</source>
        <translation>Skalierungsfaktor</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="163"/>
        <source>On certain hardware, moving the mouse wheel by a single click can trigger multiple distinct mouse wheel events. Here a repeat delay can be set, which makes sure that any shortcut using mouse wheels is only triggered once until the configured delay has passed. Setting this to a value of 0 disabled this check altogether.</source>
        <translation>Bei mancher Hardware kann ein einzelner Raster-Schritt des Mausrads mehrere getrennte Mausrad-Ereignisse auslösen. Hier lässt sich eine Wiederholverzögerung festlegen, die dafür sorgt, dass ein Kurzbefehl mit dem Mausrad erst nach Ablauf der eingestellten Verzögerung erneut ausgelöst wird. Der Wert 0 schaltet diese Prüfung ganz ab.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="171"/>
        <source>Repeat delay</source>
        <translation>Wiederholverzögerung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="189"/>
        <source>Hide mouse cursor</source>
        <translation>Mauszeiger verbergen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="190"/>
        <source>Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.</source>
        <translation>Ruht der Mauszeiger beim Betrachten auf dem Bild, kann er nach einer festgelegten Zeit verborgen werden. So steht er beim Betrachten des Bildes nicht im Weg.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="197"/>
        <source>hide cursor after timeout</source>
        <translation>Zeiger nach einer Wartezeit verbergen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="41"/>
        <source>Escape key handling</source>
        <translation>Umgang mit der Esc-Taste</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="43"/>
        <source>The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.</source>
        <translation>Die Esc-Taste kann statt der ihr zugewiesenen Aktion besondere Aktionen oder Modi abbrechen. Hier lässt sich das Verhalten in bestimmten Situationen einstellen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="50"/>
        <source>leave document viewer if inside</source>
        <translation>Dokumentansicht verlassen, falls geöffnet</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="58"/>
        <source>leave archive viewer if inside</source>
        <translation>Archivansicht verlassen, falls geöffnet</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="66"/>
        <source>hide barcodes if any visible</source>
        <translation>Strichcodes verbergen, falls sichtbar</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="74"/>
        <source>remove filter if any set</source>
        <translation>Filter entfernen, falls gesetzt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="82"/>
        <source>leave photo sphere if any entered</source>
        <translation>Fotosphäre verlassen, falls betreten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="75"/>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="85"/>
        <source>The settings on this page have changed. Do you want to apply or discard them?</source>
        <translation>Die Einstellungen auf dieser Seite wurden geändert. Wollen Sie sie übernehmen oder verwerfen?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="95"/>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="99"/>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="416"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="318"/>
        <source>music volume during videos with audio:</source>
        <translation>Musiklautstärke bei Videos mit Ton:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>mute</source>
        <translation>stumm</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>lower</source>
        <translation>leiser</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="422"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="324"/>
        <source>leave unchanged</source>
        <translation>unverändert lassen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="444"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="341"/>
        <source>No music files selected</source>
        <translation>Keine Musikdateien ausgewählt</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="522"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="409"/>
        <source>Move file up one position</source>
        <translation>Datei eine Position nach oben</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="533"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="420"/>
        <source>Move file down one position</source>
        <translation>Datei eine Position nach unten</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="543"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="429"/>
        <source>Delete this file from the list</source>
        <translation>Diese Datei aus der Liste entfernen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="554"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="439"/>
        <source>Add music files</source>
        <translation>Musikdateien hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="560"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="446"/>
        <source>shuffle order</source>
        <translation>zufällige Reihenfolge</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="188"/>
        <source>Enter a value</source>
        <translation>Wert eingeben</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="215"/>
        <source>Click to edit</source>
        <translation>Klicken zum Bearbeiten</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="10"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="16"/>
        <source>dimensions</source>
        <translation>Abmessungen</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="11"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="15"/>
        <source>image #/#</source>
        <translation>Bild #/#</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="12"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="14"/>
        <source>file size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="13"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="13"/>
        <source>file type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="14"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="27"/>
        <source>make</source>
        <translation>Hersteller</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="15"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="28"/>
        <source>model</source>
        <translation>Modell</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="16"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="30"/>
        <source>software</source>
        <translation>Software</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="31"/>
        <source>time photo was taken</source>
        <translation>Aufnahmezeitpunkt</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="18"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="18"/>
        <source>exposure time</source>
        <translation>Belichtungszeit</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="19"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="19"/>
        <source>flash</source>
        <translation>Blitz</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="21"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="29"/>
        <source>scene type</source>
        <translation>Szenentyp</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="22"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="20"/>
        <source>focal length</source>
        <translation>Brennweite</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="23"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="21"/>
        <source>f-number</source>
        <translation>Blendenzahl</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="24"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="25"/>
        <source>light source</source>
        <translation>Lichtquelle</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="25"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="24"/>
        <source>keywords</source>
        <translation>Schlagwörter</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="26"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="26"/>
        <source>location</source>
        <translation>Ort</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="27"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="17"/>
        <source>copyright</source>
        <translation>Copyright</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="28"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="22"/>
        <source>GPS position</source>
        <translation>GPS-Position</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="98"/>
        <source>fit thumbnails</source>
        <translation>Vorschaubilder einpassen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="109"/>
        <source>scale and crop thumbnails</source>
        <translation>Vorschaubilder skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="120"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="141"/>
        <source>same height, varying width</source>
        <translation>gleiche Höhe, variable Breite</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="131"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="150"/>
        <source>keep small thumbnails small</source>
        <translation>kleine Vorschaubilder klein lassen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="146"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="302"/>
        <source>hide when not needed</source>
        <translation>verbergen, wenn nicht gebraucht</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="157"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="309"/>
        <source>always keep visible</source>
        <translation>immer sichtbar lassen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="168"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="316"/>
        <source>hide when zoomed in</source>
        <translation>beim Hineinzoomen verbergen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="181"/>
        <source>show filename labels</source>
        <translation>Dateinamen-Beschriftungen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="192"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="110"/>
        <source>show tooltips</source>
        <translation>Tooltips zeigen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="208"/>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="78"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="131"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="76"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="32"/>
        <source>Manage in settings manager</source>
        <translation>In der Einstellungsverwaltung verwalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="37"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="337"/>
        <source>hide behind screen edge</source>
        <translation>hinter dem Bildschirmrand verbergen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="49"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="346"/>
        <source>use floating element</source>
        <translation>schwebendes Element verwenden</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="71"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="17"/>
        <source>show</source>
        <translation>zeigen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="83"/>
        <source>manage window</source>
        <translation>Fenster verwalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="90"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="29"/>
        <source>visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="95"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="32"/>
        <source>always</source>
        <translation>immer</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="102"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="46"/>
        <source>cursor move</source>
        <translation>bei Mausbewegung</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="109"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="60"/>
        <source>cursor near top edge</source>
        <translation>Maus nahe am oberen Rand</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="115"/>
        <source>position</source>
        <extracomment>The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along</extracomment>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="117"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top left</source>
        <translation>oben links</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="121"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top center</source>
        <translation>oben mittig</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="125"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top right</source>
        <translation>oben rechts</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="92"/>
        <source>manage sidebar</source>
        <translation>Seitenleiste verwalten</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="96"/>
        <source>move to right edge</source>
        <translation>an den rechten Rand</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="97"/>
        <source>move to left edge</source>
        <translation>an den linken Rand</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="101"/>
        <source>close sidebar</source>
        <translation>Seitenleiste schließen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="35"/>
        <source>Click to close</source>
        <translation>Klicken zum Schließen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="79"/>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="110"/>
        <source>Click to enable</source>
        <translation>Klicken zum Aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="80"/>
        <source>Click to disable</source>
        <translation>Klicken zum Deaktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="64"/>
        <source>Trusted: restart Lumento to use this extension.</source>
        <translation>Vertraut: Starten Sie Lumento neu, um diese Erweiterung zu verwenden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="77"/>
        <source>Trust this extension</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Dieser Erweiterung vertrauen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="9"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="10"/>
        <source>Author</source>
        <translation>Autor</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="11"/>
        <source>Contact</source>
        <translation>Kontakt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="12"/>
        <source>Website:</source>
        <translation>Website:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="13"/>
        <source>Loaded from</source>
        <translation>Geladen aus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="135"/>
        <source>Trust extension?</source>
        <translation>Erweiterung vertrauen?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="136"/>
        <source>Name:</source>
        <translation>Name:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="137"/>
        <source>Are you sure you want to enable this extension? This will take effect the next time you start Lumento.</source>
        <translation>Möchten Sie diese Erweiterung wirklich aktivieren? Dies wird beim nächsten Start von Lumento wirksam.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="160"/>
        <source>Extension updated. It stays disabled until the next start of Lumento.</source>
        <translation>Erweiterung aktualisiert. Sie bleibt bis zum nächsten Start von Lumento deaktiviert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="161"/>
        <source>Extension successfully installed.</source>
        <translation>Erweiterung erfolgreich installiert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="162"/>
        <source>Extension failed to install.</source>
        <translation>Erweiterung konnte nicht installiert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="163"/>
        <source>Extension was not installed.</source>
        <translation>Erweiterung wurde nicht installiert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="164"/>
        <source>Extensions support not available.</source>
        <translation>Unterstützung für Erweiterungen nicht verfügbar.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="165"/>
        <source>Extension was installed but not all files could be extracted. It might not work properly.</source>
        <translation>Die Erweiterung wurde installiert, aber nicht alle Dateien konnten entpackt werden. Sie funktioniert möglicherweise nicht richtig.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="177"/>
        <source>It is not verified, so it cannot be used yet: trust it above under &quot;Unavailable extensions&quot;, then restart Lumento.</source>
        <translation>Sie ist nicht verifiziert und kann daher noch nicht verwendet werden: Vertrauen Sie ihr oben unter „Nicht verfügbare Erweiterungen“ und starten Sie Lumento dann neu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="178"/>
        <source>It is listed above, disabled: tick it and apply the changes to use it.</source>
        <translation>Sie ist oben aufgeführt und deaktiviert: Haken Sie sie an und übernehmen Sie die Änderungen, um sie zu verwenden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="211"/>
        <source>Result:</source>
        <translation>Ergebnis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="216"/>
        <source>Available extensions</source>
        <translation>Verfügbare Erweiterungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="218"/>
        <source>The capabilities of Lumento can be increased with various extensions. Here you can find a list of extensions currently known to Lumento and you can choose which one should be enabled. Some extensions come with additional settings that can be accessed by clicking on their entry. The trust status of an unverified extension that was trusted in the past can also be revoked here.</source>
        <translation>Die Fähigkeiten von Lumento lassen sich mit verschiedenen Erweiterungen ausbauen. Hier finden Sie eine Liste der Erweiterungen, die Lumento derzeit kennt, und können wählen, welche aktiviert sein sollen. Manche Erweiterungen bringen zusätzliche Einstellungen mit, die Sie durch Klicken auf ihren Eintrag erreichen. Hier lässt sich auch das Vertrauen in eine nicht verifizierte Erweiterung widerrufen, der früher vertraut wurde.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="226"/>
        <source>Note that for non-system extensions the shared library files are not part of the verification!</source>
        <translation>Beachten Sie, dass bei Erweiterungen, die nicht zum System gehören, die Bibliotheksdateien nicht Teil der Verifizierung sind!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="241"/>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="108"/>
        <source>No extensions installed</source>
        <translation>Keine Erweiterungen installiert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="253"/>
        <source>Enable all</source>
        <translation>Alle aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="262"/>
        <source>Disable all</source>
        <translation>Alle deaktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="280"/>
        <source>Unavailable extensions</source>
        <translation>Nicht verfügbare Erweiterungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="282"/>
        <source>These extensions were found in the relevant locations but they failed their verification check. If you know the source of an extension you can manually force-enable any one of them. Note that you need to restart Lumento for an untrusted but allowed extension to be loaded.</source>
        <translation>Diese Erweiterungen wurden an den vorgesehenen Orten gefunden, haben aber die Verifizierung nicht bestanden. Wenn Sie die Herkunft einer Erweiterung kennen, können Sie sie manuell zwangsweise aktivieren. Beachten Sie, dass Lumento neu gestartet werden muss, damit eine nicht vertrauenswürdige, aber zugelassene Erweiterung geladen wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="299"/>
        <source>Install extension</source>
        <translation>Erweiterung installieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="300"/>
        <source>Lumento can be extended with new extensions. Please be careful with where you get any extension and make sure that you trust its origin before installing anything.</source>
        <translation>Lumento kann um neue Erweiterungen ergänzt werden. Achten Sie genau darauf, woher Sie eine Erweiterung beziehen, und vergewissern Sie sich vor jeder Installation, dass Sie ihrer Herkunft vertrauen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="305"/>
        <source>Select and install extension</source>
        <translation>Erweiterung auswählen und installieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="33"/>
        <source>This is a system extension.</source>
        <translation>Dies ist eine Systemerweiterung.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="88"/>
        <source>Click here to show extension specific settings.</source>
        <translation>Hier klicken, um die Einstellungen der Erweiterung zu zeigen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="109"/>
        <source>Click here to enable/disable extension.</source>
        <translation>Hier klicken, um die Erweiterung zu aktivieren/deaktivieren.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="158"/>
        <source>Revoke trust</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Vertrauen widerrufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="91"/>
        <source>Extension Shortcuts</source>
        <translation>Kurzbefehle für Erweiterungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="93"/>
        <source>Every extension can have a shortcut associated with it. Triggering the shortcut will either show/hide the floating extension or show a modal extension. If a shortcut is also in use for any internal function, then that action will have priority and the extension will not be activated.</source>
        <translation>Jeder Erweiterung kann ein Kurzbefehl zugeordnet werden. Der Kurzbefehl blendet die schwebende Erweiterung ein oder aus oder zeigt eine modale Erweiterung. Ist ein Kurzbefehl auch einer internen Funktion zugewiesen, hat diese Aktion Vorrang, und die Erweiterung wird nicht aktiviert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="142"/>
        <source>The chosen shortcut (%1) is already in use by another extension.</source>
        <translation>Der gewählte Kurzbefehl (%1) wird bereits von einer anderen Erweiterung verwendet.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="148"/>
        <source>This shortcut is already in use by another extension and will not do anything.</source>
        <translation>Dieser Kurzbefehl wird bereits von einer anderen Erweiterung verwendet und bewirkt nichts.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="154"/>
        <source>The chosen shortcut (%1) is already in use internally and cannot be used.</source>
        <translation>Der gewählte Kurzbefehl (%1) wird bereits intern verwendet und kann nicht genutzt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="160"/>
        <source>This shortcut is already in use internally and will not do anything.</source>
        <translation>Dieser Kurzbefehl wird bereits intern verwendet und bewirkt nichts.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="38"/>
        <source>Lumento can show controls for animated images that allow for stepping through an animated image frame by frame, jumping to a specific frame, and play/pause the animation. Additionally it is possible to force the left/right arrow keys to load the previous/next frame and/or use the space key to play/pause the animation, no matter what shortcut action is set to these keys.</source>
        <translation>Lumento kann für animierte Bilder Steuerelemente zeigen, mit denen Sie ein animiertes Bild Einzelbild für Einzelbild durchgehen, zu einem bestimmten Einzelbild springen und die Animation abspielen/anhalten können. Außerdem lässt sich erzwingen, dass die Pfeiltasten links/rechts das vorherige/nächste Einzelbild laden und/oder die Leertaste die Animation abspielt/anhält, unabhängig davon, welche Aktion diesen Tasten zugewiesen ist.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="43"/>
        <source>show floating controls for animated images</source>
        <translation>schwebende Steuerelemente für animierte Bilder zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="49"/>
        <source>use left/right arrow to load previous/next frame</source>
        <translation>Pfeiltasten links/rechts laden vorheriges/nächstes Einzelbild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="55"/>
        <source>Always use space key to play/pause animation</source>
        <translation>Leertaste immer zum Abspielen/Anhalten der Animation verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="47"/>
        <source>Lumento allows the browsing of all images contained in an archive file (ZIP, RAR, etc.) as if they all are located in a folder. By default, Lumento uses Libarchive for this purpose, but for RAR archives in particular Lumento can call the external tool unrar to load and display the archive and its contents. Note that this requires unrar to be installed and located in your path.</source>
        <translation>Lumento ermöglicht es, alle Bilder in einer Archivdatei (ZIP, RAR usw.) so zu durchsuchen, als lägen sie in einem Ordner. Standardmäßig verwendet Lumento dafür Libarchive, doch besonders für RAR-Archive kann Lumento das externe Werkzeug unrar aufrufen, um das Archiv und seinen Inhalt zu laden und anzuzeigen. Dazu muss unrar installiert sein und sich in Ihrem Suchpfad befinden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="52"/>
        <source>use external tool: unrar</source>
        <translation>externes Werkzeug verwenden: unrar</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="62"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesFeatureNotice.qml" line="9"/>
        <source>This feature is not supported by your build of Lumento.</source>
        <translation>Diese Funktion wird von Ihrer Lumento-Version nicht unterstützt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="66"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="67"/>
        <source>When an archive is loaded it is possible to browse through the contents of such a file either through floating controls that show up when the archive contains more than one file, or by entering the viewer mode. When the viewer mode is activated all files in the archive are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating controls.</source>
        <translation>Ist ein Archiv geladen, können Sie seinen Inhalt entweder über schwebende Steuerelemente durchgehen, die erscheinen, wenn das Archiv mehr als eine Datei enthält, oder über den Betrachtermodus. Im Betrachtermodus werden alle Dateien des Archivs als Vorschaubilder geladen. Der Betrachtermodus lässt sich per Kurzbefehl oder über eine kleine Schaltfläche unter der Statusinfo sowie in den schwebenden Steuerelementen aufrufen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="72"/>
        <source>show floating controls for archives</source>
        <translation>schwebende Steuerelemente für Archive zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="97"/>
        <source>use left/right arrow to load previous/next page</source>
        <translation>Pfeiltasten links/rechts laden vorherige/nächste Seite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="84"/>
        <source>Escape key leaves archive viewer</source>
        <translation>Esc-Taste verlässt die Archivansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="90"/>
        <source>Show button to exit archive viewer</source>
        <translation>Schaltfläche zum Verlassen der Archivansicht zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="96"/>
        <source>Automatically enter archive viewer</source>
        <translation>Archivansicht automatisch aufrufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="102"/>
        <source>Automatically enter comic book viewer</source>
        <translation>Comic-Ansicht automatisch aufrufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="114"/>
        <source>Loading Archives</source>
        <translation>Archive laden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="115"/>
        <source>By default, Lumento loads any archive it can find and checks it for any supported file type. This can take a few seconds with very large archives (multiple Gigabytes). In situations where such large archives are common, it might be preferential to skip over archives of a certain size, or to limit the number of files that are listed from inside the archive.</source>
        <translation>Standardmäßig lädt Lumento jedes gefundene Archiv und durchsucht es nach unterstützten Dateitypen. Bei sehr großen Archiven (mehrere Gigabyte) kann das einige Sekunden dauern. Wo solch große Archive häufig sind, kann es sinnvoll sein, Archive ab einer bestimmten Größe zu überspringen oder die Zahl der aus dem Archiv aufgelisteten Dateien zu begrenzen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="120"/>
        <source>Ignore archives larger than this size:</source>
        <translation>Archive über dieser Größe ignorieren:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="136"/>
        <source>Do not load more than this many files:</source>
        <translation>Höchstens so viele Dateien laden:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="46"/>
        <source>Lumento can show PDF and Postscript documents alongside your images, you can even enter a multi-page document and browse its pages as if they were images in a folder. The quality setting here - specified in dots per inch (dpi) - affects the resolution and speed of loading such pages.</source>
        <translation>Lumento kann PDF- und PostScript-Dokumente neben Ihren Bildern anzeigen; Sie können sogar ein mehrseitiges Dokument öffnen und seine Seiten durchgehen, als wären es Bilder in einem Ordner. Die Qualitätseinstellung hier – angegeben in Punkten pro Zoll (dpi) – beeinflusst die Auflösung und die Ladegeschwindigkeit solcher Seiten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="52"/>
        <source>quality:</source>
        <translation>Qualität:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="61"/>
        <source>Escape key leaves document viewer</source>
        <translation>Esc-Taste verlässt die Dokumentansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="67"/>
        <source>Show button to exit document viewer</source>
        <translation>Schaltfläche zum Verlassen der Dokumentansicht zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="73"/>
        <source>Automatically enter document viewer</source>
        <translation>Dokumentansicht automatisch aufrufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="86"/>
        <source>When a document is loaded it is possible to navigate through the pages of such a file either through floating controls that show up when the document contains more than one page, or by entering the viewer mode. When the viewer mode is activated all pages are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating navigation.</source>
        <translation>Ist ein Dokument geladen, können Sie seine Seiten entweder über schwebende Steuerelemente durchgehen, die erscheinen, wenn das Dokument mehr als eine Seite hat, oder über den Betrachtermodus. Im Betrachtermodus werden alle Seiten als Vorschaubilder geladen. Der Betrachtermodus lässt sich per Kurzbefehl oder über eine kleine Schaltfläche unter der Statusinfo sowie in der schwebenden Navigation aufrufen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="91"/>
        <source>show floating controls for documents</source>
        <translation>schwebende Steuerelemente für Dokumente zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="288"/>
        <source>Enable everything</source>
        <translation>Alles aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="295"/>
        <source>%1 file formats are enabled across %2 plugins.</source>
        <translation>%1 Dateiformate sind in %2 Plugins aktiviert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="310"/>
        <source>Search by description or file ending</source>
        <translation>Nach Beschreibung oder Dateiendung suchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="318"/>
        <source>Search by image library or category</source>
        <translation>Nach Bildbibliothek oder Kategorie suchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="332"/>
        <source>Increase the window size for better seeing all the details.</source>
        <translation>Vergrößern Sie das Fenster, um alle Details besser zu sehen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="493"/>
        <source>Click to disable plugin:</source>
        <translation>Klicken, um das Plugin zu deaktivieren:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="494"/>
        <source>Click to enable plugin:</source>
        <translation>Klicken, um das Plugin zu aktivieren:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="496"/>
        <source>format not supported by this plugin</source>
        <translation>Format von diesem Plugin nicht unterstützt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="38"/>
        <source>Both Apple and Android devices can connect a short video clip to photos. Apple refers to this as Apple Live Photo, and Google refers to it as Motion Photo (or sometimes Micro Video). Apple stores small video files next to the image files that have the same filename but different file ending. Android embeds these video files in the image file. If the former is enabled, Lumento will hide the video files from the file list and automatically load them when the connected image file is loaded. If the latter is enabled Lumento will try to extract and show the video file once the respective image file is loaded. All of this is done asynchronously and should not cause any slowdown. Lumento can also show a small play/pause button in the bottom right corner of the window, and it can force the space bar to always play/pause the detected video.</source>
        <translation>Sowohl Apple- als auch Android-Geräte können Fotos mit einem kurzen Videoclip verbinden. Apple nennt das Apple Live Photo, Google nennt es Motion Photo (manchmal auch Micro Video). Apple speichert kleine Videodateien neben den Bilddateien, mit gleichem Dateinamen, aber anderer Dateiendung. Android bettet diese Videodateien in die Bilddatei ein. Ist Ersteres aktiviert, blendet Lumento die Videodateien in der Dateiliste aus und lädt sie automatisch, wenn die zugehörige Bilddatei geladen wird. Ist Letzteres aktiviert, versucht Lumento, die Videodatei zu extrahieren und zu zeigen, sobald die jeweilige Bilddatei geladen ist. All das geschieht asynchron und sollte nichts verlangsamen. Lumento kann außerdem unten rechts im Fenster eine kleine Schaltfläche zum Abspielen/Anhalten zeigen und die Leertaste zwingen, das erkannte Video immer abzuspielen/anzuhalten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="48"/>
        <source>Look for Apple Live Photos</source>
        <translation>Nach Apple Live Photos suchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="54"/>
        <source>Look for Google Motion Photos</source>
        <translation>Nach Google Motion Photos suchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="64"/>
        <source>Show small play/pause/autoplay button in bottom right corner of window</source>
        <translation>Kleine Schaltfläche für Abspielen/Anhalten/Autoplay unten rechts im Fenster zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="70"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="88"/>
        <source>Always use space key to play/pause videos</source>
        <translation>Leertaste immer zum Abspielen/Anhalten von Videos verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="37"/>
        <source>Some RAW images have embedded thumbnail images. If available, Lumento will always use those for generating a thumbnail image. Some embedded thumbnails are even as large as the actual RAW image. In that case, Lumento can simply load those embedded images instead of the full RAW image. This can result in much faster load times.</source>
        <translation>Manche RAW-Bilder enthalten eingebettete Vorschaubilder. Sind sie vorhanden, verwendet Lumento sie stets zum Erzeugen eines Vorschaubilds. Manche eingebetteten Vorschaubilder sind sogar so groß wie das eigentliche RAW-Bild. Dann kann Lumento einfach diese eingebetteten Bilder statt des vollen RAW-Bildes laden. Das kann die Ladezeiten deutlich verkürzen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="42"/>
        <source>use embedded image if available</source>
        <translation>eingebettetes Bild verwenden, falls vorhanden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="57"/>
        <source>Lumento can check whether the current image is a photo sphere by analyzing its metadata. If a equirectangular projection is detected, the photo sphere will be loaded instead of a flat image. In addition, the arrow keys can optionally be forced to be used for moving around the sphere regardless of which shortcut actions they are set to. Both partial photo spheres and 360 degree views are supported.</source>
        <translation>Lumento kann anhand der Metadaten prüfen, ob das aktuelle Bild eine Fotosphäre ist. Wird eine equirektangulare Projektion erkannt, wird statt eines flachen Bildes die Fotosphäre geladen. Zusätzlich lässt sich erzwingen, dass die Pfeiltasten zum Bewegen in der Sphäre dienen, unabhängig davon, welche Aktionen ihnen zugewiesen sind. Sowohl partielle Fotosphären als auch 360-Grad-Ansichten werden unterstützt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="69"/>
        <source>Enter photo spheres:</source>
        <translation>Fotosphären betreten:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>automatically</source>
        <translation>automatisch</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>through central big button</source>
        <translation>über große Schaltfläche in der Mitte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="76"/>
        <source>never</source>
        <translation>nie</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="83"/>
        <source>show floating controls for photo spheres</source>
        <translation>schwebende Steuerelemente für Fotosphären zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="89"/>
        <source>use arrow keys for moving around photo spheres</source>
        <translation>Pfeiltasten zum Bewegen in Fotosphären verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="95"/>
        <source>Escape key leaves manually entered photo sphere</source>
        <translation>Esc-Taste verlässt manuell betretene Fotosphäre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="102"/>
        <source>perform short panning animation after loading photo spheres</source>
        <translation>nach dem Laden von Fotosphären eine kurze Schwenkanimation zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="109"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="98"/>
        <source>All animations are currently disabled globally.</source>
        <translation>Alle Animationen sind derzeit global deaktiviert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="61"/>
        <source>Lumento can treat video files the same as image files, as long as the respective video formats are enabled. There are a few settings available for managing how videos behave in Lumento: Whether they should autoplay when loaded, whether they should loop from the beginning when the end is reached, whether to prefer libmpv (if available) or Qt for video playback, and which video thumbnail generator to use.</source>
        <translation>Lumento kann Videodateien wie Bilddateien behandeln, sofern die jeweiligen Videoformate aktiviert sind. Einige Einstellungen steuern, wie sich Videos in Lumento verhalten: ob sie beim Laden automatisch abgespielt werden, ob sie am Ende von vorn beginnen, ob für die Wiedergabe libmpv (falls verfügbar) oder Qt bevorzugt wird und welcher Generator für Video-Vorschaubilder verwendet wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="67"/>
        <source>Autoplay</source>
        <translation>Automatisch abspielen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="74"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="219"/>
        <source>Loop</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="81"/>
        <source>Always use left/right arrow keys to jump back/ahead in videos</source>
        <translation>Pfeiltasten links/rechts immer zum Zurück-/Vorspringen in Videos verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="99"/>
        <source>Multimedia backend:</source>
        <translation>Multimedia-Backend:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="119"/>
        <source>Video thumbnail generator:</source>
        <translation>Generator für Video-Vorschaubilder:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsColorProfileRow.qml" line="98"/>
        <source>Remove imported color profile</source>
        <translation>Importiertes Farbprofil entfernen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="42"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="154"/>
        <source>Cache</source>
        <translation>Cache</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="44"/>
        <source>Whenever an image is loaded in full, Lumento caches such images in order to greatly improve performance if that same image is shown again soon after. This is done up to a certain memory limit after which the first images in the cache will be removed again to free up the required memory. Depending on the amount of memory available on the system, a higher value can lead to an improved user experience.</source>
        <translation>Wird ein Bild vollständig geladen, speichert Lumento es im Cache, damit es deutlich schneller erscheint, wenn es bald darauf erneut gezeigt wird. Das geschieht bis zu einer bestimmten Speichergrenze; danach werden die ältesten Bilder aus dem Cache entfernt, um den benötigten Speicher freizugeben. Je nach verfügbarem Arbeitsspeicher kann ein höherer Wert die Bedienung angenehmer machen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="53"/>
        <source>cache size:</source>
        <translation>Cache-Größe:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="67"/>
        <source>Preloading</source>
        <translation>Vorladen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="68"/>
        <source>The number of images in both directions (previous and next) that should be preloaded in the background. Images are not preloaded until the main image has been displayed. This improves navigating through all images in the folder, but the tradeoff is an increased memory consumption. It is recommended to keep this at a low number.</source>
        <translation>Die Zahl der Bilder in beide Richtungen (vorherige und nächste), die im Hintergrund vorgeladen werden sollen. Bilder werden erst vorgeladen, wenn das Hauptbild angezeigt wurde. Das beschleunigt das Durchgehen aller Bilder im Ordner, erhöht aber den Speicherverbrauch. Es empfiehlt sich, diesen Wert niedrig zu halten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="89"/>
        <source>only current image will be loaded</source>
        <translation>nur das aktuelle Bild wird geladen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="90"/>
        <source>preload 1 image in both directions</source>
        <translation>1 Bild in beide Richtungen vorladen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="91"/>
        <source>preload %1 images in both directions</source>
        <translation>%1 Bilder in beide Richtungen vorladen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="87"/>
        <source>Lumento can read face tags stored in its metadata. It offers a great deal of flexibility in how and when the face tags are shown. It is also possible to remove and add face tags using the face tagger interface (accessible through the context menu or by shortcut).</source>
        <translation>Lumento kann Gesichtsmarkierungen lesen, die in den Metadaten gespeichert sind, und bietet viel Spielraum, wie und wann sie gezeigt werden. Über die Gesichtsmarkierung (erreichbar über das Kontextmenü oder per Kurzbefehl) lassen sich Gesichtsmarkierungen auch entfernen und hinzufügen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="94"/>
        <source>show face tags</source>
        <translation>Gesichtsmarkierungen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="107"/>
        <source>always show all</source>
        <translation>immer alle zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="114"/>
        <source>show one on hover</source>
        <translation>eine beim Überfahren zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="121"/>
        <source>show all on hover</source>
        <translation>alle beim Überfahren zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="140"/>
        <source>Look of face tags</source>
        <translation>Aussehen der Gesichtsmarkierungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="141"/>
        <source>It is possible to adjust the border shown around tagged faces and the font size used for the displayed name. For the border, not only the width but also the color can be specified.</source>
        <translation>Sie können den Rahmen um markierte Gesichter und die Schriftgröße des angezeigten Namens anpassen. Beim Rahmen lassen sich nicht nur die Breite, sondern auch die Farbe festlegen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="150"/>
        <source>font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="159"/>
        <source>show border around face tags</source>
        <translation>Rahmen um Gesichtsmarkierungen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="176"/>
        <source>border width:</source>
        <translation>Rahmenbreite:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="185"/>
        <source>color:</source>
        <translation>Farbe:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="47"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="150"/>
        <source>Sort images</source>
        <translation>Bilder sortieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="49"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="152"/>
        <source>Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.</source>
        <translation>Bilder in einem Ordner lassen sich auf verschiedene Weise sortieren. Ist ein Ordner geladen, kann er über den Menüpunkt zum Sortieren zusätzlich auf mehrere erweiterte Arten sortiert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="59"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="160"/>
        <source>Sort by:</source>
        <translation>Sortieren nach:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="12"/>
        <source>natural name</source>
        <translation>natürlicher Name</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>name</source>
        <translation>Name</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>time</source>
        <translation>Zeit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="79"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="174"/>
        <source>ascending order</source>
        <translation>aufsteigend</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="85"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="180"/>
        <source>descending order</source>
        <translation>absteigend</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="101"/>
        <source>Looping</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="102"/>
        <source>When loading an image Lumento loads all images in the folder as thumbnails for easy navigation. When Lumento reaches the end of the list of files, it can either stop right there or loop back to the other end of the list and keep going.</source>
        <translation>Beim Laden eines Bildes lädt Lumento alle Bilder des Ordners als Vorschaubilder, damit Sie bequem navigieren können. Erreicht Lumento das Ende der Dateiliste, kann es dort anhalten oder am anderen Ende der Liste weitermachen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="109"/>
        <source>Loop around</source>
        <translation>Am Ende von vorn beginnen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="88"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="337"/>
        <source>Import color profile</source>
        <translation>Farbprofil importieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="89"/>
        <source>The color profile could not be imported.</source>
        <translation>Das Farbprofil konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="152"/>
        <source>Transparency marker</source>
        <translation>Transparenzkennzeichnung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="154"/>
        <source>When an image contains transparent areas, then that area can be left transparent resulting in the background of Lumento to show. Alternatively, it is possible to show a checkerboard pattern behind the image, exposing the transparent areas of an image much clearer.</source>
        <translation>Enthält ein Bild transparente Bereiche, können diese transparent bleiben, sodass der Hintergrund von Lumento durchscheint. Alternativ kann hinter dem Bild ein Schachbrettmuster gezeigt werden, das die transparenten Bereiche viel deutlicher sichtbar macht.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="161"/>
        <source>show checkerboard pattern</source>
        <translation>Schachbrettmuster zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="174"/>
        <source>Color profiles</source>
        <translation>Farbprofile</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="175"/>
        <source>There are a variety of options available for handling color profiles. Depending on availability, Lumento can use a possibly embedded color profile or apply a custom selected default color profile, and it can offer a customized selection of color profiles through the context menu for choosing a different profile on-the-fly.</source>
        <translation>Für den Umgang mit Farbprofilen gibt es verschiedene Optionen. Je nach Verfügbarkeit kann Lumento ein eingebettetes Farbprofil verwenden oder ein selbst gewähltes Standard-Farbprofil anwenden, und es kann über das Kontextmenü eine eigene Auswahl an Farbprofilen anbieten, um spontan ein anderes Profil zu wählen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="182"/>
        <source>Enable color profile management</source>
        <translation>Farbprofilverwaltung aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="195"/>
        <source>Look for and load embedded color profiles</source>
        <translation>Eingebettete Farbprofile suchen und laden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="205"/>
        <source>Change default color profile</source>
        <translation>Standard-Farbprofil ändern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="213"/>
        <source>(no default color profile)</source>
        <translation>(kein Standard-Farbprofil)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="225"/>
        <source>Select which color profiles should be offered through the context menu:</source>
        <translation>Wählen Sie, welche Farbprofile im Kontextmenü angeboten werden sollen:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="241"/>
        <source>Filter color profiles</source>
        <translation>Farbprofile filtern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="313"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="191"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="230"/>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="320"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="198"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="237"/>
        <source>Select none</source>
        <translation>Keine auswählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="327"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="205"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="244"/>
        <source>Invert</source>
        <translation>Umkehren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="103"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="270"/>
        <source>Zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="105"/>
        <source>Lumento allows for a great deal of flexibility in viewing images at the perfect size. Additionally it allows for control of how fast the zoom happens (both in relative and absolute terms), and if there is a minimum/maximum zoom level at which it should always stop no matter what. Note that the maximum zoom level is the absolute zoom level, the minimum zoom level is relative to the default zoom level (the zoom level when the image is first loaded).</source>
        <translation>Lumento bietet viel Spielraum, um Bilder in genau der richtigen Größe zu betrachten. Außerdem lässt sich steuern, wie schnell gezoomt wird (relativ und absolut), und ob es eine minimale/maximale Zoomstufe gibt, bei der in jedem Fall angehalten wird. Beachten Sie, dass die maximale Zoomstufe absolut ist, die minimale dagegen relativ zur Standard-Zoomstufe (der Zoomstufe beim ersten Laden des Bildes).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="119"/>
        <source>zoom speed:</source>
        <translation>Zoomgeschwindigkeit:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="133"/>
        <source>relative zoom speed</source>
        <translation>relative Zoomgeschwindigkeit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="140"/>
        <source>absolute zoom speed</source>
        <translation>absolute Zoomgeschwindigkeit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="156"/>
        <source>minimum zoom</source>
        <translation>minimaler Zoom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="178"/>
        <source>maximum zoom</source>
        <translation>maximaler Zoom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="201"/>
        <source>Zoom to/from:</source>
        <translation>Zoomen zu/von:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="206"/>
        <source>mouse position</source>
        <translation>Mausposition</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="212"/>
        <source>image center</source>
        <translation>Bildmitte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="234"/>
        <source>Mirror/Flip</source>
        <translation>Spiegeln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="235"/>
        <source>Images can be manipulated inside Lumento in a variety of ways, including their zoom and rotation. Another property that can be manipulated is the mirroring (or flipping) of images both vertically and horizontally. By default, Lumento animates this process, but this behavior can be disabled here. In that case the mirror/flip happens instantaneously.</source>
        <translation>Bilder lassen sich in Lumento auf verschiedene Weise verändern, etwa beim Zoom und bei der Drehung. Eine weitere veränderbare Eigenschaft ist das vertikale und horizontale Spiegeln. Standardmäßig animiert Lumento diesen Vorgang, das lässt sich hier aber abschalten. Dann erfolgt das Spiegeln sofort.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="244"/>
        <source>Animate mirror/flip</source>
        <translation>Spiegeln animieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="259"/>
        <source>Animate switching images</source>
        <translation>Bildwechsel animieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="260"/>
        <source>When switching between images Lumento can add an animation to smoothes such a transition. There are a whole bunch of transitions to choose from, and also an option for Lumento to choose one at random each time. Additionally, the speed of the chosen animation can be chosen from very slow to very fast.</source>
        <translation>Beim Wechsel zwischen Bildern kann Lumento den Übergang mit einer Animation glätten. Es gibt eine ganze Reihe von Übergängen zur Auswahl und auch die Möglichkeit, dass Lumento jedes Mal zufällig einen wählt. Außerdem lässt sich die Geschwindigkeit der gewählten Animation von sehr langsam bis sehr schnell einstellen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="269"/>
        <source>animate switching between images</source>
        <translation>Wechsel zwischen Bildern animieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="287"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="146"/>
        <source>Animation:</source>
        <translation>Animation:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <source>opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along x-axis</source>
        <translation>entlang der x-Achse</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along y-axis</source>
        <translation>entlang der y-Achse</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="19"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>implosion</source>
        <translation>Implosion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="295"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>choose one at random</source>
        <translation>zufällig wählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="307"/>
        <source>speed:</source>
        <translation>Geschwindigkeit:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="315"/>
        <source>(higher value = slower)</source>
        <translation>(höherer Wert = langsamer)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="333"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="26"/>
        <source>Minimap</source>
        <translation>Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="334"/>
        <source>The minimap is a small version of the image that is shown in the lower right corner whenever the image has been zoomed in. It shows the currently visible section of the image and allows to navigate to other parts of the image by clicking at a location or by dragging the highlighted rectangle.</source>
        <translation>Die Übersichtskarte ist eine kleine Fassung des Bildes, die unten rechts erscheint, sobald in das Bild hineingezoomt wurde. Sie zeigt den gerade sichtbaren Ausschnitt und ermöglicht es, durch Klicken auf eine Stelle oder Ziehen des hervorgehobenen Rechtecks zu anderen Bildteilen zu wechseln.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="341"/>
        <source>Show minimap</source>
        <translation>Übersichtskarte zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>small minimap</source>
        <translation>kleine Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>normal minimap</source>
        <translation>normale Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>large minimap</source>
        <translation>große Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>very large minimap</source>
        <translation>sehr große Übersichtskarte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="120"/>
        <source>Margin</source>
        <translation>Rand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="122"/>
        <source>Lumento shows the main image fully stretched across its application window. For an improved visual experience, it can add a small margin of some pixels around the image to not have it stretch completely from edge to edge. Note that once an image is zoomed in the margin might be filled, it only applies to the default zoom level of an image.</source>
        <translation>Lumento zeigt das Hauptbild über das ganze Programmfenster gestreckt. Für einen schöneren Eindruck kann es einen kleinen Rand von einigen Pixeln um das Bild lassen, damit es nicht ganz von Kante zu Kante reicht. Beachten Sie, dass der Rand beim Hineinzoomen gefüllt werden kann; er gilt nur für die Standard-Zoomstufe eines Bildes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="129"/>
        <source>margin:</source>
        <translation>Rand:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="144"/>
        <source>Image size</source>
        <translation>Bildgröße</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="145"/>
        <source>Lumento ensures that an image is fully visible when first loaded. To achieve this, large images are zoomed out to fit into the view, but images smaller than the view are left as-is. Alternatively, large images can be loaded at full scale, and small images can be zoomed in to also fit into view. The latter option might result in small images appearing pixelated.</source>
        <translation>Lumento sorgt dafür, dass ein Bild beim ersten Laden vollständig sichtbar ist. Dazu werden große Bilder verkleinert, bis sie in die Ansicht passen, während Bilder, die kleiner als die Ansicht sind, unverändert bleiben. Alternativ können große Bilder in voller Größe geladen und kleine Bilder vergrößert werden, bis sie die Ansicht füllen. Bei Letzterem können kleine Bilder verpixelt wirken.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="147"/>
        <source>In addition, Lumento by default scales the displayed images according to the scale factor of the screen so that images are displayed in their true size. If disabled then the main image will be scaled accordingly with the rest of the application.</source>
        <translation>Außerdem skaliert Lumento die angezeigten Bilder standardmäßig entsprechend dem Skalierungsfaktor des Bildschirms, damit sie in ihrer tatsächlichen Größe erscheinen. Ist dies deaktiviert, wird das Hauptbild wie der Rest des Programms skaliert.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="155"/>
        <source>large images:</source>
        <translation>große Bilder:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="160"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="180"/>
        <source>fit to view</source>
        <translation>in Ansicht einpassen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="165"/>
        <source>load at full scale</source>
        <translation>in voller Größe laden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="175"/>
        <source>small images:</source>
        <translation>kleine Bilder:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="186"/>
        <source>load as-is</source>
        <translation>unverändert laden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="193"/>
        <source>respect scale factor of screen</source>
        <translation>Skalierungsfaktor des Bildschirms beachten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="212"/>
        <source>Note that if Lumento is told to preserve zoom levels across images, then this setting here will have no effect.</source>
        <translation>Beachten Sie: Wenn Lumento die Zoomstufe für alle Bilder beibehalten soll, hat diese Einstellung keine Wirkung.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="216"/>
        <source>Rescaling and Interpolation</source>
        <translation>Neuskalierung und Interpolation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="217"/>
        <source>Whenever an image is shown at a size that is not its original size, Lumento employs various techniques to make the image look right. By default, after a transformation (for example zooming) has completed, it loads and displays a properly rescaled version of the image. In certain cases it can be desirable to not do any rescaling for small images (that is, images that are smaller than the window size) or rescale images beyond their original size. It is also possible to disable this behavior altogether for all images (not recommended). When an image is not to be rescaled, then some real-time interpolation can be applied to the displayed image.</source>
        <translation>Wird ein Bild nicht in seiner Originalgröße gezeigt, setzt Lumento verschiedene Techniken ein, damit es richtig aussieht. Standardmäßig wird nach einer Transformation (etwa einem Zoom) eine passend neu skalierte Fassung des Bildes geladen und angezeigt. Manchmal ist es wünschenswert, kleine Bilder (also Bilder, die kleiner als das Fenster sind) nicht neu zu skalieren oder Bilder nicht über ihre Originalgröße hinaus zu skalieren. Dieses Verhalten lässt sich auch für alle Bilder ganz abschalten (nicht empfohlen). Wird ein Bild nicht neu skaliert, kann auf das angezeigte Bild eine Echtzeit-Interpolation angewendet werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="223"/>
        <source>Rescale all images</source>
        <translation>Alle Bilder neu skalieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="237"/>
        <source>Do not rescale small images</source>
        <translation>Kleine Bilder nicht neu skalieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="243"/>
        <source>Do not rescale images beyond original size</source>
        <translation>Bilder nicht über die Originalgröße hinaus skalieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="252"/>
        <source>Do not rescale any images</source>
        <translation>Keine Bilder neu skalieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="262"/>
        <source>real-time interpolation:</source>
        <translation>Echtzeit-Interpolation:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="287"/>
        <source>Rescaling Mode</source>
        <translation>Skalierungsmodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="288"/>
        <source>Images that are requested that have a different size than their original size need to be rescaled accordingly. Many image plugins support two types of rescaling: Using bilinear smoothing for best quality, or without any smoothing for faster rescaling but potentially resulting in minor artifacts.</source>
        <translation>Bilder, die in einer anderen als ihrer Originalgröße angefordert werden, müssen entsprechend neu skaliert werden. Viele Bild-Plugins unterstützen zwei Arten: mit bilinearer Glättung für beste Qualität oder ohne Glättung für schnelleres Skalieren, wobei kleine Artefakte entstehen können.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>no smoothing (faster)</source>
        <translation>keine Glättung (schneller)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>bilinear filtering (better quality)</source>
        <translation>bilineare Filterung (bessere Qualität)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="151"/>
        <source>Here an accent color of Lumento can be selected, with the whole interface colored with shades of it. After selecting a new color it is recommended to first test the color using the provided button to make sure that the interface is readable with the new color.</source>
        <translation>Hier kann eine Akzentfarbe für Lumento gewählt werden; die ganze Oberfläche wird in Abstufungen davon eingefärbt. Nach der Wahl einer neuen Farbe empfiehlt es sich, sie zuerst mit der vorhandenen Schaltfläche zu testen, um sicherzugehen, dass die Oberfläche mit der neuen Farbe lesbar bleibt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="157"/>
        <source>Pre-defined accent colors</source>
        <translation>Vordefinierte Akzentfarben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="215"/>
        <source>Custom accent color</source>
        <translation>Eigene Akzentfarbe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="259"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="369"/>
        <source>Background accent</source>
        <translation>Hintergrundakzent</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="265"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="378"/>
        <source>use accent color for background</source>
        <translation>Akzentfarbe für den Hintergrund verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="272"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="384"/>
        <source>use custom color for background</source>
        <translation>eigene Farbe für den Hintergrund verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="303"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="414"/>
        <source>Click to change color</source>
        <translation>Klicken, um die Farbe zu ändern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="63"/>
        <source>keep always visible</source>
        <translation>immer sichtbar lassen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="69"/>
        <source>only show with any cursor move</source>
        <translation>nur bei Mausbewegung zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="75"/>
        <source>only show when cursor near top edge</source>
        <translation>nur zeigen, wenn die Maus nahe am oberen Rand ist</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="83"/>
        <source>hide again after timeout:</source>
        <translation>nach einer Wartezeit wieder verbergen:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="149"/>
        <source>The background is the area in the back (no surprise there) behind any image that is currently being viewed. By default, Lumento is partially transparent with a dark overlay. This is only possible, though, whenever a compositor is available. On some platforms, Lumento can fake a transparent background with screenshots taken at startup. Another option is to show a background image (also with a dark overlay) in the background.</source>
        <translation>Der Hintergrund ist der Bereich hinten (wer hätte das gedacht) hinter dem gerade betrachteten Bild. Standardmäßig ist Lumento teilweise transparent mit einer dunklen Überlagerung. Das ist allerdings nur möglich, wenn ein Compositor verfügbar ist. Auf manchen Plattformen kann Lumento einen transparenten Hintergrund mit beim Start aufgenommenen Bildschirmfotos vortäuschen. Eine weitere Möglichkeit ist ein Hintergrundbild (ebenfalls mit dunkler Überlagerung).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="160"/>
        <source>real transparency</source>
        <translation>echte Transparenz</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="169"/>
        <source>fake transparency</source>
        <translation>vorgetäuschte Transparenz</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="188"/>
        <source>This option requires a restart for the screenshots to be taken.</source>
        <translation>Für diese Option ist ein Neustart nötig, damit die Bildschirmfotos aufgenommen werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="189"/>
        <source>Note:</source>
        <translation>Hinweis:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="190"/>
        <source>This results in screenshots of all your current screens to be taken when Lumento starts up. They will be stored as local files until Lumento is closed again.</source>
        <translation>Dadurch werden beim Start von Lumento Bildschirmfotos all Ihrer aktuellen Bildschirme aufgenommen. Sie werden als lokale Dateien gespeichert, bis Lumento wieder geschlossen wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="198"/>
        <source>solid background color</source>
        <translation>einfarbiger Hintergrund</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="206"/>
        <source>fully transparent background</source>
        <translation>vollständig transparenter Hintergrund</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="231"/>
        <source>Warning: This will make the background fully transparent. This is only recommended if there is a different way to mask the area behind the window.</source>
        <translation>Warnung: Dadurch wird der Hintergrund vollständig transparent. Das empfiehlt sich nur, wenn der Bereich hinter dem Fenster auf andere Weise verdeckt wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="239"/>
        <source>custom background image</source>
        <translation>eigenes Hintergrundbild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="277"/>
        <source>background image</source>
        <translation>Hintergrundbild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="292"/>
        <source>Click to select an image</source>
        <translation>Klicken, um ein Bild auszuwählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="316"/>
        <source>scale to fit</source>
        <translation>einpassen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="322"/>
        <source>scale and crop to fit</source>
        <translation>skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="328"/>
        <source>stretch to fit</source>
        <translation>strecken</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="334"/>
        <source>center image</source>
        <translation>Bild zentrieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="340"/>
        <source>tile image</source>
        <translation>Bild kacheln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="432"/>
        <source>Click on empty background</source>
        <translation>Klick auf leeren Hintergrund</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="434"/>
        <source>The empty background area is the part of the background that is not covered by any image. A click on that area can trigger certain actions, some depending on where exactly the click occured</source>
        <translation>Der leere Hintergrund ist der Teil des Hintergrunds, der von keinem Bild bedeckt ist. Ein Klick auf diesen Bereich kann bestimmte Aktionen auslösen, manche abhängig davon, wo genau geklickt wurde</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="443"/>
        <source>no action</source>
        <translation>keine Aktion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="450"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="23"/>
        <source>close window</source>
        <translation>Fenster schließen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="457"/>
        <source>navigate between images</source>
        <translation>zwischen Bildern wechseln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="464"/>
        <source>toggle window decoration</source>
        <translation>Fensterdekoration umschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="65"/>
        <source>icon</source>
        <translation>Symbol</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="75"/>
        <source>remove icon</source>
        <translation>Symbol entfernen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="85"/>
        <source>entry name</source>
        <translation>Name des Eintrags</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="96"/>
        <source>executable</source>
        <translation>Programm</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="106"/>
        <source>Select executable</source>
        <translation>Programm auswählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="115"/>
        <source>additional flags</source>
        <translation>zusätzliche Parameter</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="124"/>
        <source>quit</source>
        <translation>beenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="147"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="153"/>
        <source>Delete entry</source>
        <translation>Eintrag löschen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="12"/>
        <source>No action</source>
        <translation>Keine Aktion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="14"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="16"/>
        <source>Main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="24"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="247"/>
        <source>top edge</source>
        <translation>oberer Rand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="27"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="254"/>
        <source>bottom edge</source>
        <translation>unterer Rand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="122"/>
        <source>Moving the mouse cursor to the edges of the application window can trigger the visibility of some things, like the main menu, thumbnails, or metadata. Here you can choose what is triggered by which window edge. Note that if the main menu is completely disabled, then the settings manager can still be accessed by shortcut or through the context menu.</source>
        <translation>Wird der Mauszeiger an die Ränder des Programmfensters bewegt, können bestimmte Elemente eingeblendet werden, etwa das Hauptmenü, die Vorschaubilder oder die Metadaten. Hier wählen Sie, welcher Fensterrand was auslöst. Beachten Sie: Ist das Hauptmenü ganz deaktiviert, bleibt die Einstellungsverwaltung per Kurzbefehl oder über das Kontextmenü erreichbar.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="165"/>
        <source>Click to change action</source>
        <translation>Klicken, um die Aktion zu ändern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="187"/>
        <source>Sensitivity</source>
        <translation>Empfindlichkeit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="188"/>
        <source>The edge actions defined above are triggered whenever the mouse cursor gets close to the screen edge. The sensitivity determines how close to the edge the mouse cursor needs to be for this to happen. A value that is too sensitive might cause the edge action to sometimes be triggered accidentally.</source>
        <translation>Die oben festgelegten Randaktionen werden ausgelöst, sobald der Mauszeiger nahe an den Bildschirmrand kommt. Die Empfindlichkeit bestimmt, wie nah der Mauszeiger dafür am Rand sein muss. Ein zu empfindlicher Wert kann dazu führen, dass die Randaktion manchmal versehentlich ausgelöst wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>thin</source>
        <translation>dünn</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>very light</source>
        <translation>sehr leicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>light</source>
        <translation>leicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>normal</source>
        <translation>normal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>medium</source>
        <translation>mittel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>medium bold</source>
        <translation>halbfett</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>bold</source>
        <translation>fett</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>extra bold</source>
        <translation>extrafett</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="12"/>
        <source>black</source>
        <translation>schwarz</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="64"/>
        <source>All text in Lumento is shown with one of two weights, either as regular text or in bold face. Here the actual weight used can be adjusted for the two types. The default weight for normal text is 400 and for bold text is 700.</source>
        <translation>Sämtlicher Text in Lumento erscheint in einer von zwei Stärken, als normaler oder als fetter Text. Hier lässt sich die tatsächlich verwendete Stärke für beide Arten anpassen. Die Standardstärke ist 400 für normalen und 700 für fetten Text.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="73"/>
        <source>normal font weight:</source>
        <translation>normale Schriftstärke:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="87"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="115"/>
        <source>current weight:</source>
        <translation>aktuelle Stärke:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="101"/>
        <source>bold font weight:</source>
        <translation>fette Schriftstärke:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="53"/>
        <source>For certain actions a notification is shown. On Linux this notification can be shown as native notification. Alternatively it can also be shown integrated into the main interface.</source>
        <translation>Bei bestimmten Aktionen wird eine Benachrichtigung gezeigt. Unter Linux kann sie als native Benachrichtigung des Systems erscheinen. Alternativ kann sie auch in die Hauptoberfläche integriert gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>top</source>
        <translation>oben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>bottom</source>
        <translation>unten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>left</source>
        <translation>links</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>right</source>
        <translation>rechts</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="118"/>
        <source>Show notification at this position</source>
        <translation>Benachrichtigung an dieser Position zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="137"/>
        <source>Distance from edge:</source>
        <translation>Abstand vom Rand:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="148"/>
        <source>try to show native notification</source>
        <translation>native Benachrichtigung versuchen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="14"/>
        <source>counter</source>
        <translation>Zähler</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="15"/>
        <source>filename</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="16"/>
        <source>filepath</source>
        <translation>Dateipfad</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="17"/>
        <source>resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="18"/>
        <source>zoom</source>
        <translation>Zoom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="20"/>
        <source>filesize</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="21"/>
        <source>color profile</source>
        <translation>Farbprofil</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="22"/>
        <source>star rating</source>
        <translation>Sternebewertung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="109"/>
        <source>Status info</source>
        <translation>Statusinfo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="111"/>
        <source>The status information refers to the set of information shown in the top left corner of the screen. This typically includes the filename of the currently viewed image and information like the zoom level, rotation angle, etc. The exact set of information and their order can be adjusted as desired.</source>
        <translation>Die Statusinfo ist die Gruppe von Angaben, die in der linken oberen Bildschirmecke gezeigt wird. Üblicherweise gehören dazu der Dateiname des gerade betrachteten Bildes und Angaben wie Zoomstufe, Drehwinkel usw. Welche Angaben in welcher Reihenfolge erscheinen, lässt sich beliebig anpassen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="122"/>
        <source>show status information</source>
        <translation>Statusinfo zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="162"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="284"/>
        <source>add</source>
        <translation>hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="173"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="75"/>
        <source>Font size:</source>
        <translation>Schriftgröße:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="194"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="334"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="292"/>
        <source>Visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="195"/>
        <source>The status info can either be shown at all times, or it can be hidden automatically based on different criteria. It can either be hidden unless the mouse cursor is near the top edge of the screen or until the mouse cursor is moved anywhere. After a specified timeout it will then hide again. In addition to these criteria, it can also be shown shortly whenever the image changes.</source>
        <translation>Die Statusinfo kann ständig sichtbar sein oder nach verschiedenen Kriterien automatisch verborgen werden: entweder bis der Mauszeiger nahe am oberen Bildschirmrand ist oder bis der Mauszeiger irgendwo bewegt wird. Nach einer festgelegten Wartezeit wird sie dann wieder verborgen. Zusätzlich kann sie bei jedem Bildwechsel kurz gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="213"/>
        <source>also show when image changes</source>
        <translation>auch bei Bildwechsel zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="244"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="245"/>
        <source>The status info is typically shown along the top left corner of the window. If preferred, it is also possible to show it centered along the top edge or in the top right corner.</source>
        <translation>Die Statusinfo erscheint üblicherweise in der linken oberen Fensterecke. Auf Wunsch kann sie auch mittig am oberen Rand oder in der rechten oberen Ecke gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="267"/>
        <source>Window management</source>
        <translation>Fensterverwaltung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="268"/>
        <source>By default it is possible to drag the status info around as desired. However, it is also possible to use the status info for managing the window itself. When enabled, dragging the status info will drag the window around, and double clicking the status info will toggle the maximized status of the window.</source>
        <translation>Standardmäßig lässt sich die Statusinfo beliebig verschieben. Sie kann aber auch zur Verwaltung des Fensters selbst dienen. Ist dies aktiviert, verschiebt das Ziehen der Statusinfo das Fenster, und ein Doppelklick auf die Statusinfo schaltet das Maximieren des Fensters um.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="275"/>
        <source>manage window through status info</source>
        <translation>Fenster über die Statusinfo verwalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceTileStrip.qml" line="173"/>
        <source>remove</source>
        <translation>entfernen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="16"/>
        <source>previous image</source>
        <translation>vorheriges Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="17"/>
        <source>next image</source>
        <translation>nächstes Bild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="18"/>
        <source>main menu</source>
        <translation>Hauptmenü</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="19"/>
        <source>keep window on top</source>
        <translation>Fenster im Vordergrund halten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="20"/>
        <source>toggle fullscreen</source>
        <translation>Vollbild umschalten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="21"/>
        <source>minimize window</source>
        <translation>Fenster minimieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="22"/>
        <source>maximize window</source>
        <translation>Fenster maximieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="161"/>
        <source>only in fullscreen</source>
        <translation>nur im Vollbild</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="172"/>
        <source>only when windowed</source>
        <translation>nur im Fenstermodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="184"/>
        <source>above everything else</source>
        <translation>über allem anderen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="193"/>
        <source>Lumento can show various integrated window buttons in the top right corner of the window. In addition to all standard window buttons several custom buttons are available, for instance navigation buttons for the current folder. Here the buttons can be arranged in any order. A context menu for each entry offers options to only show a button in fullscreen or when windowed, or to keep it above any other window.</source>
        <translation>Lumento kann oben rechts im Fenster verschiedene integrierte Fensterschaltflächen zeigen. Neben allen üblichen Fensterschaltflächen gibt es mehrere eigene, etwa Navigationsschaltflächen für den aktuellen Ordner. Hier lassen sich die Schaltflächen in beliebiger Reihenfolge anordnen. Ein Kontextmenü für jeden Eintrag bietet an, eine Schaltfläche nur im Vollbild oder nur im Fenstermodus zu zeigen oder sie über allen anderen Fenstern zu halten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="200"/>
        <source>enable integrated window buttons</source>
        <translation>integrierte Fensterschaltflächen aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="263"/>
        <source>(a right click on an entry shows more options)</source>
        <translation>(ein Rechtsklick auf einen Eintrag zeigt weitere Optionen)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="303"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="376"/>
        <source>Size:</source>
        <translation>Größe:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="317"/>
        <source>Color scheme of buttons follows accent color</source>
        <translation>Farbschema der Schaltflächen folgt der Akzentfarbe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="51"/>
        <source>Fullscreen or window mode</source>
        <translation>Vollbild- oder Fenstermodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="53"/>
        <source>There are two main states that the application window can be in. It can either be in fullscreen mode or in window mode. In fullscreen mode, Lumento will act more like a floating layer that allows you to quickly look at images. In window mode, Lumento can be used in combination with other applications. When in window mode, it can also be set to always be above any other windows, and to remember the window geometry in between sessions.</source>
        <translation>Das Programmfenster kennt zwei Hauptzustände: den Vollbildmodus und den Fenstermodus. Im Vollbildmodus verhält sich Lumento eher wie eine schwebende Ebene, mit der Sie schnell Bilder ansehen können. Im Fenstermodus lässt sich Lumento zusammen mit anderen Programmen verwenden. Im Fenstermodus kann es außerdem stets über allen anderen Fenstern bleiben und sich die Fenstergeometrie zwischen Sitzungen merken.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="62"/>
        <source>fullscreen mode</source>
        <translation>Vollbildmodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="68"/>
        <source>window mode</source>
        <translation>Fenstermodus</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="90"/>
        <source>keep above other windows</source>
        <translation>über anderen Fenstern halten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="97"/>
        <source>remember its geometry </source>
        <translation>Geometrie merken </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="104"/>
        <source>enable window decoration</source>
        <translation>Fensterdekoration aktivieren</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="47"/>
        <source>%n seconds remaining!</source>
        <translation>
            <numerusform>Noch %n Sekunde!</numerusform>
            <numerusform>Noch %n Sekunden!</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="57"/>
        <source>Reset cancelled</source>
        <translation>Zurücksetzen abgebrochen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="58"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>Die aktuelle Konfiguration konnte nicht als Sicherung im Ordner „backups“ des Konfigurationsordners gespeichert werden, daher wurde nichts zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="67"/>
        <source>Reset done</source>
        <translation>Zurückgesetzt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="68"/>
        <source>A backup of the previous configuration was saved as %1</source>
        <translation>Eine Sicherung der vorherigen Konfiguration wurde als %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="92"/>
        <source>Configuration exported</source>
        <translation>Konfiguration exportiert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="93"/>
        <source>The configuration was saved as %1</source>
        <translation>Die Konfiguration wurde als %1 gespeichert</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="95"/>
        <source>Export failed</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="96"/>
        <source>The configuration could not be exported.</source>
        <translation>Die Konfiguration konnte nicht exportiert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="106"/>
        <source>Restart required</source>
        <translation>Neustart erforderlich</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="107"/>
        <source>The backup file passed a validation check. Lumento needs to be restarted for the import to complete.</source>
        <translation>Die Sicherungsdatei hat die Prüfung bestanden. Lumento muss neu gestartet werden, um den Import abzuschließen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>The configuration could not be imported.</source>
        <translation>Die Konfiguration konnte nicht importiert werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="126"/>
        <source>Reset Lumento</source>
        <translation>Lumento zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="128"/>
        <source>Here the various configurations of Lumento can be reset to their defaults. Once you select one of the below categories you have a total of 5 seconds to cancel the action. After the 5 seconds are up the respective defaults will be set. This cannot be undone.</source>
        <translation>Hier lassen sich die verschiedenen Konfigurationen von Lumento auf die Standardwerte zurücksetzen. Nachdem Sie eine der Kategorien unten gewählt haben, bleiben Ihnen insgesamt 5 Sekunden, um die Aktion abzubrechen. Nach Ablauf der 5 Sekunden werden die jeweiligen Standardwerte gesetzt. Dies kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="136"/>
        <source>reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="145"/>
        <source>reset shortcuts</source>
        <translation>Kurzbefehle zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="28"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="154"/>
        <source>reset enabled file formats</source>
        <translation>aktivierte Dateiformate zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="193"/>
        <source>You can still cancel this action.</source>
        <translation>Sie können diese Aktion noch abbrechen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="213"/>
        <source>Export/Import configuration</source>
        <translation>Konfiguration exportieren/importieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="214"/>
        <source>Here you can create a backup of the configuration for backup or for moving it to another install of Lumento. You can import a local backup below. After importing a backup file Lumento will automatically close as it will need to be restarted for the changes to take effect.</source>
        <translation>Hier können Sie eine Sicherung der Konfiguration erstellen, zur Sicherheit oder um sie in eine andere Lumento-Installation zu übertragen. Unten können Sie eine lokale Sicherung importieren. Nach dem Import einer Sicherungsdatei schließt sich Lumento automatisch, da es für die Übernahme der Änderungen neu gestartet werden muss.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="221"/>
        <source>export configuration</source>
        <translation>Konfiguration exportieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="229"/>
        <source>import configuration</source>
        <translation>Konfiguration importieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="104"/>
        <source>Single instance</source>
        <translation>Einzelinstanz</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="106"/>
        <source>Lumento can either run in single-instance mode or allow multiple instances to run at the same time. The former has the advantage that it is possible to interact with a running instance of Lumento through the command line (in fact, this is a requirement for that to work). The latter allows, for example, for the comparison of multiple images side by side.</source>
        <translation>Lumento kann im Einzelinstanzmodus laufen oder mehrere gleichzeitig laufende Instanzen zulassen. Ersteres hat den Vorteil, dass sich eine laufende Instanz von Lumento über die Befehlszeile steuern lässt (das ist dafür sogar Voraussetzung). Letzteres ermöglicht es zum Beispiel, mehrere Bilder nebeneinander zu vergleichen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="116"/>
        <source>run a single instance only</source>
        <translation>nur eine Instanz ausführen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="124"/>
        <source>allow multiple instances</source>
        <translation>mehrere Instanzen zulassen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="140"/>
        <source>Session restoring</source>
        <translation>Sitzung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="141"/>
        <source>When no image or folder is passed on to Lumento, it can either restore the previous session or prompt for a new file from some location.</source>
        <translation>Wird Lumento kein Bild und kein Ordner übergeben, kann es die vorherige Sitzung wiederherstellen oder nach einer neuen Datei von einem bestimmten Ort fragen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="151"/>
        <source>start with blank session</source>
        <translation>mit leerer Sitzung starten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="159"/>
        <source>restore previous session</source>
        <translation>vorherige Sitzung wiederherstellen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="175"/>
        <source>Default location for browsing the system</source>
        <translation>Standardort zum Durchsuchen des Systems</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="176"/>
        <source>When prompting for a new file at startup, Lumento can do one of three things: It can reopen the folder from wherever you left off last time, it can show you the files in your home folder, or it can show you everything from a custom location.</source>
        <translation>Fragt Lumento beim Start nach einer neuen Datei, gibt es drei Möglichkeiten: Es kann den Ordner wieder öffnen, in dem Sie zuletzt waren, Ihnen die Dateien in Ihrem Home-Ordner zeigen oder alles aus einem eigenen Ort zeigen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="186"/>
        <source>reopen previous location</source>
        <translation>vorherigen Ort wieder öffnen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="194"/>
        <source>start in home folder</source>
        <translation>im Home-Ordner starten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="204"/>
        <source>start in custom location</source>
        <translation>an eigenem Ort starten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="215"/>
        <source>Click to select location</source>
        <translation>Klicken, um einen Ort auszuwählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="233"/>
        <source>Remember changes</source>
        <translation>Änderungen merken</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="234"/>
        <source>Once an image has been loaded it can be manipulated freely by zooming, rotating, or mirroring the image. Once another image is loaded any such changes are forgotten. If preferred, it is possible for Lumento to remember any such manipulations per session. Note that once Lumento is closed these changes will be forgotten in any case.</source>
        <translation>Ein geladenes Bild lässt sich frei verändern, durch Zoomen, Drehen oder Spiegeln. Sobald ein anderes Bild geladen wird, gehen solche Änderungen verloren. Auf Wunsch kann sich Lumento solche Änderungen pro Sitzung merken. Beachten Sie, dass diese Änderungen in jedem Fall vergessen werden, sobald Lumento geschlossen wird.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="235"/>
        <source>In addition to on an per-image basis, Lumento can also keep the same changes across different images. If enabled and possible, the next image is loaded with the same scaling, rotation, and mirroring as the image before.</source>
        <translation>Neben den Änderungen pro Bild kann Lumento dieselben Änderungen auch für verschiedene Bilder beibehalten. Ist dies aktiviert und möglich, wird das nächste Bild mit derselben Skalierung, Drehung und Spiegelung geladen wie das vorherige.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="245"/>
        <source>forget changes when other image loaded</source>
        <translation>Änderungen beim Laden eines anderen Bildes vergessen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="253"/>
        <source>remember changes per session</source>
        <translation>Änderungen pro Sitzung merken</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="263"/>
        <source>preserve across images:</source>
        <translation>für alle Bilder beibehalten:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="277"/>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="284"/>
        <source>Mirror</source>
        <translation>Spiegelung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="51"/>
        <source>Tray Icon</source>
        <translation>Symbol im Systembereich</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="53"/>
        <source>Lumento can show a small icon in the system tray. The tray icon provides additional ways to control and interact with the application. It is also possible to hide Lumento to the system tray instead of closing. By default a colored version of the tray icon is used, but it is also possible to use a monochrome version.</source>
        <translation>Lumento kann ein kleines Symbol im Systembereich zeigen. Es bietet zusätzliche Möglichkeiten, das Programm zu steuern und zu bedienen. Lumento kann außerdem im Systembereich verborgen werden, statt sich zu schließen. Standardmäßig wird eine farbige Fassung des Symbols verwendet, es gibt aber auch eine einfarbige.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="62"/>
        <source>Show tray icon</source>
        <translation>Symbol im Systembereich zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="70"/>
        <source>monochrome icon</source>
        <translation>einfarbiges Symbol</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="78"/>
        <source>hide to tray icon instead of closing</source>
        <translation>im Systembereich verbergen statt schließen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="95"/>
        <source>Reset when hiding</source>
        <translation>Beim Verbergen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="96"/>
        <source>When hiding Lumento in the system tray, it is possible to reset Lumento to its initial state, thus freeing most of the memory tied up by caching. Note that this will also unload any loaded folder and image.</source>
        <translation>Beim Verbergen im Systembereich kann Lumento auf seinen Ausgangszustand zurückgesetzt werden; so wird der meiste vom Cache belegte Speicher freigegeben. Beachten Sie, dass dabei auch geladene Ordner und Bilder entladen werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="103"/>
        <source>reset session when hiding</source>
        <translation>Sitzung beim Verbergen zurücksetzen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="146"/>
        <source>These settings can also be adjusted from within the file dialog.</source>
        <translation>Diese Einstellungen lassen sich auch im Dateidialog anpassen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="194"/>
        <source>Layout</source>
        <translation>Layout</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="195"/>
        <source>The files can be shown either as grid with an emphasis on the thumbnails, or as list with an emphasis on getting a clear overview.</source>
        <translation>Die Dateien können als Raster mit Schwerpunkt auf den Vorschaubildern oder als Liste mit Schwerpunkt auf einer klaren Übersicht gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="201"/>
        <source>grid view</source>
        <translation>Rasteransicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="207"/>
        <source>list view</source>
        <translation>Listenansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="213"/>
        <source>masonry view</source>
        <translation>Mosaikansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="225"/>
        <source>Hidden files</source>
        <translation>Versteckte Dateien</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="226"/>
        <source>Hidden files and folders are by default not included in the list of files.</source>
        <translation>Versteckte Dateien und Ordner sind standardmäßig nicht in der Dateiliste enthalten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="231"/>
        <source>Show hidden files/folders</source>
        <translation>Versteckte Dateien/Ordner zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="239"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="102"/>
        <source>Tooltip</source>
        <translation>Tooltip</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="240"/>
        <source>When moving the mouse cursor over an entry, a tooltip with a larger preview and more information about the file or folder can be shown.</source>
        <translation>Beim Überfahren eines Eintrags mit dem Mauszeiger kann ein Tooltip mit einer größeren Vorschau und weiteren Angaben zur Datei oder zum Ordner gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="245"/>
        <source>Show tooltip with details</source>
        <translation>Tooltip mit Details zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="253"/>
        <source>Single clicks</source>
        <translation>Einfachklicks</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="254"/>
        <source>By default the behavior of single clicks follows the standard behavior on Linux, where a single click opens a file or folder. Enabling this setting results in single clicks only selecting files and folders with double clicks required to actually open them.</source>
        <translation>Standardmäßig folgt das Verhalten bei Einfachklicks dem unter Linux üblichen: Ein Einfachklick öffnet eine Datei oder einen Ordner. Ist diese Einstellung aktiviert, wählen Einfachklicks Dateien und Ordner nur aus, und zum Öffnen ist ein Doppelklick nötig.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="260"/>
        <source>Open with single click</source>
        <translation>Mit Einfachklick öffnen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="266"/>
        <source>Select with single click, open with double click</source>
        <translation>Mit Einfachklick auswählen, mit Doppelklick öffnen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="279"/>
        <source>Selection</source>
        <translation>Auswahl</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="280"/>
        <source>Usually, once a folder is navigated away from any selection is lost. However, it is possible to remember the file/folder selection for each folder and have it recalled next time the folder is loaded.</source>
        <translation>Normalerweise geht jede Auswahl verloren, sobald Sie einen Ordner verlassen. Die Datei-/Ordnerauswahl lässt sich aber für jeden Ordner merken und beim nächsten Laden des Ordners wiederherstellen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="285"/>
        <source>Remember selection for each folder</source>
        <translation>Auswahl für jeden Ordner merken</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="293"/>
        <source>Sections</source>
        <translation>Bereiche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="294"/>
        <source>In the left column there are two sections that can be shown. The bookmarks are a combination of some standard locations on any computer and a customizable list of your own bookmarks. The devices are a list of storage devices found on your system.</source>
        <translation>In der linken Spalte können zwei Bereiche gezeigt werden. Die Lesezeichen sind eine Kombination aus einigen Standardorten, die es auf jedem Computer gibt, und einer anpassbaren Liste eigener Lesezeichen. Die Geräte sind eine Liste der auf Ihrem System gefundenen Speichergeräte.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="299"/>
        <source>Show bookmarks</source>
        <translation>Lesezeichen zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="305"/>
        <source>Show devices</source>
        <translation>Geräte zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="314"/>
        <source>Include temporary devices</source>
        <translation>Wechseldatenträger einbeziehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="322"/>
        <source>Drag and drop</source>
        <translation>Ziehen und Ablegen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="323"/>
        <source>There are two different drag-and-drop actions that exist in the file dialog. 1) It is possible to drag folders from either the list or icon view (or both) and drop them on the bookmarks. And 2) it is possible to reorder the bookmarks through drag-and-drop.</source>
        <translation>Im Dateidialog gibt es zwei verschiedene Ziehen-und-Ablegen-Aktionen: 1) Ordner können aus der Listen- oder Symbolansicht (oder beiden) gezogen und auf den Lesezeichen abgelegt werden. 2) Die Lesezeichen lassen sich durch Ziehen und Ablegen neu anordnen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="328"/>
        <source>Enable drag-and-drop for grid view</source>
        <translation>Ziehen und Ablegen für Rasteransicht aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="334"/>
        <source>Enable drag-and-drop for list view</source>
        <translation>Ziehen und Ablegen für Listenansicht aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="340"/>
        <source>Enable drag-and-drop for masonry view</source>
        <translation>Ziehen und Ablegen für Mosaikansicht aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="346"/>
        <source>Enable drag-and-drop for bookmarks</source>
        <translation>Ziehen und Ablegen für Lesezeichen aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="355"/>
        <source>For all files Lumento can either show an icon corresponding to its file type or a small thumbnail preview. The thumbnail can either be shown fitted into the available space or cropped to fill out the full space.</source>
        <translation>Lumento kann für jede Datei ein Symbol entsprechend ihrem Dateityp oder ein kleines Vorschaubild zeigen. Das Vorschaubild kann in den verfügbaren Platz eingepasst oder so zugeschnitten werden, dass es den ganzen Platz ausfüllt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="360"/>
        <source>Show thumbnails</source>
        <translation>Vorschaubilder zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="367"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="509"/>
        <source>Scale and crop thumbnails</source>
        <translation>Vorschaubilder skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="383"/>
        <source>independent size</source>
        <translation>eigene Größe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="392"/>
        <source>follow global thumbnail size</source>
        <translation>globale Größe der Vorschaubilder übernehmen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="425"/>
        <source>Padding</source>
        <translation>Innenabstand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="426"/>
        <source>The empty space between the different thumbnails.</source>
        <translation>Der freie Raum zwischen den einzelnen Vorschaubildern.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="443"/>
        <source>Filename labels</source>
        <translation>Dateinamen-Beschriftungen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="444"/>
        <source>Whether to show labels with filenames on top of the thumbnails. Labels for folders are always shown</source>
        <translation>Ob Beschriftungen mit Dateinamen über den Vorschaubildern gezeigt werden. Beschriftungen für Ordner werden immer gezeigt</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="449"/>
        <source>filename labels in grid view</source>
        <translation>Dateinamen-Beschriftungen in der Rasteransicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="455"/>
        <source>filename labels in masonry view</source>
        <translation>Dateinamen-Beschriftungen in der Mosaikansicht</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="463"/>
        <source>Folder thumbnails</source>
        <translation>Ordner-Vorschaubilder</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="464"/>
        <source>When hovering over a folder Lumento can give a preview of that folder by iterating through thumbnails of its content. Additionally, the timeout before changing the thumbnail and whether to loop around can be adjusted. Enabling the auto load setting preloads the first thumbnail when the parent folder is opened.</source>
        <translation>Beim Überfahren eines Ordners kann Lumento eine Vorschau zeigen, indem es die Vorschaubilder seines Inhalts durchläuft. Außerdem lassen sich die Wartezeit bis zum Wechsel des Vorschaubilds und eine Endlosschleife einstellen. Mit „Automatisch laden“ wird das erste Vorschaubild schon beim Öffnen des übergeordneten Ordners vorgeladen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="469"/>
        <source>Enable folder thumbnails</source>
        <translation>Ordner-Vorschaubilder aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="478"/>
        <source>Loop through content</source>
        <translation>Inhalt durchlaufen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="490"/>
        <source>Timeout:</source>
        <translation>Wartezeit:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="503"/>
        <source>Auto-load first thumbnail</source>
        <translation>Erstes Vorschaubild automatisch laden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="522"/>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="523"/>
        <source>The preview refers to the larger preview of a file shown behind the list of all files and folders. Various properties of that preview can be adjusted.</source>
        <translation>Die Vorschau ist die größere Vorschau einer Datei, die hinter der Liste aller Dateien und Ordner gezeigt wird. Verschiedene Eigenschaften dieser Vorschau lassen sich anpassen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="528"/>
        <source>Show preview</source>
        <translation>Vorschau zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="543"/>
        <source>color intensity:</source>
        <translation>Farbintensität:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="554"/>
        <source>Blur the preview</source>
        <translation>Vorschau weichzeichnen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="560"/>
        <source>Mute its colors</source>
        <translation>Farben dämpfen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="566"/>
        <source>Higher resolution</source>
        <translation>Höhere Auflösung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="572"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="114"/>
        <source>Scale and crop</source>
        <translation>Skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="52"/>
        <source>Map tiles</source>
        <translation>Kartenkacheln</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="54"/>
        <source>The map explorer draws the tiles of one tile server. Its address begins with http:// or https:// and holds %z, %x and %y, which stand for the zoom level and the column and row of a tile, for example https://tile.openstreetmap.org/%z/%x/%y.png. Tiles are kept on disk and drawn from there when the server cannot be reached.</source>
        <translation>Die Kartenansicht zeichnet die Kacheln eines Kachelservers. Seine Adresse beginnt mit http:// oder https:// und enthält %z, %x und %y, die für die Zoomstufe sowie Spalte und Zeile einer Kachel stehen, zum Beispiel https://tile.openstreetmap.org/%z/%x/%y.png. Kacheln werden auf der Festplatte aufbewahrt und von dort gezeichnet, wenn der Server nicht erreichbar ist.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="57"/>
        <source>Tile server address:</source>
        <translation>Adresse des Kachelservers:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="72"/>
        <source>The map cannot use this address: it needs http:// or https://, a host, and %z, %x and %y.</source>
        <translation>Die Karte kann diese Adresse nicht verwenden: Sie braucht http:// oder https://, einen Host sowie %z, %x und %y.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="75"/>
        <source>Attribution shown on the map:</source>
        <translation>Auf der Karte gezeigte Quellenangabe:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="126"/>
        <source>These settings can also be adjusted when setting up a slideshow.</source>
        <translation>Diese Einstellungen lassen sich auch beim Einrichten einer Diashow anpassen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="130"/>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="132"/>
        <source>The animation for switching images can be customized for slideshows.</source>
        <translation>Die Animation beim Bildwechsel lässt sich für Diashows eigens einstellen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="137"/>
        <source>Enable animations</source>
        <translation>Animationen aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="198"/>
        <source>Interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="199"/>
        <source>This determines how long Lumento waits before switching to the next image in the list.</source>
        <translation>Legt fest, wie lange Lumento wartet, bevor es zum nächsten Bild der Liste wechselt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="205"/>
        <source>interval:</source>
        <translation>Intervall:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="220"/>
        <source>When the end of the image list has been reached Lumento can go to the first image and keep going.</source>
        <translation>Ist das Ende der Bildliste erreicht, kann Lumento zum ersten Bild springen und weitermachen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="225"/>
        <source>loop</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="236"/>
        <source>Shuffle</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="237"/>
        <source>The images can either be shown in their normal or a randomly shuffled order.</source>
        <translation>Die Bilder können in ihrer normalen oder in zufälliger Reihenfolge gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="242"/>
        <source>shuffle</source>
        <translation>zufällige Reihenfolge</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="253"/>
        <source>Status info and window buttons</source>
        <translation>Statusinfo und Fensterschaltflächen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="254"/>
        <source>The status info and the window buttons can either remain visible or be hidden during slideshows.</source>
        <translation>Die Statusinfo und die Fensterschaltflächen können während Diashows sichtbar bleiben oder verborgen werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="259"/>
        <source>hide status info</source>
        <translation>Statusinfo verbergen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="265"/>
        <source>hide window buttons</source>
        <translation>Fensterschaltflächen verbergen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="276"/>
        <source>Include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="277"/>
        <source>When starting a slideshow Lumento can also include images in subfolders.</source>
        <translation>Beim Start einer Diashow kann Lumento auch Bilder in Unterordnern einbeziehen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="282"/>
        <source>include subfolders</source>
        <translation>Unterordner einbeziehen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="293"/>
        <source>Music files</source>
        <translation>Musikdateien</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="294"/>
        <source>Lumento can play some background music while a slideshow is running. You can select an individual file or multiple files. Lumento will restart from the beginning once the end is reached. During videos the volume of the music can optionally be reduced.</source>
        <translation>Lumento kann während einer Diashow Hintergrundmusik abspielen. Sie können eine einzelne Datei oder mehrere Dateien auswählen. Am Ende beginnt Lumento wieder von vorn. Während Videos kann die Musik auf Wunsch leiser werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="299"/>
        <source>enable music</source>
        <translation>Musik aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="386"/>
        <source>file not found</source>
        <translation>Datei nicht gefunden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="125"/>
        <source>Spacing</source>
        <translation>Abstand</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="127"/>
        <source>Lumento preloads thumbnails for all files in the current folder and lines them up side by side. In between each thumbnail image it is possible to add a little bit of blank space to better separate the individual images.</source>
        <translation>Lumento lädt Vorschaubilder für alle Dateien im aktuellen Ordner vor und reiht sie nebeneinander auf. Zwischen den Vorschaubildern kann etwas Leerraum eingefügt werden, um die einzelnen Bilder besser zu trennen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="148"/>
        <source>Highlight</source>
        <translation>Hervorhebung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="149"/>
        <source>The thumbnail corresponding to the currently loaded image is highlighted so that it is easy to spot. The same highlight effect is used when hovering over a thumbnail image. The different effects can be combined as desired.</source>
        <translation>Das Vorschaubild des gerade geladenen Bildes wird hervorgehoben, damit es leicht zu finden ist. Derselbe Effekt wird beim Überfahren eines Vorschaubilds verwendet. Die verschiedenen Effekte lassen sich beliebig kombinieren.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="159"/>
        <source>invert background color</source>
        <translation>Hintergrundfarbe umkehren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="166"/>
        <source>invert label color</source>
        <translation>Beschriftungsfarbe umkehren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="173"/>
        <source>line below</source>
        <translation>Linie darunter</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="180"/>
        <source>magnify</source>
        <translation>vergrößern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="194"/>
        <source>lift up</source>
        <translation>anheben</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="222"/>
        <source>Top or Bottom</source>
        <translation>Oben oder unten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="223"/>
        <source>With the integrated interface, the thumbnail bar can be shown along the top or bottom edge of the main area. Note that this setting is preserved when changing the interface variant.</source>
        <translation>Bei der integrierten Oberfläche kann die Vorschauleiste am oberen oder unteren Rand des Hauptbereichs gezeigt werden. Beachten Sie, dass diese Einstellung beim Wechsel der Oberflächenvariante erhalten bleibt.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="230"/>
        <source>Enable thumbnail bar</source>
        <translation>Vorschauleiste aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="272"/>
        <source>Center on active</source>
        <translation>Aktives zentrieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="273"/>
        <source>When switching between images Lumento always makes sure that the thumbnail corresponding to the currently viewed image is visible somewhere along the thumbnail bar. Additionally it is possible to tell Lumento to not only keep it visible but also keep it in the center of the edge.</source>
        <translation>Beim Wechsel zwischen Bildern sorgt Lumento stets dafür, dass das Vorschaubild des gerade betrachteten Bildes irgendwo in der Vorschauleiste sichtbar ist. Zusätzlich kann Lumento es nicht nur sichtbar, sondern auch in der Mitte der Leiste halten.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="280"/>
        <source>keep active thumbnail in center</source>
        <translation>aktives Vorschaubild in der Mitte halten</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="293"/>
        <source>The visibility of the thumbnail bar can be set depending on personal choice. The bar can either always be kept visible, it can be hidden unless the mouse cursor is close to the respective screen edge, or it can be kept visible unless the main image has been zoomed in.</source>
        <translation>Die Sichtbarkeit der Vorschauleiste lässt sich nach Wunsch einstellen. Die Leiste kann immer sichtbar bleiben, verborgen sein, solange der Mauszeiger nicht nahe am jeweiligen Bildschirmrand ist, oder sichtbar bleiben, solange nicht in das Hauptbild hineingezoomt wurde.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="89"/>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="91"/>
        <source>The thumbnails are typically hidden behind one of the screen edges. Which screen edge can be specified in the interface settings. The size of the thumbnails refers to the maximum size of each individual thumbnail image.</source>
        <translation>Die Vorschaubilder sind üblicherweise hinter einem der Bildschirmränder verborgen. Welcher Rand das ist, lässt sich in den Oberflächeneinstellungen festlegen. Die Größe der Vorschaubilder ist die Höchstgröße jedes einzelnen Vorschaubilds.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="115"/>
        <source>The thumbnail for an image can either be scaled to fit fully inside the maximum size specified above, or it can be scaled and cropped such that it takes up all available space. In the latter case some parts of a thumbnail image might be cut off. In addition, thumbnails that are smaller than the size specified above can be kept at their original size.</source>
        <translation>Das Vorschaubild eines Bildes kann so skaliert werden, dass es vollständig in die oben angegebene Höchstgröße passt, oder so skaliert und zugeschnitten, dass es den ganzen verfügbaren Platz einnimmt. Im zweiten Fall können Teile des Vorschaubilds abgeschnitten werden. Außerdem können Vorschaubilder, die kleiner als die oben angegebene Größe sind, in ihrer Originalgröße bleiben.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="117"/>
        <source>A third option is to scale all thumbnails to the height of the bar and vary their width. Note that this requires all thumbnails to be preloaded at the start potentially causing short stutters in the interface. Such a listing of images at various widths can also be a little more difficult to scroll through.</source>
        <translation>Eine dritte Möglichkeit ist, alle Vorschaubilder auf die Höhe der Leiste zu skalieren und ihre Breite variieren zu lassen. Dazu müssen alle Vorschaubilder beim Start vorgeladen werden, was die Oberfläche kurz ruckeln lassen kann. Eine solche Reihe von Bildern unterschiedlicher Breite lässt sich zudem etwas schwerer durchblättern.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="127"/>
        <source>fit thumbnail</source>
        <translation>Vorschaubild einpassen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="134"/>
        <source>scale and crop thumbnail</source>
        <translation>Vorschaubild skalieren und zuschneiden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="167"/>
        <source>Icons only</source>
        <translation>Nur Symbole</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="168"/>
        <source>Instead of loading actual thumbnail images in the background, Lumento can instead simply show the respective icon for the filetype. This requires much fewer resources and time but is not as user friendly.</source>
        <translation>Statt echte Vorschaubilder im Hintergrund zu laden, kann Lumento einfach das Symbol des jeweiligen Dateityps zeigen. Das braucht deutlich weniger Ressourcen und Zeit, ist aber weniger benutzerfreundlich.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="178"/>
        <source>use actual thumbnail images</source>
        <translation>echte Vorschaubilder verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="185"/>
        <source>use filetype icons</source>
        <translation>Dateitypsymbole verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="51"/>
        <source>Label</source>
        <translation>Beschriftung</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="53"/>
        <source>On top of each thumbnail image Lumento can put a small text label with the filename. The font size of the filename is freely adjustable. If a filename is too long for the available space only the beginning and end of the filename will be visible. Additionally, the label of thumbnails that are neither loaded nor hovered can be shown with less opacity.</source>
        <translation>Über jedes Vorschaubild kann Lumento eine kleine Beschriftung mit dem Dateinamen legen. Die Schriftgröße des Dateinamens ist frei einstellbar. Ist ein Dateiname zu lang für den verfügbaren Platz, sind nur Anfang und Ende sichtbar. Außerdem kann die Beschriftung von Vorschaubildern, die weder geladen noch überfahren sind, weniger deckend gezeigt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="60"/>
        <source>show filename label</source>
        <translation>Dateinamen-Beschriftung zeigen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="88"/>
        <source>decrease opacity for inactive thumbnails</source>
        <translation>Deckkraft inaktiver Vorschaubilder verringern</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="103"/>
        <source>Lumento can show additional information about an image in the form of a tooltip that is shown when the mouse cursor hovers above a thumbnail. The displayed information includes the full file name, file size, and file type.</source>
        <translation>Lumento kann zusätzliche Angaben zu einem Bild als Tooltip zeigen, der erscheint, wenn der Mauszeiger über einem Vorschaubild schwebt. Angezeigt werden der vollständige Dateiname, die Dateigröße und der Dateityp.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="113"/>
        <source>The folder cannot be used for the thumbnail cache: %1</source>
        <translation>Der Ordner kann nicht für den Vorschaubild-Cache verwendet werden: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="156"/>
        <source>Thumbnails can be cached, so that each later time they are needed they are produced almost at once. The cache follows the common standard for thumbnail caches shared between applications.</source>
        <translation>Vorschaubilder können zwischengespeichert werden, sodass sie jedes weitere Mal, wenn sie gebraucht werden, fast sofort bereitstehen. Der Cache folgt dem üblichen Standard für Vorschaubild-Caches, die von mehreren Programmen gemeinsam genutzt werden.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="166"/>
        <source>enable cache</source>
        <translation>Cache aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="175"/>
        <source>use default cache directory</source>
        <translation>Standard-Cacheverzeichnis verwenden</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="187"/>
        <source>Click to select custom base directory for thumbnail cache</source>
        <translation>Klicken, um ein eigenes Basisverzeichnis für den Vorschaubild-Cache zu wählen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="215"/>
        <source>Exclude folders</source>
        <translation>Ordner ausschließen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="216"/>
        <source>When an image is loaded Lumento preloads thumbnails for all images found in the current folder. Certain types of network folders and some cloud providers do not fully sync their files unless accessed. To avoid unnecessarily downloading large amount of files, it is possible to exclude specific directories from any sort of caching and preloading. Note that for files in these folders you will still see thumbnails consisting of filetype icons.</source>
        <translation>Beim Laden eines Bildes lädt Lumento Vorschaubilder für alle Bilder im aktuellen Ordner vor. Bestimmte Netzwerkordner und manche Cloud-Anbieter synchronisieren ihre Dateien erst vollständig, wenn darauf zugegriffen wird. Um unnötiges Herunterladen vieler Dateien zu vermeiden, lassen sich bestimmte Verzeichnisse von jeder Art des Zwischenspeicherns und Vorladens ausschließen. Für Dateien in diesen Ordnern sehen Sie dann weiterhin Vorschaubilder aus Dateitypsymbolen.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="225"/>
        <source>Exclude network shares (if any) from caching</source>
        <translation>Netzwerkfreigaben (falls vorhanden) vom Cache ausschließen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="241"/>
        <source>Cloud providers to exclude from caching:</source>
        <translation>Vom Cache auszuschließende Cloud-Anbieter:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="280"/>
        <source>Do not cache these folders:</source>
        <translation>Diese Ordner nicht zwischenspeichern:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="288"/>
        <source>One folder per line</source>
        <translation>Ein Ordner pro Zeile</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="302"/>
        <source>Add folder</source>
        <translation>Ordner hinzufügen</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="323"/>
        <source>How many threads</source>
        <translation>Anzahl der Threads</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="324"/>
        <source>In order to speed up loading all the thumbnails in a folder Lumento uses multiple threads simultaneously. On more powerful systems, a larger number of threads can result in much faster loading of all the thumbnails of a folder. Too many threads, however, might make a system feel slow for a short time.</source>
        <translation>Um das Laden aller Vorschaubilder eines Ordners zu beschleunigen, verwendet Lumento mehrere Threads gleichzeitig. Auf leistungsstärkeren Systemen können mehr Threads das Laden aller Vorschaubilder eines Ordners deutlich beschleunigen. Zu viele Threads können ein System aber kurzzeitig träge wirken lassen.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="41"/>
        <source>dark gray</source>
        <translation>Dunkelgrau</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="42"/>
        <source>dark red</source>
        <translation>Dunkelrot</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="43"/>
        <source>dark green</source>
        <translation>Dunkelgrün</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="44"/>
        <source>dark blue</source>
        <translation>Dunkelblau</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="45"/>
        <source>dark orange</source>
        <translation>Dunkelorange</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="46"/>
        <source>light gray</source>
        <translation>Hellgrau</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="47"/>
        <source>light red</source>
        <translation>Hellrot</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="48"/>
        <source>light green</source>
        <translation>Hellgrün</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="49"/>
        <source>light blue</source>
        <translation>Hellblau</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="50"/>
        <source>light orange</source>
        <translation>Hellorange</translation>
    </message>
</context>
<context>
    <name>slideshow</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="12"/>
        <source>Slideshow setup</source>
        <translation>Diashow einrichten</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="40"/>
        <source>Start slideshow</source>
        <translation>Diashow starten</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="53"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="32"/>
        <source>immediately, without animation</source>
        <translation>sofort, ohne Animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="55"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="34"/>
        <source>pretty fast animation</source>
        <translation>recht schnelle Animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="57"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="36"/>
        <source>not too fast and not too slow</source>
        <translation>nicht zu schnell und nicht zu langsam</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="58"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="37"/>
        <source>very slow animation</source>
        <translation>sehr langsame Animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="194"/>
        <source>interval</source>
        <translation>Intervall</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="215"/>
        <source>animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>Ken Burns effect</source>
        <translation>Ken-Burns-Effekt</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along x-axis</source>
        <translation>entlang der x-Achse</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along y-axis</source>
        <translation>entlang der y-Achse</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>explosion</source>
        <translation>Explosion</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>implosion</source>
        <translation>Implosion</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>choose one at random</source>
        <translation>zufällig wählen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="237"/>
        <source>animation speed</source>
        <translation>Animationsgeschwindigkeit</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="247"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="163"/>
        <source>slow</source>
        <translation>langsam</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="263"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="177"/>
        <source>fast</source>
        <translation>schnell</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="271"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="185"/>
        <source>current speed</source>
        <translation>aktuelle Geschwindigkeit</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="284"/>
        <source>looping</source>
        <translation>Endlosschleife</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="290"/>
        <source>loop over all files</source>
        <translation>alle Dateien endlos wiederholen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="302"/>
        <source>shuffle</source>
        <translation>Zufällige Reihenfolge</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="308"/>
        <source>shuffle all files</source>
        <translation>alle Dateien zufällig mischen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="320"/>
        <source>subfolders</source>
        <translation>Unterordner</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="326"/>
        <source>include images in subfolders</source>
        <translation>Bilder in Unterordnern einbeziehen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="338"/>
        <source>status info</source>
        <translation>Statusinfo</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="344"/>
        <source>hide status info during slideshow</source>
        <translation>Statusinfo während der Diashow verbergen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="356"/>
        <source>window buttons</source>
        <translation>Fensterschaltflächen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="362"/>
        <source>hide window buttons during slideshow</source>
        <translation>Fensterschaltflächen während der Diashow verbergen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="375"/>
        <source>music</source>
        <translation>Musik</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="384"/>
        <source>enable music</source>
        <translation>Musik aktivieren</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="187"/>
        <source>Click to go to the previous image</source>
        <translation>Klicken, um zum vorherigen Bild zu wechseln</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="188"/>
        <source>Click to go to the next image</source>
        <translation>Klicken, um zum nächsten Bild zu wechseln</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="189"/>
        <source>Click to exit slideshow</source>
        <translation>Klicken, um die Diashow zu beenden</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="190"/>
        <source>Click to pause slideshow</source>
        <translation>Klicken, um die Diashow anzuhalten</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="191"/>
        <source>Click to play slideshow</source>
        <translation>Klicken, um die Diashow abzuspielen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControlsModernPopout.qml" line="12"/>
        <source>Slideshow</source>
        <comment>Window title</comment>
        <translation>Diashow</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="45"/>
        <source>Slideshow started.</source>
        <translation>Diashow gestartet.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="309"/>
        <source>Slideshow</source>
        <translation>Diashow</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <location filename="../qml/image/LMImageStartupError.qml" line="12"/>
        <source>Unable to open</source>
        <translation>Öffnen nicht möglich</translation>
    </message>
</context>
<context>
    <name>statusinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/elements/LMStatusInfoMouseAreaModern.qml" line="11"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernDragArea.qml" line="20"/>
        <source>Click and drag to move status info around</source>
        <translation>Klicken und ziehen, um die Statusinfo zu verschieben</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernCasting.qml" line="26"/>
        <source>Connected to:</source>
        <translation>Verbunden mit:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernColorProfile.qml" line="33"/>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="35"/>
        <source>unknown color profile</source>
        <translation>unbekanntes Farbprofil</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="35"/>
        <source>Filter:</source>
        <extracomment>This refers to the currently set filter</extracomment>
        <translation>Filter:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="67"/>
        <source>Click to remove filter</source>
        <translation>Klicken, um den Filter zu entfernen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="78"/>
        <source>Click and drag to move window around</source>
        <translation>Klicken und ziehen, um das Fenster zu verschieben</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="93"/>
        <source>Click anywhere to open a file</source>
        <translation>Irgendwo klicken, um eine Datei zu öffnen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="61"/>
        <source>status info</source>
        <translation>Statusinfo</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="163"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Dies ist eine Betaversion und nur zum Testen gedacht.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="178"/>
        <source>Special Action</source>
        <translation>Sonderaktion</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="215"/>
        <source>Status info</source>
        <translation>Statusinfo</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="221"/>
        <source>Manage status info</source>
        <translation>Statusinfo verwalten</translation>
    </message>
</context>
<context>
    <name>streaming</name>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="11"/>
        <source>Streaming (Chromecast)</source>
        <translation>Streaming (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="23"/>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="33"/>
        <source>Disconnect</source>
        <translation>Trennen</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="130"/>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="152"/>
        <source>No devices found</source>
        <translation>Keine Geräte gefunden</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="145"/>
        <source>Status:</source>
        <translation>Status:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="150"/>
        <source>Looking for Chromecast devices</source>
        <translation>Suche nach Chromecast-Geräten</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="151"/>
        <source>Select which device to connect to</source>
        <translation>Wählen Sie das Gerät für die Verbindung</translation>
    </message>
</context>
<context>
    <name>thumbnails</name>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="45"/>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="85"/>
        <source>Reload thumbnail</source>
        <translation>Vorschaubild neu laden</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnails.qml" line="195"/>
        <source>No file loaded</source>
        <translation>Keine Datei geladen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="174"/>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="176"/>
        <source>File type:</source>
        <translation>Dateityp:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="95"/>
        <source>thumbnail image</source>
        <translation>Vorschaubild</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="143"/>
        <source>visibility</source>
        <translation>Sichtbarkeit</translation>
    </message>
</context>
<context>
    <name>trayicon</name>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="41"/>
        <source>Show Lumento</source>
        <translation>Lumento zeigen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="42"/>
        <source>Hide Lumento</source>
        <translation>Lumento verbergen</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="47"/>
        <source>Quit Lumento</source>
        <translation>Lumento beenden</translation>
    </message>
</context>
<context>
    <name>unavailable</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="45"/>
        <source>Unavailable</source>
        <translation>Nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="46"/>
        <source>This file type does not support face tags.</source>
        <translation>Dieser Dateityp unterstützt keine Gesichtsmarkierungen.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="54"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="107"/>
        <source>Feature unavailable</source>
        <translation>Funktion nicht verfügbar</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="55"/>
        <source>Streaming is not supported by this build of Lumento.</source>
        <translation>Streaming wird von dieser Lumento-Version nicht unterstützt.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="108"/>
        <source>Photo spheres are not supported by this build of Lumento.</source>
        <translation>Fotosphären werden von dieser Lumento-Version nicht unterstützt.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="352"/>
        <source>Start Lumento</source>
        <translation>Lumento starten</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="387"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="402"/>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="400"/>
        <source>Unable to store interface selection</source>
        <translation>Auswahl der Oberfläche konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="401"/>
        <source>Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.</source>
        <translation>Lumento konnte Ihre Auswahl der Oberfläche nicht speichern. Falls das Problem bestehen bleibt, ändern Sie sie später in der Einstellungsverwaltung.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="470"/>
        <source>No issues were found.</source>
        <translation>Es wurden keine Probleme gefunden.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>Reset shortcuts?</source>
        <translation>Tastenkürzel zurücksetzen?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>This will replace the current shortcuts with the default set. Continue?</source>
        <translation>Die aktuellen Tastenkürzel werden durch die Standardbelegung ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>Reset successful</source>
        <translation>Zurücksetzen erfolgreich</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <source>The shortcuts were reset successfully.</source>
        <translation>Die Tastenkürzel wurden erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>Reset settings?</source>
        <translation>Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>This will replace the current settings with their defaults. Continue?</source>
        <translation>Die aktuellen Einstellungen werden durch ihre Standardwerte ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>The settings were reset successfully.</source>
        <translation>Die Einstellungen wurden erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>All extensions have been enabled.</source>
        <translation>Alle Erweiterungen wurden aktiviert.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Failed to enable all extensions. Please try to enable them manually from the settings manager.</source>
        <translation>Nicht alle Erweiterungen konnten aktiviert werden. Bitte aktivieren Sie sie von Hand in der Einstellungsverwaltung.</translation>
    </message>
</context>
<context>
    <name>zoom</name>
    <message>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="21"/>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="111"/>
        <source>Zoom level</source>
        <translation>Zoomstufe</translation>
    </message>
</context>
</TS>
