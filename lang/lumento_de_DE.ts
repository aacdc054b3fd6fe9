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
</TS>
