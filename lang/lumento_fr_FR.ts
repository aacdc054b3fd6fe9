<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR" sourcelanguage="en">
<context>
    <name>LMCCommandLineParser</name>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="22"/>
        <source>Image Viewer</source>
        <translation>Visionneuse d&apos;images</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>[filename]</source>
        <translation>[nom de fichier]</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="23"/>
        <source>Image file to open.</source>
        <translation>Fichier image à ouvrir.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="27"/>
        <source>Make Lumento ask for a new file.</source>
        <translation>Demander à Lumento d&apos;ouvrir un nouveau fichier.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="28"/>
        <source>Shows Lumento from system tray.</source>
        <translation>Affiche Lumento depuis la zone de notification.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="29"/>
        <source>Hides Lumento to system tray.</source>
        <translation>Masque Lumento dans la zone de notification.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="30"/>
        <source>Quit Lumento.</source>
        <translation>Quitter Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="31"/>
        <source>Show/Hide Lumento.</source>
        <translation>Afficher/masquer Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="32"/>
        <source>Enable system tray icon.</source>
        <translation>Activer l&apos;icône de la zone de notification.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="33"/>
        <source>Disable system tray icon.</source>
        <translation>Désactiver l&apos;icône de la zone de notification.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="34"/>
        <source>Start Lumento hidden to the system tray.</source>
        <translation>Démarrer Lumento masqué dans la zone de notification.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="35"/>
        <source>Simulate a shortcut sequence</source>
        <translation>Simuler une séquence de raccourci</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>Change setting to specified value.</source>
        <translation>Donner la valeur indiquée à un paramètre.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="36"/>
        <source>settingname:value</source>
        <translation>nomparamètre:valeur</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="37"/>
        <source>Switch on debug messages.</source>
        <translation>Activer les messages de débogage.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="38"/>
        <source>Switch off debug messages.</source>
        <translation>Désactiver les messages de débogage.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <source>Export configuration to given filename.</source>
        <translation>Exporter la configuration vers le fichier indiqué.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="39"/>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>filename</source>
        <translation>nomfichier</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="40"/>
        <source>Import configuration from given filename.</source>
        <translation>Importer la configuration depuis le fichier indiqué.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="41"/>
        <source>Check the configuration and correct any detected issues.</source>
        <translation>Vérifier la configuration et corriger les problèmes détectés.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="42"/>
        <source>Reset default configuration.</source>
        <translation>Rétablir la configuration par défaut.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="43"/>
        <source>Show configuration overview.</source>
        <translation>Afficher un aperçu de la configuration.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="44"/>
        <source>Launch with modern interface.</source>
        <translation>Lancer avec l&apos;interface moderne.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="45"/>
        <source>Launch with integrated interface.</source>
        <translation>Lancer avec l&apos;interface intégrée.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="46"/>
        <source>Show the startup wizard.</source>
        <translation>Afficher l&apos;assistant de démarrage.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="47"/>
        <source>Do not show the startup wizard.</source>
        <translation>Ne pas afficher l&apos;assistant de démarrage.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_commandlineparser.cpp" line="48"/>
        <source>Install specified extension.</source>
        <translation>Installer l&apos;extension indiquée.</translation>
    </message>
</context>
<context>
    <name>LMCNotifyCPP</name>
    <message>
        <location filename="../cplusplus/header/lmc_notifycpp.h" line="75"/>
        <source>Problems at start</source>
        <translation>Problèmes au démarrage</translation>
    </message>
</context>
<context>
    <name>LMCScriptsFileManagement</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="560"/>
        <source>Unknown action</source>
        <translation>Action inconnue</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="570"/>
        <source>File with original filename exists already</source>
        <comment>filemanagement</comment>
        <translation>Un fichier portant le nom d&apos;origine existe déjà</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="576"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="581"/>
        <source>Failed to recover file</source>
        <translation>Impossible de récupérer le fichier</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="590"/>
        <source>File restored from Trash</source>
        <comment>filemanagement</comment>
        <translation>Fichier restauré depuis la corbeille</translation>
    </message>
</context>
<context>
    <name>LMCScriptsImages</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="403"/>
        <source>Frame %1 could not be read: %2</source>
        <translation>Impossible de lire l&apos;image %1&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="411"/>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsimages.cpp" line="418"/>
        <source>The file %1 could not be written: %2</source>
        <translation>Impossible d&apos;écrire le fichier %1&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>LMCScriptsMetaData</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="191"/>
        <source>yes</source>
        <translation>oui</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="192"/>
        <source>no</source>
        <translation>non</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="193"/>
        <source>compulsory flash mode</source>
        <translation>mode flash forcé</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="194"/>
        <source>auto mode</source>
        <translation>mode automatique</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="195"/>
        <source>red-eye reduction mode</source>
        <translation>mode réduction des yeux rouges</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="196"/>
        <source>return light detected</source>
        <translation>lumière de retour détectée</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="197"/>
        <source>return light not detected</source>
        <translation>lumière de retour non détectée</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="208"/>
        <source>strobe return light not detected</source>
        <translation>lumière de retour du stroboscope non détectée</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="210"/>
        <source>strobe return light detected</source>
        <translation>lumière de retour du stroboscope détectée</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="228"/>
        <source>No flash function</source>
        <translation>Pas de fonction flash</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="248"/>
        <source>Invalid flash</source>
        <translation>Flash non valide</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="258"/>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="260"/>
        <source>Landscape</source>
        <translation>Paysage</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="262"/>
        <source>Portrait</source>
        <translation>Portrait</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="264"/>
        <source>Night Scene</source>
        <translation>Scène de nuit</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="265"/>
        <source>Invalid Scene Type</source>
        <translation>Type de scène non valide</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="288"/>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="290"/>
        <source>Daylight</source>
        <translation>Lumière du jour</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="292"/>
        <source>Fluorescent</source>
        <translation>Fluorescent</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="294"/>
        <source>Tungsten (incandescent light)</source>
        <translation>Tungstène (lumière incandescente)</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="296"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="298"/>
        <source>Fine weather</source>
        <translation>Beau temps</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="300"/>
        <source>Cloudy Weather</source>
        <translation>Temps nuageux</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="302"/>
        <source>Shade</source>
        <translation>Ombre</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="304"/>
        <source>Daylight fluorescent</source>
        <translation>Fluorescent lumière du jour</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="306"/>
        <source>Day white fluorescent</source>
        <translation>Fluorescent blanc jour</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="308"/>
        <source>Cool white fluorescent</source>
        <translation>Fluorescent blanc froid</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="310"/>
        <source>White fluorescent</source>
        <translation>Fluorescent blanc</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="312"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="314"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="316"/>
        <source>Standard light</source>
        <translation>Lumière standard</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="328"/>
        <source>Other light source</source>
        <translation>Autre source de lumière</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsmetadata.cpp" line="330"/>
        <source>Invalid light source</source>
        <translation>Source de lumière non valide</translation>
    </message>
</context>
<context>
    <name>LMCScriptsOther</name>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="52"/>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="74"/>
        <source>Printing failed</source>
        <translation>Échec de l&apos;impression</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="53"/>
        <source>The image could not be loaded: %1</source>
        <translation>Impossible de charger l&apos;image&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="61"/>
        <source>Print</source>
        <translation>Imprimer</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsother_print.cpp" line="75"/>
        <source>The image could not be printed: %1</source>
        <translation>Impossible d&apos;imprimer l&apos;image&#xa0;: %1</translation>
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
        <translation>Ctrl</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="73"/>
        <source>Shift</source>
        <translation>Maj</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="74"/>
        <source>Meta</source>
        <translation>Méta</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="75"/>
        <source>Keypad</source>
        <translation>Pavé num.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="76"/>
        <source>Page Up</source>
        <translation>Pg préc.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="77"/>
        <source>Page Down</source>
        <translation>Pg suiv.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="78"/>
        <source>Escape</source>
        <translation>Échap</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="79"/>
        <source>Right</source>
        <translation>Droite</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="80"/>
        <source>Left</source>
        <translation>Gauche</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="81"/>
        <source>Up</source>
        <translation>Haut</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="82"/>
        <source>Down</source>
        <translation>Bas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="83"/>
        <source>Space</source>
        <translation>Espace</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="84"/>
        <source>Delete</source>
        <translation>Suppr</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="85"/>
        <source>Backspace</source>
        <translation>Retour arrière</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="86"/>
        <source>Home</source>
        <translation>Début</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="87"/>
        <source>End</source>
        <translation>Fin</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="88"/>
        <source>Insert</source>
        <translation>Inser</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="89"/>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="90"/>
        <source>Return</source>
        <translation>Retour</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="91"/>
        <source>Enter</source>
        <translation>Entrée</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="93"/>
        <source>Left Button</source>
        <translation>Bouton gauche</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="94"/>
        <source>Right Button</source>
        <translation>Bouton droit</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="95"/>
        <source>Middle Button</source>
        <translation>Bouton du milieu</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="96"/>
        <source>Back Button</source>
        <translation>Bouton Précédent</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="97"/>
        <source>Forward Button</source>
        <translation>Bouton Suivant</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="98"/>
        <source>Task Button</source>
        <translation>Bouton Tâche</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="99"/>
        <source>Button #7</source>
        <translation>Bouton n° 7</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="100"/>
        <source>Button #8</source>
        <translation>Bouton n° 8</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="101"/>
        <source>Button #9</source>
        <translation>Bouton n° 9</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="102"/>
        <source>Button #10</source>
        <translation>Bouton n° 10</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="103"/>
        <source>Double Click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="104"/>
        <source>Wheel Up</source>
        <translation>Molette vers le haut</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="105"/>
        <source>Wheel Down</source>
        <translation>Molette vers le bas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="106"/>
        <source>Wheel Left</source>
        <translation>Molette vers la gauche</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="107"/>
        <source>Wheel Right</source>
        <translation>Molette vers la droite</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="108"/>
        <source>East</source>
        <translation>Est</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="109"/>
        <source>South</source>
        <translation>Sud</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsshortcuts.cpp" line="110"/>
        <source>West</source>
        <translation>Ouest</translation>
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
        <translation>Erreur SQLite</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="81"/>
        <source>You seem to be missing the SQLite driver for Qt. This is needed though for a few different things, like reading and writing the settings. Without it, Lumento cannot function!</source>
        <translation>Le pilote SQLite pour Qt semble manquer. Il est pourtant nécessaire à plusieurs fonctions, comme la lecture et l&apos;écriture des paramètres. Sans lui, Lumento ne peut pas fonctionner&#xa0;!</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="211"/>
        <source>Settings database damaged</source>
        <translation>Base de données des paramètres endommagée</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="212"/>
        <source>The default settings are in use: the settings database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Les paramètres par défaut sont utilisés&#xa0;: la base de données des paramètres n&apos;a pas pu être utilisée (%1). Le fichier endommagé a été conservé sous le nom %2.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="217"/>
        <source>Shortcuts database damaged</source>
        <translation>Base de données des raccourcis endommagée</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuphandler.cpp" line="218"/>
        <source>The default shortcuts are in use: the shortcuts database could not be used (%1). The damaged file was kept as %2.</source>
        <translation>Les raccourcis par défaut sont utilisés&#xa0;: la base de données des raccourcis n&apos;a pas pu être utilisée (%1). Le fichier endommagé a été conservé sous le nom %2.</translation>
    </message>
</context>
<context>
    <name>LMCStartupPath</name>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="22"/>
        <source>No permission to read the file %1</source>
        <translation>Pas l’autorisation de lire le fichier %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="41"/>
        <source>The format of the file %1 is switched off in the settings</source>
        <translation>Le format du fichier %1 est désactivé dans les paramètres</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="42"/>
        <source>The format of the file %1 (%2) is switched off in the settings</source>
        <translation>Le format du fichier %1 (%2) est désactivé dans les paramètres</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="44"/>
        <source>The file %1 is not of a format that can be shown</source>
        <translation>Le fichier %1 n’est pas dans un format qui peut être affiché</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="59"/>
        <source>The folder %1 holds no files that can be shown</source>
        <translation>Le dossier %1 ne contient aucun fichier qui peut être affiché</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="84"/>
        <source>No permission to open the file %1</source>
        <translation>Pas l&apos;autorisation d&apos;ouvrir le fichier %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="87"/>
        <source>The name %1 is not valid UTF-8: the file cannot be opened</source>
        <translation>Le nom %1 n&apos;est pas en UTF-8 valide&#xa0;: impossible d&apos;ouvrir le fichier</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="88"/>
        <source>The file %1 does not exist</source>
        <translation>Le fichier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/lmc_startuppath.cpp" line="94"/>
        <source>%1 is not a file</source>
        <translation>%1 n&apos;est pas un fichier</translation>
    </message>
</context>
<context>
    <name>LMSettings</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="80"/>
        <source>ERROR opening database with default settings</source>
        <translation>ERREUR à l&apos;ouverture de la base de données des paramètres par défaut</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="81"/>
        <source>I tried hard, but I just cannot open the database of default settings.</source>
        <translation>J&apos;ai vraiment essayé, mais je n&apos;arrive pas à ouvrir la base de données des paramètres par défaut.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="82"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Quelque chose s&apos;est très mal passé quelque part&#xa0;!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="215"/>
        <source>Settings could not be read</source>
        <translation>Impossible de lire les paramètres</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="216"/>
        <source>The settings database %1 is damaged (%2). The defaults are used, and changes cannot be stored; lumento --check-config tells more.</source>
        <translation>La base de données des paramètres %1 est endommagée (%2). Les valeurs par défaut sont utilisées et les modifications ne peuvent pas être enregistrées&#xa0;; lumento --check-config en dit plus.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="218"/>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="387"/>
        <source>unknown error</source>
        <translation>erreur inconnue</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="306"/>
        <source>the settings database cannot be written</source>
        <translation>impossible d&apos;écrire dans la base de données des paramètres</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="326"/>
        <source>its table is missing in the settings database</source>
        <translation>sa table est absente de la base de données des paramètres</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="389"/>
        <source>Setting not saved</source>
        <translation>Paramètre non enregistré</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="390"/>
        <source>The latest changes could not be stored in %1 (%2). They last only until Lumento ends.</source>
        <translation>Les dernières modifications n&apos;ont pas pu être enregistrées dans %1 (%2). Elles ne valent que jusqu&apos;à la fermeture de Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_settings.cpp" line="393"/>
        <source>The change of %1 could not be stored in %2 (%3). It lasts only until Lumento ends.</source>
        <translation>La modification de %1 n&apos;a pas pu être enregistrée dans %2 (%3). Elle ne vaut que jusqu&apos;à la fermeture de Lumento.</translation>
    </message>
</context>
<context>
    <name>LMShortcuts</name>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="58"/>
        <source>Shortcuts could not be read</source>
        <translation>Impossible de lire les raccourcis</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="59"/>
        <source>%1 cannot be read. The default shortcuts work for now, but changes to the shortcuts cannot be saved.</source>
        <translation>Impossible de lire %1. Les raccourcis par défaut fonctionnent pour l&apos;instant, mais les modifications des raccourcis ne peuvent pas être enregistrées.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="90"/>
        <source>ERROR getting database with default shortcuts</source>
        <translation>ERREUR à l&apos;obtention de la base de données des raccourcis par défaut</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="91"/>
        <source>I tried hard, but I just cannot open even a read-only version of the shortcuts database.</source>
        <translation>J&apos;ai vraiment essayé, mais je n&apos;arrive même pas à ouvrir une version en lecture seule de la base de données des raccourcis.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="92"/>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="103"/>
        <source>Something went terribly wrong somewhere!</source>
        <translation>Quelque chose s&apos;est très mal passé quelque part&#xa0;!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="101"/>
        <source>ERROR opening database with default settings</source>
        <translation>ERREUR à l&apos;ouverture de la base de données des paramètres par défaut</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_shortcuts.cpp" line="102"/>
        <source>I tried hard, but I just cannot open the database of default shortcuts.</source>
        <translation>J&apos;ai vraiment essayé, mais je n&apos;arrive pas à ouvrir la base de données des raccourcis par défaut.</translation>
    </message>
</context>
<context>
    <name>LMTemplateExtensionFloating</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtensionMoveArea.qml" line="14"/>
        <source>Click-and-drag to move.</source>
        <translation>Cliquer-glisser pour déplacer.</translation>
    </message>
</context>
<context>
    <name>MainMenu</name>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="126"/>
        <source>Command failed</source>
        <translation>Échec de la commande</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMainMenuEntry.qml" line="127"/>
        <source>The program could not be started:</source>
        <translation>Impossible de démarrer le programme&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="77"/>
        <source>Thumbnails</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="18"/>
        <source>all images</source>
        <translation>toutes les images</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="32"/>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="39"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="70"/>
        <source>Start</source>
        <translation>Démarrer</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="49"/>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="79"/>
        <source>Setup</source>
        <translation>Configurer</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="63"/>
        <source>Sort</source>
        <translation>Trier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="91"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="101"/>
        <source>Find next</source>
        <translation>Rechercher suivant</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="109"/>
        <source>Filter images</source>
        <translation>Filtrer les images</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="117"/>
        <source>Streaming (Chromecast)</source>
        <translation>Diffusion (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernAllImages.qml" line="125"/>
        <source>Open in default file manager</source>
        <translation>Ouvrir dans le gestionnaire de fichiers par défaut</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="42"/>
        <source>current image</source>
        <translation>image actuelle</translation>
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
        <translation>réinitialiser</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="74"/>
        <source>Enable to preserve zoom levels across images</source>
        <translation>Activer pour conserver le niveau de zoom d&apos;une image à l&apos;autre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="82"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="96"/>
        <source>Enable to preserve rotation angle across images</source>
        <translation>Activer pour conserver l&apos;angle de rotation d&apos;une image à l&apos;autre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="104"/>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCurrentImage.qml" line="118"/>
        <source>Enable to preserve mirror across images</source>
        <translation>Activer pour conserver le miroir d&apos;une image à l&apos;autre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernCustom.qml" line="41"/>
        <source>custom</source>
        <translation>personnalisé</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernExtensions.qml" line="22"/>
        <source>extensions</source>
        <translation>extensions</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="20"/>
        <source>general</source>
        <translation>général</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="28"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="35"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="44"/>
        <source>Online help</source>
        <translation>Aide en ligne</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernGeneral.qml" line="51"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="62"/>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="73"/>
        <source>Adjust height dynamically</source>
        <translation>Ajuster la hauteur dynamiquement</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernMenu.qml" line="82"/>
        <source>Reset size to default</source>
        <translation>Rétablir la taille par défaut</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="20"/>
        <source>navigation</source>
        <translation>navigation</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="31"/>
        <source>previous</source>
        <translation>précédente</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="42"/>
        <source>next</source>
        <translation>suivante</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="53"/>
        <source>first</source>
        <translation>première</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="60"/>
        <source>last</source>
        <translation>dernière</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="70"/>
        <source>Browse images</source>
        <translation>Parcourir les images</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/mainmenu/LMMainMenuModernNavigation.qml" line="81"/>
        <source>Map Explorer</source>
        <translation>Explorateur de carte</translation>
    </message>
</context>
<context>
    <name>Wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="268"/>
        <source>Lumento startup wizard</source>
        <comment>wizard</comment>
        <translation>Assistant de démarrage de Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="270"/>
        <source>Welcome to Lumento</source>
        <comment>wizard</comment>
        <translation>Bienvenue dans Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="271"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <comment>wizard</comment>
        <translation>Lumento est une visionneuse d&apos;images simple, mais puissante et élégante.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="272"/>
        <source>Welcome to Lumento.</source>
        <comment>wizard</comment>
        <translation>Bienvenue dans Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="273"/>
        <source>Language:</source>
        <comment>wizard</comment>
        <translation>Langue&#xa0;:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="274"/>
        <source>Note that not all translations might be complete.</source>
        <comment>wizard</comment>
        <translation>Notez que certaines traductions peuvent être incomplètes.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="275"/>
        <source>You can choose between a customizable (modern) look and one that tries to follow the look of your desktop as much as possible (integrated).</source>
        <translation>Vous pouvez choisir entre une apparence personnalisable (moderne) et une apparence qui suit autant que possible celle de votre bureau (intégrée).</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="276"/>
        <source>integrated</source>
        <translation>intégrée</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="277"/>
        <source>customizable (modern)</source>
        <translation>personnalisable (moderne)</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="278"/>
        <source>Any of these and many other settings can be adjusted any time from the powerful settings manager within Lumento.</source>
        <translation>Ces paramètres, et bien d&apos;autres, peuvent être modifiés à tout moment dans le puissant gestionnaire des paramètres de Lumento.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="280"/>
        <source>Welcome back to Lumento</source>
        <translation>Bon retour dans Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="281"/>
        <source>Lumento is a simple yet powerful and good looking image viewer.</source>
        <translation>Lumento est une visionneuse d&apos;images simple, mais puissante et élégante.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="282"/>
        <source>Welcome back to an all-new Lumento</source>
        <translation>Bon retour dans un Lumento entièrement repensé</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="283"/>
        <source>Lumento was successfully updated to a new version.</source>
        <translation>Lumento a bien été mis à jour vers une nouvelle version.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="284"/>
        <source>Continue for a quick self-test.</source>
        <translation>Continuez pour effectuer un autotest rapide.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="286"/>
        <source>Self tests</source>
        <translation>Autotests</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="287"/>
        <source>Performing some quick self test.</source>
        <translation>Exécution de quelques autotests rapides.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="288"/>
        <source>Self-test performed.</source>
        <translation>Autotest effectué.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="289"/>
        <source>Running tests...</source>
        <translation>Tests en cours...</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="290"/>
        <source>It seems like there are no shortcuts configured for navigating between images or for basic image interactions.</source>
        <translation>Il semble qu&apos;aucun raccourci ne soit configuré pour naviguer entre les images ou pour les actions de base sur les images.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="291"/>
        <source>Do you want to reset your shortcuts and/or settings?</source>
        <translation>Voulez-vous réinitialiser vos raccourcis et/ou vos paramètres&#xa0;?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="292"/>
        <source>Reset shorcuts</source>
        <translation>Réinitialiser les raccourcis</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="293"/>
        <source>Reset settings</source>
        <translation>Réinitialiser les paramètres</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="294"/>
        <source>Only %1 out of %2 extensions are enabled.</source>
        <translation>Extensions activées&#xa0;: seulement %1 sur %2.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="295"/>
        <source>Do you want to enable all verified extensions?</source>
        <translation>Voulez-vous activer toutes les extensions vérifiées&#xa0;?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="296"/>
        <source>Enable all extensions</source>
        <translation>Activer toutes les extensions</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="297"/>
        <source>It is always possible to reset parts of Lumento from the settings manager, or to do a complete factory reset using the key combo Ctrl+Alt+Shift+R.</source>
        <translation>Il est toujours possible de réinitialiser certaines parties de Lumento depuis le gestionnaire des paramètres, ou de rétablir complètement la configuration d&apos;usine avec la combinaison de touches Ctrl+Alt+Shift+R.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="300"/>
        <source>License: GPLv2</source>
        <translation>Licence&#xa0;: GPLv2</translation>
    </message>
</context>
<context>
    <name>about</name>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="11"/>
        <source>About Lumento</source>
        <translation>À propos de Lumento</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="128"/>
        <source>Show configuration overview</source>
        <translation>Afficher un aperçu de la configuration</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="134"/>
        <source>License:</source>
        <translation>Licence&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="136"/>
        <source>Open license in browser</source>
        <translation>Ouvrir la licence dans le navigateur</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="147"/>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="149"/>
        <source>Open website in browser</source>
        <translation>Ouvrir le site web dans le navigateur</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="155"/>
        <source>Contact:</source>
        <translation>Contact&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAbout.qml" line="157"/>
        <source>Send an email</source>
        <translation>Envoyer un e-mail</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="58"/>
        <source>Configuration</source>
        <translation>Configuration</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="88"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
</context>
<context>
    <name>actions</name>
    <message>
        <location filename="../qml/ongoing/modern/LMMainMenuModernPopout.qml" line="11"/>
        <source>Main Menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernPopout.qml" line="10"/>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
</context>
<context>
    <name>advancedsort</name>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="12"/>
        <source>Advanced image sort</source>
        <translation>Tri avancé des images</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="19"/>
        <source>Dominant color</source>
        <translation>Couleur dominante</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Average color</source>
        <translation>Couleur moyenne</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="20"/>
        <source>Luminosity</source>
        <translation>Luminosité</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="21"/>
        <source>Date</source>
        <translation>Date</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="22"/>
        <source>Sort by image resolution</source>
        <translation>Trier par résolution d&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="23"/>
        <source>Sort by dominant color</source>
        <translation>Trier par couleur dominante</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="24"/>
        <source>Sort by average color</source>
        <translation>Trier par couleur moyenne</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="25"/>
        <source>Sort by luminosity</source>
        <translation>Trier par luminosité</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="26"/>
        <source>Sort by date</source>
        <translation>Trier par date</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="30"/>
        <source>Exif tag: Original date/time</source>
        <translation>Balise Exif&#xa0;: date/heure d&apos;origine</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="31"/>
        <source>Exif tag: Digitized date/time</source>
        <translation>Balise Exif&#xa0;: date/heure de numérisation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="32"/>
        <source>File creation date</source>
        <translation>Date de création du fichier</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="33"/>
        <source>File modification date</source>
        <translation>Date de modification du fichier</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="43"/>
        <source>Sort images</source>
        <translation>Trier les images</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="162"/>
        <source>Sorting criteria:</source>
        <translation>Critères de tri&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="263"/>
        <source>in ascending order</source>
        <translation>par ordre croissant</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="269"/>
        <source>in descending order</source>
        <translation>par ordre décroissant</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>low quality (fast)</source>
        <translation>qualité basse (rapide)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="280"/>
        <source>medium quality</source>
        <translation>qualité moyenne</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="281"/>
        <source>high quality (slow)</source>
        <translation>qualité haute (lent)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="290"/>
        <source>Order of priority:</source>
        <translation>Ordre de priorité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAdvancedSort.qml" line="377"/>
        <source>If a value cannot be found, Lumento will proceed to the next item in the list.</source>
        <translation>Si une valeur est introuvable, Lumento passe à l&apos;élément suivant de la liste.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="326"/>
        <source>Advanced sort</source>
        <translation>Tri avancé</translation>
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
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSpinBox.qml" line="67"/>
        <location filename="../qml/elements/LMButton.qml" line="32"/>
        <source>Save</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMAboutConfig.qml" line="93"/>
        <location filename="../qml/elements/LMButton.qml" line="34"/>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="209"/>
        <location filename="../sendora/extension/qml/Sendora.qml" line="33"/>
        <source>Close</source>
        <extracomment>This is a generic string written on clickable buttons - please keep short!</extracomment>
        <translation>Fermer</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMButtonMenu.qml" line="19"/>
        <source>Activate button</source>
        <translation>Activer le bouton</translation>
    </message>
</context>
<context>
    <name>configuration</name>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="470"/>
        <source>Reset Lumento to its default state.</source>
        <translation>Réinitialiser Lumento à son état par défaut.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="471"/>
        <source>Do you want to reset Lumento to its default state? If you encounter any issues with your configuration, you should be able to fix it this way.</source>
        <translation>Voulez-vous réinitialiser Lumento à son état par défaut&#xa0;? Si vous rencontrez des problèmes avec votre configuration, cela devrait permettre de les corriger.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="472"/>
        <source>Warning: This step cannot be undone!</source>
        <translation>Attention&#xa0;: cette opération est irréversible&#xa0;!</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="482"/>
        <source>Reset cancelled</source>
        <translation>Réinitialisation annulée</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="483"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>La configuration actuelle n&apos;a pas pu être sauvegardée dans le dossier «&#xa0;backups&#xa0;» du dossier de configuration&#xa0;; rien n&apos;a donc été réinitialisé.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="496"/>
        <source>Restart Lumento</source>
        <translation>Redémarrer Lumento</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="497"/>
        <source>Lumento has been reset to its defaults and will need to be restarted.</source>
        <translation>Lumento a été réinitialisé à ses valeurs par défaut et doit être redémarré.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="498"/>
        <location filename="../qml/other/LMShortcuts.qml" line="503"/>
        <source>A backup of the previous configuration was saved as %1.</source>
        <translation>Une sauvegarde de la configuration précédente a été enregistrée sous %1.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="501"/>
        <source>Reset incomplete</source>
        <translation>Réinitialisation incomplète</translation>
    </message>
    <message>
        <location filename="../qml/other/LMShortcuts.qml" line="502"/>
        <source>Not everything could be reset: %1 stayed as before. Lumento will need to be restarted.</source>
        <translation>Tout n&apos;a pas pu être réinitialisé&#xa0;: %1 est resté inchangé. Lumento doit être redémarré.</translation>
    </message>
</context>
<context>
    <name>contextmenu</name>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="14"/>
        <source>Select color profile</source>
        <translation>Choisir le profil colorimétrique</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuColors.qml" line="26"/>
        <source>Default color profile</source>
        <translation>Profil colorimétrique par défaut</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuCustomEntries.qml" line="24"/>
        <source>The program could not be started:</source>
        <translation>Impossible de démarrer le programme&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="12"/>
        <source>Manage Lumento</source>
        <translation>Gérer Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="16"/>
        <source>Browse images</source>
        <translation>Parcourir les images</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="22"/>
        <source>Map Explorer</source>
        <translation>Explorateur de carte</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="28"/>
        <source>Open settings manager</source>
        <translation>Ouvrir le gestionnaire des paramètres</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuManage.qml" line="33"/>
        <source>Quit</source>
        <translation>Quitter</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="105"/>
        <source>Rename file</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="112"/>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="119"/>
        <source>Move file</source>
        <translation>Déplacer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="125"/>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="139"/>
        <source>Manipulate image</source>
        <translation>Modifier l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="146"/>
        <source>Tag faces</source>
        <translation>Étiqueter les visages</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="158"/>
        <source>Use image</source>
        <translation>Utiliser l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="163"/>
        <source>Copy to clipboard</source>
        <translation>Copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="169"/>
        <source>Hide QR/barcodes</source>
        <translation>Masquer les QR/codes-barres</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="170"/>
        <source>Detect QR/barcodes</source>
        <translation>Détecter les QR/codes-barres</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="183"/>
        <source>About image</source>
        <translation>À propos de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/contextmenu/LMContextMenuRoot.qml" line="205"/>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
</context>
<context>
    <name>extensions</name>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>Faulty extension!</source>
        <translation>Extension défectueuse&#xa0;!</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMTemplateExtension.qml" line="73"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="125"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="82"/>
        <source>An extension was added that is missing its extension id! This is bad and needs to be fixed!</source>
        <translation>Une extension sans identifiant d&apos;extension a été ajoutée&#xa0;! C&apos;est une erreur qui doit être corrigée&#xa0;!</translation>
    </message>
</context>
<context>
    <name>facetagging</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="49"/>
        <source>Tagging faces</source>
        <translation>Étiquetage des visages</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="50"/>
        <source>Face tagging mode activated. Click-and-drag to tag faces.</source>
        <translation>Mode d&apos;étiquetage des visages activé. Cliquez-glissez pour étiqueter des visages.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="101"/>
        <source>Face tags</source>
        <translation>Étiquettes de visage</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="102"/>
        <source>The face tags could not be saved to this file.</source>
        <translation>Impossible d&apos;enregistrer les étiquettes de visage dans ce fichier.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerNameBox.qml" line="72"/>
        <source>Who is this?</source>
        <translation>Qui est-ce&#xa0;?</translation>
    </message>
</context>
<context>
    <name>filedialog</name>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="297"/>
        <source>Moving to trash failed</source>
        <translation>Échec du déplacement vers la corbeille</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="298"/>
        <source>Deleting failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/LMFileDialog.qml" line="299"/>
        <source>%1 of %2 entries could not be removed (%3), the first: %4</source>
        <translation>%1 éléments sur %2 n&apos;ont pas pu être supprimés (%3), le premier : %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="13"/>
        <source>Existing files</source>
        <translation>Fichiers existants</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="80"/>
        <source>Pasting failed</source>
        <translation>Échec du collage</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="81"/>
        <source>%1 files could not be pasted (%2), among them %3.</source>
        <translation>%1 fichiers n&apos;ont pas pu être collés (%2), dont %3.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="131"/>
        <source>%1 files already exist in the target directory.</source>
        <translation>%1 fichiers existent déjà dans le dossier cible.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="135"/>
        <source>Check the files below that you want to paste anyways. Files left unchecked will not be pasted.</source>
        <translation>Cochez ci-dessous les fichiers que vous voulez coller malgré tout. Les fichiers non cochés ne seront pas collés.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="175"/>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="55"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="180"/>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMPasteExistingConfirm.qml" line="203"/>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="276"/>
        <source>folder cannot be read</source>
        <translation>impossible de lire le dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="277"/>
        <source>no supported files/folders found</source>
        <translation>aucun fichier/dossier pris en charge</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="278"/>
        <source>folder does not exist</source>
        <translation>le dossier n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="443"/>
        <source># images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="448"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="249"/>
        <source>File size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="449"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="250"/>
        <source>File type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="452"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="251"/>
        <source>Date:</source>
        <translation>Date&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="453"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="252"/>
        <source>Time:</source>
        <translation>Heure&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="779"/>
        <source>Virtual folder</source>
        <translation>Dossier virtuel</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="780"/>
        <source>Pasting files into a virtual folder is not possible.</source>
        <translation>Impossible de coller des fichiers dans un dossier virtuel.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="799"/>
        <source>There are no supported files/folders in the clipboard.</source>
        <translation>Le presse-papiers ne contient aucun fichier/dossier pris en charge.</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="843"/>
        <source>folders cannot be pasted: %1</source>
        <translation>impossible de coller des dossiers&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="845"/>
        <source>no longer there: %1</source>
        <translation>n&apos;existent plus&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="847"/>
        <source>could not be copied here: %1 (%2)</source>
        <translation>impossible de les copier ici : %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="849"/>
        <source>copied, but not removed from their old place: %1 (%2)</source>
        <translation>copiés, mais non supprimés de leur ancien emplacement : %1 (%2)</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="851"/>
        <source>Not everything was pasted</source>
        <translation>Tout n&apos;a pas été collé</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="852"/>
        <source>%1 of %2 not pasted (%3), the first: %4</source>
        <translation>%1 sur %2 non collés (%3), le premier&#xa0;: %4</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="873"/>
        <source>%1 files/folders</source>
        <translation>%1 fichiers/dossiers</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Delete permanently?</source>
        <translation>Supprimer définitivement&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="875"/>
        <source>Are you sure you want to delete all selected files/folders PERMANENTLY?</source>
        <translation>Voulez-vous vraiment supprimer DÉFINITIVEMENT tous les fichiers/dossiers sélectionnés&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Move to Trash?</source>
        <translation>Mettre à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileView.qml" line="878"/>
        <source>Are you sure you want to move all selected files/folders to the trash?</source>
        <translation>Voulez-vous vraiment mettre tous les fichiers/dossiers sélectionnés à la corbeille&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="56"/>
        <source>Open this folder</source>
        <translation>Ouvrir ce dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="65"/>
        <source>Add to Favorites</source>
        <translation>Ajouter aux favoris</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load content of folder</source>
        <translation>Charger le contenu du dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="78"/>
        <source>Load this file</source>
        <translation>Charger ce fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="92"/>
        <source>Load all selected files/folders</source>
        <translation>Charger tous les fichiers/dossiers sélectionnés</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="93"/>
        <source>Load all selected folders</source>
        <translation>Charger tous les dossiers sélectionnés</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Remove file selection</source>
        <translation>Désélectionner le fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="122"/>
        <source>Select file</source>
        <translation>Sélectionner le fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Remove all file selection</source>
        <translation>Tout désélectionner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="138"/>
        <source>Select all files</source>
        <translation>Sélectionner tous les fichiers</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection</source>
        <translation>Supprimer la sélection</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="147"/>
        <source>Delete selection permanently</source>
        <translation>Supprimer définitivement la sélection</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="148"/>
        <source>Delete file permanently</source>
        <translation>Supprimer définitivement le fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder</source>
        <translation>Supprimer le dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="149"/>
        <source>Delete folder permanently</source>
        <translation>Supprimer définitivement le dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder</source>
        <translation>Supprimer le fichier/dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="150"/>
        <source>Delete file/folder permanently</source>
        <translation>Supprimer définitivement le fichier/dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut selection</source>
        <translation>Couper la sélection</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="163"/>
        <source>Cut file</source>
        <translation>Couper le fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut folder</source>
        <translation>Couper le dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="164"/>
        <source>Cut file/folder</source>
        <translation>Couper le fichier/dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy selection</source>
        <translation>Copier la sélection</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="175"/>
        <source>Copy file</source>
        <translation>Copier le fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy folder</source>
        <translation>Copier le dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="176"/>
        <source>Copy file/folder</source>
        <translation>Copier le fichier/dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="187"/>
        <source>Paste files from clipboard</source>
        <translation>Coller les fichiers du presse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="207"/>
        <source>Hide hidden files</source>
        <translation>Masquer les fichiers cachés</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="208"/>
        <source>Show hidden files</source>
        <translation>Afficher les fichiers cachés</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="215"/>
        <source>Hide tooltip with image details</source>
        <translation>Masquer l&apos;infobulle des détails de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="216"/>
        <source>Show tooltip with image details</source>
        <translation>Afficher l&apos;infobulle des détails de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="55"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="10"/>
        <source>Bookmarks</source>
        <translation>Signets</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="65"/>
        <source>Storage Devices</source>
        <translation>Périphériques de stockage</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMPlaces.qml" line="144"/>
        <source>bookmarks and devices disabled</source>
        <translation>signets et périphériques désactivés</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/LMTweaks.qml" line="69"/>
        <source>Cancel and close</source>
        <translation>Annuler et fermer</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsAddressEdit.qml" line="171"/>
        <source>Click to edit location</source>
        <translation>Cliquer pour modifier l&apos;emplacement</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditMenu.qml" line="20"/>
        <source>Edit location</source>
        <translation>Modifier l&apos;emplacement</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsFolderList.qml" line="92"/>
        <source>no subfolders found</source>
        <translation>aucun sous-dossier trouvé</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="17"/>
        <source>Go backwards in history</source>
        <translation>Reculer dans l&apos;historique</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="23"/>
        <source>Go forwards in history</source>
        <translation>Avancer dans l&apos;historique</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavMenu.qml" line="29"/>
        <source>Go up a level</source>
        <translation>Remonter d&apos;un niveau</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="99"/>
        <source>Show files as grid</source>
        <translation>Afficher les fichiers en grille</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="109"/>
        <source>Show files as list</source>
        <translation>Afficher les fichiers en liste</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsNavigation.qml" line="117"/>
        <source>Show files in masonry layout</source>
        <translation>Afficher les fichiers en mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsPathMenu.qml" line="37"/>
        <source>Navigate to this location</source>
        <translation>Aller à cet emplacement</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsSettingsButton.qml" line="14"/>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsVirtualLabel.qml" line="26"/>
        <location filename="../qml/filedialog/parts/places/LMPlacesVirtualEntry.qml" line="30"/>
        <source>virtual folder</source>
        <translation>dossier virtuel</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="125"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="122"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="81"/>
        <source>%1 image</source>
        <translation>%1 image</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewGrid.qml" line="126"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewList.qml" line="123"/>
        <location filename="../qml/filedialog/parts/fileviews/LMFileViewMasonryTile.qml" line="82"/>
        <source>%1 images</source>
        <translation>%1 images</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="17"/>
        <source>Show entry</source>
        <translation>Afficher l&apos;entrée</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="18"/>
        <source>Hide entry</source>
        <translation>Masquer l&apos;entrée</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="28"/>
        <source>Remove entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="37"/>
        <source>Hide hidden entries</source>
        <translation>Masquer les entrées cachées</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="38"/>
        <source>Show hidden entries</source>
        <translation>Afficher les entrées cachées</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="47"/>
        <source>Hide bookmarked places</source>
        <translation>Masquer les emplacements en signet</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="48"/>
        <source>Show bookmarked places</source>
        <translation>Afficher les emplacements en signet</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="53"/>
        <source>Hide storage devices</source>
        <translation>Masquer les périphériques de stockage</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/places/LMPlacesMenu.qml" line="54"/>
        <source>Show storage devices</source>
        <translation>Afficher les périphériques de stockage</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="13"/>
        <source>show bookmarks</source>
        <translation>afficher les signets</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="17"/>
        <source>show devices</source>
        <translation>afficher les périphériques</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsBookmarks.qml" line="22"/>
        <source>show temporary devices</source>
        <translation>afficher les périphériques temporaires</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="8"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="15"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="25"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="56"/>
        <source>show</source>
        <translation>afficher</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="19"/>
        <source>higher resolution</source>
        <translation>résolution plus élevée</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="24"/>
        <source>blur</source>
        <translation>flou</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="29"/>
        <source>mute colors</source>
        <translation>atténuer les couleurs</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="34"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="29"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="61"/>
        <source>scale and crop</source>
        <translation>redimensionner et rogner</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsPreview.qml" line="41"/>
        <source>color intensity</source>
        <translation>intensité des couleurs</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="9"/>
        <source>Thumbnails</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="36"/>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="38"/>
        <source>independent size</source>
        <translation>taille indépendante</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="44"/>
        <source>follow global size</source>
        <translation>suivre la taille globale</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="53"/>
        <source>folder thumbnails</source>
        <translation>vignettes de dossier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="68"/>
        <source>autoload</source>
        <translation>chargement auto</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="77"/>
        <source>enable autoload</source>
        <translation>activer le chargement auto</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="81"/>
        <source>sort thumbnail by:</source>
        <translation>trier les vignettes par&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="84"/>
        <source>same as main view</source>
        <translation>comme la vue principale</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="91"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="98"/>
        <source>natural name</source>
        <translation>nom naturel</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="105"/>
        <source>time modified</source>
        <translation>date de modification</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="112"/>
        <source>file size</source>
        <translation>taille du fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="119"/>
        <source>file type</source>
        <translation>type de fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="126"/>
        <source>sort order:</source>
        <translation>ordre de tri&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="128"/>
        <source>ascending</source>
        <translation>croissant</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="135"/>
        <source>descending</source>
        <translation>décroissant</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="145"/>
        <source>loop</source>
        <translation>boucle</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="149"/>
        <source>enable loop</source>
        <translation>activer la boucle</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="154"/>
        <source>timeout</source>
        <translation>délai</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="162"/>
        <source>1 second</source>
        <translation>1 seconde</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsThumbnails.qml" line="168"/>
        <source>half a second</source>
        <translation>une demi-seconde</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="8"/>
        <source>View</source>
        <translation>Affichage</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="13"/>
        <source>layout</source>
        <translation>disposition</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="15"/>
        <source>list view</source>
        <translation>vue en liste</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="22"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="74"/>
        <source>grid view</source>
        <translation>vue en grille</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="27"/>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="78"/>
        <source>masonry view</source>
        <translation>vue en mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="34"/>
        <source>drag and drop</source>
        <translation>glisser-déposer</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="36"/>
        <source>enable for list view</source>
        <translation>activer pour la vue en liste</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="40"/>
        <source>enable for grid view</source>
        <translation>activer pour la vue en grille</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="44"/>
        <source>enable for masonry view</source>
        <translation>activer pour la vue en mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="48"/>
        <source>enable for bookmarks</source>
        <translation>activer pour les signets</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="56"/>
        <source>padding</source>
        <translation>marge intérieure</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="72"/>
        <source>filename labels</source>
        <translation>étiquettes des noms de fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="84"/>
        <source>select with single click</source>
        <translation>sélectionner d&apos;un simple clic</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="88"/>
        <source>remember selections</source>
        <translation>mémoriser les sélections</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="92"/>
        <source>hidden files</source>
        <translation>fichiers cachés</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="96"/>
        <source>tooltips</source>
        <translation>infobulles</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/settingsmenu/LMFileDialogSettingsView.qml" line="103"/>
        <source>restore previous folder</source>
        <translation>restaurer le dossier précédent</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="38"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksFiletypes.qml" line="46"/>
        <source>All supported images</source>
        <translation>Toutes les images prises en charge</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="12"/>
        <source>reverse order</source>
        <translation>ordre inverse</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="13"/>
        <source>Natural Name</source>
        <translation>Nom naturel</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="16"/>
        <source>Time modified</source>
        <translation>Date de modification</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="14"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="15"/>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="17"/>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksSort.qml" line="26"/>
        <source>Sort by: </source>
        <translation>Trier par&#xa0;: </translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="25"/>
        <source>Zoom:</source>
        <translation>Zoom&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/tweaks/LMTweaksZoom.qml" line="29"/>
        <source>Adjust size of files and folders</source>
        <translation>Ajuster la taille des fichiers et dossiers</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="253"/>
        <source>Location:</source>
        <translation>Emplacement&#xa0;:</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="508"/>
        <source>it cannot be opened: %1</source>
        <translation>impossible de l&apos;ouvrir&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="514"/>
        <source>it is larger than %1 MB</source>
        <translation>il dépasse %1 Mo</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="524"/>
        <source>it is damaged at line %1, column %2: %3</source>
        <translation>il est endommagé à la ligne %1, colonne %2&#xa0;: %3</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="531"/>
        <source>it is not a bookmarks file</source>
        <translation>ce n&apos;est pas un fichier de signets</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="578"/>
        <source>The change could not be stored, %1. The bookmarks file is left as it is: %2</source>
        <translation>La modification n’a pas pu être enregistrée, %1. Le fichier des signets reste tel quel : %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="692"/>
        <source>The bookmarks file cannot be read, %1. It is left as it is: %2</source>
        <translation>Impossible de lire le fichier de signets&#xa0;: %1. Il est laissé tel quel&#xa0;: %2</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="729"/>
        <source>Only the first %1 of %2 bookmarks are shown.</source>
        <translation>Seuls les %1 premiers signets sur %2 sont affichés.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="732"/>
        <source>%1 bookmarks with an address longer than %2 characters are left out.</source>
        <translation>%1 signets dont l&apos;adresse dépasse %2 caractères sont ignorés.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="736"/>
        <source>Titles longer than %1 characters are shown shortened.</source>
        <translation>Les titres de plus de %1 caractères sont affichés abrégés.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfiledialog.cpp" line="751"/>
        <source>Home</source>
        <translation>Dossier personnel</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="88"/>
        <source>Are you sure?</source>
        <translation>Êtes-vous sûr&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/elements/LMFileDeleteConfirm.qml" line="97"/>
        <source>Are you sure you want to do this???</source>
        <translation>Voulez-vous vraiment faire cela&#xa0;???</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="13"/>
        <source>Undo</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="19"/>
        <source>Redo</source>
        <translation>Rétablir</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="26"/>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="32"/>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="38"/>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="44"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../qml/filedialog/parts/breadcrumbs/LMBreadCrumbsEditContextMenu.qml" line="49"/>
        <source>Clear</source>
        <translation>Effacer</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="48"/>
        <source>permission denied</source>
        <translation>permission refusée</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="50"/>
        <source>the drive is read-only</source>
        <translation>le disque est en lecture seule</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="53"/>
        <source>no space left on the drive</source>
        <translation>plus d&apos;espace libre sur le disque</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="55"/>
        <source>no such file or folder</source>
        <translation>fichier ou dossier introuvable</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="57"/>
        <source>a part of the path is not a folder</source>
        <translation>une partie du chemin n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="59"/>
        <source>a folder is in the way</source>
        <translation>un dossier est dans le chemin</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="61"/>
        <source>the name is too long</source>
        <translation>le nom est trop long</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="63"/>
        <source>a file of that name exists already</source>
        <translation>un fichier de ce nom existe déjà</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="65"/>
        <source>the drive reported a read or write error</source>
        <translation>le disque a signalé une erreur de lecture ou d&apos;écriture</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="67"/>
        <source>not a regular file</source>
        <translation>pas un fichier ordinaire</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="69"/>
        <source>no free name in the trash</source>
        <translation>aucun nom libre dans la corbeille</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="71"/>
        <source>the system gave no reason</source>
        <translation>le système n&apos;a donné aucune raison</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptsfilemanagement.cpp" line="537"/>
        <source>the trash cannot be used</source>
        <translation>la corbeille est inutilisable</translation>
    </message>
</context>
<context>
    <name>filefoldermodel</name>
    <message>
        <location filename="../qml/image/LMImage.qml" line="356"/>
        <source>Folder could not be opened!</source>
        <translation>Impossible d&apos;ouvrir le dossier&#xa0;!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="161"/>
        <source>No permission to open the folder %1</source>
        <translation>Pas l&apos;autorisation d&apos;ouvrir le dossier %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="162"/>
        <source>The folder %1 does not exist</source>
        <translation>Le dossier %1 n&apos;existe pas</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="165"/>
        <source>%1 is not a folder</source>
        <translation>%1 n&apos;est pas un dossier</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="167"/>
        <source>No permission to read the folder %1</source>
        <translation>Pas l&apos;autorisation de lire le dossier %1</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="355"/>
        <source>Files left out</source>
        <translation>Fichiers ignorés</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/other/lmc_filefoldermodel.cpp" line="356"/>
        <source>These names in %1 are not valid UTF-8 and cannot be opened: %2</source>
        <translation>Ces noms dans %1 ne sont pas en UTF-8 valide et ne peuvent pas être ouverts&#xa0;: %2</translation>
    </message>
</context>
<context>
    <name>filemanagement</name>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="7"/>
        <source>Copy here</source>
        <translation>Copier ici</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMCopy.qml" line="8"/>
        <source>An error occured, file could not be copied.</source>
        <translation>Une erreur s&apos;est produite, le fichier n&apos;a pas pu être copié.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="9"/>
        <source>Delete?</source>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="10"/>
        <source>Are you sure you want to delete this file?</source>
        <translation>Voulez-vous vraiment supprimer ce fichier&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="11"/>
        <source>You can either move the file to trash (Enter) from where you can restore it again, or you can delete it permanently (Shift+Enter).</source>
        <translation>Vous pouvez soit déplacer le fichier dans la corbeille (Entrée), d&apos;où vous pourrez le restaurer, soit le supprimer définitivement (Shift+Enter).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="13"/>
        <source>Move to trash</source>
        <translation>Mettre à la corbeille</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="15"/>
        <source>Delete permanently</source>
        <translation>Supprimer définitivement</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="35"/>
        <location filename="../qml/actions/LMFileTransfer.qml" line="43"/>
        <location filename="../qml/actions/LMRename.qml" line="47"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="305"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="36"/>
        <source>An error occured, file could not be moved to trash (%1).</source>
        <translation>Une erreur s&apos;est produite, le fichier n&apos;a pas pu être déplacé dans la corbeille (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMDelete.qml" line="37"/>
        <source>An error occured, file could not be deleted permanently (%1).</source>
        <translation>Une erreur s&apos;est produite, le fichier n&apos;a pas pu être supprimé définitivement (%1).</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="8"/>
        <source>Move here</source>
        <translation>Déplacer ici</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMMove.qml" line="9"/>
        <source>An error occured, file could not be moved.</source>
        <translation>Une erreur s&apos;est produite, le fichier n&apos;a pas pu être déplacé.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="19"/>
        <location filename="../qml/actions/LMRename.qml" line="134"/>
        <source>Rename file</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="59"/>
        <source>Unable to continue, a file with the target filename already exists.</source>
        <translation>Impossible de continuer, un fichier portant le nom cible existe déjà.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="66"/>
        <source>An error occured, file could not be renamed.</source>
        <translation>Une erreur s&apos;est produite, le fichier n&apos;a pas pu être renommé.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMRename.qml" line="162"/>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="161"/>
        <source>File successfully deleted</source>
        <translation>Fichier supprimé</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="165"/>
        <source>File successfully moved to trash</source>
        <translation>Fichier déplacé dans la corbeille</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="162"/>
        <source>Could not delete file (%1)</source>
        <translation>Impossible de supprimer le fichier (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="166"/>
        <source>Could not move file to trash (%1)</source>
        <translation>Impossible de déplacer le fichier dans la corbeille (%1)</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="292"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="307"/>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="295"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Trash</source>
        <translation>Corbeille</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="303"/>
        <source>Nothing to restore</source>
        <translation>Rien à restaurer</translation>
    </message>
</context>
<context>
    <name>filter</name>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="14"/>
        <source>Filter images in current directory</source>
        <translation>Filtrer les images du dossier actuel</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="46"/>
        <source>Filter</source>
        <translation>Filtrer</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="56"/>
        <source>Remove filter</source>
        <translation>Supprimer le filtre</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="221"/>
        <source>No matches found</source>
        <translation>Aucune correspondance</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="222"/>
        <source>No files match the requested filter.</source>
        <translation>Aucun fichier ne correspond au filtre demandé.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="286"/>
        <source>To filter by file extension, start the term with a dot. Setting the width or height of the resolution to 0 ignores that dimension.</source>
        <translation>Pour filtrer par extension de fichier, commencez le terme par un point. Une largeur ou une hauteur de résolution à 0 ignore cette dimension.</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="304"/>
        <source>File name/extension:</source>
        <translation>Nom/extension de fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="317"/>
        <source>Enter terms</source>
        <translation>Saisir des termes</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="326"/>
        <source>Image Resolution</source>
        <translation>Résolution de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>greater than</source>
        <translation>supérieure à</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="339"/>
        <location filename="../qml/actions/LMFilter.qml" line="396"/>
        <source>less than</source>
        <translation>inférieure à</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="382"/>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="435"/>
        <source>Rating</source>
        <translation>Note</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at least</source>
        <translation>au moins</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="445"/>
        <source>at most</source>
        <translation>au plus</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="459"/>
        <source>not rated</source>
        <translation>sans note</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFilter.qml" line="477"/>
        <source>Please note that filtering by image resolution can take a little while, depending on the number of images in the folder.</source>
        <translation>Notez que le filtrage par résolution d&apos;image peut prendre un peu de temps, selon le nombre d&apos;images dans le dossier.</translation>
    </message>
</context>
<context>
    <name>find</name>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="12"/>
        <source>Find in current directory</source>
        <translation>Rechercher dans le dossier actuel</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="24"/>
        <source>(no shortcut set)</source>
        <translation>(aucun raccourci défini)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="30"/>
        <source>Find</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="35"/>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="91"/>
        <source>Enter here a term you want to search for. You can keep jumping to the next match (if any) by activating the shortcut for that action:</source>
        <translation>Saisissez ici le terme à rechercher. Vous pouvez passer à la correspondance suivante (s&apos;il y en a) en activant le raccourci de cette action&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="101"/>
        <source>Enter here your search term</source>
        <translation>Saisissez ici votre recherche</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMFind.qml" line="107"/>
        <source>You can start your search through the button below or by pressing the Enter or Return key. Pressing the Esc key will clear the current search string or, if nothing is entered, hide the search.</source>
        <translation>Vous pouvez lancer la recherche avec le bouton ci-dessous ou en appuyant sur la touche Entrée ou Retour. La touche Échap efface la recherche en cours ou, si rien n&apos;est saisi, masque la recherche.</translation>
    </message>
</context>
<context>
    <name>image</name>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="43"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="97"/>
        <source>Click to play/pause</source>
        <translation>Cliquer pour lire/mettre en pause</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="77"/>
        <source>Save current frame to new file</source>
        <extracomment>The frame here refers to one of the images making up an animation of a gif or other animated image</extracomment>
        <translation>Enregistrer l&apos;image actuelle de l&apos;animation dans un nouveau fichier</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMAnimatedImageControls.qml" line="89"/>
        <source>Lock left/right arrow keys to frame navigation</source>
        <translation>Réserver les flèches gauche/droite à la navigation entre les images de l&apos;animation</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="33"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="24"/>
        <source>Lock left/right arrow keys to page navigation</source>
        <translation>Réserver les flèches gauche/droite à la navigation entre les pages</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="79"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="41"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="265"/>
        <source>Unlock arrow keys</source>
        <translation>Libérer les touches fléchées</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="80"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="42"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="266"/>
        <source>Lock arrow keys</source>
        <translation>Réserver les touches fléchées</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="85"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="47"/>
        <source>Viewer mode</source>
        <translation>Mode lecture</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="91"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="53"/>
        <location filename="../qml/image/components/LMVideoControls.qml" line="272"/>
        <source>Reset position</source>
        <translation>Réinitialiser la position</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMArchiveControls.qml" line="96"/>
        <location filename="../qml/image/components/LMDocumentControls.qml" line="58"/>
        <source>Hide controls</source>
        <translation>Masquer les commandes</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="45"/>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="46"/>
        <source>No bar/QR codes found.</source>
        <translation>Aucun code-barres/QR code trouvé.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="48"/>
        <location filename="../qml/image/components/LMBarCodes.qml" line="51"/>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="49"/>
        <source>1 bar/QR code found.</source>
        <translation>1 code-barres/QR code trouvé.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMBarCodes.qml" line="52"/>
        <source>%1 bar/QR codes found.</source>
        <translation>%1 codes-barres/QR codes trouvés.</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="32"/>
        <source>Go to first page</source>
        <translation>Aller à la première page</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="45"/>
        <source>Go to previous page</source>
        <translation>Aller à la page précédente</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="58"/>
        <source>Go to next page</source>
        <translation>Aller à la page suivante</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="69"/>
        <source>Go to last page</source>
        <translation>Aller à la dernière page</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="82"/>
        <source>Page %1/%2</source>
        <translation>Page %1/%2</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMControlBarPages.qml" line="99"/>
        <source>Click to enter viewer mode</source>
        <translation>Cliquer pour passer en mode lecture</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="108"/>
        <source>Minimap</source>
        <translation>Mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="153"/>
        <source>Very small minimap</source>
        <translation>Très petite mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="157"/>
        <source>Small minimap</source>
        <translation>Petite mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="161"/>
        <source>Normal minimap</source>
        <translation>Mini-carte normale</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="165"/>
        <source>Large minimap</source>
        <translation>Grande mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="169"/>
        <source>Very large minimap</source>
        <translation>Très grande mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMinimap.qml" line="174"/>
        <source>Hide minimap</source>
        <translation>Masquer la mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="44"/>
        <source>Toggle autoplay</source>
        <translation>Activer/désactiver la lecture auto</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMMotionPhotoControls.qml" line="55"/>
        <source>Play/Pause motion photo</source>
        <translation>Lire/mettre en pause la photo animée</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMPhotoSphereControls.qml" line="40"/>
        <source>Lock arrow keys to moving photo sphere</source>
        <translation>Réserver les touches fléchées au déplacement dans la photo sphère</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="54"/>
        <source>Lock left/right arrow keys to jumping forwards/backwards 5 seconds</source>
        <translation>Réserver les flèches gauche/droite aux sauts de 5 secondes en avant/arrière</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="174"/>
        <source>Volume:</source>
        <translation>Volume&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="175"/>
        <source>Click to mute/unmute</source>
        <translation>Cliquer pour couper/rétablir le son</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Pause video</source>
        <translation>Mettre la vidéo en pause</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="255"/>
        <source>Play video</source>
        <translation>Lire la vidéo</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Unmute</source>
        <translation>Rétablir le son</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMVideoControls.qml" line="260"/>
        <source>Mute</source>
        <translation>Couper le son</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageAnimated.qml" line="146"/>
        <source>The frame was not saved</source>
        <translation>L&apos;image de l&apos;animation n&apos;a pas été enregistrée</translation>
    </message>
</context>
<context>
    <name>imageprovider</name>
    <message>
        <location filename="../qml/image/imageitems/LMImageLoadError.qml" line="12"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="218"/>
        <source>Image failed to load!</source>
        <translation>Échec du chargement de l&apos;image&#xa0;!</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMImageNormal.qml" line="110"/>
        <source>The image is incomplete</source>
        <translation>L&apos;image est incomplète</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="139"/>
        <source>The video could not be played.</source>
        <translation>Impossible de lire la vidéo.</translation>
    </message>
    <message>
        <location filename="../qml/image/imageitems/LMVideoQt.qml" line="248"/>
        <source>Video failed to load!</source>
        <translation>Échec du chargement de la vidéo&#xa0;!</translation>
    </message>
    <message>
        <location filename="../cplusplus/images/provider/lmc_asyncimageresponsethumb.cpp" line="149"/>
        <location filename="../cplusplus/images/provider/lmc_providerfull.cpp" line="138"/>
        <source>File failed to load, it does not exist!</source>
        <translation>Échec du chargement du fichier, il n&apos;existe pas&#xa0;!</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="369"/>
        <source>Application of color profile failed.</source>
        <translation>Échec de l&apos;application du profil colorimétrique.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/scripts/lmc_scriptscolorprofiles.cpp" line="377"/>
        <source>Application of color profiles failed repeatedly. Support for color spaces will be disabled, but can be enabled again in the settings manager.</source>
        <translation>L&apos;application des profils colorimétriques a échoué à plusieurs reprises. La prise en charge des espaces colorimétriques va être désactivée, mais elle peut être réactivée dans le gestionnaire des paramètres.</translation>
    </message>
</context>
<context>
    <name>logging</name>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="20"/>
        <source>Log/Debug</source>
        <translation>Journal/Débogage</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="99"/>
        <source>Debug/Log</source>
        <translation>Débogage/Journal</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="137"/>
        <source>enable</source>
        <translation>activer</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="162"/>
        <source>copy to clipboard</source>
        <translation>copier dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="166"/>
        <source>save to file</source>
        <translation>enregistrer dans un fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="173"/>
        <source>Saving failed</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMLogging.qml" line="174"/>
        <source>The log could not be saved to this file:</source>
        <translation>Impossible d&apos;enregistrer le journal dans ce fichier&#xa0;:</translation>
    </message>
</context>
<context>
    <name>mapexplorer</name>
    <message>
        <location filename="../qml/mapexplorer/LMMapExplorer.qml" line="12"/>
        <source>Map explorer</source>
        <translation>Explorateur de carte</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="280"/>
        <source>Zoom to location</source>
        <translation>Zoomer sur l&apos;emplacement</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="284"/>
        <source>Load image</source>
        <translation>Charger l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="288"/>
        <source>Copy location to clipboard</source>
        <translation>Copier l&apos;emplacement dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="300"/>
        <source>no images with location data in current folder</source>
        <translation>aucune image avec données de localisation dans le dossier actuel</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImages.qml" line="312"/>
        <source>no images in currently visible area</source>
        <translation>aucune image dans la zone visible</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="23"/>
        <source>Image zoom:</source>
        <translation>Zoom des images&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerImagesTweaks.qml" line="48"/>
        <source>scale and crop thumbnails</source>
        <translation>redimensionner et rogner les vignettes</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="229"/>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="407"/>
        <source>Copy location to clipboard:</source>
        <translation>Copier l&apos;emplacement dans le presse-papiers&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMap.qml" line="398"/>
        <source>Click to show a menu for copying location to clipboard.</source>
        <translation>Cliquer pour afficher un menu de copie de l&apos;emplacement dans le presse-papiers.</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="29"/>
        <source>Map zoom:</source>
        <translation>Zoom de la carte&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/mapexplorer/parts/LMMapExplorerMapTweaks.qml" line="53"/>
        <source>Reset view</source>
        <translation>Réinitialiser la vue</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="74"/>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="117"/>
        <source>No usable map tile server is set</source>
        <translation>Aucun serveur de tuiles de carte utilisable n&apos;est défini</translation>
    </message>
    <message>
        <location filename="../cplusplus/mapexplorer/lmc_maptiles.cpp" line="394"/>
        <source>Map tiles could not be loaded from %1</source>
        <translation>Impossible de charger les tuiles de carte depuis %1</translation>
    </message>
</context>
<context>
    <name>metadata</name>
    <message>
        <location filename="../qml/elements/LMMetaDataEntry.qml" line="15"/>
        <source>Copy value to clipboard</source>
        <translation>Copier la valeur dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModern.qml" line="188"/>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="57"/>
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="68"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="89"/>
        <source>Dimensions</source>
        <translation>Dimensions</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="73"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="78"/>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="83"/>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="91"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="126"/>
        <source>Make</source>
        <translation>Fabricant</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="96"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="131"/>
        <source>Model</source>
        <translation>Modèle</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="101"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="136"/>
        <source>Software</source>
        <translation>Logiciel</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="109"/>
        <source>Time Photo was Taken</source>
        <translation>Date de la prise de vue</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="114"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="144"/>
        <source>Exposure Time</source>
        <translation>Temps d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="119"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="149"/>
        <source>Flash</source>
        <translation>Flash</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="129"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="159"/>
        <source>Scene Type</source>
        <translation>Type de scène</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="134"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="164"/>
        <source>Focal Length</source>
        <translation>Focale</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="139"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="169"/>
        <source>F Number</source>
        <translation>Nombre f</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="144"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="174"/>
        <source>Light Source</source>
        <translation>Source de lumière</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="152"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="182"/>
        <source>Keywords</source>
        <translation>Mots-clés</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="157"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="187"/>
        <source>Location</source>
        <translation>Lieu</translation>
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
        <translation>Position GPS</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/LMMetaDataModernContent.qml" line="174"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="103"/>
        <source>Click to copy value to clipboard, Ctrl+Click to open location in online map service</source>
        <translation>Cliquer pour copier la valeur dans le presse-papiers, Ctrl+Clic pour ouvrir l&apos;emplacement dans un service de carte en ligne</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="23"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="16"/>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="33"/>
        <source>GPS map</source>
        <translation>Carte GPS</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="62"/>
        <source>Adjust height dynamically</source>
        <translation>Ajuster la hauteur dynamiquement</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="72"/>
        <source>Reset size to default</source>
        <translation>Rétablir la taille par défaut</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="10"/>
        <source>Window buttons</source>
        <translation>Boutons de fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="79"/>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="84"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="94"/>
        <source>Image #</source>
        <translation>Image n°</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="111"/>
        <source>Created</source>
        <translation>Création</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedEntries.qml" line="118"/>
        <source>Last modified</source>
        <translation>Dernière modification</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="30"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="24"/>
        <source>Visible labels</source>
        <translation>Étiquettes visibles</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="28"/>
        <source>Map service</source>
        <translation>Service de carte</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>Failed</source>
        <translation>Échec</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="277"/>
        <source>The star rating could not be saved.</source>
        <translation>La note en étoiles n&apos;a pas pu être enregistrée.</translation>
    </message>
</context>
<context>
    <name>navigate</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="58"/>
        <source>Navigate to previous image in folder</source>
        <translation>Aller à l&apos;image précédente du dossier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="72"/>
        <source>Navigate to next image in folder</source>
        <translation>Aller à l&apos;image suivante du dossier</translation>
    </message>
</context>
<context>
    <name>navigation</name>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="113"/>
        <source>No next sibling found.</source>
        <translation>Aucun fichier voisin suivant trouvé.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="114"/>
        <source>No previous sibling found.</source>
        <translation>Aucun fichier voisin précédent trouvé.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="265"/>
        <source>Nothing found</source>
        <translation>Rien trouvé</translation>
    </message>
</context>
<context>
    <name>other</name>
    <message>
        <location filename="../qml/LMMainWindow.qml" line="634"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Ceci est une version bêta, destinée uniquement aux tests.</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="20"/>
        <source>Thumbnails</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Vignettes</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="22"/>
        <source>Main menu</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location filename="../qml/other/LMBackgroundMessageModern.qml" line="24"/>
        <source>Metadata</source>
        <extracomment>Label shown at start-up before a file is loaded</extracomment>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <location filename="../qml/other/LMStartMessageModern.qml" line="84"/>
        <location filename="../qml/other/integrated/LMBackgroundMessageIntegrated.qml" line="93"/>
        <source>Open a file</source>
        <extracomment>Part of the message shown in the main view before any image is loaded</extracomment>
        <translation>Ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="91"/>
        <source>Exit face tagging mode</source>
        <translation>Quitter le mode étiquetage des visages</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="93"/>
        <source>Exit photo sphere</source>
        <translation>Quitter la photo sphère</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="94"/>
        <source>Enter photo sphere</source>
        <translation>Entrer dans la photo sphère</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="96"/>
        <source>Exit viewer mode</source>
        <translation>Quitter le mode lecture</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="97"/>
        <source>Enter viewer mode</source>
        <translation>Passer en mode lecture</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="114"/>
        <source>Click anywhere to open a file</source>
        <translation>Cliquez n&apos;importe où pour ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="118"/>
        <source>Select a file</source>
        <translation>Choisir un fichier</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="142"/>
        <source>Specify zoom level</source>
        <translation>Indiquer le niveau de zoom</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="96"/>
        <source>&amp;File</source>
        <translation>&amp;Fichier</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="99"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="151"/>
        <source>&amp;Open (browse images)</source>
        <translation>&amp;Ouvrir (parcourir les images)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="104"/>
        <source>&amp;Settings manager</source>
        <translation>&amp;Gestionnaire des paramètres</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="111"/>
        <source>&amp;Quit</source>
        <translation>&amp;Quitter</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="120"/>
        <source>&amp;Navigation</source>
        <translation>&amp;Navigation</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="124"/>
        <source>&amp;Next</source>
        <translation>&amp;Suivante</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="131"/>
        <source>&amp;Previous</source>
        <translation>&amp;Précédente</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="138"/>
        <source>&amp;Last</source>
        <translation>&amp;Dernière</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="144"/>
        <source>&amp;First</source>
        <translation>P&amp;remière</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="157"/>
        <source>&amp;Map explorer</source>
        <translation>&amp;Explorateur de carte</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="168"/>
        <source>&amp;Image</source>
        <translation>&amp;Image</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="172"/>
        <source>&amp;Rename</source>
        <translation>&amp;Renommer</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="178"/>
        <source>&amp;Copy</source>
        <translation>&amp;Copier</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="184"/>
        <source>&amp;Move</source>
        <translation>Dé&amp;placer</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="190"/>
        <source>&amp;Delete</source>
        <translation>&amp;Supprimer</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="197"/>
        <source>&amp;Zoom</source>
        <translation>&amp;Zoom</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="201"/>
        <source>&amp;In</source>
        <translation>Zoom &amp;avant</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="208"/>
        <source>&amp;Out</source>
        <translation>Zoom a&amp;rrière</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="215"/>
        <source>&amp;100%</source>
        <translation>&amp;100 %</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="222"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="248"/>
        <source>&amp;Reset</source>
        <translation>Réinitiali&amp;ser</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="230"/>
        <source>&amp;Rotate</source>
        <translation>Pi&amp;voter</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="234"/>
        <source>90° &amp;clockwise</source>
        <translation>90° sens &amp;horaire</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="241"/>
        <source>90° &amp;anticlockwise</source>
        <translation>90° sens &amp;antihoraire</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="256"/>
        <source>&amp;Mirror</source>
        <translation>&amp;Miroir</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="260"/>
        <source>Horizontal</source>
        <translation>Horizontal</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="267"/>
        <source>Vertical</source>
        <translation>Vertical</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="274"/>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="283"/>
        <source>&amp;Tag faces</source>
        <translation>É&amp;tiqueter les visages</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="289"/>
        <source>&amp;Copy to clipboard</source>
        <translation>Copier dans le pr&amp;esse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="295"/>
        <source>&amp;Detect QR/barcodes</source>
        <translation>&amp;Détecter les QR/codes-barres</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="305"/>
        <source>&amp;Folder</source>
        <translation>&amp;Dossier</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="313"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="330"/>
        <source>&amp;Setup</source>
        <translation>&amp;Configurer</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="319"/>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="336"/>
        <source>&amp;Quickstart</source>
        <translation>Démarrage &amp;rapide</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="343"/>
        <source>&amp;Find</source>
        <translation>&amp;Rechercher</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="349"/>
        <source>&amp;Find next</source>
        <translation>Rechercher &amp;suivant</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="355"/>
        <source>&amp;Filter images</source>
        <translation>&amp;Filtrer les images</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="362"/>
        <source>&amp;Streaming (Chromecast)</source>
        <translation>Diffusion (&amp;Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="368"/>
        <source>&amp;Open in default file manager</source>
        <translation>&amp;Ouvrir dans le gestionnaire de fichiers par défaut</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="384"/>
        <source>&amp;Help</source>
        <translation>&amp;Aide</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="388"/>
        <source>&amp;Online help</source>
        <translation>Aide en &amp;ligne</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="393"/>
        <source>&amp;About</source>
        <translation>À &amp;propos</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="17"/>
        <source>&amp;Extensions</source>
        <translation>&amp;Extensions</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="20"/>
        <source>Manage extensions</source>
        <translation>Gérer les extensions</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Show extension</source>
        <translation>Afficher l&apos;extension</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="79"/>
        <source>Toggle extension</source>
        <translation>Afficher/masquer l&apos;extension</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Disable extension</source>
        <translation>Désactiver l&apos;extension</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegratedExtensions.qml" line="84"/>
        <source>Enable extension</source>
        <translation>Activer l&apos;extension</translation>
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
        <translation>Rattacher à l&apos;interface principale</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMPopoutIcon.qml" line="34"/>
        <location filename="../qml/elements/LMTemplateExtensionFloating.qml" line="282"/>
        <location filename="../qml/elements/LMTemplateExtensionModal.qml" line="172"/>
        <location filename="../qml/elements/LMTemplateModal.qml" line="259"/>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="273"/>
        <source>Move to its own window</source>
        <translation>Détacher dans sa propre fenêtre</translation>
    </message>
</context>
<context>
    <name>quickinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="87"/>
        <source>Click here to show main menu</source>
        <translation>Cliquer ici pour afficher le menu principal</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="99"/>
        <source>Click here to not keep window in foreground</source>
        <translation>Cliquer ici pour ne plus garder la fenêtre au premier plan</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="100"/>
        <source>Click here to keep window in foreground</source>
        <translation>Cliquer ici pour garder la fenêtre au premier plan</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="111"/>
        <source>Click here to enter fullscreen mode</source>
        <translation>Cliquer ici pour passer en plein écran</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="112"/>
        <source>Click here to exit fullscreen mode</source>
        <translation>Cliquer ici pour quitter le plein écran</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="122"/>
        <source>Click here to minimize window</source>
        <translation>Cliquer ici pour réduire la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="134"/>
        <source>Click here to restore window</source>
        <translation>Cliquer ici pour restaurer la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="135"/>
        <source>Click here to maximize window</source>
        <translation>Cliquer ici pour agrandir la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernCell.qml" line="154"/>
        <source>Click here to close Lumento</source>
        <translation>Cliquer ici pour fermer Lumento</translation>
    </message>
</context>
<context>
    <name>sendora</name>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="100"/>
        <source>The upload service refused the connection.</source>
        <translation>Le service d&apos;envoi a refusé la connexion.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="101"/>
        <source>The address of the upload service was not found.</source>
        <translation>L&apos;adresse du service d&apos;envoi est introuvable.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="102"/>
        <source>The upload service did not answer in time.</source>
        <translation>Le service d&apos;envoi n&apos;a pas répondu à temps.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="103"/>
        <source>No secure connection to the upload service could be made: its certificate is not trusted.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée avec le service d&apos;envoi&#xa0;: son certificat n&apos;est pas approuvé.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="104"/>
        <source>The upload service denied the upload. The client id may be wrong.</source>
        <translation>Le service d&apos;envoi a refusé l&apos;envoi. L&apos;identifiant client est peut-être erroné.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="107"/>
        <source>The upload ended without an answer.</source>
        <translation>L&apos;envoi s&apos;est terminé sans réponse.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="109"/>
        <source>The upload service&apos;s answer was far too large to be one; it was not read.</source>
        <translation>La réponse du service d&apos;envoi était bien trop volumineuse pour en être une&#xa0;; elle n&apos;a pas été lue.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="111"/>
        <source>The upload service returned a link that is not an https:// address; it is neither shown nor kept.</source>
        <translation>Le service d&apos;envoi a renvoyé un lien qui n&apos;est pas une adresse https://&#xa0;; il n&apos;est ni affiché ni conservé.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="112"/>
        <source>The upload failed (network error %1).</source>
        <translation>Échec de l&apos;envoi (erreur réseau %1).</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="118"/>
        <source>This computer is not connected to a network.</source>
        <translation>Cet ordinateur n&apos;est connecté à aucun réseau.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="120"/>
        <source>The upload service could not be reached, or its certificate is not trusted.</source>
        <translation>Le service d&apos;envoi est injoignable, ou son certificat n&apos;est pas approuvé.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="122"/>
        <source>The upload service gave an answer that could not be understood.</source>
        <translation>Le service d&apos;envoi a donné une réponse incompréhensible.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="124"/>
        <source>Uploading is not available: the extension&apos;s library is missing.</source>
        <translation>L&apos;envoi n&apos;est pas disponible&#xa0;: la bibliothèque de l&apos;extension est absente.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="127"/>
        <source>There is no file to upload.</source>
        <translation>Il n&apos;y a aucun fichier à envoyer.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="128"/>
        <source>The file could not be read.</source>
        <translation>Impossible de lire le fichier.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="129"/>
        <source>Another upload is still running.</source>
        <translation>Un autre envoi est encore en cours.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="130"/>
        <source>The addresses of the upload service must begin with https://.</source>
        <translation>Les adresses du service d&apos;envoi doivent commencer par https://.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="132"/>
        <source>The upload could not start.</source>
        <translation>Impossible de démarrer l&apos;envoi.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="135"/>
        <source>The upload was cancelled.</source>
        <translation>L&apos;envoi a été annulé.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="139"/>
        <source>The upload service did not accept the image.</source>
        <translation>Le service d&apos;envoi n&apos;a pas accepté l&apos;image.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="204"/>
        <source>Uploading the image to %1...</source>
        <translation>Envoi de l&apos;image vers %1...</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="205"/>
        <source>The image was uploaded.</source>
        <translation>L&apos;image a été envoyée.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="253"/>
        <source>Link copied</source>
        <translation>Lien copié</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="254"/>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="64"/>
        <source>Copy link</source>
        <translation>Copier le lien</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="268"/>
        <source>Past uploads</source>
        <translation>Envois précédents</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="276"/>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/Sendora.qml" line="283"/>
        <source>Nothing was uploaded yet.</source>
        <translation>Rien n&apos;a encore été envoyé.</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraHistoryRow.qml" line="71"/>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="26"/>
        <source>Address of the upload service</source>
        <translation>Adresse du service d&apos;envoi</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="27"/>
        <source>Address that hands out the client id</source>
        <translation>Adresse qui fournit l&apos;identifiant client</translation>
    </message>
    <message>
        <location filename="../sendora/extension/qml/SendoraSettings.qml" line="28"/>
        <source>Client id (empty: asked of the address above)</source>
        <translation>Identifiant client (vide&#xa0;: demandé à l&apos;adresse ci-dessus)</translation>
    </message>
</context>
<context>
    <name>settingsmanager</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="416"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="318"/>
        <source>music volume during videos with audio:</source>
        <translation>volume de la musique pendant les vidéos avec son&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>mute</source>
        <translation>couper</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="421"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="323"/>
        <source>lower</source>
        <translation>baisser</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="422"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="324"/>
        <source>leave unchanged</source>
        <translation>ne pas modifier</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="444"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="341"/>
        <source>No music files selected</source>
        <translation>Aucun fichier musical sélectionné</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="522"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="409"/>
        <source>Move file up one position</source>
        <translation>Monter le fichier d&apos;une position</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="533"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="420"/>
        <source>Move file down one position</source>
        <translation>Descendre le fichier d&apos;une position</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="543"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="429"/>
        <source>Delete this file from the list</source>
        <translation>Retirer ce fichier de la liste</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="554"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="439"/>
        <source>Add music files</source>
        <translation>Ajouter des fichiers musicaux</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="560"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="446"/>
        <source>shuffle order</source>
        <translation>ordre aléatoire</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="188"/>
        <source>Enter a value</source>
        <translation>Saisir une valeur</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMAdvancedSlider.qml" line="215"/>
        <source>Click to edit</source>
        <translation>Cliquer pour modifier</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="10"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="16"/>
        <source>dimensions</source>
        <translation>dimensions</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="11"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="15"/>
        <source>image #/#</source>
        <translation>image n°/total</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="12"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="14"/>
        <source>file size</source>
        <translation>taille du fichier</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="13"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="13"/>
        <source>file type</source>
        <translation>type de fichier</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="14"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="27"/>
        <source>make</source>
        <translation>fabricant</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="15"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="28"/>
        <source>model</source>
        <translation>modèle</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="16"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="30"/>
        <source>software</source>
        <translation>logiciel</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="31"/>
        <source>time photo was taken</source>
        <translation>date de la prise de vue</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="18"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="18"/>
        <source>exposure time</source>
        <translation>temps d&apos;exposition</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="19"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="19"/>
        <source>flash</source>
        <translation>flash</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="21"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="29"/>
        <source>scene type</source>
        <translation>type de scène</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="22"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="20"/>
        <source>focal length</source>
        <translation>focale</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="23"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="21"/>
        <source>f-number</source>
        <translation>nombre f</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="24"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="25"/>
        <source>light source</source>
        <translation>source de lumière</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="25"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="24"/>
        <source>keywords</source>
        <translation>mots-clés</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="26"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="26"/>
        <source>location</source>
        <translation>lieu</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="27"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="17"/>
        <source>copyright</source>
        <translation>copyright</translation>
    </message>
    <message>
        <location filename="../qml/elements/LMMetaDataLabelsMenu.qml" line="28"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="22"/>
        <source>GPS position</source>
        <translation>position GPS</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="98"/>
        <source>fit thumbnails</source>
        <translation>ajuster les vignettes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="109"/>
        <source>scale and crop thumbnails</source>
        <translation>redimensionner et rogner les vignettes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="120"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="141"/>
        <source>same height, varying width</source>
        <translation>même hauteur, largeur variable</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="131"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="150"/>
        <source>keep small thumbnails small</source>
        <translation>garder petites les petites vignettes</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="146"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="302"/>
        <source>hide when not needed</source>
        <translation>masquer si inutile</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="157"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="309"/>
        <source>always keep visible</source>
        <translation>toujours visible</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="168"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="316"/>
        <source>hide when zoomed in</source>
        <translation>masquer en cas de zoom avant</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="181"/>
        <source>show filename labels</source>
        <translation>afficher les noms de fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="192"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="110"/>
        <source>show tooltips</source>
        <translation>afficher les infobulles</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="208"/>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="78"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="131"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="76"/>
        <location filename="../qml/other/integrated/LMSideBarIntegratedMenu.qml" line="32"/>
        <source>Manage in settings manager</source>
        <translation>Gérer dans le gestionnaire des paramètres</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="37"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="337"/>
        <source>hide behind screen edge</source>
        <translation>masquer derrière le bord de l&apos;écran</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/metadata/LMMetaDataModernMenu.qml" line="49"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="346"/>
        <source>use floating element</source>
        <translation>utiliser un élément flottant</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="71"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="17"/>
        <source>show</source>
        <translation>afficher</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="83"/>
        <source>manage window</source>
        <translation>gérer la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="90"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="29"/>
        <source>visibility</source>
        <translation>visibilité</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="95"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="32"/>
        <source>always</source>
        <translation>toujours</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="102"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="46"/>
        <source>cursor move</source>
        <translation>mouvement du curseur</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="109"/>
        <location filename="../qml/ongoing/modern/windowbuttons/LMWindowButtonsModernMenu.qml" line="60"/>
        <source>cursor near top edge</source>
        <translation>curseur près du bord supérieur</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="115"/>
        <source>position</source>
        <extracomment>The position here refers to the position of the statusinfo, where along the top edge of the window it should be aligned along</extracomment>
        <translation>position</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="117"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top left</source>
        <translation>en haut à gauche</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="121"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top center</source>
        <translation>en haut au centre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="125"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="252"/>
        <source>top right</source>
        <translation>en haut à droite</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="92"/>
        <source>manage sidebar</source>
        <translation>gérer la barre latérale</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="96"/>
        <source>move to right edge</source>
        <translation>déplacer vers le bord droit</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="97"/>
        <source>move to left edge</source>
        <translation>déplacer vers le bord gauche</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMSideBarIntegrated.qml" line="101"/>
        <source>close sidebar</source>
        <translation>fermer la barre latérale</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="75"/>
        <source>Unsaved changes</source>
        <translation>Modifications non enregistrées</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="85"/>
        <source>The settings on this page have changed. Do you want to apply or discard them?</source>
        <translation>Les paramètres de cette page ont été modifiés. Voulez-vous les appliquer ou les abandonner&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="95"/>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsConfirmUnsaved.qml" line="99"/>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="13"/>
        <source>Settings Manager</source>
        <translation>Gestionnaire des paramètres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="133"/>
        <source>Apply changes</source>
        <translation>Appliquer les modifications</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="140"/>
        <source>Revert changes</source>
        <translation>Annuler les modifications</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="509"/>
        <source>auto-save</source>
        <translation>enregistrement auto</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="520"/>
        <source>compact</source>
        <translation>compact</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="691"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="273"/>
        <source>Toggle a category</source>
        <translation>Activer/désactiver une catégorie</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>images</source>
        <translation>images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="693"/>
        <source>archives</source>
        <translation>archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>documents</source>
        <translation>documents</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="694"/>
        <source>videos</source>
        <translation>vidéos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsManager.qml" line="699"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="278"/>
        <source>Toggle a plugin</source>
        <translation>Activer/désactiver un module</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="29"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="21"/>
        <source>Interface</source>
        <translation>Interface</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="30"/>
        <source>Image view</source>
        <translation>Affichage de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="31"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="13"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="354"/>
        <source>Thumbnails</source>
        <translation>Vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="32"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="75"/>
        <source>File types</source>
        <translation>Types de fichiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="33"/>
        <source>Keyboard &amp; Mouse</source>
        <translation>Clavier et souris</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="34"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="73"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="92"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="94"/>
        <source>Manage</source>
        <translation>Gérer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="35"/>
        <source>Extensions</source>
        <translation>Extensions</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="36"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="22"/>
        <source>Other</source>
        <translation>Autres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="40"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="53"/>
        <source>Overall Interface</source>
        <translation>Interface générale</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="41"/>
        <source>Window mode</source>
        <translation>Mode fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="42"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="191"/>
        <source>Window buttons</source>
        <translation>Boutons de fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="43"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="149"/>
        <source>Accent color</source>
        <translation>Couleur d&apos;accentuation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="44"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="54"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="62"/>
        <source>Font weight</source>
        <translation>Graisse de police</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="45"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="55"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="147"/>
        <source>Background</source>
        <translation>Arrière-plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="46"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="56"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="51"/>
        <source>Notification</source>
        <translation>Notification</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="47"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="107"/>
        <source>Popout</source>
        <translation>Détachement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="48"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="120"/>
        <source>Edges</source>
        <translation>Bords</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="49"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="57"/>
        <source>Context Menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="50"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="58"/>
        <source>Status Info</source>
        <translation>Infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="62"/>
        <source>Look</source>
        <translation>Apparence</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="63"/>
        <source>Interaction</source>
        <translation>Interaction</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="64"/>
        <source>File list</source>
        <translation>Liste des fichiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="65"/>
        <source>Image processing</source>
        <translation>Traitement d&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="66"/>
        <source>Cache and Preloading</source>
        <translation>Cache et préchargement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="67"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="15"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="17"/>
        <source>Metadata</source>
        <translation>Métadonnées</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="68"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="85"/>
        <source>Face tags</source>
        <translation>Étiquettes de visage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="70"/>
        <source>Image</source>
        <translation>Image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="71"/>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="72"/>
        <source>Thumbnail bar</source>
        <translation>Barre de vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="76"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="36"/>
        <source>Animated images</source>
        <translation>Images animées</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="77"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="35"/>
        <source>RAW images</source>
        <translation>Images RAW</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="45"/>
        <source>Archives</source>
        <translation>Archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="79"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="85"/>
        <source>Documents</source>
        <translation>Documents</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="80"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="59"/>
        <source>Videos</source>
        <translation>Vidéos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="81"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="36"/>
        <source>Motion/Live photos</source>
        <translation>Photos animées/Live</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="82"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="55"/>
        <source>Photo spheres</source>
        <translation>Photos sphères</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="84"/>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="95"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="620"/>
        <source>Shortcuts</source>
        <translation>Raccourcis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="85"/>
        <source>External Shortcuts</source>
        <translation>Raccourcis externes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="86"/>
        <source>Duplicate Shortcuts</source>
        <translation>Raccourcis en double</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="87"/>
        <source>Extra mouse settings</source>
        <translation>Réglages souris supplémentaires</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="88"/>
        <source>Extra keyboard settings</source>
        <translation>Réglages clavier supplémentaires</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="90"/>
        <source>Session handling</source>
        <translation>Gestion de session</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="91"/>
        <source>Tray icon</source>
        <translation>Icône de notification</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="97"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="13"/>
        <source>File dialog</source>
        <translation>Sélecteur de fichiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="98"/>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/LMSettingsTabs.qml" line="99"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="14"/>
        <source>Map explorer</source>
        <translation>Explorateur de carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="35"/>
        <source>Click to close</source>
        <translation>Cliquer pour fermer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="79"/>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="110"/>
        <source>Click to enable</source>
        <translation>Cliquer pour activer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingFiletypesToggle.qml" line="80"/>
        <source>Click to disable</source>
        <translation>Cliquer pour désactiver</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/elements/LMSettingsResetButton.qml" line="21"/>
        <source>reset to default values</source>
        <translation>rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="64"/>
        <source>Trusted: restart Lumento to use this extension.</source>
        <translation>Approuvée&#xa0;: redémarrez Lumento pour utiliser cette extension.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsFailedRow.qml" line="77"/>
        <source>Trust this extension</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Approuver cette extension</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="9"/>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="10"/>
        <source>Author</source>
        <translation>Auteur</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="11"/>
        <source>Contact</source>
        <translation>Contact</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="12"/>
        <source>Website:</source>
        <translation>Site web&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsInfo.js" line="13"/>
        <source>Loaded from</source>
        <translation>Chargée depuis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="135"/>
        <source>Trust extension?</source>
        <translation>Approuver l&apos;extension&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="136"/>
        <source>Name:</source>
        <translation>Nom&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="137"/>
        <source>Are you sure you want to enable this extension? This will take effect the next time you start Lumento.</source>
        <translation>Voulez-vous vraiment activer cette extension&#xa0;? Cela prendra effet au prochain démarrage de Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="160"/>
        <source>Extension updated. It stays disabled until the next start of Lumento.</source>
        <translation>Extension mise à jour. Elle reste désactivée jusqu&apos;au prochain démarrage de Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="161"/>
        <source>Extension successfully installed.</source>
        <translation>Extension installée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="162"/>
        <source>Extension failed to install.</source>
        <translation>Échec de l&apos;installation de l&apos;extension.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="163"/>
        <source>Extension was not installed.</source>
        <translation>L&apos;extension n&apos;a pas été installée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="164"/>
        <source>Extensions support not available.</source>
        <translation>Prise en charge des extensions non disponible.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="165"/>
        <source>Extension was installed but not all files could be extracted. It might not work properly.</source>
        <translation>L&apos;extension a été installée, mais tous les fichiers n&apos;ont pas pu être extraits. Elle risque de ne pas fonctionner correctement.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="177"/>
        <source>It is not verified, so it cannot be used yet: trust it above under &quot;Unavailable extensions&quot;, then restart Lumento.</source>
        <translation>Elle n&apos;est pas vérifiée et ne peut donc pas encore être utilisée&#xa0;: approuvez-la ci-dessus sous «&#xa0;Extensions indisponibles&#xa0;», puis redémarrez Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="178"/>
        <source>It is listed above, disabled: tick it and apply the changes to use it.</source>
        <translation>Elle figure ci-dessus, désactivée&#xa0;: cochez-la et appliquez les modifications pour l&apos;utiliser.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="211"/>
        <source>Result:</source>
        <translation>Résultat&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="216"/>
        <source>Available extensions</source>
        <translation>Extensions disponibles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="218"/>
        <source>The capabilities of Lumento can be increased with various extensions. Here you can find a list of extensions currently known to Lumento and you can choose which one should be enabled. Some extensions come with additional settings that can be accessed by clicking on their entry. The trust status of an unverified extension that was trusted in the past can also be revoked here.</source>
        <translation>Les capacités de Lumento peuvent être étendues par diverses extensions. Vous trouverez ici la liste des extensions actuellement connues de Lumento et pouvez choisir lesquelles activer. Certaines extensions disposent de paramètres supplémentaires accessibles en cliquant sur leur entrée. L&apos;approbation d&apos;une extension non vérifiée, accordée par le passé, peut aussi être révoquée ici.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="226"/>
        <source>Note that for non-system extensions the shared library files are not part of the verification!</source>
        <translation>Notez que pour les extensions non système, les fichiers de bibliothèque partagée ne font pas partie de la vérification&#xa0;!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="241"/>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="108"/>
        <source>No extensions installed</source>
        <translation>Aucune extension installée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="253"/>
        <source>Enable all</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="262"/>
        <source>Disable all</source>
        <translation>Tout désactiver</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="280"/>
        <source>Unavailable extensions</source>
        <translation>Extensions indisponibles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="282"/>
        <source>These extensions were found in the relevant locations but they failed their verification check. If you know the source of an extension you can manually force-enable any one of them. Note that you need to restart Lumento for an untrusted but allowed extension to be loaded.</source>
        <translation>Ces extensions ont été trouvées aux emplacements prévus, mais elles ont échoué à la vérification. Si vous connaissez la provenance d&apos;une extension, vous pouvez forcer manuellement son activation. Notez qu&apos;il faut redémarrer Lumento pour qu&apos;une extension non approuvée mais autorisée soit chargée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="299"/>
        <source>Install extension</source>
        <translation>Installer une extension</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="300"/>
        <source>Lumento can be extended with new extensions. Please be careful with where you get any extension and make sure that you trust its origin before installing anything.</source>
        <translation>Lumento peut être enrichi de nouvelles extensions. Faites attention à la provenance de toute extension et assurez-vous que son origine est digne de confiance avant d&apos;installer quoi que ce soit.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManage.qml" line="305"/>
        <source>Select and install extension</source>
        <translation>Choisir et installer une extension</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="33"/>
        <source>This is a system extension.</source>
        <translation>Ceci est une extension système.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="88"/>
        <source>Click here to show extension specific settings.</source>
        <translation>Cliquer ici pour afficher les paramètres propres à l&apos;extension.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="109"/>
        <source>Click here to enable/disable extension.</source>
        <translation>Cliquer ici pour activer/désactiver l&apos;extension.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsManageRow.qml" line="158"/>
        <source>Revoke trust</source>
        <extracomment>Trust here refers to trusting an unverified extension to run.</extracomment>
        <translation>Révoquer l&apos;approbation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="91"/>
        <source>Extension Shortcuts</source>
        <translation>Raccourcis des extensions</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcuts.qml" line="93"/>
        <source>Every extension can have a shortcut associated with it. Triggering the shortcut will either show/hide the floating extension or show a modal extension. If a shortcut is also in use for any internal function, then that action will have priority and the extension will not be activated.</source>
        <translation>Chaque extension peut être associée à un raccourci. Le raccourci affiche/masque l&apos;extension flottante ou affiche une extension modale. Si un raccourci est aussi utilisé par une fonction interne, cette action a la priorité et l&apos;extension n&apos;est pas activée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="142"/>
        <source>The chosen shortcut (%1) is already in use by another extension.</source>
        <translation>Le raccourci choisi (%1) est déjà utilisé par une autre extension.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="148"/>
        <source>This shortcut is already in use by another extension and will not do anything.</source>
        <translation>Ce raccourci est déjà utilisé par une autre extension et n&apos;aura aucun effet.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="154"/>
        <source>The chosen shortcut (%1) is already in use internally and cannot be used.</source>
        <translation>Le raccourci choisi (%1) est déjà utilisé en interne et ne peut pas être utilisé.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/extensions/LMSettingsExtensionsShortcutsRow.qml" line="160"/>
        <source>This shortcut is already in use internally and will not do anything.</source>
        <translation>Ce raccourci est déjà utilisé en interne et n&apos;aura aucun effet.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="38"/>
        <source>Lumento can show controls for animated images that allow for stepping through an animated image frame by frame, jumping to a specific frame, and play/pause the animation. Additionally it is possible to force the left/right arrow keys to load the previous/next frame and/or use the space key to play/pause the animation, no matter what shortcut action is set to these keys.</source>
        <translation>Lumento peut afficher pour les images animées des commandes permettant de parcourir l&apos;animation image par image, d&apos;aller directement à une image précise et de lire/mettre en pause l&apos;animation. Il est en outre possible d&apos;imposer aux flèches gauche/droite le chargement de l&apos;image précédente/suivante de l&apos;animation et/ou à la touche Espace la lecture/pause de l&apos;animation, quelle que soit l&apos;action de raccourci associée à ces touches.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="43"/>
        <source>show floating controls for animated images</source>
        <translation>afficher des commandes flottantes pour les images animées</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="49"/>
        <source>use left/right arrow to load previous/next frame</source>
        <translation>flèches gauche/droite pour l&apos;image précédente/suivante de l&apos;animation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesAnimated.qml" line="55"/>
        <source>Always use space key to play/pause animation</source>
        <translation>Toujours utiliser Espace pour lire/mettre en pause l&apos;animation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="47"/>
        <source>Lumento allows the browsing of all images contained in an archive file (ZIP, RAR, etc.) as if they all are located in a folder. By default, Lumento uses Libarchive for this purpose, but for RAR archives in particular Lumento can call the external tool unrar to load and display the archive and its contents. Note that this requires unrar to be installed and located in your path.</source>
        <translation>Lumento permet de parcourir toutes les images contenues dans une archive (ZIP, RAR, etc.) comme si elles se trouvaient dans un dossier. Par défaut, Lumento utilise Libarchive à cette fin, mais pour les archives RAR en particulier, Lumento peut appeler l&apos;outil externe unrar pour charger et afficher l&apos;archive et son contenu. Notez que unrar doit alors être installé et accessible dans votre PATH.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="52"/>
        <source>use external tool: unrar</source>
        <translation>utiliser l&apos;outil externe&#xa0;: unrar</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="62"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesFeatureNotice.qml" line="9"/>
        <source>This feature is not supported by your build of Lumento.</source>
        <translation>Cette fonction n&apos;est pas prise en charge par votre version de Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="66"/>
        <source>Navigation</source>
        <translation>Navigation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="67"/>
        <source>When an archive is loaded it is possible to browse through the contents of such a file either through floating controls that show up when the archive contains more than one file, or by entering the viewer mode. When the viewer mode is activated all files in the archive are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating controls.</source>
        <translation>Lorsqu&apos;une archive est chargée, il est possible d&apos;en parcourir le contenu soit par des commandes flottantes qui apparaissent quand l&apos;archive contient plus d&apos;un fichier, soit en passant en mode lecture. En mode lecture, tous les fichiers de l&apos;archive sont chargés sous forme de vignettes. Le mode lecture s&apos;active par un raccourci ou par un petit bouton situé sous les infos d&apos;état et parmi les commandes flottantes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="72"/>
        <source>show floating controls for archives</source>
        <translation>afficher des commandes flottantes pour les archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="78"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="97"/>
        <source>use left/right arrow to load previous/next page</source>
        <translation>flèches gauche/droite pour la page précédente/suivante</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="84"/>
        <source>Escape key leaves archive viewer</source>
        <translation>La touche Échap quitte le lecteur d&apos;archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="90"/>
        <source>Show button to exit archive viewer</source>
        <translation>Afficher un bouton pour quitter le lecteur d&apos;archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="96"/>
        <source>Automatically enter archive viewer</source>
        <translation>Ouvrir automatiquement le lecteur d&apos;archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="102"/>
        <source>Automatically enter comic book viewer</source>
        <translation>Ouvrir automatiquement le lecteur de BD</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="114"/>
        <source>Loading Archives</source>
        <translation>Chargement des archives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="115"/>
        <source>By default, Lumento loads any archive it can find and checks it for any supported file type. This can take a few seconds with very large archives (multiple Gigabytes). In situations where such large archives are common, it might be preferential to skip over archives of a certain size, or to limit the number of files that are listed from inside the archive.</source>
        <translation>Par défaut, Lumento charge toute archive qu&apos;il trouve et y recherche les types de fichiers pris en charge. Cela peut prendre quelques secondes pour de très grosses archives (plusieurs gigaoctets). Si de telles archives sont fréquentes, il peut être préférable d&apos;ignorer les archives au-delà d&apos;une certaine taille, ou de limiter le nombre de fichiers listés dans l&apos;archive.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="120"/>
        <source>Ignore archives larger than this size:</source>
        <translation>Ignorer les archives plus grandes que&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesArchives.qml" line="136"/>
        <source>Do not load more than this many files:</source>
        <translation>Ne pas charger plus de fichiers que&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="46"/>
        <source>Lumento can show PDF and Postscript documents alongside your images, you can even enter a multi-page document and browse its pages as if they were images in a folder. The quality setting here - specified in dots per inch (dpi) - affects the resolution and speed of loading such pages.</source>
        <translation>Lumento peut afficher des documents PDF et PostScript parmi vos images&#xa0;; vous pouvez même ouvrir un document de plusieurs pages et parcourir ses pages comme des images dans un dossier. Le réglage de qualité ci-dessous, exprimé en points par pouce (ppp), influe sur la résolution et la vitesse de chargement de ces pages.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="52"/>
        <source>quality:</source>
        <translation>qualité&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="61"/>
        <source>Escape key leaves document viewer</source>
        <translation>La touche Échap quitte le lecteur de documents</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="67"/>
        <source>Show button to exit document viewer</source>
        <translation>Afficher un bouton pour quitter le lecteur de documents</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="73"/>
        <source>Automatically enter document viewer</source>
        <translation>Ouvrir automatiquement le lecteur de documents</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="86"/>
        <source>When a document is loaded it is possible to navigate through the pages of such a file either through floating controls that show up when the document contains more than one page, or by entering the viewer mode. When the viewer mode is activated all pages are loaded as thumbnails. The viewer mode can be activated by shortcut or through a small button located below the status info and as part of the floating navigation.</source>
        <translation>Lorsqu&apos;un document est chargé, il est possible d&apos;en parcourir les pages soit par des commandes flottantes qui apparaissent quand le document contient plus d&apos;une page, soit en passant en mode lecture. En mode lecture, toutes les pages sont chargées sous forme de vignettes. Le mode lecture s&apos;active par un raccourci ou par un petit bouton situé sous les infos d&apos;état et parmi les commandes de navigation flottantes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesDocuments.qml" line="91"/>
        <source>show floating controls for documents</source>
        <translation>afficher des commandes flottantes pour les documents</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="288"/>
        <source>Enable everything</source>
        <translation>Tout activer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="295"/>
        <source>%1 file formats are enabled across %2 plugins.</source>
        <translation>%1 formats de fichier sont activés dans %2 modules.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="310"/>
        <source>Search by description or file ending</source>
        <translation>Rechercher par description ou extension de fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="318"/>
        <source>Search by image library or category</source>
        <translation>Rechercher par bibliothèque d&apos;images ou catégorie</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="332"/>
        <source>Increase the window size for better seeing all the details.</source>
        <translation>Agrandissez la fenêtre pour mieux voir tous les détails.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="493"/>
        <source>Click to disable plugin:</source>
        <translation>Cliquer pour désactiver le module&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="494"/>
        <source>Click to enable plugin:</source>
        <translation>Cliquer pour activer le module&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesList.qml" line="496"/>
        <source>format not supported by this plugin</source>
        <translation>format non pris en charge par ce module</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="38"/>
        <source>Both Apple and Android devices can connect a short video clip to photos. Apple refers to this as Apple Live Photo, and Google refers to it as Motion Photo (or sometimes Micro Video). Apple stores small video files next to the image files that have the same filename but different file ending. Android embeds these video files in the image file. If the former is enabled, Lumento will hide the video files from the file list and automatically load them when the connected image file is loaded. If the latter is enabled Lumento will try to extract and show the video file once the respective image file is loaded. All of this is done asynchronously and should not cause any slowdown. Lumento can also show a small play/pause button in the bottom right corner of the window, and it can force the space bar to always play/pause the detected video.</source>
        <translation>Les appareils Apple comme Android peuvent associer un court clip vidéo à des photos. Apple appelle cela Apple Live Photo, et Google Motion Photo (ou parfois Micro Video). Apple enregistre de petits fichiers vidéo à côté des fichiers image, avec le même nom mais une autre extension. Android intègre ces fichiers vidéo dans le fichier image. Si la première option est activée, Lumento masque les fichiers vidéo de la liste des fichiers et les charge automatiquement au chargement de l&apos;image associée. Si la seconde est activée, Lumento tente d&apos;extraire et d&apos;afficher la vidéo une fois l&apos;image correspondante chargée. Tout cela se fait de manière asynchrone et ne devrait causer aucun ralentissement. Lumento peut aussi afficher un petit bouton lecture/pause dans le coin inférieur droit de la fenêtre, et imposer à la barre d&apos;espace de toujours lire/mettre en pause la vidéo détectée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="48"/>
        <source>Look for Apple Live Photos</source>
        <translation>Rechercher les Apple Live Photos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="54"/>
        <source>Look for Google Motion Photos</source>
        <translation>Rechercher les Google Motion Photos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="64"/>
        <source>Show small play/pause/autoplay button in bottom right corner of window</source>
        <translation>Afficher un petit bouton lecture/pause/lecture auto dans le coin inférieur droit de la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesMotion.qml" line="70"/>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="88"/>
        <source>Always use space key to play/pause videos</source>
        <translation>Toujours utiliser Espace pour lire/mettre en pause les vidéos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="37"/>
        <source>Some RAW images have embedded thumbnail images. If available, Lumento will always use those for generating a thumbnail image. Some embedded thumbnails are even as large as the actual RAW image. In that case, Lumento can simply load those embedded images instead of the full RAW image. This can result in much faster load times.</source>
        <translation>Certaines images RAW contiennent des vignettes intégrées. Si elles sont disponibles, Lumento les utilise toujours pour générer la vignette. Certaines images intégrées sont même aussi grandes que l&apos;image RAW elle-même. Dans ce cas, Lumento peut simplement charger l&apos;image intégrée au lieu de l&apos;image RAW complète, ce qui peut accélérer nettement le chargement.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesRAW.qml" line="42"/>
        <source>use embedded image if available</source>
        <translation>utiliser l&apos;image intégrée si disponible</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="57"/>
        <source>Lumento can check whether the current image is a photo sphere by analyzing its metadata. If a equirectangular projection is detected, the photo sphere will be loaded instead of a flat image. In addition, the arrow keys can optionally be forced to be used for moving around the sphere regardless of which shortcut actions they are set to. Both partial photo spheres and 360 degree views are supported.</source>
        <translation>Lumento peut vérifier si l&apos;image actuelle est une photo sphère en analysant ses métadonnées. Si une projection équirectangulaire est détectée, la photo sphère est chargée au lieu d&apos;une image plane. De plus, les touches fléchées peuvent être réservées au déplacement dans la sphère, quelles que soient les actions de raccourci qui leur sont associées. Les photos sphères partielles comme les vues à 360 degrés sont prises en charge.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="69"/>
        <source>Enter photo spheres:</source>
        <translation>Entrer dans les photos sphères&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>automatically</source>
        <translation>automatiquement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="75"/>
        <source>through central big button</source>
        <translation>par un grand bouton central</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="76"/>
        <source>never</source>
        <translation>jamais</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="83"/>
        <source>show floating controls for photo spheres</source>
        <translation>afficher des commandes flottantes pour les photos sphères</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="89"/>
        <source>use arrow keys for moving around photo spheres</source>
        <translation>utiliser les touches fléchées pour se déplacer dans les photos sphères</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="95"/>
        <source>Escape key leaves manually entered photo sphere</source>
        <translation>La touche Échap quitte une photo sphère ouverte manuellement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="102"/>
        <source>perform short panning animation after loading photo spheres</source>
        <translation>courte animation panoramique après le chargement des photos sphères</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesSpheres.qml" line="109"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="98"/>
        <source>All animations are currently disabled globally.</source>
        <translation>Toutes les animations sont actuellement désactivées globalement.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="61"/>
        <source>Lumento can treat video files the same as image files, as long as the respective video formats are enabled. There are a few settings available for managing how videos behave in Lumento: Whether they should autoplay when loaded, whether they should loop from the beginning when the end is reached, whether to prefer libmpv (if available) or Qt for video playback, and which video thumbnail generator to use.</source>
        <translation>Lumento peut traiter les fichiers vidéo comme des fichiers image, à condition que les formats vidéo correspondants soient activés. Quelques paramètres permettent de régler le comportement des vidéos dans Lumento&#xa0;: lecture automatique au chargement, lecture en boucle une fois la fin atteinte, préférence pour libmpv (si disponible) ou Qt pour la lecture, et choix du générateur de vignettes vidéo.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="67"/>
        <source>Autoplay</source>
        <translation>Lecture auto</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="74"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="219"/>
        <source>Loop</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="81"/>
        <source>Always use left/right arrow keys to jump back/ahead in videos</source>
        <translation>Toujours utiliser les flèches gauche/droite pour reculer/avancer dans les vidéos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="99"/>
        <source>Multimedia backend:</source>
        <translation>Moteur multimédia&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/filetypes/LMSettingsFiletypesVideos.qml" line="119"/>
        <source>Video thumbnail generator:</source>
        <translation>Générateur de vignettes vidéo&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsColorProfileRow.qml" line="98"/>
        <source>Remove imported color profile</source>
        <translation>Supprimer le profil colorimétrique importé</translation>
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
        <translation>Chaque fois qu&apos;une image est entièrement chargée, Lumento la met en cache afin d&apos;améliorer nettement les performances si cette même image est réaffichée peu après. Cela se fait jusqu&apos;à une certaine limite de mémoire, au-delà de laquelle les premières images du cache sont retirées pour libérer la mémoire nécessaire. Selon la mémoire disponible sur le système, une valeur plus élevée peut améliorer l&apos;expérience d&apos;utilisation.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="53"/>
        <source>cache size:</source>
        <translation>taille du cache&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="67"/>
        <source>Preloading</source>
        <translation>Préchargement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="68"/>
        <source>The number of images in both directions (previous and next) that should be preloaded in the background. Images are not preloaded until the main image has been displayed. This improves navigating through all images in the folder, but the tradeoff is an increased memory consumption. It is recommended to keep this at a low number.</source>
        <translation>Nombre d&apos;images à précharger en arrière-plan dans les deux sens (précédentes et suivantes). Les images ne sont préchargées qu&apos;une fois l&apos;image principale affichée. Cela fluidifie la navigation dans les images du dossier, au prix d&apos;une consommation de mémoire accrue. Il est recommandé de garder une valeur basse.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="89"/>
        <source>only current image will be loaded</source>
        <translation>seule l&apos;image actuelle est chargée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="90"/>
        <source>preload 1 image in both directions</source>
        <translation>précharger 1 image dans chaque sens</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewCache.qml" line="91"/>
        <source>preload %1 images in both directions</source>
        <translation>précharger %1 images dans chaque sens</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="87"/>
        <source>Lumento can read face tags stored in its metadata. It offers a great deal of flexibility in how and when the face tags are shown. It is also possible to remove and add face tags using the face tagger interface (accessible through the context menu or by shortcut).</source>
        <translation>Lumento peut lire les étiquettes de visage stockées dans les métadonnées. Il offre une grande souplesse quant à la manière et au moment d&apos;afficher les étiquettes de visage. Il est aussi possible de supprimer et d&apos;ajouter des étiquettes de visage à l&apos;aide de l&apos;outil d&apos;étiquetage (accessible par le menu contextuel ou par raccourci).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="94"/>
        <source>show face tags</source>
        <translation>afficher les étiquettes de visage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="107"/>
        <source>always show all</source>
        <translation>toujours tout afficher</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="114"/>
        <source>show one on hover</source>
        <translation>en afficher une au survol</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="121"/>
        <source>show all on hover</source>
        <translation>tout afficher au survol</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="140"/>
        <source>Look of face tags</source>
        <translation>Apparence des étiquettes de visage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="141"/>
        <source>It is possible to adjust the border shown around tagged faces and the font size used for the displayed name. For the border, not only the width but also the color can be specified.</source>
        <translation>Il est possible de régler la bordure affichée autour des visages étiquetés et la taille de police du nom affiché. Pour la bordure, on peut indiquer non seulement l&apos;épaisseur mais aussi la couleur.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="150"/>
        <source>font size:</source>
        <translation>taille de police&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="159"/>
        <source>show border around face tags</source>
        <translation>afficher une bordure autour des étiquettes de visage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="176"/>
        <source>border width:</source>
        <translation>épaisseur de bordure&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFaceTags.qml" line="185"/>
        <source>color:</source>
        <translation>couleur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="47"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="150"/>
        <source>Sort images</source>
        <translation>Trier les images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="49"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="152"/>
        <source>Images in a folder can be sorted in different ways. Once a folder is loaded it is possible to further sort a folder in several advanced ways using the menu option for sorting.</source>
        <translation>Les images d&apos;un dossier peuvent être triées de différentes manières. Une fois un dossier chargé, il est possible de le trier de plusieurs façons avancées grâce à l&apos;option de tri du menu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="59"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="160"/>
        <source>Sort by:</source>
        <translation>Trier par&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="12"/>
        <source>natural name</source>
        <translation>nom naturel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>name</source>
        <translation>nom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="65"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="67"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="13"/>
        <source>time</source>
        <translation>date</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>size</source>
        <translation>taille</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="66"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="68"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="14"/>
        <source>type</source>
        <translation>type</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="79"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="174"/>
        <source>ascending order</source>
        <translation>ordre croissant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="85"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="180"/>
        <source>descending order</source>
        <translation>ordre décroissant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="101"/>
        <source>Looping</source>
        <translation>Boucle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="102"/>
        <source>When loading an image Lumento loads all images in the folder as thumbnails for easy navigation. When Lumento reaches the end of the list of files, it can either stop right there or loop back to the other end of the list and keep going.</source>
        <translation>Au chargement d&apos;une image, Lumento charge toutes les images du dossier sous forme de vignettes pour faciliter la navigation. Arrivé à la fin de la liste des fichiers, Lumento peut soit s&apos;arrêter là, soit repartir de l&apos;autre bout de la liste et continuer.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewFileList.qml" line="109"/>
        <source>Loop around</source>
        <translation>Boucler</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="88"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="337"/>
        <source>Import color profile</source>
        <translation>Importer un profil colorimétrique</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="89"/>
        <source>The color profile could not be imported.</source>
        <translation>Impossible d&apos;importer le profil colorimétrique.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="152"/>
        <source>Transparency marker</source>
        <translation>Marqueur de transparence</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="154"/>
        <source>When an image contains transparent areas, then that area can be left transparent resulting in the background of Lumento to show. Alternatively, it is possible to show a checkerboard pattern behind the image, exposing the transparent areas of an image much clearer.</source>
        <translation>Lorsqu&apos;une image contient des zones transparentes, celles-ci peuvent rester transparentes et laisser voir l&apos;arrière-plan de Lumento. Il est aussi possible d&apos;afficher un damier derrière l&apos;image, ce qui fait ressortir bien plus clairement les zones transparentes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="161"/>
        <source>show checkerboard pattern</source>
        <translation>afficher un damier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="174"/>
        <source>Color profiles</source>
        <translation>Profils colorimétriques</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="175"/>
        <source>There are a variety of options available for handling color profiles. Depending on availability, Lumento can use a possibly embedded color profile or apply a custom selected default color profile, and it can offer a customized selection of color profiles through the context menu for choosing a different profile on-the-fly.</source>
        <translation>Plusieurs options sont disponibles pour gérer les profils colorimétriques. Selon les cas, Lumento peut utiliser un profil colorimétrique intégré ou appliquer un profil par défaut choisi, et proposer dans le menu contextuel une sélection personnalisée de profils pour en changer à la volée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="182"/>
        <source>Enable color profile management</source>
        <translation>Activer la gestion des profils colorimétriques</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="195"/>
        <source>Look for and load embedded color profiles</source>
        <translation>Rechercher et charger les profils colorimétriques intégrés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="205"/>
        <source>Change default color profile</source>
        <translation>Changer le profil colorimétrique par défaut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="213"/>
        <source>(no default color profile)</source>
        <translation>(aucun profil colorimétrique par défaut)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="225"/>
        <source>Select which color profiles should be offered through the context menu:</source>
        <translation>Choisissez les profils colorimétriques à proposer dans le menu contextuel&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="241"/>
        <source>Filter color profiles</source>
        <translation>Filtrer les profils colorimétriques</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="313"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="191"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="230"/>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="320"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="198"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="237"/>
        <source>Select none</source>
        <translation>Ne rien sélectionner</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewImageProcessing.qml" line="327"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="205"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="244"/>
        <source>Invert</source>
        <translation>Inverser</translation>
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
        <translation>Lumento offre une grande souplesse pour afficher les images à la taille idéale. Il permet aussi de régler la vitesse du zoom (en termes relatifs comme absolus) et de fixer un niveau de zoom minimal/maximal auquel il s&apos;arrête toujours. Notez que le zoom maximal est un niveau absolu, tandis que le zoom minimal est relatif au niveau de zoom par défaut (celui de l&apos;image à son premier chargement).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="119"/>
        <source>zoom speed:</source>
        <translation>vitesse du zoom&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="133"/>
        <source>relative zoom speed</source>
        <translation>vitesse de zoom relative</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="140"/>
        <source>absolute zoom speed</source>
        <translation>vitesse de zoom absolue</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="156"/>
        <source>minimum zoom</source>
        <translation>zoom minimal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="178"/>
        <source>maximum zoom</source>
        <translation>zoom maximal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="201"/>
        <source>Zoom to/from:</source>
        <translation>Zoomer vers/depuis&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="206"/>
        <source>mouse position</source>
        <translation>position de la souris</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="212"/>
        <source>image center</source>
        <translation>centre de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="234"/>
        <source>Mirror/Flip</source>
        <translation>Miroir/Retournement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="235"/>
        <source>Images can be manipulated inside Lumento in a variety of ways, including their zoom and rotation. Another property that can be manipulated is the mirroring (or flipping) of images both vertically and horizontally. By default, Lumento animates this process, but this behavior can be disabled here. In that case the mirror/flip happens instantaneously.</source>
        <translation>Les images peuvent être modifiées de diverses manières dans Lumento, notamment leur zoom et leur rotation. Une autre propriété modifiable est la mise en miroir (ou retournement) des images, verticalement comme horizontalement. Par défaut, Lumento anime cette opération, mais ce comportement peut être désactivé ici. Le miroir/retournement est alors instantané.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="244"/>
        <source>Animate mirror/flip</source>
        <translation>Animer le miroir/retournement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="259"/>
        <source>Animate switching images</source>
        <translation>Animer le changement d&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="260"/>
        <source>When switching between images Lumento can add an animation to smoothes such a transition. There are a whole bunch of transitions to choose from, and also an option for Lumento to choose one at random each time. Additionally, the speed of the chosen animation can be chosen from very slow to very fast.</source>
        <translation>Lors du passage d&apos;une image à l&apos;autre, Lumento peut ajouter une animation pour adoucir la transition. De nombreuses transitions sont proposées, ainsi qu&apos;une option permettant à Lumento d&apos;en choisir une au hasard à chaque fois. La vitesse de l&apos;animation choisie peut en outre être réglée de très lente à très rapide.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="269"/>
        <source>animate switching between images</source>
        <translation>animer le passage d&apos;une image à l&apos;autre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="287"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="146"/>
        <source>Animation:</source>
        <translation>Animation&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <source>opacity</source>
        <translation>opacité</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="292"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along x-axis</source>
        <translation>selon l&apos;axe x</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="152"/>
        <source>along y-axis</source>
        <translation>selon l&apos;axe y</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="293"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="19"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>rotation</source>
        <translation>rotation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="153"/>
        <source>explosion</source>
        <translation>explosion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="294"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>implosion</source>
        <translation>implosion</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="295"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="154"/>
        <source>choose one at random</source>
        <translation>au hasard</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="307"/>
        <source>speed:</source>
        <translation>vitesse&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="315"/>
        <source>(higher value = slower)</source>
        <translation>(valeur plus élevée = plus lent)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="333"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="26"/>
        <source>Minimap</source>
        <translation>Mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="334"/>
        <source>The minimap is a small version of the image that is shown in the lower right corner whenever the image has been zoomed in. It shows the currently visible section of the image and allows to navigate to other parts of the image by clicking at a location or by dragging the highlighted rectangle.</source>
        <translation>La mini-carte est une version réduite de l&apos;image, affichée dans le coin inférieur droit dès que l&apos;image est agrandie par zoom. Elle montre la partie actuellement visible de l&apos;image et permet d&apos;aller vers d&apos;autres parties en cliquant à un endroit ou en faisant glisser le rectangle en surbrillance.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="341"/>
        <source>Show minimap</source>
        <translation>Afficher la mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>small minimap</source>
        <translation>petite mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="349"/>
        <source>normal minimap</source>
        <translation>mini-carte normale</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>large minimap</source>
        <translation>grande mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewInteraction.qml" line="350"/>
        <source>very large minimap</source>
        <translation>très grande mini-carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="120"/>
        <source>Margin</source>
        <translation>Marge</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="122"/>
        <source>Lumento shows the main image fully stretched across its application window. For an improved visual experience, it can add a small margin of some pixels around the image to not have it stretch completely from edge to edge. Note that once an image is zoomed in the margin might be filled, it only applies to the default zoom level of an image.</source>
        <translation>Lumento affiche l&apos;image principale étirée sur toute la fenêtre de l&apos;application. Pour un meilleur rendu, il peut ajouter une petite marge de quelques pixels autour de l&apos;image afin qu&apos;elle ne s&apos;étende pas complètement d&apos;un bord à l&apos;autre. Notez qu&apos;après un zoom avant, la marge peut être recouverte&#xa0;: elle ne s&apos;applique qu&apos;au niveau de zoom par défaut de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="129"/>
        <source>margin:</source>
        <translation>marge&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="144"/>
        <source>Image size</source>
        <translation>Taille de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="145"/>
        <source>Lumento ensures that an image is fully visible when first loaded. To achieve this, large images are zoomed out to fit into the view, but images smaller than the view are left as-is. Alternatively, large images can be loaded at full scale, and small images can be zoomed in to also fit into view. The latter option might result in small images appearing pixelated.</source>
        <translation>Lumento veille à ce qu&apos;une image soit entièrement visible à son premier chargement. Pour cela, les grandes images sont réduites pour tenir dans la vue, mais les images plus petites que la vue sont laissées telles quelles. Il est aussi possible de charger les grandes images à leur taille réelle et d&apos;agrandir les petites pour qu&apos;elles remplissent la vue. Cette dernière option peut donner un aspect pixelisé aux petites images.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="147"/>
        <source>In addition, Lumento by default scales the displayed images according to the scale factor of the screen so that images are displayed in their true size. If disabled then the main image will be scaled accordingly with the rest of the application.</source>
        <translation>En outre, par défaut, Lumento met les images affichées à l&apos;échelle selon le facteur d&apos;échelle de l&apos;écran, afin qu&apos;elles s&apos;affichent à leur taille réelle. Si cette option est désactivée, l&apos;image principale est mise à l&apos;échelle comme le reste de l&apos;application.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="155"/>
        <source>large images:</source>
        <translation>grandes images&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="160"/>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="180"/>
        <source>fit to view</source>
        <translation>ajuster à la vue</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="165"/>
        <source>load at full scale</source>
        <translation>charger en taille réelle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="175"/>
        <source>small images:</source>
        <translation>petites images&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="186"/>
        <source>load as-is</source>
        <translation>charger tel quel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="193"/>
        <source>respect scale factor of screen</source>
        <translation>respecter le facteur d&apos;échelle de l&apos;écran</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="212"/>
        <source>Note that if Lumento is told to preserve zoom levels across images, then this setting here will have no effect.</source>
        <translation>Notez que si Lumento doit conserver le niveau de zoom d&apos;une image à l&apos;autre, ce paramètre n&apos;a aucun effet.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="216"/>
        <source>Rescaling and Interpolation</source>
        <translation>Redimensionnement et interpolation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="217"/>
        <source>Whenever an image is shown at a size that is not its original size, Lumento employs various techniques to make the image look right. By default, after a transformation (for example zooming) has completed, it loads and displays a properly rescaled version of the image. In certain cases it can be desirable to not do any rescaling for small images (that is, images that are smaller than the window size) or rescale images beyond their original size. It is also possible to disable this behavior altogether for all images (not recommended). When an image is not to be rescaled, then some real-time interpolation can be applied to the displayed image.</source>
        <translation>Chaque fois qu&apos;une image est affichée à une taille différente de sa taille d&apos;origine, Lumento emploie diverses techniques pour qu&apos;elle s&apos;affiche correctement. Par défaut, une fois une transformation terminée (un zoom, par exemple), il charge et affiche une version correctement redimensionnée de l&apos;image. Dans certains cas, il peut être souhaitable de ne pas redimensionner les petites images (c&apos;est-à-dire plus petites que la fenêtre) ou de ne pas redimensionner les images au-delà de leur taille d&apos;origine. Il est aussi possible de désactiver complètement ce comportement pour toutes les images (déconseillé). Lorsqu&apos;une image n&apos;est pas redimensionnée, une interpolation en temps réel peut être appliquée à l&apos;image affichée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="223"/>
        <source>Rescale all images</source>
        <translation>Redimensionner toutes les images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="237"/>
        <source>Do not rescale small images</source>
        <translation>Ne pas redimensionner les petites images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="243"/>
        <source>Do not rescale images beyond original size</source>
        <translation>Ne pas redimensionner au-delà de la taille d&apos;origine</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="252"/>
        <source>Do not rescale any images</source>
        <translation>Ne redimensionner aucune image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="262"/>
        <source>real-time interpolation:</source>
        <translation>interpolation en temps réel&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="287"/>
        <source>Rescaling Mode</source>
        <translation>Mode de redimensionnement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="288"/>
        <source>Images that are requested that have a different size than their original size need to be rescaled accordingly. Many image plugins support two types of rescaling: Using bilinear smoothing for best quality, or without any smoothing for faster rescaling but potentially resulting in minor artifacts.</source>
        <translation>Les images demandées à une taille différente de leur taille d&apos;origine doivent être redimensionnées en conséquence. De nombreux modules d&apos;image prennent en charge deux types de redimensionnement&#xa0;: avec lissage bilinéaire pour une qualité optimale, ou sans lissage pour un redimensionnement plus rapide, mais avec de légers artefacts possibles.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>no smoothing (faster)</source>
        <translation>sans lissage (plus rapide)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewLook.qml" line="295"/>
        <source>bilinear filtering (better quality)</source>
        <translation>filtrage bilinéaire (meilleure qualité)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="120"/>
        <source>Labels</source>
        <translation>Étiquettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="122"/>
        <source>Whenever an image is loaded Lumento tries to find as much metadata about the image as it can. The found information is then displayed in the metadata element that can be accesses either through one of the screen edges or as floating element. Since not all information might be wanted by everyone, individual information labels can be disabled.</source>
        <translation>Chaque fois qu&apos;une image est chargée, Lumento tente de trouver le plus de métadonnées possible à son sujet. Les informations trouvées sont ensuite affichées dans l&apos;élément des métadonnées, accessible par l&apos;un des bords de l&apos;écran ou sous forme d&apos;élément flottant. Comme toutes les informations ne sont pas utiles à tout le monde, chaque étiquette d&apos;information peut être désactivée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="137"/>
        <source>Filter labels</source>
        <translation>Filtrer les étiquettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="222"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="196"/>
        <source>Sidebar</source>
        <translation>Barre latérale</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="223"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="197"/>
        <source>Some information about the image can be shown in a side bar either along the left or the right edge of the window.</source>
        <translation>Certaines informations sur l&apos;image peuvent être affichées dans une barre latérale, le long du bord gauche ou droit de la fenêtre.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="230"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="204"/>
        <source>Show information in sidebar</source>
        <translation>Afficher les informations dans la barre latérale</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="241"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="25"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="215"/>
        <source>left edge</source>
        <translation>bord gauche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="248"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="26"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="222"/>
        <source>right edge</source>
        <translation>bord droit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="266"/>
        <source>Auto Rotation</source>
        <translation>Rotation automatique</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="267"/>
        <source>When an image is taken with the camera turned on its side, some cameras store that rotation in the metadata. Lumento can use that information to display an image the way it was meant to be viewed. Disabling this will load all photos without any rotation applied by default.</source>
        <translation>Lorsqu&apos;une photo est prise avec l&apos;appareil tourné sur le côté, certains appareils enregistrent cette rotation dans les métadonnées. Lumento peut utiliser cette information pour afficher l&apos;image dans le bon sens. Si cette option est désactivée, toutes les photos sont chargées par défaut sans rotation.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="274"/>
        <source>Apply default rotation automatically</source>
        <translation>Appliquer automatiquement la rotation par défaut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="287"/>
        <source>GPS map</source>
        <translation>Carte GPS</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="288"/>
        <source>Some cameras store the location of where the image was taken in the metadata of its images. Lumento can use that information in multiple ways. It can show a floating embedded map with a pin on that location, and it can show the GPS coordinates in the metadata element. In the latter case, a click on the GPS coordinates will open the location in an online map service, the choice of which can be set here.</source>
        <translation>Certains appareils enregistrent dans les métadonnées de leurs images le lieu de la prise de vue. Lumento peut utiliser cette information de plusieurs façons. Il peut afficher une carte intégrée flottante avec une épingle à cet endroit, et afficher les coordonnées GPS dans l&apos;élément des métadonnées. Dans ce dernier cas, un clic sur les coordonnées GPS ouvre le lieu dans un service de carte en ligne, qui peut être choisi ici.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="328"/>
        <source>Floating element</source>
        <translation>Élément flottant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/imageview/LMSettingsImageViewMetadata.qml" line="329"/>
        <source>The metadata element can be show in two different ways. It can either be shown hidden behind one of the screen edges and shown when the cursor is close to said edge. Or it can be shown as floating element that can be triggered by shortcut and stays visible until manually hidden.</source>
        <translation>L&apos;élément des métadonnées peut être affiché de deux façons. Soit il est caché derrière l&apos;un des bords de l&apos;écran et apparaît quand le curseur s&apos;approche de ce bord, soit il s&apos;affiche comme élément flottant, déclenché par un raccourci, qui reste visible jusqu&apos;à ce qu&apos;on le masque.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="151"/>
        <source>Here an accent color of Lumento can be selected, with the whole interface colored with shades of it. After selecting a new color it is recommended to first test the color using the provided button to make sure that the interface is readable with the new color.</source>
        <translation>Vous pouvez choisir ici une couleur d&apos;accentuation pour Lumento&#xa0;; toute l&apos;interface est alors colorée dans ses nuances. Après avoir choisi une nouvelle couleur, il est recommandé de l&apos;essayer d&apos;abord avec le bouton prévu à cet effet pour vérifier que l&apos;interface reste lisible.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="157"/>
        <source>Pre-defined accent colors</source>
        <translation>Couleurs d&apos;accentuation prédéfinies</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="215"/>
        <source>Custom accent color</source>
        <translation>Couleur d&apos;accentuation personnalisée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="259"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="369"/>
        <source>Background accent</source>
        <translation>Accentuation de l&apos;arrière-plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="265"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="378"/>
        <source>use accent color for background</source>
        <translation>utiliser la couleur d&apos;accentuation pour l&apos;arrière-plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="272"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="384"/>
        <source>use custom color for background</source>
        <translation>utiliser une couleur personnalisée pour l&apos;arrière-plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAccentColor.qml" line="303"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="414"/>
        <source>Click to change color</source>
        <translation>Cliquer pour changer de couleur</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="63"/>
        <source>keep always visible</source>
        <translation>toujours visible</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="69"/>
        <source>only show with any cursor move</source>
        <translation>afficher seulement quand le curseur bouge</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="75"/>
        <source>only show when cursor near top edge</source>
        <translation>afficher seulement quand le curseur est près du bord supérieur</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceAutoHide.qml" line="83"/>
        <source>hide again after timeout:</source>
        <translation>masquer à nouveau après un délai&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="149"/>
        <source>The background is the area in the back (no surprise there) behind any image that is currently being viewed. By default, Lumento is partially transparent with a dark overlay. This is only possible, though, whenever a compositor is available. On some platforms, Lumento can fake a transparent background with screenshots taken at startup. Another option is to show a background image (also with a dark overlay) in the background.</source>
        <translation>L&apos;arrière-plan est la zone du fond (sans surprise) située derrière l&apos;image affichée. Par défaut, Lumento est partiellement transparent avec un voile sombre. Cela n&apos;est toutefois possible qu&apos;en présence d&apos;un compositeur. Sur certaines plateformes, Lumento peut simuler un arrière-plan transparent à l&apos;aide de captures d&apos;écran prises au démarrage. Une autre option consiste à afficher une image d&apos;arrière-plan (également avec un voile sombre).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="160"/>
        <source>real transparency</source>
        <translation>transparence réelle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="169"/>
        <source>fake transparency</source>
        <translation>transparence simulée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="188"/>
        <source>This option requires a restart for the screenshots to be taken.</source>
        <translation>Cette option nécessite un redémarrage pour que les captures d&apos;écran soient prises.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="189"/>
        <source>Note:</source>
        <translation>Remarque&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="190"/>
        <source>This results in screenshots of all your current screens to be taken when Lumento starts up. They will be stored as local files until Lumento is closed again.</source>
        <translation>Des captures de tous vos écrans seront alors prises au démarrage de Lumento. Elles seront conservées dans des fichiers locaux jusqu&apos;à la fermeture de Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="198"/>
        <source>solid background color</source>
        <translation>couleur d&apos;arrière-plan unie</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="206"/>
        <source>fully transparent background</source>
        <translation>arrière-plan entièrement transparent</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="231"/>
        <source>Warning: This will make the background fully transparent. This is only recommended if there is a different way to mask the area behind the window.</source>
        <translation>Attention&#xa0;: l&apos;arrière-plan deviendra entièrement transparent. Cela n&apos;est recommandé que si un autre moyen permet de masquer la zone derrière la fenêtre.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="239"/>
        <source>custom background image</source>
        <translation>image d&apos;arrière-plan personnalisée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="277"/>
        <source>background image</source>
        <translation>image d&apos;arrière-plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="292"/>
        <source>Click to select an image</source>
        <translation>Cliquer pour choisir une image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="316"/>
        <source>scale to fit</source>
        <translation>ajuster</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="322"/>
        <source>scale and crop to fit</source>
        <translation>remplir (rogner)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="328"/>
        <source>stretch to fit</source>
        <translation>étirer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="334"/>
        <source>center image</source>
        <translation>centrer l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="340"/>
        <source>tile image</source>
        <translation>répéter l&apos;image en mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="432"/>
        <source>Click on empty background</source>
        <translation>Clic sur l&apos;arrière-plan vide</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="434"/>
        <source>The empty background area is the part of the background that is not covered by any image. A click on that area can trigger certain actions, some depending on where exactly the click occured</source>
        <translation>La zone d&apos;arrière-plan vide est la partie de l&apos;arrière-plan qui n&apos;est couverte par aucune image. Un clic sur cette zone peut déclencher certaines actions, parfois selon l&apos;endroit exact du clic</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="443"/>
        <source>no action</source>
        <translation>aucune action</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="450"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="23"/>
        <source>close window</source>
        <translation>fermer la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="457"/>
        <source>navigate between images</source>
        <translation>naviguer entre les images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceBackground.qml" line="464"/>
        <source>toggle window decoration</source>
        <translation>afficher/masquer la décoration de fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="17"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="241"/>
        <source>Select</source>
        <translation>Choisir</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="129"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="145"/>
        <source>Context menu</source>
        <translation>Menu contextuel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="130"/>
        <source>The entries could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les entrées.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="147"/>
        <source>The context menu contains actions that can be performed related to the currently viewed image. By default is it shown when doing a right click on the background, although it is possible to change that in the shortcuts category. In addition to pre-defined image functions it is also possible to add custom entries to that menu.</source>
        <translation>Le menu contextuel contient les actions possibles sur l&apos;image affichée. Par défaut, il s&apos;affiche par un clic droit sur l&apos;arrière-plan, mais cela peut être modifié dans la catégorie des raccourcis. En plus des fonctions d&apos;image prédéfinies, il est possible d&apos;ajouter des entrées personnalisées à ce menu.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="162"/>
        <source>No custom entries exists yet</source>
        <translation>Aucune entrée personnalisée pour l&apos;instant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="182"/>
        <source>Add new entry</source>
        <translation>Ajouter une entrée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="191"/>
        <source>Add system applications</source>
        <translation>Ajouter des applications du système</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="198"/>
        <source>Duplicate entries in main menu</source>
        <translation>Dupliquer les entrées dans le menu principal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="199"/>
        <source>The custom context menu entries can also be duplicated in the main menu. If enabled, the entries set above will be accesible in both places.</source>
        <translation>Les entrées personnalisées du menu contextuel peuvent aussi être dupliquées dans le menu principal. Si cette option est activée, les entrées définies ci-dessus seront accessibles aux deux endroits.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenu.qml" line="206"/>
        <source>Duplicate in main menu</source>
        <translation>Dupliquer dans le menu principal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="65"/>
        <source>icon</source>
        <translation>icône</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="75"/>
        <source>remove icon</source>
        <translation>supprimer l&apos;icône</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="85"/>
        <source>entry name</source>
        <translation>nom de l&apos;entrée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="96"/>
        <source>executable</source>
        <translation>exécutable</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="106"/>
        <source>Select executable</source>
        <translation>Choisir l&apos;exécutable</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="115"/>
        <source>additional flags</source>
        <translation>options supplémentaires</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="124"/>
        <source>quit</source>
        <translation>quitter</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="147"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceContextMenuRow.qml" line="153"/>
        <source>Delete entry</source>
        <translation>Supprimer l&apos;entrée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="12"/>
        <source>No action</source>
        <translation>Aucune action</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="14"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="16"/>
        <source>Main menu</source>
        <translation>Menu principal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="24"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="247"/>
        <source>top edge</source>
        <translation>bord supérieur</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="27"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="254"/>
        <source>bottom edge</source>
        <translation>bord inférieur</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="122"/>
        <source>Moving the mouse cursor to the edges of the application window can trigger the visibility of some things, like the main menu, thumbnails, or metadata. Here you can choose what is triggered by which window edge. Note that if the main menu is completely disabled, then the settings manager can still be accessed by shortcut or through the context menu.</source>
        <translation>Amener le curseur de la souris sur les bords de la fenêtre de l&apos;application peut faire apparaître certains éléments, comme le menu principal, les vignettes ou les métadonnées. Vous pouvez choisir ici ce que déclenche chaque bord de la fenêtre. Notez que si le menu principal est entièrement désactivé, le gestionnaire des paramètres reste accessible par raccourci ou par le menu contextuel.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="165"/>
        <source>Click to change action</source>
        <translation>Cliquer pour changer l&apos;action</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="187"/>
        <source>Sensitivity</source>
        <translation>Sensibilité</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceEdges.qml" line="188"/>
        <source>The edge actions defined above are triggered whenever the mouse cursor gets close to the screen edge. The sensitivity determines how close to the edge the mouse cursor needs to be for this to happen. A value that is too sensitive might cause the edge action to sometimes be triggered accidentally.</source>
        <translation>Les actions de bord définies ci-dessus se déclenchent dès que le curseur de la souris s&apos;approche du bord de l&apos;écran. La sensibilité détermine à quelle distance du bord le curseur doit se trouver pour cela. Une valeur trop sensible peut parfois déclencher l&apos;action de bord par accident.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>thin</source>
        <translation>fine</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="9"/>
        <source>very light</source>
        <translation>très légère</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>light</source>
        <translation>légère</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>normal</source>
        <translation>normale</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="10"/>
        <source>medium</source>
        <translation>moyenne</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>medium bold</source>
        <translation>demi-grasse</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>bold</source>
        <translation>grasse</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="11"/>
        <source>extra bold</source>
        <translation>extra-grasse</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="12"/>
        <source>black</source>
        <translation>noire</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="64"/>
        <source>All text in Lumento is shown with one of two weights, either as regular text or in bold face. Here the actual weight used can be adjusted for the two types. The default weight for normal text is 400 and for bold text is 700.</source>
        <translation>Tout le texte de Lumento est affiché avec l&apos;une de deux graisses&#xa0;: normale ou grasse. Vous pouvez régler ici la graisse réellement utilisée pour chacun de ces deux types. La graisse par défaut est de 400 pour le texte normal et de 700 pour le texte gras.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="73"/>
        <source>normal font weight:</source>
        <translation>graisse normale&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="87"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="115"/>
        <source>current weight:</source>
        <translation>graisse actuelle&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceFontWeight.qml" line="101"/>
        <source>bold font weight:</source>
        <translation>graisse grasse&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="53"/>
        <source>For certain actions a notification is shown. On Linux this notification can be shown as native notification. Alternatively it can also be shown integrated into the main interface.</source>
        <translation>Une notification s&apos;affiche pour certaines actions. Sous Linux, elle peut s&apos;afficher comme notification native. Elle peut aussi être intégrée à l&apos;interface principale.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>top</source>
        <translation>haut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>center</source>
        <translation>centre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="65"/>
        <source>bottom</source>
        <translation>bas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>left</source>
        <translation>gauche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="81"/>
        <source>right</source>
        <translation>droite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="118"/>
        <source>Show notification at this position</source>
        <translation>Afficher la notification à cet endroit</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="137"/>
        <source>Distance from edge:</source>
        <translation>Distance au bord&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceNotification.qml" line="148"/>
        <source>try to show native notification</source>
        <translation>essayer d&apos;afficher une notification native</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="72"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="134"/>
        <source>Interface variant</source>
        <translation>Variante d&apos;interface</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="73"/>
        <source>The interface variant could not be saved for the next start.</source>
        <translation>La variante d&apos;interface n&apos;a pas pu être enregistrée pour le prochain démarrage.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="98"/>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="100"/>
        <source>Lumento has been translated into a number of different languages. Not all of the languages have a complete translation yet, and new translators are always needed. If you are willing and able to help, that would be greatly appreciated.</source>
        <translation>Lumento a été traduit dans de nombreuses langues. Toutes les traductions ne sont pas encore complètes, et de nouveaux traducteurs sont toujours les bienvenus. Si vous pouvez et voulez aider, ce serait très apprécié.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="102"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="122"/>
        <source>Thank you to all who volunteered their time to help translate Lumento into other languages!</source>
        <translation>Merci à toutes celles et ceux qui ont donné de leur temps pour traduire Lumento dans d&apos;autres langues&#xa0;!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="104"/>
        <source>If you want to help with the translations, either by translating or by reviewing existing translations, head over to the translation page on Crowdin:</source>
        <translation>Si vous voulez aider aux traductions, en traduisant ou en relisant les traductions existantes, rendez-vous sur la page de traduction sur Crowdin&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="135"/>
        <source>Lumento provides two slightly different variants to its interface. The first one is a highly customized and customizable interface that has been part of Lumento since its beginning. The second one is an interface variant that is a little less customizable but instead integrated much better into the desktop environment. Both share a lot of underlying code and support most of the same features and the same support for file types. Which one to choose is mostly a matter of personal preference.</source>
        <translation>Lumento propose deux variantes légèrement différentes de son interface. La première est une interface très personnalisée et personnalisable, présente dans Lumento depuis ses débuts. La seconde est un peu moins personnalisable, mais s&apos;intègre bien mieux à l&apos;environnement de bureau. Toutes deux partagent une grande partie du code sous-jacent et prennent en charge la plupart des mêmes fonctions et des mêmes types de fichiers. Le choix est surtout une question de goût personnel.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="143"/>
        <source>Note: Any change here will take effect next time Lumento is started.</source>
        <translation>Remarque&#xa0;: toute modification ici prendra effet au prochain démarrage de Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="151"/>
        <source>Switch to modern, more customizable interface</source>
        <translation>Passer à l&apos;interface moderne, plus personnalisable</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="161"/>
        <source>Switch to interface that integrates better into your desktop environment</source>
        <translation>Passer à l&apos;interface mieux intégrée à votre environnement de bureau</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="167"/>
        <source>Type of File Dialog</source>
        <translation>Type de sélecteur de fichiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="168"/>
        <source>Lumento provides a custom dialog to browse the system for any file to open. It offers efficient generation of thumbnails for all file types supported by Lumento and various other helpful features. If a more traditional file dialog is desired (the same one that is used by most applications), then this can be configured here.</source>
        <translation>Lumento propose son propre sélecteur pour parcourir le système à la recherche d&apos;un fichier à ouvrir. Il génère efficacement des vignettes pour tous les types de fichiers pris en charge par Lumento et offre diverses autres fonctions utiles. Si vous préférez un sélecteur de fichiers plus classique (celui qu&apos;utilisent la plupart des applications), vous pouvez le configurer ici.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="174"/>
        <source>Use custom file dialog (recommended)</source>
        <translation>Utiliser le sélecteur de fichiers intégré (recommandé)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="181"/>
        <source>Use native file dialog</source>
        <translation>Utiliser le sélecteur de fichiers natif</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="239"/>
        <source>Disable all animations</source>
        <translation>Désactiver toutes les animations</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="240"/>
        <source>Lumento animates all parts of its interface in small ways to support the user friendliness of the interface. If your system has only very limited resources it can be helpful to disable all animations in Lumento. Note that this setting trumps any area-specific animation settings.</source>
        <translation>Lumento anime légèrement toutes les parties de son interface pour la rendre plus agréable à utiliser. Si votre système a des ressources très limitées, il peut être utile de désactiver toutes les animations de Lumento. Notez que ce paramètre l&apos;emporte sur les réglages d&apos;animation propres à chaque zone.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceOverallInterface.qml" line="246"/>
        <source>Disable ALL animations</source>
        <translation>Désactiver TOUTES les animations</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="15"/>
        <source>Settings manager</source>
        <translation>Gestionnaire des paramètres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="18"/>
        <source>Slideshow setup</source>
        <translation>Configuration du diaporama</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="19"/>
        <source>Slideshow controls</source>
        <translation>Commandes du diaporama</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="20"/>
        <source>Rename file</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="21"/>
        <source>Delete file</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="22"/>
        <source>About</source>
        <translation>À propos</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="23"/>
        <source>Filter</source>
        <translation>Filtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="24"/>
        <source>Advanced image sort</source>
        <translation>Tri avancé des images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="25"/>
        <source>Streaming (Chromecast)</source>
        <translation>Diffusion (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="27"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="50"/>
        <source>Find in current directory</source>
        <translation>Rechercher dans le dossier actuel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="95"/>
        <source>Pop-out settings not saved</source>
        <translation>Paramètres de détachement non enregistrés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="96"/>
        <source>These could not be stored: %1</source>
        <translation>Impossible d&apos;enregistrer&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="109"/>
        <source>Almost all of the elements for displaying information or performing actions can either be shown integrated into the main window or shown popped out in their own window. Most of them can also be popped out/in through a small button at the top left corner of each elements.</source>
        <translation>Presque tous les éléments d&apos;affichage d&apos;informations ou d&apos;actions peuvent être intégrés à la fenêtre principale ou détachés dans leur propre fenêtre. La plupart peuvent aussi être détachés/rattachés par un petit bouton situé dans le coin supérieur gauche de chaque élément.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="125"/>
        <source>Filter popouts</source>
        <translation>Filtrer les éléments détachables</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="260"/>
        <source>Non-modal popouts</source>
        <translation>Fenêtres détachées non modales</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="261"/>
        <source>All popouts by default are modal windows. That means that they block the main interface until they are closed again. Some popouts can be switched to a non-modal behavior, allowing them to stay open while using the main interface.</source>
        <translation>Par défaut, toutes les fenêtres détachées sont modales&#xa0;: elles bloquent l&apos;interface principale jusqu&apos;à leur fermeture. Certaines peuvent passer en mode non modal, ce qui leur permet de rester ouvertes pendant l&apos;utilisation de l&apos;interface principale.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="262"/>
        <source>Please note: If a popout is set to be non-modal then it will not be able to receive any shortcut commands anymore.</source>
        <translation>Attention&#xa0;: une fenêtre détachée non modale ne peut plus recevoir de commandes par raccourci.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="269"/>
        <source>make file dialog non-modal</source>
        <translation>rendre le sélecteur de fichiers non modal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="276"/>
        <source>make map explorer non-modal</source>
        <translation>rendre l&apos;explorateur de carte non modal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="283"/>
        <source>make settings manager non-modal</source>
        <translation>rendre le gestionnaire des paramètres non modal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="298"/>
        <source>Pop out when window is small</source>
        <translation>Détacher quand la fenêtre est petite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="299"/>
        <source>Some elements might not be as usable or function well when the window is too small. Thus it is possible to force such elements to be popped out automatically whenever the application window is too small.</source>
        <translation>Certains éléments peuvent être moins pratiques ou mal fonctionner quand la fenêtre est trop petite. Il est donc possible de forcer leur détachement automatique dès que la fenêtre de l&apos;application est trop petite.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfacePopout.qml" line="306"/>
        <source>pop out when application window is small</source>
        <translation>détacher quand la fenêtre de l&apos;application est petite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="14"/>
        <source>counter</source>
        <translation>compteur</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="15"/>
        <source>filename</source>
        <translation>nom du fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="16"/>
        <source>filepath</source>
        <translation>chemin du fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="17"/>
        <source>resolution</source>
        <translation>résolution</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="18"/>
        <source>zoom</source>
        <translation>zoom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="20"/>
        <source>filesize</source>
        <translation>taille du fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="21"/>
        <source>color profile</source>
        <translation>profil colorimétrique</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="22"/>
        <source>star rating</source>
        <translation>note en étoiles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="109"/>
        <source>Status info</source>
        <translation>Infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="111"/>
        <source>The status information refers to the set of information shown in the top left corner of the screen. This typically includes the filename of the currently viewed image and information like the zoom level, rotation angle, etc. The exact set of information and their order can be adjusted as desired.</source>
        <translation>Les infos d&apos;état désignent l&apos;ensemble des informations affichées dans le coin supérieur gauche de l&apos;écran. Elles comprennent généralement le nom du fichier de l&apos;image affichée et des informations comme le niveau de zoom, l&apos;angle de rotation, etc. Le choix exact des informations et leur ordre peuvent être ajustés à volonté.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="122"/>
        <source>show status information</source>
        <translation>afficher les infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="162"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="284"/>
        <source>add</source>
        <translation>ajouter</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="173"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="75"/>
        <source>Font size:</source>
        <translation>Taille de police&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="194"/>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="334"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="292"/>
        <source>Visibility</source>
        <translation>Visibilité</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="195"/>
        <source>The status info can either be shown at all times, or it can be hidden automatically based on different criteria. It can either be hidden unless the mouse cursor is near the top edge of the screen or until the mouse cursor is moved anywhere. After a specified timeout it will then hide again. In addition to these criteria, it can also be shown shortly whenever the image changes.</source>
        <translation>Les infos d&apos;état peuvent être affichées en permanence ou masquées automatiquement selon différents critères&#xa0;: masquées tant que le curseur de la souris n&apos;est pas près du bord supérieur de l&apos;écran, ou jusqu&apos;à ce que la souris bouge. Elles se masquent ensuite à nouveau après un délai donné. Elles peuvent en outre s&apos;afficher brièvement à chaque changement d&apos;image.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="213"/>
        <source>also show when image changes</source>
        <translation>afficher aussi au changement d&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="244"/>
        <source>Position</source>
        <translation>Position</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="245"/>
        <source>The status info is typically shown along the top left corner of the window. If preferred, it is also possible to show it centered along the top edge or in the top right corner.</source>
        <translation>Les infos d&apos;état s&apos;affichent normalement dans le coin supérieur gauche de la fenêtre. Si vous le préférez, elles peuvent aussi être centrées le long du bord supérieur ou placées dans le coin supérieur droit.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="267"/>
        <source>Window management</source>
        <translation>Gestion de la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="268"/>
        <source>By default it is possible to drag the status info around as desired. However, it is also possible to use the status info for managing the window itself. When enabled, dragging the status info will drag the window around, and double clicking the status info will toggle the maximized status of the window.</source>
        <translation>Par défaut, les infos d&apos;état peuvent être déplacées librement. Il est aussi possible de s&apos;en servir pour gérer la fenêtre elle-même&#xa0;: si cette option est activée, faire glisser les infos d&apos;état déplace la fenêtre, et un double-clic sur celles-ci agrandit la fenêtre ou la restaure.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceStatusInfo.qml" line="275"/>
        <source>manage window through status info</source>
        <translation>gérer la fenêtre via les infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceTileStrip.qml" line="173"/>
        <source>remove</source>
        <translation>supprimer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="16"/>
        <source>previous image</source>
        <translation>image précédente</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="17"/>
        <source>next image</source>
        <translation>image suivante</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="18"/>
        <source>main menu</source>
        <translation>menu principal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="19"/>
        <source>keep window on top</source>
        <translation>garder la fenêtre au premier plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="20"/>
        <source>toggle fullscreen</source>
        <translation>basculer le plein écran</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="21"/>
        <source>minimize window</source>
        <translation>réduire la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="22"/>
        <source>maximize window</source>
        <translation>agrandir la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="161"/>
        <source>only in fullscreen</source>
        <translation>seulement en plein écran</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="172"/>
        <source>only when windowed</source>
        <translation>seulement en mode fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="184"/>
        <source>above everything else</source>
        <translation>au-dessus de tout</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="193"/>
        <source>Lumento can show various integrated window buttons in the top right corner of the window. In addition to all standard window buttons several custom buttons are available, for instance navigation buttons for the current folder. Here the buttons can be arranged in any order. A context menu for each entry offers options to only show a button in fullscreen or when windowed, or to keep it above any other window.</source>
        <translation>Lumento peut afficher divers boutons de fenêtre intégrés dans le coin supérieur droit de la fenêtre. En plus des boutons de fenêtre standard, plusieurs boutons personnalisés sont disponibles, par exemple des boutons de navigation dans le dossier actuel. Vous pouvez ici ranger les boutons dans l&apos;ordre de votre choix. Un menu contextuel propre à chaque entrée permet de n&apos;afficher un bouton qu&apos;en plein écran ou qu&apos;en mode fenêtre, ou de le garder au-dessus de toute autre fenêtre.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="200"/>
        <source>enable integrated window buttons</source>
        <translation>activer les boutons de fenêtre intégrés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="263"/>
        <source>(a right click on an entry shows more options)</source>
        <translation>(un clic droit sur une entrée affiche plus d&apos;options)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="303"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="376"/>
        <source>Size:</source>
        <translation>Taille&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowButtons.qml" line="317"/>
        <source>Color scheme of buttons follows accent color</source>
        <translation>Les couleurs des boutons suivent la couleur d&apos;accentuation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="51"/>
        <source>Fullscreen or window mode</source>
        <translation>Plein écran ou mode fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="53"/>
        <source>There are two main states that the application window can be in. It can either be in fullscreen mode or in window mode. In fullscreen mode, Lumento will act more like a floating layer that allows you to quickly look at images. In window mode, Lumento can be used in combination with other applications. When in window mode, it can also be set to always be above any other windows, and to remember the window geometry in between sessions.</source>
        <translation>La fenêtre de l&apos;application peut se trouver dans deux états principaux&#xa0;: en plein écran ou en mode fenêtre. En plein écran, Lumento se comporte plutôt comme une couche flottante qui permet de regarder rapidement des images. En mode fenêtre, Lumento peut être utilisé en même temps que d&apos;autres applications. En mode fenêtre, il peut aussi rester toujours au-dessus des autres fenêtres et mémoriser la géométrie de la fenêtre d&apos;une session à l&apos;autre.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="62"/>
        <source>fullscreen mode</source>
        <translation>plein écran</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="68"/>
        <source>window mode</source>
        <translation>mode fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="90"/>
        <source>keep above other windows</source>
        <translation>garder au-dessus des autres fenêtres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="97"/>
        <source>remember its geometry </source>
        <translation>mémoriser sa géométrie </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/interface/LMSettingsInterfaceWindowMode.qml" line="104"/>
        <source>enable window decoration</source>
        <translation>activer la décoration de fenêtre</translation>
    </message>
    <message numerus="yes">
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="47"/>
        <source>%n seconds remaining!</source>
        <translation>
            <numerusform>%n seconde restante&#xa0;!</numerusform>
            <numerusform>%n secondes restantes&#xa0;!</numerusform>
        </translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="57"/>
        <source>Reset cancelled</source>
        <translation>Réinitialisation annulée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="58"/>
        <source>The current configuration could not be saved as a backup in the folder &quot;backups&quot; of the configuration folder, so nothing was reset.</source>
        <translation>La configuration actuelle n&apos;a pas pu être sauvegardée dans le dossier «&#xa0;backups&#xa0;» du dossier de configuration&#xa0;; rien n&apos;a donc été réinitialisé.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="67"/>
        <source>Reset done</source>
        <translation>Réinitialisation effectuée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="68"/>
        <source>A backup of the previous configuration was saved as %1</source>
        <translation>Une sauvegarde de la configuration précédente a été enregistrée sous %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="92"/>
        <source>Configuration exported</source>
        <translation>Configuration exportée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="93"/>
        <source>The configuration was saved as %1</source>
        <translation>La configuration a été enregistrée sous %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="95"/>
        <source>Export failed</source>
        <translation>Échec de l&apos;exportation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="96"/>
        <source>The configuration could not be exported.</source>
        <translation>Impossible d&apos;exporter la configuration.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="106"/>
        <source>Restart required</source>
        <translation>Redémarrage nécessaire</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="107"/>
        <source>The backup file passed a validation check. Lumento needs to be restarted for the import to complete.</source>
        <translation>Le fichier de sauvegarde a passé le contrôle de validité. Lumento doit être redémarré pour terminer l&apos;importation.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>Import failed</source>
        <translation>Échec de l&apos;importation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="110"/>
        <source>The configuration could not be imported.</source>
        <translation>Impossible d&apos;importer la configuration.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="126"/>
        <source>Reset Lumento</source>
        <translation>Réinitialiser Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="128"/>
        <source>Here the various configurations of Lumento can be reset to their defaults. Once you select one of the below categories you have a total of 5 seconds to cancel the action. After the 5 seconds are up the respective defaults will be set. This cannot be undone.</source>
        <translation>Vous pouvez réinitialiser ici les différentes configurations de Lumento à leurs valeurs par défaut. Une fois l&apos;une des catégories ci-dessous choisie, vous disposez de 5 secondes pour annuler l&apos;action. Passé ce délai, les valeurs par défaut correspondantes sont appliquées. Cette opération est irréversible.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="136"/>
        <source>reset settings</source>
        <translation>réinitialiser les paramètres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="27"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="145"/>
        <source>reset shortcuts</source>
        <translation>réinitialiser les raccourcis</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="28"/>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="154"/>
        <source>reset enabled file formats</source>
        <translation>réinitialiser les formats de fichier activés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="193"/>
        <source>You can still cancel this action.</source>
        <translation>Vous pouvez encore annuler cette action.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="213"/>
        <source>Export/Import configuration</source>
        <translation>Exporter/importer la configuration</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="214"/>
        <source>Here you can create a backup of the configuration for backup or for moving it to another install of Lumento. You can import a local backup below. After importing a backup file Lumento will automatically close as it will need to be restarted for the changes to take effect.</source>
        <translation>Vous pouvez créer ici une copie de la configuration, à titre de sauvegarde ou pour la transférer vers une autre installation de Lumento. Vous pouvez importer une sauvegarde locale ci-dessous. Après l&apos;importation d&apos;un fichier de sauvegarde, Lumento se ferme automatiquement, car il doit être redémarré pour que les modifications prennent effet.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="221"/>
        <source>export configuration</source>
        <translation>exporter la configuration</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageManage.qml" line="229"/>
        <source>import configuration</source>
        <translation>importer la configuration</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="104"/>
        <source>Single instance</source>
        <translation>Instance unique</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="106"/>
        <source>Lumento can either run in single-instance mode or allow multiple instances to run at the same time. The former has the advantage that it is possible to interact with a running instance of Lumento through the command line (in fact, this is a requirement for that to work). The latter allows, for example, for the comparison of multiple images side by side.</source>
        <translation>Lumento peut s&apos;exécuter en mode instance unique ou autoriser plusieurs instances simultanées. Le premier mode permet d&apos;interagir avec une instance de Lumento en cours d&apos;exécution depuis la ligne de commande (c&apos;est même indispensable pour cela). Le second permet par exemple de comparer plusieurs images côte à côte.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="116"/>
        <source>run a single instance only</source>
        <translation>n&apos;exécuter qu&apos;une seule instance</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="124"/>
        <source>allow multiple instances</source>
        <translation>autoriser plusieurs instances</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="140"/>
        <source>Session restoring</source>
        <translation>Restauration de session</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="141"/>
        <source>When no image or folder is passed on to Lumento, it can either restore the previous session or prompt for a new file from some location.</source>
        <translation>Quand aucune image ni aucun dossier n&apos;est transmis à Lumento, il peut restaurer la session précédente ou demander un nouveau fichier depuis un emplacement donné.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="151"/>
        <source>start with blank session</source>
        <translation>démarrer avec une session vide</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="159"/>
        <source>restore previous session</source>
        <translation>restaurer la session précédente</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="175"/>
        <source>Default location for browsing the system</source>
        <translation>Emplacement par défaut pour parcourir le système</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="176"/>
        <source>When prompting for a new file at startup, Lumento can do one of three things: It can reopen the folder from wherever you left off last time, it can show you the files in your home folder, or it can show you everything from a custom location.</source>
        <translation>Quand il demande un nouveau fichier au démarrage, Lumento peut faire l&apos;une de trois choses&#xa0;: rouvrir le dossier où vous vous étiez arrêté la dernière fois, afficher les fichiers de votre dossier personnel, ou afficher le contenu d&apos;un emplacement personnalisé.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="186"/>
        <source>reopen previous location</source>
        <translation>rouvrir l&apos;emplacement précédent</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="194"/>
        <source>start in home folder</source>
        <translation>démarrer dans le dossier personnel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="204"/>
        <source>start in custom location</source>
        <translation>démarrer dans un emplacement personnalisé</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="215"/>
        <source>Click to select location</source>
        <translation>Cliquer pour choisir l&apos;emplacement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="233"/>
        <source>Remember changes</source>
        <translation>Mémoriser les modifications</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="234"/>
        <source>Once an image has been loaded it can be manipulated freely by zooming, rotating, or mirroring the image. Once another image is loaded any such changes are forgotten. If preferred, it is possible for Lumento to remember any such manipulations per session. Note that once Lumento is closed these changes will be forgotten in any case.</source>
        <translation>Une fois chargée, une image peut être modifiée librement par zoom, rotation ou miroir. Dès qu&apos;une autre image est chargée, ces modifications sont oubliées. Si vous le préférez, Lumento peut mémoriser ces modifications pendant la session. Notez qu&apos;à la fermeture de Lumento, elles sont de toute façon oubliées.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="235"/>
        <source>In addition to on an per-image basis, Lumento can also keep the same changes across different images. If enabled and possible, the next image is loaded with the same scaling, rotation, and mirroring as the image before.</source>
        <translation>En plus de le faire image par image, Lumento peut aussi conserver les mêmes modifications d&apos;une image à l&apos;autre. Si cette option est activée et que c&apos;est possible, l&apos;image suivante est chargée avec la même mise à l&apos;échelle, la même rotation et le même miroir que la précédente.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="245"/>
        <source>forget changes when other image loaded</source>
        <translation>oublier les modifications au chargement d&apos;une autre image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="253"/>
        <source>remember changes per session</source>
        <translation>mémoriser les modifications pendant la session</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="263"/>
        <source>preserve across images:</source>
        <translation>conserver d&apos;une image à l&apos;autre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="277"/>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageSession.qml" line="284"/>
        <source>Mirror</source>
        <translation>Miroir</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="51"/>
        <source>Tray Icon</source>
        <translation>Icône de notification</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="53"/>
        <source>Lumento can show a small icon in the system tray. The tray icon provides additional ways to control and interact with the application. It is also possible to hide Lumento to the system tray instead of closing. By default a colored version of the tray icon is used, but it is also possible to use a monochrome version.</source>
        <translation>Lumento peut afficher une petite icône dans la zone de notification. Cette icône offre d&apos;autres moyens de contrôler l&apos;application et d&apos;interagir avec elle. Il est aussi possible de masquer Lumento dans la zone de notification au lieu de le fermer. Par défaut, une version en couleur de l&apos;icône est utilisée, mais une version monochrome est aussi disponible.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="62"/>
        <source>Show tray icon</source>
        <translation>Afficher l&apos;icône de notification</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="70"/>
        <source>monochrome icon</source>
        <translation>icône monochrome</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="78"/>
        <source>hide to tray icon instead of closing</source>
        <translation>masquer dans la zone de notification au lieu de fermer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="95"/>
        <source>Reset when hiding</source>
        <translation>Réinitialiser au masquage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="96"/>
        <source>When hiding Lumento in the system tray, it is possible to reset Lumento to its initial state, thus freeing most of the memory tied up by caching. Note that this will also unload any loaded folder and image.</source>
        <translation>Lors du masquage de Lumento dans la zone de notification, il est possible de le réinitialiser à son état initial, libérant ainsi l&apos;essentiel de la mémoire occupée par le cache. Notez que cela décharge aussi le dossier et l&apos;image chargés.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/manage/LMSettingsManageTrayIcon.qml" line="103"/>
        <source>reset session when hiding</source>
        <translation>réinitialiser la session au masquage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="146"/>
        <source>These settings can also be adjusted from within the file dialog.</source>
        <translation>Ces paramètres peuvent aussi être réglés depuis le sélecteur de fichiers.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="194"/>
        <source>Layout</source>
        <translation>Disposition</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="195"/>
        <source>The files can be shown either as grid with an emphasis on the thumbnails, or as list with an emphasis on getting a clear overview.</source>
        <translation>Les fichiers peuvent être affichés en grille, en privilégiant les vignettes, ou en liste, pour une vue d&apos;ensemble claire.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="201"/>
        <source>grid view</source>
        <translation>vue en grille</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="207"/>
        <source>list view</source>
        <translation>vue en liste</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="213"/>
        <source>masonry view</source>
        <translation>vue en mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="225"/>
        <source>Hidden files</source>
        <translation>Fichiers cachés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="226"/>
        <source>Hidden files and folders are by default not included in the list of files.</source>
        <translation>Par défaut, les fichiers et dossiers cachés ne figurent pas dans la liste des fichiers.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="231"/>
        <source>Show hidden files/folders</source>
        <translation>Afficher les fichiers/dossiers cachés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="239"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="102"/>
        <source>Tooltip</source>
        <translation>Infobulle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="240"/>
        <source>When moving the mouse cursor over an entry, a tooltip with a larger preview and more information about the file or folder can be shown.</source>
        <translation>Au survol d&apos;une entrée avec le curseur de la souris, une infobulle peut afficher un aperçu plus grand et davantage d&apos;informations sur le fichier ou le dossier.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="245"/>
        <source>Show tooltip with details</source>
        <translation>Afficher l&apos;infobulle avec les détails</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="253"/>
        <source>Single clicks</source>
        <translation>Clic simple</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="254"/>
        <source>By default the behavior of single clicks follows the standard behavior on Linux, where a single click opens a file or folder. Enabling this setting results in single clicks only selecting files and folders with double clicks required to actually open them.</source>
        <translation>Par défaut, le clic simple suit le comportement standard sous Linux&#xa0;: un simple clic ouvre un fichier ou un dossier. Si ce paramètre est activé, un simple clic ne fait que sélectionner fichiers et dossiers, et il faut un double-clic pour les ouvrir.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="260"/>
        <source>Open with single click</source>
        <translation>Ouvrir d&apos;un simple clic</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="266"/>
        <source>Select with single click, open with double click</source>
        <translation>Sélectionner d&apos;un simple clic, ouvrir d&apos;un double-clic</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="279"/>
        <source>Selection</source>
        <translation>Sélection</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="280"/>
        <source>Usually, once a folder is navigated away from any selection is lost. However, it is possible to remember the file/folder selection for each folder and have it recalled next time the folder is loaded.</source>
        <translation>En général, toute sélection est perdue dès que l&apos;on quitte un dossier. Il est cependant possible de mémoriser la sélection de fichiers/dossiers de chaque dossier et de la retrouver au prochain chargement du dossier.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="285"/>
        <source>Remember selection for each folder</source>
        <translation>Mémoriser la sélection de chaque dossier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="293"/>
        <source>Sections</source>
        <translation>Sections</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="294"/>
        <source>In the left column there are two sections that can be shown. The bookmarks are a combination of some standard locations on any computer and a customizable list of your own bookmarks. The devices are a list of storage devices found on your system.</source>
        <translation>La colonne de gauche peut afficher deux sections. Les signets combinent quelques emplacements standard présents sur tout ordinateur et une liste personnalisable de vos propres signets. Les périphériques sont la liste des périphériques de stockage trouvés sur votre système.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="299"/>
        <source>Show bookmarks</source>
        <translation>Afficher les signets</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="305"/>
        <source>Show devices</source>
        <translation>Afficher les périphériques</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="314"/>
        <source>Include temporary devices</source>
        <translation>Inclure les périphériques temporaires</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="322"/>
        <source>Drag and drop</source>
        <translation>Glisser-déposer</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="323"/>
        <source>There are two different drag-and-drop actions that exist in the file dialog. 1) It is possible to drag folders from either the list or icon view (or both) and drop them on the bookmarks. And 2) it is possible to reorder the bookmarks through drag-and-drop.</source>
        <translation>Le sélecteur de fichiers offre deux actions de glisser-déposer. 1) Il est possible de faire glisser des dossiers depuis la vue en liste ou en icônes (ou les deux) et de les déposer sur les signets. 2) Il est possible de réorganiser les signets par glisser-déposer.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="328"/>
        <source>Enable drag-and-drop for grid view</source>
        <translation>Activer le glisser-déposer pour la vue en grille</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="334"/>
        <source>Enable drag-and-drop for list view</source>
        <translation>Activer le glisser-déposer pour la vue en liste</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="340"/>
        <source>Enable drag-and-drop for masonry view</source>
        <translation>Activer le glisser-déposer pour la vue en mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="346"/>
        <source>Enable drag-and-drop for bookmarks</source>
        <translation>Activer le glisser-déposer pour les signets</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="355"/>
        <source>For all files Lumento can either show an icon corresponding to its file type or a small thumbnail preview. The thumbnail can either be shown fitted into the available space or cropped to fill out the full space.</source>
        <translation>Pour chaque fichier, Lumento peut afficher une icône correspondant à son type ou un petit aperçu en vignette. La vignette peut être ajustée à l&apos;espace disponible ou rognée pour le remplir entièrement.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="360"/>
        <source>Show thumbnails</source>
        <translation>Afficher les vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="367"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="509"/>
        <source>Scale and crop thumbnails</source>
        <translation>Redimensionner et rogner les vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="383"/>
        <source>independent size</source>
        <translation>taille indépendante</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="392"/>
        <source>follow global thumbnail size</source>
        <translation>suivre la taille globale des vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="425"/>
        <source>Padding</source>
        <translation>Marge intérieure</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="426"/>
        <source>The empty space between the different thumbnails.</source>
        <translation>L&apos;espace vide entre les vignettes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="443"/>
        <source>Filename labels</source>
        <translation>Étiquettes des noms de fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="444"/>
        <source>Whether to show labels with filenames on top of the thumbnails. Labels for folders are always shown</source>
        <translation>Indique s&apos;il faut afficher des étiquettes avec les noms de fichier par-dessus les vignettes. Les étiquettes des dossiers sont toujours affichées</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="449"/>
        <source>filename labels in grid view</source>
        <translation>noms de fichier en vue grille</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="455"/>
        <source>filename labels in masonry view</source>
        <translation>noms de fichier en vue mosaïque</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="463"/>
        <source>Folder thumbnails</source>
        <translation>Vignettes de dossier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="464"/>
        <source>When hovering over a folder Lumento can give a preview of that folder by iterating through thumbnails of its content. Additionally, the timeout before changing the thumbnail and whether to loop around can be adjusted. Enabling the auto load setting preloads the first thumbnail when the parent folder is opened.</source>
        <translation>Au survol d&apos;un dossier, Lumento peut en donner un aperçu en faisant défiler les vignettes de son contenu. Le délai avant le changement de vignette et la lecture en boucle sont également réglables. Le chargement automatique précharge la première vignette à l&apos;ouverture du dossier parent.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="469"/>
        <source>Enable folder thumbnails</source>
        <translation>Activer les vignettes de dossier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="478"/>
        <source>Loop through content</source>
        <translation>Faire défiler le contenu en boucle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="490"/>
        <source>Timeout:</source>
        <translation>Délai&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="503"/>
        <source>Auto-load first thumbnail</source>
        <translation>Charger auto la première vignette</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="522"/>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="523"/>
        <source>The preview refers to the larger preview of a file shown behind the list of all files and folders. Various properties of that preview can be adjusted.</source>
        <translation>L&apos;aperçu désigne l&apos;aperçu agrandi d&apos;un fichier affiché derrière la liste des fichiers et dossiers. Plusieurs propriétés de cet aperçu sont réglables.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="528"/>
        <source>Show preview</source>
        <translation>Afficher l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="543"/>
        <source>color intensity:</source>
        <translation>intensité des couleurs&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="554"/>
        <source>Blur the preview</source>
        <translation>Flouter l&apos;aperçu</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="560"/>
        <source>Mute its colors</source>
        <translation>Atténuer ses couleurs</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="566"/>
        <source>Higher resolution</source>
        <translation>Résolution plus élevée</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherFileDialog.qml" line="572"/>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="114"/>
        <source>Scale and crop</source>
        <translation>Redimensionner et rogner</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="52"/>
        <source>Map tiles</source>
        <translation>Tuiles de carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="54"/>
        <source>The map explorer draws the tiles of one tile server. Its address begins with http:// or https:// and holds %z, %x and %y, which stand for the zoom level and the column and row of a tile, for example https://tile.openstreetmap.org/%z/%x/%y.png. Tiles are kept on disk and drawn from there when the server cannot be reached.</source>
        <translation>L&apos;explorateur de carte affiche les tuiles d&apos;un serveur de tuiles. Son adresse commence par http:// ou https:// et contient %z, %x et %y, qui désignent le niveau de zoom ainsi que la colonne et la ligne d&apos;une tuile, par exemple https://tile.openstreetmap.org/%z/%x/%y.png. Les tuiles sont conservées sur le disque et affichées depuis celui-ci quand le serveur est injoignable.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="57"/>
        <source>Tile server address:</source>
        <translation>Adresse du serveur de tuiles&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="72"/>
        <source>The map cannot use this address: it needs http:// or https://, a host, and %z, %x and %y.</source>
        <translation>La carte ne peut pas utiliser cette adresse&#xa0;: il faut http:// ou https://, un hôte, et %z, %x et %y.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherMapExplorer.qml" line="75"/>
        <source>Attribution shown on the map:</source>
        <translation>Attribution affichée sur la carte&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="126"/>
        <source>These settings can also be adjusted when setting up a slideshow.</source>
        <translation>Ces paramètres peuvent aussi être réglés lors de la configuration d&apos;un diaporama.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="130"/>
        <source>Animation</source>
        <translation>Animation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="132"/>
        <source>The animation for switching images can be customized for slideshows.</source>
        <translation>L&apos;animation de changement d&apos;image peut être personnalisée pour les diaporamas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="137"/>
        <source>Enable animations</source>
        <translation>Activer les animations</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="198"/>
        <source>Interval</source>
        <translation>Intervalle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="199"/>
        <source>This determines how long Lumento waits before switching to the next image in the list.</source>
        <translation>Détermine combien de temps Lumento attend avant de passer à l&apos;image suivante de la liste.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="205"/>
        <source>interval:</source>
        <translation>intervalle&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="220"/>
        <source>When the end of the image list has been reached Lumento can go to the first image and keep going.</source>
        <translation>Arrivé à la fin de la liste d&apos;images, Lumento peut revenir à la première image et continuer.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="225"/>
        <source>loop</source>
        <translation>boucle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="236"/>
        <source>Shuffle</source>
        <translation>Aléatoire</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="237"/>
        <source>The images can either be shown in their normal or a randomly shuffled order.</source>
        <translation>Les images peuvent être affichées dans leur ordre normal ou dans un ordre aléatoire.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="242"/>
        <source>shuffle</source>
        <translation>aléatoire</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="253"/>
        <source>Status info and window buttons</source>
        <translation>Infos d&apos;état et boutons de fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="254"/>
        <source>The status info and the window buttons can either remain visible or be hidden during slideshows.</source>
        <translation>Les infos d&apos;état et les boutons de fenêtre peuvent rester visibles ou être masqués pendant les diaporamas.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="259"/>
        <source>hide status info</source>
        <translation>masquer les infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="265"/>
        <source>hide window buttons</source>
        <translation>masquer les boutons de fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="276"/>
        <source>Include subfolders</source>
        <translation>Inclure les sous-dossiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="277"/>
        <source>When starting a slideshow Lumento can also include images in subfolders.</source>
        <translation>Au lancement d&apos;un diaporama, Lumento peut aussi inclure les images des sous-dossiers.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="282"/>
        <source>include subfolders</source>
        <translation>inclure les sous-dossiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="293"/>
        <source>Music files</source>
        <translation>Fichiers musicaux</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="294"/>
        <source>Lumento can play some background music while a slideshow is running. You can select an individual file or multiple files. Lumento will restart from the beginning once the end is reached. During videos the volume of the music can optionally be reduced.</source>
        <translation>Lumento peut jouer une musique de fond pendant un diaporama. Vous pouvez choisir un seul fichier ou plusieurs. Lumento reprend depuis le début une fois la fin atteinte. Pendant les vidéos, le volume de la musique peut être baissé si vous le souhaitez.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="299"/>
        <source>enable music</source>
        <translation>activer la musique</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="386"/>
        <source>file not found</source>
        <translation>fichier introuvable</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="9"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDeleteSymbol.qml" line="39"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="474"/>
        <source>Delete?</source>
        <translation>Supprimer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="199"/>
        <source>Perform any mouse gesture or press any key combo</source>
        <translation>Effectuez un geste de la souris ou appuyez sur une combinaison de touches</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="211"/>
        <source>This key combination is reserved.</source>
        <translation>Cette combinaison de touches est réservée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="212"/>
        <source>You can use it to reset Lumento to its default state.</source>
        <translation>Elle permet de réinitialiser Lumento à son état par défaut.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="218"/>
        <source>The left button is used for moving the main image around.</source>
        <translation>Le bouton gauche sert à déplacer l&apos;image principale.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="219"/>
        <source>It can be used as part of a shortcut only when combined with modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Il ne peut faire partie d&apos;un raccourci qu&apos;associé à des touches de modification (Alt, Ctrl, etc.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDetectNew.qml" line="310"/>
        <source>Old shortcut:</source>
        <translation>Ancien raccourci&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateEntry.qml" line="66"/>
        <source>click and drag to reorder</source>
        <translation>cliquer-glisser pour réorganiser</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="94"/>
        <source>cycle through actions one by one</source>
        <translation>parcourir les actions une par une</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="108"/>
        <source>reset after:</source>
        <translation>réinitialiser après&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateRow.qml" line="125"/>
        <source>run all actions at once</source>
        <translation>exécuter toutes les actions à la fois</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="102"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="115"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="186"/>
        <source>Shortcuts not saved</source>
        <translation>Raccourcis non enregistrés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="103"/>
        <source>The order of the duplicate shortcuts could not be saved.</source>
        <translation>Impossible d&apos;enregistrer l&apos;ordre des raccourcis en double.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="116"/>
        <source>Duplicate shortcuts</source>
        <translation>Raccourcis en double</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="117"/>
        <source>In Lumento, a key or mouse combination can be used for more than one shortcut action. In such a situation, Lumento by default loops through the actions one by one each time the shortcut is triggered. Alternatively, all shortcut actions can be executed at the same time each time the shortcut is triggered. That behavior, and the order of the shortcuts (drag-and-drop of the entries) can be configured here. If you want to edit the key or mouse combinations or the associated shortcut actions, you can do so by visiting the other tabs on the left.</source>
        <translation>Dans Lumento, une combinaison de touches ou de souris peut servir à plusieurs actions de raccourci. Dans ce cas, Lumento parcourt par défaut les actions une par une à chaque déclenchement du raccourci. Il est aussi possible d&apos;exécuter toutes les actions en même temps à chaque déclenchement. Ce comportement et l&apos;ordre des raccourcis (par glisser-déposer des entrées) peuvent être configurés ici. Pour modifier les combinaisons de touches ou de souris ou les actions associées, rendez-vous dans les autres onglets à gauche.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsDuplicateShortcuts.qml" line="145"/>
        <source>no duplicate shortcuts found</source>
        <translation>aucun raccourci en double trouvé</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="61"/>
        <source>executable:</source>
        <translation>exécutable&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="87"/>
        <source>additional flags:</source>
        <translation>options supplémentaires&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="101"/>
        <source>quit after calling executable</source>
        <translation>quitter après l&apos;appel de l&apos;exécutable</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="114"/>
        <source>add shortcut</source>
        <translation>ajouter un raccourci</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalCard.qml" line="128"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="607"/>
        <source>no key combination set</source>
        <translation>aucune combinaison de touches définie</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalChip.qml" line="38"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="431"/>
        <source>Click to change shortcut</source>
        <translation>Cliquer pour changer le raccourci</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="116"/>
        <source>The external shortcuts could not be saved.</source>
        <translation>Impossible d&apos;enregistrer les raccourcis externes.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="262"/>
        <source>External shortcuts</source>
        <translation>Raccourcis externes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="263"/>
        <source>In addition to a wide range of built-in shortcut actions, any external application, command, or script can be used as shortcut action. Note that relative file paths are not supported, however, you can use the following placeholders:</source>
        <translation>En plus d&apos;un large éventail d&apos;actions de raccourci intégrées, toute application, commande ou script externe peut servir d&apos;action de raccourci. Notez que les chemins de fichier relatifs ne sont pas pris en charge&#xa0;; vous pouvez toutefois utiliser les variables suivantes&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="264"/>
        <source>filename including path</source>
        <translation>nom du fichier avec le chemin</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="265"/>
        <source>filename without path</source>
        <translation>nom du fichier sans le chemin</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="266"/>
        <source>directory containing file</source>
        <translation>dossier contenant le fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="267"/>
        <source>If you type out a path, make sure to escape spaces accordingly by prepending a backslash:</source>
        <translation>Si vous saisissez un chemin, pensez à échapper les espaces en les faisant précéder d&apos;une barre oblique inverse&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="268"/>
        <source>Please note: any external shortcut action that is not associated with any mouse or key combination will not be saved.</source>
        <translation>Attention&#xa0;: une action de raccourci externe qui n&apos;est associée à aucune combinaison de souris ou de touches ne sera pas enregistrée.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="285"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="655"/>
        <source>This symbol indicates a key or mouse combination that is set for more than one shortcut action (for internal and external actions combined).</source>
        <translation>Ce symbole signale une combinaison de touches ou de souris attribuée à plusieurs actions de raccourci (actions internes et externes confondues).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="294"/>
        <source>add new external shortcut action</source>
        <translation>ajouter une action de raccourci externe</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExternalShortcuts.qml" line="323"/>
        <source>no external shortcuts set</source>
        <translation>aucun raccourci externe défini</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="41"/>
        <source>Escape key handling</source>
        <translation>Gestion de la touche Échap</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="43"/>
        <source>The Escape key can be used to cancel special actions or modes instead of any configured shortcut action. Here the behavior in certain specific situations can be configured.</source>
        <translation>La touche Échap peut servir à annuler des actions ou des modes spéciaux au lieu de l&apos;action de raccourci configurée. Le comportement dans certaines situations précises peut être configuré ici.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="50"/>
        <source>leave document viewer if inside</source>
        <translation>quitter le lecteur de documents le cas échéant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="58"/>
        <source>leave archive viewer if inside</source>
        <translation>quitter le lecteur d&apos;archives le cas échéant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="66"/>
        <source>hide barcodes if any visible</source>
        <translation>masquer les codes-barres s&apos;il y en a d&apos;affichés</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="74"/>
        <source>remove filter if any set</source>
        <translation>supprimer le filtre s&apos;il y en a un</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraKeys.qml" line="82"/>
        <source>leave photo sphere if any entered</source>
        <translation>quitter la photo sphère le cas échéant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="68"/>
        <source>Move image with mouse</source>
        <translation>Déplacer l&apos;image avec la souris</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="70"/>
        <source>Lumento can use both the left button of the mouse and the mouse wheel to move the image around. In that case, however, these actions are not available for shortcuts anymore, except when combined with one or more modifier buttons (Alt, Ctrl, etc.).</source>
        <translation>Lumento peut utiliser le bouton gauche de la souris et la molette pour déplacer l&apos;image. Ces actions ne sont alors plus disponibles pour les raccourcis, sauf si elles sont associées à une ou plusieurs touches de modification (Alt, Ctrl, etc.).</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="77"/>
        <source>move image with left button</source>
        <translation>déplacer l&apos;image avec le bouton gauche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="85"/>
        <source>move image with mouse wheel</source>
        <translation>déplacer l&apos;image avec la molette</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="99"/>
        <source>Double click</source>
        <translation>Double-clic</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="100"/>
        <source>A double click is defined as two clicks in quick succession. This means that Lumento will have to wait a certain amount of time to see if there is a second click before acting on a single click. Thus, the threshold (specified in milliseconds) for detecting double clicks should be as small as possible while still allowing for reliable detection of double clicks. Setting this value to zero disables double clicks and treats them as two distinct single clicks.</source>
        <translation>Un double-clic se définit comme deux clics rapprochés. Lumento doit donc attendre un certain temps pour voir si un second clic suit avant de réagir à un clic simple. Le seuil de détection des double-clics (en millisecondes) doit donc être aussi court que possible tout en permettant une détection fiable. Une valeur nulle désactive les double-clics, qui sont alors traités comme deux clics simples distincts.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="107"/>
        <source>threshold:</source>
        <translation>seuil&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="123"/>
        <source>Mouse Wheel</source>
        <translation>Molette de la souris</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="124"/>
        <source>The speed of scrolling is determined by a variety of factors. A touchpad typically allows for near pixel-perfect movements, whereas physical mice typically move the wheel in fixed steps. With certain hardware this can result in the physical mouse wheel to register a slow scrolling speed. Thus, the speed of scrolling with a mouse wheel can be scaled up here. Note that this setting does not affect the zoom speed!</source>
        <translation>La vitesse de défilement dépend de nombreux facteurs. Un pavé tactile permet en général des mouvements quasiment au pixel près, alors qu&apos;une souris physique fait tourner la molette par crans fixes. Avec certains matériels, la molette physique peut ainsi donner une vitesse de défilement lente. La vitesse de défilement à la molette peut donc être augmentée ici. Notez que ce paramètre n&apos;agit pas sur la vitesse du zoom&#xa0;!</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="131"/>
        <source>Increase scroll speed</source>
        <translation>Augmenter la vitesse de défilement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="140"/>
        <source>Scaling factor</source>
        <translation>Facteur d&apos;échelle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="163"/>
        <source>On certain hardware, moving the mouse wheel by a single click can trigger multiple distinct mouse wheel events. Here a repeat delay can be set, which makes sure that any shortcut using mouse wheels is only triggered once until the configured delay has passed. Setting this to a value of 0 disabled this check altogether.</source>
        <translation>Sur certains matériels, un seul cran de molette peut déclencher plusieurs événements de molette distincts. Vous pouvez définir ici un délai de répétition, qui garantit qu&apos;un raccourci utilisant la molette ne se déclenche qu&apos;une fois tant que ce délai n&apos;est pas écoulé. Une valeur de 0 désactive complètement cette vérification.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="171"/>
        <source>Repeat delay</source>
        <translation>Délai de répétition</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="189"/>
        <source>Hide mouse cursor</source>
        <translation>Masquer le curseur de la souris</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="190"/>
        <source>Whenever an image is viewed and mouse cursor rests on the image it is possible to hide the mouse cursor after a set timeout. This way the cursor does not get in the way of actually viewing an image.</source>
        <translation>Lorsqu&apos;une image est affichée et que le curseur de la souris reste immobile dessus, il est possible de masquer le curseur après un délai donné. Ainsi, le curseur ne gêne pas la visualisation de l&apos;image.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsExtraMouse.qml" line="197"/>
        <source>hide cursor after timeout</source>
        <translation>masquer le curseur après un délai</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="18"/>
        <source>Viewing Images</source>
        <translation>Affichage des images</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="19"/>
        <source>Current File</source>
        <translation>Fichier actuel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="20"/>
        <source>Current Folder</source>
        <translation>Dossier actuel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="28"/>
        <source>Next image</source>
        <translation>Image suivante</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="29"/>
        <source>Previous image</source>
        <translation>Image précédente</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="30"/>
        <source>Go to first image</source>
        <translation>Aller à la première image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="31"/>
        <source>Go to last image</source>
        <translation>Aller à la dernière image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="32"/>
        <source>Next archive or document</source>
        <translation>Archive ou document suivant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="33"/>
        <source>Previous archive or document</source>
        <translation>Archive ou document précédent</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="34"/>
        <source>Next sibling file</source>
        <translation>Fichier voisin suivant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="35"/>
        <source>Previous sibling file</source>
        <translation>Fichier voisin précédent</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="36"/>
        <source>Zoom In</source>
        <translation>Zoom avant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="37"/>
        <source>Zoom Out</source>
        <translation>Zoom arrière</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="38"/>
        <source>Zoom to Actual Size (toggle)</source>
        <translation>Zoom à la taille réelle (bascule)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="39"/>
        <source>Specify desired zoom level</source>
        <translation>Indiquer le niveau de zoom souhaité</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="40"/>
        <source>Zoom to Fit Window (toggle)</source>
        <translation>Zoom pour ajuster à la fenêtre (bascule)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="41"/>
        <source>Reset Zoom</source>
        <translation>Réinitialiser le zoom</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="42"/>
        <source>Rotate Right</source>
        <translation>Pivoter à droite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="43"/>
        <source>Rotate Left</source>
        <translation>Pivoter à gauche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="44"/>
        <source>Reset Rotation</source>
        <translation>Réinitialiser la rotation</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="45"/>
        <source>Mirror Horizontally</source>
        <translation>Miroir horizontal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="46"/>
        <source>Mirror Vertically</source>
        <translation>Miroir vertical</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="47"/>
        <source>Reset Mirror</source>
        <translation>Réinitialiser le miroir</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="48"/>
        <source>Load a random image</source>
        <translation>Charger une image au hasard</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="49"/>
        <source>Hide/Show face tags (stored in metadata)</source>
        <translation>Masquer/afficher les étiquettes de visage (stockées dans les métadonnées)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="51"/>
        <source>Find next</source>
        <translation>Rechercher suivant</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="52"/>
        <source>Load image at actual size by default (toggle)</source>
        <translation>Charger l&apos;image en taille réelle par défaut (bascule)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="53"/>
        <source>Stream content to Chromecast device</source>
        <translation>Diffuser le contenu vers un appareil Chromecast</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="54"/>
        <source>Flick view left</source>
        <translation>Défiler rapidement vers la gauche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="55"/>
        <source>Flick view right</source>
        <translation>Défiler rapidement vers la droite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="56"/>
        <source>Flick view up</source>
        <translation>Défiler rapidement vers le haut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="57"/>
        <source>Flick view down</source>
        <translation>Défiler rapidement vers le bas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="58"/>
        <source>Move view left</source>
        <translation>Déplacer la vue vers la gauche</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="59"/>
        <source>Move view right</source>
        <translation>Déplacer la vue vers la droite</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="60"/>
        <source>Move view up</source>
        <translation>Déplacer la vue vers le haut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="61"/>
        <source>Move view down</source>
        <translation>Déplacer la vue vers le bas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="62"/>
        <source>Go to left edge of image</source>
        <translation>Aller au bord gauche de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="63"/>
        <source>Go to right edge of image</source>
        <translation>Aller au bord droit de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="64"/>
        <source>Go to top edge of image</source>
        <translation>Aller au bord supérieur de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="65"/>
        <source>Go to bottom edge of image</source>
        <translation>Aller au bord inférieur de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="66"/>
        <source>Remove star rating of image</source>
        <translation>Supprimer la note en étoiles de l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="67"/>
        <source>Set rating of image to 1 star</source>
        <translation>Noter l&apos;image 1 étoile</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="68"/>
        <source>Set rating of image to 2 stars</source>
        <translation>Noter l&apos;image 2 étoiles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="69"/>
        <source>Set rating of image to 3 stars</source>
        <translation>Noter l&apos;image 3 étoiles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="70"/>
        <source>Set rating of image to 4 stars</source>
        <translation>Noter l&apos;image 4 étoiles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="71"/>
        <source>Set rating of image to 5 stars</source>
        <translation>Noter l&apos;image 5 étoiles</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="73"/>
        <source>Enter viewer mode</source>
        <translation>Passer en mode lecture</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="74"/>
        <source>Rename File</source>
        <translation>Renommer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="75"/>
        <source>Delete File</source>
        <translation>Supprimer le fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="76"/>
        <source>Delete File permanently (without confirmation)</source>
        <translation>Supprimer définitivement le fichier (sans confirmation)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="77"/>
        <source>Move file to trash (without confirmation)</source>
        <translation>Mettre le fichier à la corbeille (sans confirmation)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="78"/>
        <source>Restore file from trash</source>
        <translation>Restaurer le fichier depuis la corbeille</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="79"/>
        <source>Copy File to a New Location</source>
        <translation>Copier le fichier vers un autre emplacement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="80"/>
        <source>Move File to a New Location</source>
        <translation>Déplacer le fichier vers un autre emplacement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="81"/>
        <source>Copy Image to Clipboard</source>
        <translation>Copier l&apos;image dans le presse-papiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="82"/>
        <source>Save image in another format</source>
        <translation>Enregistrer l&apos;image dans un autre format</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="83"/>
        <source>Print current photo</source>
        <translation>Imprimer la photo actuelle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="84"/>
        <source>Play/Pause animation/video</source>
        <translation>Lire/mettre en pause l&apos;animation/la vidéo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="85"/>
        <source>Go ahead 5 seconds in video</source>
        <translation>Avancer de 5 secondes dans la vidéo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="86"/>
        <source>Go back 5 seconds in video</source>
        <translation>Reculer de 5 secondes dans la vidéo</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="87"/>
        <source>Start tagging faces</source>
        <translation>Commencer l&apos;étiquetage des visages</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="88"/>
        <source>Enter photo sphere</source>
        <translation>Entrer dans la photo sphère</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="89"/>
        <source>Detect QR and barcodes</source>
        <translation>Détecter les QR codes et codes-barres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="90"/>
        <source>Crop image</source>
        <translation>Rogner l&apos;image</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="92"/>
        <source>Open file (browse images)</source>
        <translation>Ouvrir un fichier (parcourir les images)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="93"/>
        <source>Show map explorer</source>
        <translation>Afficher l&apos;explorateur de carte</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="94"/>
        <source>Filter images in folder</source>
        <translation>Filtrer les images du dossier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="95"/>
        <source>Advanced image sort (Setup)</source>
        <translation>Tri avancé des images (configuration)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="96"/>
        <source>Advanced image sort (Quickstart)</source>
        <translation>Tri avancé des images (démarrage rapide)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="97"/>
        <source>Start Slideshow (Setup)</source>
        <translation>Lancer le diaporama (configuration)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="98"/>
        <source>Start Slideshow (Quickstart)</source>
        <translation>Lancer le diaporama (démarrage rapide)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="100"/>
        <source>Show Context Menu</source>
        <translation>Afficher le menu contextuel</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="101"/>
        <source>Hide/Show main menu</source>
        <translation>Masquer/afficher le menu principal</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="102"/>
        <source>Hide/Show metadata</source>
        <translation>Masquer/afficher les métadonnées</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="103"/>
        <source>Hide/Show thumbnails</source>
        <translation>Masquer/afficher les vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="104"/>
        <source>Toggle fullscreen mode</source>
        <translation>Basculer le mode plein écran</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="105"/>
        <source>Close window (hides to system tray if enabled)</source>
        <translation>Fermer la fenêtre (masque dans la zone de notification si activé)</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="106"/>
        <source>Quit Lumento</source>
        <translation>Quitter Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="108"/>
        <source>Show Settings</source>
        <translation>Afficher les paramètres</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="109"/>
        <source>About Lumento</source>
        <translation>À propos de Lumento</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="110"/>
        <source>Show log/debug messages</source>
        <translation>Afficher les messages de journal/débogage</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="111"/>
        <source>Reset current session</source>
        <translation>Réinitialiser la session actuelle</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="112"/>
        <source>Reset current session and hide window</source>
        <translation>Réinitialiser la session actuelle et masquer la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="187"/>
        <source>The shortcuts could not be written. Your changes are kept on this page.</source>
        <translation>Impossible d&apos;écrire les raccourcis. Vos modifications sont conservées sur cette page.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="551"/>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="38"/>
        <source>Sibling Settings</source>
        <translation>Paramètres des fichiers voisins</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="623"/>
        <source>Lumento is highly customizable by shortcuts. Both key shortcuts and mouse gestures can be used. The list of all available actions is available below and can be filtered by keywords. A key shortcut or mouse gesture can be assigned to multiple actions. How this situation is handled can be adjusted from another tab that can be found along the left side of the window.</source>
        <translation>Lumento est hautement personnalisable par raccourcis. Raccourcis clavier comme gestes de la souris sont utilisables. La liste de toutes les actions disponibles figure ci-dessous et peut être filtrée par mots-clés. Un raccourci clavier ou un geste de la souris peut être attribué à plusieurs actions. La gestion de ce cas se règle dans un autre onglet, situé sur le côté gauche de la fenêtre.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="662"/>
        <source>Type here any text to filter the list of shortcuts and key/mouse combinations</source>
        <translation>Saisissez ici un texte pour filtrer la liste des raccourcis et des combinaisons de touches/souris</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsList.qml" line="704"/>
        <source>no shortcut found</source>
        <translation>aucun raccourci trouvé</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="33"/>
        <source>Changes will be saved automatically</source>
        <translation>Les modifications sont enregistrées automatiquement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="44"/>
        <source>A sibling of a file is the first file in a sibling folder. That is the next/previous folder in the current parent folder. If there is none, Lumento can move up a certain number of levels and descend down a certain number of levels to find the sibling file. Setting the maximum levels down to 0 and maximum levels up to 1 restricts Lumento to only look for folders in its immediate parent and no further.</source>
        <translation>Le voisin d&apos;un fichier est le premier fichier d&apos;un dossier voisin, c&apos;est-à-dire du dossier suivant/précédent dans le dossier parent actuel. S&apos;il n&apos;y en a pas, Lumento peut remonter d&apos;un certain nombre de niveaux et redescendre d&apos;un certain nombre de niveaux pour trouver le fichier voisin. Avec un maximum de 0 niveau vers le bas et de 1 niveau vers le haut, Lumento ne cherche des dossiers que dans le parent immédiat, sans aller plus loin.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="51"/>
        <source>Maximum number of levels up:</source>
        <translation>Nombre maximal de niveaux vers le haut&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="64"/>
        <source>Maximum number of levels down:</source>
        <translation>Nombre maximal de niveaux vers le bas&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/shortcuts/LMSettingsShortcutsSiblingSettings.qml" line="77"/>
        <source>Maximum number of iterations in total:</source>
        <translation>Nombre maximal d&apos;itérations au total&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="125"/>
        <source>Spacing</source>
        <translation>Espacement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="127"/>
        <source>Lumento preloads thumbnails for all files in the current folder and lines them up side by side. In between each thumbnail image it is possible to add a little bit of blank space to better separate the individual images.</source>
        <translation>Lumento précharge les vignettes de tous les fichiers du dossier actuel et les aligne côte à côte. Un petit espace vide peut être ajouté entre chaque vignette pour mieux séparer les images.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="148"/>
        <source>Highlight</source>
        <translation>Mise en évidence</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="149"/>
        <source>The thumbnail corresponding to the currently loaded image is highlighted so that it is easy to spot. The same highlight effect is used when hovering over a thumbnail image. The different effects can be combined as desired.</source>
        <translation>La vignette de l&apos;image actuellement chargée est mise en évidence pour être facile à repérer. Le même effet est utilisé au survol d&apos;une vignette. Les différents effets peuvent être combinés à volonté.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="159"/>
        <source>invert background color</source>
        <translation>inverser la couleur d&apos;arrière-plan</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="166"/>
        <source>invert label color</source>
        <translation>inverser la couleur de l&apos;étiquette</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="173"/>
        <source>line below</source>
        <translation>ligne en dessous</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="180"/>
        <source>magnify</source>
        <translation>agrandir</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="194"/>
        <source>lift up</source>
        <translation>soulever</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="222"/>
        <source>Top or Bottom</source>
        <translation>En haut ou en bas</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="223"/>
        <source>With the integrated interface, the thumbnail bar can be shown along the top or bottom edge of the main area. Note that this setting is preserved when changing the interface variant.</source>
        <translation>Avec l&apos;interface intégrée, la barre de vignettes peut être affichée le long du bord supérieur ou inférieur de la zone principale. Notez que ce paramètre est conservé lors d&apos;un changement de variante d&apos;interface.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="230"/>
        <source>Enable thumbnail bar</source>
        <translation>Activer la barre de vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="272"/>
        <source>Center on active</source>
        <translation>Centrer sur l&apos;active</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="273"/>
        <source>When switching between images Lumento always makes sure that the thumbnail corresponding to the currently viewed image is visible somewhere along the thumbnail bar. Additionally it is possible to tell Lumento to not only keep it visible but also keep it in the center of the edge.</source>
        <translation>Lors du passage d&apos;une image à l&apos;autre, Lumento veille toujours à ce que la vignette de l&apos;image affichée soit visible quelque part dans la barre de vignettes. Il est aussi possible de lui demander non seulement de la garder visible, mais aussi de la maintenir au centre du bord.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="280"/>
        <source>keep active thumbnail in center</source>
        <translation>garder la vignette active au centre</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsBar.qml" line="293"/>
        <source>The visibility of the thumbnail bar can be set depending on personal choice. The bar can either always be kept visible, it can be hidden unless the mouse cursor is close to the respective screen edge, or it can be kept visible unless the main image has been zoomed in.</source>
        <translation>La visibilité de la barre de vignettes peut être réglée selon vos préférences. La barre peut rester toujours visible, être masquée tant que le curseur de la souris n&apos;est pas près du bord de l&apos;écran correspondant, ou rester visible tant que l&apos;image principale n&apos;est pas agrandie par zoom.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="89"/>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="91"/>
        <source>The thumbnails are typically hidden behind one of the screen edges. Which screen edge can be specified in the interface settings. The size of the thumbnails refers to the maximum size of each individual thumbnail image.</source>
        <translation>Les vignettes sont en général cachées derrière l&apos;un des bords de l&apos;écran, que l&apos;on peut choisir dans les paramètres de l&apos;interface. La taille des vignettes correspond à la taille maximale de chaque vignette.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="115"/>
        <source>The thumbnail for an image can either be scaled to fit fully inside the maximum size specified above, or it can be scaled and cropped such that it takes up all available space. In the latter case some parts of a thumbnail image might be cut off. In addition, thumbnails that are smaller than the size specified above can be kept at their original size.</source>
        <translation>La vignette d&apos;une image peut être mise à l&apos;échelle pour tenir entièrement dans la taille maximale indiquée ci-dessus, ou redimensionnée et rognée pour occuper tout l&apos;espace disponible. Dans ce dernier cas, certaines parties de la vignette peuvent être coupées. En outre, les vignettes plus petites que la taille indiquée ci-dessus peuvent garder leur taille d&apos;origine.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="117"/>
        <source>A third option is to scale all thumbnails to the height of the bar and vary their width. Note that this requires all thumbnails to be preloaded at the start potentially causing short stutters in the interface. Such a listing of images at various widths can also be a little more difficult to scroll through.</source>
        <translation>Une troisième option consiste à mettre toutes les vignettes à la hauteur de la barre en faisant varier leur largeur. Notez que cela exige de précharger toutes les vignettes au démarrage, ce qui peut provoquer de brèves saccades dans l&apos;interface. Une telle liste d&apos;images de largeurs variées peut aussi être un peu plus difficile à faire défiler.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="127"/>
        <source>fit thumbnail</source>
        <translation>ajuster la vignette</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="134"/>
        <source>scale and crop thumbnail</source>
        <translation>redimensionner et rogner la vignette</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="167"/>
        <source>Icons only</source>
        <translation>Icônes seulement</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="168"/>
        <source>Instead of loading actual thumbnail images in the background, Lumento can instead simply show the respective icon for the filetype. This requires much fewer resources and time but is not as user friendly.</source>
        <translation>Au lieu de charger de véritables vignettes en arrière-plan, Lumento peut simplement afficher l&apos;icône correspondant au type de fichier. Cela demande beaucoup moins de ressources et de temps, mais c&apos;est moins convivial.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="178"/>
        <source>use actual thumbnail images</source>
        <translation>utiliser de vraies vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsImage.qml" line="185"/>
        <source>use filetype icons</source>
        <translation>utiliser les icônes de type de fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="51"/>
        <source>Label</source>
        <translation>Étiquette</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="53"/>
        <source>On top of each thumbnail image Lumento can put a small text label with the filename. The font size of the filename is freely adjustable. If a filename is too long for the available space only the beginning and end of the filename will be visible. Additionally, the label of thumbnails that are neither loaded nor hovered can be shown with less opacity.</source>
        <translation>Lumento peut placer sur chaque vignette une petite étiquette de texte avec le nom du fichier. La taille de police du nom est librement réglable. Si un nom de fichier est trop long pour l&apos;espace disponible, seuls son début et sa fin sont visibles. En outre, l&apos;étiquette des vignettes ni chargées ni survolées peut être affichée avec une opacité réduite.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="60"/>
        <source>show filename label</source>
        <translation>afficher le nom du fichier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="88"/>
        <source>decrease opacity for inactive thumbnails</source>
        <translation>réduire l&apos;opacité des vignettes inactives</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsInfo.qml" line="103"/>
        <source>Lumento can show additional information about an image in the form of a tooltip that is shown when the mouse cursor hovers above a thumbnail. The displayed information includes the full file name, file size, and file type.</source>
        <translation>Lumento peut afficher des informations supplémentaires sur une image sous forme d&apos;infobulle, quand le curseur de la souris survole une vignette. Les informations affichées comprennent le nom complet du fichier, sa taille et son type.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="113"/>
        <source>The folder cannot be used for the thumbnail cache: %1</source>
        <translation>Ce dossier ne peut pas servir de cache des vignettes&#xa0;: %1</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="156"/>
        <source>Thumbnails can be cached, so that each later time they are needed they are produced almost at once. The cache follows the common standard for thumbnail caches shared between applications.</source>
        <translation>Les vignettes peuvent être mises en cache, de sorte qu&apos;elles soient produites presque instantanément chaque fois qu&apos;elles sont à nouveau nécessaires. Le cache suit la norme courante des caches de vignettes partagés entre applications.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="166"/>
        <source>enable cache</source>
        <translation>activer le cache</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="175"/>
        <source>use default cache directory</source>
        <translation>utiliser le dossier de cache par défaut</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="187"/>
        <source>Click to select custom base directory for thumbnail cache</source>
        <translation>Cliquer pour choisir un dossier de base personnalisé pour le cache des vignettes</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="215"/>
        <source>Exclude folders</source>
        <translation>Exclure des dossiers</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="216"/>
        <source>When an image is loaded Lumento preloads thumbnails for all images found in the current folder. Certain types of network folders and some cloud providers do not fully sync their files unless accessed. To avoid unnecessarily downloading large amount of files, it is possible to exclude specific directories from any sort of caching and preloading. Note that for files in these folders you will still see thumbnails consisting of filetype icons.</source>
        <translation>Au chargement d&apos;une image, Lumento précharge les vignettes de toutes les images du dossier actuel. Certains types de dossiers réseau et certains services cloud ne synchronisent complètement leurs fichiers que lorsqu&apos;on y accède. Pour éviter de télécharger inutilement de grandes quantités de fichiers, il est possible d&apos;exclure des dossiers précis de toute mise en cache et de tout préchargement. Notez que pour les fichiers de ces dossiers, vous verrez tout de même des vignettes sous forme d&apos;icônes de type de fichier.</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="225"/>
        <source>Exclude network shares (if any) from caching</source>
        <translation>Exclure les partages réseau (le cas échéant) de la mise en cache</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="241"/>
        <source>Cloud providers to exclude from caching:</source>
        <translation>Services cloud à exclure de la mise en cache&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="280"/>
        <source>Do not cache these folders:</source>
        <translation>Ne pas mettre en cache ces dossiers&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="288"/>
        <source>One folder per line</source>
        <translation>Un dossier par ligne</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="302"/>
        <source>Add folder</source>
        <translation>Ajouter un dossier</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="323"/>
        <source>How many threads</source>
        <translation>Nombre de threads</translation>
    </message>
    <message>
        <location filename="../qml/settingsmanager/thumbnails/LMSettingsThumbnailsManage.qml" line="324"/>
        <source>In order to speed up loading all the thumbnails in a folder Lumento uses multiple threads simultaneously. On more powerful systems, a larger number of threads can result in much faster loading of all the thumbnails of a folder. Too many threads, however, might make a system feel slow for a short time.</source>
        <translation>Pour accélérer le chargement de toutes les vignettes d&apos;un dossier, Lumento utilise plusieurs threads simultanément. Sur les systèmes plus puissants, un nombre de threads plus élevé peut charger bien plus vite toutes les vignettes d&apos;un dossier. Trop de threads peuvent toutefois ralentir le système pendant un court moment.</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="41"/>
        <source>dark gray</source>
        <translation>gris foncé</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="42"/>
        <source>dark red</source>
        <translation>rouge foncé</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="43"/>
        <source>dark green</source>
        <translation>vert foncé</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="44"/>
        <source>dark blue</source>
        <translation>bleu foncé</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="45"/>
        <source>dark orange</source>
        <translation>orange foncé</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="46"/>
        <source>light gray</source>
        <translation>gris clair</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="47"/>
        <source>light red</source>
        <translation>rouge clair</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="48"/>
        <source>light green</source>
        <translation>vert clair</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="49"/>
        <source>light blue</source>
        <translation>bleu clair</translation>
    </message>
    <message>
        <location filename="../cplusplus/singletons/engines/lmc_look.cpp" line="50"/>
        <source>light orange</source>
        <translation>orange clair</translation>
    </message>
</context>
<context>
    <name>slideshow</name>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="12"/>
        <source>Slideshow setup</source>
        <translation>Configuration du diaporama</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="40"/>
        <source>Start slideshow</source>
        <translation>Lancer le diaporama</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="53"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="32"/>
        <source>immediately, without animation</source>
        <translation>immédiatement, sans animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="55"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="34"/>
        <source>pretty fast animation</source>
        <translation>animation assez rapide</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="57"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="36"/>
        <source>not too fast and not too slow</source>
        <translation>ni trop rapide ni trop lente</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="58"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="37"/>
        <source>very slow animation</source>
        <translation>animation très lente</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="194"/>
        <source>interval</source>
        <translation>intervalle</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="215"/>
        <source>animation</source>
        <translation>animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>Ken Burns effect</source>
        <translation>effet Ken Burns</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="222"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="151"/>
        <source>opacity</source>
        <translation>opacité</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along x-axis</source>
        <translation>selon l&apos;axe x</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="223"/>
        <source>along y-axis</source>
        <translation>selon l&apos;axe y</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>rotation</source>
        <translation>rotation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="224"/>
        <source>explosion</source>
        <translation>explosion</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>implosion</source>
        <translation>implosion</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="225"/>
        <source>choose one at random</source>
        <translation>au hasard</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="237"/>
        <source>animation speed</source>
        <translation>vitesse d&apos;animation</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="247"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="163"/>
        <source>slow</source>
        <translation>lente</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="263"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="177"/>
        <source>fast</source>
        <translation>rapide</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="271"/>
        <location filename="../qml/settingsmanager/other/LMSettingsOtherSlideshow.qml" line="185"/>
        <source>current speed</source>
        <translation>vitesse actuelle</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="284"/>
        <source>looping</source>
        <translation>boucle</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="290"/>
        <source>loop over all files</source>
        <translation>boucler sur tous les fichiers</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="302"/>
        <source>shuffle</source>
        <translation>aléatoire</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="308"/>
        <source>shuffle all files</source>
        <translation>mélanger tous les fichiers</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="320"/>
        <source>subfolders</source>
        <translation>sous-dossiers</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="326"/>
        <source>include images in subfolders</source>
        <translation>inclure les images des sous-dossiers</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="338"/>
        <source>status info</source>
        <translation>infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="344"/>
        <source>hide status info during slideshow</source>
        <translation>masquer les infos d&apos;état pendant le diaporama</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="356"/>
        <source>window buttons</source>
        <translation>boutons de fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="362"/>
        <source>hide window buttons during slideshow</source>
        <translation>masquer les boutons de fenêtre pendant le diaporama</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="375"/>
        <source>music</source>
        <translation>musique</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMSlideshowSetup.qml" line="384"/>
        <source>enable music</source>
        <translation>activer la musique</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="187"/>
        <source>Click to go to the previous image</source>
        <translation>Cliquer pour aller à l&apos;image précédente</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="188"/>
        <source>Click to go to the next image</source>
        <translation>Cliquer pour aller à l&apos;image suivante</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="189"/>
        <source>Click to exit slideshow</source>
        <translation>Cliquer pour quitter le diaporama</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="190"/>
        <source>Click to pause slideshow</source>
        <translation>Cliquer pour mettre le diaporama en pause</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControls.qml" line="191"/>
        <source>Click to play slideshow</source>
        <translation>Cliquer pour lancer le diaporama</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMSlideshowControlsModernPopout.qml" line="12"/>
        <source>Slideshow</source>
        <comment>Window title</comment>
        <translation>Diaporama</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="45"/>
        <source>Slideshow started.</source>
        <translation>Diaporama lancé.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMMenuBarIntegrated.qml" line="309"/>
        <source>Slideshow</source>
        <translation>Diaporama</translation>
    </message>
</context>
<context>
    <name>startup</name>
    <message>
        <location filename="../qml/image/LMImageStartupError.qml" line="12"/>
        <source>Unable to open</source>
        <translation>Impossible d&apos;ouvrir</translation>
    </message>
</context>
<context>
    <name>statusinfo</name>
    <message>
        <location filename="../qml/ongoing/modern/elements/LMStatusInfoMouseAreaModern.qml" line="11"/>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernDragArea.qml" line="20"/>
        <source>Click and drag to move status info around</source>
        <translation>Cliquer-glisser pour déplacer les infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernCasting.qml" line="26"/>
        <source>Connected to:</source>
        <translation>Connecté à&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernColorProfile.qml" line="33"/>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="35"/>
        <source>unknown color profile</source>
        <translation>profil colorimétrique inconnu</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="35"/>
        <source>Filter:</source>
        <extracomment>This refers to the currently set filter</extracomment>
        <translation>Filtre&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernFilterBox.qml" line="67"/>
        <source>Click to remove filter</source>
        <translation>Cliquer pour supprimer le filtre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="78"/>
        <source>Click and drag to move window around</source>
        <translation>Cliquer-glisser pour déplacer la fenêtre</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernItemsBox.qml" line="93"/>
        <source>Click anywhere to open a file</source>
        <translation>Cliquez n&apos;importe où pour ouvrir un fichier</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/modern/statusinfo/LMStatusInfoModernMenu.qml" line="61"/>
        <source>status info</source>
        <translation>infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="163"/>
        <source>This is a beta release and is intended for testing only.</source>
        <translation>Ceci est une version bêta, destinée uniquement aux tests.</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="178"/>
        <source>Special Action</source>
        <translation>Action spéciale</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="215"/>
        <source>Status info</source>
        <translation>Infos d&apos;état</translation>
    </message>
    <message>
        <location filename="../qml/other/integrated/LMFooterIntegrated.qml" line="221"/>
        <source>Manage status info</source>
        <translation>Gérer les infos d&apos;état</translation>
    </message>
</context>
<context>
    <name>streaming</name>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="11"/>
        <source>Streaming (Chromecast)</source>
        <translation>Diffusion (Chromecast)</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="23"/>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="33"/>
        <source>Disconnect</source>
        <translation>Déconnecter</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="130"/>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="152"/>
        <source>No devices found</source>
        <translation>Aucun appareil trouvé</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="145"/>
        <source>Status:</source>
        <translation>État&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="150"/>
        <source>Looking for Chromecast devices</source>
        <translation>Recherche d&apos;appareils Chromecast</translation>
    </message>
    <message>
        <location filename="../qml/actions/LMChromeCastManager.qml" line="151"/>
        <source>Select which device to connect to</source>
        <translation>Choisissez l&apos;appareil auquel vous connecter</translation>
    </message>
</context>
<context>
    <name>thumbnails</name>
    <message>
        <location filename="../qml/filedialog/parts/LMFileViewEntryMenu.qml" line="45"/>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="85"/>
        <source>Reload thumbnail</source>
        <translation>Recharger la vignette</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnails.qml" line="195"/>
        <source>No file loaded</source>
        <translation>Aucun fichier chargé</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="174"/>
        <source>File size:</source>
        <translation>Taille du fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsTile.qml" line="176"/>
        <source>File type:</source>
        <translation>Type de fichier&#xa0;:</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="95"/>
        <source>thumbnail image</source>
        <translation>vignette</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMThumbnailsMenu.qml" line="143"/>
        <source>visibility</source>
        <translation>visibilité</translation>
    </message>
</context>
<context>
    <name>trayicon</name>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="41"/>
        <source>Show Lumento</source>
        <translation>Afficher Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="42"/>
        <source>Hide Lumento</source>
        <translation>Masquer Lumento</translation>
    </message>
    <message>
        <location filename="../qml/ongoing/LMTrayIcon.qml" line="47"/>
        <source>Quit Lumento</source>
        <translation>Quitter Lumento</translation>
    </message>
</context>
<context>
    <name>unavailable</name>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="45"/>
        <source>Unavailable</source>
        <translation>Indisponible</translation>
    </message>
    <message>
        <location filename="../qml/image/components/LMFaceTaggerContent.qml" line="46"/>
        <source>This file type does not support face tags.</source>
        <translation>Ce type de fichier ne prend pas en charge les étiquettes de visage.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="54"/>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="107"/>
        <source>Feature unavailable</source>
        <translation>Fonction indisponible</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="55"/>
        <source>Streaming is not supported by this build of Lumento.</source>
        <translation>La diffusion n&apos;est pas prise en charge par cette version de Lumento.</translation>
    </message>
    <message>
        <location filename="../qml/other/shortcuts/LMShortcutsCommands.qml" line="108"/>
        <source>Photo spheres are not supported by this build of Lumento.</source>
        <translation>Les photos sphères ne sont pas prises en charge par cette version de Lumento.</translation>
    </message>
</context>
<context>
    <name>wizard</name>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="352"/>
        <source>Start Lumento</source>
        <translation>Démarrer Lumento</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="387"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="402"/>
        <source>Error:</source>
        <translation>Erreur&#xa0;:</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="400"/>
        <source>Unable to store interface selection</source>
        <translation>Impossible d&apos;enregistrer le choix de l&apos;interface</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="401"/>
        <source>Lumento was unable to store your interface selection. If this issue persists, try changing it later from the settings manager.</source>
        <translation>Lumento n&apos;a pas pu enregistrer votre choix d&apos;interface. Si le problème persiste, essayez de le modifier plus tard dans le gestionnaire des paramètres.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="470"/>
        <source>No issues were found.</source>
        <translation>Aucun problème détecté.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>Reset shortcuts?</source>
        <translation>Réinitialiser les raccourcis&#xa0;?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="479"/>
        <source>This will replace the current shortcuts with the default set. Continue?</source>
        <translation>Les raccourcis actuels vont être remplacés par le jeu par défaut. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>Reset successful</source>
        <translation>Réinitialisation réussie</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="524"/>
        <source>The shortcuts were reset successfully.</source>
        <translation>Les raccourcis ont bien été réinitialisés.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>Reset settings?</source>
        <translation>Réinitialiser les paramètres&#xa0;?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="530"/>
        <source>This will replace the current settings with their defaults. Continue?</source>
        <translation>Les paramètres actuels vont être remplacés par leurs valeurs par défaut. Continuer&#xa0;?</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="567"/>
        <source>The settings were reset successfully.</source>
        <translation>Les paramètres ont bien été réinitialisés.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>Success</source>
        <translation>Réussite</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="583"/>
        <source>All extensions have been enabled.</source>
        <translation>Toutes les extensions ont été activées.</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Error</source>
        <translation>Erreur</translation>
    </message>
    <message>
        <location filename="../cplusplus/other/startuphandler/lmc_wizard.cpp" line="586"/>
        <source>Failed to enable all extensions. Please try to enable them manually from the settings manager.</source>
        <translation>Impossible d&apos;activer toutes les extensions. Veuillez les activer manuellement depuis le gestionnaire des paramètres.</translation>
    </message>
</context>
<context>
    <name>zoom</name>
    <message>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="21"/>
        <location filename="../qml/actions/LMEnterZoomLevel.qml" line="111"/>
        <source>Zoom level</source>
        <translation>Niveau de zoom</translation>
    </message>
</context>
</TS>
