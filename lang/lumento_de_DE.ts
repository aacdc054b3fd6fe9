<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE" sourcelanguage="en">
<context>
    <name>LMCStartup</name>
    <message>
        <source>SQLite error</source>
        <translation>SQLite-Fehler</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <source>Lumento startup wizard</source>
        <comment>wizard</comment>
        <translation>Lumento-Startassistent</translation>
    </message>
    <message>
        <source>Welcome to Lumento</source>
        <comment>wizard</comment>
        <translation>Willkommen bei Lumento</translation>
    </message>
    <message>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <comment>wizard</comment>
        <translation>Lumento ist ein einfacher, aber leistungsfähiger und ansprechender Bildbetrachter.</translation>
    </message>
    <message>
        <source>Welcome to Lumento.</source>
        <comment>wizard</comment>
        <translation>Willkommen bei Lumento.</translation>
    </message>
    <message>
        <source>Language:</source>
        <comment>wizard</comment>
        <translation>Sprache:</translation>
    </message>
    <message>
        <source>Note that not all translations might be complete.</source>
        <comment>wizard</comment>
        <translation>Nicht alle Übersetzungen sind unbedingt vollständig.</translation>
    </message>
    <message>
        <source>You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated).</source>
        <translation>Sie können zwischen einem anpassbaren (modernen) Aussehen und einem wählen, das sich so weit wie möglich an Ihre Arbeitsumgebung anlehnt (integriert).</translation>
    </message>
    <message>
        <source>integrated</source>
        <translation>integriert</translation>
    </message>
    <message>
        <source>customizable (modern)</source>
        <translation>anpassbar (modern)</translation>
    </message>
    <message>
        <source>Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento.</source>
        <translation>Diese und viele weitere Einstellungen lassen sich jederzeit in der umfangreichen Einstellungsverwaltung von Lumento ändern.</translation>
    </message>
    <message>
        <source>License: GPLv2</source>
        <translation>Lizenz: GPLv2</translation>
    </message>
    <message>
        <source>Welcome back to Lumento</source>
        <translation>Willkommen zurück bei Lumento</translation>
    </message>
    <message>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <translation>Lumento ist ein einfacher, aber leistungsfähiger und ansprechender Bildbetrachter.</translation>
    </message>
    <message>
        <source>Welcome back to an all-new Lumento</source>
        <translation>Willkommen zurück beim rundum erneuerten Lumento</translation>
    </message>
    <message>
        <source>Lumento was successfully updated to a new version.</source>
        <translation>Lumento wurde erfolgreich auf eine neue Version aktualisiert.</translation>
    </message>
    <message>
        <source>Continue for a quick self-test.</source>
        <translation>Weiter zu einem kurzen Selbsttest.</translation>
    </message>
    <message>
        <source>Self tests</source>
        <translation>Selbsttests</translation>
    </message>
    <message>
        <source>Performing some quick self test.</source>
        <translation>Einige kurze Selbsttests werden ausgeführt.</translation>
    </message>
    <message>
        <source>Self-test performed.</source>
        <translation>Selbsttest ausgeführt.</translation>
    </message>
    <message>
        <source>Running tests...</source>
        <translation>Tests laufen...</translation>
    </message>
    <message>
        <source>It seems like there are no shortcuts configured for navigating between images or for basic image interactions.</source>
        <translation>Es scheinen keine Tastenkürzel zum Wechseln zwischen Bildern oder für grundlegende Bildaktionen eingerichtet zu sein.</translation>
    </message>
    <message>
        <source>Do you want to reset your shortcuts and/or settings?</source>
        <translation>Möchten Sie Ihre Tastenkürzel und/oder Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>Reset shorcuts</source>
        <translation>Tastenkürzel zurücksetzen</translation>
    </message>
    <message>
        <source>Reset settings</source>
        <translation>Einstellungen zurücksetzen</translation>
    </message>
    <message>
        <source>Only %1 out of %2 extensions are enabled.</source>
        <translation>Nur %1 von %2 Erweiterungen sind aktiviert.</translation>
    </message>
    <message>
        <source>Do you want to enable all verified extensions?</source>
        <translation>Möchten Sie alle geprüften Erweiterungen aktivieren?</translation>
    </message>
    <message>
        <source>Enable all extensions</source>
        <translation>Alle Erweiterungen aktivieren</translation>
    </message>
    <message>
        <source>It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R.</source>
        <translation>Teile von Lumento lassen sich jederzeit in der Einstellungsverwaltung zurücksetzen, ein vollständiges Zurücksetzen auf Werkseinstellungen erfolgt mit der Tastenkombination Strg+Alt+Umschalt+R.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <source>Start Lumento</source>
        <translation>Lumento starten</translation>
    </message>
    <message>
        <source>Error:</source>
        <translation>Fehler:</translation>
    </message>
    <message>
        <source>Unable to store interface selection</source>
        <translation>Auswahl der Oberfläche konnte nicht gespeichert werden</translation>
    </message>
    <message>
        <source>Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.</source>
        <translation>Lumento konnte Ihre Auswahl der Oberfläche nicht speichern. Falls das Problem bestehen bleibt, ändern Sie sie später in der Einstellungsverwaltung.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Es wurden keine Probleme gefunden.</translation>
    </message>
    <message>
        <source>Reset shortcuts?</source>
        <translation>Tastenkürzel zurücksetzen?</translation>
    </message>
    <message>
        <source>This will replace the current shortcuts with the default set. Continue?</source>
        <translation>Die aktuellen Tastenkürzel werden durch die Standardbelegung ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>Reset successful</source>
        <translation>Zurücksetzen erfolgreich</translation>
    </message>
    <message>
        <source>The shortcuts were reset successfully.</source>
        <translation>Die Tastenkürzel wurden erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <source>Reset settings?</source>
        <translation>Einstellungen zurücksetzen?</translation>
    </message>
    <message>
        <source>This will replace the current settings with their defaults. Continue?</source>
        <translation>Die aktuellen Einstellungen werden durch ihre Standardwerte ersetzt. Fortfahren?</translation>
    </message>
    <message>
        <source>The settings were reset successfully.</source>
        <translation>Die Einstellungen wurden erfolgreich zurückgesetzt.</translation>
    </message>
    <message>
        <source>Success</source>
        <translation>Erfolg</translation>
    </message>
    <message>
        <source>All extensions have been enabled.</source>
        <translation>Alle Erweiterungen wurden aktiviert.</translation>
    </message>
    <message>
        <source>Error</source>
        <translation>Fehler</translation>
    </message>
    <message>
        <source>Failed to enable all extensions. Please try to enable them manually from the settings manager.</source>
        <translation>Nicht alle Erweiterungen konnten aktiviert werden. Bitte aktivieren Sie sie von Hand in der Einstellungsverwaltung.</translation>
    </message>
</context>
<context>
    <name>settingsmanager</name>
    <message>
        <source>Settings Manager</source>
        <translation>Einstellungsverwaltung</translation>
    </message>
    <message>
        <source>Apply changes</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Revert changes</source>
        <translation>Zurücknehmen</translation>
    </message>
    <message>
        <source>auto-save</source>
        <translation>automatisch speichern</translation>
    </message>
    <message>
        <source>compact</source>
        <translation>kompakt</translation>
    </message>
    <message>
        <source>Interface</source>
        <translation>Oberfläche</translation>
    </message>
    <message>
        <source>Overall Interface</source>
        <translation>Allgemeine Oberfläche</translation>
    </message>
    <message>
        <source>Window mode</source>
        <translation>Fenstermodus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.</source>
        <translation>Lumento wurde in eine Reihe von Sprachen übersetzt. Noch sind nicht alle Übersetzungen vollständig, und neue Übersetzer werden immer gebraucht. Wenn Sie helfen wollen und können, wäre das sehr willkommen.</translation>
    </message>
    <message>
        <source>Thank you to all who volunteered their time to help translate Lumento into other languages!</source>
        <translation>Danke an alle, die ihre Zeit geschenkt haben, um Lumento in andere Sprachen zu übersetzen!</translation>
    </message>
    <message>
        <source>If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:</source>
        <translation>Wenn Sie bei den Übersetzungen helfen wollen, sei es beim Übersetzen oder beim Durchsehen bestehender Übersetzungen, besuchen Sie die Übersetzungsseite auf Crowdin:</translation>
    </message>
    <message>
        <source>reset to default values</source>
        <translation>auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Interface variant</source>
        <translation>Oberflächenvariante</translation>
    </message>
    <message>
        <source>Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.</source>
        <translation>Lumento bietet zwei leicht unterschiedliche Varianten seiner Oberfläche. Die erste ist eine stark angepasste und anpassbare Oberfläche, die seit Beginn Teil von Lumento ist. Die zweite ist etwas weniger anpassbar, fügt sich dafür aber viel besser in die Arbeitsumgebung ein. Beide teilen viel Code und unterstützen größtenteils dieselben Funktionen und Dateitypen. Welche man wählt, ist vor allem Geschmackssache.</translation>
    </message>
    <message>
        <source>Note: Any change here will take effect next time Lumento is started.</source>
        <translation>Hinweis: Jede Änderung hier wird beim nächsten Start von Lumento wirksam.</translation>
    </message>
    <message>
        <source>Switch to modern, more customizable interface</source>
        <translation>Zur modernen, besser anpassbaren Oberfläche wechseln</translation>
    </message>
    <message>
        <source>Switch to interface that integrates better into your desktop environment</source>
        <translation>Zur Oberfläche wechseln, die sich besser in Ihre Arbeitsumgebung einfügt</translation>
    </message>
    <message>
        <source>The interface variant could not be saved for the next start.</source>
        <translation>Die Oberflächenvariante konnte nicht für den nächsten Start gespeichert werden.</translation>
    </message>
    <message>
        <source>Type of File Dialog</source>
        <translation>Art des Dateidialogs</translation>
    </message>
    <message>
        <source>Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.</source>
        <translation>Lumento bietet einen eigenen Dialog, um das System nach zu öffnenden Dateien zu durchsuchen. Er erzeugt effizient Vorschaubilder für alle von Lumento unterstützten Dateitypen und bietet weitere hilfreiche Funktionen. Wird ein herkömmlicher Dateidialog gewünscht (derselbe, den die meisten Anwendungen verwenden), lässt sich das hier einstellen.</translation>
    </message>
    <message>
        <source>Use custom file dialog (recommended)</source>
        <translation>Eigenen Dateidialog verwenden (empfohlen)</translation>
    </message>
    <message>
        <source>Use native file dialog</source>
        <translation>Dateidialog des Systems verwenden</translation>
    </message>
    <message>
        <source>Sidebar</source>
        <translation>Seitenleiste</translation>
    </message>
    <message>
        <source>Some information about the image can be shown in a side bar either along the left or the right edge of the window.</source>
        <translation>Einige Angaben zum Bild können in einer Seitenleiste am linken oder rechten Fensterrand gezeigt werden.</translation>
    </message>
    <message>
        <source>Show information in sidebar</source>
        <translation>Angaben in der Seitenleiste zeigen</translation>
    </message>
    <message>
        <source>left edge</source>
        <translation>linker Rand</translation>
    </message>
    <message>
        <source>right edge</source>
        <translation>rechter Rand</translation>
    </message>
    <message>
        <source>Disable all animations</source>
        <translation>Alle Animationen abschalten</translation>
    </message>
    <message>
        <source>Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.</source>
        <translation>Lumento animiert alle Teile seiner Oberfläche ein wenig, um die Bedienung angenehmer zu machen. Hat Ihr System nur sehr begrenzte Ressourcen, kann es helfen, alle Animationen in Lumento abzuschalten. Diese Einstellung hat Vorrang vor allen bereichsbezogenen Animationseinstellungen.</translation>
    </message>
    <message>
        <source>Disable ALL animations</source>
        <translation>ALLE Animationen abschalten</translation>
    </message>
    <message>
        <source>Keyboard &amp; Mouse</source>
        <translation>Tastatur &amp; Maus</translation>
    </message>
    <message>
        <source>External Shortcuts</source>
        <translation>Externe Kurzbefehle</translation>
    </message>
    <message>
        <source>Duplicate Shortcuts</source>
        <translation>Doppelte Kurzbefehle</translation>
    </message>
    <message>
        <source>Extra mouse settings</source>
        <translation>Weitere Mauseinstellungen</translation>
    </message>
    <message>
        <source>Extra keyboard settings</source>
        <translation>Weitere Tastatureinstellungen</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Kurzbefehle</translation>
    </message>
    <message>
        <source>Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.</source>
        <translation>Lumento lässt sich über Kurzbefehle weitgehend anpassen. Sowohl Tastenkürzel als auch Mausgesten können verwendet werden. Die Liste aller verfügbaren Aktionen steht unten und kann mit Suchbegriffen gefiltert werden. Ein Tastenkürzel oder eine Mausgeste kann mehreren Aktionen zugewiesen werden. Wie damit umgegangen wird, lässt sich auf einem anderen Reiter links im Fenster einstellen.</translation>
    </message>
    <message>
        <source>Type here any text to filter the list of shortcuts and key/mouse combinations</source>
        <translation>Hier beliebigen Text eingeben, um die Liste der Kurzbefehle und Tasten-/Mauskombinationen zu filtern</translation>
    </message>
    <message>
        <source>no shortcut found</source>
        <translation>kein Kurzbefehl gefunden</translation>
    </message>
    <message>
        <source>This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).</source>
        <translation>Dieses Symbol kennzeichnet eine Tasten- oder Mauskombination, die mehr als einer Aktion zugewiesen ist (interne und externe Aktionen zusammen).</translation>
    </message>
    <message>
        <source>no key combination set</source>
        <translation>keine Tastenkombination festgelegt</translation>
    </message>
    <message>
        <source>Click to change shortcut</source>
        <translation>Klicken, um den Kurzbefehl zu ändern</translation>
    </message>
    <message>
        <source>Delete?</source>
        <translation>Löschen?</translation>
    </message>
    <message>
        <source>Sibling Settings</source>
        <translation>Einstellungen für Geschwisterdateien</translation>
    </message>
    <message>
        <source>The shortcuts could not be written. Your changes are kept on this page.</source>
        <translation>Die Kurzbefehle konnten nicht geschrieben werden. Ihre Änderungen bleiben auf dieser Seite erhalten.</translation>
    </message>
    <message>
        <source>Shortcuts not saved</source>
        <translation>Kurzbefehle nicht gespeichert</translation>
    </message>
    <message>
        <source>Viewing Images</source>
        <translation>Bilder ansehen</translation>
    </message>
    <message>
        <source>Current File</source>
        <translation>Aktuelle Datei</translation>
    </message>
    <message>
        <source>Current Folder</source>
        <translation>Aktueller Ordner</translation>
    </message>
    <message>
        <source>Other</source>
        <translation>Sonstiges</translation>
    </message>
    <message>
        <source>Next image</source>
        <translation>Nächstes Bild</translation>
    </message>
    <message>
        <source>Previous image</source>
        <translation>Vorheriges Bild</translation>
    </message>
    <message>
        <source>Go to first image</source>
        <translation>Zum ersten Bild</translation>
    </message>
    <message>
        <source>Go to last image</source>
        <translation>Zum letzten Bild</translation>
    </message>
    <message>
        <source>Next archive or document</source>
        <translation>Nächstes Archiv oder Dokument</translation>
    </message>
    <message>
        <source>Previous archive or document</source>
        <translation>Vorheriges Archiv oder Dokument</translation>
    </message>
    <message>
        <source>Next sibling file</source>
        <translation>Nächste Geschwisterdatei</translation>
    </message>
    <message>
        <source>Previous sibling file</source>
        <translation>Vorherige Geschwisterdatei</translation>
    </message>
    <message>
        <source>Zoom In</source>
        <translation>Vergrößern</translation>
    </message>
    <message>
        <source>Zoom Out</source>
        <translation>Verkleinern</translation>
    </message>
    <message>
        <source>Zoom to Actual Size (toggle)</source>
        <translation>Auf Originalgröße zoomen (umschalten)</translation>
    </message>
    <message>
        <source>Specify desired zoom level</source>
        <translation>Gewünschte Zoomstufe angeben</translation>
    </message>
    <message>
        <source>Zoom to Fit Window (toggle)</source>
        <translation>In Fenster einpassen (umschalten)</translation>
    </message>
    <message>
        <source>Reset Zoom</source>
        <translation>Zoom zurücksetzen</translation>
    </message>
    <message>
        <source>Rotate Right</source>
        <translation>Nach rechts drehen</translation>
    </message>
    <message>
        <source>Rotate Left</source>
        <translation>Nach links drehen</translation>
    </message>
    <message>
        <source>Reset Rotation</source>
        <translation>Drehung zurücksetzen</translation>
    </message>
    <message>
        <source>Mirror Horizontally</source>
        <translation>Horizontal spiegeln</translation>
    </message>
    <message>
        <source>Mirror Vertically</source>
        <translation>Vertikal spiegeln</translation>
    </message>
    <message>
        <source>Reset Mirror</source>
        <translation>Spiegelung zurücksetzen</translation>
    </message>
    <message>
        <source>Load a random image</source>
        <translation>Ein zufälliges Bild laden</translation>
    </message>
    <message>
        <source>Hide/Show face tags (stored in metadata)</source>
        <translation>Gesichtsmarkierungen aus-/einblenden (in den Metadaten gespeichert)</translation>
    </message>
    <message>
        <source>Find in current directory</source>
        <translation>Im aktuellen Verzeichnis suchen</translation>
    </message>
    <message>
        <source>Find next</source>
        <translation>Weitersuchen</translation>
    </message>
    <message>
        <source>Load image at actual size by default (toggle)</source>
        <translation>Bilder standardmäßig in Originalgröße laden (umschalten)</translation>
    </message>
    <message>
        <source>Stream content to Chromecast device</source>
        <translation>Inhalt an ein Chromecast-Gerät streamen</translation>
    </message>
    <message>
        <source>Flick view left</source>
        <translation>Ansicht nach links schnippen</translation>
    </message>
    <message>
        <source>Flick view right</source>
        <translation>Ansicht nach rechts schnippen</translation>
    </message>
    <message>
        <source>Flick view up</source>
        <translation>Ansicht nach oben schnippen</translation>
    </message>
    <message>
        <source>Flick view down</source>
        <translation>Ansicht nach unten schnippen</translation>
    </message>
    <message>
        <source>Move view left</source>
        <translation>Ansicht nach links verschieben</translation>
    </message>
    <message>
        <source>Move view right</source>
        <translation>Ansicht nach rechts verschieben</translation>
    </message>
    <message>
        <source>Move view up</source>
        <translation>Ansicht nach oben verschieben</translation>
    </message>
    <message>
        <source>Move view down</source>
        <translation>Ansicht nach unten verschieben</translation>
    </message>
    <message>
        <source>Go to left edge of image</source>
        <translation>Zum linken Bildrand</translation>
    </message>
    <message>
        <source>Go to right edge of image</source>
        <translation>Zum rechten Bildrand</translation>
    </message>
    <message>
        <source>Go to top edge of image</source>
        <translation>Zum oberen Bildrand</translation>
    </message>
    <message>
        <source>Go to bottom edge of image</source>
        <translation>Zum unteren Bildrand</translation>
    </message>
    <message>
        <source>Remove star rating of image</source>
        <translation>Sternebewertung des Bildes entfernen</translation>
    </message>
    <message>
        <source>Set rating of image to 1 star</source>
        <translation>Bild mit 1 Stern bewerten</translation>
    </message>
    <message>
        <source>Set rating of image to 2 stars</source>
        <translation>Bild mit 2 Sternen bewerten</translation>
    </message>
    <message>
        <source>Set rating of image to 3 stars</source>
        <translation>Bild mit 3 Sternen bewerten</translation>
    </message>
    <message>
        <source>Set rating of image to 4 stars</source>
        <translation>Bild mit 4 Sternen bewerten</translation>
    </message>
    <message>
        <source>Set rating of image to 5 stars</source>
        <translation>Bild mit 5 Sternen bewerten</translation>
    </message>
    <message>
        <source>Enter viewer mode</source>
        <translation>Betrachtermodus aufrufen</translation>
    </message>
    <message>
        <source>Rename File</source>
        <translation>Datei umbenennen</translation>
    </message>
    <message>
        <source>Delete File</source>
        <translation>Datei löschen</translation>
    </message>
    <message>
        <source>Delete File permanently (without confirmation)</source>
        <translation>Datei endgültig löschen (ohne Rückfrage)</translation>
    </message>
    <message>
        <source>Move file to trash (without confirmation)</source>
        <translation>Datei in den Papierkorb verschieben (ohne Rückfrage)</translation>
    </message>
    <message>
        <source>Restore file from trash</source>
        <translation>Datei aus dem Papierkorb wiederherstellen</translation>
    </message>
    <message>
        <source>Copy File to a New Location</source>
        <translation>Datei an einen neuen Ort kopieren</translation>
    </message>
    <message>
        <source>Move File to a New Location</source>
        <translation>Datei an einen neuen Ort verschieben</translation>
    </message>
    <message>
        <source>Copy Image to Clipboard</source>
        <translation>Bild in die Zwischenablage kopieren</translation>
    </message>
    <message>
        <source>Save image in another format</source>
        <translation>Bild in einem anderen Format speichern</translation>
    </message>
    <message>
        <source>Print current photo</source>
        <translation>Aktuelles Foto drucken</translation>
    </message>
    <message>
        <source>Play/Pause animation/video</source>
        <translation>Animation/Video abspielen/anhalten</translation>
    </message>
    <message>
        <source>Go ahead 5 seconds in video</source>
        <translation>Im Video 5 Sekunden vorspringen</translation>
    </message>
    <message>
        <source>Go back 5 seconds in video</source>
        <translation>Im Video 5 Sekunden zurückspringen</translation>
    </message>
    <message>
        <source>Start tagging faces</source>
        <translation>Gesichter markieren</translation>
    </message>
    <message>
        <source>Enter photo sphere</source>
        <translation>Fotosphäre betreten</translation>
    </message>
    <message>
        <source>Detect QR and barcodes</source>
        <translation>QR- und Strichcodes erkennen</translation>
    </message>
    <message>
        <source>Crop image</source>
        <translation>Bild zuschneiden</translation>
    </message>
    <message>
        <source>Open file (browse images)</source>
        <translation>Datei öffnen (Bilder durchsuchen)</translation>
    </message>
    <message>
        <source>Show map explorer</source>
        <translation>Kartenansicht zeigen</translation>
    </message>
    <message>
        <source>Filter images in folder</source>
        <translation>Bilder im Ordner filtern</translation>
    </message>
    <message>
        <source>Advanced image sort (Setup)</source>
        <translation>Erweiterte Bildsortierung (Einrichtung)</translation>
    </message>
    <message>
        <source>Advanced image sort (Quickstart)</source>
        <translation>Erweiterte Bildsortierung (Schnellstart)</translation>
    </message>
    <message>
        <source>Start Slideshow (Setup)</source>
        <translation>Diashow starten (Einrichtung)</translation>
    </message>
    <message>
        <source>Start Slideshow (Quickstart)</source>
        <translation>Diashow starten (Schnellstart)</translation>
    </message>
    <message>
        <source>Show Context Menu</source>
        <translation>Kontextmenü zeigen</translation>
    </message>
    <message>
        <source>Hide/Show main menu</source>
        <translation>Hauptmenü aus-/einblenden</translation>
    </message>
    <message>
        <source>Hide/Show metadata</source>
        <translation>Metadaten aus-/einblenden</translation>
    </message>
    <message>
        <source>Hide/Show thumbnails</source>
        <translation>Vorschaubilder aus-/einblenden</translation>
    </message>
    <message>
        <source>Toggle fullscreen mode</source>
        <translation>Vollbildmodus umschalten</translation>
    </message>
    <message>
        <source>Close window (hides to system tray if enabled)</source>
        <translation>Fenster schließen (in den Systembereich, falls aktiviert)</translation>
    </message>
    <message>
        <source>Quit Lumento</source>
        <translation>Lumento beenden</translation>
    </message>
    <message>
        <source>Show Settings</source>
        <translation>Einstellungen zeigen</translation>
    </message>
    <message>
        <source>About Lumento</source>
        <translation>Über Lumento</translation>
    </message>
    <message>
        <source>Show log/debug messages</source>
        <translation>Protokoll-/Debug-Meldungen zeigen</translation>
    </message>
    <message>
        <source>Reset current session</source>
        <translation>Aktuelle Sitzung zurücksetzen</translation>
    </message>
    <message>
        <source>Reset current session and hide window</source>
        <translation>Aktuelle Sitzung zurücksetzen und Fenster verbergen</translation>
    </message>
    <message>
        <source>Perform any mouse gesture or press any key combo</source>
        <translation>Führen Sie eine beliebige Mausgeste aus oder drücken Sie eine beliebige Tastenkombination</translation>
    </message>
    <message>
        <source>This key combination is reserved.</source>
        <translation>Diese Tastenkombination ist reserviert.</translation>
    </message>
    <message>
        <source>You can use it to reset Lumento to its default state.</source>
        <translation>Mit ihr können Sie Lumento auf seinen Ausgangszustand zurücksetzen.</translation>
    </message>
    <message>
        <source>The left button is used for moving the main image around.</source>
        <translation>Die linke Maustaste dient zum Verschieben des Hauptbildes.</translation>
    </message>
    <message>
        <source>It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Als Teil eines Kurzbefehls kann sie nur zusammen mit Zusatztasten (Alt, Strg usw.) verwendet werden.</translation>
    </message>
    <message>
        <source>External shortcuts</source>
        <translation>Externe Kurzbefehle</translation>
    </message>
    <message>
        <source>In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:</source>
        <translation>Neben einer großen Zahl eingebauter Aktionen kann jedes externe Programm, jeder Befehl und jedes Skript als Aktion eines Kurzbefehls dienen. Relative Dateipfade werden nicht unterstützt, Sie können aber die folgenden Platzhalter verwenden:</translation>
    </message>
    <message>
        <source>filename including path</source>
        <translation>Dateiname mit Pfad</translation>
    </message>
    <message>
        <source>filename without path</source>
        <translation>Dateiname ohne Pfad</translation>
    </message>
    <message>
        <source>directory containing file</source>
        <translation>Verzeichnis, das die Datei enthält</translation>
    </message>
    <message>
        <source>If you type out a path, make sure to escape spaces accordingly by prepending a backslash:</source>
        <translation>Wenn Sie einen Pfad ausschreiben, stellen Sie Leerzeichen einen Rückstrich voran:</translation>
    </message>
    <message>
        <source>Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.</source>
        <translation>Bitte beachten: Eine externe Aktion ohne Maus- oder Tastenkombination wird nicht gespeichert.</translation>
    </message>
    <message>
        <source>add new external shortcut action</source>
        <translation>neue externe Aktion hinzufügen</translation>
    </message>
    <message>
        <source>no external shortcuts set</source>
        <translation>keine externen Kurzbefehle festgelegt</translation>
    </message>
    <message>
        <source>executable:</source>
        <translation>Programm:</translation>
    </message>
    <message>
        <source>additional flags:</source>
        <translation>zusätzliche Parameter:</translation>
    </message>
    <message>
        <source>quit after calling executable</source>
        <translation>nach dem Aufruf des Programms beenden</translation>
    </message>
    <message>
        <source>add shortcut</source>
        <translation>Kurzbefehl hinzufügen</translation>
    </message>
    <message>
        <source>The external shortcuts could not be saved.</source>
        <translation>Die externen Kurzbefehle konnten nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Duplicate shortcuts</source>
        <translation>Doppelte Kurzbefehle</translation>
    </message>
    <message>
        <source>In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.</source>
        <translation>In Lumento kann eine Tasten- oder Mauskombination für mehr als eine Aktion verwendet werden. In diesem Fall geht Lumento standardmäßig bei jedem Auslösen die Aktionen eine nach der anderen durch. Alternativ können bei jedem Auslösen alle Aktionen zugleich ausgeführt werden. Dieses Verhalten und die Reihenfolge der Aktionen (Einträge per Ziehen und Ablegen verschieben) lassen sich hier einstellen. Die Tasten- oder Mauskombinationen und die zugehörigen Aktionen bearbeiten Sie auf den anderen Reitern links.</translation>
    </message>
    <message>
        <source>no duplicate shortcuts found</source>
        <translation>keine doppelten Kurzbefehle gefunden</translation>
    </message>
    <message>
        <source>cycle through actions one by one</source>
        <translation>Aktionen nacheinander durchlaufen</translation>
    </message>
    <message>
        <source>reset after:</source>
        <translation>zurücksetzen nach:</translation>
    </message>
    <message>
        <source>run all actions at once</source>
        <translation>alle Aktionen zugleich ausführen</translation>
    </message>
    <message>
        <source>click and drag to reorder</source>
        <translation>zum Umordnen klicken und ziehen</translation>
    </message>
    <message>
        <source>The order of the duplicate shortcuts could not be saved.</source>
        <translation>Die Reihenfolge der doppelten Kurzbefehle konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Changes will be saved automatically</source>
        <translation>Änderungen werden automatisch gespeichert</translation>
    </message>
    <message>
        <source>A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.</source>
        <translation>Die Geschwisterdatei einer Datei ist die erste Datei in einem Geschwisterordner, also im nächsten/vorherigen Ordner im aktuellen übergeordneten Ordner. Gibt es keinen, kann Lumento eine bestimmte Zahl von Ebenen hinauf- und wieder hinabsteigen, um die Geschwisterdatei zu finden. Mit höchstens 0 Ebenen hinab und höchstens 1 Ebene hinauf sucht Lumento nur im unmittelbar übergeordneten Ordner und nicht weiter.</translation>
    </message>
    <message>
        <source>Maximum number of levels up:</source>
        <translation>Höchstzahl der Ebenen hinauf:</translation>
    </message>
    <message>
        <source>Maximum number of levels down:</source>
        <translation>Höchstzahl der Ebenen hinab:</translation>
    </message>
    <message>
        <source>Maximum number of iterations in total:</source>
        <translation>Höchstzahl der Durchläufe insgesamt:</translation>
    </message>
    <message>
        <source>Move image with mouse</source>
        <translation>Bild mit der Maus verschieben</translation>
    </message>
    <message>
        <source>Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Lumento kann sowohl die linke Maustaste als auch das Mausrad zum Verschieben des Bildes verwenden. Dann stehen diese Aktionen allerdings nicht mehr für Kurzbefehle zur Verfügung, außer zusammen mit einer oder mehreren Zusatztasten (Alt, Strg usw.).</translation>
    </message>
    <message>
        <source>move image with left button</source>
        <translation>Bild mit der linken Maustaste verschieben</translation>
    </message>
    <message>
        <source>move image with mouse wheel</source>
        <translation>Bild mit dem Mausrad verschieben</translation>
    </message>
    <message>
        <source>Double click</source>
        <translation>Doppelklick</translation>
    </message>
    <message>
        <source>A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.</source>
        <translation>Ein Doppelklick besteht aus zwei Klicks kurz hintereinander. Lumento muss daher nach einem Klick eine gewisse Zeit auf einen zweiten warten, bevor es auf einen einfachen Klick reagiert. Die Schwelle (in Millisekunden) für das Erkennen eines Doppelklicks sollte deshalb so klein wie möglich sein und Doppelklicks trotzdem zuverlässig erkennen. Der Wert null schaltet Doppelklicks ab und behandelt sie als zwei einzelne Klicks.</translation>
    </message>
    <message>
        <source>threshold:</source>
        <translation>Schwelle:</translation>
    </message>
    <message>
        <source>Mouse Wheel</source>
        <translation>Mausrad</translation>
    </message>
    <message>
        <source>The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!</source>
        <translation>Die Geschwindigkeit des Bildlaufs hängt von vielen Faktoren ab. Ein Touchpad erlaubt meist nahezu pixelgenaue Bewegungen, während das Rad einer Maus sich meist in festen Stufen dreht. Mit mancher Hardware läuft der Bildlauf mit dem Mausrad dadurch langsam. Die Geschwindigkeit des Bildlaufs mit dem Mausrad lässt sich deshalb hier erhöhen. Diese Einstellung wirkt sich nicht auf die Zoomgeschwindigkeit aus!</translation>
    </message>
    <message>
        <source>Increase scroll speed</source>
        <translation>Bildlauf beschleunigen</translation>
    </message>
    <message>
        <source>Hide mouse cursor</source>
        <translation>Mauszeiger verbergen</translation>
    </message>
    <message>
        <source>Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.</source>
        <translation>Ruht der Mauszeiger beim Betrachten auf dem Bild, kann er nach einer festgelegten Zeit verborgen werden. So steht er beim Betrachten des Bildes nicht im Weg.</translation>
    </message>
    <message>
        <source>hide cursor after timeout</source>
        <translation>Zeiger nach einer Wartezeit verbergen</translation>
    </message>
    <message>
        <source>Escape key handling</source>
        <translation>Umgang mit der Escape-Taste</translation>
    </message>
    <message>
        <source>The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.</source>
        <translation>Die Escape-Taste kann statt der ihr zugewiesenen Aktion besondere Aktionen oder Modi abbrechen. Hier lässt sich das Verhalten in bestimmten Situationen einstellen.</translation>
    </message>
    <message>
        <source>leave document viewer if inside</source>
        <translation>Dokumentansicht verlassen, falls geöffnet</translation>
    </message>
    <message>
        <source>leave archive viewer if inside</source>
        <translation>Archivansicht verlassen, falls geöffnet</translation>
    </message>
    <message>
        <source>hide barcodes if any visible</source>
        <translation>Strichcodes verbergen, falls sichtbar</translation>
    </message>
    <message>
        <source>remove filter if any set</source>
        <translation>Filter entfernen, falls gesetzt</translation>
    </message>
    <message>
        <source>leave photo sphere if any entered</source>
        <translation>Fotosphäre verlassen, falls betreten</translation>
    </message>
    <message>
        <source>Unsaved changes</source>
        <translation>Ungespeicherte Änderungen</translation>
    </message>
    <message>
        <source>The settings on this page have changed. Do you want to apply or discard them?</source>
        <translation>Die Einstellungen auf dieser Seite wurden geändert. Wollen Sie sie übernehmen oder verwerfen?</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Übernehmen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
</context>
<context>
    <name>buttongeneric</name>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <source>Browse images</source>
        <translation>Bilder durchsuchen</translation>
    </message>
    <message>
        <source>current image</source>
        <translation>aktuelles Bild</translation>
    </message>
    <message>
        <source>all images</source>
        <translation>alle Bilder</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Quit</source>
        <translation>Beenden</translation>
    </message>
</context>
</TS>
