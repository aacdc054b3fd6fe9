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
</TS>
